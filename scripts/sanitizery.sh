#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything again in build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings are errors there too) and runs the
# whole test suite on that build. The first report of either sanitizer
# stops the test that made it, and the run fails: leaks included.
# Extra arguments go to ctest (for example: -R odolnost).
set -euo pipefail
cd "$(dirname "$0")/.."

# The benchmarks measure the normal build; here they would only cost time.
cmake --preset sanitizery >/dev/null
cmake --build build-asan -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-potlaceni.txt:print_suppressions=0
# The sweeps over every curve and every time step (label "vycerpavajici")
# check printed numbers, not memory: the same code runs here through their
# programs' other rows, and the whole sweeps run on the normal build.
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -LE vycerpavajici "$@"
