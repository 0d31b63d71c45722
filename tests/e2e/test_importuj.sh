# Notes brought over from other programs with --importuj / --import: a start with the command
# starts the program and imports; given while the program runs, the running copy imports and
# the command ends at once with 0, saying on standard error what came over. Importing the same
# source again, also after a restart, adds nothing, and the source is never written.
source "$(dirname "$0")/harness.sh"

ustawienia_zapisz
cp -r "$E2E_ZRODLA/tests/data/import/." "$E2E_DIR/zrodla"
odcisk() { (cd "$E2E_DIR/zrodla" && find . -type f -exec sha1sum {} + | sort && find . -newer "$E2E_APP/wiszka.xml"); }
przed=$(odcisk)

# ma_wynik FILE BROUGHT SKIPPED FAILED: FILE tells the import's outcome. The English one is
# known by its numbers, whatever its wording, and by the Polish one not being there.
ma_wynik() {
  if [ "$E2E_JEZYK" = en ]; then
    ! grep -q Przeniesiono "$1" && sed 's/[^0-9]\+/ /g; s/^ //; s/ $//' "$1" | grep -qx "$2 $3 $4"
  else
    grep -qF "Przeniesiono wiszek: $2, pominięto (już są): $3, nieudane: $4." "$1"
  fi
}
ile_plikow() { ls "$E2E_WISZKI" | grep -c '\.wk$' || true; }
# importuj STDERR_FILE SOURCE: the command against the running copy, which must end with 0.
importuj() {
  timeout 120 "$E2E_APP/wiszka" --importuj "$2" 2>"$1" || fail "the command ended with status $? ($(cat "$1"))"
}

# No copy runs: the command starts one, which imports xpad's two pads (the third names a
# content file that is not there, and says so).
"$E2E_APP/wiszka" --importuj "$E2E_DIR/zrodla/xpad" >>"$E2E_LOG" 2>"$E2E_DIR/start.err" &
E2E_PID=$!
czekaj 60 "the tray icon to dock" _e2e_ikona_gotowa || fail "no tray icon"
czekaj_na_okna 2
# The outcome is written once the notes are made, which may be after their windows show.
czekaj 60 "the import's outcome" ma_wynik "$E2E_DIR/start.err" 2 0 0 ||
  fail "the start said: $(cat "$E2E_DIR/start.err")"
grep -q "content-ZGONE1" "$E2E_DIR/start.err" || fail "the missing content file was not named: $(cat "$E2E_DIR/start.err")"
[ "$(ile_plikow)" -eq 2 ] || fail "the notes folder holds $(ls "$E2E_WISZKI")"
# The pad moved to 100,200 keeps its place.
czekaj 30 "the pad at its place" okno_w 100 200 || fail "no note at 100 200: $(pozycje)"
zrzut xpad

# The copy runs: a second start hands it the command and leaves.
importuj "$E2E_DIR/sticky.err" "$E2E_DIR/zrodla/sticky/notes.json"
ma_wynik "$E2E_DIR/sticky.err" 3 0 0 ||
  fail "the command said: $(cat "$E2E_DIR/sticky.err")"
czekaj_na_okna 5
kill -0 "$E2E_PID" || fail "the running copy has gone"
czekaj 30 "a Sticky note at its place" okno_w 120 80 || fail "no note at 120 80: $(pozycje)"
jest_okno "Spotkanie" || fail "no note titled Spotkanie"
zrzut sticky

importuj "$E2E_DIR/znowu.err" "$E2E_DIR/zrodla/xpad"
ma_wynik "$E2E_DIR/znowu.err" 0 2 0 ||
  fail "the second import said: $(cat "$E2E_DIR/znowu.err")"

# After a restart the notes remember where they came from.
wiszka_stop
wiszka_start
czekaj_na_okna 5
importuj "$E2E_DIR/restart.err" "$E2E_DIR/zrodla/sticky"
ma_wynik "$E2E_DIR/restart.err" 0 3 0 ||
  fail "the import after the restart said: $(cat "$E2E_DIR/restart.err")"
czekaj_na_okna 5
[ "$(ile_plikow)" -eq 5 ] || fail "the notes folder holds $(ls "$E2E_WISZKI")"

# A source that is not there is refused before anything is handed over.
kod=0
"$E2E_APP/wiszka" --import "$E2E_DIR/brak" 2>"$E2E_DIR/brak.err" || kod=$?
[ "$kod" -eq 2 ] || fail "a missing source ended with $kod"
wiszka_stop
[ "$(odcisk)" = "$przed" ] || fail "the import changed its source"
