# Screenshots of every window of Wiszka, in Polish and in English, at scale 1 and 2, for a
# person to look at: a note, its menu, its title and body editors, the alarm dialog and its
# repeat list, the tray menu, the settings dialog's pages, a colour list, the font dialog,
# the notes list and the About box. Each on a private X session, as the end-to-end tests.
# Run as: bash tools/zrzuty.sh WISZKA_BINARY FOLDER (the pictures go to FOLDER/zrzuty).
[ $# -eq 2 ] || { echo "usage: bash tools/zrzuty.sh WISZKA_BINARY FOLDER" >&2; exit 2; }
source "$(dirname "$0")/../tests/e2e/harness.sh"

# Starting with the system must not touch the real autostart folder.
export XDG_CONFIG_HOME=$E2E_DIR/config

# nowe_okno BEFORE...: waits for a window of the program that is none of BEFORE, prints it.
_nowe() {
  local w
  for w in $(okna); do
    [[ " $1 " == *" $w "* ]] || { echo "$w"; return 0; }
  done
  return 1
}
nowe_okno() { czekaj 30 "a new window" _nowe "$*" >/dev/null && _nowe "$*"; }
bez_okna() { ! okna | grep -qx "$1"; }
# The window's picture, to wait until an editor opens in it.
obraz() { import -window "$1" png:- | md5sum; }
inny_obraz() { [ "$(obraz "$1")" != "$2" ]; }
# dwuklik WINDOW X Y NAME: a double click at a point of a note, a screenshot once it shows
# the editor, then Escape.
dwuklik() {
  local przed
  przed=$(obraz "$1")
  read -r x y <<<"$(okno_pozycja "$1")"
  xdotool mousemove --sync $((x + $2 * skala)) $((y + $3 * skala)) click --repeat 2 --delay 80 1
  czekaj 30 "the editor" inny_obraz "$1" "$przed" || fail "no editor after a double click for $4"
  zrzut "$przedrostek-$4"
  xdotool key Escape
}

# Clicks at a point given in the window's logical pixels.
klik() { klik_w_oknie "$1" $(($2 * skala)) $(($3 * skala)); }

# zamknij WINDOW: Escape in a dialog, then waits until it has gone.
zamknij() {
  xdotool windowactivate --sync "$1" key Escape
  czekaj 30 "the window to close" bez_okna "$1" || fail "Escape did not close $1"
}

# rozwin NAME WINDOW X Y: a screenshot of a combo box's drop-down opened by a click.
rozwin() {
  klik "$2" "$3" "$4"
  czekaj 30 "the list" _e2e_menu_widoczne || fail "the list $1 did not open"
  zrzut "$przedrostek-$1"
  xdotool key Escape
  czekaj 30 "the list to close" menu_zamkniete || fail "the list $1 stayed open"
}

# dialog_z_tray NAME KEYS...: a window opened from the tray menu; prints its id.
dialog_z_tray() {
  local przed
  przed=$(okna | tr '\n' ' ')
  tray_menu "$@" >/dev/null
  nowe_okno "$przed" || fail "the tray's $* opened no window"
}

seria() {
  local jezyk=$1 notatka przed okno x y
  skala=$2
  przedrostek=$jezyk-${skala}x
  # Only the program gets the desktop's language and scale: the X tools keep the C locale.
  local lang=en_US.UTF-8
  [ "$jezyk" = en ] || lang=pl_PL.UTF-8
  E2E_PRZEZ=(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "LANG=$lang" "QT_SCALE_FACTOR=$skala")
  rm -f "$E2E_WISZKI"/*
  notatka_zapisz 0000 60 60 "Zakupy / Shopping" "mleko, chleb / milk, bread"
  ustawienia_zapisz
  wiszka_start
  czekaj_na_okna 1
  notatka=$(okna)
  zrzut "$przedrostek-notatka"

  read -r x y <<<"$(okno_pozycja "$notatka")"
  xdotool mousemove --sync $((x + 20 * skala)) $((y + 25 * skala)) click 3
  czekaj 30 "the note's menu" _e2e_menu_widoczne || fail "the note's menu did not open"
  zrzut "$przedrostek-menu-notatki"
  # The fifth item is the alarm.
  przed=$(okna | tr '\n' ' ')
  xdotool key Down Down Down Down Down Return
  okno=$(nowe_okno "$przed") || fail "no alarm dialog"
  # Ticked, the alarm's controls are enabled: the repeat list opens.
  klik "$okno" 14 12
  zrzut "$przedrostek-alarm"
  rozwin alarm-powtarzaj "$okno" 130 241
  zamknij "$okno"

  dwuklik "$notatka" 20 8 edycja-tytulu
  dwuklik "$notatka" 20 25 edycja-tresci

  tray_klik 3
  czekaj 30 "the tray menu" _e2e_menu_widoczne || fail "the tray menu did not open"
  xdotool key Down Down Down Right
  zrzut "$przedrostek-menu-tray"
  xdotool key Escape Escape
  czekaj 30 "the tray menu to close" menu_zamkniete || fail "the tray menu stayed open"

  # The fourth item is the settings; Ctrl+Tab turns its pages.
  okno=$(dialog_z_tray Down Down Down Down Return)
  zrzut "$przedrostek-ustawienia-1"
  rozwin ustawienia-kolor "$okno" 290 84
  przed=$(okna | tr '\n' ' ')
  klik "$okno" 318 59
  czekaj 30 "the font dialog" nowe_okno "$przed" >/dev/null || fail "no font dialog"
  zrzut "$przedrostek-czcionka"
  zamknij "$(_nowe "$przed")"
  xdotool windowactivate --sync "$okno" key ctrl+Tab
  zrzut "$przedrostek-ustawienia-2"
  xdotool key ctrl+Tab
  zrzut "$przedrostek-ustawienia-3"
  zamknij "$okno"

  # The second item is the notes list; the second from the end the About box.
  okno=$(dialog_z_tray Down Down Return)
  zrzut "$przedrostek-lista"
  zamknij "$okno"
  okno=$(dialog_z_tray Up Up Return)
  zrzut "$przedrostek-o-programie"
  zamknij "$okno"
  wiszka_stop
}

for jezyk in pl en; do
  for s in 1 2; do
    seria "$jezyk" "$s"
  done
done
echo "screenshots in $E2E_ZRZUTY"
