#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on a corpus seeded
# from the sample files; fails on any finding. IVEL_FUZZ_SECONDS sets the time per target.
# A finding is left in build-fuzz/findings/: minimise it (the target with -minimize_crash=1),
# put it into tests/data/regressions/ and fix the cause.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${IVEL_FUZZ_SECONDS:-60}"
samples="$root/../shared/samples"
regressions="$root/tests/data/regressions"
targets=(fuzz_jpeg_load fuzz_tiff_load fuzz_iptc fuzz_makernote)

"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DIVEL_FUZZ=ON -DIVEL_GUI=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# Only the metadata area of a file is read (the scan stops at the picture data), so seeds are
# cut short to keep every run fast.
seed_bytes=70000
seed_corpus() {
  local target="$1" corpus="$2"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  if [ "$target" = fuzz_makernote ]; then
    if command -v python3 >/dev/null; then
      python3 "$root/fuzz/makernote_seeds.py" "$samples" "$corpus"
    fi
    return
  fi
  local file
  while IFS= read -r -d '' file; do
    head -c "$seed_bytes" "$file" >"$corpus/$(basename "$file")"
  done < <(find "$samples" "$regressions" -type f ! -name '*.md' -print0 2>/dev/null)
}

status=0
mkdir -p "$build/findings"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  seed_corpus "$target" "$corpus"
  echo "== $target: ${seconds}s"
  log="$build/findings/$target.log"
  if ! "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="$seed_bytes" -print_final_stats=1 -artifact_prefix="$build/findings/$target-" >"$log" 2>&1; then
    echo "FINDING in $target (see $log):"
    grep -E "ERROR|SUMMARY|Test unit written" "$log" | head -20 || true
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^Done [0-9]+ runs" "$log" || true
done
exit "$status"
