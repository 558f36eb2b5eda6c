#!/usr/bin/env bash
# Compares what ivel-dump prints for every sample file with the expected files kept in
# tests/golden/, or (with --update) writes them anew. Per sample PATH (relative to the samples
# folder): PATH.txt (the text blocks), PATH.json (--json) and, when there is any, PATH.warnings
# (the standard error of --warnings). The tool runs in the samples folder on relative names, so
# the paths it prints are the same wherever the clone and the samples live.
#   scripts/golden-outputs.sh [--update] IVEL_DUMP SAMPLES_DIR GOLDEN_DIR
# Exit status: 0 all equal (or written), 1 a difference or a failed run, 77 no samples folder
# (skipped, unless IVEL_REQUIRE_SAMPLES=1 makes that a failure), 2 wrong usage.
set -euo pipefail

update=0
if [ "${1:-}" = --update ]; then
  update=1
  shift
fi
if [ $# -ne 3 ]; then
  echo "usage: $0 [--update] IVEL_DUMP SAMPLES_DIR GOLDEN_DIR" >&2
  exit 2
fi
dump="$(realpath -m "$1")"
samples="$2"
golden="$(realpath -m "$3")"

if [ ! -d "$samples" ]; then
  echo "sample folder not found: $samples"
  if [ "$update" -eq 1 ] || [ "${IVEL_REQUIRE_SAMPLES:-0}" != 0 ]; then exit 1; fi
  exit 77
fi
[ -x "$dump" ] || { echo "ivel-dump not found: $1 (build it first)"; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Every sample file but the folder's notes, in byte order whatever the locale.
cd "$samples"
mapfile -d '' files < <(find . -type f ! -name '*.md' -printf '%P\0' | LC_ALL=C sort -z)
[ ${#files[@]} -gt 0 ] || { echo "no sample files in $samples"; exit 1; }

# Writes the outputs of one sample under the folder given; fails when a run fails.
dump_sample() {
  local file="$1" into="$2"
  mkdir -p "$(dirname "$into/$file")"
  local status=0
  "$dump" -- "$file" >"$into/$file.txt" 2>"$work/stderr" || status=$?
  "$dump" --json -- "$file" >"$into/$file.json" 2>>"$work/stderr" || status=$?
  "$dump" --warnings -- "$file" 2>"$into/$file.warnings" >/dev/null || status=$?
  [ -s "$into/$file.warnings" ] || rm "$into/$file.warnings"
  if [ "$status" -ne 0 ] || [ -s "$work/stderr" ]; then
    echo "ivel-dump failed on $file (exit status $status):"
    cat "$work/stderr"
    return 1
  fi
}

failed=0
for file in "${files[@]}"; do
  dump_sample "$file" "$work/actual" || failed=1
done

if [ "$update" -eq 1 ]; then
  [ "$failed" -eq 0 ] || exit 1
  mkdir -p "$golden"
  find "$golden" -type f \( -name '*.txt' -o -name '*.json' -o -name '*.warnings' \) -delete
  find "$golden" -mindepth 1 -type d -empty -delete
  cp -r "$work/actual/." "$golden/"
  echo "wrote the outputs of ${#files[@]} sample files into $golden; review them with git diff"
  exit 0
fi

# Every expected file and every actual one, each once; a file missing on one side counts as
# empty there, so a new sample, a sample gone or a warning that comes or goes all show.
mapfile -d '' outputs < <({
  (cd "$work/actual" && find . -type f -printf '%P\0')
  [ -d "$golden" ] && (cd "$golden" && find . -type f ! -name '*.md' -printf '%P\0')
} | LC_ALL=C sort -zu)
differing=()
for output in "${outputs[@]}"; do
  expected="$golden/$output"
  actual="$work/actual/$output"
  what="differs (expected, then actual)"
  [ -f "$expected" ] || { expected=/dev/null; what="is new: no expected file"; }
  [ -f "$actual" ] || { actual=/dev/null; what="is expected but not printed"; }
  cmp -s "$expected" "$actual" && continue
  differing+=("$output")
  # The first differing lines of a few files are enough to see what changed.
  if [ ${#differing[@]} -le 8 ]; then
    echo "== $output $what:"
    diff -u --label "expected $output" --label "actual $output" "$expected" "$actual" | head -n 30 || true
  fi
done

if [ ${#differing[@]} -gt 0 ]; then
  echo
  echo "${#differing[@]} of ${#outputs[@]} outputs differ from tests/golden/:"
  printf '  %s\n' "${differing[@]}"
  echo "If the change is meant, run scripts/update-golden.sh and review the difference it makes."
  exit 1
fi
[ "$failed" -eq 0 ] || exit 1
echo "the outputs of ${#files[@]} sample files equal tests/golden/"
