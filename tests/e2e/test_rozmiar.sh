# Sizing a note by its edges on a real X server: a note without automatic size grows by its
# bottom-right corner with its top-left corner kept, its left edge moves its left side with
# its right side kept, and its file keeps the new size.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 200 150 "Rozmiar" "treść" \
  '<AutoRozmiar>F</AutoRozmiar><PanelMain><Width>200</Width><Height>100</Height></PanelMain>'
ustawienia_zapisz

rozmiar() { xwininfo -id "$1" | awk '/^  Width:/{w=$2} /^  Height:/{h=$2} END{print w, h}'; }
# ciagnij X Y DX DY: the left button pressed at X,Y and the cursor taken DX,DY further in steps.
ciagnij() {
  local krok
  xdotool mousemove --sync "$1" "$2" mousedown 1
  for krok in 1 2 3 4 5; do
    xdotool mousemove --sync $(($1 + $3 * krok / 5)) $(($2 + $4 * krok / 5))
  done
  xdotool mouseup 1
}
ksztalt() { [ "$(okno_pozycja "$okno") $(rozmiar "$okno")" = "$1" ]; }

wiszka_start
czekaj_na_okna 1
okno=$(okna)
[ "$(okno_pozycja "$okno") $(rozmiar "$okno")" = "200 150 200 100" ] ||
  fail "the note opened at $(okno_pozycja "$okno"), $(rozmiar "$okno")"

# The corner band is 2 px wide; its last pixel lies at the window's edge.
ciagnij 398 248 60 40
czekaj 30 "the note to grow by its corner" ksztalt "200 150 260 140" ||
  fail "after the corner drag the note is at $(okno_pozycja "$okno"), $(rozmiar "$okno")"
zrzut rog

ciagnij 200 200 -50 0
czekaj 30 "the note to grow by its left edge" ksztalt "150 150 310 140" ||
  fail "after the left-edge drag the note is at $(okno_pozycja "$okno"), $(rozmiar "$okno")"
zrzut lewa-krawedz

wiszka_stop
[ "$(notatka_wartosc 0000 Width) $(notatka_wartosc 0000 Height)" = "310 140" ] ||
  fail "the file keeps the size $(notatka_wartosc 0000 Width) $(notatka_wartosc 0000 Height)"
[ "$(notatka_wartosc 0000 Left) $(notatka_wartosc 0000 Top)" = "150 150" ] ||
  fail "the file keeps the place $(notatka_wartosc 0000 Left) $(notatka_wartosc 0000 Top)"
