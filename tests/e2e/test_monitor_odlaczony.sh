# A monitor unplugged while notes are open, and plugged in again. The notes it showed move
# onto the remaining monitor as at start, but their files keep the old place until the user
# moves them: the ones not moved go back when the monitor returns, and a save in between
# writes the old place. A monitor that comes changes nothing else.
source "$(dirname "$0")/harness.sh"

xrandr --setmonitor lewy 640/169x1024/271+0+0 screen
xrandr --setmonitor prawy 640/169x1024/271+640+0 none

notatka_zapisz 0000 100 200 "Lewy" "zostaje"
notatka_zapisz 0001 1000 200 "Prawy" "wraca"
notatka_zapisz 0002 900 500 "Ruszona" "przesunięta ręką"
ustawienia_zapisz

sa_pozycje() { [ "$(pozycje | tr '\n' ';')" = "$1" ]; }
czekaj_na_pozycje() {
  czekaj 30 "$2" sa_pozycje "$1" || fail "$2: the notes are at $(pozycje | tr '\n' ';'), not $1"
}

wiszka_start
czekaj_na_okna 3
prawa=$(okno_w 1000 200)
reczna=$(okno_w 900 500)

xrandr --delmonitor prawy
czekaj_na_pozycje "0 200;0 500;100 200;" "the right monitor's notes on the left one"
zrzut po-odlaczeniu

# The user moves one of them: its place is the user's from now on.
chwyc "$reczna" 20 508
prowadz "$reczna" 200 600
czekaj 30 "the note to follow the drag" okno_jest "$reczna" 200 600 || fail "the drag left the note at $(okno_pozycja "$reczna")"
xdotool mouseup 1

xrandr --setmonitor prawy 640/169x1024/271+640+0 none
czekaj_na_pozycje "100 200;1000 200;200 600;" "the unmoved note back on the right monitor"
zrzut po-podlaczeniu

# Gone once more, and the program ends before the monitor is back: the note file keeps the
# place on the right monitor, the moved note's file its new place.
xrandr --delmonitor prawy
czekaj_na_pozycje "0 200;100 200;200 600;" "the right monitor's note on the left one again"
okno_jest "$prawa" 0 200 || fail "another note than the right monitor's moved"
wiszka_stop
[ "$(notatka_wartosc 0001 Left) $(notatka_wartosc 0001 Top)" = "1000 200" ] ||
  fail "the moved-over note was saved at $(notatka_wartosc 0001 Left) $(notatka_wartosc 0001 Top)"
[ "$(notatka_wartosc 0002 Left) $(notatka_wartosc 0002 Top)" = "200 600" ] ||
  fail "the note the user moved was saved at $(notatka_wartosc 0002 Left) $(notatka_wartosc 0002 Top)"
[ "$(notatka_wartosc 0000 Left) $(notatka_wartosc 0000 Top)" = "100 200" ] || fail "the left monitor's note moved"
