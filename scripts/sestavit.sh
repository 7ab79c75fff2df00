#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the project in build/ (warnings are errors).
# Extra arguments go to the build step (for example: --target serpentik).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset vyvoj >/dev/null
cmake --build build -j"$(nproc)" "$@"
