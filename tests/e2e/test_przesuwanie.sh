# Moving notes with the real pointer: a plain drag by the title, a Ctrl-drag that snaps a
# note under another with their left edges flush, an Alt-drag that carries the stack along
# and leaves a note beside it in place. SIGTERM then leaves the new places in the note files.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 200 150 "Zakupy" "mleko"
notatka_zapisz 0001 600 420 "Praca" "raport"
notatka_zapisz 0002 900 150 "Dom" "pranie"
ustawienia_zapisz

wiszka_start
czekaj_na_okna 3
a=$(okno_w 200 150) || fail "no note at 200 150: $(pozycje)"
b=$(okno_w 600 420) || fail "no note at 600 420: $(pozycje)"
c=$(okno_w 900 150) || fail "no note at 900 150: $(pozycje)"
zrzut start

# A plain drag by the title.
chwyc "$a" 212 159
prowadz "$a" 240 170
czekaj 30 "the note to follow the drag" okno_jest "$a" 240 170 || fail "the note is at $(okno_pozycja "$a"), not 240 170"
prowadz "$a" 250 180
xdotool mouseup 1
czekaj 30 "the dragged note at 250 180" okno_jest "$a" 250 180 || fail "the note is at $(okno_pozycja "$a"), not 250 180"
zrzut przeciagnieta

# Ctrl-drag B under A: first level with A's left edge well below it, then up to within a few
# pixels of A's bottom, where it snaps flush.
dol_a=$((180 + $(okno_wysokosc "$a")))
ctrl_przyciagnij "$b" 612 429 254 $((dol_a + 60)) $((dol_a + 6)) 250 "$dol_a"
zrzut przyciagnieta

# Alt-drag A: B, stacked under it, comes along; C, far away, stays.
xdotool keydown alt
chwyc "$a" 262 189
czekaj 30 "B to keep under A" pod "$b" "$a" $((dol_a - 180)) ||
  fail "B did not follow A's first step: A $(okno_pozycja "$a"), B $(okno_pozycja "$b")"
prowadz "$a" 400 300
czekaj 30 "A to follow the Alt-drag" okno_jest "$a" 400 300 || fail "A is at $(okno_pozycja "$a"), not 400 300"
prowadz "$a" 450 330
xdotool mouseup 1
xdotool keyup alt
czekaj 30 "A at 450 330" okno_jest "$a" 450 330 || fail "A is at $(okno_pozycja "$a"), not 450 330"
dol_a=$((330 + $(okno_wysokosc "$a")))
czekaj 30 "B carried under A" okno_jest "$b" 450 "$dol_a" || fail "B is at $(okno_pozycja "$b"), not 450 $dol_a"
okno_jest "$c" 900 150 || fail "C moved to $(okno_pozycja "$c")"
zrzut niesione

wiszka_stop
for n in "0000 450 330" "0001 450 $dol_a" "0002 900 150"; do
  read -r plik left top <<<"$n"
  zapisane="$(notatka_wartosc "$plik" Left) $(notatka_wartosc "$plik" Top)"
  [ "$zapisane" = "$left $top" ] || fail "$plik.wk holds $zapisane, not $left $top"
done
