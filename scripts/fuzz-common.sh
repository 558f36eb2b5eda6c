# Shared by test-fuzz.sh and fuzz-campaign.sh (sourced, not run): the fuzz build, the seed
# corpora and one bounded run of a target.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
# The real sample files seed the corpora when they are there (IVEL_SAMPLES_DIR, as for the
# build); without them the seeds are the regression files alone, unless IVEL_REQUIRE_SAMPLES=1.
samples="${IVEL_SAMPLES_DIR:-$root/../shared/samples}"
if [ ! -d "$samples" ]; then
  if [ "${IVEL_REQUIRE_SAMPLES:-0}" != 0 ]; then
    echo "sample folder not found: $samples" >&2
    exit 1
  fi
  echo "sample folder not found: $samples (seeding from the regression files only)" >&2
fi
regressions="$root/tests/data/regressions"
# What a library the load sequence uses keeps until the process ends is no finding.
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
targets=(fuzz_jpeg_load fuzz_tiff_load fuzz_iptc fuzz_makernote fuzz_xmp fuzz_png fuzz_webp fuzz_raw_tiff fuzz_isobmff fuzz_jxl fuzz_container_load fuzz_picture_path)
# The container targets start from the container files: the samples' formats/ folder and the
# files made for the container tests (a RAF and an RW2 among them).
container_seed_folders=("$samples/formats" "$root/tests/data/formats")
# Only the metadata area of a file is read (the scan stops at the picture data), so seeds are
# cut short to keep every run fast.
seed_bytes=70000
# The container readers find metadata anywhere in a file (a HEIF 'meta' box may follow the
# picture data, a CR3's preview and XMP come last), so their seeds are whole files of their
# kinds from formats/, tests/data/containers/ and tests/data/formats/, small as these are; the
# whole load's target takes every kind.
container_seed_bytes=1048576

# The names (a find -iregex) of the whole files that seed a container target; empty for the
# other targets.
container_seed_names() {
  case "$1" in
    fuzz_isobmff) echo '.*\.\(heic\|heif\|avif\|cr3\)' ;;
    fuzz_jxl) echo '.*\.jxl' ;;
    fuzz_container_load) echo '.*\.\(heic\|heif\|avif\|cr3\|png\|webp\|jxl\|dng\|nef\|raf\|rw2\)' ;;
    # The window's picture path decodes pictures: every kind, JPEGs and BMPs too.
    fuzz_picture_path) echo '.*\.\(heic\|heif\|avif\|cr3\|png\|webp\|jxl\|dng\|nef\|raf\|rw2\|jpg\|bmp\|tif\)' ;;
  esac
}

max_len_of() {
  if [ -n "$(container_seed_names "$1")" ]; then echo "$container_seed_bytes"; else echo "$seed_bytes"; fi
}

build_fuzz_targets() {
  "$root/scripts/setup.sh"
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DIVEL_FUZZ=ON -DIVEL_GUI=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
  mkdir -p "$build/findings"
}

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
  if [ "$target" = fuzz_xmp ]; then
    if command -v python3 >/dev/null; then
      python3 "$root/fuzz/xmp_seeds.py" "$corpus" "$samples" "$root/tests/data/xmp" "$regressions"
    fi
    return
  fi
  local names
  names="$(container_seed_names "$target")"
  if [ -n "$names" ]; then
    local seed_folders=("$samples/formats" "$root/tests/data/containers" "$root/tests/data/formats")
    local largest=()
    # The picture path takes the pictures of every sample folder (the camera JPEGs and the BMP
    # among them) and of the tests' files, those a run reads whole.
    if [ "$target" = fuzz_picture_path ]; then
      seed_folders=("$samples" "$root/tests/data")
      largest=(-size -"$((container_seed_bytes / 1024 + 1))"k)
    fi
    find "${seed_folders[@]}" -type f -iregex "$names" "${largest[@]}" -exec cp {} "$corpus/" \; 2>/dev/null || true
    return
  fi
  local folders=("$samples" "$regressions")
  case "$target" in
    fuzz_png | fuzz_webp) folders=("${container_seed_folders[@]}" "$regressions") ;;
    fuzz_raw_tiff) folders=("${container_seed_folders[@]}" "$samples/makernotes" "$regressions") ;;
  esac
  local file
  while IFS= read -r -d '' file; do
    head -c "$seed_bytes" "$file" >"$corpus/$(basename "$file")"
  done < <(find "${folders[@]}" -type f ! -name '*.md' ! -name manifest.txt -print0 2>/dev/null)
}

# run_target TARGET SECONDS: fuzzes for that long on build-fuzz/corpus/TARGET; returns non-zero
# on a finding (left in build-fuzz/findings/) and prints the run's figures.
run_target() {
  local target="$1" seconds="$2"
  local log="$build/findings/$target.log"
  local status=0
  "$build/fuzz/$target" "$build/corpus/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len="$(max_len_of "$target")" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" >"$log" 2>&1 || status=1
  if [ "$status" -ne 0 ]; then
    echo "FINDING in $target (see $log):"
    grep -E "ERROR|SUMMARY|Test unit written" "$log" | head -20 || true
  fi
  grep -E "^stat::number_of_executed_units|^Done [0-9]+ runs" "$log" || true
  return "$status"
}

# Executions of the last run of a target, from its log.
executions_of() {
  sed -n 's/^stat::number_of_executed_units: *//p' "$build/findings/$1.log" | tail -1
}
