#!/usr/bin/env bash
# Start-up benchmark: for N notes, the time from launch until all N note windows are
# mapped, and the anonymous (heap) memory per note, for wiszka beside three peers measured
# in the same run on the same private X session (Xvfb + openbox): the physical floor (raw
# xcb: N windows with a note's hints and one line of core-X text, no toolkit), the bare Qt
# floor (N frameless tool windows with two labels each; qtnote: the same with a note's title
# and opening without the focus, as notes do) and xpad (notes in its own format
# under a private HOME). The programs take turns, so a load on the machine weighs on all
# alike; each figure is the median of REPEATS runs. The Qt floor's windows take the size
# wiszka gives these notes (ROZMIAR). After the totals come the slopes between consecutive
# N: the time and memory each extra note costs, free of what the program costs once.
# Time is compared with the raw-xcb floor, memory with the bare Qt floor.
#   [PRZYPNIJ=CPU] bench/startup/startup.sh [BUILD_DIR] [REPEATS] [N...]
set -euo pipefail
source "$(dirname "$0")/wspolne.sh"
build=$(realpath "${1:-$zrodla/build}")
powtorzenia=${2:-5}
shift $(($# > 2 ? 2 : $#))
liczby=("$@")
((${#liczby[@]})) || liczby=(10 100 500)

programy "$build"
command -v xpad >/dev/null || { echo "startup: xpad is not installed (scripts/setup)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'ekran_zakoncz; rm -rf "$tmp"' EXIT
sesja_start "$tmp/x"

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

nazwy=(xcb qt qtnote wiszka xpad)
# pomiar N: the medians go into MS[name] and KIB[name] (anonymous memory).
declare -A MS KIB
pomiar() {
  local n=$1 r nazwa
  local -A polecenie=(
    [xcb]="$xcb $n $ROZMIAR"
    [qt]="$qt $n $ROZMIAR"
    [qtnote]="$qt $n $ROZMIAR --note"
    [wiszka]="$(przygotuj_wiszke "$wiszka" "$tmp/wiszka-$n" "$n")"
    [xpad]="env HOME=$(przygotuj_xpad "$n") xpad"
  )
  for nazwa in "${nazwy[@]}"; do : >"$tmp/$nazwa"; done
  for ((r = 0; r < powtorzenia; r++)); do
    for nazwa in "${nazwy[@]}"; do
      # shellcheck disable=SC2086 # the command line is split on purpose
      "$watch" --xpid "$EKRAN_XVFB_PID" "$n" ${polecenie[$nazwa]} >>"$tmp/$nazwa" 2>>"$tmp/watch.log" ||
        { echo "startup: $nazwa failed:" >&2; cat "$tmp/watch.log" >&2; exit 1; }
    done
  done
  for nazwa in "${nazwy[@]}"; do
    MS[$nazwa]=$(cut -d' ' -f1 "$tmp/$nazwa" | mediana)
    KIB[$nazwa]=$(cut -d' ' -f3 "$tmp/$nazwa" | mediana)
  done
}

echo "medians of $powtorzenia interleaved runs${PRZYPNIJ:+, X server and window manager pinned to CPU $PRZYPNIJ}"
printf '%5s %-7s | %9s %8s | %11s %8s\n' N program ms "/xcb" "heap KiB/n" "/qt"
declare -A wyniki=()
for n in "${liczby[@]}"; do
  pomiar "$n"
  for nazwa in "${nazwy[@]}"; do
    wyniki[$n,$nazwa]="${MS[$nazwa]} ${KIB[$nazwa]}"
    awk -v n="$n" -v p="$nazwa" -v m="${MS[$nazwa]}" -v mx="${MS[xcb]}" -v k="${KIB[$nazwa]}" -v kq="${KIB[qt]}" \
      'BEGIN { printf "%5d %-7s | %9d %8.2f | %11.1f %8.2f\n", n, p, m, m / mx, k / n, k / kq }'
  done
done

echo
echo "per extra note"
printf '%11s %-7s | %9s %8s | %11s %8s\n' "N" program ms "/xcb" "heap KiB" "/qt"
for ((i = 1; i < ${#liczby[@]}; i++)); do
  a=${liczby[i - 1]} b=${liczby[i]}
  for nazwa in "${nazwy[@]}"; do
    awk -v a="$a" -v b="$b" -v p="$nazwa" -v A="${wyniki[$a,$nazwa]}" -v B="${wyniki[$b,$nazwa]}" \
      -v AX="${wyniki[$a,xcb]}" -v BX="${wyniki[$b,xcb]}" -v AQ="${wyniki[$a,qt]}" -v BQ="${wyniki[$b,qt]}" 'BEGIN {
      split(A, x, " "); split(B, y, " "); split(AX, xx, " "); split(BX, yx, " "); split(AQ, xq, " "); split(BQ, yq, " ")
      d = b - a; ms = (y[1] - x[1]) / d; msx = (yx[1] - xx[1]) / d; k = (y[2] - x[2]) / d; kq = (yq[2] - xq[2]) / d
      printf "%5d-%-5d %-7s | %9.3f %8.2f | %11.1f %8.2f\n", a, b, p, ms, ms / msx, k, k / kq }'
  done
done
