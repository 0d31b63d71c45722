# The StatusNotifierItem tray of a KDE-like desktop: a watcher of the test's own on a
# private session bus. The item registers with the picture of shown notes and switches to
# that of hidden ones, its ToolTip counting them; Activate shows all notes, SecondaryActivate
# hides or shows them; the exported menu holds the tray menu with its pictures and submenu,
# and "Dodaj" adds a note.
# Run as: bash test_tray_sni.sh WISZKA_BINARY SHOTS_FOLDER BUILD_FOLDER SNI_BINARY WKIKONA_BINARY
source "$(dirname "$0")/harness.sh"
SNI=$(realpath "$4")
WKIKONA=$(realpath "$5")

notatka_zapisz 0000 100 100 "Pierwsza" "jeden"
notatka_zapisz 0001 400 100 "Druga" "dwa"
ustawienia_zapisz

magistrala_start
"$SNI" obserwator "$E2E_DIR/elementy" >"$E2E_DIR/sni.log" 2>&1 &
E2E_INNE+=($!)
obserwator_jest() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher | grep -q 'boolean true'
}
czekaj 30 "the watcher on the bus" obserwator_jest || fail "the watcher did not take its name"

"$E2E_APP/wiszka" >>"$E2E_DIR/wiszka.log" 2>&1 &
E2E_PID=$!
czekaj 60 "the item to register" test -s "$E2E_DIR/elementy" || fail "no StatusNotifierItem registered"
usluga=$(head -n1 "$E2E_DIR/elementy" | cut -d' ' -f1)
czekaj_na_okna 2

# ikona_jest PICTURE: the item shows the tray picture PICTURE (pokazane or ukryte).
ikona_jest() {
  local plik=$E2E_DIR/ikona.png rozmiar
  "$SNI" ikona "$usluga" "$plik" || return 1
  rozmiar=$(identify -format %w "$plik")
  "$WKIKONA" "$E2E_ZRODLA/resources/app/tray-$1.svg" "$rozmiar" "$E2E_DIR/wzor.png" || return 1
  [ "$(compare -metric AE -fuzz 10% "$plik" "$E2E_DIR/wzor.png" null: 2>&1)" = 0 ]
}
czekaj 30 "the picture of shown notes" ikona_jest pokazane || fail "the item does not show the picture of shown notes"
! ikona_jest ukryte || fail "the two tray pictures cannot be told apart"

# podpowiedz_jest TEXT: the item's ToolTip holds TEXT.
podpowiedz_jest() {
  dbus-send --session --print-reply --dest="$usluga" "$(head -n1 "$E2E_DIR/elementy" | cut -d' ' -f2)" \
    org.freedesktop.DBus.Properties.Get \
    string:org.kde.StatusNotifierItem string:ToolTip | grep -qF "$1"
}
czekaj 30 "the hint counting two notes" podpowiedz_jest "2 wiszki" || fail "the ToolTip does not count the notes"

"$SNI" wywolaj "$usluga" SecondaryActivate || fail "SecondaryActivate failed"
czekaj_na_okna 0
czekaj 30 "the hint counting the hidden notes" podpowiedz_jest "2 wiszki, 2 ukryte" || fail "the ToolTip does not count the hidden notes"
czekaj 30 "the picture of hidden notes" ikona_jest ukryte || fail "the item does not show the picture of hidden notes"
"$SNI" wywolaj "$usluga" SecondaryActivate || fail "SecondaryActivate failed"
czekaj_na_okna 2
czekaj 30 "the picture of shown notes" ikona_jest pokazane || fail "the picture did not come back"
"$SNI" wywolaj "$usluga" SecondaryActivate || fail "SecondaryActivate failed"
czekaj_na_okna 0
"$SNI" wywolaj "$usluga" Activate || fail "Activate failed"
czekaj_na_okna 2
czekaj 30 "the picture of shown notes" ikona_jest pokazane || fail "Activate left the picture of hidden notes"

"$SNI" menu "$usluga" >"$E2E_DIR/menu" || fail "no menu"
# The accelerators go over D-Bus as '_'.
oczekiwane='_Dodaj [picture]
_Lista wiszek…
-
_Wszystkie wiszki >
  _Ustaw "Zawsze na wierzchu" [picture]
  _Skasuj "Zawsze na wierzchu" [picture]
  _Zwiń
  _Rozwiń
_Ustawienia [picture]
-
_Pomoc [picture]
_O programie [picture]
-
_Zamknij [picture]'
menu=$(cut -f1 "$E2E_DIR/menu" | sed 's/ \[picture:[0-9a-f]*\]/ [picture]/')
[ "$menu" = "$oczekiwane" ] || fail "the exported menu is:
$menu"
# Seven pictures, each its own.
[ "$(grep -o 'picture:[0-9a-f]*' "$E2E_DIR/menu" | sort -u | wc -l)" -eq 7 ] || fail "menu pictures repeat: $(cat "$E2E_DIR/menu")"

"$SNI" kliknij "$usluga" "$(grep '^_Dodaj' "$E2E_DIR/menu" | cut -f2)" || fail "the menu did not take the click"
czekaj_na_okna 3
czekaj 30 "the new note's file" test -f "$E2E_WISZKI/0002.wk" || fail "\"Dodaj\" made no note file"
zrzut trzy-wiszki
wiszka_stop
