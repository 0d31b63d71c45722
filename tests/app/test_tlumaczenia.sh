# Every text the sources put through tr() has a finished translation: lupdate run over the
# sources against a copy of the file (wiszka_en.ts; wiszka_pl.ts with -pluralonly, its
# plural forms) finds no text the file lacks and none it holds in vain, and lrelease reports
# no unfinished or untranslated entry.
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
echo "every text has a finished translation"
