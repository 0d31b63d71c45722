# Every text the sources put through tr() has a finished translation: lupdate run over the
# sources against a copy of the file (wiszka_en.ts; wiszka_pl.ts with -pluralonly, its
# plural forms) finds no text the file lacks and none it holds in vain, and lrelease reports
# no unfinished or untranslated entry; no English text holds a Polish letter or one of the
# commonest Polish words.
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
# lupdate counts the texts it strips after -pluralonly as new: the file unchanged tells then.
if [[ " $* " == *" -pluralonly "* ]]; then
  cmp -s "$ts" "$tmp/wiszka_en.ts" && nowe=0 || nowe=1
else
  ! grep -q '(0 new and' "$tmp/lupdate.log" && nowe=1 || nowe=0
fi
if [ "$nowe" -ne 0 ] || grep -q obsolete "$tmp/lupdate.log"; then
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

# polskie TS_FILE: the translations with a Polish letter or a common Polish word, one a line;
# Polish command names and the notes folder's name are what the user types and sees.
polskie() {
  perl -CSD -Mutf8 -0ne 'while (/<translation>(.*?)<\/translation>/sg) { my $t = $1;
    (my $u = $t) =~ s/--[\w-]+|\bWiszki(?= folder)//g;
    print "$t\n" if $u =~ /[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]/ || $u =~ /\b(nie|jest|lub|oraz|się|dla|jak|ale|czy|przez|tylko|na|ze|wiszki|wiszek|wiszkę|notatka|notatki|notatek|okno|okna|plik|pliku|zawsze|wierzchu|kolor|dodaj|ukryj|pomoc|ustawienia|zamknij|anuluj|przycisk|przyciskiem|kliknięcie|myszy)\b/i }' "$1"
}
printf '<TS><translation>Kolor tła</translation><translation>Background</translation></TS>\n' >"$tmp/proba.ts"
[ "$(polskie "$tmp/proba.ts")" = "Kolor tła" ] || { echo "FAIL: the check for Polish text finds no Polish" >&2; exit 1; }
# Only an English file is held to it; the Polish one holds plural forms.
grep -q 'language="en' "$ts" && zle=$(polskie "$ts") || zle=
if [ -n "$zle" ]; then
  echo "FAIL: English texts in $ts read as Polish:" >&2
  echo "$zle" >&2
  exit 1
fi
echo "every text has a finished translation"
