# The notes list from the tray menu, used with the keyboard alone: a search without
# diacritics finds a hidden note and Enter brings it back, shown for good; Delete sends
# another to the trash; Escape closes the list, which keeps its place in the settings file.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 100 120 "Zakupy" "mleko"
notatka_zapisz 0001 300 120 "Żółw" "zielony" "<Ukryta>T</Ukryta>"
notatka_zapisz 0002 500 120 "Praca" "raport"
ustawienia_zapisz

# The list's own title, in the desktop's language.
okno_listy=$(napis "Lista wiszek" "Note List")
aktywne_o_nazwie() {
  local nazwa
  nazwa=$(xdotool getactivewindow getwindowname 2>/dev/null) || return 1
  [ "${nazwa,,}" = "${1,,}" ]
}
w_koszu() { [ -f "$XDG_DATA_HOME/Trash/files/$1" ]; }

wiszka_start
czekaj_na_okna 2
nie_ma_okna "Żółw" || fail "the hidden note is shown at start"

# "Lista wiszek…" follows "Dodaj"; the list opens with the keys in its search field.
tray_menu Down Down Return
czekaj 30 "the notes list" jest_okno "$okno_listy" || fail "the tray menu opened no list"
czekaj 30 "the list to take the keys" aktywne_o_nazwie "$okno_listy" || fail "the list is not active"
zrzut lista
xdotool type --delay 50 "zolw"
xdotool key Return
czekaj 30 "the hidden note to show" jest_okno "Żółw" || fail "Enter did not show the hidden note"
czekaj 30 "the shown note to take the focus" aktywne_o_nazwie "Żółw" || fail "the shown note is not active"
zrzut pokazana
czekaj 30 "the note file to forget it was hidden" test -z "$(notatka_wartosc 0001 Ukryta)" ||
  fail "the note file still holds Ukryta"

# Back to the list: a new search, Down to the row, Delete.
xdotool windowactivate --sync "$(okna_o_nazwie "$okno_listy")"
czekaj 30 "the list to take the keys" aktywne_o_nazwie "$okno_listy" || fail "the list is not active again"
xdotool key ctrl+a
xdotool type --delay 50 "PRACA"
xdotool key Down Delete
czekaj 30 "the deleted note to close" nie_ma_okna "Praca" || fail "Delete did not close the note"
czekaj 30 "the note in the trash" w_koszu 0002.wk || fail "the deleted note is not in the trash"
jest_okno "Zakupy" || fail "another note went with it"

xdotool key Escape
czekaj 30 "the list to close" nie_ma_okna "$okno_listy" || fail "Escape did not close the list"
wiszka_stop
iconv -f UTF-16 -t UTF-8 "$E2E_APP/wiszka.xml" | grep -q "<ListaForm>" || fail "the list kept no place in the settings file"

# Shown from the list, the note stays shown after a restart.
wiszka_start
czekaj_na_okna 2
jest_okno "Żółw" || fail "the note shown from the list is hidden again after a restart"
wiszka_stop
