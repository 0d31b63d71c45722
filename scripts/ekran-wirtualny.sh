# A private X session for scripts/run, the end-to-end tests and the benchmarks: Xvfb on a
# display number it picks itself, openbox and, if asked, trayer as the tray host.
# Source this file. Every process it starts is kept in EKRAN_PIDS; ekran_zakoncz ends
# exactly those, by PID.

EKRAN_PIDS=()

# czekaj SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; fails after SECONDS.
czekaj() {
  local limit=$1 co=$2
  shift 2
  local koniec=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= koniec)); then
      echo "czekaj: gave up after ${limit}s waiting for: $co" >&2
      return 1
    fi
    sleep 0.1
  done
}

# The readers take all of the output: one that left early would break the writer's pipe,
# and under pipefail a found window would read as a failure.
_ekran_ma_wm() { xprop -root _NET_SUPPORTING_WM_CHECK | grep 'window id' >/dev/null; }
_ekran_ma_tray() { xwininfo -root -tree | grep '("trayer" "Trayer")' >/dev/null; }

# ekran_start DIR [tray]: starts the session, with DIR for its files; exports DISPLAY.
# EKRAN_DPI, when set, is the X server's resolution in dots per inch.
ekran_start() {
  local dir=$1 tray=${2:-}
  mkdir -p "$dir"
  # Qt then uses the XEmbed tray that trayer hosts, and keeps its runtime files private.
  unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
  export XDG_RUNTIME_DIR=$dir/runtime
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_SESSION_TYPE=x11

  : >"$dir/display"
  local dpi=()
  if [ -n "${EKRAN_DPI:-}" ]; then dpi=(-dpi "$EKRAN_DPI"); fi
  Xvfb -displayfd 3 -screen 0 1280x1024x24 "${dpi[@]}" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  EKRAN_PIDS+=($!)
  EKRAN_XVFB_PID=$!
  czekaj 30 "Xvfb to pick a display" grep -q . "$dir/display" || return 1
  export DISPLAY=":$(head -n1 "$dir/display")"

  # openbox binds Alt-drag to moving windows; Super takes that role so notes see Alt-drags.
  sed 's/button="A-/button="W-/g' /etc/xdg/openbox/rc.xml >"$dir/openbox-rc.xml"
  openbox --config-file "$dir/openbox-rc.xml" >"$dir/openbox.log" 2>&1 &
  EKRAN_PIDS+=($!)
  EKRAN_WM_PID=$!
  czekaj 30 "openbox to manage the screen" _ekran_ma_wm || return 1
  # Polish letters then sit on the keymap; xdotool's stand-in keycodes for missing ones lose
  # letters when the program reads the changed map too late.
  setxkbmap -layout pl

  if [ "$tray" = tray ]; then
    # Before the program, or its icon docks late.
    trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
      --transparent false --tint 0xd0d0d0 >"$dir/trayer.log" 2>&1 &
    EKRAN_PIDS+=($!)
    czekaj 30 "trayer to host the tray" _ekran_ma_tray || {
      xwininfo -root -tree >&2
      return 1
    }
  fi
}

# Ends what ekran_start started, newest first.
ekran_zakoncz() {
  local i
  for ((i = ${#EKRAN_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${EKRAN_PIDS[i]}" 2>/dev/null || true
    wait "${EKRAN_PIDS[i]}" 2>/dev/null || true
  done
  EKRAN_PIDS=()
}
