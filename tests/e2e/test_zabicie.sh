# Killed while saving: 40 notes whose files the program rewrites at its end (an ANSI body
# becomes UTF-8, the note file gains its variables). SIGTERM starts the closing saves and
# SIGKILL follows at a random moment inside them. After every round each note file still
# reads whole with its title and place, each body file holds its whole old or new text,
# and the next start removes the temporary files a kill left, and only those.
# Run as: bash test_zabicie.sh WISZKA_BINARY SHOTS_FOLDER BUILD_FOLDER WKXML_BINARY [ROUNDS]
source "$(dirname "$0")/harness.sh"
WKXML=$(realpath "$4")
RUNDY=${5:-10}
ILE=40

# A body long enough that its save takes a moment: a line with Polish letters, repeated.
tresc() { for _ in $(seq 30); do printf 'Notatka %s: zażółć gęślą jaźń, kupić mleko i chleb. ' "$1"; done; }

for ((i = 0; i < ILE; i++)); do
  n=$(printf %04d $i)
  notatka_zapisz "$n" $((10 + i % 8 * 95)) $((10 + i / 8 * 110)) "Tytuł $i" "$(tresc $i)"
  # Every other body in the ANSI code page, without a byte-order mark, as old versions wrote.
  if ((i % 2)); then
    { printf '%s\r\n' "$(tresc $i)" | iconv -f UTF-8 -t CP1250; } >"$E2E_WISZKI/$n.wkt"
  fi
done
ustawienia_zapisz
WZOR=$E2E_DIR/wzor
cp -a "$E2E_WISZKI" "$WZOR"

# The body file's text, whichever form it is in.
tekst_tresci() {
  local plik=$1
  if [ "$(head -c3 "$plik" | od -An -tx1 | tr -d ' ')" = efbbbf ]; then
    tail -c +4 "$plik"
  else
    iconv -f CP1250 -t UTF-8 "$plik"
  fi
}

sprawdz_notatki() {
  local i n
  for ((i = 0; i < ILE; i++)); do
    n=$(printf %04d $i)
    "$WKXML" dump "$E2E_WISZKI/$n.wk" >/dev/null || fail "round $1: $n.wk does not read whole"
    [ "$(notatka_wartosc "$n" Caption)" = "Tytuł $i" ] || fail "round $1: $n.wk lost its title"
    [ "$(notatka_wartosc "$n" Left)" = $((10 + i % 8 * 95)) ] || fail "round $1: $n.wk lost its place"
    [ "$(tekst_tresci "$E2E_WISZKI/$n.wkt")" = "$(tresc $i)"$'\r' ] || fail "round $1: $n.wkt is not whole"
  done
}

pozostalosci() { find "$E2E_WISZKI" -name '*.zapis-*' | wc -l; }
# The tray icon may dock before the start has looked at the folder.
bez_pozostalosci() { [ "$(pozostalosci)" -eq 0 ]; }

# One file of another program's beside a leftover of ours: only ours goes.
printf x >"$E2E_WISZKI/0005.wk.zapis-Ab12Cd"
printf x >"$E2E_WISZKI/0005.wk.backup"

# A clean end first: how long the closing saves take bounds the moment of the kill.
wiszka_start
poczatek=$(date +%s%N)
wiszka_stop
czas_ms=$((($(date +%s%N) - poczatek) / 1000000))
echo "closing $ILE notes took ${czas_ms} ms"
sprawdz_notatki 0
[ "$(notatka_wartosc 0000 AutoRozmiar)" = T ] || fail "the clean end did not save the notes"
[ -e "$E2E_WISZKI/0005.wk.backup" ] || fail "a file that is not ours was removed"

zostawione=0
for ((r = 1; r <= RUNDY; r++)); do
  # Every round starts from the old files, so each kill cuts between old and new.
  cp "$WZOR"/* "$E2E_WISZKI"/
  wiszka_start
  czekaj 30 "the start to remove what the kill left" bez_pozostalosci ||
    fail "round $r: the start left $(pozostalosci) temporary files"
  opoznienie_ms=$((RANDOM % (czas_ms + 1)))
  kill -TERM "$E2E_PID"
  sleep "$(awk "BEGIN { print $opoznienie_ms / 1000 }")"
  kill -KILL "$E2E_PID" 2>/dev/null || true
  wait "$E2E_PID" 2>/dev/null || true
  E2E_PID=
  zostawione=$((zostawione + $(pozostalosci)))
  sprawdz_notatki "$r"
  echo "round $r: killed ${opoznienie_ms} ms after SIGTERM, $(pozostalosci) temporary files left"
done
echo "$RUNDY rounds, $zostawione temporary files left by kills in all"

wiszka_start
czekaj 30 "the last start to remove what the kills left" bez_pozostalosci || fail "the last start left temporary files"
wiszka_stop
sprawdz_notatki last
