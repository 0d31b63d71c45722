# End-to-end harness: the real wiszka binary, copied with a fresh notes folder into a
# temporary directory, on a private X session (Xvfb, openbox, trayer), driven by xdotool.
# Source it from a test script run as: bash test_X.sh WISZKA_BINARY SHOTS_FOLDER
# Waits poll for a state with a generous deadline; nothing waits a fixed time.
# The environment chooses where one script runs, so that no test is copied for it:
# E2E_SESJA=kwin gives KDE Plasma's session instead (KWin on Wayland with Xwayland, trayer
# on Xwayland, a private session bus), E2E_JEZYK=en an English desktop instead of a Polish one.
set -euo pipefail
E2E_SESJA=${E2E_SESJA:-x11}
E2E_JEZYK=${E2E_JEZYK:-pl}

E2E_ZRODLA=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$E2E_ZRODLA/scripts/ekran-wirtualny.sh"

E2E_BINARKA=$(realpath "$1")
E2E_NAZWA=$(basename "$0" .sh)
E2E_ZRZUTY=$2/$E2E_NAZWA
E2E_DIR=$(mktemp -d)
E2E_APP=$E2E_DIR/app
E2E_WISZKI=$E2E_APP/Wiszki
E2E_PID=
E2E_LOG=$E2E_DIR/wiszka.log
E2E_KROK=0
# Other processes a test starts (a bus, a compositor), ended after wiszka, newest first.
E2E_INNE=()

