#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints what each program of the browser build transfers: its .wasm, .js
# and page, raw and gzip-compressed (level 6, what web servers use), with
# the shared qtloader.js and stranka.js; and all of it as brotli sends it.
# A program given as a path (with a slash) is taken from there instead of
# the site folder.
#
# Usage: velikosti.sh <site folder> <program>...
set -euo pipefail
slozka=$1
shift
gz() { gzip -6 -c "$1" | wc -c; }
# The .br copy beside the file (scripts/web.sh makes them), else made here.
br() { if [ -f "$1.br" ]; then stat -c %s "$1.br"; else brotli -q 11 -c "$1" | wc -c; fi; }
printf '%-10s %12s %12s %12s %12s %12s %12s\n' program wasm wasm.gz js.gz html+loader.gz celkem.gz celkem.br
for p in "$@"; do
    cesta=$slozka/$p
    [[ $p == */* ]] && cesta=$p
    w=$(stat -c %s "$cesta.wasm")
    wg=$(gz "$cesta.wasm")
    jg=$(gz "$cesta.js")
    hg=$(( $(gz "$cesta.html") + $(gz "$slozka/qtloader.js") ))
    b=$(( $(br "$cesta.wasm") + $(br "$cesta.js") + $(br "$cesta.html") + $(br "$slozka/qtloader.js") \
        + $(br "$slozka/stranka.js") ))
    hg=$(( hg + $(gz "$slozka/stranka.js") ))
    printf '%-10s %12d %12d %12d %12d %12d %12d\n' "${p##*/}" "$w" "$wg" "$jg" "$hg" $(( wg + jg + hg )) "$b"
done
