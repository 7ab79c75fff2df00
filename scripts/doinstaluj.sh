#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs those of the Debian/Ubuntu packages named as arguments that are
# missing, through sudo when not run as root.
set -euo pipefail

chybi=()
for balicek in "$@"; do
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
