#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds both programs for the browser (WebAssembly) into the static site
# build-web/ and tests them in headless Chromium and under Node:
#
#   build-web/index.html                     the start page (Czech)
#   build-web/serpentik.html, klouzadlo.html the programs, with .js and .wasm
#   build-web/licence/                       the licence texts
#
# The browser build is made on Debian 13 (Qt 6.8.2, Emscripten 3.1.69): on
# an older Debian the script runs itself in the Debian 13 root of
# scripts/debian13.sh, which sees this tree at the same path
# (SERPENTIK_WEB_ZDE=1 builds with this machine's own Qt instead).
# Qt for WebAssembly does not come as a Debian package: the first run builds
# Debian's own qtbase source with Debian's Emscripten into
# ~/.cache/serpentik-web (set SERPENTIK_WEB_CACHE to move it), which later
# runs reuse; an interrupted Qt build goes on where it stopped. The CMake
# build tree is build-wasm/. Installs the Debian packages it needs.
#
#   scripts/web.sh              everything, tests at the end
#   scripts/web.sh --bez-testu  without the tests
#   scripts/web.sh --serve [port]  serves build-web/ on a local port (8000)
set -euo pipefail
cd "$(dirname "$0")/.."
koren=$PWD
web=$koren/build-web
sestaveni=$koren/build-wasm
testy=1
servirovat=0
port=8000
while [ $# -gt 0 ]; do
    case $1 in
        --bez-testu) testy=0 ;;
        --serve)
            servirovat=1
            if [[ ${2:-} =~ ^[0-9]+$ ]]; then port=$2; shift; fi ;;
        *) echo "Neznámá volba: $1" >&2; exit 2 ;;
    esac
    shift
done

if [ "$servirovat" -eq 1 ]; then
    [ -f "$web/index.html" ] || { echo "Nejdřív sestavte: scripts/web.sh" >&2; exit 1; }
    # As a host set up as the README says: .wasm as application/wasm, the
    # precompressed copies, text with its charset, the cache headers.
    exec /usr/bin/python3 scripts/web/server.py "$web" "$port"
fi

# The Qt build's own steps; kept together so that they can change apart
# from the rest of the script.

# Runs this script in the Debian 13 root where this machine is older.
web_v_debianu13() {
    local verze
    verze=$(cut -d. -f1 /etc/debian_version 2>/dev/null || echo 0)
    if [[ $verze =~ ^[0-9]+$ ]] && [ "$verze" -lt 13 ] && [ "${SERPENTIK_WEB_ZDE:-0}" != 1 ]; then
        exec "$koren/scripts/debian13.sh" web "$@"
    fi
}

# The packages the Qt and program builds need, by the release's names.
web_balicky_qt() {
    echo cmake ninja-build dpkg-dev python3 ccache
    echo qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    echo emscripten binaryen nodejs node-acorn brotli
    if dpkg --compare-versions "$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo 0)" lt 6.5; then
        echo clang-14 lld-14 fonts-liberation2
    else
        echo fonts-liberation
    fi
}

# Builds (or finds) Qt for WebAssembly; prints its prefix.
web_qt() {
    local cache=${SERPENTIK_WEB_CACHE:-$HOME/.cache/serpentik-web}
    mkdir -p "$cache"
    # One Qt build at a time: a second run waits for the first one's Qt.
    flock "$cache/.zamek" scripts/web/qt.sh
}

# Configures the programs' build tree against that Qt.
web_konfigurovat() {
    local qt=$1 host_cmake
    host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")
    # A build tree made with another Qt (its features changed) starts anew.
    if [ -f "$sestaveni/CMakeCache.txt" ] \
        && ! grep -qF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt/lib/cmake/Qt6/qt.toolchain.cmake" "$sestaveni/CMakeCache.txt"; then
        rm -rf "$sestaveni"
    fi
    cmake -G Ninja -S "$koren" -B "$sestaveni" \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=ON \
        "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch;$koren/tests/web/node-test.js" \
        >/dev/null
}

web_v_debianu13 "$@"

export JOBS=${JOBS:-$(nproc)}
# Debian's emcc runs its JavaScript optimiser under Node, which finds acorn
# only here.
export NODE_PATH=/usr/share/nodejs EMSCRIPTEN=/usr/share/emscripten
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache} CCACHE_BASEDIR=${CCACHE_BASEDIR:-$koren}

krok() { printf '\n== %s (%s)\n' "$1" "$(date +%H:%M:%S)"; }

