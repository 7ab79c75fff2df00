#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A program's page of the site as an installable web app: the page from
web/program.html, its web app manifest and its icons (48 px for the tab,
192 and 512 px for the installed app), made from the program's own icons
with python3-pil.

  aplikace.py program <name> <title> <description> <icon folder> <site folder> <build>
      the page, the manifest and the icons of one program; its .js and .wasm
      must be in the site folder already (the page gives their sizes for the
      loading screen's progress)
  aplikace.py favicon <icon folder> <favicon.ico>
      the site's icon, for the start page and for the pages a browser shows
      without one of their own (the licence texts)
"""

import json
import os
import sys

from PIL import Image

KOREN = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def ikona(slozka, velikost):
    """The program's icon at this size, from the nearest larger drawing."""
    zdroj = os.path.join(slozka, "ikona-48.png" if velikost <= 48 else "ikona-256.png")
    obraz = Image.open(zdroj).convert("RGBA")
    if obraz.size != (velikost, velikost):
        obraz = obraz.resize((velikost, velikost), Image.LANCZOS)
    return obraz


def program(nazev, titulek, popis, ikony, cil, verze):
    for velikost in (48, 192, 512):
        ikona(ikony, velikost).save(os.path.join(cil, "%s-%d.png" % (nazev, velikost)), optimize=True)
    manifest = {
        "id": "./%s.html" % nazev,
        "name": titulek,
        "short_name": titulek,
        "description": popis,
        "lang": "cs",
        "start_url": "./%s.html" % nazev,
        "scope": "./",
        "display": "standalone",
        "background_color": "#c0c0c0",
        "theme_color": "#000080",
        "icons": [
            {"src": "%s-%d.png" % (nazev, v), "sizes": "%dx%d" % (v, v), "type": "image/png"}
            for v in (48, 192, 512)
        ],
    }
    with open(os.path.join(cil, nazev + ".webmanifest"), "w", encoding="utf-8") as soubor:
        json.dump(manifest, soubor, ensure_ascii=False, indent=1)
        soubor.write("\n")
    velikosti = ",".join("%s.%s=%d" % (nazev, p, os.path.getsize(os.path.join(cil, "%s.%s" % (nazev, p))))
                         for p in ("js", "wasm"))
    with open(os.path.join(KOREN, "web", "program.html"), encoding="utf-8") as soubor:
        stranka = soubor.read()
    for znacka, hodnota in (("@NAZEV@", nazev), ("@TITULEK@", titulek), ("@VERZE@", verze),
                            ("@VELIKOSTI@", velikosti)):
        stranka = stranka.replace(znacka, hodnota)
    with open(os.path.join(cil, nazev + ".html"), "w", encoding="utf-8") as soubor:
        soubor.write(stranka)


def favicon(ikony, vystup):
    ikona(ikony, 256).save(vystup, sizes=[(16, 16), (32, 32), (48, 48)])


def main(argv):
    if len(argv) == 8 and argv[1] == "program":
        program(*argv[2:8])
    elif len(argv) == 4 and argv[1] == "favicon":
        favicon(argv[2], argv[3])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
