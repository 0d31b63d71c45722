#!/usr/bin/env bash
# X requests per note, by request type: each program runs once with N1 and once with N2
# notes behind xtrace (an X protocol proxy) until its windows are mapped and it has gone
# idle; the difference divided by N2 - N1 is what one more note asks of the X server, free
# of what the program asks once. Beside the counts: raises (ConfigureWindow with a stack
# mode), title properties set, and image bytes put per note (plain and shared-memory).
#   [PRZYPNIJ=CPU] bench/startup/zadania.sh [BUILD_DIR] [N1] [N2]
set -euo pipefail
source "$(dirname "$0")/wspolne.sh"
build=$(realpath "${1:-$zrodla/build}")
n1=${2:-10}
n2=${3:-100}
programy "$build"
command -v xtrace >/dev/null || { echo "zadania: xtrace is not installed (scripts/setup)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'ekran_zakoncz; rm -rf "$tmp"' EXIT
sesja_start "$tmp/x"

# A display number for the proxy that no server uses, picked at random.
wolny_ekran() {
  local d
  while :; do
    d=$((200 + RANDOM % 700))
    [ -e "/tmp/.X11-unix/X$d" ] || [ -e "/tmp/.X$d-lock" ] || { echo "$d"; return; }
  done
}

# slad NAME N: the program's trace in $tmp/slad-NAME-N.
slad() {
  local nazwa=$1 n=$2 polecenie
  case $nazwa in
    xcb) polecenie=("$xcb" "$n" "$ROZMIAR") ;;
    qt) polecenie=("$qt" "$n" "$ROZMIAR") ;;
    qtnote) polecenie=("$qt" "$n" "$ROZMIAR" --note) ;;
    wiszka) polecenie=("$(przygotuj_wiszke "$wiszka" "$tmp/wiszka-$n" "$n")") ;;
  esac
  # xtrace passes no file descriptors, which Qt's shared-memory images need: images then
  # go as plain PutImage, the same bytes.
  QT_XCB_NO_MITSHM=1 "$watch" --xpid "$EKRAN_XVFB_PID" "$n" xtrace -n -b -o "$tmp/slad-$nazwa-$n" -d "$DISPLAY" \
    -D ":$(wolny_ekran)" -- "${polecenie[@]}" >/dev/null 2>>"$tmp/xtrace.log" ||
    { echo "zadania: $nazwa failed:" >&2; tail "$tmp/xtrace.log" >&2; exit 1; }
}

# licz FILE: "KEY COUNT" lines: requests by name, and the derived figures.
licz() {
  awk '
    / Request\([0-9]+\): / { match($0, / Request\([0-9]+\): [A-Za-z0-9]+/); s = substr($0, RSTART, RLENGTH)
                             sub(/.*: /, "", s); n[s]++ }
    / MIT-SHM-Request\([0-9]+,3\): PutImage/ { n["ShmPutImage"]++
                             if (match($0, /total-width=[0-9]+/)) w = substr($0, RSTART + 12, RLENGTH - 12)
                             if (match($0, /src-height=[0-9]+/)) h = substr($0, RSTART + 11, RLENGTH - 11)
                             n["~image-bytes"] += w * h * 4 }
    / Request\([0-9]+\): PutImage/ { if (match($0, /width=[0-9]+/)) w = substr($0, RSTART + 6, RLENGTH - 6)
                             if (match($0, /height=[0-9]+/)) h = substr($0, RSTART + 7, RLENGTH - 7)
                             n["~image-bytes"] += w * h * 4 }
    / Request\([0-9]+\): ConfigureWindow/ && /stack-mode/ { n["~raises"]++ }
    / Request\([0-9]+\): ChangeProperty/ && /property=(0x[0-9a-f]+\()?"?(WM_NAME|_NET_WM_NAME)/ { n["~titles"]++ }
    / Request\([0-9]+\): ChangeProperty/ && /_NET_WM_WINDOW_OPACITY/ { n["~opacity"]++ }
    END { for (k in n) print k, n[k] }' "$1"
}

nazwy=(xcb qt qtnote wiszka)
for nazwa in "${nazwy[@]}"; do
  slad "$nazwa" "$n1"
  slad "$nazwa" "$n2"
  licz "$tmp/slad-$nazwa-$n1" >"$tmp/$nazwa.1"
  licz "$tmp/slad-$nazwa-$n2" >"$tmp/$nazwa.2"
done

echo "X requests per extra note, from $n1 to $n2 notes"
awk -v d=$((n2 - n1)) -v nazwy="${nazwy[*]}" '
  { split(FILENAME, f, "/"); p = f[length(f)]; split(p, q, "."); prog = q[1]; k = $1
    v[prog, k] += (q[2] == 2 ? $2 : -$2); klucze[k] = 1 }
  END {
    np = split(nazwy, P, " ")
    printf "%-24s", "request"; for (i = 1; i <= np; i++) printf " %10s", P[i]; printf "\n"
    for (i = 1; i <= np; i++) suma[i] = 0
    m = 0; for (k in klucze) lista[++m] = k
    for (a = 1; a <= m; a++) for (b = a + 1; b <= m; b++) if (lista[b] < lista[a]) { t = lista[a]; lista[a] = lista[b]; lista[b] = t }
    for (a = 1; a <= m; a++) { k = lista[a]; if (substr(k, 1, 1) == "~") continue
      printf "%-24s", k; for (i = 1; i <= np; i++) { x = v[P[i], k] / d; suma[i] += x; printf " %10.2f", x }; printf "\n" }
    printf "%-24s", "= all requests"; for (i = 1; i <= np; i++) printf " %10.2f", suma[i]; printf "\n"
    for (a = 1; a <= m; a++) { k = lista[a]; if (substr(k, 1, 1) != "~") continue
      printf "%-24s", k; for (i = 1; i <= np; i++) printf " %10.2f", v[P[i], k] / d; printf "\n" }
  }' "$tmp"/*.1 "$tmp"/*.2
