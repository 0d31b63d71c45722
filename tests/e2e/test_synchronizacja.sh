# One notes folder on two computers, both played on this machine: two Syncthing instances
# that know each other only as tcp://127.0.0.1:PORT, every outward feature off and the shared
# folder as Syncthing's own GUI adds it (its defaults: conflict copies kept, the watcher's
# delay), and one wiszka on each side (A and B), each on an X session of its own (a note sits
# at the same stored place on both sides, so on one screen they would cover each other).
# A note typed on A opens on B with its text; a title edited on B reaches A's open note and
# A's closing save keeps it; an edit on A crossing B's change of the same note keeps both
# versions as two notes on both sides; a note deleted on A closes on B and sits in A's trash,
# and restoring it from there brings it back on both; 200 notes copied in at once all open,
# none twice, and deleted at once all close. Then, each from one version on both sides: a
# body changed on both sides while the link is paused ends as two notes on both sides and the
# folders settle; quitting with typed text after the other side changed the title keeps both
# versions; a body file held back on the receiving side is not written by its quit.
# Prints how long each change took to travel, and B's save -> A's window beside a plain
# file's trip; no time is asserted.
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
# tytul_pliku NOTE_FILE: the title stored in a note file.
tytul_pliku() {
  iconv -f UTF-16 -t UTF-8 "$1" 2>/dev/null | tr -d '\r' |
    sed -n 's:.*<Caption>\([^<]*\)</Caption>.*:\1:p' | head -n1
}
# tresc_pliku BODY_FILE: a body file as text, without its byte-order mark and CRs.
tresc_pliku() { tail -c +4 "$1" 2>/dev/null | tr -d '\r'; }
# tytul SIDE NUMBER, tresc SIDE NUMBER: the title, the body of one note of SIDE.
tytul() { tytul_pliku "$(plik "$1" "$2.wk")"; }
tresc() { tresc_pliku "$(plik "$1" "$2.wkt")"; }
tresc_jest() { [ "$(tresc "$1" "$2")" = "$3" ]; }
tytul_jest() { [ "$(tytul "$1" "$2")" = "$3" ]; }
nie_ma_pliku() { [ ! -e "$(plik "$1" "$2")" ]; }
# jest_notatka SIDE CHECK ARG: some note of SIDE's folder (a ".wk" file, whatever its name)
# passes CHECK NOTE_FILE ARG; a body file without its note file is no note.
jest_notatka() {
  local wk
  for wk in "$E2E_DIR/$1"/Wiszki/*.wk; do
    [ -f "$wk" ] && "$2" "$wk" "$3" && return 0
  done
  return 1
}
ma_tytul() { [ "$(tytul_pliku "$1")" = "$2" ]; }
ma_tresc() { [ "$(tresc_pliku "${1}t")" = "$2" ]; }
tresc_od() { [[ $(tresc_pliku "${1}t") == "$2"* ]]; }
# wersje SIDE: every note of SIDE's folder as "[name: title / body]", for a failure's message.
wersje() {
  local wk
  for wk in "$E2E_DIR/$1"/Wiszki/*.wk; do
    printf '[%s: %s / %s] ' "${wk##*/}" "$(tytul_pliku "$wk")" "$(tresc_pliku "${wk}t" | tr '\n' '|')"
  done
}
# The notes folder as its owner sees it: names and bytes; Syncthing's own entries left out.
notatki() {
  (cd "$E2E_DIR/$1/Wiszki" && find . -maxdepth 1 -type f ! -name '.syncthing.*' ! -name '~syncthing~*' \
    ! -name .stignore -printf '%f\n' | sort | while IFS= read -r f; do echo "$f $(md5sum <"$f" | cut -c1-32)"; done)
}
takie_same_notatki() { [ "$(notatki a)" = "$(notatki b)" ]; }
bez_konfliktow() { [ -z "$(find "$E2E_DIR"/[ab]/Wiszki -iname '*conflict*')" ]; }

