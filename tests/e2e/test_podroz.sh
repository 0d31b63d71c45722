# One user journey from the first start to the next one: the help note on a first start,
# "Dodaj" from the tray, a Polish shopping list typed into the new note, the note collapsed
# with the middle button, a second note Ctrl-snapped under it, an alarm a minute ahead set in
# the note's "Alarm" dialog whose title then blinks, a new note colour in "Ustawienia",
# "Zamknij" from the tray, and a second start that finds everything as it was.
# Screenshots of every step are kept for review.
source "$(dirname "$0")/harness.sh"

# Starting with the system must not touch the real autostart folder.
export XDG_CONFIG_HOME=$E2E_DIR/config
[ ! -e "$E2E_APP/wiszka.xml" ] || fail "a settings file before the first start"

nizsze_niz() { [ "$(okno_wysokosc "$1")" -lt "$2" ]; }
tytul_zapisany() { [ "$(notatka_wartosc 0001 Caption)" = "$1" ]; }
# The body file as text, without its byte-order mark and CRs.
tresc() { tail -c +4 "$E2E_WISZKI/$1.wkt" | tr -d '\r'; }
tresc_zapisana() { [ "$(tresc 0001)" = "$1" ]; }
alarm_wlaczony() { [ "$(notatka_wartosc 0001 Alarm_Dziala)" = T ]; }
# moment_zapisany HHMMSS: the note file's alarm moment is today at that time, as days since
# 30 December 1899 on the wall clock, to within a second or two.
moment_zapisany() {
  local dzis
  dzis=$(date -u -d "$(date +%F)T${1:0:2}:${1:2:2}:${1:4:2}" +%s)
  awk -v a="$(notatka_wartosc 0001 Alarm_DateTime)" -v s="$dzis" \
    'BEGIN { d = a - (s / 86400 + 25569); exit !(a != "" && d < 0.00002 && d > -0.00002) }'
}
# tytul_piksel WINDOW: the colour of the title bar's ground near its left end.
tytul_piksel() { piksel "$1" 3 3; }
# zamknij_z_traya: "Zamknij", the tray menu's last item; waits until the program has ended.
zamknij_z_traya() {
  tray_menu Up Return
  local kod=0
  wait "$E2E_PID" || kod=$?
  E2E_PID=
  [ "$kod" -eq 0 ] || fail "Zamknij ended wiszka with status $kod"
}

# The title blinks: from its normal look to another look, back, and to the other one again.
_miga_krok=0
_miga_inny=
_miga() {
  local p
  p=$(tytul_piksel "$1")
  case $_miga_krok in
    0) [ "$p" != "$2" ] && _miga_inny=$p && _miga_krok=1 ;;
    1) [ "$p" = "$2" ] && _miga_krok=2 ;;
    2) [ "$p" = "$_miga_inny" ] && _miga_krok=3 ;;
  esac
  [ "$_miga_krok" -eq 3 ]
}
# czekaj_na_miganie WINDOW NORMAL_COLOUR SECONDS
czekaj_na_miganie() {
  _miga_krok=0
  czekaj "$3" "the title to blink" _miga "$1" "$2" ||
    fail "the title did not blink (step $_miga_krok, colour $(tytul_piksel "$1"))"
}

# --- the first start: only the help note ------------------------------------------------
wiszka_start
czekaj_na_okna 1
pomoc=$(okna)
[ -f "$E2E_WISZKI/0000.wk" ] || fail "the help note has no file 0000.wk"
zrzut pierwszy-start

