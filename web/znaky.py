#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The second font of the browser build: the characters the programs' texts
use that the main font (Liberation Sans) lacks, cut from DejaVu Sans with
fontTools' subsetter (Debian's python3-fonttools). The browser has no
system fonts, so a character that neither font holds shows as a box.

The characters are read from the string and character literals of the
given source folders, with the numeric HTML entities of the rich texts and
the code points written as QChar(0x…); the worked solutions print only
these and digits. Control and format characters are left out: they are
never drawn. That includes the word joiner the worked solutions put between
a unit's parts, which Qt lays out as nothing when no font has it; taken from
the cut font, it made Qt's text layout drop the characters around it.

Qt's WebAssembly platform falls back to the family "DejaVu Sans" for any
character the asked font lacks, so the cut font keeps its family name, which
DejaVu's licence allows for a modified font (it reserves only "Bitstream"
and "Vera").

Usage: znaky.py <main font> <DejaVu Sans> <output .ttf> <source folder>...
"""

import os
import re
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont

PRIPONY = (".cpp", ".h")


def literaly(text):
    """The contents of the string and character literals, comments skipped."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")) \
                or text.startswith('u8R"', i) or text.startswith('uR"', i):
            start = text.index('"', i) + 1
            oddelovac = text[start:text.index("(", start)]
            konec = text.index(")" + oddelovac + '"', start)
            yield text[text.index("(", start) + 1:konec]
            i = konec + len(oddelovac) + 2
        elif c in "\"'":
            j = i + 1
            obsah = []
            while j < n and text[j] != c:
                if text[j] == "\\":
                    obsah.append(text[j:j + 2])
                    j += 2
                else:
                    obsah.append(text[j])
                    j += 1
            yield "".join(obsah)
            i = j + 1
        else:
            i += 1


UNIKY = re.compile(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|.)")
ENTITY = re.compile(r"&#(x[0-9a-fA-F]+|[0-9]+);")
QCHAR = re.compile(r"QChar\(\s*(0x[0-9a-fA-F]+|[0-9]+)\s*\)")


def znaky_zdroje(text):
    znaky = set()
    for literal in literaly(text):
        literal = UNIKY.sub(lambda m: chr(int(m.group(1)[1:], 16)) if m.group(1)[0] in "uUx" else m.group(1),
                            literal)
        literal = ENTITY.sub(lambda m: chr(int(m.group(1)[1:], 16) if m.group(1)[0] == "x" else int(m.group(1))),
                             literal)
        znaky.update(literal)
    for m in QCHAR.finditer(text):
        znaky.add(chr(int(m.group(1), 0)))
    return znaky


def kresleny(znak):
    return unicodedata.category(znak) not in ("Cc", "Cf", "Cs", "Co", "Cn")


def main(argv):
    hlavni, dejavu, vystup = argv[1:4]
    znaky = set()
    for slozka in argv[4:]:
        for koren, _, soubory in os.walk(slozka):
            for soubor in sorted(soubory):
                if soubor.endswith(PRIPONY):
                    with open(os.path.join(koren, soubor), encoding="utf-8") as zdroj:
                        znaky |= znaky_zdroje(zdroj.read())
    mapa = TTFont(hlavni).getBestCmap()
    chybi = sorted(ord(z) for z in znaky if kresleny(z) and ord(z) not in mapa)
    volby = subset.Options()
    volby.name_IDs = ["*"]  # the copyright and licence notices stay in the font
    volby.notdef_outline = True
    volby.hinting = False
    font = TTFont(dejavu)
    podmnozina = subset.Subsetter(volby)
    podmnozina.populate(unicodes=chybi)
    podmnozina.subset(font)
    if set(chybi) - set(font.getBestCmap()):
        neni = ", ".join("U+%04X" % z for z in sorted(set(chybi) - set(font.getBestCmap())))
        print("DejaVu Sans nemá znaky: " + neni, file=sys.stderr)
        return 1
    font.save(vystup)
    print("Písmo znaků: " + " ".join("U+%04X" % z for z in chybi))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
