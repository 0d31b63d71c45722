# Two quick middle clicks on the same spot of the tray icon, within the double-click time,
# hide and show the notes: the second click is not taken for an ignored double-click.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 100 120 "Zakupy" "mleko"
notatka_zapisz 0001 400 150 "Praca" "raport"
ustawienia_zapisz

wiszka_start
czekaj_na_okna 2

tray_dwa_kliki 2
czekaj_na_okna 2
zrzut ukryte-i-pokazane

# A single middle click still hides them, and a quick pair from there shows and hides.
tray_klik 2
czekaj_na_okna 0
tray_dwa_kliki 2
czekaj_na_okna 0
zrzut pokazane-i-ukryte
tray_klik 1
czekaj_na_okna 2
wiszka_stop
