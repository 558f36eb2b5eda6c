#!/usr/bin/env bash
# Checks every C++ source of the project (tracked or new, in any folder) against .clang-format
# without changing it; fails naming each file that drifts. Fix one with clang-format -i FILE.
# Header templates (*.h.in) are left out: clang-format would split their @NAME@ placeholders.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/setup.sh installs it)" >&2; exit 1; }
sources=()
while IFS= read -r -d '' file; do
  if [ -f "$file" ]; then sources+=("$file"); fi  # a file deleted but not yet staged is gone
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
# One run over all of them; each difference is reported as FILE:LINE:COLUMN: error: ...
report="$(clang-format --dry-run -Werror "${sources[@]}" 2>&1 >/dev/null)" || true
mapfile -t drifting < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u)
if [ ${#drifting[@]} -gt 0 ]; then
  echo "${#drifting[@]} of ${#sources[@]} sources differ from .clang-format (clang-format -i FILE fixes one):"
  printf '  %s\n' "${drifting[@]}"
  exit 1
fi
if [ -n "$report" ]; then
  # clang-format failed for another reason (a missing or broken .clang-format, for instance).
  echo "$report"
  exit 1
fi
echo "clang-format: all ${#sources[@]} sources follow .clang-format"
