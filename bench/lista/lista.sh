#!/usr/bin/env bash
# The notes list on a real X server (Xvfb + openbox): wiszka starts on N notes, timed from
# launch until it, the X server and the window manager have been quiet for a second; then
# `wiszka --lista` opens the list in the running copy, timed from the command until the
# three are quiet again. Each run starts the program anew (the list costs nothing until
# first opened); the opening as a ratio of the start-up, run by run (median, lowest, highest).
# Then bench_lista's own runs on the same X server: the opening against the start-up inside
# one process, and the search field's keystroke.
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
# cicho TRIGGER...: ms from the trigger until the program, the X server and the window manager are quiet.
cicho() { "$polecenie" 1000 "$pid" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- "$@" | cut -d' ' -f1; }

baza=$(klienci)
program=$(przygotuj_wiszke "$wiszka" "$tmp/w" "$n")
: >"$tmp/start"
: >"$tmp/lista"
for ((r = 0; r < powtorzenia; r++)); do
  t0=$(date +%s%N)
  "$program" >"$tmp/log" 2>&1 &
  pid=$!
  echo $((($(date +%s%N) - t0) / 1000000 + $(cicho true))) >>"$tmp/start"
  cicho "$program" --lista >>"$tmp/lista"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  czekaj 600 "the notes to go" co_najwyzej "$baza"
done

echo "notes list on X11, $n notes, $powtorzenia runs${PRZYPNIJ:+, X server and window manager pinned to CPU $PRZYPNIJ}"
echo "start-up ms: $(tr '\n' ' ' <"$tmp/start")"
echo "list opening ms: $(tr '\n' ' ' <"$tmp/lista")"
echo "opening/start-up (median lowest highest): $(stosunek "$tmp/start" "$tmp/lista")"
for ((r = 0; r < powtorzenia; r++)); do QT_QPA_PLATFORM=xcb "$build/bench/lista/bench_lista" "$n"; done
