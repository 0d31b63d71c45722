# A Wayland session with no X11: KWin on a virtual output without Xwayland, Wiszka started
# by it with WAYLAND_DISPLAY and no DISPLAY. Wiszka starts on Qt's Wayland platform rather
# than failing, says on standard error that notes cannot keep their places there, shows its
# notes, and on SIGTERM ends cleanly with every note saved, its stored place kept.
source "$(dirname "$0")/harness.sh"

notatka_zapisz 0000 100 100 "Pierwsza" "jeden"
notatka_zapisz 0001 500 300 "Druga" "dwa"
ustawienia_zapisz

# The session's program: tells the test its PID, then becomes Wiszka with its Wayland
# traffic logged, where the notes' windows show.
cat >"$E2E_DIR/sesja.sh" <<'KONIEC'
#!/bin/bash
echo "$$ ${DISPLAY:--} $WAYLAND_DISPLAY" >"$1/sesja.tmp"
mv "$1/sesja.tmp" "$1/sesja"
export XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client
exec "$1/app/wiszka" 2>>"$1/wiszka.log"
KONIEC
chmod +x "$E2E_DIR/sesja.sh"

kwin_sesja
[ "$x_kwin" = - ] && [ -n "$wayland_kwin" ] || fail "KWin set DISPLAY '$x_kwin' and WAYLAND_DISPLAY '$wayland_kwin'"

# Two top-level surfaces, one per note, each given a buffer to show.
okna_wayland() { grep -c 'xdg_surface@[0-9]*\.get_toplevel(' "$E2E_DIR/wiszka.log" || true; }
dwa_okna() { [ "$(okna_wayland)" -eq 2 ]; }
czekaj 60 "two note windows on Wayland" dwa_okna ||
  fail "$(okna_wayland) top-level windows; the log ends: $(grep -v ' -> \| <- ' "$E2E_DIR/wiszka.log" | tail -n 5)"
# In the program's own Polish: the harness's C locale names no language.
grep -q '^wiszka: nie ma połączenia z serwerem X; pod Waylandem wiszki nie mogą zachować swoich miejsc$' "$E2E_DIR/wiszka.log" ||
  fail "no word on standard error that the notes cannot keep their places"
[ "$(grep -c '^wiszka: ' "$E2E_DIR/wiszka.log")" -eq 1 ] || fail "more than one line of Wiszka's own on standard error"

kill -TERM "$E2E_PID"
czekaj 60 "Wiszka to end" test ! -d "/proc/$E2E_PID" || fail "Wiszka did not end on SIGTERM"
E2E_PID=
grep -q 'wl_display@1\.error\|Aborted\|Segmentation' "$E2E_DIR/wiszka.log" && fail "Wiszka did not end cleanly"
for n in 0000:100:100:Pierwsza 0001:500:300:Druga; do
  IFS=: read -r nr x y tytul <<<"$n"
  [ "$(notatka_wartosc "$nr" Left) $(notatka_wartosc "$nr" Top)" = "$x $y" ] ||
    fail "$nr was saved at $(notatka_wartosc "$nr" Left) $(notatka_wartosc "$nr" Top), not $x $y"
  [ "$(notatka_wartosc "$nr" Caption)" = "$tytul" ] || fail "$nr lost its title"
done
