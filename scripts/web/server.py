#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Serves the site folder on a local port as a host set up as the README
says would (scripts/web.sh --serve, and the browser tests):

- a file with a compressed copy beside it (.br, .gz, made by
  scripts/web.sh) goes out compressed when the browser takes that encoding
  (Content-Encoding, Vary: Accept-Encoding), brotli first;
- the types with a charset where the file is text (the licence texts are
  UTF-8), .wasm as application/wasm, the manifests as
  application/manifest+json;
- a request for a build's own copy of a file (`?v=`, stranka.js) may be kept
  for a year, everything else is checked with the server at every use.

Usage: server.py <folder> [port] [--srovnani FOLDER]
"""

import email.utils
import http.server
import os
import socketserver
import sys
import urllib.parse
from functools import partial

TYPY = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".ico": "image/x-icon",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
KODOVANI = ((".br", "br"), (".gz", "gzip"))
ROK = "public, max-age=31536000, immutable"


def prijata_kodovani(hlavicka):
    prijata = set()
    for cast in (hlavicka or "").split(","):
        nazev, _, parametry = cast.strip().partition(";")
        if parametry.strip().replace(" ", "") in ("q=0", "q=0.0"):
            continue
        prijata.add(nazev.strip().lower())
    return prijata


class Obsluha(http.server.SimpleHTTPRequestHandler):
    srovnani = None  # a second folder, for files the site does not hold
    tichy = False
    chyby = None  # a list that each answer of 400 or more is added to

    def log_message(self, *args):
        if not self.tichy:
            super().log_message(*args)

    def log_request(self, code="-", size="-"):
        cislo = getattr(code, "value", code)
        if self.chyby is not None and isinstance(cislo, int) and cislo >= 400:
            self.chyby.append("%d %s" % (cislo, self.path))
        super().log_request(code, size)

    def translate_path(self, path):
        cesta = super().translate_path(path)
        if self.srovnani and not os.path.exists(cesta):
            jinde = os.path.join(self.srovnani, os.path.relpath(cesta, self.directory))
            if os.path.exists(jinde):
                return jinde
        return cesta

    def guess_type(self, path):
        return TYPY.get(os.path.splitext(path)[1], super().guess_type(path))

    def end_headers(self):
        dotaz = urllib.parse.urlsplit(self.path).query
        self.send_header("Cache-Control", ROK if "v=" in dotaz else "no-cache")
        super().end_headers()

    def send_head(self):
        cesta = self.translate_path(self.path)
        if os.path.isfile(cesta):
            prijata = prijata_kodovani(self.headers.get("Accept-Encoding"))
            for pripona, nazev in KODOVANI:
                if nazev in prijata and os.path.isfile(cesta + pripona):
                    return self.posli_komprimovany(cesta, cesta + pripona, nazev)
        return super().send_head()

    def posli_komprimovany(self, cesta, komprimovany, kodovani):
        soubor = open(komprimovany, "rb")
        stav = os.fstat(soubor.fileno())
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(cesta))
        self.send_header("Content-Encoding", kodovani)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stav.st_size))
        self.send_header("Last-Modified", email.utils.formatdate(os.stat(cesta).st_mtime, usegmt=True))
        self.end_headers()
        return soubor


def server(slozka, port=0, srovnani=None, tichy=False, adresa="127.0.0.1", chyby=None, obsluha=Obsluha):
    """A threading server of the folder, not yet started."""
    obsluha = type("ObsluhaSlozky", (obsluha,), {"srovnani": srovnani, "tichy": tichy, "chyby": chyby})
    socketserver.TCPServer.allow_reuse_address = True
    return socketserver.ThreadingTCPServer((adresa, port), partial(obsluha, directory=slozka))


def main(argv):
    argumenty = argv[1:]
    srovnani = None
    if "--srovnani" in argumenty:
        i = argumenty.index("--srovnani")
        srovnani = os.path.abspath(argumenty[i + 1])
        del argumenty[i:i + 2]
    slozka = os.path.abspath(argumenty[0])
    port = int(argumenty[1]) if len(argumenty) > 1 else 8000
    with server(slozka, port, srovnani) as obsluha:
        print("http://localhost:%d/" % obsluha.server_address[1], flush=True)
        try:
            obsluha.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
