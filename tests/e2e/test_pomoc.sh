# The first start without a settings file adds the help note under the next free name and
# writes the settings, so the next start adds none; "Zamknij" in the tray menu saves the
# help note and ends the program.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 100 100 "Stara" "notatka"
[ ! -e "$E2E_APP/wiszka.xml" ]

wiszka_start
czekaj_na_okna 2
[ -f "$E2E_WISZKI/0001.wk" ] || fail "the help note has no file 0001.wk"
[ -f "$E2E_APP/wiszka.xml" ] || fail "the first start wrote no settings file"
zrzut pomoc

# "Zamknij" is the menu's last item.
tray_menu Up Return
kod=0
wait "$E2E_PID" || kod=$?
E2E_PID=
[ "$kod" -eq 0 ] || fail "Zamknij ended wiszka with status $kod"
[ "$(notatka_wartosc 0001 Caption)" = "Informacje o programie" ] || fail "the help note's title was not saved"
head -c 11 "$E2E_WISZKI/0001.wkt" | tail -c 8 | grep -q '^Wiszka:' || fail "the help text was not saved"
[ "$(notatka_wartosc 0000 Caption)" = Stara ] || fail "0000.wk lost its title"

wiszka_start
czekaj_na_okna 2
[ ! -e "$E2E_WISZKI/0002.wk" ] || fail "the second start added another help note"
wiszka_stop
