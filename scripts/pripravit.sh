#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian/Ubuntu packages the build, the programs and the tests
# need, if any is missing. Uses sudo when not run as root.
set -euo pipefail

balicky=(
    cmake g++ make clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    fonts-liberation2 fonts-dejavu-core python3-fonttools
    libbenchmark-dev libx11-dev
    xvfb xauth
    desktop-file-utils appstream dpkg-dev file
)

"$(dirname "$0")/doinstaluj.sh" "${balicky[@]}"
