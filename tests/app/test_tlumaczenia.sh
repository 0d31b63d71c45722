# Every text the sources put through tr() has a finished English translation: lupdate run
# over the sources against a copy of translations/wiszka_en.ts finds no text the file lacks
# and none it holds in vain, and lrelease reports no unfinished or untranslated entry; no
# English text holds a Polish letter or one of the commonest Polish words.
# Run as: bash test_tlumaczenia.sh LUPDATE LRELEASE TS_FILE SOURCE_LIST LUPDATE_OPTIONS...
set -euo pipefail
lupdate=$1 lrelease=$2 ts=$3 lista=$4
shift 4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$ts" "$tmp/wiszka_en.ts"

"$lupdate" "$@" "@$lista" -ts "$tmp/wiszka_en.ts" >"$tmp/lupdate.log" 2>&1 ||
  { cat "$tmp/lupdate.log" >&2; echo "FAIL: lupdate failed" >&2; exit 1; }
cat "$tmp/lupdate.log"
if ! grep -q '(0 new and' "$tmp/lupdate.log" || grep -q obsolete "$tmp/lupdate.log"; then
  echo "FAIL: $ts does not match the sources' texts; build the target update_translations and translate what is new" >&2
  diff "$ts" "$tmp/wiszka_en.ts" >&2 || true
  exit 1
fi

"$lrelease" "$tmp/wiszka_en.ts" -qm "$tmp/wiszka_en.qm" >"$tmp/lrelease.log" 2>&1 ||
  { cat "$tmp/lrelease.log" >&2; echo "FAIL: lrelease failed" >&2; exit 1; }
cat "$tmp/lrelease.log"
grep -q 'finished and 0 unfinished)' "$tmp/lrelease.log" || { echo "FAIL: unfinished translations in $ts" >&2; exit 1; }
if grep -q 'untranslated' "$tmp/lrelease.log"; then
  echo "FAIL: untranslated texts in $ts" >&2
  exit 1
fi

# polskie TS_FILE: the translations with a Polish letter or a common Polish word, one a line.
polskie() {
  perl -CSD -Mutf8 -0ne 'while (/<translation>(.*?)<\/translation>/sg) { my $t = $1;
    print "$t\n" if $t =~ /[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]/ || $t =~ /\b(nie|jest|lub|oraz|się|dla|jak|ale|czy|przez|tylko|na|ze|wiszki|wiszek|wiszkę|notatka|notatki|notatek|okno|okna|plik|pliku|zawsze|wierzchu|kolor|dodaj|ukryj|pomoc|ustawienia|zamknij|anuluj|przycisk|przyciskiem|kliknięcie|myszy)\b/i }' "$1"
}
printf '<TS><translation>Kolor tła</translation><translation>Background</translation></TS>\n' >"$tmp/proba.ts"
[ "$(polskie "$tmp/proba.ts")" = "Kolor tła" ] || { echo "FAIL: the check for Polish text finds no Polish" >&2; exit 1; }
zle=$(polskie "$ts")
if [ -n "$zle" ]; then
  echo "FAIL: English texts in $ts read as Polish:" >&2
  echo "$zle" >&2
  exit 1
fi
echo "every text has a finished translation, in English"
