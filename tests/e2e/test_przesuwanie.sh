# Moving notes with the real pointer: a plain drag by the title, a Ctrl-drag that snaps a
# note under another with their left edges flush, an Alt-drag that carries the stack along
# and leaves a note beside it in place. SIGTERM then leaves the new places in the note files.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 200 150 "Zakupy" "mleko"
notatka_zapisz 0001 600 420 "Praca" "raport"
notatka_zapisz 0002 900 150 "Dom" "pranie"
ustawienia_zapisz

# okno_w LEFT TOP: the note window at that place.
okno_w() {
  local w
  for w in $(okna); do
    [ "$(okno_pozycja "$w")" = "$1 $2" ] && echo "$w" && return 0
  done
  return 1
}
okno_wysokosc() { xwininfo -id "$1" | awk '/^  Height:/{print $2}'; }
okno_jest() { [ "$(okno_pozycja "$1")" = "$2 $3" ]; }
okno_ruszone() { [ "$(okno_pozycja "$1")" != "$2 $3" ]; }
# pod WINDOW_B WINDOW_A DY: B sits DY below A, left edges level.
pod() {
  local ax ay bx by
  read -r ax ay <<<"$(okno_pozycja "$2")"
  read -r bx by <<<"$(okno_pozycja "$1")"
  [ "$bx" -eq "$ax" ] && [ $((by - ay)) -eq "$3" ]
}
kursor() { xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/'; }

# chwyc WINDOW X Y: presses the left button at X,Y on the window's title. The note reads the
# cursor when it handles the press, so the cursor creeps a pixel at a time until the note
# follows it; from then on the note sits at the cursor minus CHWYT_DX, CHWYT_DY.
chwyc() {
  local w=$1 x=$2 y=$3 wx wy krok cx cy
  read -r wx wy <<<"$(okno_pozycja "$w")"
  xdotool mousemove --sync "$x" "$y"
  xdotool mousedown 1
  for krok in $(seq 1 30); do
    xdotool mousemove --sync $((x + krok)) "$y"
    if czekaj 10 "the note to follow the cursor" okno_ruszone "$w" "$wx" "$wy"; then
      read -r cx cy <<<"$(kursor)"
      read -r wx wy <<<"$(okno_pozycja "$w")"
      CHWYT_DX=$((cx - wx))
      CHWYT_DY=$((cy - wy))
      return 0
    fi
  done
  fail "the note did not follow the cursor"
}

# prowadz WINDOW LEFT TOP: moves the held cursor so that the window is proposed at LEFT,TOP.
prowadz() {
  xdotool mousemove --sync $(($2 + CHWYT_DX)) $(($3 + CHWYT_DY))
}

wiszka_start
czekaj_na_okna 3
a=$(okno_w 200 150) || fail "no note at 200 150: $(pozycje)"
b=$(okno_w 600 420) || fail "no note at 600 420: $(pozycje)"
c=$(okno_w 900 150) || fail "no note at 900 150: $(pozycje)"
zrzut start

# A plain drag by the title.
chwyc "$a" 212 159
prowadz "$a" 240 170
czekaj 30 "the note to follow the drag" okno_jest "$a" 240 170 || fail "the note is at $(okno_pozycja "$a"), not 240 170"
prowadz "$a" 250 180
xdotool mouseup 1
czekaj 30 "the dragged note at 250 180" okno_jest "$a" 250 180 || fail "the note is at $(okno_pozycja "$a"), not 250 180"
zrzut przeciagnieta

# Ctrl-drag B under A: first level with A's left edge well below it, then up to within a few
# pixels of A's bottom, where it snaps flush.
dol_a=$((180 + $(okno_wysokosc "$a")))
xdotool keydown ctrl
chwyc "$b" 612 429
prowadz "$b" 254 $((dol_a + 60))
czekaj 30 "the note below A, not yet snapped" okno_jest "$b" 254 $((dol_a + 60)) ||
  fail "B is at $(okno_pozycja "$b"), not 254 $((dol_a + 60))"
prowadz "$b" 254 $((dol_a + 6))
czekaj 30 "B to snap under A" okno_jest "$b" 250 "$dol_a" || fail "B is at $(okno_pozycja "$b"), not 250 $dol_a"
xdotool mouseup 1
xdotool keyup ctrl
zrzut przyciagnieta

# Alt-drag A: B, stacked under it, comes along; C, far away, stays.
xdotool keydown alt
chwyc "$a" 262 189
czekaj 30 "B to keep under A" pod "$b" "$a" $((dol_a - 180)) ||
  fail "B did not follow A's first step: A $(okno_pozycja "$a"), B $(okno_pozycja "$b")"
prowadz "$a" 400 300
czekaj 30 "A to follow the Alt-drag" okno_jest "$a" 400 300 || fail "A is at $(okno_pozycja "$a"), not 400 300"
prowadz "$a" 450 330
xdotool mouseup 1
xdotool keyup alt
czekaj 30 "A at 450 330" okno_jest "$a" 450 330 || fail "A is at $(okno_pozycja "$a"), not 450 330"
dol_a=$((330 + $(okno_wysokosc "$a")))
czekaj 30 "B carried under A" okno_jest "$b" 450 "$dol_a" || fail "B is at $(okno_pozycja "$b"), not 450 $dol_a"
okno_jest "$c" 900 150 || fail "C moved to $(okno_pozycja "$c")"
zrzut niesione

wiszka_stop
for n in "0000 450 330" "0001 450 $dol_a" "0002 900 150"; do
  read -r plik left top <<<"$n"
  zapisane="$(notatka_wartosc "$plik" Left) $(notatka_wartosc "$plik" Top)"
  [ "$zapisane" = "$left $top" ] || fail "$plik.wk holds $zapisane, not $left $top"
done
