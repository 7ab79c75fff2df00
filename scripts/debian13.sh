#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A Debian 13 (trixie) root beside this Debian 12 machine, made by mmdebstrap
# from Debian's own packages, for the browser build (Debian 13's Qt 6.8.2)
# and for running the desktop tests on Debian 13. The root lives in
# ~/.cache/serpentik-debian13/root (SERPENTIK_DEBIAN13 moves the folder);
# it is made once and reused, and a later run only adds packages missing
# from the list below.
#
#   scripts/debian13.sh koren          makes (or completes) the root
#   scripts/debian13.sh spustit CMD…   runs CMD in the root, in this working
#                                      tree, which the root sees at the same path
#   scripts/debian13.sh web [volby]    scripts/web.sh in the root
#   scripts/debian13.sh testy          ./test.sh (without the sanitizer pass)
#                                      on a clean clone of the current commit,
#                                      then the .deb built there installed there
#                                      and the programs started offscreen
#
# Every mount the root needs (/proc, /dev, the working tree) is made in a
# mount namespace of the run's own, so it goes away with the run, however the
# run ends; nothing stays mounted on this machine. Needs root (or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
strom=$PWD
cache=${SERPENTIK_DEBIAN13:-$HOME/.cache/serpentik-debian13}
koren=$cache/root

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=SERPENTIK_DEBIAN13,JOBS "$0" "$@"
fi

# What the desktop build and tests (scripts/pripravit.sh), the .deb and the
# browser build (scripts/web.sh) need on Debian 13.
balicky=(
    build-essential cmake ninja-build ccache git ca-certificates file
    g++ make clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    fonts-liberation fonts-liberation2 fonts-dejavu-core
    libbenchmark-dev libx11-dev xvfb xauth
    desktop-file-utils appstream dpkg-dev
    emscripten binaryen nodejs node-acorn python3
    chromium chromium-driver python3-selenium python3-pil brotli
)

# Makes the root once (into a temporary folder, moved into place when whole,
# so an interrupted run starts again), then installs what the list gained.
pripravit_koren() {
    mkdir -p "$cache"
    if [ ! -f "$koren/.hotovo" ]; then
        command -v mmdebstrap >/dev/null || "$strom/scripts/doinstaluj.sh" mmdebstrap
        rm -rf "$koren.tmp"
        local seznam
        seznam=$(
            IFS=,
            echo "${balicky[*]}"
        )
        # Sources too: the browser build unpacks Debian 13's qt6-base.
        mmdebstrap --variant=apt --include="$seznam" \
            --setup-hook='mkdir -p "$1/etc/apt/sources.list.d"' \
            --customize-hook='echo "deb-src http://deb.debian.org/debian trixie main" >"$1/etc/apt/sources.list.d/zdroje.list"' \
            trixie "$koren.tmp" >&2
        touch "$koren.tmp/.hotovo"
        mv "$koren.tmp" "$koren"
    fi
    local chybi=()
    for b in "${balicky[@]}"; do
        [ -n "$(chroot "$koren" dpkg-query -W -f='${Status}' "$b" 2>/dev/null | grep 'install ok installed')" ] || chybi+=("$b")
    done
    if [ ${#chybi[@]} -gt 0 ]; then
        v_koreni / apt-get update -qq
        v_koreni / env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${chybi[@]}"
    fi
}

# Runs a command in the root with the working directory DIR (a folder of
# this machine, seen in the root at the same path). In a mount namespace of
# its own: /proc, /dev (with its own /dev/pts and /dev/shm, Chromium needs
# both) and DIR are mounted for this run only. A git worktree's repository
# lies elsewhere; it is mounted too, so git works in the root.
v_koreni() {
    local slozka=$1
    shift
    cp -L /etc/resolv.conf "$koren/etc/resolv.conf"
    local git_spolecny=
    if [ "$slozka" != / ] && git -C "$slozka" rev-parse --git-common-dir >/dev/null 2>&1; then
        git_spolecny=$(cd "$slozka" && realpath "$(git rev-parse --git-common-dir)")
    fi
    unshare --mount --propagation private -- /bin/bash -euo pipefail -c '
        koren=$1 slozka=$2 git_spolecny=$3
        shift 3
        mount -t proc proc "$koren/proc"
        mount --bind /dev "$koren/dev"
        mount -t devpts -o newinstance,ptmxmode=0666 devpts "$koren/dev/pts"
        mount -t tmpfs -o mode=1777 tmpfs "$koren/dev/shm"
        for d in "$slozka" "$git_spolecny"; do
            if [ -n "$d" ] && [ "$d" != / ]; then
                mkdir -p "$koren$d"
                mount --bind "$d" "$koren$d"
            fi
        done
        cd "$koren$slozka"
        exec chroot "$koren" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            ${JOBS:+JOBS=$JOBS} /bin/bash -c "cd \"\$0\" && exec \"\$@\"" "$slozka" "$@"
    ' - "$koren" "$slozka" "$git_spolecny" "$@"
}

# The desktop tests on a clean clone of the current commit, then the .deb
# built there installed there, and the programs started offscreen.
testy() {
    local commit klon
    commit=$(git rev-parse HEAD)
    # Outside /root: some tests run a child as an unprivileged user, which
    # must read the clone's files.
    klon=${SERPENTIK_DEBIAN13_KLON:-/var/tmp/serpentik-debian13-klon}
    rm -rf "$klon"
    git clone -q --no-checkout "$strom" "$klon"
    git -C "$klon" checkout -q --detach "$commit"
    echo "Debian $(cat "$koren/etc/debian_version"), commit $commit"
    v_koreni "$klon" env TEST_BEZ_SANITIZERU=1 ./test.sh
    v_koreni "$klon" bash -euo pipefail -c '
        cd build && cpack -G DEB >/dev/null
        for deb in *.deb; do
            echo "Instaluji $deb"
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
        done
        export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime-root
        mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
        for p in serpentik klouzadlo; do
            # Started from the installed package, the program runs until the
            # timeout stops it; an exit before that is a failed start.
            cesta=$(command -v "$p")
            set +e
            timeout 5 "$cesta" >/tmp/$p.log 2>&1
            kod=$?
            set -e
            if [ "$kod" -ne 124 ]; then
                echo "$p ($cesta) skončil s kódem $kod:" >&2
                cat /tmp/$p.log >&2
                exit 1
            fi
            echo "$p ($cesta, $(dpkg -S "$cesta" | cut -d: -f1)) běží"
        done
    '
}

prikaz=${1:-}
[ $# -gt 0 ] && shift
case $prikaz in
    koren) pripravit_koren ;;
    spustit)
        pripravit_koren
        v_koreni "$strom" "$@"
        ;;
    web)
        pripravit_koren
        v_koreni "$strom" scripts/web.sh "$@"
        ;;
    testy)
        pripravit_koren
        testy
        ;;
    *)
        echo "Použití: scripts/debian13.sh koren | spustit PŘÍKAZ… | web [volby] | testy" >&2
        exit 2
        ;;
esac
