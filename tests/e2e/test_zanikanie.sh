# Fading on a real X server: a while after the pointer leaves a note, the window manager is
# told a lower opacity (_NET_WM_WINDOW_OPACITY); when the pointer comes back the note is
# opaque again. The note fades too when the pointer leaves it while its menu or its alarm
# dialog holds the pointer, and when it leaves through another window lying over the note.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 200 150 "Zanikanie" "treść"
# A short delay before the fade, so the test waits less.
ustawienia_zapisz '<AlphaBlend><OpoznMinus>300</OpoznMinus></AlphaBlend>'

# The note's opacity as the window manager is told it, 0..255; 255 when the property is
# absent (no property means opaque).
nieprzezroczystosc() {
  local v
  v=$(xprop -id "$1" _NET_WM_WINDOW_OPACITY | sed -n 's/.* = //p')
  if [ -z "$v" ]; then echo 255; else echo $((v * 255 / 4294967295)); fi
}
# The fade ends at the dimmed 150 of the default settings.
przygaszona() { [ "$(nieprzezroczystosc "$1")" -eq 150 ]; }
pelna() { [ "$(nieprzezroczystosc "$1")" -eq 255 ]; }

xdotool mousemove 900 800
wiszka_start
czekaj_na_okna 1
okno=$(okna)
read -r x y <<<"$(okno_pozycja "$okno")"

# The pointer has not been on the note: it fades to the dimmed 150 on its own.
czekaj 60 "the note to fade" przygaszona "$okno" ||
  fail "opacity $(nieprzezroczystosc "$okno") with the pointer away"
# Twice in and out: the window manager hears every change without any other X event.
for runda in 1 2; do
  xdotool mousemove --sync $((x + 20)) $((y + 30))
  czekaj 30 "the note to come back" pelna "$okno" ||
    fail "opacity $(nieprzezroczystosc "$okno") with the pointer on the note"
  zrzut "pelna-$runda"
  xdotool mousemove --sync 900 800
  czekaj 60 "the note to fade" przygaszona "$okno" ||
    fail "opacity $(nieprzezroczystosc "$okno") after the pointer left"
  zrzut "przygaszona-$runda"
done

# na_notatke: the pointer onto the note's title, and the note opaque again.
na_notatke() {
  xdotool mousemove --sync $((x + 20)) $((y + 5))
  czekaj 30 "the note to come back" pelna "$okno" ||
    fail "opacity $(nieprzezroczystosc "$okno") with the pointer on the note"
}
# menu KEYS...: the note's menu opened on its title and left with the keys.
menu() {
  xdotool click 3
  czekaj 30 "the note's menu" _e2e_menu_widoczne || fail "the note's menu did not open"
  xdotool key "$@"
  czekaj 30 "the menu to close" menu_zamkniete || fail "the note's menu stayed open"
}
odejdz() {
  xdotool mousemove --sync 900 800
  czekaj 60 "the note to fade $1" przygaszona "$okno" ||
    fail "opacity $(nieprzezroczystosc "$okno") after the pointer left $1"
  zrzut "przygaszona-$2"
}

# The menu closed by Escape, the pointer still on the note; then it leaves.
na_notatke
menu Escape
odejdz "after its menu was closed" menu-escape
# The pointer leaves while the menu is open, and an item is picked: "Tytuł -> do schowka",
# third from the bottom.
na_notatke
xdotool click 3
czekaj 30 "the note's menu" _e2e_menu_widoczne || fail "the note's menu did not open"
xdotool mousemove --sync 900 800
xdotool key Up Up Up Return
czekaj 30 "the menu to close" menu_zamkniete || fail "the note's menu stayed open"
czekaj 60 "the note to fade after a menu item" przygaszona "$okno" ||
  fail "opacity $(nieprzezroczystosc "$okno") after a menu item was picked away from the note"
zrzut przygaszona-menu-pozycja

# "Alarm" from the menu, then its "Anuluj" clicked: the pointer is on the dialog, not the note.
alarm_dialog() { jest_okno Alarm; }
na_notatke
menu Down Down Down Down Down Return
czekaj 30 "the alarm dialog" alarm_dialog || fail "the alarm dialog did not open"
zrzut dialog-alarmu
klik_w_oknie "$(okna_o_nazwie Alarm)" 165 275
czekaj 30 "the alarm dialog to close" nie_ma_okna Alarm || fail "Anuluj did not close the alarm dialog"
czekaj 60 "the note to fade after the alarm dialog" przygaszona "$okno" ||
  fail "opacity $(nieprzezroczystosc "$okno") after the alarm dialog was cancelled away from the note"
zrzut przygaszona-po-alarmie

# Another program's window over the right half of the note: the pointer goes onto the note,
# onto that window, then away.
read -r w h <<<"$(xwininfo -id "$okno" | awk '/^  Width:/{w=$2} /^  Height:/{h=$2} END{print w, h}')"
# Its frame's title bar sits above the place asked for.
xlogo -geometry "$((w / 2))x$((h + 60))+$((x + w / 2))+$((y - 40))" &
XLOGO_PID=$!
logo_widoczne() { xdotool search --onlyvisible --class xlogo >/dev/null 2>&1; }
czekaj 30 "the window over the note" logo_widoczne || fail "xlogo did not appear"
logo=$(xdotool search --onlyvisible --class xlogo | head -n1)
read -r lx ly <<<"$(okno_pozycja "$logo")"
[ "$lx" -gt "$x" ] && [ "$lx" -lt $((x + w)) ] && [ "$ly" -le $((y + 5)) ] ||
  fail "the window over the note is at $lx $ly, the note at $x $y ($w x $h)"
na_notatke
zrzut pod-oknem
xdotool mousemove --sync $((lx + 5)) $((y + 5))
xdotool mousemove --sync 900 800
czekaj 60 "the note to fade after leaving through the window over it" przygaszona "$okno" ||
  fail "opacity $(nieprzezroczystosc "$okno") after the pointer left through a window lying over the note"
zrzut przygaszona-pod-oknem
kill "$XLOGO_PID"
wait "$XLOGO_PID" 2>/dev/null || true
wiszka_stop
