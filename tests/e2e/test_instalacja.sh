# Installed for one user, as scripts/run does it: `cmake --install` into ~/.local of an
# empty home. The program lands in ~/.local/bin, the menu entry names it by that path, and
# the installed program keeps its notes and settings in ~/.local/share/Wiszka, nothing
# beside itself.
# Run as: bash test_instalacja.sh WISZKA_BINARY SHOTS_FOLDER BUILD_FOLDER
source "$(dirname "$0")/harness.sh"
BUILD=$(realpath "$3")

export HOME=$E2E_DIR/dom
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
cmake --install "$BUILD" --prefix "$HOME/.local" >"$E2E_DIR/install.log" ||
  fail "cmake --install failed: $(tail -n 5 "$E2E_DIR/install.log")"
wiszka=$HOME/.local/bin/wiszka
[ -x "$wiszka" ] || fail "no program in ~/.local/bin"
wpis=$HOME/.local/share/applications/pl.wiszka.Wiszka.desktop
desktop-file-validate "$wpis" || fail "the installed desktop entry is not valid"
[ "$(grep -c "^Exec=$wiszka\$" "$wpis")" -eq 2 ] || fail "the desktop entry does not start $wiszka: $(grep ^Exec "$wpis")"
for polecenie in --nowa --lista; do
  grep -qxF "Exec=$wiszka $polecenie" "$wpis" || fail "the action $polecenie does not start $wiszka: $(grep ^Exec "$wpis")"
done
[ -f "$HOME/.local/share/icons/hicolor/48x48/apps/pl.wiszka.Wiszka.png" ] || fail "no icon under ~/.local/share"

"$wiszka" >>"$E2E_DIR/wiszka.log" 2>&1 &
E2E_PID=$!
czekaj 60 "the tray icon to dock" _e2e_ikona_gotowa || fail "no tray icon"
# The first start: the help note, in the data folder.
czekaj_na_okna 1
dane=$HOME/.local/share/Wiszka
czekaj 30 "the help note's file" test -f "$dane/Wiszki/0000.wk" || fail "no note file in $dane/Wiszki"
[ -f "$dane/wiszka.xml" ] || fail "no settings file in $dane"
wiszka_stop
[ "$(find "$HOME/.local/bin" -mindepth 1 | wc -l)" -eq 1 ] || fail "files beside the installed program: $(ls -A "$HOME/.local/bin")"
