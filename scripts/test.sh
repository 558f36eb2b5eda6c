#!/usr/bin/env bash
# The whole test suite: set-up, build, every CTest test, then the sanitizer build and the
# fuzz targets (each for a bounded time) where their scripts exist.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
for extra in "$root/scripts/test-tidy.sh" "$root/scripts/test-sanitize.sh" "$root/scripts/test-fuzz.sh"; do
  if [ -x "$extra" ]; then "$extra"; fi
done
echo "All tests passed."
