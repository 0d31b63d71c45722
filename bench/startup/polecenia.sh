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
#   PROFIL_TYLKO=WORD  only of the commands whose names hold it (zamknij: the quits).
#   PRZED=BINARY  another wiszka (an older build) given the same commands in the same run,
#                 just before this one; its figures are rows "przed:COMMAND".
# Quitting is timed three times: the first quit (the bench's files lack values every save
# adds, so it writes every note), a quit with nothing to write (started again on what that
# wrote) and one after collapsing every note; beside the floor's own end, which leaves the
# X server and the window manager to tear down its N windows.
#   [PRZYPNIJ=CPU] [PROFIL=DIR] [PRZED=BINARY] bench/startup/polecenia.sh [BUILD_DIR] [N...]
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

czekaj_na_klientow() { czekaj 1200 "$1 clients" co_najmniej "$1"; }
# zmierz NAME TRIGGER...: one command, its "ms cpu" into WYNIK[N,NAME].
declare -A WYNIK
zmierz() {
  local nazwa=$1 perf=
  shift
  if [ -n "${PROFIL:-}" ] && [[ $nazwa == *"${PROFIL_TYLKO:-}"* ]]; then
    perf record -q -g -p "$pid" -o "$PROFIL/$n-$nazwa.data" 2>/dev/null &
    perf=$!
  fi
  WYNIK[$n,$nazwa]=$("$polecenie" 1000 "$pid" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- "$@")
  # As it comes, for a long run cut short: "N COMMAND ms cpu".
  echo "$n $nazwa ${WYNIK[$n,$nazwa]}" >&2
  if [ -n "$perf" ]; then
    kill -INT "$perf" 2>/dev/null || true
    wait "$perf" || true
  fi
}
cicho() { "$polecenie" "$1" "$pid" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- true >/dev/null; }
# menu KEYS...: opens the tray menu, and once it is up, times the keys that pick an item.
menu_otworz() {
  # shellcheck disable=SC2086 # the point is two numbers
  "$polecenie" 300 "$pid" "$EKRAN_XVFB_PID" "$EKRAN_WM_PID" -- xdotool mousemove $punkt click 3 >/dev/null
}
menu() {
  local nazwa=$1
  shift
  menu_otworz
  zmierz "$nazwa" xdotool key "$@"
}
# zakoncz NAME: the quit picked from the menu; WYJSCIE[N,NAME] gets the ms until the program
# itself has ended, apart from the X server's and the window manager's teardown after it.
declare -A WYJSCIE
zakoncz() {
  local poczatek czujnik
  menu_otworz
  poczatek=$(date +%s%N)
  # Ended, reaped or not: gone from /proc or a zombie there.
  (while awk '{ exit $3 == "Z" }' "/proc/$pid/stat" 2>/dev/null; do sleep 0.002; done
    date +%s%N >"$tmp/wyjscie") &
  czujnik=$!
  zmierz "$1" xdotool key "${zamknij[@]}"
  wait "$czujnik"
  WYJSCIE[$n,$1]=$((($(cat "$tmp/wyjscie") - poczatek) / 1000000))
}

# uruchom PROGRAM LOG: the program started and quiet, its tray icon found.
uruchom() {
  "$1" >"$2" 2>&1 &
  pid=$!
  czekaj_na_klientow $((baza + n))
  cicho 2000
  # The tray's own subtree: the whole tree of 10,000 notes takes xwininfo many minutes.
  local panel
  panel=$(xdotool search --classname '^panel$' | head -n1)
  read -r x y <<<"$(xwininfo -tree -id "$panel" | awk '!z && /\("wiszka" "/{print $NF; z=1}' | awk -F+ '{print $2 + 6, $3 + 10}')"
  punkt="$x $y"
}
zakonczony() {
  wait "$pid" || true
  pid=
}
# From the menu's ends, so items added to it move no command: "Wszystkie wiszki" is the third
# item, "Zamknij" the last (Up from no item picks it).
wszystkie=(Down Down Down Right)
zamknij=(Up Return)

