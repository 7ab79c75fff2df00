#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start benchmark: times both programs from their start to their first
# window on the screen, and their resident memory one second after the
# start, side by side with a bare Qt Widgets window started the same way,
# under Xvfb. Prints every pair and the medians of the ratios.
#
#   benchmarks/start.sh [pairs]      # default 10; builds what it needs in build/
set -euo pipefail

koren="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sestava="${SESTAVA:-$koren/build}"
paru="${1:-10}"

cmake --build "$sestava" -j2 --target klouzadlo serpentik holeokno stopky >/dev/null
stopky="$sestava/benchmarks/stopky"
holeokno="$sestava/benchmarks/holeokno"

# The game runs in a working directory with its pictures and hall of fame.
hra="$(mktemp -d)"
cp "$koren"/serpentik/data/* "$hra"/

# A display of our own, so that nothing else maps windows on it.
displej=""
for cislo in $(seq 90 130); do
    if [ ! -e "/tmp/.X11-unix/X$cislo" ] && [ ! -e "/tmp/.X$cislo-lock" ]; then
        displej=":$cislo"
        break
    fi
done
[ -n "$displej" ] || { echo "start.sh: no free X display" >&2; exit 1; }
Xvfb "$displej" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$hra"' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${displej#:}" ] && break
    sleep 0.1
done
export DISPLAY="$displej"
unset QT_QPA_PLATFORM
# Qt wants a private runtime directory; without one it warns on every start.
export XDG_RUNTIME_DIR="$hra/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One warm-up run of each, so that the first pair does not pay for a cold
# disk cache.
"$stopky" "$holeokno" >/dev/null
"$stopky" "$sestava/klouzadlo/klouzadlo" >/dev/null
(cd "$hra" && "$stopky" "$sestava/serpentik/serpentik" >/dev/null)

printf '%-10s %4s %12s %12s %12s %12s\n' program pair "start ms" "bare ms" "RSS kB" "bare kB"
for program in klouzadlo serpentik; do
    casy=()
    pameti=()
    for i in $(seq "$paru"); do
        read -r holyCas holaPamet < <("$stopky" "$holeokno")
        if [ "$program" = serpentik ]; then
            read -r cas pamet < <(cd "$hra" && "$stopky" "$sestava/serpentik/serpentik")
        else
            read -r cas pamet < <("$stopky" "$sestava/klouzadlo/klouzadlo")
        fi
        printf '%-10s %4d %12s %12s %12s %12s\n' "$program" "$i" "$cas" "$holyCas" "$pamet" "$holaPamet"
        casy+=("$(awk -v a="$cas" -v b="$holyCas" 'BEGIN { print a / b }')")
        pameti+=("$(awk -v a="$pamet" -v b="$holaPamet" 'BEGIN { print a / b }')")
    done
    printf -v "pomerCasu_$program" '%.2f' "$(printf '%s\n' "${casy[@]}" | median)"
    printf -v "pomerPameti_$program" '%.2f' "$(printf '%s\n' "${pameti[@]}" | median)"
done
echo
echo "median ratios to the bare window over $paru pairs:"
printf '  klouzadlo  start to first window %s×   resident memory after 1 s %s×\n' "$pomerCasu_klouzadlo" "$pomerPameti_klouzadlo"
printf '  serpentik  start to first window %s×   resident memory after 1 s %s×\n' "$pomerCasu_serpentik" "$pomerPameti_serpentik"
