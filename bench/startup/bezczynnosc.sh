#!/usr/bin/env bash
# Idle benchmark: wiszka with N notes, mapped, and counted only once it, the X server and the
# window manager have been quiet for 10 s, left alone for SECONDS; its
# context switches (wake-ups) and CPU milliseconds per second, with no alarms and with every
# note's alarm waiting a day ahead. Medians of REPEATS interleaved runs.
#   [PRZYPNIJ=CPU] bench/startup/bezczynnosc.sh [BUILD_DIR] [REPEATS] [SECONDS] [N...]
set -euo pipefail
source "$(dirname "$0")/wspolne.sh"
build=$(realpath "${1:-$zrodla/build}")
powtorzenia=${2:-5}
sekundy=${3:-30}
shift $(($# > 3 ? 3 : $#))
liczby=("$@")
((${#liczby[@]})) || liczby=(10 300)
programy "$build"

tmp=$(mktemp -d)
trap 'ekran_zakoncz; rm -rf "$tmp"' EXIT
sesja_start "$tmp/x"

echo "idle over ${sekundy}s, medians of $powtorzenia interleaved runs"
printf '%5s %-8s | %12s %12s\n' N alarms "wake-ups/s" "CPU ms/s"
for n in "${liczby[@]}"; do
  for alarm in F T; do
    przygotuj_wiszke "$wiszka" "$tmp/w-$n-$alarm" "$n" "$alarm" >/dev/null
    : >"$tmp/$n-$alarm"
  done
  for ((r = 0; r < powtorzenia; r++)); do
    for alarm in F T; do
      "$watch" --xpid "$EKRAN_XVFB_PID" --wmpid "$EKRAN_WM_PID" --idle "$sekundy" "$n" "$tmp/w-$n-$alarm/wiszka" >>"$tmp/$n-$alarm"
    done
  done
  for alarm in F T; do
    printf '%5d %-8s | %12s %12s\n' "$n" "$([ $alarm = T ] && echo waiting || echo none)" \
      "$(cut -d' ' -f4 "$tmp/$n-$alarm" | mediana)" "$(cut -d' ' -f5 "$tmp/$n-$alarm" | mediana)"
  done
done
