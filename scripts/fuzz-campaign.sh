#!/usr/bin/env bash
# A long fuzzing campaign: every target for the seconds given (TARGET=SECONDS arguments; 3600
# for any target not named, 0 leaves a target out), as many at once as there are cores, on
# corpora kept in build-fuzz/corpus/ from earlier runs (seeded from the samples when missing).
# Prints each target's executions and the total; fails on any finding.
#   scripts/fuzz-campaign.sh fuzz_iptc=1200 fuzz_tiff_load=5400
set -euo pipefail
source "$(dirname "$0")/fuzz-common.sh"

declare -A seconds
for target in "${targets[@]}"; do seconds[$target]=3600; done
for arg in "$@"; do
  name="${arg%%=*}"
  if [ -z "${seconds[$name]+set}" ] || [ "$name" = "$arg" ]; then
    echo "usage: $0 [TARGET=SECONDS]... with TARGET one of: ${targets[*]}" >&2
    exit 2
  fi
  seconds[$name]="${arg#*=}"
done

build_fuzz_targets
for target in "${targets[@]}"; do
  [ -d "$build/corpus/$target" ] || seed_corpus "$target" "$build/corpus/$target"
done

# The targets that run, longest first, so that the cores stay busy to the end.
mapfile -t order < <(for t in "${targets[@]}"; do
  [ "${seconds[$t]}" -gt 0 ] && echo "${seconds[$t]} $t"
done | sort -rn | cut -d' ' -f2)
status=0
running=0
for target in "${order[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  echo "== $target: ${seconds[$target]}s"
  run_target "$target" "${seconds[$target]}" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done

total=0
for target in "${order[@]}"; do
  runs="$(executions_of "$target")"
  printf '%-16s %12s executions in %ss\n' "$target" "${runs:-0}" "${seconds[$target]}"
  total=$((total + ${runs:-0}))
done
printf '%-16s %12s executions\n' total "$total"
exit "$status"
