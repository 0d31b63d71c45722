#!/usr/bin/env bash
# Start-up with fading on and off: for N notes, the time from launch until wiszka, the X
# server and the window manager have been quiet for CISZA seconds (the notes mapped and,
# with fading on, faded out), and the CPU each of the three used meanwhile. Fading on is the
# settings' defaults (3 s after the start every note fades out in 11 steps, 50 ms apart);
# off is AlphaBlend/Aktywne F. Every build given runs with both settings on the same private
# X session, taking turns, so a load on the machine weighs on all alike; medians of REPEATS
# runs. CISZA must be longer than the fade's delay, or the quiet before the fade ends a run.
# The timing tools come from the first build, so a later one (an older build) needs only its
# program; each later build's lines are followed by the first over it, run by run (median,
# lowest, highest), for the time and for wiszka's CPU.
#   PROFIL=DIR    records the profile of wiszka, the X server and the window manager over
#                 each run there (perf record -g; perf report --sort comm,dso,sym splits them),
#                 BUILD-N-on.data; the profiler's own load then weighs on the figures.
#   [PRZYPNIJ=CPU] [CISZA=SECONDS] [PROFIL=DIR] bench/startup/zanikanie.sh REPEATS "N..." BUILD_DIR...
set -euo pipefail
source "$(dirname "$0")/wspolne.sh"
porownanie 3 "1000 3000" "$@"
cisza_ms=$((${CISZA:-5} * 1000))

tmp=$(mktemp -d)
trap '[ -z "${pid:-}" ] || kill -KILL "$pid" 2>/dev/null || true; ekran_zakoncz; rm -rf "$tmp"' EXIT
sesja_start "$tmp/x"

# CPU clock ticks of a process so far (user and system).
cpu() { awk '{sub(/.*\) /, ""); print $12 + $13}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# przebieg PROGRAM: one start, "ms wiszka-cpu-ms x-cpu-ms wm-cpu-ms" on stdout.
przebieg() {
  local program=$1 profil=${2:-} x0 wm0 t0 t1 wynik ms w perf=
  x0=$(cpu "$EKRAN_XVFB_PID")
  wm0=$(cpu "$EKRAN_WM_PID")
  t0=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  t1=$(date +%s%N)
  if [ -n "$profil" ]; then
    perf record -q -g -p "$pid,$EKRAN_XVFB_PID,$EKRAN_WM_PID" -o "$profil" 2>/dev/null &
    perf=$!
  fi
  wynik=$("$polecenie" "$cisza_ms" "$pid" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- true)
  w=$(cpu "$pid")
  if [ -n "$perf" ]; then
    kill -INT "$perf" 2>/dev/null || true
    wait "$perf" || true
  fi
  ms=$((${wynik%% *} + (t1 - t0) / 1000000))
  echo "$ms $((w * 1000 / hz)) $((($(cpu "$EKRAN_XVFB_PID") - x0) * 1000 / hz)) $((($(cpu "$EKRAN_WM_PID") - wm0) * 1000 / hz))"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  czekaj 600 "the notes to go" co_najwyzej "$baza"
  "$polecenie" 2000 "$EKRAN_XVFB_PID" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- true >/dev/null
}

programy "${buildy[0]}"
baza=$(klienci)
echo "medians of $powtorzenia interleaved runs${PRZYPNIJ:+, X server and window manager pinned to CPU $PRZYPNIJ}; ms from launch until quiet for ${cisza_ms} ms, CPU ms of each"
printf '%5s %-6s %-12s | %8s %8s %8s %8s\n' N fade build ms wiszka X openbox
for n in "${liczby[@]}"; do
  for ((b = 0; b < ${#buildy[@]}; b++)); do
    WISZKA=${buildy[b]}/src/app/wiszka programy "${buildy[0]}"
    for z in on off; do
      program=$(przygotuj_wiszke "$wiszka" "$tmp/w-$b-$n-$z" "$n")
      [ "$z" = on ] || printf '<Konfig>\r\n\t<ZlozAuto>F</ZlozAuto>\r\n\t<AlphaBlend>\r\n\t\t<Aktywne>F</Aktywne>\r\n\t</AlphaBlend>\r\n</Konfig>\r\n' |
        utf16 "$tmp/w-$b-$n-$z/wiszka.xml"
      : >"$tmp/$b-$n-$z"
    done
  done
  for ((r = 0; r < powtorzenia; r++)); do
    for ((b = 0; b < ${#buildy[@]}; b++)); do
      for z in on off; do
        profil=
        [ -z "${PROFIL:-}" ] || profil=$PROFIL/$(basename "$(dirname "$(realpath "${buildy[b]}")")")-$n-$z.data
        przebieg "$tmp/w-$b-$n-$z/wiszka" "$profil" >>"$tmp/$b-$n-$z"
      done
    done
  done
  for ((b = 0; b < ${#buildy[@]}; b++)); do
    declare -A M=()
    nazwa=$(basename "$(dirname "$(realpath "${buildy[b]}")")")
    for z in on off; do
      for k in 1 2 3 4; do M[$z,$k]=$(cut -d' ' -f$k "$tmp/$b-$n-$z" | mediana); done
      printf '%5d %-6s %-12s | %8d %8d %8d %8d\n' "$n" "$z" "$nazwa" "${M[$z,1]}" "${M[$z,2]}" "${M[$z,3]}" "${M[$z,4]}"
    done
    awk -v n="$n" -v b="$nazwa" -v a="${M[on,1]} ${M[on,2]} ${M[on,3]} ${M[on,4]}" \
      -v o="${M[off,1]} ${M[off,2]} ${M[off,3]} ${M[off,4]}" 'BEGIN { split(a, x, " "); split(o, y, " ")
      printf "%5d %-6s %-12s | %7.2fx %7.2fx %7.2fx %7.2fx\n", n, "on/off", b, x[1] / y[1], x[2] / y[2], x[3] / y[3], x[4] / y[4] }'
    for z in $( ((b)) && echo on off); do
      printf '%5d %-6s %-12s | first/this ms %s, wiszka CPU %s\n' "$n" "$z" "$nazwa" \
        "$(stosunek "$tmp/$b-$n-$z" "$tmp/0-$n-$z")" "$(stosunek "$tmp/$b-$n-$z" "$tmp/0-$n-$z" 2)"
    done
  done
done
