# The display dies right after typing: the X server goes away while a note's body is being
# edited, well before the note's own save after typing is due. The program ends as Qt makes
# it end, but first every note writes its files, so the last letters typed are in the file.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 200 150 "Zakupy" "mleko"
ustawienia_zapisz

okno_wysokosc() { xwininfo -id "$1" | awk '/^  Height:/{print $2}'; }
wyzsze_niz() { [ "$(okno_wysokosc "$1")" -gt "$2" ]; }
tresc() { tail -c +4 "$E2E_WISZKI/0000.wkt" | tr -d '\r'; }
wiszka_konczy() { ! kill -0 "$E2E_PID"; }

# Qt ends the program with exit() in the middle of its event loop, every object still
# alive: a leak check there (in the sanitizer build) reports nothing of ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
wiszka_start
czekaj_na_okna 1
okno=$(okna)
read -r x y <<<"$(okno_pozycja "$okno")"
wys=$(okno_wysokosc "$okno")
# The editor opens with the caret before the body's first letter.
xdotool mousemove $((x + 12)) $((y + 25)) click --repeat 2 --delay 80 1
xdotool type --delay 100 "chleb żytni"
# Enter last: the note grows by a line once the program has taken every key before it,
# and the display goes as soon as it has.
xdotool key Return
czekaj 30 "the note to grow by a line" wyzsze_niz "$okno" "$wys" || fail "the typing did not reach the note"
przed=$(tresc)
kill -KILL "$EKRAN_XVFB_PID"
[ "$przed" = mleko ] || fail "the note saved itself before the display went ('$przed'): the test shows nothing"

czekaj 60 "wiszka to end without its display" wiszka_konczy || fail "wiszka runs on without its display"
kod=0
wait "$E2E_PID" || kod=$?
E2E_PID=
grep -q "The X11 connection broke" "$E2E_DIR/wiszka.log" || fail "wiszka ended some other way (status $kod)"
[ "$(tresc)" = "chleb żytni
mleko" ] || fail "the note file holds '$(tresc)'"
[ "$(notatka_wartosc 0000 Left)" = 200 ] || fail "the note file lost its place"
