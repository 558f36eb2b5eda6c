#!/usr/bin/env bash
# The window on a Wayland desktop: weston runs headless, the program starts on it with a photo
# on its command line, makes its window there, and quits cleanly when asked to stop (SIGTERM):
# exit status 0 and its settings written, the photo among the recent files, no position. The program runs
# from a copy in a folder of its own, so that its settings file is the test's.
# Usage: window-under-weston.sh PROGRAM SAMPLES_DIR. Exit 0 passed, 1 failed, 77 skipped
# (weston cannot start here; or no sample files, unless IVEL_REQUIRE_SAMPLES=1 makes that a
# failure).
set -uo pipefail
program=$1
photo=$2/exif-org/canon-ixus.jpg
socket=ivel-wayland-test

source "$(dirname "$0")/../window-test-common.sh"
command -v weston > /dev/null || skip "weston is not installed"

work=$(mktemp -d)
weston_pid="" ivel_pid=""
cleanup() {
  for pid in $ivel_pid $weston_pid; do kill -KILL "$pid" 2> /dev/null; done
  wait 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=$socket --idle-time=0 > "$work/weston.log" 2>&1 &
weston_pid=$!
wait_for 100 test -S "$XDG_RUNTIME_DIR/$socket" || skip "weston could not start: $(tail -n 3 "$work/weston.log")"

mkdir "$work/bin"
cp "$program" "$work/bin/ivel"
printf '[Main]\n' > "$work/bin/ivel.ini"  # not a first start: no About box
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$work/bin/ivel" "$photo" \
  > "$work/ivel.log" 2>&1 &
ivel_pid=$!

# The window is there once the program has made a toplevel surface and committed a picture to it.
window_shown() { grep -q 'xdg_toplevel@' "$work/ivel.log" && grep -q 'wl_surface@[0-9]*\.attach' "$work/ivel.log"; }
running() { kill -0 "$ivel_pid" 2> /dev/null; }
wait_for 150 eval 'window_shown || ! running'
running || fail "the program ended by itself"
window_shown || fail "no window on the Wayland display"
sleep 1  # the photo is read once the event loop runs

kill -TERM "$ivel_pid"
wait_for 100 eval '! running' || fail "the program did not stop when asked"
wait "$ivel_pid"
status=$?
ivel_pid=""
[ "$status" -eq 0 ] || fail "the program stopped with status $status"
grep -q "^File1=file://.*/canon-ixus.jpg$" "$work/bin/ivel.ini" ||
  fail "the settings were not written with the photo: $(cat "$work/bin/ivel.ini")"
# Wayland places windows itself: a position written here would put the window elsewhere on X11.
grep -q "^Left=\|^Top=" "$work/bin/ivel.ini" && fail "a position was written: $(cat "$work/bin/ivel.ini")"
echo "The window started on Wayland with $photo and quit cleanly."
