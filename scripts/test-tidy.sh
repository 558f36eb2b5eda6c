#!/usr/bin/env bash
# clang-tidy over the reader's sources with the checks of .clang-tidy, two files at a time;
# fails on any finding. Uses the compile commands of build/ (configured when missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${IVEL_TIDY_BUILD:-$root/build}"
"$root/scripts/setup.sh"
if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cd "$root"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# Each file's findings are printed as a whole; xargs fails when any clang-tidy run does.
status=0
find reader -name '*.cpp' -print0 |
  xargs -0 -P 2 -n 1 sh -c \
    'out="$(clang-tidy --quiet --warnings-as-errors="*" -p "$0" "$1" 2>&1)" || { printf "%s\n" "$out"; exit 1; }' \
    "$build" >"$log" || status=1
if [ "$status" -ne 0 ]; then
  cat "$log"
  echo "clang-tidy: findings in reader/ (see above)" >&2
  exit 1
fi
echo "clang-tidy: no findings in reader/"
