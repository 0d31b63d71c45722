# Start-up: the notes appear stacked in the order of their files with the last one active,
# whether or not each took the focus on its way; hiding and showing them all from the tray
# gives the same order and the same active note again. Started while another program's
# window is active, the notes still open above it.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 100 100 "Pierwsza" "a"
notatka_zapisz 0001 120 110 "Druga" "b"
notatka_zapisz 0002 140 120 "Trzecia" "c"
notatka_zapisz 0003 160 130 "Czwarta" "d"
ustawienia_zapisz

tytul() { xprop -id "$1" _NET_WM_NAME | sed -n 's/.* = "\(.*\)"$/\1/p'; }
# The notes' titles from the bottom of the stack to its top.
stos() {
  local w nasze
  nasze=" $(okna | tr '\n' ' ') "
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ','); do
    case "$nasze" in *" $w "*) tytul "$w" ;; esac
  done | tr '\n' ' '
}
aktywna() {
  local w
  w=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')
  [ "$w" != 0x0 ] && tytul "$w"
}
_stan_oczekiwany() { [ "$(stos)" = "Pierwsza Druga Trzecia Czwarta " ] && [ "$(aktywna)" = Czwarta ]; }
sprawdz_stan() {
  czekaj 30 "the notes stacked in file order, the last active" _stan_oczekiwany ||
    fail "$1: stack bottom to top '$(stos)', active '$(aktywna || true)'"
}

wiszka_start
czekaj_na_okna 4
sprawdz_stan "after start-up"
zrzut start

tray_klik 2
czekaj_na_okna 0
tray_klik 2
czekaj_na_okna 4
sprawdz_stan "after hiding and showing all"
zrzut pokazane
wiszka_stop

xlogo -geometry 300x300+90+90 &
XLOGO_PID=$!
logo_widoczne() { xdotool search --onlyvisible --class xlogo >/dev/null 2>&1; }
czekaj 30 "the other program's window" logo_widoczne || fail "xlogo did not appear"
logo=$(printf '0x%x' "$(xdotool search --onlyvisible --class xlogo | head -n1)")
xdotool windowactivate --sync "$logo"
logo_aktywne() { [ "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p')" = "$logo" ]; }
czekaj 30 "the other program's window to be active" logo_aktywne || fail "xlogo did not become active"
# The other window and the notes from the bottom of the stack to its top.
stos_z_logo() {
  local w nasze
  nasze=" $(okna | tr '\n' ' ') "
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ','); do
    if [ "$w" = "$logo" ]; then echo logo; else case "$nasze" in *" $w "*) tytul "$w" ;; esac; fi
  done | tr '\n' ' '
}
_nad_logo() { [ "$(stos_z_logo)" = "logo Pierwsza Druga Trzecia Czwarta " ]; }
wiszka_start
czekaj_na_okna 4
czekaj 30 "the notes above the active window, in file order" _nad_logo ||
  fail "started under an active window: stack bottom to top '$(stos_z_logo)'"
zrzut nad-oknem
wiszka_stop
kill "$XLOGO_PID"
wait "$XLOGO_PID" 2>/dev/null || true
