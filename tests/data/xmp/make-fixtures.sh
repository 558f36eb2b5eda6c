#!/usr/bin/env bash
# Remakes the XMP fixtures of this folder from the sample files (needs exiftool, python3 and
# ImageMagick's convert). For each FILE: FILE.xmp is its XMP packet as stored, FILE.values every
# leaf value exiftool lists for it (-n, one a line, backslash, CR and LF escaped as \\ \r \n).
# extended.jpg is a small JPEG whose XMP is too large for one APP1 segment: exiftool writes its
# standard packet and two extended chunks. editor.jpg is what a photo editor leaves in a JPEG: a
# camera's EXIF (from makernotes/Canon.jpg) and an XMP packet of title, keywords, description,
# creator, rating and the creator's contact structure; editor.tif holds the same XMP in its tag
# 700.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
all_samples="${IVEL_SAMPLES_DIR:-$here/../../../../shared/samples}"
samples="$all_samples/formats"

values() {
  exiftool -j -n -xmp:all -a -G1 "$1" | python3 -c '
import json, sys
def text(v):
    return ("True" if v else "False") if isinstance(v, bool) else str(v)
def leaves(v):
    if isinstance(v, list):
        for item in v: yield from leaves(item)
    else:
        yield text(v)
for key, value in json.load(sys.stdin)[0].items():
    if key == "SourceFile": continue
    for leaf in leaves(value):
        print(leaf.replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n"))
'
}

for name in Reagan.jxl IMG_1361.dng phone-IMG_2927.heic photoshop-8x12-rgb24-all-metadata.png; do
  exiftool -xmp -b "$samples/$name" >"$here/$name.xmp"
  values "$samples/$name" >"$here/$name.values"
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
convert -size 8x8 xc:gray -quality 50 "$work/extended.jpg"
python3 -c '
import random
random.seed(7)
words = ["harbour", "dusk", "boats", "quay", "lantern", "gull", "tide", "rope", "mast", "sail"]
print(" ".join(random.choice(words) for _ in range(14000)))' >"$work/label.txt"
exiftool -q -overwrite_original '-XMP-dc:Title-x-default=Harbour at dusk' '-XMP-dc:Subject+=boats' \
  '-XMP-dc:Subject+=harbour' '-XMP-xmp:Rating=4' "-XMP-xmp:Label<=$work/label.txt" "$work/extended.jpg"
cp "$work/extended.jpg" "$here/extended.jpg"
values "$here/extended.jpg" >"$here/extended.jpg.values"

editor_xmp=('-XMP-dc:Title-x-default=Harbour at dusk' '-XMP-dc:Title-sv=Hamnen i skymning, Malmö'
  '-XMP-dc:Subject+=boats' '-XMP-dc:Subject+=harbour' '-XMP-dc:Subject+=dusk'
  '-XMP-dc:Description=Boats at the quay; the lanterns = lit' '-XMP-dc:Creator=Ann Example' '-XMP-xmp:Rating=4'
  '-XMP-iptcCore:CreatorWorkEmail=studio@example.org' '-XMP-iptcCore:CreatorCity=Lund'
  '-XMP-iptcCore:CreatorCountry=Sweden')
convert -size 16x16 xc:gray -quality 50 "$work/editor.jpg"
exiftool -q -overwrite_original -tagsfromfile "$all_samples/makernotes/Canon.jpg" -exif:all "$work/editor.jpg"
exiftool -q -overwrite_original "${editor_xmp[@]}" "$work/editor.jpg"
cp "$work/editor.jpg" "$here/editor.jpg"
convert -size 16x16 xc:gray -depth 8 "$work/editor.tif"
exiftool -q -overwrite_original "${editor_xmp[@]}" "$work/editor.tif"
cp "$work/editor.tif" "$here/editor.tif"
