# Fading on a real X server: a while after the pointer leaves a note, the window manager is
# told a lower opacity (_NET_WM_WINDOW_OPACITY); when the pointer comes back the note is
# opaque again.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 200 150 "Zanikanie" "treść"
# A short delay before the fade, so the test waits less.
ustawienia_zapisz '<AlphaBlend><OpoznMinus>300</OpoznMinus></AlphaBlend>'

# The note's opacity as the window manager is told it, 0..255; 255 when the property is
# absent (no property means opaque).
nieprzezroczystosc() {
  local v
  v=$(xprop -id "$1" _NET_WM_WINDOW_OPACITY | sed -n 's/.* = //p')
  if [ -z "$v" ]; then echo 255; else echo $((v * 255 / 4294967295)); fi
}
# The fade ends at the dimmed 150 of the default settings.
przygaszona() { [ "$(nieprzezroczystosc "$1")" -eq 150 ]; }
pelna() { [ "$(nieprzezroczystosc "$1")" -eq 255 ]; }

xdotool mousemove 900 800
wiszka_start
czekaj_na_okna 1
okno=$(okna)
read -r x y <<<"$(okno_pozycja "$okno")"

# The pointer has not been on the note: it fades to the dimmed 150 on its own.
czekaj 60 "the note to fade" przygaszona "$okno" ||
  fail "opacity $(nieprzezroczystosc "$okno") with the pointer away"
# Twice in and out: the window manager hears every change without any other X event.
for runda in 1 2; do
  xdotool mousemove --sync $((x + 20)) $((y + 30))
  czekaj 30 "the note to come back" pelna "$okno" ||
    fail "opacity $(nieprzezroczystosc "$okno") with the pointer on the note"
  zrzut "pelna-$runda"
  xdotool mousemove --sync 900 800
  czekaj 60 "the note to fade" przygaszona "$okno" ||
    fail "opacity $(nieprzezroczystosc "$okno") after the pointer left"
  zrzut "przygaszona-$runda"
done
wiszka_stop
