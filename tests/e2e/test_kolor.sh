# A colour chosen from a note's "Kolor" submenu shows at once, lands in the note file and is
# there again after a restart; the other note keeps the settings' colours throughout.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 100 120 "Zakupy" "mleko"
notatka_zapisz 0001 400 120 "Inna" "notatka"
ustawienia_zapisz

# Green: the title's gradient starts at C5E1A5 and the body is F1F8E9 (stored 0x00BBGGRR).
tytul=C5E1A5
tlo=F1F8E9
zielona() { ma_kolor "$1" "$tytul" && ma_kolor "$1" "$tlo"; }
w_ustawieniach() { ! ma_kolor "$1" "$tlo" && ma_kolor "$1" FF8000; }

wiszka_start
czekaj_na_okna 2
notatka=$(okno_w 100 120) || fail "no note at 100 120"
inna=$(okno_w 400 120) || fail "no note at 400 120"
w_ustawieniach "$notatka" || fail "the note is not in the settings' colours at the start"

# "Kolor" is the sixth item; its submenu opens on its first colour, and green is the seventh.
xdotool mousemove --sync 120 145 click 3
czekaj 30 "the note's menu" _e2e_menu_widoczne || fail "the note's menu did not open"
xdotool key Down Down Down Down Down Down Right
zrzut menu-kolor
xdotool key Down Down Down Down Down Down Return
czekaj 30 "the note to turn green" zielona "$notatka" || fail "the note did not turn green"
zrzut zielona
w_ustawieniach "$inna" || fail "the other note changed its colours"
[ "$(notatka_wartosc 0000 TrescKolorTla)" = $((0xE9F8F1)) ] ||
  fail "the note file holds TrescKolorTla '$(notatka_wartosc 0000 TrescKolorTla)'"
[ -z "$(notatka_wartosc 0001 TrescKolorTla)" ] || fail "the other note's file got colours"

wiszka_stop
wiszka_start
czekaj_na_okna 2
notatka=$(okno_w 100 120) || fail "no note at 100 120 after the restart"
inna=$(okno_w 400 120) || fail "no note at 400 120 after the restart"
czekaj 30 "the note green after the restart" zielona "$notatka" || fail "the note lost its colour at the restart"
w_ustawieniach "$inna" || fail "the other note is not in the settings' colours after the restart"
zrzut po-restarcie
wiszka_stop
