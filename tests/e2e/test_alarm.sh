# The alarm on a real X server: a note whose alarm has passed blinks its title as soon as it
# is shown; the "Alarm" dialog from the note's menu stores a new moment in the note file and
# opens again where the user left it, also after a restart. A daily alarm, confirmed while
# it rings, rings again the next day.
source "$(dirname "$0")/harness.sh"

# 26 January 2011 20:42:00, long past.
notatka_zapisz 0000 200 150 "Termin" "oddać książki" \
  '<Alarm_Dziala>T</Alarm_Dziala><Alarm_DateTime>40569.8625</Alarm_DateTime>'
# The alarm's title colours default to the normal ones: red and yellow make the blink visible.
ustawienia_zapisz '<AlarmTytulKolorTla_1>255</AlarmTytulKolorTla_1><AlarmTytulKolorTla_2>65535</AlarmTytulKolorTla_2>'

# A spot of the title's background, left of its text, read off the note's own window (a
# Wayland session's Xwayland has no screen picture to read).
tytul() { piksel "$okno" 2 3; }
# The lit phase starts from the alarm's red, barely mixed with its yellow so near the left.
czerwony() { [[ $1 == FF[0-3]?00 ]]; }
tytul_czerwony() { czerwony "$(tytul)"; }
# The blink can turn between two looks: the other one is kept as it was seen, not read again.
tytul_nie_czerwony() {
  local k
  k=$(tytul)
  ! czerwony "$k" && echo "$k" >"$E2E_DIR/kolor"
}
ten_kolor() { [ "$(tytul)" = "$1" ]; }
# miga: the title blinks from the alarm's red to its own colour, left in ZWYKLY, and back. Only
# a red seen first tells that a window just shown has been painted.
miga() {
  czekaj 30 "the title in the alarm's red" tytul_czerwony || fail "the title stays $(tytul), never the alarm's red"
  czekaj 30 "the title to change colour" tytul_nie_czerwony || fail "the title stayed $(tytul)"
  ZWYKLY=$(cat "$E2E_DIR/kolor")
  czekaj 30 "the title red again" tytul_czerwony || fail "the title went red, $ZWYKLY and not back to red"
}

wiszka_start
czekaj_na_okna 1
okno=$(okna)
read -r x y <<<"$(okno_pozycja "$okno")"
zrzut alarm
miga
zrzut alarm-mignięcie

# The dialog: the program's managed window called "Alarm".
dialog() {
  local w
  for w in $(okna); do
    xprop -id "$w" WM_NAME | grep '= "Alarm"$' >/dev/null && echo "$w" && return 0
  done
  return 1
}
bez_dialogu() { ! dialog; }
# alarm_otworz: "Alarm" from the note's menu; sets DLG to the dialog's window.
alarm_otworz() {
  xdotool mousemove --sync $((x + 20)) $((y + 25)) click 3
  czekaj 30 "the note's menu" _e2e_menu_widoczne || fail "the note's menu did not open"
  xdotool key Down Down Down Down Down Return
  czekaj 30 "the alarm dialog" dialog || fail "the alarm dialog did not open"
  DLG=$(dialog)
}
# The moment in the note file, rounded to a second: "DAYS SECONDS".
moment() { notatka_wartosc 0000 Alarm_DateTime | awk '{d = int($1); printf "%d %d\n", d, ($1 - d) * 86400 + 0.5}'; }
moment_jest() { [ "$(moment)" = "$1" ]; }

# An hour later in the time picker (Up on its hours), then Enter: the new moment, 21:42 of
# the same day, is in the note file.
alarm_otworz
zrzut dialog
read -r dx dy <<<"$(okno_pozycja "$DLG")"
xdotool mousemove --sync $((dx + 26)) $((dy + 212)) click 1
xdotool key Up
zrzut dialog-godzina
xdotool key Return
czekaj 30 "the dialog to close" bez_dialogu || fail "Enter did not close the alarm dialog"
czekaj 30 "the new moment in the note file" moment_jest "40569 78120" ||
  fail "the note file holds the moment $(notatka_wartosc 0000 Alarm_DateTime)"

