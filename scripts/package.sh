#!/usr/bin/env bash
# Builds the project (scripts/build.sh), then the Debian package ivel_<version>_amd64.deb in
# build/, and prints its path. The package installs under /usr, stripped; its dependencies are
# worked out from the programs' libraries by dpkg-shlibdeps.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
(cd "$root/build" && cpack -G DEB >/dev/null)
ls "$root"/build/ivel_*.deb
