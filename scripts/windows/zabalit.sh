#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Gathers the Windows programs into one folder that runs as it is: the two
# executables (and the game's launcher), the DLLs they import, found from
# their import tables the way windeployqt finds them, the Windows platform
# plugin, the game's pictures and starting "hs.txt", and the licence texts.
#
# Usage: zabalit.sh <repo root> <Windows build folder> <Qt prefix> <Qt source> <output folder>
set -euo pipefail

koren=$1
sestaveni=$2
qt=$3
qt_zdroj=$4
cil=$5

objdump=x86_64-w64-mingw32-objdump
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
# Where the DLLs we ship live; an import found in none of them is the
# system's own (KERNEL32.dll, USER32.dll, ...).
hledat_v=(
    "$qt/bin"
    "$gcc_runtime"
    "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")"
    /usr/x86_64-w64-mingw32/lib
    /usr/x86_64-w64-mingw32/bin
)

rm -rf "$cil"
mkdir -p "$cil/platforms" "$cil/licence"

cp "$sestaveni/serpentik/serpentik.exe" "$sestaveni/klouzadlo/klouzadlo.exe" "$cil/"
cp "$qt/plugins/platforms/qwindows.dll" "$cil/platforms/"

najdi_dll() {
    local nazev=$1 slozka nalez
    for slozka in "${hledat_v[@]}"; do
        [ -d "$slozka" ] || continue
        nalez=$(find "$slozka" -maxdepth 1 -iname "$nazev" -print -quit)
        if [ -n "$nalez" ]; then
            echo "$nalez"
            return
        fi
    done
}

# Breadth-first over the import tables: every shipped DLL may import more.
fronta=("$cil/serpentik.exe" "$cil/klouzadlo.exe" "$cil/platforms/qwindows.dll")
declare -A videne=()
while [ ${#fronta[@]} -gt 0 ]; do
    soubor=${fronta[0]}
    fronta=("${fronta[@]:1}")
    while read -r dll; do
        klic=${dll,,}
        [ -n "${videne[$klic]:-}" ] && continue
        videne[$klic]=1
        zdroj=$(najdi_dll "$dll")
        [ -n "$zdroj" ] || continue
        cp "$zdroj" "$cil/"
        fronta+=("$cil/$(basename "$zdroj")")
    done < <("$objdump" -p "$soubor" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r')
done
"${STRIP:-x86_64-w64-mingw32-strip}" --strip-unneeded "$cil"/*.exe "$cil"/*.dll "$cil"/platforms/*.dll

for obrazek in slunce snih dest oblacno sjetenaledu sjetenaasfaltu kvalitninaasfaltu kvalitninagume; do
    cp "$koren/serpentik/data/$obrazek.bmp" "$cil/"
done
cp "$koren/serpentik/data/hs.txt" "$cil/"

# Licences: ours; Qt's LGPL with the GPL it builds on; the third-party code
# compiled into Qt; the MinGW-w64 run-time (libgcc, libstdc++, winpthreads).
cp "$koren/LICENSE" "$cil/licence/serpentik.txt"
cp "$qt_zdroj/LICENSES/LGPL-3.0-only.txt" "$cil/licence/Qt-LGPL-3.0.txt"
cp "$qt_zdroj/LICENSES/GPL-3.0-only.txt" "$cil/licence/GPL-3.0.txt"
while read -r knihovna soubor; do
    cp "$qt_zdroj/src/3rdparty/$knihovna/$soubor" "$cil/licence/Qt-$knihovna.txt"
done <<'SEZNAM'
freetype docs/FTL.TXT
harfbuzz-ng COPYING
pcre2 LICENCE
libpng LICENSE
zlib LICENSE
double-conversion LICENSE
md4c LICENSE.md
tinycbor LICENSE
easing LICENSE
pixman LICENSE
icc LICENSE.txt
rfc6234 LICENSE
blake2 COPYING
sha3 CC0_LICENSE
SEZNAM
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$cil/licence/MinGW-gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$cil/licence/MinGW-w64.txt"
