#!/usr/bin/env bash
# Starts the game in its per-user working directory, which holds the eight
# pictures it loads by name and its hall of fame "hs.txt". The directory is
# made on first start and filled from the shipped copies; an existing
# "hs.txt" is never overwritten, and a missing picture is restored.
#
#   SERPENTIK_PROGRAM  the game's executable (default: next to this script's bin/)
#   SERPENTIK_DATA     the shipped pictures and starting "hs.txt"
#   XDG_DATA_HOME      the working directory is $XDG_DATA_HOME/serpentik
set -euo pipefail

tady=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
program=${SERPENTIK_PROGRAM:-$tady/serpentik}
data=${SERPENTIK_DATA:-$tady/../share/serpentik}
pracovni="${XDG_DATA_HOME:-$HOME/.local/share}/serpentik"

if ! mkdir -p "$pracovni" 2>/dev/null || [ ! -w "$pracovni" ]; then
    echo "Serpentik: nelze vytvořit pracovní složku „$pracovni“ (cannot create the working directory)." >&2
    exit 1
fi

for soubor in "$data"/*.bmp "$data"/hs.txt; do
    [ -e "$soubor" ] || continue
    cil="$pracovni/$(basename "$soubor")"
    if [ ! -e "$cil" ]; then
        cp "$soubor" "$cil"
    fi
done

cd "$pracovni"
exec "$program" "$@"
