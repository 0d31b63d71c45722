#!/usr/bin/env bash
# The notes list on a real X server (Xvfb + openbox): wiszka starts on N notes, timed from
# launch until it has been quiet for a second; then `wiszka --lista` opens the list in the
# running copy, timed from the command until wiszka is quiet again; and wiszka's CPU over
# each. Only wiszka's quiet counts: with thousands of windows the window manager goes on
# working for minutes after the program is done, so the list opens only once it, the X
# server and the window manager have all been quiet for a second (its events would
# otherwise keep wiszka busy in the opening's time). Each run starts the program anew (the list
# costs nothing until first opened); the opening as a ratio of the start-up, run by run
# (median, lowest, highest). Then bench_lista's own runs on the same X server: the opening
# against the start-up inside one process, and the search field's keystroke.
#   [PRZYPNIJ=CPU] bench/lista/lista.sh [BUILD_DIR] [REPEATS] [N]
set -euo pipefail
source "$(dirname "$0")/../startup/wspolne.sh"
build=$(realpath "${1:-$zrodla/build}")
powtorzenia=${2:-3}
n=${3:-10000}
programy "$build"

tmp=$(mktemp -d)
trap '[ -z "${pid:-}" ] || kill -KILL "$pid" 2>/dev/null || true; ekran_zakoncz; rm -rf "$tmp"' EXIT
sesja_start "$tmp/x"
# cicho TRIGGER...: "ms cpu" from the trigger until the program is quiet, and its CPU ms.
cicho() { "$polecenie" 1000 "$pid" "$pid" "$pid" -- "$@"; }

baza=$(klienci)
echo "notes list on X11, $n notes, $powtorzenia runs${PRZYPNIJ:+, X server and window manager pinned to CPU $PRZYPNIJ}"
program=$(przygotuj_wiszke "$wiszka" "$tmp/w" "$n")
: >"$tmp/start"
: >"$tmp/lista"
for ((r = 0; r < powtorzenia; r++)); do
  t0=$(date +%s%N)
  "$program" >"$tmp/log" 2>&1 &
  pid=$!
  t1=$(date +%s%N)
  read -r ms cpu <<<"$(cicho true)"
  echo "$(((t1 - t0) / 1000000 + ms)) $cpu" >>"$tmp/start"
  "$polecenie" 1000 "$pid" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- true >/dev/null
  cicho "$program" --lista >>"$tmp/lista"
  echo "run $((r + 1)): start-up $(tail -n1 "$tmp/start"), list opening $(tail -n1 "$tmp/lista") (ms, CPU ms)"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  czekaj 600 "the notes to go" co_najwyzej "$baza"
done

echo "opening/start-up (median lowest highest): ms $(stosunek "$tmp/start" "$tmp/lista"), CPU $(stosunek "$tmp/start" "$tmp/lista" 2)"
for ((r = 0; r < powtorzenia; r++)); do QT_QPA_PLATFORM=xcb "$build/bench/lista/bench_lista" "$n"; done
