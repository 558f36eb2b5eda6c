#!/usr/bin/env bash
# Times ivel-dump on 1, 2 and 4 threads and on its default number beside other metadata tools
# and beside the bare reading of the files, whole processes over every file of a corpus folder,
# in one interleaved run, and prints the medians, the processor times, the peak memory and
# every ratio against the read floor. bench/make_corpus.sh makes a corpus once (by
# default 2,000 copies of the sample JPEGs); it can then be timed as often as wanted, and so can
# a corpus of other kinds of file (KINDS="heic avif" bench/make_corpus.sh build/heif-corpus).
#
# Usage: bench/compare_tools.sh [CORPUS_DIR]...   (default: build/bench-corpus, made when missing;
#        each folder named is a run of its own, for instance the JPEG corpus and the formats one)
# Environment: RUNS (default 7) and SLOW_RUNS for exiftool (default 2) per command, taken in
#              ROUNDS (default 5) in which the commands take turns; MEMORY_RUNS (default 3)
#              runs of each whose highest peak memory is given; BUILD_DIR (default build).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${BUILD_DIR:-$root/build}" && pwd)
runs=${RUNS:-7}
rounds=${ROUNDS:-5}
slow_runs=${SLOW_RUNS:-2}
memory_runs=${MEMORY_RUNS:-3}
corpora=()
for folder in "$@"; do corpora+=("$(cd "$folder" && pwd)"); done
if [ ${#corpora[@]} -eq 0 ]; then
  corpora=("$build/bench-corpus")
  [ -d "${corpora[0]}" ] || "$root/bench/make_corpus.sh" "${corpora[0]}"
fi
results=$build/bench-results

# The tools compared and the measuring tools, from Debian's packages.
need=()
command -v exiv2 >/dev/null || need+=(exiv2)
command -v exiftool >/dev/null || need+=(libimage-exiftool-perl)
command -v hyperfine >/dev/null || need+=(hyperfine)
[ -x /usr/bin/time ] || need+=(time)
command -v jq >/dev/null || need+=(jq)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

cmake --build "$build" --target ivel-dump read_floor thread_ceiling >/dev/null
dump=$build/bin/ivel-dump
floor=$build/bin/read_floor

# One interleaved run over the corpus folder $1.
time_corpus() {
  corpus=$1
  # The corpus: every file of the folder (not its hidden ones). The commands are given the names
  # without a shell (below), so a name must hold no blank.
  mapfile -t corpus_files < <(cd "$corpus" && find . -maxdepth 1 -type f ! -name '.*' -printf '%P\n')
  [ ${#corpus_files[@]} -gt 0 ] || { echo "no files in $corpus" >&2; exit 1; }
  if printf '%s\n' "${corpus_files[@]}" | grep -q '[[:space:]]'; then
    echo "file names in $corpus hold blanks; bench/make_corpus.sh makes plain ones" >&2
    exit 1
  fi
  files=${#corpus_files[@]}
  per_round=$(( (runs + rounds - 1) / rounds ))
  megabytes=$(du -sm "$corpus" | cut -f1)
  cores=$(nproc)
  # The threads ivel-dump takes by default: one per 64 files, at most one a processor and 8.
  default_jobs=$(( (files + 63) / 64 ))
  [ "$default_jobs" -le "$cores" ] || default_jobs=$cores
  [ "$default_jobs" -le 8 ] || default_jobs=8
  mkdir -p "$results"

  # name | runs | command (run in the corpus folder; * is every file)
  benchmarks=(
    "read floor|$runs|$floor *"
    "ivel-dump --jobs 1|$runs|$dump --jobs 1 *"
    "ivel-dump --jobs 2|$runs|$dump --jobs 2 *"
    "ivel-dump --jobs 4|$runs|$dump --jobs 4 *"
    "ivel-dump ($default_jobs threads)|$runs|$dump *"
    "ivel-dump --json ($default_jobs threads)|$runs|$dump --json *"
    "exiv2 -pa|$runs|exiv2 -pa *"
    "exiftool -a -G1|$slow_runs|exiftool -q -a -G1 *"
  )

  declare -A median cpu peak
  names=()
  slug() { echo "$1" | tr -c 'a-zA-Z0-9' '_'; }
  cd "$corpus"
  # The commands are started without a shell, the corpus named on their command line, so that
  # each time is that of the command's own process: a shell's start-up and its expansion of *
  # (about 1.6 ms here) would be added to every command alike, pulling every ratio towards 1.
  # hyperfine subtracts only the start-up of an empty shell.
  every_file=$(printf '%s ' *)
  rm -f "$results/hyperfine-warnings.log"
  load_before=$(cut -d' ' -f1-3 /proc/loadavg)
  for entry in "${benchmarks[@]}"; do
    IFS='|' read -r name count command <<<"$entry"
    names+=("$name")
    rm -f "$results/$(slug "$name")".*.json
  done
  # The commands take turns, a few runs at a time, so that a busy spell of a shared machine
  # weighs on all of them alike rather than on whichever happened to run during it.
  for ((round = 1; round <= rounds; ++round)); do
    for entry in "${benchmarks[@]}"; do
      IFS='|' read -r name count command <<<"$entry"
      left=$(( count - (round - 1) * per_round ))
      take=$(( left < per_round ? left : per_round ))
      [ "$take" -gt 0 ] || continue
      hyperfine --style none --shell=none --ignore-failure --warmup $(( round == 1 ? 1 : 0 )) --runs "$take" \
        --export-json "$results/$(slug "$name").$round.json" --output null "${command//\*/$every_file}" \
        >/dev/null 2>>"$results/hyperfine-warnings.log"
    done
  done
  for entry in "${benchmarks[@]}"; do
    IFS='|' read -r name count command <<<"$entry"
    exports=("$results/$(slug "$name")".*.json)
    median[$name]=$(jq -s '[.[].results[0].times[]] | sort
      | if length % 2 == 1 then .[length / 2 | floor] else (.[length / 2 - 1] + .[length / 2]) / 2 end' "${exports[@]}")
    cpu[$name]=$(jq -s '(map((.results[0].user + .results[0].system) * (.results[0].times | length)) | add)
      / (map(.results[0].times | length) | add)' "${exports[@]}")
    # The most of a few runs: with threads, how far their peaks meet varies from run to run.
    peak[$name]=0
    for ((m = 0; m < memory_runs; ++m)); do
      kb=$(/usr/bin/time -f %M bash -c "$command >/dev/null 2>&1" 2>&1 | tail -1)
      [ "$kb" -le "${peak[$name]}" ] || peak[$name]=$kb
    done
  done

  # What threads can gain here at best: the speed-up of a loop that only computes.
  ceiling=$("$build/bin/thread_ceiling" "$cores")

  # a / b, printed with the given format
  ratio() { awk -v a="$1" -v b="$2" -v f="$3" 'BEGIN { printf f, a / b }'; }

  reference=${median["read floor"]}
  default="ivel-dump ($default_jobs threads)"
  load=$(cut -d' ' -f1-3 /proc/loadavg)
  echo
  echo "Corpus: $files files, $megabytes MB, in $corpus; $cores cores; load average before the run: $load_before,"
  echo "after: $load; median of $runs runs ($slow_runs for exiftool) taken in $rounds rounds, whole processes,"
  echo "output to /dev/null; peak memory the most of $memory_runs runs."
  echo
  printf '%-34s %10s %9s %10s %14s\n' "command" "median s" "x floor" "CPU s" "peak memory"
  for name in "${names[@]}"; do
    printf '%-34s %10.3f %9s %10.3f %11d KB\n' "$name" "${median[$name]}" \
      "$(ratio "${median[$name]}" "$reference" '%.2f')" "${cpu[$name]}" "${peak[$name]}"
  done
  echo
  echo "x floor: the command's median divided by that of the read floor;"
  echo "CPU s: mean user plus system time of a run (steadier than wall time on a busy machine)."
  echo "By default ($default_jobs threads) ivel-dump takes $(ratio "${median[$default]}" "$reference" '%.2f') times the read floor," \
       "is $(ratio "${median["exiv2 -pa"]}" "${median[$default]}" '%.1f') times faster than exiv2 -pa" \
       "and $(ratio "${median["ivel-dump --jobs 1"]}" "${median[$default]}" '%.2f') times faster than on one thread," \
       "in $(ratio "${peak[$default]}" "${peak["exiv2 -pa"]}" '%.2f') times exiv2's peak memory."
  echo "On this machine $cores threads of a loop that only computes run $ceiling times as fast as one" \
       "(bench/thread_ceiling.cpp): no speed-up from threads can be expected to exceed that here."
}

for folder in "${corpora[@]}"; do time_corpus "$folder"; done
