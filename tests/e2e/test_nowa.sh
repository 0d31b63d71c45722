# A new note from the tray menu, typed into at once, stays where it appeared while it grows
# with its text, and its file keeps that place. A window sized between its creation and its
# mapping could make Qt learn 0,0 under openbox (the place of the window manager's new frame
# at that moment), and the note's next resize carried it to the screen's corner.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 100 120 "Zakupy" "mleko"
ustawienia_zapisz

wyzsze_niz() { [ "$(okno_wysokosc "$1")" -gt "$2" ]; }
tresc_zapisana() { grep -q "$1" "$E2E_WISZKI/0001.wkt"; }
miejsce_w_pliku() { echo "$(notatka_wartosc 0001 Left) $(notatka_wartosc 0001 Top)"; }

wiszka_start
czekaj_na_okna 1
stara=$(okna)

# "Dodaj", then straight into the new note's body, as fast as the pointer goes.
tray_menu Down Return
czekaj_na_okna 2
nowa=$(okna | grep -vx "$stara")
read -r x y <<<"$(okno_pozycja "$nowa")"
wys=$(okno_wysokosc "$nowa")
xdotool mousemove $((x + 12)) $((y + 28)) click --repeat 2 --delay 80 1
xdotool key ctrl+a
xdotool type --delay 50 "Z komputera A"
xdotool key Return
xdotool type --delay 50 "drugi wiersz"
czekaj 30 "the new note to grow with its text" wyzsze_niz "$nowa" "$wys" ||
  fail "the new note stayed $(okno_wysokosc "$nowa") high"
zrzut nowa-urosla
okno_jest "$nowa" "$x" "$y" || fail "the new note moved from $x $y to $(okno_pozycja "$nowa") while it grew"
okno_jest "$stara" 100 120 || fail "the old note moved to $(okno_pozycja "$stara")"

# The autosave writes the place the note shows, and so does the close.
czekaj 30 "the autosave" tresc_zapisana "drugi wiersz" || fail "the body was not saved while typing"
[ "$(miejsce_w_pliku)" = "$x $y" ] || fail "the autosave stored the place $(miejsce_w_pliku), not $x $y"
xdotool key Escape
okno_jest "$nowa" "$x" "$y" || fail "the new note moved to $(okno_pozycja "$nowa") when its editing ended"
wiszka_stop
[ "$(miejsce_w_pliku)" = "$x $y" ] || fail "the close stored the place $(miejsce_w_pliku), not $x $y"
