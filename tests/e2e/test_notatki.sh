# Notes open where their files say, a new note from the tray menu takes the lowest free
# name at once, middle clicks on the tray icon hide and show all notes, and SIGTERM saves
# every note so that a restart shows them unchanged.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 100 120 "Zakupy" "mleko"
notatka_zapisz 0002 400 150 "Praca" "raport"
notatka_zapisz 0003 700 300 "Dom" "pranie"
ustawienia_zapisz

wiszka_start
czekaj_na_okna 3
zrzut trzy-notatki
[ "$(pozycje)" = "$(printf '100 120\n400 150\n700 300')" ] || fail "notes not at their stored places: $(pozycje)"

# "Dodaj" is the menu's first item.
tray_menu Down Return
czekaj_na_okna 4
[ -f "$E2E_WISZKI/0001.wk" ] || fail "the new note was not written at once as 0001.wk"
[ ! -e "$E2E_WISZKI/0004.wk" ] || fail "the new note did not take the lowest free name"
zrzut nowa-notatka

tray_klik 2
czekaj_na_okna 0
zrzut ukryte
tray_klik 2
czekaj_na_okna 4
zrzut pokazane

# "Wszystkie wiszki" > "Ustaw "Zawsze na wierzchu"": a change that only closing saves.
tray_menu Down Down Down Right Return
czekaj 30 "every note on top" wszystkie_na_wierzchu || fail "the notes are not on top"
przed=$(stan_okien)
wiszka_stop
for n in 0000 0001 0002 0003; do
  [ "$(notatka_wartosc $n StayOnTop)" = T ] || fail "$n.wk was not saved at SIGTERM"
done
for n in "0000 Zakupy" "0002 Praca" "0003 Dom"; do
  read -r plik tytul <<<"$n"
  [ "$(notatka_wartosc "$plik" Caption)" = "$tytul" ] || fail "$plik.wk lost its title $tytul"
done

wiszka_start
czekaj_na_okna 4
czekaj 30 "every note on top" wszystkie_na_wierzchu || fail "the notes came back without stay-on-top"
[ "$(stan_okien)" = "$przed" ] || fail "after a restart the notes differ:
$przed
----
$(stan_okien)"
zrzut po-restarcie
wiszka_stop
