#!/usr/bin/env bash
# Builds ivel-dump into build/ and writes what it prints for every sample file into
# tests/golden/, the expected outputs the golden test compares with. Run it when a change to the
# output is meant, and review the difference (git diff tests/golden) with the change itself.
# The samples folder is IVEL_SAMPLES_DIR, else the one build/ was configured with, else
# ../shared/samples beside the clone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target ivel-dump
configured="$(sed -n 's/^IVEL_SAMPLES_DIR:PATH=//p' "$build/CMakeCache.txt")"
samples="${IVEL_SAMPLES_DIR:-${configured:-$root/../shared/samples}}"
exec "$root/scripts/golden-outputs.sh" --update "$build/bin/ivel-dump" "$samples" "$root/tests/golden"