baza=$(klienci)
for n in "${liczby[@]}"; do
  for wersja in ${PRZED:+przed} teraz; do
    p=
    [ "$wersja" = teraz ] || p=przed:
    program=$(przygotuj_wiszke "$([ "$wersja" = teraz ] && echo "$wiszka" || echo "$PRZED")" "$tmp/$wersja-$n" "$n")
    uruchom "$program" "$tmp/$wersja-$n.log"
    zmierz "${p}pokaz-pokazane" xdotool mousemove $punkt click 1
    zmierz "${p}ukryj" xdotool mousemove $punkt click 2
    zmierz "${p}pokaz-ukryte" xdotool mousemove $punkt click 2
    menu "${p}zwin" "${wszystkie[@]}" Down Down Return
    menu "${p}rozwin" "${wszystkie[@]}" Down Down Down Return
    menu "${p}na-wierzch" "${wszystkie[@]}" Return
    menu "${p}nie-na-wierzch" "${wszystkie[@]}" Down Return
    zakoncz "${p}zamknij"
    zakonczony
    uruchom "$program" "$tmp/$wersja-$n-2.log"
    zakoncz "${p}zamknij-bez-zmian"
    zakonczony
    uruchom "$program" "$tmp/$wersja-$n-3.log"
    menu "${p}zwin-2" "${wszystkie[@]}" Down Down Return
    zakoncz "${p}zamknij-zmienione"
    zakonczony
  done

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
  zmierz xcb-koniec kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  czekaj 600 "the floor's windows to go" co_najwyzej "$baza"
done

echo "single runs${PRZYPNIJ:+, X server and window manager pinned to CPU $PRZYPNIJ}; ms until quiet, the program's CPU ms"
polecenia=(pokaz-pokazane ukryj pokaz-ukryte zwin rozwin na-wierzch nie-na-wierzch zamknij zamknij-bez-zmian
  zamknij-zmienione)
declare -A PODLOGA=([pokaz-pokazane]=xcb-podnies [ukryj]=xcb-ukryj [pokaz-ukryte]=xcb-pokaz [zamknij]=xcb-koniec
  [zamknij-bez-zmian]=xcb-koniec [zamknij-zmienione]=xcb-koniec)
if [ -n "${PRZED:-}" ]; then
  for p in "${polecenia[@]}"; do
    polecenia+=("przed:$p")
    PODLOGA[przed:$p]=${PODLOGA[$p]:-}
  done
fi
printf '%6s %-23s | %9s %9s | %9s %7s\n' N command ms "CPU ms" "xcb ms" "/xcb"
for n in "${liczby[@]}"; do
  for p in "${polecenia[@]}"; do
    read -r ms cpu <<<"${WYNIK[$n,$p]}"
    xms=-
    [ -z "${PODLOGA[$p]:-}" ] || read -r xms _ <<<"${WYNIK[$n,${PODLOGA[$p]}]}"
    awk -v n="$n" -v p="$p" -v ms="$ms" -v cpu="$cpu" -v x="$xms" \
      'BEGIN { printf "%6d %-23s | %9d %9d | %9s %7s\n", n, p, ms, cpu, x, x == "-" ? "-" : sprintf("%.2f", ms / (x > 0 ? x : 1)) }'
  done
done
echo
echo "the program's own quit: ms from the command until it ended"
for n in "${liczby[@]}"; do
  for p in "${polecenia[@]}"; do
    [ -z "${WYJSCIE[$n,$p]:-}" ] || printf '%6d %-23s | %9d\n' "$n" "$p" "${WYJSCIE[$n,$p]}"
  done
done
a=${liczby[0]} b=${liczby[-1]}
if [ "$a" != "$b" ]; then
  echo
  echo "from $a to $b notes ($((b / a))x)"
  printf '%-23s | %9s %9s\n' command "CPU" "wall"
  for p in "${polecenia[@]}"; do
    read -r msa cpua <<<"${WYNIK[$a,$p]}"
    read -r msb cpub <<<"${WYNIK[$b,$p]}"
    awk -v p="$p" -v ma="$msa" -v mb="$msb" -v ca="$cpua" -v cb="$cpub" \
      'BEGIN { printf "%-23s | %8.1fx %8.1fx\n", p, cb / (ca > 0 ? ca : 1), mb / (ma > 0 ? ma : 1) }'
  done
fi
