# Spelling while typing in a note's body, in the interface's language: a misspelt word typed
# in the body's editor gets the red wavy underline, and with it erased no red is left, so the
# right word of that language, already there, is not marked.
source "$(dirname "$0")/harness.sh"

dobre=$(napis "mleko" "milk")
bledne=$(napis "chlep" "breadd")
notatka_zapisz 0000 200 150 "Zakupy" "$dobre"
ustawienia_zapisz

# Some pixel of the note is red: the wavy underline, blended into the editor's white. The
# orange of the title is not.
podkreslone() {
  import -window "$okno" png:- | convert - -format %c histogram:info:- |
    sed -n 's/^ *[0-9]*: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    awk '$1 - $2 > 100 && ($2 - $3) ^ 2 < 900 { z = 1 } END { exit !z }'
}
bez_podkreslen() { ! podkreslone; }

wiszka_start
czekaj_na_okna 1
okno=$(okna)
! podkreslone || fail "the note shows red before any editing"
# "Edytuj treść" is the fourth item of the note's menu.
xdotool mousemove --sync 220 175 click 3
czekaj 30 "the note's menu" _e2e_menu_widoczne || fail "the note's menu did not open"
xdotool key Down Down Down Down Return
czekaj 30 "the menu to close" menu_zamkniete || fail "the note's menu stayed open"
xdotool key ctrl+End
xdotool type --delay 50 " $bledne"
czekaj 30 "the misspelt word underlined" podkreslone || fail "'$bledne' is not underlined"
zrzut podkreslone
for _ in $(seq $((${#bledne} + 1))); do xdotool key BackSpace; done
czekaj 30 "the underline to go with the word" bez_podkreslen || fail "'$dobre' is underlined too"
zrzut bez-bledu
wiszka_stop
