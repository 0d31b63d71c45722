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
