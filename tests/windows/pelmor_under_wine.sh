#!/usr/bin/env bash
# The real Pelmor.exe under Wine, driven through the X display as a person
# would drive it: copied into a folder of its own, started, a memo typed
# with the keyboard alone and handed to the clipboard; the clipboard's
# code page 932 bytes are the memo; a second start ends at once without a
# window of its own; the window menu moves the window; Alt+F4 closes the
# first, which writes Pelmor.ini with the window's new place.
#   pelmor_under_wine.sh WINE_RUN PELMOR_EXE CLIPBOARD_TEXT_PROBE GUI_PREFIX
# WINE_RUN is the build's wine-run.sh. The display is PELMOR_WINE_DISPLAY
# (scripts/test-windows.sh starts one); without it the test starts an Xvfb
# of its own and ends it, and GUI_PREFIX's Wine server before it.
set -euo pipefail
wine_run="$1" program="$2" probe="$3" gui_prefix="$4" end_session_probe="$5"
export PELMOR_WINE_GUI=1 LC_ALL=C.UTF-8
work=$(mktemp -d)
dir="$work/pelmor"
mkdir "$dir"
cp "$program" "$dir/Pelmor.exe"

first=
xvfb=
cleanup() {
  if [ -n "$first" ] && kill -0 "$first" 2>/dev/null; then
    # The first copy's wrapper, Wine and the program share one process group.
    kill -- "-$first" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    WINEPREFIX="$gui_prefix" wineserver -k >/dev/null 2>&1 || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM
fail() { echo "FAIL: $*" >&2; exit 1; }
unhex() { perl -ne 'chomp; print pack "H*", $_'; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

if [ -z "${PELMOR_WINE_DISPLAY:-}" ]; then
  source "$(dirname "$0")/own-xvfb.sh"
  start_xvfb "$work/display" || { xvfb=${xvfb_pid:-}; fail "no display"; }
  xvfb=$xvfb_pid
  export PELMOR_WINE_DISPLAY="$xvfb_display"
fi
export DISPLAY="$PELMOR_WINE_DISPLAY"

# The program's visible windows captioned exactly $1, ペルモア unless given
# (by the caption in UTF-8: WM_NAME holds Latin-1, where Wine writes it as
# "????").
main_windows() {
  local id caption="${1:-ペルモア}"
  for id in $(xdotool search --onlyvisible --classname '^pelmor\.exe$' 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$caption" ] && echo "$id"
  done
  return 0
}
[ -z "$(main_windows)" ] || fail "a Pelmor window is on the display before the test starts it"

timeout 20 "$wine_run" "$probe" --empty || fail "the clipboard cannot be emptied"
started=$(date +%s)
# start_first LOG: starts Pelmor.exe in its own process group, as $first,
# and waits for its main window, as $window.
start_first() {
  setsid "$wine_run" "$dir/Pelmor.exe" >"$1" 2>&1 &
  first=$!
  window=
  for _ in $(seq 300); do
    window=$(main_windows)
    [ -n "$window" ] && return 0
    kill -0 "$first" 2>/dev/null || fail "Pelmor.exe ended without a window: $(cat "$1")"
    sleep 0.1
  done
  fail "no window captioned ペルモア within 30 s ($1)"
}

# wait_first_end WHAT: waits at most 20 s for $first to end after WHAT,
# with status 0.
wait_first_end() {
  for _ in $(seq 200); do
    kill -0 "$first" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$first" 2>/dev/null && fail "Pelmor.exe still runs 20 s after $1"
  wait "$first" || fail "Pelmor.exe ended with $? after $1"
  first=
}

start_ms=$(now_ms)
start_first "$work/first.log"
echo "main window after $(($(now_ms) - start_ms)) ms"
[ "$(wc -w <<<"$window")" = 1 ] || fail "more than one main window: $window"

# The keys go where the window's focus is: the destination box, its first
# tab stop, once the window is active.
xdotool windowfocus "$window"
for _ in $(seq 50); do
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] || fail "the main window does not get the focus"
keys() { xdotool key --delay 60 "$@"; }
text() { xdotool type --delay 30 "$1"; }
keys Tab                  # the caller
text 'Tanaka Ichiro'
keys Tab space            # 電話がありました
keys Tab space            # また電話します, which opens its detail
keys Tab
text 'after 3pm'
# 電話をください, 来訪されました, また訪問します, 来てください, then the matter.
keys Tab Tab Tab Tab Tab
text 'Please call'
keys Return
text 'before noon'
# Into the delivery group at its ticked button, down to the clipboard only,
# on to 伝　言 and press it.
keys Tab Down Down Tab space

# The memo as the program writes it on every desktop: code page 932, CR LF,
# the clock line (the clock label: a wide space, the local time) matched apart.
expected=$(cat <<'EOF' | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -d ' \n'
-------- 伝言（ここから）--------

■Tanaka Ichiro　様より

■日時：　STAMP

■電話がありました

■また電話します
　いつ頃：after 3pm

■用件
Please call
before noon
-------- 伝言（ここまで）--------
EOF
)
stamp_heading=$(printf '■日時：　' | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -d ' \n')
ideographic_space=$(printf '　' | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -d ' \n')
digits() { printf '3[0-9]%.0s' $(seq "$1"); }
slash=2f colon=3a
stamp_pattern="$(digits 4)$slash$(digits 2)$slash$(digits 2)$ideographic_space$(digits 2)$colon$(digits 2)$colon$(digits 2)"
clipboard=
for _ in $(seq 50); do
  clipboard=$(timeout 20 "$wine_run" "$probe" 2>/dev/null | tr -d '\n') || true
  [[ "$clipboard" == *"$stamp_heading"* ]] && break
  sleep 0.2
done
[ -n "$clipboard" ] || fail "the clipboard holds no text"
stamp_hex=$(grep -o "${stamp_heading}${stamp_pattern}" <<<"$clipboard" | head -n1) ||
  fail "no clock line in the memo: $(unhex <<<"$clipboard" | iconv -f CP932 -t UTF-8)"
stamp_hex=${stamp_hex#"$stamp_heading"}
placeholder=$(printf 'STAMP' | od -An -v -tx1 | tr -d ' \n')
actual=${clipboard/"$stamp_heading$stamp_hex"/"$stamp_heading$placeholder"}
if [ "$actual" != "$expected" ]; then
  echo "expected:" >&2
  unhex <<<"$expected" | iconv -f CP932 -t UTF-8 | od -c >&2
  echo "on the clipboard:" >&2
  unhex <<<"$clipboard" | iconv -f CP932 -t UTF-8 | od -c >&2
  fail "the clipboard does not hold the memo"
fi
# The clock line is the local time of the press.
stamp=$(unhex <<<"$stamp_hex" | iconv -f CP932 -t UTF-8 | sed 's|/|-|g; s/　/ /')
stamp_seconds=$(date -d "$stamp" +%s)
((stamp_seconds >= started - 1 && stamp_seconds <= $(date +%s) + 1)) ||
  fail "the memo's clock line $stamp is not the time it was made"
echo "memo on the clipboard, clock line $stamp"

# A caller typed in joins the caller list as the box is left.
[ "$(od -An -v -tx1 "$dir/PelmorWhite.lst" | tr -d ' \n')" = "$(printf 'Tanaka Ichiro\r\n' | od -An -v -tx1 | tr -d ' \n')" ] ||
  fail "PelmorWhite.lst does not hold the caller: $(od -c "$dir/PelmorWhite.lst" 2>&1)"

# A second start ends at once, without a window, and leaves the first.
second_ms=$(now_ms)
timeout 20 "$wine_run" "$dir/Pelmor.exe" >"$work/second.log" 2>&1 || fail "the second start did not end by itself"
second_ms=$(($(now_ms) - second_ms))
echo "second start ended after $second_ms ms"
((second_ms < 5000)) || fail "the second start took $second_ms ms"
kill -0 "$first" 2>/dev/null || fail "the first copy has gone"
[ "$(main_windows)" = "$window" ] || fail "main windows after the second start: $(main_windows)"

# Moving from the window menu (Alt+Space, Move) is Windows' own: three
# steps right and two down, 8 pixels each.
position() { xdotool getwindowgeometry "$window" | sed -n 's/^ *Position: \(-*[0-9]*\),\(-*[0-9]*\).*/\1 \2/p'; }
xdotool windowfocus "$window"
read -r x0 y0 <<<"$(position)"
keys alt+space m Right Right Right Down Down Return
read -r x1 y1 <<<"$(position)"
[ "$x1 $y1" = "$((x0 + 24)) $((y0 + 16))" ] || fail "the window menu's Move took the window from $x0,$y0 to $x1,$y1"

# Alt+F4 closes the window; the program then saves its settings and ends.
xdotool windowfocus "$window"
keys alt+F4
wait_first_end "Alt+F4"
[ -z "$(main_windows)" ] || fail "a main window stays after the program ended"

# Pelmor.ini: the section Setup, the window's place, the clipboard only
# (PelmorJob 2) and the destination order, each line ending in CR LF.
ini="$dir/Pelmor.ini"
[ -f "$ini" ] || fail "no Pelmor.ini"
lines=$(tr -d '\r' <"$ini")
[ "$(grep -c $'\r$' "$ini")" = "$(wc -l <"$ini")" ] && [ "$(tail -c2 "$ini" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
  fail "Pelmor.ini has a line that does not end in CR LF: $(od -c "$ini")"
[ "$(head -n1 <<<"$lines")" = '[Setup]' ] || fail "Pelmor.ini does not start with [Setup]: $lines"
value() { sed -n "s/^$1=//p" <<<"$lines"; }
for key in Left Top Right Bottom; do
  [[ "$(value $key)" =~ ^-?[0-9]+$ ]] || fail "Pelmor.ini has no number $key: $lines"
done
(($(value Right) > $(value Left) && $(value Bottom) > $(value Top))) || fail "Pelmor.ini's window is empty: $lines"
[ "$(value Left) $(value Top)" = "$x1 $y1" ] || fail "Pelmor.ini does not keep the window's place $x1,$y1: $lines"
[ "$(value PelmorJob)" = 2 ] || fail "Pelmor.ini does not keep the clipboard only: $lines"
[ "$(value DistSort)" = 1 ] || fail "Pelmor.ini's DistSort is not the default 1: $lines"
echo "Pelmor.ini: $(tr '\n' ' ' <<<"$lines")"

# A log-off while the caller list's editor is open, with a name added that
# only its 確定 would keep. The window opens at the place in Pelmor.ini,
# which has no size yet: the size appears only when the settings are saved.
printf '[Setup]\r\nDonationsLink=1\r\nLeft=40\r\nTop=30\r\nPelmorJob=1\r\n' >"$ini"
callers_before=$(od -An -v -tx1 "$dir/PelmorWhite.lst")
start_first "$work/third.log"
xdotool windowfocus "$window"
# From the destination box back to the last tab stop, 相手先; in the editor
# from 確定 on to 追加; in the input dialog from OK on to the name.
wait_for() {
  for _ in $(seq 100); do
    [ -n "$(main_windows "$1")" ] && return 0
    sleep 0.1
  done
  fail "no window captioned $1"
}
keys shift+Tab space
wait_for 相手先リスト
keys Tab Tab Tab space
wait_for 名称入力
keys Tab Tab
text 'Ito'
keys Return
for _ in $(seq 50); do
  [ -z "$(main_windows 名称入力)" ] && break
  sleep 0.1
done
[ -z "$(main_windows 名称入力)" ] || fail "the input dialog stays open"

told=$(timeout 30 "$wine_run" "$end_session_probe") || fail "the log-off's messages were not handled: $told"
echo "$told"
# The messages are handled: the settings must be on disk now.
lines=$(tr -d '\r' <"$ini")
[ "$(value Left) $(value Top) $(value PelmorJob) $(value DistSort)" = "40 30 1 1" ] ||
  fail "Pelmor.ini does not hold the window's place and mode once the log-off's messages are handled: $lines"
(($(value Right) > 40 && $(value Bottom) > 30)) || fail "Pelmor.ini's window is empty: $lines"
wait_first_end "the log-off"
[ "$(od -An -v -tx1 "$dir/PelmorWhite.lst")" = "$callers_before" ] ||
  fail "the cancelled editor changed PelmorWhite.lst: $(od -c "$dir/PelmorWhite.lst")"
echo "after the log-off Pelmor.ini: $(tr '\n' ' ' <<<"$lines"); the caller list unchanged"
