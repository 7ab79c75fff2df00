#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the project in build/ (warnings are errors).
# Extra arguments go to the build step (for example: --target serpentik).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRISNE_VAROVANI=ON >/dev/null
cmake --build build -j"$(nproc)" "$@"
