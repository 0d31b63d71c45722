# An English desktop (LANG=en_US.UTF-8): the tray menu, a note's menu, the settings dialog,
# the alarm dialog and the About box speak English. Screenshots of each are kept for review:
# English words are longer or shorter than the Polish ones, and nothing may be cut off.
source "$(dirname "$0")/harness.sh"

unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=en_US.UTF-8
# Starting with the system must not touch the real autostart folder.
export XDG_CONFIG_HOME=$E2E_DIR/config
notatka_zapisz 0000 100 300 "Shopping" "bread"
ustawienia_zapisz

# okno_tytul TITLE: the program's managed window of that title.
okno_tytul() {
  local w
  for w in $(okna); do
    xprop -id "$w" WM_NAME | grep -F "= \"$1\"" >/dev/null && echo "$w" && return 0
  done
  return 1
}
bez_okna() { ! okno_tytul "$1"; }

wiszka_start
czekaj_na_okna 1
notatka=$(okna)

# The tray menu with its "All notes" submenu open (the third item).
tray_menu Down Down Down Right
zrzut menu-tray
xdotool key Escape Escape
czekaj 30 "the tray menu to close" menu_zamkniete || fail "the tray menu stayed open"

read -r x y <<<"$(okno_pozycja "$notatka")"
xdotool mousemove --sync $((x + 20)) $((y + 25)) click 3
czekaj 30 "the note's menu" _e2e_menu_widoczne || fail "the note's menu did not open"
zrzut menu-notatki
# "Alarm…" is the fifth item.
xdotool key Down Down Down Down Down Return
czekaj 30 "the alarm dialog" okno_tytul Alarm || fail "no Alarm window"
zrzut alarm
xdotool windowactivate --sync "$(okno_tytul Alarm)" key Escape
czekaj 30 "the alarm dialog to close" bez_okna Alarm || fail "Escape did not close the alarm dialog"

# "Settings…" is the fourth item of the tray menu; its tabs, left to right, at its top.
tray_menu Down Down Down Down Return
czekaj 30 "the settings dialog" okno_tytul Settings || fail "no Settings window"
dialog=$(okno_tytul Settings)
zrzut ustawienia-wyglad
klik_w_oknie "$dialog" 140 10
zrzut ustawienia-zachowanie
klik_w_oknie "$dialog" 205 10
zrzut ustawienia-inne
xdotool key Escape
czekaj 30 "the dialog to close" bez_okna Settings || fail "Escape did not close the settings dialog"

# "About" is the second item from the end.
tray_menu Up Up Return
czekaj 30 "the About box" okno_tytul "About Wiszka" || fail "no About Wiszka window"
zrzut o-programie
xdotool windowactivate --sync "$(okno_tytul "About Wiszka")" key Escape
czekaj 30 "the About box to close" bez_okna "About Wiszka" || fail "Escape did not close the About box"

# "Quit" is the last item.
tray_menu Up Return
wait "$E2E_PID" || fail "wiszka ended with an error"
E2E_PID=
[ "$(notatka_wartosc 0000 Caption)" = Shopping ] || fail "the note was not kept"
