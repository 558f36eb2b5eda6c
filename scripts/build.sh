#!/usr/bin/env bash
# Installs what is missing, then configures and builds the project into build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
# IVEL_WERROR=ON (set by CI) makes any warning in the reader or the tests an error.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIVEL_WERROR="${IVEL_WERROR:-OFF}" >/dev/null
cmake --build "$root/build" -j "$(nproc)"
