# Editing a note's body in place. A double-click into the body and Escape, with no typing,
# leave the body file byte for byte as it was (no-break spaces, Unicode line and paragraph
# separators), also through a restart and SIGTERM. Text being typed reaches the body file
# while the editor is still open, so a SIGKILL in the middle of typing loses none of it.
source "$(dirname "$0")/harness.sh"

nbsp=$(printf '\302\240')
ls_=$(printf '\342\200\250')
ps_=$(printf '\342\200\251')
notatka_zapisz 0000 200 150 "Wagi" "5${nbsp}kg w${nbsp}domu${ls_}drugi wiersz${ps_}trzeci"
notatka_zapisz 0001 450 150 "Pisanie" "start"
ustawienia_zapisz
cp "$E2E_WISZKI/0000.wkt" "$E2E_DIR/0000-przed.wkt"

i_wezel() { stat -c %i "$1"; }
zawiera() { grep -F "$2" "$1" >/dev/null; }
okno_w() { for w in $(okna); do [ "$(okno_pozycja "$w")" = "$1" ] && echo "$w"; done; }
# dwuklik_tresci LEFT TOP: a double-click into the body of the note at LEFT TOP.
dwuklik_tresci() { xdotool mousemove $(($1 + 12)) $(($2 + 28)) click --repeat 2 --delay 80 1; }

wiszka_start
czekaj_na_okna 2
[ -n "$(okno_w "200 150")" ] && [ -n "$(okno_w "450 150")" ] || fail "the notes are at $(pozycje | tr '\n' ' ')"

# Editing opened and closed, then the program closed: every save found the same bytes, so
# the body file is the very same file, byte for byte.
wezel=$(i_wezel "$E2E_WISZKI/0000.wkt")
dwuklik_tresci 200 150
zrzut edycja-tresci
xdotool key Escape
wiszka_stop
cmp "$E2E_DIR/0000-przed.wkt" "$E2E_WISZKI/0000.wkt" ||
  fail "editing without typing changed the body file: $(od -c "$E2E_WISZKI/0000.wkt" | head -n3)"
[ "$(i_wezel "$E2E_WISZKI/0000.wkt")" = "$wezel" ] || fail "a save of the same bytes replaced the body file"
wiszka_start
czekaj_na_okna 2

# Typing with the editor left open: the text reaches the file all the same.
dwuklik_tresci 450 150
xdotool type --delay 100 "i mleko żółte "
czekaj 30 "the typed text in the body file" zawiera "$E2E_WISZKI/0001.wkt" "i mleko żółte" ||
  fail "the body file holds '$(cat "$E2E_WISZKI/0001.wkt")' while typing"
zrzut pisanie
kill -KILL "$E2E_PID"
wait "$E2E_PID" || true
E2E_PID=

wiszka_start
czekaj_na_okna 2
wiszka_stop
cmp "$E2E_DIR/0000-przed.wkt" "$E2E_WISZKI/0000.wkt" ||
  fail "a restart changed the body file: $(od -c "$E2E_WISZKI/0000.wkt" | head -n3)"
zawiera "$E2E_WISZKI/0001.wkt" "i mleko żółte start" ||
  fail "after the kill and a restart the body file holds '$(cat "$E2E_WISZKI/0001.wkt")'"
[ "$(notatka_wartosc 0001 Caption)" = "Pisanie" ] || fail "the title became '$(notatka_wartosc 0001 Caption)'"
