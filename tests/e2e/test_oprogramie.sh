# "O programie" from the tray: the About box shows the program's name and the version
# kept in the program file, and Escape closes it. A screenshot is kept for review.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 100 300 "Notatka" "treść"
ustawienia_zapisz

# The build's version, as the program file carries it in its version section.
wersja=$(sed -n 's/^project(Wiszka VERSION \([0-9.]*\).*/\1/p' "$E2E_ZRODLA/CMakeLists.txt")
objcopy -O binary --only-section=.wiszka_wersja "$E2E_APP/wiszka" "$E2E_DIR/wersja.bin"
napisy=$(iconv -c -f UTF-16LE -t UTF-8 "$E2E_DIR/wersja.bin" 2>/dev/null | tr '\0' '\n')
grep -qx "$wersja" <<<"$napisy" || fail "the program file does not carry version $wersja"
grep -qx Wiszka <<<"$napisy" || fail "the program file does not carry its name"

wiszka_start
czekaj_na_okna 1
# "O programie" is the second item from the end.
tray_menu Up Up Return
czekaj 30 "the About box" jest_okno "O programie" || fail "no About box"
okno=$(okna_o_nazwie "O programie")
xwininfo -id "$okno" | grep -q 'Width: 221' || fail "the About box is not 221 pixels wide"
zrzut o-programie
xdotool windowactivate --sync "$okno" key Escape
czekaj 30 "the About box to close" nie_ma_okna "O programie" || fail "Escape did not close the About box"

tray_menu Up Return
wait "$E2E_PID" || fail "wiszka ended with an error"
E2E_PID=
