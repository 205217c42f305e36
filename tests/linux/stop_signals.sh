#!/usr/bin/env bash
# The real program, copied into a folder of its own, stopped by SIGTERM,
# SIGHUP or SIGINT: it closes its window as Alt+F4 does, so Pelmor.ini
# keeps the window's place and the delivery mode, and it ends with status 0.
# A signal it was started with ignored (nohup's SIGHUP) stays ignored.
set -euo pipefail
program="$1"
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

# Starts the program in folder $1 (env options before it) and waits until
# its window is initialised, which writes DonationsLink.
start() {
  local dir="$1"
  shift
  printf '[Setup]\r\nLeft=40\r\nTop=30\r\nPelmorJob=1\r\n' >"$dir/Pelmor.ini"
  XDG_RUNTIME_DIR="$dir" env "$@" "$dir/pelmor" 2>"$dir/stderr" &
  pid=$!
  for _ in $(seq 100); do
    grep -q DonationsLink "$dir/Pelmor.ini" && return 0
    sleep 0.1
  done
  fail "the program did not start: $(cat "$dir/stderr")"
}

# Waits up to 10 s for the program to end; its exit status in $status.
ended() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && return 1
  status=0
  wait "$pid" || status=$?
  pid=
}

for signal in TERM HUP INT; do
  dir="$work/$signal"
  mkdir "$dir"
  cp "$program" "$dir/pelmor"
  start "$dir" --default-signal=HUP,INT,TERM
  kill -s "$signal" "$pid"
  ended || fail "SIG$signal: the program still runs 10 s later"
  [ "$status" = 0 ] || fail "SIG$signal: the program ended with status $status"
  lines=$(tr -d '\r' <"$dir/Pelmor.ini")
  value() { sed -n "s/^$1=//p" <<<"$lines"; }
  [ "$(value Left) $(value Top) $(value PelmorJob) $(value DistSort)" = "40 30 1 1" ] ||
    fail "SIG$signal: Pelmor.ini does not keep the place and the mode: $lines"
  (($(value Right) > 40 && $(value Bottom) > 30)) || fail "SIG$signal: Pelmor.ini's window is empty: $lines"
  echo "SIG$signal: ended with 0; Pelmor.ini: $(tr '\n' ' ' <<<"$lines")"
done

dir="$work/nohup"
mkdir "$dir"
cp "$program" "$dir/pelmor"
start "$dir" --ignore-signal=HUP --default-signal=TERM
kill -s HUP "$pid"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "an ignored SIGHUP ended the program"
kill -s TERM "$pid"
ended || fail "SIGTERM after an ignored SIGHUP: the program still runs"
[ "$status" = 0 ] || fail "SIGTERM after an ignored SIGHUP: status $status"
echo "an ignored SIGHUP left the program running; SIGTERM then ended it"
