#!/usr/bin/env bash
# The Debian package made from this build: lintian finds no error and no
# warning; the program unpacked from it (under a root of its own) starts
# offscreen, makes the user's data folder private where it is missing,
# reads and keeps its files there and nowhere else, and leaves the
# unpacked tree as it was.
#   debian_package.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1" build="$2"
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$source_dir/packaging/debian/make-deb.sh" "$build" "$work/out"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$work/out/pelmor_${version}-1_amd64.deb"
[ "$(ls "$work/out")" = "$(basename "$deb")" ] || fail "the package is not $(basename "$deb"): $(ls "$work/out")"
report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian finds an error or a warning: $report"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no dependency on Qt's widgets: $(dpkg-deb -f "$deb" Depends)"

# Every path of a tree with its mode, size and time, and every file's bytes.
snapshot() { (cd "$1" && find . -printf '%p %m %s %T@\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort); }

# run ENV...: starts the unpacked program, waits until its window is
# initialised (which writes DonationsLink into its settings), stops it as a
# log-off does and checks that it ended with status 0.
run() {
  (cd "$root/usr/bin" && exec env "$@" HOME="$home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" QT_QPA_PLATFORM=offscreen ./pelmor) 2>"$work/stderr" &
  pid=$!
  for _ in $(seq 100); do
    grep -qs DonationsLink "$data/Pelmor.ini" && break
    kill -0 "$pid" 2>/dev/null || fail "$case: the program ended: $(cat "$work/stderr")"
    sleep 0.1
  done
  grep -qs DonationsLink "$data/Pelmor.ini" || fail "$case: no settings in $data: $(cat "$work/stderr")"
  kill -s TERM "$pid"
  status=0
  timeout 10 tail --pid="$pid" -f /dev/null || fail "$case: the program still runs 10 s after SIGTERM"
  wait "$pid" || status=$?
  pid=
  [ "$status" = 0 ] || fail "$case: the program ended with status $status"
}

# XDG_DATA_HOME set to a folder still missing, or unset: HOME/.local/share,
# missing too.
for case in XDG_DATA_HOME HOME; do
  root="$work/$case/root" home="$work/$case/home" runtime="$work/$case/runtime"
  mkdir -p "$root" "$home" "$runtime"
  chmod 0700 "$runtime"
  dpkg-deb -x "$deb" "$root"
  if [ "$case" = XDG_DATA_HOME ]; then
    data="$work/$case/data/pelmor" made="$work/$case/data"
    environment=(XDG_DATA_HOME="$work/$case/data")
  else
    data="$home/.local/share/pelmor" made="$home/.local"
    environment=(-u XDG_DATA_HOME)
  fi
  before=$(snapshot "$root")

  run "${environment[@]}"
  for dir in "$data" "$(dirname "$data")" "$made"; do
    [ "$(stat -c %a "$dir")" = 700 ] || fail "$case: $dir was made with mode $(stat -c %a "$dir"), not 0700"
  done
  # The files another desk's copy keeps serve as they are: the program
  # reads the window's place and the mode from them and keeps the list.
  printf '[Setup]\r\nLeft=40\r\nTop=30\r\nPelmorJob=1\r\n' >"$data/Pelmor.ini"
  printf 'Tanaka\r\n' >"$data/PelmorWhite.lst"
  run "${environment[@]}"
  lines=$(tr -d '\r' <"$data/Pelmor.ini")
  value() { sed -n "s/^$1=//p" <<<"$lines"; }
  [ "$(value Left) $(value Top) $(value PelmorJob)" = "40 30 1" ] ||
    fail "$case: the settings in $data were not the ones read: $lines"
  [ "$(od -An -c "$data/PelmorWhite.lst" | tr -s ' ')" = "$(printf 'Tanaka\r\n' | od -An -c | tr -s ' ')" ] ||
    fail "$case: PelmorWhite.lst changed"

  [ "$(snapshot "$root")" = "$before" ] || fail "$case: the unpacked tree changed: $(diff <(echo "$before") <(snapshot "$root"))"
  # Files anywhere else: none but the single-instance lock in the runtime folder.
  elsewhere=$(find "$work/$case" -type f ! -path "$data/*" ! -path "$root/*" ! -path "$runtime/Pelmor_Inspection.lock")
  [ -z "$elsewhere" ] || fail "$case: files outside the data folder: $elsewhere"
  echo "$case: the files in $data: $(ls "$data" | tr '\n' ' ')"
done
echo "lintian: $report"
