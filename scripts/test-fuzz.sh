#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on a corpus seeded
# from the sample files; fails on any finding. IVEL_FUZZ_SECONDS sets the time per target.
# A finding is left in build-fuzz/findings/: minimise it (the target with -minimize_crash=1),
# put it into tests/data/regressions/ and fix the cause.
set -euo pipefail
source "$(dirname "$0")/fuzz-common.sh"
seconds="${IVEL_FUZZ_SECONDS:-45}"

build_fuzz_targets
status=0
for target in "${targets[@]}"; do
  seed_corpus "$target" "$build/corpus/$target"
  echo "== $target: ${seconds}s"
  run_target "$target" "$seconds" || status=1
done
exit "$status"
