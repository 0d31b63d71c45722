# A monitor unplugged while notes are open, and plugged in again. The notes it showed move
# onto the remaining monitor (as at start, or where the window manager keeps them), but
# their files keep the old place until the user moves them: the ones not moved go back
# when the monitor returns, and a save in between writes the old place. A monitor that
# comes changes nothing else.
source "$(dirname "$0")/harness.sh"

xrandr --setmonitor lewy 640/169x1024/271+0+0 screen
xrandr --setmonitor prawy 640/169x1024/271+640+0 none

notatka_zapisz 0000 100 200 "Lewy" "zostaje"
notatka_zapisz 0001 1000 200 "Prawy" "wraca"
notatka_zapisz 0002 900 500 "Ruszona" "przesunięta ręką"
ustawienia_zapisz

sa_pozycje() { [ "$(pozycje | tr '\n' ';')" = "$1" ]; }
# na_lewym WINDOW TOP: the window is on the left monitor, at its own height.
na_lewym() {
  local x y
  read -r x y <<<"$(okno_pozycja "$1")"
  [ "$x" -ge 0 ] && [ "$x" -lt 640 ] && [ "$y" -eq "$2" ]
}
czekaj_na_pozycje() {
  czekaj 30 "$2" sa_pozycje "$1" || fail "$2: the notes are at $(pozycje | tr '\n' ';'), not $1"
}

wiszka_start
czekaj_na_okna 3
prawa=$(okno_w 1000 200)
reczna=$(okno_w 900 500)

lewa=$(okno_w 100 200)

xrandr --delmonitor prawy
czekaj 30 "the right monitor's notes on the left one" na_lewym "$prawa" 200 ||
  fail "the note of the right monitor is at $(okno_pozycja "$prawa")"
czekaj 30 "the right monitor's notes on the left one" na_lewym "$reczna" 500 ||
  fail "the note of the right monitor is at $(okno_pozycja "$reczna")"
okno_jest "$lewa" 100 200 || fail "the left monitor's note moved to $(okno_pozycja "$lewa")"
zrzut po-odlaczeniu

# The user drags one of them by its title, towards 200 600 and so never further off the
# monitor (openbox would keep it from that): its place is the user's from now on.
read -r x y <<<"$(okno_pozycja "$reczna")"
xdotool mousemove --sync $((x + 4)) $((y + 8))
xdotool mousedown 1
xdotool mousemove --sync $((x + (x < 200 ? 24 : -16))) $((y + 8))
czekaj 30 "the note to follow the drag" okno_ruszone "$reczna" "$x" "$y" || fail "the note did not follow the drag"
xdotool mousemove --sync 204 608
czekaj 30 "the note to follow the drag" okno_jest "$reczna" 200 600 || fail "the drag left the note at $(okno_pozycja "$reczna")"
xdotool mouseup 1

xrandr --setmonitor prawy 640/169x1024/271+640+0 none
czekaj_na_pozycje "100 200;1000 200;200 600;" "the unmoved note back on the right monitor"
zrzut po-podlaczeniu

# Gone once more, and the program ends before the monitor is back: the note file keeps the
# place on the right monitor, the moved note's file its new place.
xrandr --delmonitor prawy
czekaj 30 "the right monitor's note on the left one again" na_lewym "$prawa" 200 ||
  fail "the note of the right monitor is at $(okno_pozycja "$prawa")"
okno_jest "$lewa" 100 200 && okno_jest "$reczna" 200 600 || fail "another note than the right monitor's moved"
wiszka_stop
[ "$(notatka_wartosc 0001 Left) $(notatka_wartosc 0001 Top)" = "1000 200" ] ||
  fail "the moved-over note was saved at $(notatka_wartosc 0001 Left) $(notatka_wartosc 0001 Top)"
[ "$(notatka_wartosc 0002 Left) $(notatka_wartosc 0002 Top)" = "200 600" ] ||
  fail "the note the user moved was saved at $(notatka_wartosc 0002 Left) $(notatka_wartosc 0002 Top)"
[ "$(notatka_wartosc 0000 Left) $(notatka_wartosc 0000 Top)" = "100 200" ] || fail "the left monitor's note moved"
