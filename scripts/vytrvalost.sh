#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The long soak: plays thousands of whole races through the game's real
# windows, headless, with a seeded random player, checking every board and
# the hall of fame after every race, and that the widgets and the resident
# memory stay flat; then slides every angle and coefficient of the
# simulator with the smallest, the default and the largest time step.
# Prints the races, the time taken and the memory after the first ten
# Starts and at the end (the line starting "QINFO").
#
#   scripts/vytrvalost.sh [races]     default 3000
#   ODOLNOST_SEMENO=<n> scripts/vytrvalost.sh   another seed
set -euo pipefail
cd "$(dirname "$0")/.."

zavodu=${1:-3000}
if ! [[ $zavodu =~ ^[0-9]+$ ]] || [ "$zavodu" -lt 1 ]; then
    echo "usage: scripts/vytrvalost.sh [races]" >&2
    exit 2
fi

./scripts/pripravit.sh
./scripts/sestavit.sh --target odolnost_zavody odolnost_skluzy

export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

ODOLNOST_ZAVODU=$zavodu ./build/tests/odolnost/odolnost_zavody
ODOLNOST_KROKY_DT=10,200,1000 ./build/tests/odolnost/odolnost_skluzy
