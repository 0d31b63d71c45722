# Two monitors side by side: a note on the right-hand one opens there, not on the primary
# one; a note that no monitor shows comes onto the nearest; one past the desktop's right
# edge comes back to its left edge.
source "$(dirname "$0")/harness.sh"

xrandr --setmonitor lewy 640/169x1024/271+0+0 screen
xrandr --setmonitor prawy 640/169x1024/271+640+0 none

notatka_zapisz 0000 100 200 "Lewy" "na lewym"
notatka_zapisz 0001 1000 200 "Prawy" "na prawym"
notatka_zapisz 0002 -600 500 "Poza" "na lewo od pulpitu"
notatka_zapisz 0003 1400 700 "Dalej" "na prawo od pulpitu"
ustawienia_zapisz

wiszka_start
czekaj_na_okna 4
zrzut dwa-monitory
oczekiwane=$(printf '0 500\n0 700\n100 200\n1000 200')
[ "$(pozycje)" = "$oczekiwane" ] || fail "notes not where they belong: $(pozycje | tr '\n' ';')"

wiszka_stop
[ "$(notatka_wartosc 0001 Left)" = 1000 ] || fail "the note on the right monitor was saved at $(notatka_wartosc 0001 Left)"
