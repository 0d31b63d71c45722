#!/usr/bin/env bash
# Heap per note by heaptrack: wiszka and the bare Qt floor each run once with N1 and once
# with N2 notes under heaptrack until their windows are mapped and they have gone idle, and
# are then killed (no clean-up, so what is left is what was in use); the difference divided
# by N2 - N1 is what one more note costs, free of what the program costs once: at the peak
# (which holds X events still queued while notes open) and in use once idle. Then the allocations that make the difference, by the
# deepest frame of wiszka's own code, in bytes per note.
# The bare Qt floor's own breakdown follows, for comparison. ZOSTAW=DIR keeps the stacks
# there (NAME-N.stosy, one "FRAME;FRAME;... BYTES" line per stack) for a closer look.
# PRZED=BINARY traces another wiszka (an older build) the same way, as "przed", and gives
# wiszka over it.
#   [PRZYPNIJ=CPU] [ZOSTAW=DIR] [PRZED=BINARY] bench/startup/sterta.sh [BUILD_DIR] [N1] [N2] [ROWS]
set -euo pipefail
source "$(dirname "$0")/wspolne.sh"
build=$(realpath "${1:-$zrodla/build}")
n1=${2:-100}
n2=${3:-1000}
wierszy=${4:-25}
programy "$build"
command -v heaptrack_print >/dev/null || { echo "sterta: heaptrack is not installed (scripts/setup)" >&2; exit 1; }
preload=$(dirname "$(readlink -f "$(command -v heaptrack)")")/../lib/heaptrack
interpret=$preload/libexec/heaptrack_interpret
preload=$preload/libheaptrack_preload.so
[ -f "$preload" ] && [ -x "$interpret" ] || { echo "sterta: heaptrack's libraries are missing" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'ekran_zakoncz; rm -rf "$tmp"' EXIT
sesja_start "$tmp/x"

# slad NAME N: the program's heap trace in $tmp/NAME-N.zst. The program itself is the
# watcher's child, so that its SIGTERM ends the program and not a wrapper.
slad() {
  local nazwa=$1 n=$2 polecenie fifo=$tmp/fifo
  case $nazwa in
    qt) polecenie=("$qt" "$n" "$ROZMIAR") ;;
    wiszka) polecenie=("$(przygotuj_wiszke "$wiszka" "$tmp/wiszka-$n" "$n")") ;;
    przed) polecenie=("$(przygotuj_wiszke "$PRZED" "$tmp/przed-$n" "$n")") ;;
  esac
  rm -f "$fifo" && mkfifo "$fifo"
  "$interpret" <"$fifo" | zstd -q >"$tmp/$nazwa-$n.zst" &
  local czytelnik=$!
  "$watch" --xpid "$EKRAN_XVFB_PID" --signal 9 "$n" env LD_PRELOAD="$preload" DUMP_HEAPTRACK_OUTPUT="$fifo" \
    "${polecenie[@]}" >/dev/null 2>>"$tmp/watch.log" ||
    { echo "sterta: $nazwa failed:" >&2; tail "$tmp/watch.log" >&2; exit 1; }
  wait "$czytelnik"
}

# stosy FILE: the allocation stacks, "FRAME;FRAME;... BYTES", root first: at the peak in
# FILE.stosy, in use at the end in FILE.uzywane.stosy.
stosy() {
  heaptrack_print -f "$1" --print-peaks 0 --print-allocators 0 --print-temporary 0 --print-leaks 0 \
    -F "$1.stosy" --flamegraph-cost-type peak >/dev/null
  heaptrack_print -f "$1" --print-peaks 0 --print-allocators 0 --print-temporary 0 --print-leaks 0 \
    -F "$1.uzywane.stosy" --flamegraph-cost-type leaked >/dev/null
}
szczyt() { awk '{ s += $NF } END { printf "%d\n", s }' "$1.stosy"; }

# miejsca FILE: "BYTES PLACE" from FILE.stosy, PLACE being the deepest frame of the program's
# own code (a frame from a .cpp file) and the first frame it calls.
miejsca() {
  awk '{ koszt = $NF; sub(/ [0-9]+$/, ""); n = split($0, f, ";"); wl = 0
         for (i = 1; i <= n; i++) if (f[i] ~ /\.cpp\)$/) wl = i
         if (wl) { m = f[wl]; sub(/\(.*/, "", m); if (wl < n && f[wl + 1] != "") { c = f[wl + 1]; sub(/\(.*/, "", c); m = m " > " c } }
         else m = "(outside own code)"
         s[m] += koszt }
       END { for (k in s) print s[k], k }' "$1.stosy"
}

nazwy=(qt wiszka ${PRZED:+przed})
for nazwa in "${nazwy[@]}"; do
  for n in "$n1" "$n2"; do
    slad "$nazwa" "$n"
    stosy "$tmp/$nazwa-$n.zst"
    [ -z "${ZOSTAW:-}" ] || { mkdir -p "$ZOSTAW" && cp "$tmp/$nazwa-$n.zst.stosy" "$ZOSTAW/$nazwa-$n.stosy" &&
      cp "$tmp/$nazwa-$n.zst.uzywane.stosy" "$ZOSTAW/$nazwa-$n.uzywane.stosy"; }
  done
done
d=$((n2 - n1))
# wynik KIND LABEL: per extra note, KIND "" for the peak, ".uzywane" for in use once idle.
wynik() {
  local nazwa na_note=()
  for nazwa in "${nazwy[@]}"; do
    na_note+=("$(($(szczyt "$tmp/$nazwa-$n2.zst$1") - $(szczyt "$tmp/$nazwa-$n1.zst$1")))")
  done
  awk -v d=$d -v co="$2" -v b="${na_note[*]}" 'BEGIN {
    split(b, x, " "); q = x[1] / d; w = x[2] / d
    printf "%-22s %12.0f %12.0f %8.2f", co, q, w, w / q
    if (3 in x) printf " %12.0f %10.4f", x[3] / d, w / (x[3] / d)
    printf "\n" }'
}
echo "heap per extra note, from $n1 to $n2 notes (heaptrack), bytes"
printf "%-22s %12s %12s %8s" "" qt wiszka "/qt"
[ -z "${PRZED:-}" ] || printf " %12s %10s" przed "/przed"
echo
wynik "" "at the peak"
wynik ".uzywane" "in use once idle"

# rozklad NAME KIND: the program's extra heap per note by place, largest first.
rozklad() {
  miejsca "$tmp/$1-$n1.zst$2" >"$tmp/m1"
  miejsca "$tmp/$1-$n2.zst$2" >"$tmp/m2"
  awk -v d=$d 'FNR == NR { r = $1; $1 = ""; a[$0] = r; next } { r = $1; $1 = ""; b[$0] = r }
    END { for (k in b) { x = (b[k] - a[k]) / d; if (x > 20 || x < -20) printf "%8.0f %s\n", x, k } }' "$tmp/m1" "$tmp/m2" |
    sort -rn | head -n "$wierszy"
}
for nazwa in wiszka ${PRZED:+przed} qt; do
  echo
  echo "$nazwa at the peak: extra heap per note, bytes, by the deepest frame of its own code > what it called"
  rozklad "$nazwa" ""
  echo
  echo "$nazwa in use once idle: the same"
  rozklad "$nazwa" .uzywane
done
