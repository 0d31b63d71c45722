# One notes folder on two computers, both played on this machine: two Syncthing instances
# that know each other only as tcp://127.0.0.1:PORT, every outward feature off, and one
# wiszka on each side (A and B), each on an X session of its own (a note sits at the same
# stored place on both sides, so on one screen they would cover each other).
# A note typed on A opens on B with its text; a title edited on B reaches A's open note and
# A's closing save keeps it; an edit on A crossing B's change of the same note keeps both
# versions as two notes on both sides; a note deleted on A closes on B and sits in A's trash,
# and restoring it from there brings it back on both; 200 notes copied in at once all open,
# none twice, and deleted at once all close. Prints how long each change took to travel; no
# time is asserted.
source "$(dirname "$0")/harness.sh"

command -v syncthing >/dev/null || fail "syncthing is not installed (scripts/setup test)"

declare -A EKRAN RUNTIME PID ST_PID ST_ID ST_GUI ST_PORT ST_KLUCZ
EKRAN[a]=$DISPLAY
RUNTIME[a]=$XDG_RUNTIME_DIR
PISARZ=

# --- the two sides ------------------------------------------------------------------------

# strona SIDE: the harness's functions act on SIDE's wiszka, screen, folders and home from now.
strona() {
  export DISPLAY=${EKRAN[$1]:-} XDG_RUNTIME_DIR=${RUNTIME[$1]:-}
  export HOME=$E2E_DIR/dom-$1
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
  export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
  E2E_APP=$E2E_DIR/$1
  E2E_WISZKI=$E2E_APP/Wiszki
  E2E_LOG=$E2E_DIR/wiszka-$1.log
  E2E_PID=${PID[$1]:-}
}
start() {
  strona "$1"
  wiszka_start
  PID[$1]=$E2E_PID
}
stop() {
  strona "$1"
  wiszka_stop
  PID[$1]=
}

fail() {
  echo "FAIL: $*" >&2
  local s
  for s in a b; do
    [ -n "${EKRAN[$s]:-}" ] || continue
    strona "$s"
    zrzut "blad-$s" || true
  done
  exit 1
}

_synchronizacja_koniec() {
  local kod=$? s
  touch "$E2E_DIR/koniec-pisania"
  if [ -n "$PISARZ" ]; then wait "$PISARZ" 2>/dev/null || true; fi
  for s in a b; do
    if [ -n "${PID[$s]:-}" ]; then
      kill -KILL "${PID[$s]}" 2>/dev/null || true
      wait "${PID[$s]}" 2>/dev/null || true
    fi
    if [ -n "${ST_PID[$s]:-}" ]; then
      kill -TERM "${ST_PID[$s]}" 2>/dev/null || true
      wait "${ST_PID[$s]}" 2>/dev/null || true
    fi
  done
  E2E_PID=
  if [ "$kod" -ne 0 ]; then
    for s in a b; do
      echo "--- syncthing $s (last lines; all in $E2E_DIR/syncthing-$s.log)" >&2
      tail -n 30 "$E2E_DIR/syncthing-$s.log" >&2 2>/dev/null || true
    done
  fi
  _e2e_koniec "$kod"
}
trap _synchronizacja_koniec EXIT

for s in a b; do
  mkdir -p "$E2E_DIR/$s/Wiszki" "$E2E_DIR/dom-$s"
  cp "$E2E_BINARKA" "$E2E_DIR/$s/wiszka"
  strona "$s"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
  ustawienia_zapisz
done
strona b
ekran_start "$E2E_DIR/xb" tray || fail "no X session for B"
EKRAN[b]=$DISPLAY
RUNTIME[b]=$XDG_RUNTIME_DIR

# --- files --------------------------------------------------------------------------------

