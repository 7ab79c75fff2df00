#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds both programs for 64-bit Windows on this Debian machine, packs them
# and tests them under Wine:
#
#   build-windows/serpentik-windows.zip   the portable folder "serpentik"
#   build-windows/serpentik-setup.exe     the installer (NSIS, in Czech)
#
# Qt for Windows does not come as a Debian package: the first run cross-builds
# Debian's own qtbase source into ~/.cache/serpentik-windows (set
# SERPENTIK_WINDOWS_CACHE to move it), which later runs reuse; an interrupted
# Qt build goes on where it stopped. Installs the Debian packages it needs.
#
#   scripts/windows.sh              everything, tests at the end
#   scripts/windows.sh --bez-testu  without the Wine tests
set -euo pipefail
cd "$(dirname "$0")/.."
koren=$PWD
vystup=$koren/build-windows
sestaveni=$vystup/sestaveni
testy=1
for volba in "$@"; do
    case $volba in
        --bez-testu) testy=0 ;;
        *) echo "Neznámá volba: $volba" >&2; exit 2 ;;
    esac
done
export JOBS=${JOBS:-$(nproc)}

krok() { printf '\n== %s (%s)\n' "$1" "$(date +%H:%M:%S)"; }

krok "Balíčky"
balicky=(
    cmake ninja-build dpkg-dev file
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine wine64 xvfb xauth x11-utils x11-apps
    nsis zip unzip fonts-liberation2 locales
)
scripts/doinstaluj.sh "${balicky[@]}"
# Wine takes a program's Windows locale from the Linux one it starts in;
# the test of the Czech decimal comma needs cs_CZ.UTF-8 to exist.
if ! locale -a 2>/dev/null | grep -qix 'cs_CZ.utf8'; then
    if [ "$(id -u)" -ne 0 ]; then sudo localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8; else localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8; fi
fi

krok "Qt pro Windows"
cache=${SERPENTIK_WINDOWS_CACHE:-$HOME/.cache/serpentik-windows}
mkdir -p "$cache"
# One Qt build at a time: a second run waits for the first one's Qt.
qt=$(flock "$cache/.zamek" scripts/windows/qt.sh "$koren")
verze=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_zdroj=$cache/src/qtbase-$verze
host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")
echo "$qt"

krok "Programy"
cmake -G Ninja -S "$koren" -B "$sestaveni" \
    -DCMAKE_TOOLCHAIN_FILE="$koren/cmake/mingw-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_BUILD_TYPE=Release -DPRISNE_VAROVANI=ON -DBUILD_TESTING=ON >/dev/null
cmake --build "$sestaveni" -j"$JOBS"

krok "Zip"
slozka=$vystup/serpentik
scripts/windows/zabalit.sh "$koren" "$sestaveni" "$qt" "$qt_zdroj" "$slozka"
rm -f "$vystup/serpentik-windows.zip"
(cd "$vystup" && zip -qr9 serpentik-windows.zip serpentik)
ls -l "$vystup/serpentik-windows.zip"

krok "Instalátor"
spoustec=$vystup/serpentik-spustit.exe
x86_64-w64-mingw32-strip -o "$spoustec" "$sestaveni/serpentik/spoustec/serpentik-spustit.exe"
makensis -INPUTCHARSET UTF8 -V2 \
    -DZDROJ="$slozka" -DSPOUSTEC="$spoustec" \
    -DVERZE="$(sed -n 's/^project([^)]*VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
    -DVYSTUP="$vystup/serpentik-setup.exe" \
    packaging/windows/serpentik.nsi
ls -l "$vystup/serpentik-setup.exe"

if [ "$testy" -eq 1 ]; then
    krok "Testy pod Wine"
    scripts/windows/testy.sh "$sestaveni" "$vystup/serpentik-windows.zip" "$vystup/serpentik-setup.exe" "$qt"
fi
krok "Hotovo"
