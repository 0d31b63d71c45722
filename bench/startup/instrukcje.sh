#!/usr/bin/env bash
# Start-up counted in instructions (callgrind), which a load on the machine does not sway as
# it sways the time: each build's wiszka on N notes under callgrind, on the same private X
# session (Xvfb + openbox), from launch until its N windows are mapped and it, the X server
# and the window manager have been quiet for CISZA seconds (the notes faded out); the
# instructions wiszka ran by then, and each later build's count over the first's. Builds take
# turns REPEATS times. Under callgrind the program runs some fifty times slower.
#   KEEP=DIR keeps the profiles there (BUILD-N-RUN.callgrind, for callgrind_annotate).
#   [PRZYPNIJ=CPU] [CISZA=SECONDS] [KEEP=DIR] bench/startup/instrukcje.sh REPEATS "N..." BUILD_DIR...
set -euo pipefail
source "$(dirname "$0")/wspolne.sh"
porownanie 1 1000 "$@"
command -v callgrind_control >/dev/null || { echo "instrukcje: valgrind is not installed" >&2; exit 1; }
programy "${buildy[0]}"

tmp=$(mktemp -d)
trap '[ -z "${pid:-}" ] || kill -KILL "$pid" 2>/dev/null || true; ekran_zakoncz; rm -rf "$tmp"' EXIT
sesja_start "$tmp/x"
baza=$(klienci)

# instrukcje PROGRAM N OUT: wiszka's instructions until quiet; its profile in OUT.
instrukcje() {
  valgrind --tool=callgrind --callgrind-out-file="$3" "$1" >/dev/null 2>"$tmp/valgrind.log" &
  pid=$!
  czekaj 3600 "$2 windows" co_najmniej $((baza + $2))
  "$polecenie" $((${CISZA:-5} * 1000)) "$pid" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- true >/dev/null
  callgrind_control --dump "$pid" >/dev/null 2>&1
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  czekaj 600 "the notes to go" co_najwyzej "$baza"
  awk '/^summary:/ { print $2 }' "$3".*
}

echo "instructions of wiszka from launch until quiet for ${CISZA:-5} s, callgrind, $powtorzenia runs each"
printf '%5s %-24s | %14s %18s\n' N build instructions "first/this"
for n in "${liczby[@]}"; do
  for ((b = 0; b < ${#buildy[@]}; b++)); do
    program[b]=$(przygotuj_wiszke "${buildy[b]}/src/app/wiszka" "$tmp/w-$b-$n" "$n")
    : >"$tmp/$b-$n"
  done
  for ((r = 0; r < powtorzenia; r++)); do
    for ((b = 0; b < ${#buildy[@]}; b++)); do
      plik=$tmp/cg-$b-$n-$r
      instrukcje "${program[b]}" "$n" "$plik" >>"$tmp/$b-$n"
      [ -z "${KEEP:-}" ] || cp "$plik".* "$KEEP/$(basename "$(dirname "$(realpath "${buildy[b]}")")")-$n-$r.callgrind"
    done
  done
  for ((b = 0; b < ${#buildy[@]}; b++)); do
    wzgledem=-
    ((b == 0)) || wzgledem=$(stosunek "$tmp/$b-$n" "$tmp/0-$n")
    printf '%5d %-24s | %14s %18s\n' "$n" "$(basename "$(dirname "$(realpath "${buildy[b]}")")")" \
      "$(mediana <"$tmp/$b-$n")" "$wzgledem"
  done
done