# plik SIDE NAME: a file of SIDE's notes folder.
plik() { echo "$E2E_DIR/$1/Wiszki/$2"; }
# tytul SIDE NUMBER: the title stored in the note file.
tytul() {
  iconv -f UTF-16 -t UTF-8 "$(plik "$1" "$2.wk")" | tr -d '\r' |
    sed -n 's:.*<Caption>\([^<]*\)</Caption>.*:\1:p' | head -n1
}
# tresc SIDE NUMBER: the body file as text, without its byte-order mark and CRs.
tresc() { tail -c +4 "$(plik "$1" "$2.wkt")" | tr -d '\r'; }
tresc_jest() { [ "$(tresc "$1" "$2")" = "$3" ]; }
tytul_jest() { [ "$(tytul "$1" "$2")" = "$3" ]; }
nie_ma_pliku() { [ ! -e "$(plik "$1" "$2")" ]; }
# The notes folder as its owner sees it: names and bytes; Syncthing's own entries left out.
notatki() {
  (cd "$E2E_DIR/$1/Wiszki" && find . -maxdepth 1 -type f ! -name '.syncthing.*' ! -name '~syncthing~*' \
    -printf '%f\n' | sort | while IFS= read -r f; do echo "$f $(md5sum <"$f" | cut -c1-32)"; done)
}
takie_same_notatki() { [ "$(notatki a)" = "$(notatki b)" ]; }
bez_konfliktow() { [ -z "$(find "$E2E_DIR"/[ab]/Wiszki -iname '*conflict*')" ]; }

# krok WHAT: marks in the log where each step starts, in seconds from the test's start.
krok() { echo "STEP at ${SECONDS}s: $1"; }
# sekundy START: seconds since START ($EPOCHREALTIME), to a tenth.
sekundy() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }'; }
# czas WHAT START: prints a measured time for the log and the closing note.
czas() { echo "TIME $1: $(sekundy "$2") s"; }

# --- Syncthing ----------------------------------------------------------------------------

