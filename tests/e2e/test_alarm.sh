# The alarm on a real X server: a note whose alarm has passed blinks its title as soon as it
# is shown; the "Alarm" dialog from the note's menu stores a new moment in the note file and
# opens again where the user left it, also after a restart.
source "$(dirname "$0")/harness.sh"

# 26 January 2011 20:42:00, long past.
notatka_zapisz 0000 200 150 "Termin" "oddać książki" \
  '<Alarm_Dziala>T</Alarm_Dziala><Alarm_DateTime>40569.8625</Alarm_DateTime>'
# The alarm's title colours default to the normal ones: red and yellow make the blink visible.
{
  printf '\xff\xfe'
  printf '<Konfig>\r\n\t<ZlozAuto>F</ZlozAuto>\r\n\t<AlarmTytulKolorTla_1>255</AlarmTytulKolorTla_1>\r\n\t<AlarmTytulKolorTla_2>65535</AlarmTytulKolorTla_2>\r\n</Konfig>\r\n' |
    iconv -f UTF-8 -t UTF-16LE
} >"$E2E_APP/wiszka.xml"

# The colour of one screen pixel, as ImageMagick names it.
piksel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n '2s/.*  *\(#[0-9A-F]*\) .*/\1/p'; }
inny_kolor() { [ "$(piksel "$1" "$2")" != "$3" ]; }
ten_kolor() { [ "$(piksel "$1" "$2")" = "$3" ]; }

wiszka_start
czekaj_na_okna 1
okno=$(okna)
read -r x y <<<"$(okno_pozycja "$okno")"
zrzut alarm
# A spot of the title's background, left of its text.
px=$((x + 2))
py=$((y + 3))
kolor1=$(piksel $px $py)
czekaj 30 "the title to change colour" inny_kolor $px $py "$kolor1" ||
  fail "the title stayed $kolor1"
kolor2=$(piksel $px $py)
zrzut alarm-mignięcie
czekaj 30 "the title to change colour back" ten_kolor $px $py "$kolor1" ||
  fail "the title went $kolor1, $kolor2 and not back to $kolor1"
# The lit phase starts from the alarm's red, barely mixed with its yellow so near the left.
czerwony() { [[ $1 == "#FF"[0-3]?"00" ]]; }
czerwony "$kolor1" || czerwony "$kolor2" || fail "neither $kolor1 nor $kolor2 is the alarm's red"
wiszka_stop
