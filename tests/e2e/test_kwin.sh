# KDE Plasma's Wayland session: KWin on a virtual output with Xwayland, Wiszka started by
# KWin with WAYLAND_DISPLAY and DISPLAY set as a Plasma login sets them. Wiszka takes X11,
# so its notes open at their stored places, the on-top one is kept above, a note the
# pointer is not on fades (the opacity goes to the compositor through Xwayland), and a
# Ctrl-drag snaps one note under another.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 100 100 "Na wierzchu" "zawsze widać" '<StayOnTop>T</StayOnTop>'
notatka_zapisz 0001 500 300 "Zwykła" "zanika"
ustawienia_zapisz '<AlphaBlend><OpoznMinus>300</OpoznMinus></AlphaBlend>'

# What KWin starts: the session's program, which tells the test its PID and displays.
cat >"$E2E_DIR/sesja.sh" <<'KONIEC'
#!/bin/bash
echo "$$ $DISPLAY $WAYLAND_DISPLAY" >"$1/sesja.tmp"
mv "$1/sesja.tmp" "$1/sesja"
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
exec "$1/app/wiszka" >>"$1/wiszka.log" 2>&1
KONIEC
chmod +x "$E2E_DIR/sesja.sh"

kwin_sesja --xwayland
[ -n "$x_kwin" ] && [ -n "$wayland_kwin" ] || fail "KWin set DISPLAY '$x_kwin' and WAYLAND_DISPLAY '$wayland_kwin'"
export DISPLAY=$x_kwin

czekaj_na_okna 2
grep -q "notes cannot keep their places" "$E2E_DIR/wiszka.log" && fail "Wiszka took Wayland, not X11"
na_wierzchu=$(okno_w 100 100) || fail "no note at its stored place 100 100: $(pozycje | tr '\n' ';')"
zwykla=$(okno_w 500 300) || fail "no note at its stored place 500 300: $(pozycje | tr '\n' ';')"
okno_na_wierzchu "$na_wierzchu" || fail "the on-top note is not kept above"
! okno_na_wierzchu "$zwykla" || fail "the plain note is kept above"

nieprzezroczystosc() {
  local v
  v=$(xprop -id "$1" _NET_WM_WINDOW_OPACITY | sed -n 's/.* = //p')
  if [ -z "$v" ]; then echo 255; else echo $((v * 255 / 4294967295)); fi
}
przygaszona() { [ "$(nieprzezroczystosc "$1")" -eq 150 ]; }
czekaj 60 "the plain note to fade" przygaszona "$zwykla" ||
  fail "opacity $(nieprzezroczystosc "$zwykla") with the pointer away"
# Screenshots as the KWin session of the harness takes them: Xwayland has no root window to read.
E2E_SESJA=kwin
zrzut kwin

# Ctrl-drag the plain note under the on-top one: it snaps flush below it, left edges level.
dol=$((100 + $(okno_wysokosc "$na_wierzchu")))
ctrl_przyciagnij "$zwykla" 512 309 104 $((dol + 60)) $((dol + 6)) 100 "$dol"
zrzut przyciagnieta

# Another program's window takes the focus, and a note made now shows beside the others:
# KWin hides a program's tool windows while it is not active, unless they are transient for
# none of its other windows.
xmessage -center "inny program" >/dev/null 2>&1 &
E2E_INNE+=($!)
czekaj 30 "the other program's window" xdotool search --onlyvisible --class Xmessage || fail "xmessage showed no window"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --class Xmessage | head -n1)"
inny_aktywny() { xprop -id "$(xdotool getactivewindow)" WM_CLASS | grep -q '"Xmessage"'; }
czekaj 30 "the other program to be active" inny_aktywny ||
  fail "the other program did not take the focus"
timeout 60 "$E2E_APP/wiszka" --nowa "trzecia" || fail "--nowa ended with status $?"
czekaj_na_okna 3
zrzut inny-program

kill -TERM "$E2E_PID"
czekaj 60 "Wiszka to end" test ! -d "/proc/$E2E_PID" || fail "Wiszka did not end on SIGTERM"
E2E_PID=
[ "$(notatka_wartosc 0001 Left) $(notatka_wartosc 0001 Top)" = "100 $dol" ] ||
  fail "the snapped note was saved at $(notatka_wartosc 0001 Left) $(notatka_wartosc 0001 Top)"
