#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds Qt's qtbase for 64-bit Windows from Debian's own source
# package of the Qt version installed on this machine, and installs it into
# a cache folder reused by later runs. Only what the programs and their tests
# link is built: Core, Gui, Widgets, Test and the windows and offscreen
# platform plugins. The host tools (moc, rcc, uic) come from Debian's
# qt6-base-dev-tools through QT_HOST_PATH.
#
# Usage: qt.sh <repo root> ; prints nothing on stdout but the install prefix.
set -euo pipefail

koren=$1
verze=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
qt_verze=${verze%%+*}
cache=${SERPENTIK_WINDOWS_CACHE:-$HOME/.cache/serpentik-windows}
prefix=$cache/qt-$qt_verze
zdroj=$cache/src/qtbase-$verze
sestaveni=$cache/qtbase-build-$qt_verze

if [ -f "$prefix/.hotovo" ]; then
    echo "$prefix"
    exit 0
fi

# apt-get source needs a deb-src entry; add one for the archives the
# machine's apt sources already name (deb822 format of Debian 12 or the
# one-line format), only when none is there yet.
zajistit_deb_src() {
    if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return
    fi
    local soubor=/etc/apt/sources.list.d/serpentik-windows-src.sources
    if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
        for s in /etc/apt/sources.list.d/*.sources; do
            sed -n 's/^Types:.*\bdeb\b.*/Types: deb-src/p; /^Types:/!p' "$s"
            echo
        done | grep -v '^#' | sudo_ tee "$soubor" >/dev/null
    else
        grep -hE '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            sudo_ tee /etc/apt/sources.list.d/serpentik-windows-src.list >/dev/null
    fi
    sudo_ apt-get update -qq
}

sudo_() {
    if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

if [ ! -d "$zdroj" ]; then
    zajistit_deb_src
    mkdir -p "$cache/src"
    (
        cd "$cache/src"
        apt-get source --download-only "qt6-base=$verze" >&2
        rm -rf "$zdroj.tmp"
        dpkg-source -x "qt6-base_${verze}.dsc" "$zdroj.tmp" >&2
        mv "$zdroj.tmp" "$zdroj"
    )
fi

host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")

# Debian's source leaves out src/3rdparty/wintab (its licence forbids
# changes), whose headers the Windows platform plugin needs for the old
# Wintab tablet interface. The plugin is built without that interface; pens
# still reach the programs through Windows' pointer messages, as the mouse.
# Run on every start, so an older unpacked tree gets it too; a second run
# finds nothing left to change.
bez_wintab() {
    local okna=$zdroj/src/plugins/platforms/windows
    sed -i 's|QT_CONFIG(tabletevent)|0 /* no Wintab headers in the source */|' \
        "$okna/qwindowscontext.cpp" "$okna/qwindowspointerhandler.cpp" "$okna/qwindowspointerhandler.h"
    sed -i 's|^qt_internal_extend_target(QWindowsIntegrationPlugin CONDITION QT_FEATURE_tabletevent$|qt_internal_extend_target(QWindowsIntegrationPlugin CONDITION OFF|' \
        "$okna/CMakeLists.txt"
}
bez_wintab

# With OpenGL off, Qt 6.4's configure still leaves "dynamicgl" on for
# Windows, and the plugin's window code then calls into OpenGL classes that
# are not built. Only that one check needs OpenGL as well.
bez_opengl() {
    sed -i 's|^#if QT_CONFIG(dynamicgl)$|#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)|' \
        "$zdroj/src/plugins/platforms/windows/qwindowswindow.cpp"
}
bez_opengl

# Likewise Qt Gui builds its DirectWrite font database only with Direct2D,
# which is off here, while the plugin asks only for DirectWrite 3; the
# plugin then keeps to the GDI font database, Qt 6.4's default on Windows.
bez_directwrite() {
    sed -i 's|^#if QT_CONFIG(directwrite3)$|#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)|' \
        "$zdroj/src/plugins/platforms/windows/qwindowsintegration.cpp"
}
bez_directwrite

# The Qt build keeps the toolchain file's path for good, so it gets its own
# copy in the cache: the repo may move or be cloned again between runs.
# Copied only when it changed, so an unchanged file triggers no rebuild.
toolchain=$cache/mingw-w64.cmake
cmp -s "$koren/cmake/mingw-w64.cmake" "$toolchain" ||
    cp "$koren/cmake/mingw-w64.cmake" "$toolchain"

vypnout=(
    opengl vulkan sql network dbus concurrent xml printsupport
    zstd jpeg gif ico direct2d sql_sqlite
    pkg_config
)
volby=()
for f in "${vypnout[@]}"; do
    volby+=("-DFEATURE_$f=OFF")
done

cmake -G Ninja -S "$zdroj" -B "$sestaveni" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_CROSSCOMPILING_EMULATOR= \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    "${volby[@]}" >&2

cmake --build "$sestaveni" -j"${JOBS:-$(nproc)}" >&2
cmake --install "$sestaveni" >&2
touch "$prefix/.hotovo"
echo "$prefix"