# Moved, closed and opened again, also after a restart: where the user left it.
alarm_otworz
xdotool windowmove "$DLG" 400 300
czekaj 30 "the dialog to move" okno_ruszone "$DLG" "$dx" "$dy" || fail "the dialog did not move"
tam=$(okno_pozycja "$DLG")
xdotool key Escape
czekaj 30 "the dialog to close" bez_dialogu || fail "Escape did not close the alarm dialog"
alarm_otworz
[ "$(okno_pozycja "$DLG")" = "$tam" ] || fail "the dialog reopened at $(okno_pozycja "$DLG"), not $tam"
xdotool key Escape
czekaj 30 "the dialog to close" bez_dialogu || fail "Escape did not close the alarm dialog"
wiszka_stop
wiszka_start
czekaj_na_okna 1
alarm_otworz
[ "$(okno_pozycja "$DLG")" = "$tam" ] || fail "after a restart the dialog opened at $(okno_pozycja "$DLG"), not $tam"
zrzut dialog-po-restarcie
xdotool key Escape
czekaj 30 "the dialog to close" bez_dialogu || fail "Escape did not close the alarm dialog"
wiszka_stop

# A daily alarm on a clock of wiszka's own (libfaketime, for wiszka alone: the time the file
# names, standing still until the test moves it): it rings, is confirmed, keeps quiet and
# rings again the next day at the same time.
# AddressSanitizer's allocator reads the clock while it holds its lock, and libfaketime's
# first look for the real clock allocates: a sanitizer build would hang at its very start.
if grep -q __asan_init "$E2E_BINARKA"; then
  echo "test_alarm: the daily alarm on a faked clock is left out under AddressSanitizer" >&2
  exit 0
fi
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
[ -n "$faketime" ] || fail "libfaketime is not installed (Debian package faketime)"
zegar=$E2E_DIR/zegar
echo "2027-01-11 08:00:05" >"$zegar"
E2E_PRZEZ=(env "LD_PRELOAD=$faketime${LD_PRELOAD:+:$LD_PRELOAD}" "FAKETIME_TIMESTAMP_FILE=$zegar"
  FAKETIME_CACHE_DURATION=1 FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 TZ=Europe/Warsaw)
# Days since 30 December 1899 of a date.
dni() { echo $((($(date -u -d "$1" +%s) - $(date -u -d 1899-12-30 +%s)) / 86400)); }
notatka_zapisz 0000 200 150 "Gimnastyka" "rozciąganie" \
  "<Alarm_Dziala>T</Alarm_Dziala><Alarm_DateTime>$(dni 2027-01-11).3333333333333333</Alarm_DateTime><Alarm_Powtarzaj>1</Alarm_Powtarzaj>"
# A quick blink, so that a few looks at the title see both of its phases.
ustawienia_zapisz '<AlarmTytulKolorTla_1>255</AlarmTytulKolorTla_1><AlarmTytulKolorTla_2>65535</AlarmTytulKolorTla_2><AlarmMig>200</AlarmMig>'
wiszka_start
czekaj_na_okna 1
okno=$(okna)
read -r x y <<<"$(okno_pozycja "$okno")"
miga
zrzut codzienny-dzwoni
alarm_otworz
zrzut codzienny-dialog
xdotool key Return
czekaj 30 "the dialog to close" bez_dialogu || fail "Enter did not close the alarm dialog"
czekaj 30 "the next day's moment in the note file" moment_jest "$(dni 2027-01-12) 28800" ||
  fail "the note file holds the moment $(notatka_wartosc 0000 Alarm_DateTime)"
[ "$(notatka_wartosc 0000 Alarm_Powtarzaj)" = 1 ] || fail "the note file lost the repeat"
# Quiet now: a dozen looks over several blinks all see the title's own colour.
czekaj 30 "the title to stop blinking" ten_kolor "$ZWYKLY" || fail "the title stays $(tytul)"
for _ in $(seq 12); do
  ten_kolor "$ZWYKLY" || fail "the confirmed alarm still blinks"
done
zrzut codzienny-cicho
echo "2027-01-12 08:00:01" >"$zegar"
czekaj 30 "the alarm to ring the next day" tytul_czerwony || fail "the daily alarm did not ring the next day"
zrzut codzienny-nastepnego-dnia
wiszka_stop
