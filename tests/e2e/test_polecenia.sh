# The commands on all notes: --nowa (with a text or the clipboard's), --pokaz, --ukryj,
# --przelacz and --lista, each given while a copy runs (it acts, the command ends at once
# with 0) and while none runs (the command starts the program, which then acts). Run with
# the argument "magistrala" inside a private session bus of dbus-run-session: the commands
# reach the running copy over D-Bus, and the service's methods are called with dbus-send.
# Without it there is no session bus and the commands go over the folder's socket.
# Run as: bash test_polecenia.sh WISZKA_BINARY SHOTS_FOLDER BUILD_FOLDER [magistrala]
if [ "${4:-}" = magistrala ] && [ -z "${E2E_MAGISTRALA:-}" ]; then
  exec dbus-run-session -- env E2E_MAGISTRALA=1 bash "$0" "$@"
fi
magistrala=${DBUS_SESSION_BUS_ADDRESS:-}
source "$(dirname "$0")/harness.sh"
# The virtual display takes the bus away so that the tray is the X11 one; the test wants it.
if [ -n "${E2E_MAGISTRALA:-}" ]; then export DBUS_SESSION_BUS_ADDRESS=$magistrala; fi
# KDE Plasma's session has a bus of its own.
if [ "$E2E_SESJA" = kwin ]; then E2E_MAGISTRALA=1; fi
okno_listy=$(napis "Lista wiszek" "Note List")

notatka_zapisz 0000 150 150 "Pierwsza" "jeden"
notatka_zapisz 0001 450 150 "Druga" "dwa"
ustawienia_zapisz

# polecenie ARGS...: the command against the running copy; it must end at once with 0 and
# leave the copy running.
polecenie() {
  timeout 60 "$E2E_APP/wiszka" "$@" 2>>"$E2E_DIR/polecenia.err" ||
    fail "'$*' ended with status $? ($(cat "$E2E_DIR/polecenia.err"))"
  kill -0 "$E2E_PID" || fail "the running copy has gone after '$*'"
}
# start_z ARGS...: no copy runs; the command starts one.
start_z() {
  "$E2E_APP/wiszka" "$@" >>"$E2E_LOG" 2>&1 &
  E2E_PID=$!
  czekaj 60 "the tray icon to dock" _e2e_ikona_gotowa || fail "no tray icon after '$*'"
}
# tresc NUMBER: the body file's text, without its byte-order mark and line breaks.
tresc() { sed '1s/^\xef\xbb\xbf//' "$E2E_WISZKI/$1.wkt" | tr -d '\r'; }
ma_tresc() { [ "$(tresc "$1")" = "$2" ]; }
wlasciciel() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:pl.wiszka.Wiszka | grep -q 'boolean true'
}

# A new note from a command that starts the program.
start_z --nowa "Żółw z wiersza"
czekaj_na_okna 3
czekaj 30 "the new note's body file" ma_tresc 0002 "Żółw z wiersza" || fail "0002.wkt holds: $(tresc 0002)"
if [ -n "${E2E_MAGISTRALA:-}" ]; then
  czekaj 30 "the name on the bus" wlasciciel || fail "the running copy holds no name on the bus"
fi
zrzut nowa-przy-starcie
if [ -n "${E2E_MAGISTRALA:-}" ]; then
  # What the later starts send on the bus, to tell that they took it rather than the socket.
  dbus-monitor --session "interface='pl.wiszka.Wiszka'" >"$E2E_DIR/monitor.log" 2>&1 &
  E2E_INNE+=($!)
  czekaj 30 "the bus monitor" grep -q NameAcquired "$E2E_DIR/monitor.log" || fail "no bus monitor"
fi

# The same while it runs.
polecenie --new "Druga z wiersza"
czekaj_na_okna 4
czekaj 30 "the second new note's body file" ma_tresc 0003 "Druga z wiersza" || fail "0003.wkt holds: $(tresc 0003)"
# xclip holds the clipboard in the foreground until the test ends it.
printf 'Ze schowka' >"$E2E_DIR/schowek"
xclip -selection clipboard -i -quiet "$E2E_DIR/schowek" >/dev/null 2>&1 &
E2E_INNE+=($!)
schowek_gotowy() { [ "$(xclip -selection clipboard -o)" = "Ze schowka" ]; }
czekaj 30 "the clipboard's text" schowek_gotowy || fail "xclip holds no clipboard"
polecenie --nowa --ze-schowka
czekaj_na_okna 5
czekaj 30 "the clipboard's note" ma_tresc 0004 "Ze schowka" || fail "0004.wkt holds: $(tresc 0004)"

