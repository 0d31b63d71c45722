# 5,000 notes' files arriving at once in a running wiszka's folder, as a sync engine writes
# them (each to a temporary file, then renamed): all open, and while they open the notes keep
# answering the window manager's _NET_WM_PING within 0.5 s, the responsiveness the program
# promises (a bound, not a benchmark of speed). Prints the longest wait for an answer and
# how long the notes took to open.
source "$(dirname "$0")/harness.sh"
WMPING=$4
ILE=5000
NAJDLUZEJ_MS=500

ustawienia_zapisz
notatka_zapisz 0000 20 40 "Pierwsza" "czeka na resztę"
# Prepared outside the notes folder; the sync engine's rename makes each arrive whole.
folder=$E2E_WISZKI
E2E_WISZKI=$E2E_DIR/paczka
mkdir -p "$E2E_WISZKI"
for ((i = 0; i < ILE; i++)); do
  notatka_zapisz $((1000 + i)) $((10 + i % 50 * 24)) $((40 + i / 50 * 9)) "Notatka $i" "treść $i"
done
E2E_WISZKI=$folder

wiszka_start
czekaj_na_okna 1
klienci=$(ile_klientow)
"$WMPING" "$E2E_PID" 20 >"$E2E_DIR/wmping.txt" 2>&1 &
PINGI=$!
E2E_INNE+=("$PINGI")

t0=$EPOCHREALTIME
# As Syncthing writes a file: ".syncthing.NAME.tmp" in the same folder, then renamed.
perl -e '
  my $cel = shift;
  for my $z (@ARGV) {
    (my $nazwa = $z) =~ s{.*/}{};
    my $tymczasowy = "$cel/.syncthing.$nazwa.tmp";
    open(my $we, "<:raw", $z) or die "$z: $!";
    my $bajty = do { local $/; <$we> };
    close $we;
    open(my $wy, ">:raw", $tymczasowy) or die "$tymczasowy: $!";
    print $wy $bajty;
    close $wy or die "$tymczasowy: $!";
    rename($tymczasowy, "$cel/$nazwa") or die "$nazwa: $!";
  }' "$E2E_WISZKI" "$E2E_DIR"/paczka/*
echo "TIME $ILE notes' files written: $(sekundy "$t0") s"
czekaj 480 "$ILE more windows" ile_klientow_jest $((klienci + ILE)) ||
  fail "$(($(ile_klientow) - klienci)) of the $ILE notes opened"
echo "TIME $ILE notes arrived -> all open: $(sekundy "$t0") s"

kill -TERM "$PINGI"
wait "$PINGI" || fail "wmping failed: $(cat "$E2E_DIR/wmping.txt")"
E2E_INNE=()
read -r _ wyslane _ odpowiedzi _ okien _ najdluzej <"$E2E_DIR/wmping.txt" || fail "wmping printed: $(cat "$E2E_DIR/wmping.txt")"
echo "PING longest wait for an answer while the notes opened: $najdluzej ms ($wyslane pings to up to $okien windows, $odpowiedzi answered)"
zrzut otwarte

[ "$okien" -gt 1 ] && [ "$odpowiedzi" -gt 0 ] || fail "wmping saw $okien of the program's windows, $odpowiedzi answers"
[ "$najdluzej" -le "$NAJDLUZEJ_MS" ] || fail "a note did not answer _NET_WM_PING for $najdluzej ms (at most $NAJDLUZEJ_MS)"
