#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the build, the programs and the tests
# need, if any is missing. Uses sudo when not run as root.
set -euo pipefail

balicky=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation2 fonts-dejavu-core
    libbenchmark-dev libx11-dev
    xvfb xauth
    desktop-file-utils appstream dpkg-dev file
)

chybi=()
for balicek in "${balicky[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$balicek" 2>/dev/null | grep -q 'install ok installed'; then
        chybi+=("$balicek")
    fi
done

if [ ${#chybi[@]} -gt 0 ]; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Instaluji: ${chybi[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${chybi[@]}"
fi
