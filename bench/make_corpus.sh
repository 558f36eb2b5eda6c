#!/usr/bin/env bash
# Makes a corpus for bench/compare_tools.sh: the sample files of the kinds asked for, copied as
# often as it takes to reach a count, under plain names (the timing names the files on the
# command lines it starts without a shell, so a name holds no blank).
#
# Usage: bench/make_corpus.sh [CORPUS_DIR]        (default: build/bench-corpus)
# Environment: CORPUS_FILES (default 2000); KINDS, the name endings taken (default "jpg jpeg
#              jpe"; for instance KINDS="heic avif" for a corpus of those); SAMPLES (default
#              ../shared/samples beside the source tree). For JPEGs, some copies are given
#              large XMP as cameras and editors write it (bench/make_xmp_jpeg.py):
#              LARGE_XMP_FILES (default 40) with a standard packet of 20 to 60 KB, and
#              EXTENDED_XMP_SIZES (default "1680000 520000"), one file each with an extended
#              packet of that many bytes holding a base64 picture and depth map.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
corpus=$(realpath -m "${1:-$root/build/bench-corpus}")
samples=${SAMPLES:-$root/../shared/samples}
wanted=${CORPUS_FILES:-2000}
read -ra kinds <<<"${KINDS:-jpg jpeg jpe}"
# A folder this script made carries this mark; any other folder with files in it is not emptied.
mark=.ivel-bench-corpus

names=()
for kind in "${kinds[@]}"; do names+=(-o -iname "*.$kind"); done
mapfile -t picked < <(find "$samples" -type f \( "${names[@]:1}" \) | LC_ALL=C sort)
[ ${#picked[@]} -gt 0 ] || { echo "no ${kinds[*]} files under $samples" >&2; exit 1; }

if [ -d "$corpus" ] && [ ! -e "$corpus/$mark" ] && [ -n "$(ls -A "$corpus")" ]; then
  echo "$corpus holds files this script did not put there; give an empty or new folder" >&2
  exit 1
fi
rm -rf "$corpus"
mkdir -p "$corpus"
touch "$corpus/$mark"
copies=$(( (wanted + ${#picked[@]} - 1) / ${#picked[@]} ))
for ((copy = 1; copy <= copies; ++copy)); do
  for file in "${picked[@]}"; do
    cp "$file" "$corpus/$(printf '%03d' "$copy")_$(basename "$file" | tr -c 'A-Za-z0-9._\n-' '_')"
  done
done
# Copies given large XMP in place of the plain ones, spread over the corpus.
if [ "${KINDS:-jpg jpeg jpe}" = "jpg jpeg jpe" ]; then
  large=${LARGE_XMP_FILES:-40}
  read -ra extended <<<"${EXTENDED_XMP_SIZES:-1680000 520000}"
  mapfile -t made < <(find "$corpus" -type f ! -name '.*' | LC_ALL=C sort)
  step=$(( ${#made[@]} / (large + ${#extended[@]} + 1) ))
  at=$step
  for ((i = 0; i < large; ++i, at += step)); do
    python3 "$root/bench/make_xmp_jpeg.py" standard $(( 20000 + (i * 40000 / (large > 1 ? large - 1 : 1)) )) \
      "${made[at]}" "${made[at]}.xmp" && mv "${made[at]}.xmp" "${made[at]}"
  done
  for size in "${extended[@]}"; do
    python3 "$root/bench/make_xmp_jpeg.py" extended "$size" "${made[at]}" "${made[at]}.xmp" &&
      mv "${made[at]}.xmp" "${made[at]}"
    at=$(( at + step ))
  done
fi
echo "$corpus: $(( copies * ${#picked[@]} )) files, $(du -sm "$corpus" | cut -f1) MB" \
     "($copies copies of ${#picked[@]} ${kinds[*]} samples)"
