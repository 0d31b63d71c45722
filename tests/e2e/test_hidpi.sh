# The same notes at scale 1 and at scale 2 (QT_SCALE_FACTOR=2 on a 192-dpi X server): at 2
# every note is twice as large and twice as far from the corner, so title bars, buttons and
# text scale together; a Ctrl-drag still snaps flush, and the note files keep logical
# pixels. Screenshots of both scales and of the tray menu stay for review.
EKRAN_DPI=192
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 40 50 "Zakupy" "mleko, chleb, masło"
notatka_zapisz 0001 300 60 "Praca" "raport"
ustawienia_zapisz
rozmiar() { xwininfo -id "$1" | awk '/^  Width:/{w=$2} /^  Height:/{h=$2} END{print w, h}'; }
# menu_zrzut NAME: a screenshot of the open tray menu, which then closes.
menu_zrzut() {
  tray_klik 3
  czekaj 30 "the tray menu" _e2e_menu_widoczne || fail "the tray menu did not open"
  zrzut "$1"
  xdotool key Escape
  czekaj 30 "the tray menu to close" menu_zamkniete || fail "the tray menu stayed open"
}

wiszka_start
czekaj_na_okna 2
a=$(okno_w 40 50) || fail "no note at 40 50: $(pozycje)"
b=$(okno_w 300 60) || fail "no note at 300 60: $(pozycje)"
read -r aw ah <<<"$(rozmiar "$a")"
read -r bw bh <<<"$(rozmiar "$b")"
zrzut skala-1
menu_zrzut menu-skala-1
wiszka_stop

export QT_SCALE_FACTOR=2
wiszka_start
czekaj_na_okna 2
a=$(okno_w 80 100) || fail "scale 2: no note at 80 100: $(pozycje)"
b=$(okno_w 600 120) || fail "scale 2: no note at 600 120: $(pozycje)"
[ "$(rozmiar "$a")" = "$((2 * aw)) $((2 * ah))" ] || fail "scale 2: A is $(rozmiar "$a"), not twice $aw $ah"
[ "$(rozmiar "$b")" = "$((2 * bw)) $((2 * bh))" ] || fail "scale 2: B is $(rozmiar "$b"), not twice $bw $bh"
zrzut skala-2
menu_zrzut menu-skala-2

# Ctrl-drag B under A, in device pixels: it snaps flush in logical ones.
dol_a=$((100 + 2 * ah))
ctrl_przyciagnij "$b" 620 132 88 $((dol_a + 60)) $((dol_a + 8)) 80 "$dol_a"
zrzut przyciagnieta-skala-2
wiszka_stop

for n in "0000 40 50" "0001 40 $((50 + ah))"; do
  read -r plik left top <<<"$n"
  zapisane="$(notatka_wartosc "$plik" Left) $(notatka_wartosc "$plik" Top)"
  [ "$zapisane" = "$left $top" ] || fail "$plik.wk holds $zapisane, not the logical $left $top"
done