# All notes hidden, shown and toggled, as the tray does.
polecenie --ukryj
czekaj_na_okna 0
zrzut ukryte
polecenie --pokaz
czekaj_na_okna 5
polecenie --przelacz
czekaj_na_okna 0
polecenie --toggle
czekaj_na_okna 5
polecenie --lista zolw
czekaj 30 "the notes list" jest_okno "$okno_listy" || fail "--lista opened no notes list"
[ "$(ls "$E2E_WISZKI" | grep -c '\.wk$')" -eq 5 ] || fail "the notes folder holds $(ls "$E2E_WISZKI")"
if [ -n "${E2E_MAGISTRALA:-}" ]; then
  for metoda in NewNote HideAll ShowAll Toggle ShowList; do
    grep -q "member=$metoda\$" "$E2E_DIR/monitor.log" || fail "no $metoda went over the bus: $(cat "$E2E_DIR/monitor.log")"
  done
fi
wiszka_stop

# Each command when no copy runs: the start does it.
start_z --ukryj
czekaj_na_okna 0
wiszka_stop
start_z --przelacz
czekaj_na_okna 0
polecenie --pokaz
czekaj_na_okna 5
wiszka_stop
start_z --show
czekaj_na_okna 5
wiszka_stop
start_z --list
# The notes and the list.
czekaj_na_okna 6
jest_okno "$okno_listy" || fail "--list opened no notes list"
wiszka_stop
[ "$(ls "$E2E_WISZKI" | grep -c '\.wk$')" -eq 5 ] || fail "the starts changed the notes folder: $(ls "$E2E_WISZKI")"

if [ -z "${E2E_MAGISTRALA:-}" ]; then exit 0; fi

# The service's methods, as any program of the session calls them.
wiszka_start
czekaj_na_okna 5
czekaj 30 "the name on the bus" wlasciciel || fail "the running copy holds no name on the bus"
metoda() {
  timeout 60 dbus-send --session --print-reply --dest=pl.wiszka.Wiszka /pl/wiszka/Wiszka "pl.wiszka.Wiszka.$@"
}
opis=$(timeout 60 dbus-send --session --print-reply --dest=pl.wiszka.Wiszka /pl/wiszka/Wiszka \
  org.freedesktop.DBus.Introspectable.Introspect) || fail "no introspection"
for wpis in '<method name="ListNotes">' '<arg type="a(isb)" direction="out"/>' '<method name="ShowNote">' \
  '<method name="NewNote">' '<method name="ShowList">'; do
  grep -qF "$wpis" <<<"$opis" || fail "the interface lacks $wpis: $opis"
done
metoda NewNote string:"Z magistrali" >/dev/null || fail "NewNote failed"
czekaj_na_okna 6
czekaj 30 "the bus's note" ma_tresc 0005 "Z magistrali" || fail "0005.wkt holds: $(tresc 0005)"
[ -f "$E2E_WISZKI/0005.wk" ] || fail "no note file for the bus's note"
lista=$(metoda ListNotes) || fail "ListNotes failed"
for numer in 0 1 2 3 4 5; do
  grep -q "int32 $numer\$" <<<"$lista" || fail "ListNotes lacks note $numer: $lista"
done
grep -q 'string "Pierwsza"' <<<"$lista" || fail "ListNotes lacks the title Pierwsza: $lista"
grep -q 'boolean true' <<<"$lista" && fail "ListNotes says a shown note is hidden: $lista"

metoda HideAll >/dev/null || fail "HideAll failed"
czekaj_na_okna 0
metoda ListNotes | grep -q 'boolean false' && fail "ListNotes says a hidden note is shown"
metoda ShowAll >/dev/null || fail "ShowAll failed"
czekaj_na_okna 6
metoda Toggle >/dev/null || fail "Toggle failed"
czekaj_na_okna 0
metoda Toggle >/dev/null || fail "Toggle failed"
czekaj_na_okna 6
metoda HideAll >/dev/null
czekaj_na_okna 0
metoda ShowNote int32:1 | grep -q 'boolean true' || fail "ShowNote did not find note 1"
czekaj_na_okna 1
jest_okno "Druga" || fail "ShowNote showed another note"
zrzut jedna-pokazana
metoda ShowNote int32:77 | grep -q 'boolean false' || fail "ShowNote found a note that is not there"
metoda ShowList string:"dwa" >/dev/null || fail "ShowList failed"
metoda Bogus >/dev/null 2>&1 && fail "the service took a method it does not have"
kill -0 "$E2E_PID" || fail "the running copy has gone"
wiszka_stop
[ "$(ls "$E2E_WISZKI" | grep -c '\.wk$')" -eq 6 ] || fail "the notes folder holds $(ls "$E2E_WISZKI")"
