#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts the licence texts of the browser build into a folder of the site.
# Qt's WebAssembly platform plugin is GPL-3.0 only, so the programs built
# for the browser are distributed, as a whole, under GPL-3.0; our own code
# stays MIT. Qt's bundled libraries keep their own licences, and so does the
# built-in font.
#
# Usage: licence.sh <repo root> <unpacked qtbase source> <target folder>
set -euo pipefail
koren=$1
qt=$2
cil=$3
mkdir -p "$cil"
cp "$koren/LICENSE" "$cil/MIT-serpentik-a-klouzadlo.txt"
cp "$qt/LICENSES/GPL-3.0-only.txt" "$cil/GPL-3.0.txt"
cp "$qt/LICENSES/Qt-GPL-exception-1.0.txt" "$cil/Qt-GPL-exception-1.0.txt"
# The libraries inside Qt Core and Qt Gui that the programs link.
t=$qt/src/3rdparty
cp "$t/freetype/docs/FTL.TXT" "$cil/freetype-FTL.txt"
cp "$t/harfbuzz-ng/COPYING" "$cil/harfbuzz.txt"
cp "$t/pcre2/LICENCE" "$cil/pcre2.txt"
cp "$t/libpng/LICENSE" "$cil/libpng.txt"
cp "$t/zlib/LICENSE" "$cil/zlib.txt"
cp "$t/double-conversion/LICENSE" "$cil/double-conversion.txt"
cp "$t/tinycbor/LICENSE" "$cil/tinycbor.txt"
cp "$t/easing/LICENSE" "$cil/easing.txt"
cp "$t/blake2/COPYING" "$cil/blake2.txt"
cp "$t/rfc6234/LICENSE" "$cil/rfc6234.txt"
# Debian 12 ships Liberation 2 as fonts-liberation2, Debian 13 as fonts-liberation.
for liberation in fonts-liberation2 fonts-liberation; do
    if [ -f "/usr/share/doc/$liberation/copyright" ]; then
        cp "/usr/share/doc/$liberation/copyright" "$cil/Liberation-OFL-1.1.txt"
        break
    fi
done
[ -f "$cil/Liberation-OFL-1.1.txt" ] || { echo "licence.sh: Liberation's licence is missing" >&2; exit 1; }
cp /usr/share/doc/fonts-dejavu-core/copyright "$cil/DejaVu-Bitstream-Vera.txt"
cat >"$cil/README.txt" <<'TEXT'
Serpentik a Klouzadlo v prohlížeči — licence

Programy v prohlížeči jsou sestavené s Qt pro WebAssembly. Jeho platformní
modul pro WebAssembly je pod licencí GPL-3.0 (jen tato verze), proto se
programy v prohlížeči jako celek šíří pod licencí GPL-3.0 (GPL-3.0.txt).
Náš vlastní kód zůstává pod licencí MIT (MIT-serpentik-a-klouzadlo.txt).
Zdrojový kód: náš repozitář (scripts/web.sh sestaví tyto stránky) a
zdrojový balíček qt6-base @QT_VERZE@ z Debianu s úpravami, které popisuje
v repozitáři soubor docs/browser.md.

Knihovny uvnitř Qt mají své licence (freetype, harfbuzz, pcre2, libpng,
zlib, double-conversion, tinycbor, easing, blake2, rfc6234); písmo
Liberation Sans je pod licencí SIL Open Font License 1.1. Znaky, které
Liberation Sans nemá (například „≐“), jsou z písma DejaVu Sans, zmenšeného
na ně (licence Bitstream Vera, změny DejaVu jsou volné dílo).

The browser build is linked with Qt for WebAssembly, whose platform plugin
is GPL-3.0 only; the build as a whole is distributed under GPL-3.0. Our own
code stays MIT. Qt's bundled libraries and the Liberation Sans font keep
their own licences, given in this folder; the characters Liberation Sans
lacks come from DejaVu Sans, cut to them (the Bitstream Vera licence, with
DejaVu's changes in the public domain).
TEXT
# The Qt source's own version, from its folder's name (qtbase-<version>).
qt_verze=$(basename "$qt")
sed -i "s/@QT_VERZE@/${qt_verze#qtbase-}/" "$cil/README.txt"
# A host sends text files as text/plain, often without a charset, and a
# browser then reads them in its own default encoding: a byte order mark
# at the start of each UTF-8 text tells it the encoding on any host.
for text in "$cil"/*.txt; do
    if grep -qP '[^\x00-\x7F]' "$text" && [ "$(head -c3 "$text" | od -An -tx1 | tr -d ' ')" != efbbbf ]; then
        { printf '\xef\xbb\xbf'; cat "$text"; } >"$text.bom" && mv "$text.bom" "$text"
    fi
done
