#!/usr/bin/env bash
# Commands over all notes: for N notes, the tray commands (show all while shown, hide all,
# show all from hidden, collapse and expand all, on top and not on top all) and the quit with
# nothing to write, given as a user gives them (clicks on the tray icon and its menu, on a
# private X session with a tray host), beside the raw-xcb floor doing the same to its N
# windows where it can (raise all, unmap all, map all). Each figure is the time from the
# command until the program, the X server and the window manager have been quiet for a
# second, and the program's own CPU time over it; single runs. After the table: the wall
# time against the floor, and between the first and last N the program's CPU and wall time.
#   PROFIL=DIR    records the program's profile of each command there (perf record -g),
#                 N-COMMAND.data; the profiler's own load then weighs on the figures.
#   [PRZYPNIJ=CPU] [PROFIL=DIR] bench/startup/polecenia.sh [BUILD_DIR] [N...]
set -euo pipefail
source "$(dirname "$0")/wspolne.sh"
build=$(realpath "${1:-$zrodla/build}")
shift $(($# > 1 ? 1 : $#))
liczby=("$@")
((${#liczby[@]})) || liczby=(1000 3000)
programy "$build"

tmp=$(mktemp -d)
trap 'exec 9>&- 2>/dev/null || true; [ -z "${pid:-}" ] || kill -KILL "$pid" 2>/dev/null || true; ekran_zakoncz; rm -rf "$tmp"' EXIT
sesja_start "$tmp/x" tray

klienci() { xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr ',' '\n' | grep -c . || true; }
co_najmniej() { [ "$(klienci)" -ge "$1" ]; }
co_najwyzej() { [ "$(klienci)" -le "$1" ]; }
czekaj_na_klientow() { czekaj 1200 "$1 clients" co_najmniej "$1"; }
# zmierz NAME TRIGGER...: one command, its "ms cpu" into WYNIK[N,NAME].
declare -A WYNIK
zmierz() {
  local nazwa=$1 perf=
  shift
  if [ -n "${PROFIL:-}" ]; then
    perf record -q -g -p "$pid" -o "$PROFIL/$n-$nazwa.data" 2>/dev/null &
    perf=$!
  fi
  WYNIK[$n,$nazwa]=$("$polecenie" 1000 "$pid" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- "$@")
  if [ -n "$perf" ]; then
    kill -INT "$perf" 2>/dev/null || true
    wait "$perf" || true
  fi
}
cicho() { "$polecenie" "$1" "$pid" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- true >/dev/null; }
# menu KEYS...: opens the tray menu, and once it is up, times the keys that pick an item.
menu() {
  local nazwa=$1
  shift
  # shellcheck disable=SC2086 # the point is two numbers
  "$polecenie" 300 "$pid" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- xdotool mousemove $punkt click 3 >/dev/null
  zmierz "$nazwa" xdotool key "$@"
}

baza=$(klienci)
for n in "${liczby[@]}"; do
  program=$(przygotuj_wiszke "$wiszka" "$tmp/w-$n" "$n")
  "$program" >"$tmp/wiszka-$n.log" 2>&1 &
  pid=$!
  czekaj_na_klientow $((baza + n))
  cicho 2000
  read -r x y <<<"$(xwininfo -root -tree | awk '/\("panel" "trayer"\)/{p=1} p && !z && /\("wiszka" "/{print $NF; z=1}' |
    awk -F+ '{print $2 + 6, $3 + 10}')"
  punkt="$x $y"
  zmierz pokaz-pokazane xdotool mousemove $punkt click 1
  zmierz ukryj xdotool mousemove $punkt click 2
  zmierz pokaz-ukryte xdotool mousemove $punkt click 2
  menu zwin Down Down Right Down Down Return
  menu rozwin Down Down Right Down Down Down Return
  menu na-wierzch Down Down Right Return
  menu nie-na-wierzch Down Down Right Down Return
  menu zamknij Down Down Down Down Down Down Return
  wait "$pid" || true
  pid=

  mkfifo "$tmp/xcb-$n"
  "$xcb" "$n" "$ROZMIAR" <"$tmp/xcb-$n" &
  pid=$!
  exec 9>"$tmp/xcb-$n"
  czekaj_na_klientow $((baza + n))
  cicho 2000
  zmierz xcb-podnies sh -c 'printf r >&9'
  zmierz xcb-ukryj sh -c 'printf u >&9'
  zmierz xcb-pokaz sh -c 'printf m >&9'
  exec 9>&-
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  czekaj 600 "the floor's windows to go" co_najwyzej "$baza"
done

echo "single runs${PRZYPNIJ:+, X server and window manager pinned to CPU $PRZYPNIJ}; ms until quiet, the program's CPU ms"
polecenia=(pokaz-pokazane ukryj pokaz-ukryte zwin rozwin na-wierzch nie-na-wierzch zamknij)
declare -A PODLOGA=([pokaz-pokazane]=xcb-podnies [ukryj]=xcb-ukryj [pokaz-ukryte]=xcb-pokaz)
printf '%6s %-15s | %9s %9s | %9s %7s\n' N command ms "CPU ms" "xcb ms" "/xcb"
for n in "${liczby[@]}"; do
  for p in "${polecenia[@]}"; do
    read -r ms cpu <<<"${WYNIK[$n,$p]}"
    xms=-
    [ -z "${PODLOGA[$p]:-}" ] || read -r xms _ <<<"${WYNIK[$n,${PODLOGA[$p]}]}"
    awk -v n="$n" -v p="$p" -v ms="$ms" -v cpu="$cpu" -v x="$xms" \
      'BEGIN { printf "%6d %-15s | %9d %9d | %9s %7s\n", n, p, ms, cpu, x, x == "-" ? "-" : sprintf("%.2f", ms / (x > 0 ? x : 1)) }'
  done
done
a=${liczby[0]} b=${liczby[-1]}
if [ "$a" != "$b" ]; then
  echo
  echo "from $a to $b notes ($((b / a))x)"
  printf '%-15s | %9s %9s\n' command "CPU" "wall"
  for p in "${polecenia[@]}"; do
    read -r msa cpua <<<"${WYNIK[$a,$p]}"
    read -r msb cpub <<<"${WYNIK[$b,$p]}"
    awk -v p="$p" -v ma="$msa" -v mb="$msb" -v ca="$cpua" -v cb="$cpub" \
      'BEGIN { printf "%-15s | %8.1fx %8.1fx\n", p, cb / (ca > 0 ? ca : 1), mb / (ma > 0 ? ma : 1) }'
  done
fi
