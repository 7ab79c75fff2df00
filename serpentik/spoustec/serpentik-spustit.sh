#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the game in its per-user working directory, which holds the eight
# pictures it loads by name and its hall of fame "hs.txt". The directory is
# made on first start and filled from the shipped copies; an existing
# "hs.txt" is never overwritten, and a missing picture is restored.
#
#   SERPENTIK_PROGRAM  the game's executable (default: next to this script's bin/)
#   SERPENTIK_DATA     the shipped pictures and starting "hs.txt"
#   XDG_DATA_HOME      the working directory is $XDG_DATA_HOME/serpentik
#                      (a relative value is ignored, as the base directory
#                      rules say: then ~/.local/share/serpentik)
set -euo pipefail

tady=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
program=${SERPENTIK_PROGRAM:-$tady/serpentik}
data=${SERPENTIK_DATA:-$tady/../share/serpentik}
zaklad=${XDG_DATA_HOME:-}
if [[ $zaklad != /* ]]; then
    zaklad=$HOME/.local/share
fi
pracovni="$zaklad/serpentik"

if ! mkdir -p "$pracovni" 2>/dev/null || [ ! -w "$pracovni" ]; then
    # shellcheck disable=SC1111 # Czech quotation marks around the path
    echo "Serpentik: nelze vytvořit pracovní složku „$pracovni“ (cannot create the working directory)." >&2
    exit 1
fi

# A copy is written under a temporary name and renamed, so an interrupted
# start never leaves a cut "hs.txt" that would then be kept for good. It is
# written afresh rather than copied with its mode: the shipped files may be
# read-only, and the game rewrites its "hs.txt".
for soubor in "$data"/*.bmp "$data"/hs.txt; do
    [ -e "$soubor" ] || continue
    cil="$pracovni/${soubor##*/}"
    if [ ! -e "$cil" ]; then
        cat -- "$soubor" >"$cil.novy"
        mv -f -- "$cil.novy" "$cil"
    fi
done

cd "$pracovni"
exec "$program" "$@"