# --- "Dodaj", the menu's first item ------------------------------------------------------
tray_menu Down Return
czekaj_na_okna 2
[ -f "$E2E_WISZKI/0001.wk" ] || fail "the new note was not written at once as 0001.wk"
_nowa() { lista=$(okna | grep -vx "$pomoc" | head -n1) && [ -n "$lista" ]; }
czekaj 30 "the new note" _nowa || fail "no new note beside the help note"
zrzut dodana
# The user puts it in a free place, by its title.
read -r x y <<<"$(okno_pozycja "$lista")"
chwyc "$lista" $((x + 12)) $((y + 9))
prowadz "$lista" 300 200
xdotool mouseup 1
czekaj 30 "the new note at 300 200" okno_jest "$lista" 300 200 || fail "the note is at $(okno_pozycja "$lista")"

# --- a title and a Polish shopping list ----------------------------------------------------
xdotool mousemove 312 209 click --repeat 2 --delay 80 1
xdotool key ctrl+a
xdotool type --delay 100 "Zakupy"
xdotool key Return
czekaj 30 "the title in the note file" tytul_zapisany Zakupy ||
  fail "the note file holds the title '$(notatka_wartosc 0001 Caption)'"

zakupy=$'mleko 2 l\nchleb żytni\nmasło, jajka\nżółty ser\nśledź, ćwikła, źdźbła szczypiorku'
xdotool mousemove 312 228 click --repeat 2 --delay 80 1
xdotool key ctrl+a
while IFS= read -r wiersz; do
  xdotool type --delay 100 "$wiersz"
  xdotool key Return
done <<<"$zakupy"
xdotool key BackSpace
zrzut lista-zakupow
xdotool key Escape
czekaj 30 "the list in the body file" tresc_zapisana "$zakupy" || fail "the body file holds '$(tresc 0001)'"
zrzut lista-zapisana

# --- the middle button on the title collapses it -----------------------------------------
wysokosc=$(okno_wysokosc "$lista")
xdotool mousemove 312 209 click 2
czekaj 30 "the note to collapse" nizsze_niz "$lista" "$wysokosc" || fail "the note did not collapse"
zrzut zwinieta

# --- the help note Ctrl-dragged under it snaps flush ---------------------------------------
dol=$((200 + $(okno_wysokosc "$lista")))
read -r x y <<<"$(okno_pozycja "$pomoc")"
ctrl_przyciagnij "$pomoc" $((x + 12)) $((y + 9)) 304 $((dol + 60)) $((dol + 6)) 300 "$dol"
zrzut przyciagnieta

# --- an alarm a minute ahead ----------------------------------------------------------------
# Not across midnight: the dialog's day would have to change as well.
_nie_przed_polnoca() { [ "$(date -d '+90 sec' +%F)" = "$(date +%F)" ]; }
czekaj 200 "a time not just before midnight" _nie_przed_polnoca || fail "the clock stays before midnight"
normalny=$(tytul_piksel "$lista")
xdotool mousemove 312 209 click 3
czekaj 30 "the note's menu" _e2e_menu_widoczne || fail "the note's menu did not open"
# Collapsed, the menu hides "Edytuj treść": "Alarm" is its fourth item.
xdotool key Down Down Down Down Return
czekaj 30 "the alarm dialog" jest_okno Alarm || fail "no Alarm window"
alarm=$(okna_o_nazwie Alarm)
zrzut alarm-dialog
# "Włączony", then the time: Tab and back selects its hour, typed digits move on by themselves.
klik_w_oknie "$alarm" 17 12
klik_w_oknie "$alarm" 24 212
moment=$(date -d '+60 sec' '+%H%M%S')
xdotool key Tab shift+Tab
xdotool type --delay 150 "$moment"
zrzut alarm-ustawiony
xdotool key Return
czekaj 30 "the dialog to close" nie_ma_okna Alarm || fail "Enter did not close the Alarm dialog"
czekaj 30 "the alarm in the note file" alarm_wlaczony ||
  fail "the note file holds Alarm_Dziala '$(notatka_wartosc 0001 Alarm_Dziala)'"
moment_zapisany "$moment" || fail "the note file holds the alarm moment $(notatka_wartosc 0001 Alarm_DateTime), not today $moment"
alarm_przed=$(notatka_wartosc 0001 Alarm_DateTime)
czekaj_na_miganie "$lista" "$normalny" 150
zrzut alarm-miga

