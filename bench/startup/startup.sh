#!/usr/bin/env bash
# Start-up benchmark: for N notes, the time from launch until all N note windows are
# mapped, and the resident memory per note, for wiszka beside two references measured in
# the same run on the same private X session (Xvfb + openbox): the floor (a bare Qt
# program opening N frameless tool windows with two labels each) and xpad (notes in its
# own format under a private HOME). Each figure is the median of REPEATS runs. The floor's
# windows take the size wiszka gives these notes (ROZMIAR), so its memory is not flattered
# by smaller windows. After the totals come the slopes between consecutive N: the time and
# memory each extra note costs, free of what the program costs once.
#   bench/startup/startup.sh [BUILD_DIR] [REPEATS] [N...]
set -euo pipefail
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$zrodla/build}")
powtorzenia=${2:-3}
shift $(($# > 2 ? 2 : $#))
liczby=("$@")
((${#liczby[@]})) || liczby=(10 100 500)

# The size of these notes' windows in wiszka ("Notatka N" over "Treść notatki N", DejaVu Sans).
ROZMIAR=${ROZMIAR:-130x48}
watch=$build/bench/startup/startup_watch
floor=$build/bench/startup/startup_floor
wiszka=$build/src/app/wiszka
for p in "$watch" "$floor" "$wiszka"; do
  [ -x "$p" ] || { echo "startup: $p is missing; build first" >&2; exit 1; }
done
command -v xpad >/dev/null || { echo "startup: xpad is not installed (scripts/setup)" >&2; exit 1; }

source "$zrodla/scripts/ekran-wirtualny.sh"
tmp=$(mktemp -d)
trap 'ekran_zakoncz; rm -rf "$tmp"' EXIT
ekran_start "$tmp/x"
export LC_ALL=C.UTF-8

utf16() { { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$1"; }
kolumna() { echo $((20 + $1 % 10 * 120)); }
wiersz() { echo $((40 + $1 / 10 % 20 * 45)); }

# A copy of wiszka with N notes and a settings file (so no help note is added).
przygotuj_wiszke() {
  local n=$1 dir=$tmp/wiszka-$1 i plik
  mkdir -p "$dir/Wiszki"
  cp "$wiszka" "$dir/wiszka"
  printf '<Konfig>\r\n\t<ZlozAuto>F</ZlozAuto>\r\n</Konfig>\r\n' | utf16 "$dir/wiszka.xml"
  for ((i = 0; i < n; i++)); do
    plik=$dir/Wiszki/$(printf '%04d' "$i")
    printf '<Wiszka>\r\n\t<Comp>\r\n\t\t<lTytul>\r\n\t\t\t<Caption>Notatka %d</Caption>\r\n\t\t</lTytul>\r\n\t</Comp>\r\n\t<FormPos>\r\n\t\t<Top>%d</Top>\r\n\t\t<Left>%d</Left>\r\n\t\t<State>0</State>\r\n\t</FormPos>\r\n</Wiszka>\r\n' \
      "$i" "$(wiersz "$i")" "$(kolumna "$i")" | utf16 "$plik.wk"
    { printf '\xef\xbb\xbf'; printf 'Treść notatki %d\r\n' "$i"; } >"$plik.wkt"
  done
  echo "$dir/wiszka"
}

# xpad's notes folder under a private HOME: one info- and one content- file per note.
przygotuj_xpad() {
  local n=$1 home=$tmp/xpad-$1 i
  local cfg=$home/.config/xpad
  mkdir -p "$cfg"
  printf 'decorations 0\nheight 45\nwidth 120\ntray_enabled 0\ntoolbar 0\nscrollbar 0\nconfirm_destroy 0\nautostart_display_pads 2\n' >"$cfg/default-style"
  for ((i = 0; i < n; i++)); do
    printf 'width 120\nheight 45\nx %d\ny %d\nfollow_font 1\nfollow_color 1\nsticky 0\nhidden 0\ncontent content-%06d\n' \
      "$(kolumna "$i")" "$(wiersz "$i")" "$i" >"$cfg/info-$(printf '%06d' "$i")"
    printf 'Notatka %d\nTreść notatki %d\n' "$i" "$i" >"$cfg/content-$(printf '%06d' "$i")"
  done
  echo "$home"
}

# pomiar N: each program REPEATS times, taking turns so that a load on the machine weighs
# on all three alike; the medians go into MS_* and KIB_* (floor, wiszka, xpad).
mediana() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
pomiar() {
  local n=$1 r nazwa
  local -A polecenie=(
    [floor]="$floor $n $ROZMIAR"
    [wiszka]="$(przygotuj_wiszke "$n")"
    [xpad]="env HOME=$(przygotuj_xpad "$n") xpad"
  )
  for nazwa in floor wiszka xpad; do : >"$tmp/$nazwa"; done
  for ((r = 0; r < powtorzenia; r++)); do
    for nazwa in floor wiszka xpad; do
      # shellcheck disable=SC2086 # the command line is split on purpose
      "$watch" --xpid "$EKRAN_XVFB_PID" "$n" ${polecenie[$nazwa]} >>"$tmp/$nazwa" 2>>"$tmp/watch.log" ||
        { echo "startup: $nazwa failed:" >&2; cat "$tmp/watch.log" >&2; exit 1; }
    done
  done
  for nazwa in floor wiszka xpad; do
    printf -v "MS_$nazwa" '%s' "$(cut -d' ' -f1 "$tmp/$nazwa" | mediana)"
    printf -v "KIB_$nazwa" '%s' "$(cut -d' ' -f2 "$tmp/$nazwa" | mediana)"
  done
}

printf '%5s | %9s %9s %9s | %12s %10s | %12s %12s %12s | %12s %10s\n' \
  N "floor ms" "wiszka ms" "xpad ms" "wiszka/floor" "xpad/floor" \
  "floor KiB/n" "wiszka KiB/n" "xpad KiB/n" "wiszka/floor" "xpad/floor"
declare -A wyniki=()
for n in "${liczby[@]}"; do
  pomiar "$n"
  wyniki[$n]="$MS_floor $MS_wiszka $MS_xpad $KIB_floor $KIB_wiszka $KIB_xpad"
  awk -v n="$n" -v fm="$MS_floor" -v wm="$MS_wiszka" -v xm="$MS_xpad" \
    -v fk="$KIB_floor" -v wk="$KIB_wiszka" -v xk="$KIB_xpad" 'BEGIN {
    printf "%5d | %9d %9d %9d | %12.2f %10.2f | %12.1f %12.1f %12.1f | %12.2f %10.2f\n",
      n, fm, wm, xm, wm / fm, xm / fm, fk / n, wk / n, xk / n, wk / fk, xk / fk }'
done

echo
printf '%11s | %9s %9s %9s | %12s %10s | %12s %12s %12s | %12s %10s\n' \
  "per note" "floor ms" "wiszka ms" "xpad ms" "wiszka/floor" "xpad/floor" \
  "floor KiB" "wiszka KiB" "xpad KiB" "wiszka/floor" "xpad/floor"
for ((i = 1; i < ${#liczby[@]}; i++)); do
  a=${liczby[i - 1]} b=${liczby[i]}
  awk -v a="$a" -v b="$b" -v A="${wyniki[$a]}" -v B="${wyniki[$b]}" 'BEGIN {
    split(A, x, " "); split(B, y, " "); d = b - a
    for (k = 1; k <= 6; k++) s[k] = (y[k] - x[k]) / d
    printf "%5d-%-5d | %9.2f %9.2f %9.2f | %12.2f %10.2f | %12.1f %12.1f %12.1f | %12.2f %10.2f\n",
      a, b, s[1], s[2], s[3], s[2] / s[1], s[3] / s[1], s[4], s[5], s[6], s[5] / s[4], s[6] / s[4] }'
done
