# Editing a note in place: a double-click on the title opens its editor, typing widens the
# note as the text grows, Enter leaves the new title in the note file. Screenshots of a
# default note, a note being edited and a collapsed note are kept for review.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 200 150 "Zakupy" "mleko"
ustawienia_zapisz

okno_szerokosc() { xwininfo -id "$1" | awk '/^  Width:/{print $2}'; }
okno_wysokosc() { xwininfo -id "$1" | awk '/^  Height:/{print $2}'; }
szersze_niz() { [ "$(okno_szerokosc "$1")" -gt "$2" ]; }
nizsze_niz() { [ "$(okno_wysokosc "$1")" -lt "$2" ]; }
tytul_zapisany() { [ "$(notatka_wartosc 0000 Caption)" = "$1" ]; }

wiszka_start
czekaj_na_okna 1
okno=$(okna)
[ "$(okno_pozycja "$okno")" = "200 150" ] || fail "the note is at $(okno_pozycja "$okno"), not 200 150"
zrzut domyslna
szer=$(okno_szerokosc "$okno")
wys=$(okno_wysokosc "$okno")

# The title bar is the note's top strip; its text starts a few pixels in.
read -r x y <<<"$(okno_pozycja "$okno")"
xdotool mousemove $((x + 12)) $((y + 9)) click --repeat 2 --delay 80 1
xdotool type --delay 100 " i chleb żytni, masło, jajka"
czekaj 30 "the note to widen while typing" szersze_niz "$okno" "$szer" ||
  fail "the note stayed $(okno_szerokosc "$okno") wide while its title grew"
zrzut edycja
xdotool key Return
czekaj 30 "the new title in the note file" tytul_zapisany "Zakupy i chleb żytni, masło, jajka" ||
  fail "the note file holds the title '$(notatka_wartosc 0000 Caption)'"

# "Wszystkie wiszki" > "Zwiń".
tray_menu Down Down Down Right Down Down Return
czekaj 30 "the note to collapse" nizsze_niz "$okno" "$wys" || fail "the note did not collapse"
zrzut zwinieta
wiszka_stop
