#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian/Ubuntu packages the build, the programs and the tests
# need, if any is missing. Uses sudo when not run as root.
set -euo pipefail

balicky=(
    cmake g++ make clang-format clang
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    fonts-liberation2 fonts-dejavu-core python3-fonttools
    libbenchmark-dev libx11-dev
    xvfb xauth
    desktop-file-utils appstream dpkg-dev file
)

"$(dirname "$0")/doinstaluj.sh" "${balicky[@]}"

# The fuzz targets (fuzz/spustit.sh, smoke-run by test.sh) need libFuzzer,
# part of clang's runtime libraries: Debian 12 ships them as
# libclang-rt-<version>-dev, Ubuntu 22.04 inside libclang-common-<version>-dev,
# which clang already brings.
verze=$(clang++ -dumpversion | cut -d. -f1)
if apt-cache show "libclang-rt-$verze-dev" >/dev/null 2>&1; then
    "$(dirname "$0")/doinstaluj.sh" "libclang-rt-$verze-dev"
fi
