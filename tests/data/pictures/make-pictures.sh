#!/usr/bin/env bash
# Remakes the picture fixtures of this folder (needs ImageMagick's convert, exiftool, heif-enc,
# cjxl and python3). Each is a 64 x 48 blue picture with a red block in its top left corner,
# stored as a camera stores a portrait shot, and told twice to turn a quarter round clockwise:
# a picture turned once stands 48 x 64 with the block in its top right corner.
# - irot-and-exif-orientation.heic: heif-enc keeps the JPEG's EXIF (Orientation 6) but writes
#   no rotation of its own; an irot of 270 degrees anticlockwise is then added to the primary
#   item's properties (the offsets of the items behind the meta box moved to match).
# - orientation-and-exif-orientation.jxl: cjxl keeps the JPEG's Orientation 6 in the
#   codestream; exiftool then adds an Exif box saying the same.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

convert -size 64x48 xc:blue -fill red -draw "rectangle 0,0 15,11" -quality 95 "$work/marker.jpg"
exiftool -q -overwrite_original -Orientation=6 -n "$work/marker.jpg"

heif-enc -q 90 "$work/marker.jpg" -o "$work/marker.heic" >/dev/null
python3 - "$work/marker.heic" "$here/irot-and-exif-orientation.heic" <<'PY'
import struct, sys

data = bytearray(open(sys.argv[1], "rb").read())

def boxes(start, end):
    at = start
    while at < end:
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        yield at, size, kind.decode()
        at += size

def find(start, end, kind):
    return next((at, size) for at, size, k in boxes(start, end) if k == kind)

meta, meta_size = find(0, len(data), "meta")
children = meta + 12  # after the full box's version and flags
pitm, _ = find(children, meta + meta_size, "pitm")
primary = struct.unpack(">H", data[pitm + 12:pitm + 14])[0]
iprp, iprp_size = find(children, meta + meta_size, "iprp")
ipco, ipco_size = find(iprp + 8, iprp + iprp_size, "ipco")
ipma, ipma_size = find(iprp + 8, iprp + iprp_size, "ipma")
properties = sum(1 for _ in boxes(ipco + 8, ipco + ipco_size))

# ipma version 0, flags 0: 16-bit item ids and 1-byte associations (essential bit, 7-bit index).
assert data[ipma + 8] == 0 and data[ipma + 11] & 1 == 0
at = ipma + 16
for _ in range(struct.unpack(">I", data[ipma + 12:ipma + 16])[0]):
    item, count = struct.unpack(">HB", data[at:at + 3])
    if item == primary:
        data[at + 2] = count + 1
        data[at + 3 + count:at + 3 + count] = bytes([0x80 | (properties + 1)])
        break
    at += 3 + count
irot = struct.pack(">I4sB", 9, b"irot", 3)  # 3 x 90 degrees anticlockwise
data[ipco + ipco_size:ipco + ipco_size] = irot
grown = len(irot) + 1
for box, size, more in ((ipma + len(irot), ipma_size, 1), (ipco, ipco_size, len(irot)), (iprp, iprp_size, grown),
                        (meta, meta_size, grown)):
    struct.pack_into(">I", data, box, size + more)

# iloc version 0 or 1: extents of construction method 0 count from the file's start (those of
# method 1 from the idat box, which stays where it was within meta).
meta_size += grown
iloc, _ = find(children, meta + meta_size, "iloc")
version = data[iloc + 8]
offset_size, length_size = data[iloc + 12] >> 4, data[iloc + 12] & 15
base_size, index_size = data[iloc + 13] >> 4, (data[iloc + 13] & 15 if version else 0)
assert offset_size == 4 and base_size in (0, 4)
at = iloc + 14
count = struct.unpack(">H", data[at:at + 2])[0]
at += 2
for _ in range(count):
    method = struct.unpack(">H", data[at + 2:at + 4])[0] & 15 if version else 0
    at += 2 + (2 if version else 0) + 2  # item id, construction method, data reference
    base = at
    at += base_size
    extents = struct.unpack(">H", data[at:at + 2])[0]
    at += 2
    from_base = base_size and struct.unpack(">I", data[base:base + 4])[0]
    for _ in range(extents):
        at += index_size
        if method == 0 and not from_base:
            struct.pack_into(">I", data, at, struct.unpack(">I", data[at:at + 4])[0] + grown)
        at += offset_size + length_size
    if method == 0 and from_base:
        struct.pack_into(">I", data, base, struct.unpack(">I", data[base:base + 4])[0] + grown)
open(sys.argv[2], "wb").write(data)
PY

cjxl "$work/marker.jpg" "$work/marker.jxl" >/dev/null 2>&1
rm -f "$here/orientation-and-exif-orientation.jxl"
exiftool -q -tagsfromfile "$work/marker.jpg" -exif:all -o "$here/orientation-and-exif-orientation.jxl" "$work/marker.jxl"
