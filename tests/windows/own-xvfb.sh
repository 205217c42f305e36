# Sourced by the scripts that need an X display of their own.
# start_xvfb FILE: starts an Xvfb on a free display number, which it writes
# into FILE; sets xvfb_pid and xvfb_display (":N"). The caller stops it.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1" >/dev/null 2>&1 &
  xvfb_pid=$!
  local attempt
  for attempt in $(seq 100); do
    [ -s "$1" ] && break
    sleep 0.1
  done
  [ -s "$1" ] || { echo "Xvfb did not start" >&2; return 1; }
  xvfb_display=":$(head -n1 "$1")"
}
