#!/usr/bin/env bash
# Set-up, build, then start the viewer (files given here are passed on to it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
exec "$root/build/bin/ivel" "$@"
