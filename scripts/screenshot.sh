#!/usr/bin/env bash
# Builds, then photographs the window under a virtual X server with a sample photo chosen and
# its thumbnail showing: docs/screenshot.png (or the file given second).
#   scripts/screenshot.sh [PHOTO [PNG]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
photo="$(realpath "${1:-$root/../shared/samples/exif-org/canon-ixus.jpg}")"
shot="$(realpath -m "${2:-$root/docs/screenshot.png}")"
"$root/scripts/build.sh"
for tool in import xwininfo; do
  command -v "$tool" >/dev/null || { echo "screenshot.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

# A copy of the program with a settings file beside it: not a first start, so no About box,
# and the window at the top left.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/build/bin/ivel" "$work/ivel"
printf '[Main]\nSlim=0\nStayOnTop=0\nLeft=0\nTop=0\n' >"$work/ivel.ini"

mkdir -p "$(dirname "$shot")"
# The shell and the hidden picture viewer carry the same title; the shell is the one shown.
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  "$1" "$2" &
  program=$!
  shown_window() {
    for id in $(xwininfo -root -children | awk "/\"Quendra Ivel\": \\(/ {print \$1}"); do
      xwininfo -id "$id" | grep -q "IsViewable" && { echo "$id"; return; }
    done
  }
  for attempt in $(seq 1 40); do
    sleep 0.5
    window="$(shown_window)"
    [ -n "$window" ] || continue
    sleep 1   # let the thumbnail and the lists paint
    import -window "$window" "$3"
    kill "$program"
    exit 0
  done
  kill "$program"
  echo "screenshot.sh: the window did not come up" >&2
  exit 1
' screenshot "$work/ivel" "$photo" "$shot"
echo "$shot"
