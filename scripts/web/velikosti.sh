#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints what each program of the browser build transfers: its .wasm, .js
# and page, raw and gzip-compressed (level 6, what web servers use), and
# the shared qtloader.js of the site. A program given as a path (with a
# slash) is taken from there instead of the site folder.
#
# Usage: velikosti.sh <site folder> <program>...
set -euo pipefail
slozka=$1
shift
gz() { gzip -6 -c "$1" | wc -c; }
# Brotli at its highest level, as files compressed ahead for a host.
br() { brotli -q 11 -c "$1" | wc -c; }
printf '%-10s %12s %12s %12s %12s %12s %12s\n' program wasm wasm.gz js.gz html+loader.gz celkem.gz celkem.br
for p in "$@"; do
    cesta=$slozka/$p
    [[ $p == */* ]] && cesta=$p
    w=$(stat -c %s "$cesta.wasm")
    wg=$(gz "$cesta.wasm")
    jg=$(gz "$cesta.js")
    hg=$(( $(gz "$cesta.html") + $(gz "$slozka/qtloader.js") ))
    celkem_br=$(( $(br "$cesta.wasm") + $(br "$cesta.js") + $(br "$cesta.html") + $(br "$slozka/qtloader.js") ))
    printf '%-10s %12d %12d %12d %12d %12d %12d\n' "${p##*/}" "$w" "$wg" "$jg" "$hg" $(( wg + jg + hg )) "$celkem_br"
done
