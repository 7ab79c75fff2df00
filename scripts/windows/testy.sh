#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tests of the Windows build under Wine, headless under Xvfb, in a Wine
# prefix of their own (build-windows/wine, made afresh):
#   1. the test suites, cross-compiled, on Qt's offscreen platform (ctest);
#   2. both programs started from the unzipped folder show their main
#      windows, and the game, closed, writes its "hs.txt" beside itself;
#   3. the installer installs silently, its Start-menu entry starts the game
#      in %APPDATA%\Serpentik, a second start keeps the hall of fame there,
#      and the silent uninstaller removes the programs but not that folder.
# Reports every failed check and exits non-zero if there was one.
#
# Usage: testy.sh <Windows build folder> <zip> <setup.exe> <Qt prefix>
set -uo pipefail

sestaveni=$1
zip=$2
instalator=$3
qt=$4
vystup=$(dirname "$zip")

chyby=0
selhalo() { echo "SELHALO: $*" >&2; chyby=$((chyby + 1)); }
ok() { echo "ok: $*"; }

# A Windows path for a Linux one (Wine maps / to Z:).
okenni() { printf 'Z:%s' "${1//\//\\}"; }

export WINEPREFIX=$vystup/wine
export WINEDEBUG=-all
# No prompts for Wine's .NET and HTML engines, which nothing here needs.
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"

# One X server and one wineserver for all of it; the X display is needed by
# the real windows (step 2, 3), Wine itself wants one as well.
if [ -z "${SERPENTIK_POD_XVFB:-}" ]; then
    exec env SERPENTIK_POD_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
wineboot -i >/dev/null 2>&1
wineserver -p 600 # keeps running between the programs: each start is faster
uzivatel=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')
profil=$WINEPREFIX/drive_c/users/$uzivatel
appdata_okenni="C:\\users\\$uzivatel\\AppData"

# Waits up to $2 seconds for a top-level window titled exactly $1.
cekej_na_okno() {
    local titulek=$1 limit=${2:-60} i
    for ((i = 0; i < limit * 2; i++)); do
        if xwininfo -root -tree 2>/dev/null | grep -q "\"$titulek\": ("; then
            return 0
        fi
        sleep 0.5
    done
    return 1
}

# Grabs the screen to $1.xwd (view with e.g. "convert $1.xwd $1.png").
snimek() {
    mkdir -p "$vystup/snimky"
    xwd -root -silent -out "$vystup/snimky/$1.xwd" 2>/dev/null || true
}

# Whether a Windows program of that file name runs (Wine's tasklist lists
# nothing, so the Linux process list is asked).
bezi() {
    pgrep -fi -- "[/\\]${1//./\\.}( |\$)" >/dev/null
}

# Closes a program as its close box would, so it can save on the way out,
# and waits until it has ended: files it holds open cannot be deleted.
zavri() {
    wine taskkill /im "$1" >/dev/null 2>&1
    local i
    for ((i = 0; i < 40; i++)); do
        bezi "$1" || return 0
        sleep 0.5
    done
    wine taskkill /f /im "$1" >/dev/null 2>&1
    for ((i = 0; i < 20; i++)); do
        bezi "$1" || break
        sleep 0.5
    done
    return 1
}

