#!/usr/bin/env bash
# Times two builds of ivel-dump over every file of a corpus folder, taking turns, and prints the
# median wall time and processor time of each and how much longer the second took: what a change
# costs. bench/make_corpus.sh makes a corpus; keep a copy of the tool before the change.
#
# Usage: bench/compare_dumps.sh BEFORE_DUMP AFTER_DUMP [CORPUS_DIR]   (default: build/bench-corpus)
# Environment: RUNS (default 40) per tool and form, taken in ROUNDS (default 10) in which the
#              tools take turns; FORMS (default "text json"): the output forms timed, on one
#              thread each.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { sed -n '2,9p' "$0" >&2; exit 2; }
before=$(realpath "$1")
after=$(realpath "$2")
corpus=$(cd "${3:-$root/build/bench-corpus}" && pwd)
runs=${RUNS:-40}
rounds=${ROUNDS:-10}
read -ra forms <<<"${FORMS:-text json}"
per_round=$(( (runs + rounds - 1) / rounds ))
for tool in hyperfine jq; do
  command -v "$tool" >/dev/null || { echo "compare_dumps.sh: $tool is missing" >&2; exit 1; }
done

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
cd "$corpus"
# Without a shell, the corpus named on the command line (see bench/compare_tools.sh).
every_file=$(printf '%s ' $(find . -maxdepth 1 -type f ! -name '.*' -printf '%P\n' | LC_ALL=C sort))
files=$(wc -w <<<"$every_file")

option() { [ "$1" = json ] && echo "--json " || true; }
for ((round = 1; round <= rounds; ++round)); do
  for form in "${forms[@]}"; do
    # Which tool goes first changes from round to round.
    order=(before after)
    [ $((round % 2)) -eq 0 ] && order=(after before)
    for which in "${order[@]}"; do
      dump=$before
      [ "$which" = after ] && dump=$after
      hyperfine --style none --shell=none --warmup $(( round == 1 ? 1 : 0 )) --runs "$per_round" \
        --export-json "$results/$which.$form.$round.json" --output null \
        "$dump $(option "$form")--jobs 1 $every_file" >/dev/null
    done
  done
done

# median wall time, mean processor time of one run
stats() {
  jq -rs '([.[].results[0].times[]] | sort
      | if length % 2 == 1 then .[length / 2 | floor] else (.[length / 2 - 1] + .[length / 2]) / 2 end) as $m
    | ((map((.results[0].user + .results[0].system) * (.results[0].times | length)) | add)
      / (map(.results[0].times | length) | add)) as $c
    | "\($m) \($c)"' "$@"
}

echo "Corpus: $files files in $corpus; $((per_round * rounds)) runs of each, one thread, in $rounds rounds."
printf '%-6s %14s %14s %12s %12s %9s %9s\n' form "before med s" "after med s" "before CPU" "after CPU" "wall +%" "CPU +%"
for form in "${forms[@]}"; do
  read -r before_median before_cpu < <(stats "$results"/before."$form".*.json)
  read -r after_median after_cpu < <(stats "$results"/after."$form".*.json)
  awk -v f="$form" -v bm="$before_median" -v am="$after_median" -v bc="$before_cpu" -v ac="$after_cpu" \
    'BEGIN { printf "%-6s %14.4f %14.4f %12.4f %12.4f %8.1f%% %8.1f%%\n", f, bm, am, bc, ac,
             (am / bm - 1) * 100, (ac / bc - 1) * 100 }'
done