# Also called by a test's own exit trap, with the status to end with.
_e2e_koniec() {
  local kod=${1:-$?} i
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill -KILL "$E2E_PID" 2>/dev/null || true
    wait "$E2E_PID" 2>/dev/null || true
  fi
  for ((i = ${#E2E_INNE[@]} - 1; i >= 0; i--)); do
    kill "${E2E_INNE[i]}" 2>/dev/null || true
    wait "${E2E_INNE[i]}" 2>/dev/null || true
  done
  ekran_zakoncz
  if [ "$kod" -ne 0 ]; then
    echo "FAIL $E2E_NAZWA (files kept in $E2E_DIR)" >&2
    cat "$E2E_DIR"/wiszka*.log >&2 2>/dev/null || true
  else
    rm -rf "$E2E_DIR"
  fi
}
trap _e2e_koniec EXIT

mkdir -p "$E2E_WISZKI" "$E2E_ZRZUTY"
# A deleted note goes to the trash in the data folder: a private one, never the user's.
export XDG_DATA_HOME=$E2E_DIR/dane
# openbox and KWin keep their settings and caches there too, so no run reads another's.
export XDG_CONFIG_HOME=$E2E_DIR/config XDG_CACHE_HOME=$E2E_DIR/cache
rm -f "$E2E_ZRZUTY"/*.png
cp "$E2E_BINARKA" "$E2E_APP/wiszka"
if [ "$E2E_JEZYK" = en ]; then
  # As an English login sets it. A machine may have no locale but C, and glibc then leaves
  # every program, xdotool's text matching too, in plain ASCII: the test makes its own.
  mkdir -p "$E2E_DIR/locale"
  localedef -i en_US -f UTF-8 "$E2E_DIR/locale/en_US.UTF-8"
  unset LC_ALL LC_MESSAGES
  export LOCPATH=$E2E_DIR/locale LANG=en_US.UTF-8 LANGUAGE=en_US:en
else
  export LC_ALL=C.UTF-8
fi
# A note that cannot be saved at the end goes to a rescue copy in the state folder, else in
# the temporary folder, and the next start takes it from there: private ones, never the user's.
export XDG_STATE_HOME=$E2E_DIR/stan TMPDIR=$E2E_DIR/tmp
mkdir -p "$TMPDIR"

# napis POLISH ENGLISH: the program's text in the desktop's language. English texts are
# matched ignoring case.
napis() { if [ "$E2E_JEZYK" = en ]; then echo "$2"; else echo "$1"; fi; }

fail() {
  echo "FAIL: $*" >&2
  zrzut blad || true
  exit 1
}

# A screenshot of the whole screen, numbered in the order of the steps, for review.
zrzut() {
  E2E_KROK=$((E2E_KROK + 1))
  local plik
  plik=$(printf '%s/%02d-%s.png' "$E2E_ZRZUTY" "$E2E_KROK" "$1")
  if [ "$E2E_SESJA" = kwin ]; then _e2e_zrzut_okien "$plik"; else import -window root "$plik"; fi
}
# Xwayland has no root window to read: the picture is laid together from the shown top-level
# windows' own, bottom to top, at their places.
_e2e_zrzut_okien() {
  local w x y n=0 obraz=(-size 1280x1024 xc:black)
  for w in $(xwininfo -root -children | awk '/^     0x/{print $1}'); do
    xwininfo -id "$w" | grep IsViewable >/dev/null || continue
    read -r x y <<<"$(okno_pozycja "$w")"
    n=$((n + 1))
    import -window "$w" "$E2E_DIR/zrzut-$n.png" 2>/dev/null || continue
    obraz+=("$E2E_DIR/zrzut-$n.png" -geometry "+$x+$y" -composite)
  done
  convert "${obraz[@]}" "$1"
  rm -f "$E2E_DIR"/zrzut-*.png
}

# --- note files -----------------------------------------------------------------------

# notatka_zapisz NUMBER LEFT TOP TITLE BODY [USERDATA]: a note file and its body file, as the
# program writes them (UTF-16 XML with tabs and CR LF; UTF-8 body with a byte-order mark);
# USERDATA, when given, is the XML inside the note's <UserData> element.
notatka_zapisz() {
  local plik=$E2E_WISZKI/$1 xml
  printf -v xml '<Wiszka>\r\n\t<Comp>\r\n\t\t<lTytul>\r\n\t\t\t<Caption>%s</Caption>\r\n\t\t</lTytul>\r\n\t</Comp>\r\n' "$4"
  printf -v xml '%s\t<FormPos>\r\n\t\t<Top>%s</Top>\r\n\t\t<Left>%s</Left>\r\n\t\t<State>0</State>\r\n\t</FormPos>\r\n' \
    "$xml" "$3" "$2"
  if [ -n "${6:-}" ]; then printf -v xml '%s\t<UserData>%s</UserData>\r\n' "$xml" "$6"; fi
  xml+=$'</Wiszka>\r\n'
  { printf '\xff\xfe'; _utf16le "$xml"; } >"$plik.wk"
  { printf '\xef\xbb\xbf'; printf '%s\r\n' "$5"; } >"$plik.wkt"
}

# _utf16le TEXT: TEXT in UTF-16 little-endian. ASCII text is widened by the shell itself, so
# that hundreds of notes take no process each.
_utf16le() {
  if [[ $1 == *[^[:ascii:]]* ]]; then
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE
    return
  fi
  local i
  for ((i = 0; i < ${#1}; i++)); do printf '%s\0' "${1:i:1}"; done
}

# ustawienia_zapisz [SETTINGS]: a settings file beside the program, so the start adds no help
# note; SETTINGS, when given, is more XML inside its <Konfig> element.
ustawienia_zapisz() {
  {
    printf '\xff\xfe'
    printf '<Konfig>\r\n\t<ZlozAuto>F</ZlozAuto>%s\r\n</Konfig>\r\n' "${1:-}" | iconv -f UTF-8 -t UTF-16LE
  } >"$E2E_APP/wiszka.xml"
}

# ustawienie ELEMENT: the text of the first ELEMENT in the settings file.
ustawienie() {
  iconv -f UTF-16 -t UTF-8 "$E2E_APP/wiszka.xml" | tr -d '\r' | sed -n "s:.*<$1>\([^<]*\)</$1>.*:\1:p" | head -n1
}

# notatka_wartosc NUMBER ELEMENT: the text of the first ELEMENT in the note file.
notatka_wartosc() {
  iconv -f UTF-16 -t UTF-8 "$E2E_WISZKI/$1.wk" | tr -d '\r' |
    sed -n "s:.*<$2>\([^<]*\)</$2>.*:\1:p" | head -n1
}

# sekundy START: seconds since START ($EPOCHREALTIME), to a tenth.
sekundy() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }'; }

# --- the program ----------------------------------------------------------------------

# magistrala_start: a private session bus on a socket in the test's folder, nothing but
# unix sockets and no services started on demand; exports DBUS_SESSION_BUS_ADDRESS.
magistrala_start() {
  cat >"$E2E_DIR/bus.conf" <<KONIEC
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$E2E_DIR/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
KONIEC
  dbus-daemon --config-file="$E2E_DIR/bus.conf" --nofork --nopidfile >"$E2E_DIR/bus.log" 2>&1 &
  E2E_INNE+=($!)
  czekaj 30 "the session bus" test -S "$E2E_DIR/bus" || fail "no session bus"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_DIR/bus
}

# What wiszka is started through, when a test sets it: a command and its arguments (env
# with a faked clock, say) that end by running the program in the same process.
E2E_PRZEZ=()

# Starts the copy of wiszka; returns once its tray icon sits in the tray.
wiszka_start() {
  "${E2E_PRZEZ[@]}" "$E2E_APP/wiszka" >>"$E2E_LOG" 2>&1 &
  E2E_PID=$!
  czekaj 60 "the tray icon to dock" _e2e_ikona_gotowa || fail "no tray icon"
}

# Ends wiszka with SIGTERM (the end-of-session path) and waits until it has gone.
wiszka_stop() {
  kill -TERM "$E2E_PID"
  local kod=0
  wait "$E2E_PID" || kod=$?
  E2E_PID=
  [ "$kod" -eq 0 ] || fail "wiszka ended with status $kod"
}

# The note windows: managed clients of the running wiszka, in the window manager's order.
okna() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr -d ','); do
    if xprop -id "$w" _NET_WM_PID 2>/dev/null | grep "= $E2E_PID\$" >/dev/null &&
      xwininfo -id "$w" 2>/dev/null | grep 'IsViewable' >/dev/null; then
      echo "$w"
    fi
  done
}

# ile_klientow: how many windows the window manager manages (cheap).
ile_klientow() { xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr ',' '\n' | grep -c . || true; }
ile_klientow_jest() { [ "$(ile_klientow)" -eq "$1" ]; }
_e2e_ile_okien() { [ "$(okna | wc -l)" -eq "$1" ]; }
# czekaj_na_okna N: waits until exactly N note windows are shown.
czekaj_na_okna() {
  czekaj 60 "$1 note windows" _e2e_ile_okien "$1" || fail "expected $1 note windows, have $(okna | wc -l)"
}

# okno_pozycja WINDOW: "LEFT TOP" on the screen.
okno_pozycja() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}
# The note windows' positions, one "LEFT TOP" a line, sorted.
pozycje() {
  local w
  for w in $(okna); do okno_pozycja "$w"; done | sort
}

okno_na_wierzchu() { xprop -id "$1" _NET_WM_STATE | grep _NET_WM_STATE_ABOVE >/dev/null; }
wszystkie_na_wierzchu() {
  local w
  for w in $(okna); do okno_na_wierzchu "$w" || return 1; done
}
# One line per note window, "left top above", sorted: what a restart must give back.
stan_okien() {
  local w
  for w in $(okna); do
    echo "$(okno_pozycja "$w") $(okno_na_wierzchu "$w" && echo above || echo normal)"
  done | sort
}

# okna_o_nazwie NAME: the shown windows of wiszka with this caption.
okna_o_nazwie() { xdotool search --all --onlyvisible --pid "$E2E_PID" --name "^$1\$" 2>/dev/null || true; }
jest_okno() { [ "$(okna_o_nazwie "$1" | wc -l)" -eq 1 ]; }
nie_ma_okna() { [ -z "$(okna_o_nazwie "$1")" ]; }
# klik_w_oknie WINDOW X Y: a click at a point of the window's client area.
klik_w_oknie() {
  local x y
  read -r x y <<<"$(okno_pozycja "$1")"
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}
# ma_kolor WINDOW HEX: the window shows some pixels of the colour.
ma_kolor() { import -window "$1" png:- | convert - -format %c histogram:info:- | grep -qi "#$2"; }
# piksel WINDOW X Y: the colour of one pixel of the window as RRGGBB.
piksel() { import -window "$1" png:- | convert - -format "%[hex:p{$2,$3}]" info:- | cut -c1-6; }

# --- dragging notes -------------------------------------------------------------------

# okno_w LEFT TOP: the note window at that place.
okno_w() {
  local w
  for w in $(okna); do
    [ "$(okno_pozycja "$w")" = "$1 $2" ] && echo "$w" && return 0
  done
  return 1
}
okno_wysokosc() { xwininfo -id "$1" | awk '/^  Height:/{print $2}'; }
okno_jest() { [ "$(okno_pozycja "$1")" = "$2 $3" ]; }
okno_ruszone() { [ "$(okno_pozycja "$1")" != "$2 $3" ]; }
# pod WINDOW_B WINDOW_A DY: B sits DY below A, left edges level.
pod() {
  local ax ay bx by
  read -r ax ay <<<"$(okno_pozycja "$2")"
  read -r bx by <<<"$(okno_pozycja "$1")"
  [ "$bx" -eq "$ax" ] && [ $((by - ay)) -eq "$3" ]
}
kursor() { xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/'; }

# chwyc WINDOW X Y: presses the left button at X,Y on the window's title. The note reads the
# cursor when it handles the press, so the cursor creeps a pixel at a time until the note
# follows it; from then on the note sits at the cursor minus CHWYT_DX, CHWYT_DY.
chwyc() {
  local w=$1 x=$2 y=$3 wx wy krok cx cy
  read -r wx wy <<<"$(okno_pozycja "$w")"
  xdotool mousemove --sync "$x" "$y"
  xdotool mousedown 1
  for krok in $(seq 1 30); do
    xdotool mousemove --sync $((x + krok)) "$y"
    if czekaj 10 "the note to follow the cursor" okno_ruszone "$w" "$wx" "$wy"; then
      read -r cx cy <<<"$(kursor)"
      read -r wx wy <<<"$(okno_pozycja "$w")"
      CHWYT_DX=$((cx - wx))
      CHWYT_DY=$((cy - wy))
      return 0
    fi
  done
  fail "the note did not follow the cursor"
}

# prowadz WINDOW LEFT TOP: moves the held cursor so that the window is proposed at LEFT,TOP.
prowadz() {
  xdotool mousemove --sync $(($2 + CHWYT_DX)) $(($3 + CHWYT_DY))
}


# --- the tray icon --------------------------------------------------------------------

_e2e_ikona() {
  xwininfo -root -tree | awk '/\("panel" "trayer"\)/{p=1} p && !z && /\("wiszka" "/{print $1, $(NF-1), $NF; z=1}'
}
_e2e_ikona_gotowa() {
  local id
  id=$(_e2e_ikona | cut -d' ' -f1)
  [ -n "$id" ] && xwininfo -id "$id" | grep IsViewable >/dev/null
}

# _e2e_tray_punkt PART: "X Y" of the icon at PART quarters of its width (1 or 3).
_e2e_tray_punkt() {
  local id rozmiar poz w h x y
  read -r id rozmiar poz <<<"$(_e2e_ikona)"
  w=${rozmiar%%x*}
  h=${rozmiar#*x}
  h=${h%%+*}
  x=$(cut -d+ -f2 <<<"$poz")
  y=$(cut -d+ -f3 <<<"$poz")
  echo "$((x + w * $1 / 4)) $((y + h / 2))"
}

# tray_klik BUTTON: a real pointer click on the tray icon (1 left, 2 middle, 3 right).
# Clicks take turns between the icon's left and right part, so that two in a row stay two
# single clicks however slow the machine is.
tray_klik() {
  E2E_TRAY_STRONA=$((1 - ${E2E_TRAY_STRONA:-0}))
  # shellcheck disable=SC2046
  xdotool mousemove $(_e2e_tray_punkt $((1 + 2 * E2E_TRAY_STRONA))) click "$1"
}

# tray_dwa_kliki BUTTON: two clicks on one spot of the icon 250 ms apart, within the
# double-click time.
tray_dwa_kliki() {
  # shellcheck disable=SC2046
  xdotool mousemove $(_e2e_tray_punkt 2) click "$1" sleep 0.25 click "$1"
}

# tray_menu KEYS...: opens the tray menu and picks an item with the keys given.
tray_menu() {
  tray_klik 3
  czekaj 30 "the tray menu" _e2e_menu_widoczne || fail "the tray menu did not open"
  xdotool key "$@"
}
# A menu is an override-redirect window of ours straight on the root; the tray icon, which
# is one too, sits in the tray host's window.
_e2e_menu_widoczne() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
    xwininfo -id "$w" -children | grep '^  Parent window id: .*(the root window)' >/dev/null &&
      xwininfo -id "$w" | grep 'Override Redirect State: yes' >/dev/null && return 0
  done
  return 1
}

# No menu of ours is open any more: it has let go of the pointer and the keys.
menu_zamkniete() { ! _e2e_menu_widoczne; }

# ctrl_przyciagnij WINDOW GRAB_X GRAB_Y X FAR_Y NEAR_Y SNAP_X SNAP_Y: Ctrl-drags WINDOW, grabbed at
# GRAB_X GRAB_Y, to X FAR_Y, where nothing is near enough to snap to, and then to X NEAR_Y, where
# it must snap to SNAP_X SNAP_Y.
ctrl_przyciagnij() {
  local w=$1 gx=$2 gy=$3 x=$4 y1=$5 y2=$6 sx=$7 sy=$8
  xdotool keydown ctrl
  chwyc "$w" "$gx" "$gy"
  prowadz "$w" "$x" "$y1"
  czekaj 30 "the note at $x $y1, not yet snapped" okno_jest "$w" "$x" "$y1" ||
    fail "the note is at $(okno_pozycja "$w"), not $x $y1"
  prowadz "$w" "$x" "$y2"
  czekaj 30 "the note to snap" okno_jest "$w" "$sx" "$sy" || fail "the note is at $(okno_pozycja "$w"), not $sx $sy"
  xdotool mouseup 1
  xdotool keyup ctrl
}

# kwin_sesja [ARG...]: a copy of kwin_wayland (in $E2E_DIR/kwin) on a private session bus,
# with ARG, running $E2E_DIR/sesja.sh as its session, which writes "PID DISPLAY
# WAYLAND_DISPLAY" to $E2E_DIR/sesja; sets E2E_PID, x_kwin and wayland_kwin from it.
kwin_sesja() {
  # kwin_wayland carries a file capability that a sandbox may refuse to run; a plain copy
  # runs, and KWin takes its own platform plugin only under its own file name.
  mkdir -p "$E2E_DIR/kwin"
  cp "$(command -v kwin_wayland)" "$E2E_DIR/kwin/kwin_wayland"
  magistrala_start
  env -u DISPLAY -u WAYLAND_DISPLAY KWIN_COMPOSE=Q "$E2E_DIR/kwin/kwin_wayland" --virtual "$@" \
    --width 1280 --height 1024 --socket "wiszka-$$" --exit-with-session "$E2E_DIR/sesja.sh $E2E_DIR" \
    >"$E2E_DIR/kwin.log" 2>&1 &
  E2E_INNE+=($!)
  czekaj 120 "KWin to start the session" test -s "$E2E_DIR/sesja" || {
    tail -n 30 "$E2E_DIR/kwin.log" >&2
    fail "KWin did not start Wiszka"
  }
  read -r E2E_PID x_kwin wayland_kwin <"$E2E_DIR/sesja"
}

# KDE Plasma's session for a whole test: KWin on a virtual output with Xwayland, its session a
# program that only waits, trayer on Xwayland as the tray; wiszka is then started by the test
# with the displays and session variables a Plasma login gives.
_e2e_kwin_start() {
  export XDG_RUNTIME_DIR=$E2E_DIR/x/runtime
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
  cat >"$E2E_DIR/sesja.sh" <<'KONIEC'
#!/bin/bash
echo "$$ $DISPLAY $WAYLAND_DISPLAY" >"$1/sesja.tmp"
mv "$1/sesja.tmp" "$1/sesja"
exec sleep infinity
KONIEC
  chmod +x "$E2E_DIR/sesja.sh"
  kwin_sesja --xwayland
  # Ending the session's program ends KWin.
  E2E_INNE+=("$E2E_PID")
  E2E_PID=
  [ -n "$x_kwin" ] && [ -n "$wayland_kwin" ] || fail "KWin set DISPLAY '$x_kwin' and WAYLAND_DISPLAY '$wayland_kwin'"
  export DISPLAY=$x_kwin WAYLAND_DISPLAY=$wayland_kwin XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
  trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
    --transparent false --tint 0xd0d0d0 >"$E2E_DIR/trayer.log" 2>&1 &
  E2E_INNE+=($!)
  czekaj 60 "trayer to host the tray" _ekran_ma_tray || fail "trayer did not start on Xwayland"
}

if [ "$E2E_SESJA" = kwin ]; then _e2e_kwin_start; else ekran_start "$E2E_DIR/x" tray; fi
