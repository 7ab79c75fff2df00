#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, checks the house rules of the sources (format
# and licence lines, scripts/kontrola-zdroju.sh), builds everything and runs
# every test headless; builds the fuzz targets and runs each for a few
# seconds (fuzz/spustit.sh), so that a harness that no longer builds or
# fails at once fails here; then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ and runs every test there too
# (scripts/sanitizery.sh), where any report fails the run. TEST_BEZ_SANITIZERU=1 skips that second pass.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/pripravit.sh
./scripts/kontrola-zdroju.sh
./scripts/sestavit.sh

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir build --output-on-failure -j"$(nproc)"

./fuzz/spustit.sh "${TEST_FUZZ_SEKUND:-5}" vse

if [ "${TEST_BEZ_SANITIZERU:-0}" != 1 ]; then
    ./scripts/sanitizery.sh
fi
