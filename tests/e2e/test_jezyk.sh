# The language a desktop gets: a German one, for which Wiszka has no texts, gets English
# (the help note, --help, the command line's errors), not the program's own Polish; a Polish
# one gets Polish, --help too.
source "$(dirname "$0")/harness.sh"

unset LC_ALL LC_MESSAGES LANGUAGE

# pierwsza_linia LANG: the first line of --help under that locale.
pierwsza_linia() { LANG=$1 "$E2E_APP/wiszka" --help | head -n1; }
[ "$(pierwsza_linia pl_PL.UTF-8)" = "Użycie: wiszka [OPCJA | POLECENIE]" ] ||
  fail "--help under pl_PL begins: $(pierwsza_linia pl_PL.UTF-8)"
[ "$(pierwsza_linia de_DE.UTF-8)" = "Usage: wiszka [OPTION | COMMAND]" ] ||
  fail "--help under de_DE begins: $(pierwsza_linia de_DE.UTF-8)"

# blad LANG: what an unknown argument brings on standard error under that locale.
blad() {
  local kod=0
  LANG=$1 "$E2E_APP/wiszka" --bogus 2>"$E2E_DIR/blad.txt" || kod=$?
  [ "$kod" -eq 2 ] || fail "an unknown argument ended wiszka with status $kod"
  head -n1 "$E2E_DIR/blad.txt"
}
[ "$(blad pl_PL.UTF-8)" = "wiszka: nieznany argument „--bogus”" ] || fail "under pl_PL: $(blad pl_PL.UTF-8)"
blad de_DE.UTF-8 | grep -q '^wiszka: [[:print:]]*--bogus' || fail "under de_DE: $(blad de_DE.UTF-8)"
! LC_ALL=C.UTF-8 grep -q '[ąćęłńóśźż]' "$E2E_DIR/blad.txt" || fail "Polish in the German desktop's error: $(cat "$E2E_DIR/blad.txt")"

# The first start on a German desktop: its help note is the English one.
export LANG=de_DE.UTF-8
wiszka_start
czekaj_na_okna 1
zrzut pomoc-de
# "Quit" is the tray menu's last item.
tray_menu Up Return
wait "$E2E_PID" || fail "wiszka ended with an error"
E2E_PID=
tytul=$(notatka_wartosc 0000 Caption)
[ -n "$tytul" ] && [ "$tytul" != "Informacje o programie" ] || fail "the help note's title is \"$tytul\""
! LC_ALL=C.UTF-8 grep -q '[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]' "$E2E_WISZKI/0000.wkt" || fail "Polish in the help note: $(cat "$E2E_WISZKI/0000.wkt")"
