# Checklist items ticked with the mouse: a click on the box of the body's first line puts
# "[x] " in the body file where "[ ] " was, a click on the second line's box ticks that one,
# and a click on the first box again takes its tick back. The other lines and the title stay.
# A click on the link of the last line hands its address to the desktop's handler.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 200 150 "Zakupy" $'[ ] mleko\r\n[ ] chleb\r\nmasło\r\nhttps://example.org/przepis'
ustawienia_zapisz
# The desktop's handler: a stand-in that writes down what it was given.
mkdir -p "$E2E_DIR/bin"
cat >"$E2E_DIR/bin/xdg-open" <<KONIEC
#!/bin/sh
echo "\$*" >>"$E2E_DIR/otwarte"
KONIEC
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH=$E2E_DIR/bin:$PATH

zawiera() { grep -F "$2" "$1" >/dev/null; }
okno_w() { for w in $(okna); do [ "$(okno_pozycja "$w")" = "$1" ] && echo "$w"; done; }
# klik_pola LINE: a click on the box of the body's LINE (from 0). The body begins below the
# 18-pixel title bar and the frame, its text 3 pixels in; a line is 13 pixels high, and the
# box stands where "[ ]" would be. Clicks on different lines are never a double-click.
klik_pola() { xdotool mousemove --sync 208 $((177 + 13 * $1)) click 1; }
tresc() { tail -c +4 "$E2E_WISZKI/0000.wkt" | tr -d '\r'; }

wiszka_start
czekaj_na_okna 1
[ -n "$(okno_w "200 150")" ] || fail "the note is at $(pozycje | tr '\n' ' ')"
zrzut lista

klik_pola 0
czekaj 30 "the first item ticked in the body file" zawiera "$E2E_WISZKI/0000.wkt" "[x] mleko" ||
  fail "the body file holds '$(tresc)' after the first click"
zrzut pierwsza
klik_pola 1
czekaj 30 "the second item ticked in the body file" zawiera "$E2E_WISZKI/0000.wkt" "[x] chleb" ||
  fail "the body file holds '$(tresc)' after the second click"
zrzut druga
klik_pola 0
czekaj 30 "the first tick taken back in the body file" zawiera "$E2E_WISZKI/0000.wkt" "[ ] mleko" ||
  fail "the body file holds '$(tresc)' after the third click"
zrzut znow-otwarta
[ ! -e "$E2E_DIR/otwarte" ] || fail "a click on a box opened $(cat "$E2E_DIR/otwarte")"
xdotool mousemove --sync 240 $((177 + 13 * 3)) click 1
czekaj 30 "the link handed to the desktop" test -s "$E2E_DIR/otwarte" || fail "a click on the link opened nothing"
[ "$(cat "$E2E_DIR/otwarte")" = https://example.org/przepis ] || fail "the link opened '$(cat "$E2E_DIR/otwarte")'"
wiszka_stop
[ "$(tresc)" = $'[ ] mleko\n[x] chleb\nmasło\nhttps://example.org/przepis' ] || fail "the body file holds '$(tresc)'"
[ "$(notatka_wartosc 0000 Caption)" = "Zakupy" ] || fail "the title became '$(notatka_wartosc 0000 Caption)'"
