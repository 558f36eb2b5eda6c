#!/usr/bin/env bash
# The window on an X server, as a user moves and sizes it: under a window manager (openbox) a
# position saved on a screen that is gone opens on the screen, a size given by the user comes
# back at the next start, and the title names the chosen file; without a window manager the
# slim window follows the mouse when dragged by its title strip. The program runs from a copy
# in a folder of its own, so that its settings file is the test's.
# Usage: window-under-xvfb.sh PROGRAM SAMPLES_DIR. Exit 0 passed, 1 failed, 77 skipped (no
# Xvfb, openbox or xdotool here; or no sample files, unless IVEL_REQUIRE_SAMPLES=1 makes that
# a failure).
set -uo pipefail
program=$1
photo=$2/exif-org/canon-ixus.jpg

source "$(dirname "$0")/../window-test-common.sh"
for tool in Xvfb openbox xdotool xwininfo; do command -v "$tool" > /dev/null || skip "$tool is not installed"; done

work=$(mktemp -d)
xvfb_pid="" wm_pid="" ivel_pid=""
cleanup() {
  for pid in $ivel_pid $wm_pid $xvfb_pid; do kill -KILL "$pid" 2> /dev/null; done
  wait 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, the number chosen by Xvfb itself so that no other server can take it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 100 test -s "$work/display" || skip "Xvfb could not start: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display") QT_QPA_PLATFORM=xcb
# Under the sanitizers: the X keyboard library reads its keymap names with strndup past their
# ends, which the strict string checks report inside that library, not in this program.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
wait_for 100 xwininfo -root > /dev/null 2>&1 || skip "Xvfb does not answer: $(tail -n 3 "$work/xvfb.log")"

mkdir "$work/bin"
cp "$program" "$work/bin/ivel"

start() {
  "$work/bin/ivel" "$photo" >> "$work/ivel.log" 2>&1 &
  ivel_pid=$!
  wait_for 300 eval 'window=$(shown_window); [ -n "$window" ]' || fail "no window shown"
  sleep 1  # the photo is read once the event loop runs
  # A busy machine places and sizes the window late: wait until it stands still.
  local last="" now
  for ((i = 0; i < 50; i++)); do
    now=$(geometry)
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.2
  done
}
stop() {
  kill -TERM "$ivel_pid"
  wait_for 100 eval '! kill -0 "$ivel_pid" 2> /dev/null' || fail "the program did not stop when asked"
  wait "$ivel_pid" || fail "the program stopped with status $?"
  ivel_pid=""
}
# The shell's window: the viewable top-level whose title names the program.
shown_window() {
  for id in $(xdotool search --name "Quendra Ivel" 2> /dev/null); do
    xwininfo -id "$id" | grep -q "IsViewable" && { echo "$id"; return; }
  done
}
geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }

openbox > "$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is ready once it names itself on the root window.
wait_for 100 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"' ||
  fail "openbox did not start"
printf '[Main]\nSlim=0\nStayOnTop=0\nLeft=2500\nTop=1700\n' > "$work/bin/ivel.ini"
start
read -r x y w h <<< "$(geometry)"
[ "$w $h" = "550 455" ] || fail "the window opened at ${w}x$h, not 550x455"
((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 1024)) || fail "the window opened off the screen at $x,$y"
xdotool getwindowname "$window" | grep -q "^canon-ixus.jpg — Quendra Ivel$" ||
  fail "the title does not name the file: $(xdotool getwindowname "$window")"
xdotool windowsize "$window" 1100 850
wait_for 50 eval '[ "$(geometry | cut -d" " -f3,4)" = "1100 850" ]' || fail "the window could not be sized: $(geometry)"
stop
grep -q "^Width=1100$" "$work/bin/ivel.ini" && grep -q "^Height=850$" "$work/bin/ivel.ini" ||
  fail "the size was not kept: $(cat "$work/bin/ivel.ini")"
start
read -r x y w h <<< "$(geometry)"
[ "$w $h" = "1100 850" ] || fail "the window opened at ${w}x$h the next time, not 1100x850"
stop

# No window manager: the slim window moves itself.
kill "$wm_pid"
wait "$wm_pid" 2> /dev/null
wm_pid=""
printf '[Main]\nSlim=1\nLeft=100\nTop=100\n' > "$work/bin/ivel.ini"
start
read -r x y w h <<< "$(geometry)"
xdotool mousemove $((x + 200)) $((y + 12)) mousedown 1
sleep 0.3
xdotool mousemove $((x + 300)) $((y + 112))
sleep 0.3
xdotool mousemove $((x + 400)) $((y + 212)) mouseup 1
wait_for 50 eval '[ "$(geometry | cut -d" " -f1,2)" = "$((x + 200)) $((y + 200))" ]' ||
  fail "the slim window went from $x,$y to $(geometry | cut -d" " -f1,2), not by 200,200"
stop
echo "The window opened on screen, kept its size and moved without a window manager."
