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
# Xwayland without a root window to read: the screenshot is laid together from the notes'
# own pictures at their places.
zrzut_okien() {
  local w x y obraz=("-size" "1280x1024" "xc:black")
  E2E_KROK=$((E2E_KROK + 1))
  for w in $(okna); do
    read -r x y <<<"$(okno_pozycja "$w")"
    import -window "$w" "$E2E_DIR/okno-$w.png"
    obraz+=("$E2E_DIR/okno-$w.png" -geometry "+$x+$y" -composite)
  done
  convert "${obraz[@]}" "$(printf '%s/%02d-%s.png' "$E2E_ZRZUTY" "$E2E_KROK" "$1")"
}
zrzut_okien kwin

# Ctrl-drag the plain note under the on-top one: it snaps flush below it, left edges level.
dol=$((100 + $(okno_wysokosc "$na_wierzchu")))
ctrl_przyciagnij "$zwykla" 512 309 104 $((dol + 60)) $((dol + 6)) 100 "$dol"
zrzut_okien przyciagnieta

kill -TERM "$E2E_PID"
czekaj 60 "Wiszka to end" test ! -d "/proc/$E2E_PID" || fail "Wiszka did not end on SIGTERM"
E2E_PID=
[ "$(notatka_wartosc 0001 Left) $(notatka_wartosc 0001 Top)" = "100 $dol" ] ||
  fail "the snapped note was saved at $(notatka_wartosc 0001 Left) $(notatka_wartosc 0001 Top)"
