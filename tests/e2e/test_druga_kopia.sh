# A second start on the same notes folder opens nothing twice: it makes the running copy
# show all its notes, as a left click on the tray icon does, and exits.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 150 150 "Pierwsza" "jeden"
notatka_zapisz 0001 450 150 "Druga" "dwa"
ustawienia_zapisz

wiszka_start
czekaj_na_okna 2
tray_klik 2
czekaj_na_okna 0
zrzut ukryte

timeout 60 "$E2E_APP/wiszka" >>"$E2E_DIR/wiszka-druga.log" 2>&1 || fail "the second start did not exit cleanly"
czekaj_na_okna 2
kill -0 "$E2E_PID" || fail "the first copy has gone"
[ "$(ls "$E2E_WISZKI" | wc -l)" -eq 4 ] || fail "the second start changed the notes folder: $(ls "$E2E_WISZKI")"
zrzut pokazane-przez-druga
wiszka_stop

# Two copies started at one moment, round after round: one runs and shows the notes, the
# other calls it and leaves; the notes folder stays as it was.
skonczyl() {
  local stan
  stan=$(ps -o stat= -p "$1" || true)
  [ -z "$stan" ] || [[ $stan == Z* ]]
}
jedna_skonczyla() { skonczyl "$1" || skonczyl "$2"; }
for runda in $(seq 1 "${RUNDY:-30}"); do
  "$E2E_APP/wiszka" >>"$E2E_LOG" 2>&1 &
  a=$!
  "$E2E_APP/wiszka" >>"$E2E_LOG" 2>&1 &
  b=$!
  if ! czekaj 60 "one copy of two to leave" jedna_skonczyla "$a" "$b"; then
    kill -KILL "$b"
    wait "$b" || true
    E2E_PID=$a
    fail "round $runda: both copies run"
  fi
  if skonczyl "$a"; then odeszla=$a E2E_PID=$b; else odeszla=$b E2E_PID=$a; fi
  wait "$odeszla" || fail "round $runda: the copy that left ended with status $?"
  skonczyl "$E2E_PID" && fail "round $runda: no copy runs"
  czekaj_na_okna 2
  wiszka_stop
  [ "$(ls "$E2E_WISZKI" | wc -l)" -eq 4 ] || fail "round $runda changed the notes folder: $(ls "$E2E_WISZKI")"
done
echo "${RUNDY:-30} rounds of two copies at once: one ran every time"
