# What the window tests share, sourced by each: how they skip and fail, the sample photo they
# need and the wait for a condition. The test sets $photo before it sources this file and
# $work (the folder of its logs) before it can fail.

skip() { echo "SKIPPED: $*"; exit 77; }
fail() {
  echo "FAILED: $*"
  for log in "$work"/*.log; do echo "--- ${log##*/} (last lines)"; tail -n 15 "$log"; done
  exit 1
}

if [ ! -f "$photo" ]; then
  [ "${IVEL_REQUIRE_SAMPLES:-0}" != 0 ] && { echo "FAILED: no sample file $photo"; exit 1; }
  skip "no sample file $photo"
fi

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
