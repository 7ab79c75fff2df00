#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and starts a program:
#   ./run.sh            the game serpentik (in its working directory with the
#                       pictures and the hall of fame "hs.txt")
#   ./run.sh klouzadlo  the inclined-plane simulator
# Without a display it says so and runs under a virtual X server (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")"

program=${1:-serpentik}
case "$program" in
    serpentik | klouzadlo) ;;
    *)
        echo "Použití / usage: ./run.sh [serpentik|klouzadlo]" >&2
        exit 2
        ;;
esac

./scripts/pripravit.sh
./scripts/sestavit.sh --target "$program"

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

prikaz=("$PWD/build/$program/$program")
if [ "$program" = serpentik ]; then
    prikaz=(env SERPENTIK_PROGRAM="$PWD/build/serpentik/serpentik" SERPENTIK_DATA="$PWD/serpentik/data"
        "$PWD/serpentik/spoustec/serpentik-spustit.sh")
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'POZNAMKA'
Nenašel jsem žádnou obrazovku (DISPLAY ani WAYLAND_DISPLAY není nastaveno).
Program běží na virtuálním X serveru, kde ho nikdo neuvidí. Ukončíte ho Ctrl+C.
No display was found (neither DISPLAY nor WAYLAND_DISPLAY is set).
The program runs under a virtual X server where nobody can see it. Ctrl+C stops it.
POZNAMKA
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "${prikaz[@]}"
fi
exec "${prikaz[@]}"
