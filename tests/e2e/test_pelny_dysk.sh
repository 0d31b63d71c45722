# A full disk: the notes folder is a small tmpfs filled to the brim. Ending an edit fails
# with the standard message box, the old files stay whole and no temporary file is left,
# the program keeps running, and once space is freed the next save succeeds. At the end of
# the session a full disk puts up no box: the errors go to standard error, what was typed
# goes to a rescue copy in the state folder, and the program ends; the next start shows the
# rescue copy as a new note.
# The mount needs a mount namespace of its own: the script runs itself again inside one.
if [ -z "${WISZKA_E2E_PRZESTRZEN:-}" ]; then
  export WISZKA_E2E_PRZESTRZEN=1
  if [ "$(id -u)" -eq 0 ]; then opcje=(-m); else opcje=(-r -m); fi
  exec unshare "${opcje[@]}" --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/harness.sh"

mount -t tmpfs -o size=256k wiszka-e2e "$E2E_WISZKI" || fail "cannot mount a tmpfs"
# The harness's own end reads the script's status, so it is handed on past the unmount.
trap 'kod=$?; umount -l "$E2E_WISZKI" 2>/dev/null || true; (exit $kod); _e2e_koniec' EXIT
notatka_zapisz 0000 200 150 "Zakupy" "mleko"
notatka_zapisz 0001 500 150 "Praca" "raport"
ustawienia_zapisz

zapelnij() { dd if=/dev/zero of="$E2E_WISZKI/wypelnienie" bs=4k 2>/dev/null || true; }
zachowaj() { mkdir -p "$E2E_DIR/przed" && cp "$E2E_WISZKI"/*.wk* "$E2E_DIR/przed/"; }
bez_zmian() {
  local f
  for f in "$E2E_DIR"/przed/*; do
    cmp -s "$f" "$E2E_WISZKI/$(basename "$f")" || fail "$(basename "$f") changed on a full disk"
  done
  [ -z "$(find "$E2E_WISZKI" -name '*.zapis-*')" ] || fail "a failed save left a temporary file"
}
okno_bledu() { xdotool search --onlyvisible --pid "$E2E_PID" --name '^Wiszka$' 2>/dev/null | sed -n 1p; }
ma_okno_bledu() { [ -n "$(okno_bledu)" ]; }
zyje() { kill -0 "$E2E_PID" 2>/dev/null; }
skonczyl() { ! zyje; }

wiszka_start
czekaj_na_okna 2
zachowaj
zapelnij
okno=$(okna | sed -n 1p)
read -r x y <<<"$(okno_pozycja "$okno")"
xdotool mousemove $((x + 12)) $((y + 9)) click --repeat 2 --delay 80 1
xdotool type --delay 60 " X"
xdotool key Return
czekaj 30 "the error message box" ma_okno_bledu || fail "no error message on a full disk"
zrzut pelny-dysk
bez_zmian
zyje || fail "the program ended on a full disk"
# Space freed while the box waits: the end of the session closes it, and the saves succeed.
rm -f "$E2E_WISZKI/wypelnienie"
wiszka_stop
tytuly=$(notatka_wartosc 0000 Caption)$(notatka_wartosc 0001 Caption)
case "$tytuly" in
  *" X"*) ;;
  *) fail "the edit was not saved once space was freed: $tytuly" ;;
esac

# The end of the session on a full disk: no box, a line on standard error, the program ends.
rm -rf "$E2E_DIR/przed"
wiszka_start
czekaj_na_okna 2
zachowaj
zapelnij
# Something to write: a body edit left open (a save of unchanged bytes writes nothing, and
# a note file that cannot be written is passed over in silence).
read -r x y <<<"$(okno_pozycja "$(okna | sed -n 1p)")"
xdotool mousemove $((x + 12)) $((y + 28)) click --repeat 2 --delay 80 1
xdotool type --delay 60 " Y"
: >"$E2E_DIR/wiszka.log"
kill -TERM "$E2E_PID"
czekaj 30 "the program to end" skonczyl || fail "the program did not end on a full disk"
wait "$E2E_PID" || fail "the program ended with status $?"
E2E_PID=
grep -q "Nie można zapisać" "$E2E_DIR/wiszka.log" || fail "no error on standard error: $(cat "$E2E_DIR/wiszka.log")"
bez_zmian
kopia=$(sed -n 's/.*jej kopia ratunkowa jest w "\(.*\)"\.$/\1/p' "$E2E_DIR/wiszka.log" | sed -n 1p)
[ "$(dirname "$kopia")" = "$XDG_STATE_HOME/wiszka" ] || fail "no rescue copy named on standard error: $(cat "$E2E_DIR/wiszka.log")"
grep -q " Y" "${kopia}t" || fail "the rescue copy lacks the typed text"

# Space freed, the next start shows the rescue copy as a new note, and the copy goes.
rm -f "$E2E_WISZKI/wypelnienie"
wiszka_start
czekaj_na_okna 3
zrzut kopia-ratunkowa
grep -q " Y" "$E2E_WISZKI/0002.wkt" || fail "the new note lacks the typed text"
[ ! -e "$kopia" ] && [ ! -e "${kopia}t" ] || fail "the rescue copy stayed after it was brought back"
wiszka_stop
umount -l "$E2E_WISZKI"
