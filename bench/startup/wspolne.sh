# Shared by the start-up benchmarks; sourced. A private X session (Xvfb + openbox), note
# folders for wiszka, the peers' programs and medians.
#   PRZYPNIJ=CPU  pins the X server and the window manager to that CPU (taskset): unpinned
#                 runs swing twofold with where the scheduler puts them.
zrodla=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# The size of these notes' windows in wiszka ("Notatka N" over "Treść notatki N", DejaVu Sans).
ROZMIAR=${ROZMIAR:-130x48}

source "$zrodla/scripts/ekran-wirtualny.sh"

# sesja_start DIR [tray]: the X session (with a tray host), pinned when PRZYPNIJ is set.
sesja_start() {
  ekran_start "$1" "${2:-}"
  export LC_ALL=C.UTF-8
  if [ -n "${PRZYPNIJ:-}" ]; then
    local pid
    for pid in "${EKRAN_PIDS[@]}"; do taskset -pc "$PRZYPNIJ" "$pid" >/dev/null; done
  fi
}

# programy BUILD_DIR: watch, polecenie, xcb, qt and wiszka name the watcher, the command timer, the two floors and the
# program of that build (WISZKA another wiszka binary); each must be built.
programy() {
  watch=$1/bench/startup/startup_watch
  polecenie=$1/bench/startup/startup_command
  xcb=$1/bench/startup/startup_floor_xcb
  qt=$1/bench/startup/startup_floor
  wiszka=${WISZKA:-$1/src/app/wiszka}
  local p
  for p in "$watch" "$polecenie" "$xcb" "$qt" "$wiszka"; do
    [ -x "$p" ] || { echo "bench: $p is missing; build with -DWISZKA_BENCH=ON (scripts/setup test)" >&2; exit 1; }
  done
}

# porownanie REPEATS N... ARGS...: a comparison's arguments "REPEATS "N..." BUILD_DIR...",
# the first two defaulting to the given ones, into powtorzenia, liczby and buildy.
porownanie() {
  powtorzenia=${3:-$1}
  read -r -a liczby <<<"${4:-$2}"
  buildy=("${@:5}")
  ((${#buildy[@]})) || buildy=("$zrodla/build")
}

# klienci: the windows the window manager lists; co_najmniej N, co_najwyzej N: at least, at
# most N of them.
klienci() { xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr ',' '\n' | grep -c . || true; }
co_najmniej() { [ "$(klienci)" -ge "$1" ]; }
co_najwyzej() { [ "$(klienci)" -le "$1" ]; }
utf16() { { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE; } >"$1"; }
kolumna() { echo $((20 + $1 % 10 * 120)); }
wiersz() { echo $((40 + $1 / 10 % 20 * 45)); }
mediana() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
# stosunek FILE_A FILE_B [COLUMN]: B over A run by run (line by line: the two took turns),
# as "median min max" of those ratios, the spread a load on the machine leaves.
stosunek() {
  paste -d' ' <(cut -d' ' -f"${3:-1}" "$1") <(cut -d' ' -f"${3:-1}" "$2") | awk '{ print $2 / $1 }' | sort -g |
    awk '{ v[NR] = $1 } END { printf "%.3f %.3f %.3f\n", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

# przygotuj_wiszke WISZKA DIR N [ALARM]: a copy of wiszka in DIR with N notes and a settings
# file (so no help note is added); ALARM "T" gives every note an alarm a day ahead.
przygotuj_wiszke() {
  local wiszka=$1 dir=$2 n=$3 alarm=${4:-F} i plik jutro
  mkdir -p "$dir/Wiszki"
  cp "$wiszka" "$dir/wiszka"
  printf '<Konfig>\r\n\t<ZlozAuto>F</ZlozAuto>\r\n</Konfig>\r\n' | utf16 "$dir/wiszka.xml"
  # Days since 30 December 1899, one day from now.
  jutro=$(awk -v s="$(date +%s)" 'BEGIN { printf "%.6f", s / 86400 + 25569 + 1 }')
  for ((i = 0; i < n; i++)); do
    plik=$dir/Wiszki/$(printf '%04d' "$i")
    printf '<Wiszka>\r\n\t<Comp>\r\n\t\t<lTytul>\r\n\t\t\t<Caption>Notatka %d</Caption>\r\n\t\t</lTytul>\r\n\t</Comp>\r\n\t<FormPos>\r\n\t\t<Top>%d</Top>\r\n\t\t<Left>%d</Left>\r\n\t\t<State>0</State>\r\n\t</FormPos>\r\n\t<UserData>\r\n\t\t<Alarm_Dziala>%s</Alarm_Dziala>\r\n\t\t<Alarm_DateTime>%s</Alarm_DateTime>\r\n\t</UserData>\r\n</Wiszka>\r\n' \
      "$i" "$(wiersz "$i")" "$(kolumna "$i")" "$alarm" "$jutro" | utf16 "$plik.wk"
    { printf '\xef\xbb\xbf'; printf 'Treść notatki %d\r\n' "$i"; } >"$plik.wkt"
  done
  echo "$dir/wiszka"
}