# krok WHAT: marks in the log where each step starts, in seconds from the test's start.
krok() { echo "STEP at ${SECONDS}s: $1"; }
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

# druga SIDE: the other side.
druga() { if [ "$1" = a ]; then echo b; else echo a; fi; }

# rest SIDE PATH: a GET of Syncthing's REST interface.
rest() {
  curl -fsS --max-time 10 -H "X-API-Key: ${ST_KLUCZ[$1]}" "http://127.0.0.1:${ST_GUI[$1]}$2"
}
# rest_jq SIDE PATH FILTER [JQ_OPTION...]: succeeds when the JSON answer passes FILTER.
rest_jq() { rest "$1" "$2" | jq -e "${@:4}" "$3" >/dev/null; }

# The instance's own settings, written before its first start so that nothing outward ever
# runs: no discovery (global or local broadcast and multicast), no relays, no NAT traversal or
# STUN, no usage or crash reports, no upgrade checks; listening and the GUI on loopback only.
# Everything else keeps Syncthing's own defaults; the other device and the folder are added
# later through the REST interface, as its GUI adds them (syncthing_polacz).
_st_konfiguracja() {
  local s=$1
  cat <<EOF
<configuration version="$ST_WERSJA">
    <device id="${ST_ID[$s]}" name="$s" compression="metadata" introducer="false">
        <address>dynamic</address>
    </device>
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
    </options>
</configuration>
EOF
}

# rest_wyslij SIDE METHOD PATH [JSON]: a change through Syncthing's REST interface.
rest_wyslij() {
  curl -fsS --max-time 120 -X "$2" -H "X-API-Key: ${ST_KLUCZ[$1]}" -H 'Content-Type: application/json' \
    ${4:+--data "$4"} "http://127.0.0.1:${ST_GUI[$1]}$3" >/dev/null
}

# What the GUI does when the user adds the other device by its ID and address, then the
# folder by its path, shared with that device: Syncthing's own defaults for each, with only
# those fields filled in (the defaults give a folder 10 conflict copies, its watcher and
# its hourly rescan).
syncthing_polacz() {
  local s=$1 o
  o=$(druga "$s")
  rest_wyslij "$s" PUT "/rest/config/devices/${ST_ID[$o]}" "$(rest "$s" /rest/config/defaults/device |
    jq --arg id "${ST_ID[$o]}" --arg nazwa "$o" --arg adres "tcp://127.0.0.1:${ST_PORT[$o]}" \
      '.deviceID = $id | .name = $nazwa | .addresses = [$adres]')" || fail "Syncthing $s did not take device $o"
  rest_wyslij "$s" PUT /rest/config/folders/wiszki "$(rest "$s" /rest/config/defaults/folder |
    jq --arg sciezka "$E2E_DIR/$s/Wiszki" --arg id "${ST_ID[$o]}" \
      '.id = "wiszki" | .label = "Wiszki" | .path = $sciezka | .devices += [.devices[0] | .deviceID = $id]')" ||
    fail "Syncthing $s did not take the folder"
}

