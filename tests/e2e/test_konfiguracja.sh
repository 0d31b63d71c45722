# The settings dialog from the tray: "Ustawienia" opens "Konfiguracja" and a second
# request raises the same dialog; a new body colour shows on every note at once and, with
# OK, lands in the settings file. Screenshots of the three pages are kept for review.
source "$(dirname "$0")/harness.sh"

# Starting with the system must not touch the real autostart folder.
export XDG_CONFIG_HOME=$E2E_DIR/config
notatka_zapisz 0000 100 300 "Pierwsza" "notatka"
notatka_zapisz 0001 400 300 "Druga" "notatka"
ustawienia_zapisz

dialog=
notatki_maja_kolor() {
  local w
  for w in $(okna); do
    [ "$w" = "$dialog" ] || ma_kolor "$w" "$1" || return 1
  done
}
klik_w_dialogu() { klik_w_oknie "$dialog" "$@"; }

wiszka_start
czekaj_na_okna 2
notatki_maja_kolor FFFF00 && fail "the notes are yellow before any change"

# "Ustawienia" is the fourth item of the tray menu.
tray_menu Down Down Down Down Return
czekaj 30 "the settings dialog" jest_okno Konfiguracja || fail "no Konfiguracja window"
dialog=$(okna_o_nazwie Konfiguracja)
zrzut strona-wyglad
# The tabs, left to right, at the dialog's top.
klik_w_dialogu 100 10
zrzut strona-zachowanie
klik_w_dialogu 168 10
zrzut strona-inne
klik_w_dialogu 30 10

# The title font's "Zmień", then OK in the font dialog without a change: this desktop has no
# "Tahoma", yet the title keeps its font, bold and all.
klik_w_dialogu 318 59
czekaj 30 "the font dialog" jest_okno Czcionka || fail "no Czcionka window"
zrzut dialog-czcionki
xdotool key Return
czekaj 30 "the font dialog to close" nie_ma_okna Czcionka || fail "Enter did not close the font dialog"

tray_menu Down Down Down Down Return
[ "$(okna_o_nazwie Konfiguracja)" = "$dialog" ] || fail "a second request opened another dialog"

# The body's colour box, then yellow: the twelfth entry after the custom colour.
klik_w_dialogu 190 244
czekaj 30 "the colour list" _e2e_menu_widoczne || fail "the colour list did not open"
xdotool key Down Down Down Down Down Down Down Down Down Down Down Down Return
czekaj 30 "yellow notes" notatki_maja_kolor FFFF00 || fail "the notes did not turn yellow at once"
zrzut podglad
# Enter is OK from any control.
xdotool key Return
czekaj 30 "the dialog to close" nie_ma_okna Konfiguracja || fail "Enter did not close the dialog"
notatki_maja_kolor FFFF00 || fail "the notes lost the confirmed colour"
zrzut po-ok

[ "$(ustawienie TrescKolorTla)" = 65535 ] || fail "the settings file holds TrescKolorTla '$(ustawienie TrescKolorTla)'"
# The first font stored is the title's.
[ "$(ustawienie Name)" = Tahoma ] || fail "the title font is now '$(ustawienie Name)'"
styl=$(iconv -f UTF-16 -t UTF-8 "$E2E_APP/wiszka.xml" | grep -m1 '<Style')
[[ $styl == *'fsBold="T"'* ]] || fail "the title font lost its bold: $styl"
iconv -f UTF-16 -t UTF-8 "$E2E_APP/wiszka.xml" | grep -q '<KonfigForm>' || fail "the dialog's section is missing"
[ ! -e "$XDG_CONFIG_HOME/autostart" ] || fail "an unticked box added an autostart entry"

# "Zamknij" is the menu's last item.
tray_menu Up Return
wait "$E2E_PID" || fail "wiszka ended with an error"
E2E_PID=
