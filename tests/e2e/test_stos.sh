# The tray commands over all notes ask the X server for nothing a note does not need: no map
# of a note shown, no raise of notes already stacked in the wanted order, one unmap and one
# map per note to hide and show them all. The program talks to X through xtrace, which
# counts its requests.
source "$(dirname "$0")/harness.sh"
command -v xtrace >/dev/null || fail "xtrace is not installed (scripts/setup)"

N=12
for ((i = 0; i < N; i++)); do
  notatka_zapisz "$(printf '%04d' "$i")" $((20 + i * 70)) $((100 + i * 30)) "n$i" "treść $i"
done
ustawienia_zapisz

# A display number for the proxy that no server uses, picked at random.
while :; do
  proxy=$((200 + RANDOM % 700))
  [ -e "/tmp/.X11-unix/X$proxy" ] || [ -e "/tmp/.X$proxy-lock" ] || break
done
SLAD=$E2E_DIR/slad
xtrace -n -k -o "$SLAD" -d "$DISPLAY" -D ":$proxy" >>"$E2E_DIR/wiszka-xtrace.log" 2>&1 &
E2E_INNE+=($!)
czekaj 30 "the proxy to listen" test -S "/tmp/.X11-unix/X$proxy" || fail "xtrace did not start"
# xtrace passes no file descriptors, which Qt's shared-memory images need: without this
# the program's connection breaks now and then at its first image.
QT_XCB_NO_MITSHM=1 DISPLAY=:$proxy "$E2E_APP/wiszka" >>"$E2E_LOG" 2>&1 &
E2E_PID=$!
czekaj 60 "the tray icon to dock" _e2e_ikona_gotowa || fail "no tray icon"
czekaj_na_okna $N

# The notes from the bottom of the window manager's stack to its top, by their left edges
# (the note files' order).
stos() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ','); do
    xprop -id "$w" _NET_WM_PID 2>/dev/null | grep "= $E2E_PID\$" >/dev/null &&
      xwininfo -id "$w" 2>/dev/null | grep 'IsViewable' >/dev/null && okno_pozycja "$w" | cut -d' ' -f1
  done | tr '\n' ' '
}
w_kolejnosci=
for ((i = 0; i < N; i++)); do w_kolejnosci+="$((20 + i * 70)) "; done
stos_w_kolejnosci() { [ "$(stos)" = "$w_kolejnosci" ]; }

# znacznik: the trace's length now; od_znacznika: the requests since.
znacznik() { ZNACZNIK=$(wc -l <"$SLAD"); }
od_znacznika() { tail -n +$((ZNACZNIK + 1)) "$SLAD"; }
ile() { od_znacznika | grep -c -E "$1" || true; }
# A command ends with the last note taking the focus.
aktywacja() { od_znacznika | grep 'SendEvent' | grep -q '_NET_ACTIVE_WINDOW'; }
MAP=' Request\([0-9]+\): MapWindow '
UNMAP=' Request\([0-9]+\): UnmapWindow '
RAISE=' Request\([0-9]+\): ConfigureWindow .*stack-mode'

czekaj 60 "the notes stacked in their order" stos_w_kolejnosci || fail "start-up stack: $(stos)"

# Shown and stacked in order: a left click maps and raises nothing.
znacznik
tray_klik 1
czekaj 60 "the last note to take the focus" aktywacja || fail "show all did not end"
[ "$(ile "$MAP")" -eq 0 ] || fail "show all while shown mapped $(ile "$MAP") windows"
[ "$(ile "$RAISE")" -eq 0 ] || fail "show all in order raised $(ile "$RAISE") windows"
zrzut w-kolejnosci

# The first note clicked comes to the top: the others go over it again, and only they.
# shellcheck disable=SC2046
xdotool mousemove $(($(okno_pozycja "$(okna | head -n1)" | cut -d' ' -f1) + 5)) 105 click 1
czekaj 60 "the first note on top" test "$(stos | awk '{print $NF}')" = 20 || fail "stack after the click: $(stos)"
znacznik
tray_klik 1
czekaj 60 "the notes stacked in their order" stos_w_kolejnosci || fail "stack after show all: $(stos)"
czekaj 60 "the last note to take the focus" aktywacja || fail "show all did not end"
[ "$(ile "$RAISE")" -eq $((N - 1)) ] || fail "show all raised $(ile "$RAISE") windows, not $((N - 1))"
zrzut pierwsza-pod-spodem

# Hide all: one unmap a note, nothing else mapped or raised.
znacznik
tray_klik 2
czekaj_na_okna 0
[ "$(ile "$UNMAP")" -eq $N ] || fail "hide all unmapped $(ile "$UNMAP") windows"
[ "$(ile "$MAP")" -eq 0 ] || fail "hide all mapped $(ile "$MAP") windows"

# Show all from hidden: one map a note; mapped in order they come on top in order, unraised.
znacznik
tray_klik 2
czekaj_na_okna $N
czekaj 60 "the last note to take the focus" aktywacja || fail "show all did not end"
czekaj 60 "the notes stacked in their order" stos_w_kolejnosci || fail "stack after showing: $(stos)"
[ "$(ile "$MAP")" -eq $N ] || fail "show all mapped $(ile "$MAP") windows"
# Qt restacks a window it is about to map, before the window manager has it: only what comes
# after the last map is raised.
po_mapach=$(od_znacznika | awk -v m="$MAP" -v r="$RAISE" '$0 ~ m { n = 0 } $0 ~ r { n++ } END { print n + 0 }')
[ "$po_mapach" -eq 0 ] || fail "show all from hidden raised $po_mapach windows"
zrzut pokazane
wiszka_stop
