#!/usr/bin/env bash
# The whole test suite: set-up, build, every CTest test, then the formatting check, clang-tidy,
# the sanitizer build and the fuzz targets (each for a bounded time) where their scripts exist.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
for extra in test-format test-tidy test-sanitize test-fuzz; do
  if [ -x "$root/scripts/$extra.sh" ]; then "$root/scripts/$extra.sh"; fi
done
echo "All tests passed."
