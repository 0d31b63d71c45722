# The .deb as a new user meets it: built from debian/ by dpkg-buildpackage, unpacked into a
# throw-away root, its file list, dependencies and lintian's verdict checked, and the unpacked
# program run: a copy outside the system folders keeps its notes beside itself.
source "$(dirname "$0")/harness.sh"

# dpkg-buildpackage writes into the source tree and beside it, so it builds a copy: the files
# git knows of (committed or not, and new ones it does not ignore), or all but the build
# folders outside a checkout.
zrodla=$E2E_DIR/pakiet/wiszka
mkdir -p "$zrodla"
if git -C "$E2E_ZRODLA" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$E2E_ZRODLA" ls-files -z --cached --others --exclude-standard |
    tar -C "$E2E_ZRODLA" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$zrodla" -xf -
else
  tar -C "$E2E_ZRODLA" --exclude='./build*' -cf - . | tar -C "$zrodla" -xf -
fi
# nocheck: the suite this test belongs to runs the tests; building them again only costs time.
(cd "$zrodla" && DEB_BUILD_OPTIONS="nocheck parallel=$(($(nproc) < 6 ? $(nproc) : 6))" \
  dpkg-buildpackage -us -uc -b) >"$E2E_DIR/dpkg-buildpackage.log" 2>&1 ||
  fail "dpkg-buildpackage: $(tail -n 40 "$E2E_DIR/dpkg-buildpackage.log")"
deb=$(ls "$E2E_DIR"/pakiet/wiszka_*.deb)
korzen=$E2E_DIR/korzen
dpkg -x "$deb" "$korzen"

oczekiwane="./usr/bin/wiszka
./usr/share/applications/pl.wiszka.Wiszka.desktop
./usr/share/doc/wiszka/changelog.gz
./usr/share/doc/wiszka/copyright"
for r in 128 16 22 24 256 32 48 64; do
  oczekiwane+=$'\n'"./usr/share/icons/hicolor/${r}x$r/apps/pl.wiszka.Wiszka.png"
done
oczekiwane+="
./usr/share/icons/hicolor/scalable/apps/pl.wiszka.Wiszka.svg
./usr/share/man/man1/wiszka.1.gz
./usr/share/man/pl/man1/wiszka.1.gz
./usr/share/metainfo/pl.wiszka.Wiszka.metainfo.xml"
pliki=$(cd "$korzen" && find . -type f | LC_ALL=C sort)
[ "$pliki" = "$oczekiwane" ] || fail "the package holds: $pliki"
for r in 16 256; do
  file "$korzen/usr/share/icons/hicolor/${r}x$r/apps/pl.wiszka.Wiszka.png" | grep -q "$r x $r" ||
    fail "the ${r}px icon is not ${r}x$r"
done

zaleznosci=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 libqt6network6 libqt6dbus6 libqt6svg6 libxcb1 libenchant-2-2 libc6 libstdc++6; do
  grep -q "\b$p\b" <<<"$zaleznosci" || fail "Depends lacks $p: $zaleznosci"
done
desktop-file-validate "$korzen/usr/share/applications/pl.wiszka.Wiszka.desktop" || fail "the desktop entry is not valid"
# English untagged, Polish beside it, the actions as well.
for wpis in 'GenericName=Sticky Notes' 'GenericName[pl]=Karteczki na pulpicie' 'Name=Show All Notes' \
  'Name[pl]=Pokaż wszystkie wiszki' 'Name=New Note' 'Name[pl]=Nowa wiszka' 'Name=Note List' \
  'Name[pl]=Lista wiszek' 'Exec=/usr/bin/wiszka --nowa' 'Exec=/usr/bin/wiszka --lista' \
  'Icon=pl.wiszka.Wiszka'; do
  grep -qxF "$wpis" "$korzen/usr/share/applications/pl.wiszka.Wiszka.desktop" || fail "the desktop entry lacks $wpis"
done
man_strona() { gzip -dc "$korzen/usr/share/man/$1/wiszka.1.gz"; }
man_strona man1 | grep -q 'Show All Notes' || fail "the English man page does not name the action"
# Polish quotes in the Polish page: „…”.
man_strona pl/man1 | grep -qF '\(BqPokaż wszystkie wiszki\(rq' || fail "the Polish man page does not name the action in Polish quotes"
dpkg-deb -f "$deb" Recommends | grep -q qt6-translations-l10n || fail "Recommends lacks Qt's translations"
for p in hunspell-pl hunspell-en-us; do
  dpkg-deb -f "$deb" Recommends | grep -q "\b$p\b" || fail "Recommends lacks the dictionary $p"
done
# The entry and its action start the installed program by its path, not the build's.
[ "$(grep -c '^Exec=/usr/bin/wiszka$' "$korzen/usr/share/applications/pl.wiszka.Wiszka.desktop")" -eq 2 ] ||
  fail "the desktop entry starts: $(grep ^Exec "$korzen/usr/share/applications/pl.wiszka.Wiszka.desktop")"
appstreamcli validate --no-net "$korzen/usr/share/metainfo/pl.wiszka.Wiszka.metainfo.xml" >&2 ||
  fail "the AppStream metainfo is not valid"
# The whole upload: the package, its debug symbols and the build's record.
lintian --fail-on error,warning "$E2E_DIR"/pakiet/wiszka_*.changes >&2 || fail "lintian finds fault with the package"

wersja=$(dpkg-deb -f "$deb" Version)
[ "$("$korzen/usr/bin/wiszka" --version)" = "wiszka $wersja" ] || fail "--version does not say $wersja"
"$korzen/usr/bin/wiszka" --help | grep -q -- --version || fail "--help does not list --version"

# The unpacked program, not a copy of the build's, from its own folder.
E2E_APP=$korzen/usr/bin
E2E_WISZKI=$E2E_APP/Wiszki
export XDG_DATA_HOME=$E2E_DIR/dane
mkdir -p "$E2E_WISZKI"
notatka_zapisz 0000 200 200 "Z paczki" "działa"
ustawienia_zapisz
wiszka_start
czekaj_na_okna 1
zrzut z-paczki
wiszka_stop
[ "$(notatka_wartosc 0000 Caption)" = "Z paczki" ] || fail "the note beside the unpacked program was not kept"
[ ! -e "$XDG_DATA_HOME/Wiszka/Wiszki" ] || fail "a copy outside the system folders used the data folder"