# What the running instance took from its configuration: everything outward off, the other
# device only at its loopback port, and the folder as Syncthing's defaults make it.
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
    (.devices | length) == 2 and
    ([.devices[] | select(.deviceID != \"${ST_ID[$s]}\") | .addresses[]] |
      . == [\"tcp://127.0.0.1:${ST_PORT[$(druga "$s")]}\"]) and
    .gui.address == \"127.0.0.1:${ST_GUI[$s]}\" and
    (.folders | length) == 1" &&
    rest_jq "$s" /rest/config/folders/wiszki "
      . as \$f | \$domyslny[0] as \$d | \$f.maxConflicts == 10 and
      (\$f | del(.id, .label, .path, .devices)) == (\$d | del(.id, .label, .path, .devices)) and
      ([\$f.devices[].deviceID] | sort) == ([\"${ST_ID[a]}\", \"${ST_ID[b]}\"] | sort)" \
      --slurpfile domyslny <(rest "$s" /rest/config/defaults/folder)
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

# skanuj SIDE: SIDE's Syncthing has scanned its folder (the answer comes when the scan is done).
skanuj() { rest_wyslij "$1" POST "/rest/db/scan?folder=wiszki" || fail "Syncthing $1 did not scan"; }

# zsynchronizowane: both instances have scanned their folder and each holds all that the other
# has, so that the next step starts from one version on both sides (no conflict of timing).
zsynchronizowane() {
  local s
  for s in a b; do skanuj "$s"; done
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
_st_rozlaczone() { ! _st_polaczone "$@"; }
_st_bezczynny() { rest_jq "$1" "/rest/db/status?folder=wiszki" '.state == "idle"'; }

# --- note windows ---------------------------------------------------------------------------

okno_rozmiar() { xwininfo -id "$1" | awk '/^  Width:/{w=$2} /^  Height:/{h=$2} END{print w, h}'; }
wyzsze_niz() { [ "$(okno_wysokosc "$1")" -gt "$2" ]; }
okno_tytul() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
okno_tytul_jest() { [ "$(okno_tytul "$1")" = "$2" ]; }
jest_okno_w() { okno_w "$1" "$2" >/dev/null; }
# wpisz WINDOW_LEFT WINDOW_TOP Y TEXT: a double-click into a note, 9 into its title, 28 into
# its body, and TEXT typed over all that the editor holds.
wpisz() {
  xdotool mousemove $(($1 + 12)) $(($2 + $3)) click --repeat 2 --delay 80 1
  xdotool key ctrl+a
  xdotool type --delay 50 "$4"
}
# pisz_dalej: the user goes on typing into the open editor, a key every 0.3 s, so that the
# note's save after the last keystroke never comes; przestan_pisac stops.
pisz_dalej() {
  rm -f "$E2E_DIR/koniec-pisania"
  (
    until [ -e "$E2E_DIR/koniec-pisania" ]; do
      xdotool type a || break
      sleep 0.3
    done
  ) &
  PISARZ=$!
}
przestan_pisac() {
  touch "$E2E_DIR/koniec-pisania"
  wait "$PISARZ" || true
  PISARZ=
}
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
done
for s in a b; do
  syncthing_polacz "$s"
  _st_sprawdz_konfiguracje "$s" || fail "Syncthing $s runs with $(rest "$s" /rest/config | jq -c .)"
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
wpisz "$nx" "$ny" 28 "Z komputera A"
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
wpisz "$nx" "$ny" 9 "Od B"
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
wpisz "$nx" "$ny" 28 "Wersja A "
pisz_dalej
strona b
wpisz "$nx" "$ny" 28 "Wersja B"
xdotool key Escape
czekaj 30 "B's version in B's files" tresc_jest b 0000 "Wersja B" || fail "B's body file holds '$(tresc b 0000)'"
czekaj 60 "B's version in A's files" tresc_jest a 0000 "Wersja B" ||
  fail "B's version did not reach A's files while A typed: '$(tresc a 0000)'"
przestan_pisac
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

# --- 7. each side quits in turn, the folders stay alike ------------------------------------
krok "7. each side quits in turn, the folders stay alike"
stop a
zsynchronizowane
stop b
zsynchronizowane
takie_same_notatki || fail "the folders differ: $(diff <(notatki a) <(notatki b))"
bez_konfliktow || fail "Syncthing had to keep a conflict copy"
[ -z "$(find "$E2E_DIR"/[ab]/Wiszki -name '*.uszkodzony')" ] || fail "a note was taken for damaged: $(find "$E2E_DIR"/[ab]/Wiszki -name '*.uszkodzony')"
[ "$(ls "$E2E_DIR/a/Wiszki")" = "$(printf '%s\n' 0000.wk 0000.wkt 0001.wk 0001.wkt)" ] || fail "A's folder: $(ls "$E2E_DIR/a/Wiszki")"

# The notes of the steps below, each in a free place of its own, left on A by an earlier run
# and synced before either side starts.
strona a
notatka_zapisz 0010 600 100 "Pomiar" "Do pomiaru"
# Its size and alarm moment stored, so that a change of its body alone leaves its note file
# the same on both sides.
notatka_zapisz 0011 600 300 "Obie zmiany" "Wspólna treść" '<AutoRozmiar>F</AutoRozmiar><PanelMain><Width>200</Width><Height>70</Height></PanelMain><Alarm_DateTime>46387.5</Alarm_DateTime>'
notatka_zapisz 0012 600 500 "Tytuł wspólny" "Wspólna treść"
zsynchronizowane
start a
czekaj_na_okna 5
start b
czekaj_na_okna 5
ten_sam_widok || fail "A shows $(strona a && widok), B shows $(strona b && widok)"

# --- 8. how long a change takes: B's save -> A's window, beside a plain file ------------------
krok "8. how long a change takes: B's save -> A's window, beside a plain file B -> A"
# mediana: the median of the numbers on standard input, one a line.
mediana() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
plik_jest() { [ "$(cat "$(plik "$1" "$2")" 2>/dev/null)" = "$3" ]; }
strona a
nota_pomiar=$(okno_w 600 100) || fail "A shows no note at 600 100: $(widok)"
czasy_notatki=()
czasy_pliku=()
for i in 1 2 3 4 5; do
  strona b
  wpisz 600 100 9 "Pomiar $i"
  xdotool key Return
  t0=$EPOCHREALTIME
  strona a
  czekaj 120 "B's title $i on A's window" okno_tytul_jest "$nota_pomiar" "Pomiar $i" ||
    fail "A's note is titled '$(okno_tytul "$nota_pomiar")', its file '$(tytul a 0010)', B's '$(tytul b 0010)'"
  czasy_notatki+=("$(sekundy "$t0")")
  zsynchronizowane
  echo "pomiar $i" >"$(plik b pomiar.txt)"
  t0=$EPOCHREALTIME
  czekaj 120 "B's plain file $i on A" plik_jest a pomiar.txt "pomiar $i" || fail "B's plain file did not reach A"
  czasy_pliku+=("$(sekundy "$t0")")
  zsynchronizowane
done
rm "$(plik b pomiar.txt)"
czekaj 120 "the plain file gone from A" nie_ma_pliku a pomiar.txt || fail "a deletion on B did not reach A"
notatka_mediana=$(printf '%s\n' "${czasy_notatki[@]}" | mediana)
plik_mediana=$(printf '%s\n' "${czasy_pliku[@]}" | mediana)
echo "TIME B's save -> A's note window, median of 5: $notatka_mediana s (${czasy_notatki[*]})"
echo "TIME a plain file written on B -> on A, median of 5: $plik_mediana s (${czasy_pliku[*]})"
echo "RATIO note window / plain file: $(awk -v n="$notatka_mediana" -v p="$plik_mediana" 'BEGIN { printf "%.2f", n / p }')"
zsynchronizowane

# --- 9a. both sides change one note's body while apart: both texts kept as notes ----------
krok "9a. both sides change one note's body while the link is paused: both texts kept as notes"
# ustalone SECONDS: both folders alike and in sync, unchanged for 30 s (three times Syncthing's
# watcher delay, so that a change the programs make in answer would have shown), within SECONDS.
ustalone() {
  local koniec=$((SECONDS + $1)) stan poprzedni= od=$SECONDS
  while ((SECONDS < koniec)); do
    stan="$(notatki a)|$(notatki b)"
    if [ "$stan" != "$poprzedni" ]; then
      poprzedni=$stan
      od=$SECONDS
    elif ((SECONDS - od >= 30)) && takie_same_notatki && _st_zgodne; then
      return 0
    fi
    sleep 1
  done
  return 1
}
konflikty() { find "$E2E_DIR/$1/Wiszki" -iname '*conflict*' -printf '%f\n' | sort; }
# bez_nowych_konfliktow: Syncthing kept no conflict copy since $konflikty_przed was taken.
bez_nowych_konfliktow() {
  [ "$(konflikty a; konflikty b)" = "$konflikty_przed" ] ||
    fail "Syncthing had to keep a conflict copy: $(konflikty a | tr '\n' ' ')/ $(konflikty b | tr '\n' ' ')"
}
declare -A ile
for s in a b; do ile[$s]=$(strona "$s" && okna | wc -l); done
rest_wyslij a POST "/rest/system/pause?device=${ST_ID[b]}" || fail "Syncthing A did not pause B"
czekaj 60 "A and B apart" _st_rozlaczone a b || fail "A stays connected to B"
czekaj 60 "B and A apart" _st_rozlaczone b a || fail "B stays connected to A"
tekst_a="Tekst z A"
tekst_b=$'Tekst z B\ndrugi wiersz\ntrzeci wiersz'
strona a
wpisz 600 300 28 "Tekst z A"
xdotool key Escape
czekaj 30 "A's text in A's files" tresc_jest a 0011 "$tekst_a" || fail "A's 0011 holds '$(tresc a 0011)'"
strona b
wpisz 600 300 28 "Tekst z B"
xdotool key Return
xdotool type --delay 50 "drugi wiersz"
xdotool key Return
xdotool type --delay 50 "trzeci wiersz"
xdotool key Escape
czekaj 30 "B's text in B's files" tresc_jest b 0011 "$tekst_b" || fail "B's 0011 holds '$(tresc b 0011)'"
# Each side's Syncthing has taken in its own change before they meet again.
skanuj a
skanuj b
rest_wyslij a POST "/rest/system/resume?device=${ST_ID[b]}" || fail "Syncthing A did not resume B"
t0=$EPOCHREALTIME
czekaj 180 "A and B to connect again" _st_polaczone a b || fail "Syncthing A never connected to B again"
czekaj 180 "B and A to connect again" _st_polaczone b a || fail "Syncthing B never connected to A again"
czas "link resumed -> connected" "$t0"
obie_tresci() { jest_notatka "$1" ma_tresc "$tekst_a" && jest_notatka "$1" ma_tresc "$tekst_b"; }
for s in a b; do
  czekaj 240 "both texts as notes on $s" obie_tresci "$s" ||
    fail "$s keeps as notes: $(wersje "$s")conflict copies: $(konflikty "$s" | tr '\n' ' ')"
done
czas "link resumed -> both texts as notes on both sides" "$t0"
ustalone 300 || fail "the folders keep changing: A has $(konflikty a | wc -l) conflict copies, B $(konflikty b | wc -l)"
for s in a b; do
  strona "$s"
  czekaj 60 "both texts as windows on $s" _e2e_ile_okien $((ile[$s] + 1)) ||
    fail "$s shows $(okna | wc -l) notes, not $((ile[$s] + 1)): $(widok)"
  zrzut "$s-obie-tresci"
done
ten_sam_widok || fail "A shows $(strona a && widok), B shows $(strona b && widok)"

# --- 9b. quitting with typed text after the other side changed the title: both kept -------
krok "9b. quitting with typed text after the other side changed the title: both versions kept"
zsynchronizowane
konflikty_przed=$(konflikty a; konflikty b)
for s in a b; do ile[$s]=$(strona "$s" && okna | wc -l); done
strona a
wpisz 600 500 28 "Niezapisane z A "
pisz_dalej
strona b
wpisz 600 500 9 "Tytul z B"
xdotool key Return
czekaj 30 "B's title in B's files" tytul_jest b 0012 "Tytul z B" || fail "B's 0012 holds the title '$(tytul b 0012)'"
czekaj 120 "B's title in A's files" tytul_jest a 0012 "Tytul z B" ||
  fail "B's title did not reach A's files while A typed: '$(tytul a 0012)'"
strona a
zrzut a-pisze-przy-tytule-z-b
przestan_pisac
# Moments after the last key: the note's own save after typing has not come yet.
stop a
obie_wersje() { jest_notatka "$1" ma_tytul "Tytul z B" && jest_notatka "$1" tresc_od "Niezapisane z A a"; }
obie_wersje a || fail "A's quit kept: $(wersje a)"
czekaj 120 "both versions on B" obie_wersje b || fail "B has: $(wersje b)"
start a
zsynchronizowane
obie_wersje a && obie_wersje b || fail "A has: $(wersje a); B has: $(wersje b)"
for s in a b; do
  strona "$s"
  czekaj 60 "both versions as windows on $s" _e2e_ile_okien $((ile[$s] + 1)) ||
    fail "$s shows $(okna | wc -l) notes, not $((ile[$s] + 1)): $(widok)"
done
ten_sam_widok || fail "A shows $(strona a && widok), B shows $(strona b && widok)"
bez_nowych_konfliktow

# --- 9c. a body held back on the receiving side while it quits: the real body survives -----
krok "9c. a body held back on the receiving side while it quits: the real body survives"
zsynchronizowane
konflikty_przed=$(konflikty a; konflikty b)
strona b
ile[b]=$(okna | wc -l)
# As the user of B sets it in Syncthing's GUI, which writes .stignore.
rest_wyslij b POST "/rest/db/ignores?folder=wiszki" '{"ignore": ["/0013.wkt"]}' || fail "Syncthing B took no ignore pattern"
grep -qx '/0013.wkt' "$E2E_DIR/b/Wiszki/.stignore" || fail "B's .stignore: $(cat "$E2E_DIR/b/Wiszki/.stignore")"
prawdziwa="Prawdziwa treść"
# A note arriving on A: both files written aside, then moved in.
E2E_WISZKI=$paczka
notatka_zapisz 0013 900 100 "Notatka c" "$prawdziwa"
mv "$paczka/0013.wk" "$paczka/0013.wkt" "$E2E_DIR/a/Wiszki/"
strona b
czekaj 120 "the note file on B" test -f "$(plik b 0013.wk)" || fail "the note file did not reach B"
czekaj 60 "the note open on B" jest_okno "Notatka c" || fail "B does not show the note: $(widok)"
nie_ma_pliku b 0013.wkt || fail "B got the body it ignores"
zrzut b-bez-tresci
stop b
nie_ma_pliku b 0013.wkt || fail "B's quit wrote a body it never had: '$(tresc b 0013)'"
rest_wyslij b POST "/rest/db/ignores?folder=wiszki" '{"ignore": []}' || fail "Syncthing B kept its ignore pattern"
zsynchronizowane
for s in a b; do
  tresc_jest "$s" 0013 "$prawdziwa" || fail "$s's 0013 holds '$(tresc "$s" 0013)'; conflict copies: $(konflikty "$s" | tr '\n' ' ')"
done
start b
czekaj_na_okna $((ile[b] + 1))
ten_sam_widok || fail "A shows $(strona a && widok), B shows $(strona b && widok)"
bez_nowych_konfliktow

# --- the end: each side quits, the folders stay alike, nothing went outward ----------------
krok "the end: each side quits, the folders stay alike, nothing went outward"
stop a
stop b
zsynchronizowane
takie_same_notatki || fail "the folders differ: $(diff <(notatki a) <(notatki b))"
[ -z "$(find "$E2E_DIR"/[ab]/Wiszki -name '*.uszkodzony')" ] || fail "a note was taken for damaged: $(find "$E2E_DIR"/[ab]/Wiszki -name '*.uszkodzony')"
for s in a b; do
  tylko_petla "${ST_PID[$s]}" || fail "Syncthing $s has a socket off the loopback interface"
  kill -TERM "${ST_PID[$s]}"
  wait "${ST_PID[$s]}" || true
  ST_PID[$s]=
done