# A free TCP port below the kernel's ephemeral range, so no outgoing connection takes it meanwhile.
declare -A _WZIETE
wolny_port() {
  local zajete p
  zajete=" $(tail -qn +2 /proc/net/tcp /proc/net/tcp6 /proc/net/udp /proc/net/udp6 2>/dev/null |
    awk '{ print $2 }' | while IFS=: read -r _ hex; do echo $((16#$hex)); done | tr '\n' ' ') "
  while :; do
    p=$((20000 + RANDOM % 12000))
    [[ $zajete == *" $p "* ]] || [ -n "${_WZIETE[$p]:-}" ] || break
  done
  _WZIETE[$p]=1
  echo "$p"
}

# rest SIDE PATH: a GET of Syncthing's REST interface.
rest() {
  curl -fsS --max-time 10 -H "X-API-Key: ${ST_KLUCZ[$1]}" "http://127.0.0.1:${ST_GUI[$1]}$2"
}
# rest_jq SIDE PATH FILTER: succeeds when the JSON answer passes FILTER.
rest_jq() { rest "$1" "$2" | jq -e "$3" >/dev/null; }

# The whole configuration, written before the first start so that nothing outward ever runs:
# no discovery (global or local broadcast and multicast), no relays, no NAT traversal or
# STUN, no usage or crash reports, no upgrade checks; each device only at its loopback port.
_st_konfiguracja() {
  local s=$1 d
  echo "<configuration version=\"$ST_WERSJA\">"
  cat <<EOF
    <folder id="wiszki" label="Wiszki" path="$E2E_DIR/$s/Wiszki" type="sendreceive" rescanIntervalS="3600" fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <device id="${ST_ID[a]}"></device>
        <device id="${ST_ID[b]}"></device>
        <minDiskFree unit="%">0</minDiskFree>
    </folder>
EOF
  for d in a b; do
    cat <<EOF
    <device id="${ST_ID[$d]}" name="$d" compression="metadata" introducer="false">
        <address>tcp://127.0.0.1:${ST_PORT[$d]}</address>
        <autoAcceptFolders>false</autoAcceptFolders>
    </device>
EOF
  done
  cat <<EOF
    <gui enabled="true" tls="false" debugging="false">
        <address>127.0.0.1:${ST_GUI[$s]}</address>
        <apikey>${ST_KLUCZ[$s]}</apikey>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:${ST_PORT[$s]}</listenAddress>
        <globalAnnounceServer></globalAnnounceServer>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <stunServer></stunServer>
        <stunKeepaliveStartS>0</stunKeepaliveStartS>
        <stunKeepaliveMinS>0</stunKeepaliveMinS>
        <urAccepted>-1</urAccepted>
        <urSeen>3</urSeen>
        <crashReportingEnabled>false</crashReportingEnabled>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <startBrowser>false</startBrowser>
        <announceLANAddresses>false</announceLANAddresses>
        <reconnectionIntervalS>5</reconnectionIntervalS>
        <minHomeDiskFree unit="%">0</minHomeDiskFree>
    </options>
</configuration>
EOF
}

# What the running instance took from its configuration: everything outward off.
_st_sprawdz_konfiguracje() {
  local s=$1
  rest_jq "$s" /rest/config "
    .options as \$o |
    \$o.globalAnnounceEnabled == false and \$o.localAnnounceEnabled == false and
    \$o.relaysEnabled == false and \$o.natEnabled == false and
    \$o.stunKeepaliveStartS == 0 and ([\$o.stunServers[] | select(. != \"\")] | length) == 0 and
    ([\$o.globalAnnounceServers[] | select(. != \"\")] | length) == 0 and
    \$o.urAccepted == -1 and \$o.crashReportingEnabled == false and
    \$o.autoUpgradeIntervalH == 0 and \$o.startBrowser == false and
    \$o.listenAddresses == [\"tcp://127.0.0.1:${ST_PORT[$s]}\"] and
    ([.devices[].addresses[]] | all(test(\"^tcp://127\\\\.0\\\\.0\\\\.1:[0-9]+\$\"))) and
    .gui.address == \"127.0.0.1:${ST_GUI[$s]}\" and
    (.folders | length) == 1 and .folders[0].fsWatcherEnabled and .folders[0].fsWatcherDelayS == 1"
}

# Every internet socket of a process is on the loopback interface (or not connected at all).
tylko_petla() {
  local pid=$1 inody
  inody=" $(find "/proc/$pid/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n' | tr '\n' ' ') "
  tail -qn +2 "/proc/$pid/net/tcp" "/proc/$pid/net/tcp6" "/proc/$pid/net/udp" "/proc/$pid/net/udp6" |
    awk -v inody="$inody" '
      function petla(a,  ip) {
        ip = substr(a, 1, index(a, ":") - 1)
        return ip == "0100007F" || ip == "00000000000000000000000001000000" ||
          ip == "0000000000000000FFFF00000100007F"
      }
      function zero(a) { return a ~ /^0+:0000$/ }
      index(inody, " " $10 " ") && !(petla($2) && (petla($3) || zero($3))) { print; zle = 1 }
      END { exit zle }'
}

syncthing_przygotuj() {
  local s
  for s in a b; do
    ST_GUI[$s]=$(wolny_port)
    ST_PORT[$s]=$(wolny_port)
    ST_KLUCZ[$s]=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
    strona "$s"
    STNOUPGRADE=1 syncthing generate --home="$E2E_DIR/st-$s" --no-default-folder --skip-port-probing \
      >"$E2E_DIR/syncthing-$s.log" 2>&1 || fail "syncthing generate failed for $s"
    ST_ID[$s]=$(syncthing serve --home="$E2E_DIR/st-$s" --device-id)
    # The folder marker, so that Syncthing takes the existing notes folder as the shared one.
    mkdir -p "$E2E_DIR/$s/Wiszki/.stfolder"
  done
  ST_WERSJA=$(sed -n 's/^<configuration version="\([0-9]*\)".*/\1/p' "$E2E_DIR/st-a/config.xml")
  for s in a b; do
    _st_konfiguracja "$s" >"$E2E_DIR/st-$s/config.xml"
  done
}

syncthing_start() {
  local s=$1
  strona "$s"
  STNOUPGRADE=1 STNODEFAULTFOLDER=1 syncthing serve --home="$E2E_DIR/st-$s" --no-browser --no-restart \
    --no-upgrade >>"$E2E_DIR/syncthing-$s.log" 2>&1 &
  ST_PID[$s]=$!
}

# zsynchronizowane: both instances have scanned their folder and each holds all that the other
# has, so that the next step starts from one version on both sides (no conflict of timing).
zsynchronizowane() {
  local s
  for s in a b; do
    curl -fsS --max-time 120 -X POST -H "X-API-Key: ${ST_KLUCZ[$s]}" \
      "http://127.0.0.1:${ST_GUI[$s]}/rest/db/scan?folder=wiszki" >/dev/null || fail "Syncthing $s did not scan"
  done
  czekaj 120 "A and B in sync" _st_zgodne || fail "not in sync: A $(rest a '/rest/db/status?folder=wiszki' | jq -c '{state, needTotalItems}'), B $(rest b '/rest/db/status?folder=wiszki' | jq -c '{state, needTotalItems}')"
}
_st_zgodne() {
  _st_zgodny a b && _st_zgodny b a
}
_st_zgodny() {
  rest_jq "$1" "/rest/db/status?folder=wiszki" '.state == "idle" and .needTotalItems == 0' &&
    rest_jq "$1" "/rest/db/completion?folder=wiszki&device=${ST_ID[$2]}" '.completion == 100 and .needItems == 0'
}
_st_polaczone() { rest_jq "$1" /rest/system/connections ".connections[\"${ST_ID[$2]}\"].connected"; }
_st_bezczynny() { rest_jq "$1" "/rest/db/status?folder=wiszki" '.state == "idle"'; }

# --- note windows ---------------------------------------------------------------------------

okno_rozmiar() { xwininfo -id "$1" | awk '/^  Width:/{w=$2} /^  Height:/{h=$2} END{print w, h}'; }
wyzsze_niz() { [ "$(okno_wysokosc "$1")" -gt "$2" ]; }
okno_tytul() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
okno_tytul_jest() { [ "$(okno_tytul "$1")" = "$2" ]; }
jest_okno_w() { okno_w "$1" "$2" >/dev/null; }
# dwuklik WINDOW_LEFT WINDOW_TOP Y: a double-click into a note, 9 into its title, 28 into its body.
dwuklik() { xdotool mousemove $(($1 + 12)) $(($2 + $3)) click --repeat 2 --delay 80 1; }
# widok: one line per note window of the current side, "left top width height title", sorted.
widok() {
  local w
  for w in $(okna); do echo "$(okno_pozycja "$w") $(okno_rozmiar "$w") $(okno_tytul "$w")"; done | sort
}
# Both sides show the same notes in the same places and sizes.
ten_sam_widok() {
  local a b
  a=$(strona a && widok)
  b=$(strona b && widok)
  [ "$a" = "$b" ]
}
# ile_klientow: how many windows the window manager of the current side manages (cheap).
ile_klientow() { xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr ',' '\n' | grep -c . || true; }
ile_klientow_jest() { [ "$(ile_klientow)" -eq "$1" ]; }
# tytuly: the captions of the current side's note windows, one a line. Two processes for any
# number of windows (the harness's okna takes a few per window): the managed clients, and
# the window tree with names and classes; on each side's screen only one wiszka runs.
tytuly() {
  local klienci
  klienci=" $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr -d ',') "
  xwininfo -root -tree | awk -v klienci="$klienci" -F'"' \
    '{ split($1, p, " ") } p[1] ~ /^0x/ && index(klienci, " " p[1] " ") && $3 ~ /^: \($/ && $4 == "wiszka" { print $2 }'
}

# 200 notes prepared outside the notes folders, to be copied in at once.
paczka=$E2E_DIR/paczka
mkdir -p "$paczka"
E2E_WISZKI=$paczka
for i in $(seq 0 199); do
  notatka_zapisz "$(printf '%04d' $((1000 + i)))" $((10 + i % 20 * 62)) $((40 + i / 20 * 95)) "Notatka $i" "treść $i"
done

# --- Syncthing up, plain files travel both ways ---------------------------------------------
krok "Syncthing up, plain files travel both ways"
syncthing_przygotuj
syncthing_start a
syncthing_start b
for s in a b; do
  czekaj 60 "Syncthing $s to answer" rest "$s" /rest/system/ping || fail "Syncthing $s does not answer"
  _st_sprawdz_konfiguracje "$s" || fail "Syncthing $s runs with $(rest "$s" /rest/config | jq -c .options)"
done
czekaj 90 "A and B to connect" _st_polaczone a b || fail "Syncthing A never connected to B"
czekaj 90 "B and A to connect" _st_polaczone b a || fail "Syncthing B never connected to A"
czekaj 60 "A's folder idle" _st_bezczynny a || fail "A's folder is $(rest a '/rest/db/status?folder=wiszki' | jq -r .state)"
czekaj 60 "B's folder idle" _st_bezczynny b || fail "B's folder is $(rest b '/rest/db/status?folder=wiszki' | jq -r .state)"

echo "proba" >"$(plik a proba.txt)"
czekaj 60 "a file of A on B" cmp "$(plik a proba.txt)" "$(plik b proba.txt)" || fail "a plain file did not reach B"
rm "$(plik b proba.txt)"
czekaj 60 "a file deleted on B gone from A" nie_ma_pliku a proba.txt || fail "a deletion on B did not reach A"


# --- 1. a note typed on A opens on B with its text -------------------------------------------
krok "1. a note typed on A opens on B with its text"
start a
start b
strona a
tray_menu Down Return
czekaj_na_okna 1
nota_a=$(okna)
[ -f "$(plik a 0000.wk)" ] || fail "A's new note was not written as 0000.wk"
read -r nx ny <<<"$(okno_pozycja "$nota_a")"
strona b
czekaj_na_okna 1
nota_b=$(okna)
okno_jest "$nota_b" "$nx" "$ny" || fail "B shows the new note at $(okno_pozycja "$nota_b"), A at $nx $ny"
wysokosc_b=$(okno_wysokosc "$nota_b")

# The user puts it in a free place by its title; the move reaches B with A's next save.
strona a
chwyc "$nota_a" $((nx + 12)) $((ny + 9))
prowadz "$nota_a" 300 200
xdotool mouseup 1
czekaj 30 "A's note at 300 200" okno_jest "$nota_a" 300 200 || fail "A's note is at $(okno_pozycja "$nota_a")"
nx=300
ny=200
wysokosc_a=$(okno_wysokosc "$nota_a")
tekst=$'Z komputera A\ndrugi wiersz'
dwuklik "$nx" "$ny" 28
xdotool key ctrl+a
xdotool type --delay 50 "Z komputera A"
xdotool key Return
xdotool type --delay 50 "drugi wiersz"
t0=$EPOCHREALTIME
czekaj 30 "A's note to grow with the text" wyzsze_niz "$nota_a" "$wysokosc_a" || fail "A's note did not grow"
zrzut a-pisze
czekaj 30 "the text in A's files" tresc_jest a 0000 "$tekst" || fail "A's body file holds '$(tresc a 0000)'"
czas "keystroke on A -> A's files (autosave)" "$t0"
czekaj 60 "the text in B's files" tresc_jest b 0000 "$tekst" || fail "B's body file holds '$(tresc b 0000)'"
czas "keystroke on A -> B's files" "$t0"
strona b
czekaj 60 "B's note to show the text" wyzsze_niz "$nota_b" "$wysokosc_b" || fail "B's note did not grow with the text"
czas "keystroke on A -> B's note window" "$t0"
zrzut b-ma-tekst
strona a
xdotool key Escape
czekaj 30 "the same note on both sides" ten_sam_widok ||
  fail "A shows $(strona a && widok), B shows $(strona b && widok)"
[ "$(strona b && okna)" = "$nota_b" ] || fail "B opened the note more than once: $(strona b && widok)"
zsynchronizowane

# --- 2. a title edited on B reaches A's open note; A's closing save keeps it ---------------
krok "2. a title edited on B reaches A's open note; A's closing save keeps it"
strona b
dwuklik "$nx" "$ny" 9
xdotool key ctrl+a
xdotool type --delay 50 "Od B"
xdotool key Return
t0=$EPOCHREALTIME
czekaj 30 "the title in B's file" tytul_jest b 0000 "Od B" || fail "B's note file holds the title '$(tytul b 0000)'"
strona a
czekaj 60 "A's note to take B's title" okno_tytul_jest "$nota_a" "Od B" ||
  fail "A's note is titled '$(okno_tytul "$nota_a")'; its file '$(tytul a 0000)'"
czas "title typed on B -> A's open note" "$t0"
[ "$(okna)" = "$nota_a" ] || fail "A shows $(widok) instead of its one note"
zrzut a-tytul-z-b
stop a
tytul_jest a 0000 "Od B" || fail "A's closing save wrote the title '$(tytul a 0000)' back"
tresc_jest a 0000 "$tekst" || fail "A's closing save wrote the body '$(tresc a 0000)'"
start a
czekaj_na_okna 1
nota_a=$(okna)
okno_tytul_jest "$nota_a" "Od B" || fail "after a restart A's note is titled '$(okno_tytul "$nota_a")'"
zsynchronizowane

# --- 3. an edit on A crossing B's change of the same note: both versions kept ---------------
krok "3. an edit on A crossing B's change of the same note: both versions kept"
# A types on, a key every 0.3 s, as a user would while B's change arrives, so that its save
# comes only after A's files already hold B's version.
dwuklik "$nx" "$ny" 28
xdotool key ctrl+a
xdotool type --delay 50 "Wersja A "
rm -f "$E2E_DIR/koniec-pisania"
(
  until [ -e "$E2E_DIR/koniec-pisania" ]; do
    xdotool type a || break
    sleep 0.3
  done
) &
PISARZ=$!
strona b
dwuklik "$nx" "$ny" 28
xdotool key ctrl+a
xdotool type --delay 50 "Wersja B"
xdotool key Escape
czekaj 30 "B's version in B's files" tresc_jest b 0000 "Wersja B" || fail "B's body file holds '$(tresc b 0000)'"
czekaj 60 "B's version in A's files" tresc_jest a 0000 "Wersja B" ||
  fail "B's version did not reach A's files while A typed: '$(tresc a 0000)'"
touch "$E2E_DIR/koniec-pisania"
wait "$PISARZ" || true
PISARZ=
strona a
zrzut a-edycja-i-wersja-b
xdotool key Escape
_wersja_a() { [[ $(tresc "$1" 0001) == "Wersja A a"* ]]; }
czekaj 30 "A's version kept as note 0001" _wersja_a a || fail "A's folder: $(ls "$E2E_WISZKI"); 0001 holds '$(tresc a 0001)'"
czekaj 30 "B's version read into A's note 0000" tresc_jest a 0000 "Wersja B" || fail "A's 0000 holds '$(tresc a 0000)'"
czekaj_na_okna 2
jest_okno_w $((nx + 20)) $((ny + 20)) || fail "A's copy is not 20 px lower right of $nx $ny: $(widok)"
strona b
czekaj_na_okna 2
czekaj 60 "A's version on B" _wersja_a b || fail "B's 0001 holds '$(tresc b 0001)'"
tresc_jest b 0000 "Wersja B" || fail "B's 0000 holds '$(tresc b 0000)'"
czekaj 60 "both notes on both sides alike" ten_sam_widok ||
  fail "A shows $(strona a && widok), B shows $(strona b && widok)"
bez_konfliktow || fail "Syncthing had to keep a conflict copy"
zrzut b-obie-wersje
zsynchronizowane

# --- 4. a note deleted on A closes on B and sits in A's trash -------------------------------
krok "4. a note deleted on A closes on B and sits in A's trash"
strona a
kosz=$XDG_DATA_HOME/Trash
zapisana=$(cat "$(plik a 0000.wkt)")
xdotool mousemove $((nx + 12)) $((ny + 9)) click 3
czekaj 30 "the note's menu" _e2e_menu_widoczne || fail "the note's menu did not open"
xdotool key Up Return
t0=$EPOCHREALTIME
czekaj_na_okna 1
jest_okno_w $((nx + 20)) $((ny + 20)) || fail "A deleted the wrong note: $(widok)"
# w_koszu NAME: the file sits in A's trash with its trash info, and no longer in the folder.
w_koszu() {
  [ -f "$kosz/files/$1" ] && [ ! -e "$(plik a "$1")" ] &&
    grep -qx "Path=$E2E_WISZKI/$1" "$kosz/info/$1.trashinfo"
}
for f in 0000.wk 0000.wkt; do
  czekaj 30 "$f in A's trash" w_koszu "$f" || fail "$f is not in A's trash: $(ls -R "$kosz" "$E2E_WISZKI" 2>&1)"
done
[ "$(cat "$kosz/files/0000.wkt")" = "$zapisana" ] || fail "the trash holds another body: $(cat "$kosz/files/0000.wkt")"
strona b
czekaj_na_okna 1
czas "note deleted on A -> closed on B" "$t0"
jest_okno_w $((nx + 20)) $((ny + 20)) || fail "B closed the wrong note: $(widok)"
nie_ma_pliku b 0000.wk && nie_ma_pliku b 0000.wkt || fail "B's folder still has note 0000"
zrzut b-po-usunieciu
zsynchronizowane

# --- 5. restored from the trash it comes back on both sides --------------------------------
krok "5. restored from the trash it comes back on both sides"
# As a file manager restores: each file moved back, its trash info removed.
for f in 0000.wk 0000.wkt; do
  mv "$kosz/files/$f" "$(plik a "$f")"
  rm "$kosz/info/$f.trashinfo"
done
t0=$EPOCHREALTIME
strona a
czekaj_na_okna 2
jest_okno_w "$nx" "$ny" || fail "A did not reopen the restored note: $(widok)"
strona b
czekaj_na_okna 2
czas "restored on A -> open on B" "$t0"
tresc_jest b 0000 "Wersja B" || fail "B's restored 0000 holds '$(tresc b 0000)'"
czekaj 60 "the restored note alike on both sides" ten_sam_widok ||
  fail "A shows $(strona a && widok), B shows $(strona b && widok)"
zrzut b-przywrocona
zsynchronizowane

# --- 6. 200 notes arriving at once: all open, none twice; deleted at once: all close ------
krok "6. 200 notes arriving at once: all open, none twice; deleted at once: all close"
okna_przed=2
strona a
klienci_a=$(ile_klientow)
strona b
klienci_b=$(ile_klientow)
t0=$EPOCHREALTIME
cp "$paczka"/* "$E2E_DIR/a/Wiszki/"
strona a
czekaj 180 "200 more windows on A" ile_klientow_jest $((klienci_a + 200)) ||
  fail "A shows $(($(ile_klientow) - klienci_a)) of the 200 notes"
czas "200 notes copied into A's folder -> open on A" "$t0"
strona b
czekaj 300 "200 more windows on B" ile_klientow_jest $((klienci_b + 200)) ||
  fail "B shows $(($(ile_klientow) - klienci_b)) of the 200 notes"
czas "200 notes copied into A's folder -> open on B" "$t0"
for s in a b; do
  strona "$s"
  zrzut "$s-200"
  [ "$(tytuly | wc -l)" -eq $((okna_przed + 200)) ] || fail "$s shows $(tytuly | wc -l) notes, not $((okna_przed + 200))"
  nazwy=$(tytuly | grep '^Notatka ' | sort || true)
  [ "$(wc -l <<<"$nazwy")" -eq 200 ] && [ -z "$(uniq -d <<<"$nazwy")" ] ||
    fail "$s shows the 200 notes as: $(uniq -c <<<"$nazwy" | awk '$1 != 1' | head)"
done

# The 200 deleted at once from A's folder, as another program would: they close on both sides.
t0=$EPOCHREALTIME
rm "$E2E_DIR"/a/Wiszki/1???.wk "$E2E_DIR"/a/Wiszki/1???.wkt
for s in a b; do
  strona "$s"
  czekaj 180 "the 200 notes to close on $s" ile_klientow_jest "$((klienci_$s))" ||
    fail "$s still shows $(($(ile_klientow) - klienci_$s)) of the 200 notes"
  czas "200 notes deleted from A's folder -> closed on $s" "$t0"
  [ "$(tytuly | wc -l)" -eq "$okna_przed" ] || fail "$s shows $(tytuly | tr '\n' ' ')"
done
zsynchronizowane

# --- the end: each side quits in turn, the folders stay alike, nothing went outward ----------
krok "the end: each side quits in turn, the folders stay alike, nothing went outward"
stop a
zsynchronizowane
stop b
zsynchronizowane
takie_same_notatki || fail "the folders differ: $(diff <(notatki a) <(notatki b))"
bez_konfliktow || fail "Syncthing had to keep a conflict copy"
[ -z "$(find "$E2E_DIR"/[ab]/Wiszki -name '*.uszkodzony')" ] || fail "a note was taken for damaged: $(find "$E2E_DIR"/[ab]/Wiszki -name '*.uszkodzony')"
[ "$(ls "$E2E_DIR/a/Wiszki")" = "$(printf '%s\n' 0000.wk 0000.wkt 0001.wk 0001.wkt)" ] || fail "A's folder: $(ls "$E2E_DIR/a/Wiszki")"
for s in a b; do
  tylko_petla "${ST_PID[$s]}" || fail "Syncthing $s has a socket off the loopback interface"
  kill -TERM "${ST_PID[$s]}"
  wait "${ST_PID[$s]}" || true
  ST_PID[$s]=
done
