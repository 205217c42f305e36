# Sourced by bench/startup.sh and bench/startup-wine.sh: the list files,
# the watcher that times a window from the X server's side, and the
# figures printed from alternating runs.

bench_source=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# write_lists DIR: 500 callers, 500 black-listed names and 500
# destinations, in code page 932 with CR LF, as the program keeps them.
write_lists() {
  local i
  for i in $(seq 1000 1499); do printf '株式会社ペルモア%d\r\n' "$i"; done | iconv -f UTF-8 -t CP932 >"$1/PelmorWhite.lst"
  for i in $(seq 1000 1499); do printf '迷惑商事%d\r\n' "$i"; done | iconv -f UTF-8 -t CP932 >"$1/PelmorBlack.lst"
  for i in $(seq 1000 1499); do printf '営業部%d\tuser%d@example.com\r\n' "$i" "$i"; done |
    iconv -f UTF-8 -t CP932 >"$1/PelmorDist.lst"
}

# build_watcher OUT: bench/x11/FirstDrawWatch.cpp, built with libxcb.
build_watcher() {
  g++ -std=c++20 -O2 -Wall -Wextra -Werror -o "$1" "$bench_source/x11/FirstDrawWatch.cpp" -lxcb
}

# The main window's client area and its 「相手先」 and 「宛先」 buttons'
# centres in it, in pixels (the template's dialog units at the base units
# 7 x 13 that the dialog font gives on both desktops).
main_client=362,684
callers_button=38,90
dests_button=38,56

# print_figures DIR NAME: the figures of run_rounds's runs in DIR, with NAME
# for Pelmor.
print_figures() {
  local dir=$1 name=$2 what
  echo "start-up, from the fork:"
  pair_figures "$name" "$dir/start-pelmor.txt" "bare dialog" "$dir/start-bare.txt" map_ms draw_ms drawn_ms peak_rss_kb
  echo "the floor, the bare program's empty frame, in the same rounds:"
  pair_figures "bare dialog" "$dir/start-bare.txt" "empty frame" "$dir/start-empty.txt" draw_ms drawn_ms peak_rss_kb
  echo "start-up above the floor (each round's empty frame taken from both):"
  floor_figures "$name" "$dir/start-pelmor.txt" "bare dialog" "$dir/start-bare.txt" "$dir/start-empty.txt" draw_ms drawn_ms
  for what in callers dests; do
    echo "list editor ($what, 500 rows), from the click on its button:"
    pair_figures "$name" "$dir/$what-pelmor.txt" "bare dialog" "$dir/$what-bare.txt" \
      click_map_ms click_draw_ms click_drawn_ms click_peak_rss_kb
  done
}

# What both figures below share: value(LINE, N) is KEY's value in the Nth
# (from 0) of the runs pasted side by side on LINE; median(V, N) of V[1..N].
figures_awk='
  function value(line, half,   f, n, i, kv) {
    n = split(line, f, " ")
    for (i = 1; i <= n; i++) { split(f[i], kv, "="); if (kv[1] == key && half-- == 0) return kv[2] + 0 }
    return 0
  }
  function median(v, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  # rank(V, N, Q): the value of rank ceil(Q * N) in V[1..N], which median
  # has sorted.
  function rank(v, n, q,   k) {
    k = int(q * n); if (k < q * n) k++; if (k < 1) k = 1
    return v[k]
  }
  function shown(x) { return sprintf(key ~ /_kb$/ ? "%d KiB" : "%.1f ms", x) }'

# run_rounds DIR RUNS: the arrays `pelmor`, `bare` and `empty` (the bare
# program's empty frame) hold the commands. One run of each first (the
# font cache, the page cache; Pelmor writes its settings file), not
# counted; then RUNS rounds, each command in turn, of the start-up
# ("start", the empty frame too) and of the caller and destination editors
# opened by a click ("callers", "dests"). Pelmor and the bare program take
# turns at going first, so that neither always runs right after the other
# (a run can leave the machine faster or slower for the next). DIR/watch is
# the watcher; each run's line goes to DIR/WHAT-NAME.txt.
run_rounds() {
  local dir=$1 runs=$2 what name round
  local names=(pelmor bare empty)
  for name in "${names[@]}"; do
    watch_run "$dir" "$name" >/dev/null
  done
  for what in start callers dests; do
    local click=()
    [ "$what" = callers ] && click=(--click "$callers_button,$main_client")
    [ "$what" = dests ] && click=(--click "$dests_button,$main_client")
    for name in "${names[@]}"; do : >"$dir/$what-$name.txt"; done
    for round in $(seq "$runs"); do
      local order=(pelmor bare empty)
      [ $((round % 2)) -eq 0 ] && order=(bare pelmor empty)
      for name in "${order[@]}"; do
        [ "$name" = empty ] && [ "$what" != start ] && continue
        watch_run "$dir" "$name" "${click[@]}" >>"$dir/$what-$name.txt"
      done
    done
  done
}

# watch_run DIR NAME OPTION...: the command in the array NAME, watched.
watch_run() {
  local -n watched=$2
  "$1/watch" "${@:3}" -- "${watched[@]}"
}

# pair_figures NAME_A FILE_A NAME_B FILE_B KEY...: for each KEY, the median
# of each side, the median of the ratios A / B of the runs taken in pairs
# (line N of FILE_A and line N of FILE_B were run one after the other) and
# the middle half of those ratios (from the first to the third quartile).
pair_figures() {
  local name_a=$1 file_a=$2 name_b=$3 file_b=$4
  shift 4
  local key
  printf '  %-20s %12s %12s %12s %15s\n' "" "$name_a" "$name_b" "pair ratio" "middle half"
  for key in "$@"; do
    paste -d ' ' "$file_a" "$file_b" | awk -v key="$key" "$figures_awk"'
      { a[NR] = value($0, 0); b[NR] = value($0, 1); r[NR] = a[NR] / b[NR] }
      END { m = median(r, NR)
            printf "  %-20s %12s %12s %12.3f %7.3f-%.3f\n", key, shown(median(a, NR)), shown(median(b, NR)),
                   m, rank(r, NR, 0.25), rank(r, NR, 0.75) }'
  done
}

# floor_figures NAME_A FILE_A NAME_B FILE_B FILE_FLOOR KEY...: for each
# KEY, the medians of A and B less the floor run of the same round, and the
# median of the ratios (A - floor) / (B - floor).
floor_figures() {
  local name_a=$1 file_a=$2 name_b=$3 file_b=$4 file_floor=$5
  shift 5
  local key
  printf '  %-20s %12s %12s %12s\n' "less the floor" "$name_a" "$name_b" "pair ratio"
  for key in "$@"; do
    paste -d ' ' "$file_a" "$file_b" "$file_floor" | awk -v key="$key" "$figures_awk"'
      { f = value($0, 2); a[NR] = value($0, 0) - f; b[NR] = value($0, 1) - f; r[NR] = a[NR] / b[NR] }
      END { printf "  %-20s %12s %12s %12.3f\n", key, shown(median(a, NR)), shown(median(b, NR)), median(r, NR) }'
  done
}