echo "-- 1. testy (ctest pod Wine, platforma offscreen)"
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
winpthread=$(dirname "$(readlink -f "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
# Wine hands no variable beginning with QT_ from Linux to Windows programs,
# so Qt's settings for the tests go into the prefix's user environment for
# this step only: the programs of steps 2 and 3 run on the Windows platform.
qt_prostredi=(
    "QT_QPA_PLATFORM=offscreen"
    "QT_PLUGIN_PATH=$(okenni "$qt/plugins")"
    # The offscreen platform reads fonts from one folder: the faces the
    # layouts fall back to on Linux.
    "QT_QPA_FONTDIR=$(okenni /usr/share/fonts/truetype/liberation2)"
)
for promenna in "${qt_prostredi[@]}"; do
    wine reg add 'HKCU\Environment' /v "${promenna%%=*}" /d "${promenna#*=}" /f >/dev/null 2>&1
done
if (
    WINEPATH="$(okenni "$qt/bin");$(okenni "$gcc_runtime");$(okenni "$winpthread")"
    export WINEPATH
    ctest --test-dir "$sestaveni" -j"${JOBS:-2}" --timeout 600 --output-on-failure >"$vystup/ctest-wine.log" 2>&1
); then
    ok "všechny testy prošly"
else
    selhalo "ctest pod Wine, viz $vystup/ctest-wine.log"
fi
for promenna in "${qt_prostredi[@]}"; do
    wine reg delete 'HKCU\Environment' /v "${promenna%%=*}" /f >/dev/null 2>&1
done
grep -E "tests passed|Failed|\*\*\*" "$vystup/ctest-wine.log" | tail -20
# The failed checks from the logs the tests wrote beside themselves.
for nazev in $(sed -n 's/.*Test *#[0-9]*: \([^ ]*\) .*\*\*\*.*/\1/p' "$vystup/ctest-wine.log"); do
    find "$sestaveni/tests" -name "$nazev.log" -exec grep -a -A3 '^FAIL!' {} + | head -20
done

echo "-- 2. rozbalený zip"
rozbaleny=$vystup/rozbaleny
rm -rf "$rozbaleny"
mkdir -p "$rozbaleny"
unzip -q "$zip" -d "$rozbaleny"
for program in serpentik:Serpentik klouzadlo:Klouzadlo; do
    exe=${program%%:*}.exe
    titulek=${program#*:}
    # Started from its folder, as a double-click in Explorer does.
    (cd "$rozbaleny/serpentik" && exec wine "$exe" >"$vystup/$exe.log" 2>&1) &
    if cekej_na_okno "$titulek" 90; then
        ok "$exe ukázal okno \"$titulek\""
        sleep 2
        snimek "zip-${exe%.exe}"
    else
        selhalo "$exe neukázal okno \"$titulek\" (viz $vystup/$exe.log)"
    fi
    zavri "$exe" || selhalo "$exe nešel zavřít"
done
hs=$rozbaleny/serpentik/hs.txt
if [ "$hs" -nt "$zip" ] && [ "$(wc -l <"$hs")" -eq 20 ]; then
    ok "hra uložila hs.txt vedle sebe"
else
    selhalo "hra neuložila hs.txt vedle sebe"
fi

echo "-- 3. instalátor"
wine "$instalator" /S
instalace=$profil/AppData/Local/Programs/Serpentik
nabidka="$profil/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Serpentik"
pracovni=$profil/AppData/Roaming/Serpentik
for soubor in serpentik.exe klouzadlo.exe serpentik-spustit.exe platforms/qwindows.dll data/hs.txt \
    data/slunce.bmp Odinstalovat.exe licence/serpentik.txt; do
    [ -f "$instalace/$soubor" ] || selhalo "instalace: chybí $soubor"
done
for zastupce in Serpentik Klouzadlo Odinstalovat; do
    [ -f "$nabidka/$zastupce.lnk" ] || selhalo "nabídka Start: chybí $zastupce.lnk"
done
wine start "$appdata_okenni\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Serpentik\\Serpentik.lnk"
if cekej_na_okno Serpentik 90; then
    ok "nainstalovaná hra ukázala okno"
    snimek instalovana-hra
else
    selhalo "nainstalovaná hra neukázala okno"
fi
zavri serpentik.exe || selhalo "nainstalovaná hra nešla zavřít"
for soubor in hs.txt slunce.bmp snih.bmp dest.bmp oblacno.bmp sjetenaledu.bmp sjetenaasfaltu.bmp \
    kvalitninaasfaltu.bmp kvalitninagume.bmp; do
    [ -f "$pracovni/$soubor" ] || selhalo "%APPDATA%\\Serpentik: chybí $soubor"
done
# A hall of fame of the player's own survives the next start and the uninstaller.
awk 'NR == 1 { sub(/^[^\r]*/, "Zkouska") } 1' "$instalace/data/hs.txt" >"$pracovni/hs.txt"
rm -f "$pracovni/snih.bmp"
wine "$instalace/serpentik-spustit.exe"
cekej_na_okno Serpentik 90 || selhalo "druhé spuštění neukázalo okno"
sleep 1
if [ -f "$pracovni/snih.bmp" ]; then ok "smazaný obrázek se vrátil"; else selhalo "smazaný obrázek se nevrátil"; fi
zavri serpentik.exe || selhalo "hra nešla zavřít"
if head -1 "$pracovni/hs.txt" | grep -q '^Zkouska'; then
    ok "síň slávy hráče zůstala"
else
    selhalo "síň slávy hráče byla přepsána"
fi
# The uninstaller copies itself to %TEMP% and returns at once; its copy
# works on, slowly under a busy Wine.
wine "$instalace/Odinstalovat.exe" /S
for ((i = 0; i < 120; i++)); do
    [ -e "$instalace" ] || break
    sleep 0.5
done
if [ -e "$instalace" ]; then selhalo "odinstalace nechala $instalace"; else ok "odinstalace odstranila programy"; fi
if [ -e "$nabidka" ]; then selhalo "odinstalace nechala nabídku Start"; else ok "odinstalace odstranila nabídku Start"; fi
if [ -f "$pracovni/hs.txt" ]; then ok "složka hráčů zůstala"; else selhalo "odinstalace smazala složku hráčů"; fi

wineserver -k
if [ "$chyby" -gt 0 ]; then
    echo "Pod Wine selhalo: $chyby" >&2
    exit 1
fi
echo "Pod Wine vše prošlo."