# The site: the programs' pages as installable web apps (scripts/web/aplikace.py),
# the start page, the service worker, the licences, and beside each large
# file its compressed copies for hosts that serve them as they are.
stranky_webu() {
    rm -rf "$web"
    mkdir -p "$web/licence"
    for program in serpentik klouzadlo; do
        cp "$sestaveni/$program/$program.js" "$sestaveni/$program/$program.wasm" "$web/"
    done
    cp "$sestaveni/serpentik/qtloader.js" "$web/"
    # The build's name: what the pages load, in the service worker's cache
    # and in the addresses a host may keep for a year.
    verze=$(cat "$web"/*.js "$web"/*.wasm web/program.html web/index.html web/stranka.js web/sluzba.js \
        | sha256sum | cut -c1-12)
    local -A titulky=([serpentik]=Serpentik [klouzadlo]=Klouzadlo)
    local -A popisy=(
        [serpentik]="Tahová hra z fyziky: klopené zatáčky a bezpečná rychlost."
        [klouzadlo]="Těleso na nakloněné rovině: úhel, tření, síly a pohyb."
    )
    for program in serpentik klouzadlo; do
        /usr/bin/python3 scripts/web/aplikace.py program "$program" "${titulky[$program]}" "${popisy[$program]}" \
            "$program/obrazky" "$web" "$verze"
    done
    /usr/bin/python3 scripts/web/aplikace.py favicon serpentik/obrazky "$web/favicon.ico"
    sed "s/@VERZE@/$verze/g" web/index.html >"$web/index.html"
    sed "s/@VERZE@/$verze/g" web/stranka.js >"$web/stranka.js"
    sed "s/@VERZE@/$verze/g" web/sluzba.js >"$web/sluzba.js"
    scripts/web/licence.sh "$koren" "$cache/src/qtbase-$(dpkg-query -W -f='${Version}' qt6-base-dev)" "$web/licence"
    komprimuj_web "$web"
}

# .gz (gzip -9) and .br (brotli, the best level) beside every file over
# 1 kB except the pictures, which are compressed already.
komprimuj_web() {
    find "$1" -type f -size +1k ! -name '*.png' ! -name '*.gz' ! -name '*.br' -print0 \
        | xargs -0 -P"$JOBS" -I{} sh -c 'gzip -9 -n -k -f "$1" && brotli -q 11 -k -f "$1"' _ {}
}

# The yardstick window of the tests (tests/web/holeokno.cpp), in a folder of
# its own outside the site: the browser tests serve it beside the site.
srovnavaci_okno() {
    rm -rf "$srovnani"
    mkdir -p "$srovnani"
    cp "$sestaveni/tests/web/holeokno.js" "$sestaveni/tests/web/holeokno.wasm" "$srovnani/"
    /usr/bin/python3 scripts/web/aplikace.py program holeokno "Holé okno" "Holé okno Qt" \
        serpentik/obrazky "$srovnani" "$verze"
    komprimuj_web "$srovnani"
}

# The window-free suites under Node, then the pages in Chromium.
testy_webu() {
    krok "Testy bez oken pod Node"
    cmake --build "$sestaveni" -j"$JOBS" --target web_testy
    ctest --test-dir "$sestaveni" --output-on-failure -R "$(cat "$sestaveni/tests/web/web_testy.txt")"
    krok "Testy v Chromiu"
    /usr/bin/python3 tests/web/testy_prohlizec.py "$web" --srovnani "$srovnani" --starty "$sestaveni/starty.json"
}
zacatek=$(date +%s)

krok "Balíčky"
# shellcheck disable=SC2207
balicky=($(web_balicky_qt)
    chromium chromium-driver python3-selenium python3-pil
    fonts-dejavu-core python3-fonttools
)
scripts/doinstaluj.sh "${balicky[@]}"

krok "Qt pro WebAssembly"
cache=${SERPENTIK_WEB_CACHE:-$HOME/.cache/serpentik-web}
qt=$(web_qt)
export EMSDK=$cache/emsdk
echo "$qt"

krok "Programy"
web_konfigurovat "$qt"
cmake --build "$sestaveni" -j"$JOBS" --target serpentik klouzadlo holeokno

krok "Stránky"
stranky_webu
srovnani=$sestaveni/srovnani
srovnavaci_okno
scripts/web/velikosti.sh "$web" serpentik klouzadlo "$srovnani/holeokno"
echo "Sestavení trvalo $(( $(date +%s) - zacatek )) s."

if [ "$testy" -eq 1 ]; then
    testy_webu
fi
krok "Hotovo"