# --- a yellow body in "Ustawienia", the menu's fourth item ------------------------------------
tray_menu Down Down Down Down Return
czekaj 30 "the settings dialog" jest_okno Konfiguracja || fail "no Konfiguracja window"
dialog=$(okna_o_nazwie Konfiguracja)
# The body's colour box, then yellow: the twelfth entry after the custom colour.
klik_w_oknie "$dialog" 190 244
czekaj 30 "the colour list" _e2e_menu_widoczne || fail "the colour list did not open"
xdotool key Down Down Down Down Down Down Down Down Down Down Down Down Return
czekaj 30 "a yellow help note" ma_kolor "$pomoc" FFFF00 || fail "the help note did not turn yellow"
zrzut ustawienia
klik_w_oknie "$dialog" 267 336
czekaj 30 "the dialog to close" nie_ma_okna Konfiguracja || fail "OK did not close the dialog"
[ "$(ustawienie TrescKolorTla)" = 65535 ] || fail "the settings file holds TrescKolorTla '$(ustawienie TrescKolorTla)'"
zrzut po-ustawieniach

# --- "Zamknij" ------------------------------------------------------------------------------
przed=$(stan_okien)
wys_listy=$(okno_wysokosc "$lista")
wys_pomocy=$(okno_wysokosc "$pomoc")
zamknij_z_traya
[ "$(notatka_wartosc 0000 Caption)" = "Informacje o programie" ] || fail "the help note's title was not saved"
[ "$(notatka_wartosc 0001 Zlozona)" = T ] || fail "the collapsed state was not saved"
[ "$(notatka_wartosc 0001 Left) $(notatka_wartosc 0001 Top)" = "300 200" ] || fail "0001.wk holds another place"
[ "$(notatka_wartosc 0000 Left) $(notatka_wartosc 0000 Top)" = "300 $dol" ] || fail "0000.wk holds another place"
tresc_zapisana "$zakupy" || fail "the list changed at closing: '$(tresc 0001)'"
[ "$(notatka_wartosc 0001 Alarm_DateTime)" = "$alarm_przed" ] || fail "the alarm moment changed at closing"
mkdir "$E2E_DIR/po-zamknieciu"
cp "$E2E_WISZKI"/* "$E2E_APP/wiszka.xml" "$E2E_DIR/po-zamknieciu/"

# --- the second start finds everything as it was ----------------------------------------------
wiszka_start
czekaj_na_okna 2
zrzut drugi-start
[ ! -e "$E2E_WISZKI/0002.wk" ] || fail "a second start added a help note"
[ "$(stan_okien)" = "$przed" ] || fail "after a restart the notes differ:
$przed
----
$(stan_okien)"
lista=$(okno_w 300 200) || fail "no note at 300 200"
pomoc=$(okno_w 300 "$dol") || fail "no note at 300 $dol"
[ "$(okno_wysokosc "$lista")" = "$wys_listy" ] || fail "the list is $(okno_wysokosc "$lista") high, was $wys_listy"
[ "$(okno_wysokosc "$pomoc")" = "$wys_pomocy" ] || fail "the help note is $(okno_wysokosc "$pomoc") high, was $wys_pomocy"
ma_kolor "$pomoc" FFFF00 || fail "the help note came back without its yellow body"
# The alarm is still on and due: it blinks again.
czekaj_na_miganie "$lista" "$normalny" 60
zrzut drugi-start-alarm
zamknij_z_traya
for plik in "$E2E_DIR"/po-zamknieciu/*; do
  cmp -s "$plik" "$E2E_APP/$(basename "$plik")" || cmp -s "$plik" "$E2E_WISZKI/$(basename "$plik")" ||
    fail "$(basename "$plik") differs after the second start"
done
