#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Tests of the browser build in headless Chromium (Debian's chromium and
chromium-driver, driven by python3-selenium), run by scripts/web.sh.

- Every page loads and its first window shows; the time from navigation to
  the first window is measured over fresh loads (a new browser profile each),
  side by side with a bare Qt window with a label built the same way.
- serpentik: a race of two players over three curves, driven with the mouse
  and the keyboard through the players' dialogs, the speed dialog, the board
  and "TOP 10"; the board is checked against the game's rules for the curves
  it drew. "Ne" at the end shows the end page; after a reload the hall of
  fame still holds the race.
- klouzadlo: 30 degrees, f = 0,2, a slide to "B U M !"; the steps in the
  graph window are the desktop program's.
- Every window of both programs on pages of a class's sizes (a Chromebook,
  a split screen, a phone): it has its title bar, lies whole on the page
  (scrolled to where the page is smaller) and is left by its close box or
  Esc; the simulator's side windows stand beside the drawing where the page
  is wide enough.
- The game's page asks before it is left only while there is a race or a
  set of players to lose; curves given by a link (right and wrong), and
  "Kopírovat odkaz".
- A screen reader (Qt 6.8): through Chromium's accessibility tree, the
  menus, the speed dialog's number field and OK, the board's buttons and
  values. Start times also with the CPU slowed four times.

The programs tell what their windows show through an export of theirs
(web/popisoken.cpp), which the page function window.popisOken() of
zkouska.js reads; the tests put zkouska.js into each page they load through
the DevTools protocol, and click and type on the canvas like a user.

Usage: testy_prohlizec.py <site folder> [--srovnani FOLDER] [--starty FILE] [loads]

The site folder is the one a school hosts (build-web/, by scripts/web.sh).
--srovnani names the folder with the yardstick window (holeokno.html, .js
and .wasm: build-wasm/srovnani/, by scripts/web.sh), served beside the site;
without it the start times are measured without the ratio. --starty writes
the median start times there as JSON. Nothing is written into the site.
"""

import argparse
import gzip
import http.server
import importlib.util
import decimal
import re
import urllib.request
import json
import math
import os
import shutil
import socketserver
import statistics
import sys
import tempfile
import threading
import time
from functools import partial

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

_volby = argparse.ArgumentParser(description="Testy sestavení pro prohlížeč v Chromiu")
_volby.add_argument("slozka", nargs="?", default="build-web")
_volby.add_argument("nacteni", nargs="?", type=int, default=5)
_volby.add_argument("--srovnani")
_volby.add_argument("--starty")
_volby.add_argument("--snimky", help="folder for screenshots of the worked solutions")
VOLBY = _volby.parse_intermixed_args()
SLOZKA = os.path.abspath(VOLBY.slozka)
SROVNANI = os.path.abspath(VOLBY.srovnani) if VOLBY.srovnani else None
NACTENI = VOLBY.nacteni
ZKOUSKA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "zkouska.js")
KOREN = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHYBY = []
BEZ_GLYFU = {}  # window: the characters of its texts no font could draw
# The site's server, as scripts/web.sh --serve runs it.
_spec = importlib.util.spec_from_file_location("server_webu", os.path.join(KOREN, "scripts", "web", "server.py"))
server_webu = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(server_webu)


def zprava(text):
    print(text, flush=True)


def over(podminka, text):
    if podminka:
        zprava("  ok: " + text)
    else:
        zprava("  CHYBA: " + text)
        CHYBY.append(text)
    return podminka


# --- the server and the browser ---------------------------------------------

def chybejici():
    """What the tests need that the folders do not hold."""
    potreba = [os.path.join(SLOZKA, n) for n in
               ("index.html", "qtloader.js", "serpentik.html", "serpentik.js", "serpentik.wasm",
                "klouzadlo.html", "klouzadlo.js", "klouzadlo.wasm")]
    if SROVNANI:
        potreba += [os.path.join(SROVNANI, "holeokno." + p) for p in ("html", "js", "wasm")]
    return [cesta for cesta in potreba if not os.path.isfile(cesta)]


class ObycejnyServer(http.server.SimpleHTTPRequestHandler):
    """A host as it comes, without the README's settings: text/plain without
    a charset, nothing compressed."""
    srovnani = None
    tichy = True
    chyby = None

    def log_message(self, *args):
        pass


def spust_server(slozka=None, obsluha=server_webu.Obsluha):
    """The site's server (scripts/web/server.py, as scripts/web.sh --serve
    runs it) on a free port; its `chyby` lists each answer of 400 or more."""
    chyby = []
    server = server_webu.server(slozka or SLOZKA, 0, SROVNANI, tichy=True, chyby=chyby, obsluha=obsluha)
    server.chyby = chyby
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def zastav(server):
    server.shutdown()
    server.server_close()


def vloz_zkousku(ridic):
    """zkouska.js into every page the current tab loads from now on."""
    with open(ZKOUSKA, encoding="utf-8") as skript:
        ridic.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": skript.read()})


def prohlizec(jazyk="cs", prepinace=()):
    volby = webdriver.ChromeOptions()
    volby.binary_location = "/usr/bin/chromium"
    for prepinac in ("--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader",
                     "--use-angle=swiftshader", "--ignore-gpu-blocklist", "--window-size=1280,900",
                     "--lang=" + jazyk) + tuple(prepinace):
        volby.add_argument(prepinac)
    profil = tempfile.mkdtemp(prefix="serpentik-web-")
    volby.add_argument("--user-data-dir=" + profil)
    volby.add_experimental_option("prefs", {"intl.accept_languages": jazyk})
    volby.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    ridic = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=volby)
    vloz_zkousku(ridic)
    ridic.set_script_timeout(60)
    ridic.profil = profil
    return ridic


def zavri(ridic):
    try:
        ridic.quit()
    finally:
        shutil.rmtree(ridic.profil, ignore_errors=True)


def konzole(ridic):
    try:
        return [z["message"] for z in ridic.get_log("browser")]
    except Exception:
        return []


def cekej(podminka, limit=60.0, krok=0.1, co="podmínka"):
    konec = time.monotonic() + limit
    while True:
        vysledek = podminka()
        if vysledek:
            return vysledek
        if time.monotonic() > konec:
            raise TimeoutError("nesplněno do %.0f s: %s" % (limit, co))
        time.sleep(krok)


def prvni_okno(ridic, limit=120.0):
    """Milliseconds from navigation to the first painted window."""
    return cekej(lambda: ridic.execute_script(
        "var m = performance.getEntriesByName('prvni-okno'); return m.length ? m[0].startTime : null;"),
        limit, co="první okno")


# --- reading and driving the windows ----------------------------------------

def okna(ridic):
    vysledek = ridic.execute_script("return window.popisOken ? window.popisOken() : [];") or []
    for o in vysledek:
        for p in o["ovladace"]:
            if p.get("bezGlyfu"):
                BEZ_GLYFU.setdefault(o["text"], set()).update(p["bezGlyfu"])
    return vysledek


def okno(ridic, titulek):
    for o in okna(ridic):
        if o["text"] == titulek:
            return o
    return None


def cekej_okno(ridic, titulek, limit=30.0):
    return cekej(lambda: okno(ridic, titulek), limit, co="okno „%s“" % titulek)


def cekej_zavreni(ridic, titulek, limit=30.0):
    cekej(lambda: okno(ridic, titulek) is None, limit, co="zavření okna „%s“" % titulek)


def zavri_escem(ridic, titulek):
    """Esc closes the window that has the keyboard."""
    pis(ridic, Keys.ESCAPE)
    cekej_zavreni(ridic, titulek)
    over(True, "Esc okno „%s“ zavře" % titulek)


def ulozeny_soubor(ridic, okno_s_tlacitkem):
    """Clicks "Uložit…" and returns the name and bytes the page downloads."""
    klik_na(ridic, ovladac(okno_s_tlacitkem, "Uložit…"))
    stazene = cekej(lambda: ridic.execute_script(
        "return window.stazeneSoubory && window.stazeneSoubory.length ? window.stazeneSoubory : null;"), 10,
                    co="stažený soubor")
    return stazene[-1]["jmeno"], bytes(stazene[-1]["bajty"])


def ulozeni(ridic, slozka):
    """How many stores of the folder into IndexedDB this page completed."""
    return ridic.execute_script("return (window.ulozeniSlozek || {})[arguments[0]] || 0;", slozka)


def ovladac(o, text, trida=None):
    for p in o["ovladace"]:
        if p["text"] == text and (trida is None or trida in p["trida"]):
            return p
    return None


def vedle(o, popisek, dx):
    """The label standing dx pixels right of the label with this text."""
    vzor = ovladac(o, popisek)
    for p in o["ovladace"]:
        if p is not vzor and p["y"] == vzor["y"] and p["x"] == vzor["x"] + dx:
            return p
    return None


def klik(ridic, x, y):
    """Clicks the page at (x, y) of the page; where the page is larger than
    its view, it is first scrolled so that the point is in view."""
    sx, sy, s, v = ridic.execute_script("var d = document.documentElement;"
                                        "return [scrollX, scrollY, d.clientWidth, d.clientHeight];")
    if not (sx <= x < sx + s and sy <= y < sy + v):
        ridic.execute_script("window.scrollTo(arguments[0], arguments[1]);", max(0, x - s / 2), max(0, y - v / 2))
        sx, sy = ridic.execute_script("return [scrollX, scrollY];")
    akce = ActionBuilder(ridic)
    akce.pointer_action.move_to_location(int(x - sx), int(y - sy))
    akce.pointer_action.click()
    akce.perform()


def klik_na(ridic, prvek):
    klik(ridic, prvek["x"] + prvek["s"] / 2, prvek["y"] + prvek["v"] / 2)


def pis(ridic, text):
    ActionChains(ridic).send_keys(text).perform()


def otevri_nabidku(ridic, hlavni, nabidka, polozka):
    """Opens a menu of the main window and returns its item once shown."""
    klik_na(ridic, ovladac(okno(ridic, hlavni), nabidka, "polozka"))

    def najdi():
        for o in okna(ridic):
            p = ovladac(o, polozka, "polozka") if "QMenu" in o["trida"] else None
            if p:
                return p
        return None
    return cekej(najdi, co="položka „%s“" % polozka)


def polozka_menu(ridic, hlavni, nabidka, polozka=None):
    if polozka is None:
        klik_na(ridic, ovladac(okno(ridic, hlavni), nabidka, "polozka"))
        return
    klik_na(ridic, otevri_nabidku(ridic, hlavni, nabidka, polozka))


def snimek(ridic):
    from PIL import Image  # python3-pil
    import io
    return Image.open(io.BytesIO(ridic.get_screenshot_as_png())).convert("RGB")


def tmave_body(obraz, x, y, s, v):
    pocet = 0
    for i in range(int(x), int(x + s)):
        for j in range(int(y), int(y + v)):
            r, g, b = obraz.getpixel((i, j))
            if r + g + b < 150:
                pocet += 1
    return pocet


# --- the game's rules, as in serpentik/logika -------------------------------

G = 9.81


def zaokrouhli(x):  # half to even, as platforma::zaokrouhli
    return round(x)


def meze(r, stupne, f):
    uhel = stupne / 180.0 * math.pi
    rg = r * G
    if stupne >= 0:
        t = math.tan(uhel)
        q1 = (t + f) * rg / (1 - t * f)
        vmax = math.sqrt(q1) * 3.6 if q1 > 0 else 360.0
        q2 = (t - f) * rg / (t * f + 1)
        vmin = math.sqrt(q2) * 3.6 if q2 > 0 else 0.0
    else:
        t = math.tan(-uhel)
        q = (f - t) * rg / (t * f + 1)
        vmax = math.sqrt(q) * 3.6 if q > 0 else 0.0
        vmin = 0.0
    return vmax, vmin


def vysledek_zatacky(v, n, vmax, vmin):
    if v > vmax:
        return 49000 - 100 * n
    if v < vmin or v <= 0:
        return 49001 - 100 * n
    if 5 * vmax >= 1800.0:
        return 1800.0 / v
    return 5 * vmax / v


def cislo(text):
    return float(text.replace(",", "."))


# --- the tests ---------------------------------------------------------------

def mer_start(adresa, program, vysledky, zpomaleni=1):
    """Loads the page in a fresh browser, its CPU slowed down `zpomaleni` times
    (Chromium's CPU throttling, as on a slower school laptop)."""
    ridic = prohlizec()
    try:
        if zpomaleni != 1:
            ridic.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": zpomaleni})
        zacatek = time.monotonic()
        ridic.get(adresa + program + ".html")
        ms = prvni_okno(ridic, limit=120.0 * zpomaleni)
        vysledky.setdefault(program, []).append(ms)
        zprava("  %s%s: první okno za %.0f ms (%.1f s od příkazu)"
               % (program, " (CPU %d× pomalejší)" % zpomaleni if zpomaleni != 1 else "", ms,
                  time.monotonic() - zacatek))
        return ridic
    except Exception:
        zprava("\n".join(konzole(ridic)))
        zavri(ridic)
        raise


def test_starty(adresa, zpomaleni=1):
    zprava("Starty: %d čerstvých načtení každé stránky, střídavě%s"
           % (NACTENI, ", CPU %d× pomalejší" % zpomaleni if zpomaleni != 1 else ""))
    casy = {}
    programy = ("holeokno", "serpentik", "klouzadlo") if SROVNANI else ("serpentik", "klouzadlo")
    if not SROVNANI:
        zprava("  bez holého okna (--srovnani): časy bez poměru")
    for _ in range(NACTENI):
        for program in programy:
            ridic = mer_start(adresa, program, casy, zpomaleni)
            obraz = snimek(ridic)
            prvni = okna(ridic)
            zavri(ridic)
            over(len(prvni) >= 1, "%s ukazuje okno" % program)
            if prvni:
                o = prvni[0]
                over(tmave_body(obraz, o["x"], o["y"], o["s"], o["v"]) > 50,
                     "%s: okno „%s“ je na plátně vykreslené" % (program, o["text"]))
    median = {p: statistics.median(c) for p, c in casy.items()}
    for program in ("serpentik", "klouzadlo"):
        if "holeokno" in median:
            zprava("  medián %s: %.0f ms, holé okno %.0f ms, poměr %.2f×"
                   % (program, median[program], median["holeokno"], median[program] / median["holeokno"]))
        else:
            zprava("  medián %s: %.0f ms" % (program, median[program]))
    return median


def test_klouzadlo(adresa):
    zprava("Klouzadlo: 30°, f = 0,2, skluz až k „B U M !“")
    ridic = prohlizec("cs")
    try:
        ridic.get(adresa + "klouzadlo.html")
        prvni_okno(ridic)
        hlavni = cekej_okno(ridic, "Klouzadlo")
        plus = [p for p in hlavni["ovladace"] if p["text"] == "+"]
        plus.sort(key=lambda p: p["y"])
        for _ in range(4):  # 10° + 4 × 5°
            klik_na(ridic, plus[0])
        hlavni = cekej(lambda: (lambda o: o if vedle(o, "alfa=", 56)["text"] == "30" else None)(
            okno(ridic, "Klouzadlo")), 10, co="alfa = 30")
        over(vedle(hlavni, "f=", 32)["text"] == "0,2", "f = 0,2 s desetinnou čárkou v českém prohlížeči")
        tangens = vedle(hlavni, "tan alfa=", 80)["text"]
        over(tangens == "0,577", "tan alfa = %s" % tangens)

        hlavni = okno(ridic, "Klouzadlo")
        plocha = [p for p in hlavni["ovladace"] if "Obrazek" in p["trida"] and p["s"] == 500][0]
        zprava_x, zprava_y = plocha["x"] + 28, plocha["y"] + 345
        pred = tmave_body(snimek(ridic), zprava_x, zprava_y, 100, 30)

        start = ovladac(hlavni, "Start")
        zacatek = time.monotonic()
        klik_na(ridic, start)
        cekej(lambda: not ovladac(okno(ridic, "Klouzadlo"), "Start")["povoleno"], 10, 0.02, "skluz začal")
        cekej(lambda: ovladac(okno(ridic, "Klouzadlo"), "Start")["povoleno"], 60, 0.02, "skluz skončil")
        trvani = time.monotonic() - zacatek
        po = tmave_body(snimek(ridic), zprava_x, zprava_y, 100, 30)
        over(pred == 0 and po > 30, "„B U M !“ se objevilo (tmavé body %d → %d)" % (pred, po))

        # The graph window, opened after the slide, lists its steps.
        polozka_menu(ridic, "Klouzadlo", "Možnosti", "Graf pohybu")
        cekej_okno(ridic, "Graf pohybu")

        # The steps as the desktop program computes them (klouzadlo/logika),
        # with the exact motion ½at² beside each.
        alfa = 30 / 180.0 * math.pi
        a = (math.sin(alfa) - math.cos(alfa) * 0.2) * G
        dt = 200
        t, v, s = 0.0, 0.0, 0.0
        ocekavane = []
        while True:
            d = dt / 1000.0
            t2, v2 = t + dt, v + a * d
            s2 = s + v2 * d + 0.5 * a * d * d
            if 200 - zaokrouhli(100 * s2) < 0:
                break
            t, v, s = t2, v2, s2
            # t, s, the exact motion's ½at² beside the step, v
            presne = 0.5 * a * (t / 1000.0) ** 2
            ocekavane.append(["%.3f" % (zaokrouhli(x * 1000) / 1000) for x in (t / 1000.0, s, presne, v)])
        ocekavane = [[b.replace(".", ",") for b in r] for r in ocekavane]
        graf = okno(ridic, "Graf pohybu")
        tabulka = [p for p in graf["ovladace"] if "bunky" in p][0]["bunky"]
        over(tabulka[-len(ocekavane):] == ocekavane,
             "kroky v grafu (t, s, ½at², v) jsou ty desktopové: %s" % tabulka)
        zprava("  skluz trval %.2f s (%d kroků po %d ms, pád po 500 ms)" % (trvani, len(ocekavane), dt))

        # "Uložit…" hands the table out as a download: CSV as a Czech
        # spreadsheet opens it, the slide's settings in the lines above the
        # header.
        jmeno, obsah = ulozeny_soubor(ridic, graf)
        radek = ";".join(ocekavane[0]).encode()
        zadani = ("α = 30°\r\nf = 0,2\r\na = %s m/s²\r\nΔt = 0,2 s\r\nt (s);" %
                  ("%.3f" % a).replace(".", ",")).encode()
        over(jmeno == "graf-pohybu.csv" and obsah.startswith(b"\xef\xbb\xbf" + zadani)
             and b"\r\n" + radek + b"\r\n" in obsah,
             "„Uložit…“ stáhne %s s BOM, zadáním %s a řádkem %s"
             % (jmeno, zadani.decode().replace("\r\n", " | "), radek.decode()))
        # Esc closes the graph, as its title bar's close box does.
        zavri_escem(ridic, "Graf pohybu")

    except Exception as chyba:
        over(False, "klouzadlo: %r" % chyba)
        zprava("\n".join(konzole(ridic)[-20:]))
    finally:
        zavri(ridic)


def over_prubeh(ridic, jizdy):
    """The race log from the final board: a row per curve and player who
    drove it, the limits as the worked solution prints them (one place,
    vmax down, vmin up), and "Uložit…" as a CSV download."""
    klik_na(ridic, ovladac(okno(ridic, "VYSLEDKY"), "Průběh závodu"))
    log = cekej_okno(ridic, "Průběh závodu")
    bunky = [p for p in log["ovladace"] if "bunky" in p][0]["bunky"]
    def mez(x, smer):  # the exact binary value to one place
        return str(decimal.Decimal(x).quantize(decimal.Decimal("0.1"), rounding=smer)).replace(".", ",")
    ocekavane = [[str(n), mez(vmin, decimal.ROUND_CEILING), mez(vmax, decimal.ROUND_FLOOR), j, str(v)]
                 for n, vmin, vmax, j, v in jizdy]
    videne = [[r[0], r[4], r[5], r[6], r[7]] for r in bunky]
    over(videne == ocekavane, "průběh závodu: %s" % videne)
    jmeno, obsah = ulozeny_soubor(ridic, log)
    over(jmeno == "prubeh-zavodu.csv" and obsah.startswith("\ufeffZatáčka;".encode())
         and obsah.count(b"\r\n") == len(jizdy) + 1,
         "„Uložit…“ stáhne %s: BOM, „;“ a %d řádků" % (jmeno, obsah.count(b"\r\n")))
    klik_na(ridic, ovladac(okno(ridic, "Průběh závodu"), "Zavřít"))
    cekej_zavreni(ridic, "Průběh závodu")


def over_vypocet(ridic, odkud, tlacitko, titulek, snimek_jmeno):
    """A worked solution: its "≐" and every other character drawn by a
    built-in font (no box), and a screenshot for a look."""
    if tlacitko:
        klik_na(ridic, ovladac(okno(ridic, odkud), tlacitko))
    vypocet = cekej_okno(ridic, titulek)
    texty = [p for p in vypocet["ovladace"] if "≐" in p["text"]]
    over(texty, "„%s“ píše „≐“" % titulek)
    bez = "".join(sorted(set("".join(p.get("bezGlyfu", "") for p in vypocet["ovladace"]))))
    over(not bez, "„%s“: každý znak má glyf v písmech programu (bez glyfu: %r)" % (titulek, bez))
    if VOLBY.snimky:
        os.makedirs(VOLBY.snimky, exist_ok=True)
        ridic.get_screenshot_as_file(os.path.join(VOLBY.snimky, snimek_jmeno + ".png"))
    if tlacitko:
        zavri_escem(ridic, titulek)


def projektor_zaskrtnuty(ridic, hlavni):
    polozka = otevri_nabidku(ridic, hlavni, "Možnosti" if hlavni == "Klouzadlo" else "Nastavení", "Pro projektor")
    pis(ridic, Keys.ESCAPE)
    cekej(lambda: not any("QMenu" in o["trida"] for o in okna(ridic)), 10, co="nabídka zavřená")
    return polozka.get("zaskrtnuto") is True


def test_klouzadlo_pridavky(adresa):
    zprava("Klouzadlo: „Pro projektor“ po obnovení stránky, „Výpočet skluzu“")
    ridic = prohlizec("cs")
    try:
        ridic.get(adresa + "klouzadlo.html")
        prvni_okno(ridic)
        cekej_okno(ridic, "Klouzadlo")
        over(not projektor_zaskrtnuty(ridic, "Klouzadlo"), "„Pro projektor“ je na začátku vypnuté")
        # Checked, it is stored in IndexedDB and still checked after a reload.
        ulozeno = ulozeni(ridic, "/nastaveni")
        polozka_menu(ridic, "Klouzadlo", "Možnosti", "Pro projektor")
        cekej(lambda: ulozeni(ridic, "/nastaveni") > ulozeno, 15,
              co="nastavení uložené v IndexedDB")
        ridic.refresh()
        prvni_okno(ridic)
        cekej_okno(ridic, "Klouzadlo")
        over(projektor_zaskrtnuty(ridic, "Klouzadlo"), "„Pro projektor“ zůstane zaškrtnuté i po obnovení stránky")

        polozka_menu(ridic, "Klouzadlo", "Možnosti", "Výpočet")
        over_vypocet(ridic, None, None, "Výpočet skluzu", "klouzadlo-vypocet")
        over(True, "„Možnosti → Výpočet“ otevře okno „Výpočet skluzu“")
        zavri_escem(ridic, "Výpočet skluzu")
    except Exception as chyba:
        over(False, "klouzadlo, přídavky: %r" % chyba)
        zprava("\n".join(konzole(ridic)[-20:]))
    finally:
        zavri(ridic)


def test_serpentik(adresa):
    zprava("Serpentik: závod dvou hráčů ve třech zatáčkách")
    ridic = prohlizec("cs")
    jmena = ["Anna", "Boris"]
    try:
        ridic.get(adresa + "serpentik.html")
        prvni_okno(ridic)
        cekej_okno(ridic, "Serpentik")

        polozka_menu(ridic, "Serpentik", "Nastavení", "Hráči")
        cekej_okno(ridic, "Počet Hráčů")
        pis(ridic, "2" + Keys.ENTER)
        hraci = cekej_okno(ridic, "Players")
        pole = sorted([p for p in hraci["ovladace"] if "EditacniPole" in p["trida"]], key=lambda p: p["y"])
        over(len(pole) == 2, "dvě pole jmen")
        for p, jmeno in zip(pole, jmena):
            klik_na(ridic, p)
            pis(ridic, Keys.END + Keys.BACKSPACE * 10 + jmeno)
        klik_na(ridic, ovladac(okno(ridic, "Players"), "OK"))
        cekej_zavreni(ridic, "Players")

        polozka_menu(ridic, "Serpentik", "Závod", "Start")
        celkem = {j: 0.0 for j in jmena}
        vypadli = set()
        jizdy = []  # (curve, vmin, vmax, player, speed) in the board's order
        for n in (1, 2, 3):
            dialog = cekej_okno(ridic, "Rychlost")
            hlavni = okno(ridic, "Serpentik")
            r = int(vedle(hlavni, "r =", 32)["text"])
            f = cislo(vedle(hlavni, "f =", 32)["text"])
            stupne = int(vedle(hlavni, "ß =", 32)["text"])
            vmax, vmin = meze(r, stupne, f)
            zprava("  zatáčka %d: r = %d m, f = %s, ß = %d° → vmax %.1f, vmin %.1f km/h"
                   % (n, r, f, stupne, vmax, vmin))
            rychlosti = {}
            for _ in range(len(jmena) - len(vypadli)):
                dialog = cekej_okno(ridic, "Rychlost")
                hrac = ovladac(dialog, "Zadej rychlost tvého auta v km/h:")
                jmeno = [p["text"] for p in dialog["ovladace"] if p["text"] in jmena][0]
                bezpecna = max(1, min(360, math.floor(vmax)))
                if jmeno == "Boris" and n == 2:
                    # Boris leaves the road: too fast where there is a limit,
                    # else too slow where there is one.
                    v = min(360, math.floor(vmax) + 1) if vmax < 359 else max(1, math.ceil(vmin) - 1)
                else:
                    v = bezpecna
                rychlosti[jmeno] = v
                pis(ridic, str(v) + Keys.ENTER)
                cekej(lambda: okno(ridic, "Rychlost") is None or ovladac(okno(ridic, "Rychlost"), jmeno) is None,
                      15, co="další hráč")
                del hrac
            tabule = cekej_okno(ridic, "VYSLEDKY")
            hlava = ovladac(tabule, "Jméno")
            over(vedle(tabule, "Maximální Rychlost:", 128)["text"] == str(int(vmax)),
                 "zatáčka %d: maximální rychlost %s" % (n, str(int(vmax))))
            over(vedle(tabule, "Minimální rychlost:", 128)["text"] == str(math.ceil(vmin)),
                 "zatáčka %d: minimální rychlost %s" % (n, str(math.ceil(vmin))))
            radky = {}
            for i in (1, 2):
                y = hlava["y"] + 32 * i + 32 - 40
                bunky = {p["x"] - hlava["x"]: p["text"] for p in tabule["ovladace"] if p["y"] == y}
                if bunky.get(0):
                    radky[bunky[0]] = bunky
            for jmeno, v in rychlosti.items():
                vysledek = vysledek_zatacky(v, n, vmax, vmin)
                bunky = radky.get(jmeno, {})
                over(bunky.get(608) == str(v), "%s: rychlost %s" % (jmeno, bunky.get(608)))
                if vysledek > 40000:
                    vypadli.add(jmeno)
                    celkem[jmeno] = 50000.0
                    over(bunky.get(672) and not bunky[672][0].isdigit(),
                         "%s havaroval: „%s“" % (jmeno, bunky.get(672)))
                else:
                    celkem[jmeno] += vysledek
                    cas = bunky.get(672, "")
                    over(cas and abs(cislo(cas) - vysledek) < 0.006,
                         "%s: čas v zatáčce %s (podle pravidel %.3f)" % (jmeno, cas, vysledek))
            poradi = list(radky)  # rows 1, 2 as shown
            ocekavane = sorted(poradi, key=lambda j: celkem[j])
            over(poradi == ocekavane, "pořadí na tabuli %s" % poradi)
            jizdy += [(n, vmin, vmax, j, rychlosti[j]) for j in poradi if j in rychlosti]
            if n == 3 or len(vypadli) == len(jmena):
                over_vypocet(ridic, "VYSLEDKY", "Výpočet", "Výpočet zatáčky", "serpentik-vypocet")
                over_prubeh(ridic, jizdy)
                klik_na(ridic, ovladac(okno(ridic, "VYSLEDKY"), "OK"))
                break
            pis(ridic, Keys.ENTER)  # OK has the focus
            if n == 3 or len(vypadli) == len(jmena):
                break
            cekej_zavreni(ridic, "VYSLEDKY")

        prumer_anny = zaokrouhli(celkem["Anna"] / 3 * (95 * 3) / (100 * 3) * 100) / 100
        top = cekej_okno(ridic, "TOP 10")
        over(ovladac(top, "Anna") is not None, "Anna je v TOP 10 (průměr %.2f)" % prumer_anny)
        over(ovladac(top, "Boris") is None, "Boris (havárie) v TOP 10 není")
        klik_na(ridic, ovladac(top, "OK"))
        nova = cekej_okno(ridic, "Nová hra")
        klik_na(ridic, ovladac(nova, "Ne"))
        cekej(lambda: ridic.execute_script(
            "return getComputedStyle(document.getElementById('konec')).display == 'flex';"), 15,
            co="stránka konce")
        over(True, "„Ne“ ukončí hru a stránka nabídne nový start")
        cekej(lambda: ulozeni(ridic, "/serpentik") >= 1, 15,
              co="síň slávy uložená v IndexedDB")

        ridic.refresh()
        prvni_okno(ridic)
        cekej_okno(ridic, "Serpentik")
        polozka_menu(ridic, "Serpentik", "Nejlepší výsledky")
        top = cekej_okno(ridic, "TOP 10")
        over(ovladac(top, "Anna") is not None, "po obnovení stránky je Anna stále v TOP 10")
        ocekavany_prumer = ("%.15g" % prumer_anny).replace(".", ",")
        over(any(p["text"] == ocekavany_prumer for p in top["ovladace"]),
             "její průměr %s je v TOP 10" % ocekavany_prumer)
    except Exception as chyba:
        over(False, "serpentik: %r" % chyba)
        zprava(json.dumps(okna(ridic), ensure_ascii=False)[:3000])
        zprava("\n".join(konzole(ridic)[-20:]))
    finally:
        zavri(ridic)


def test_anglicky(adresa):
    zprava("Klouzadlo v anglickém prohlížeči: desetinná tečka")
    ridic = prohlizec("en-US")
    try:
        ridic.get(adresa + "klouzadlo.html")
        prvni_okno(ridic)
        hlavni = cekej_okno(ridic, "Klouzadlo")
        klik_na(ridic, [p for p in hlavni["ovladace"] if p["text"] == "+"][0])
        hlavni = cekej(lambda: (lambda o: o if vedle(o, "alfa=", 56)["text"] == "15" else None)(
            okno(ridic, "Klouzadlo")), 10, co="alfa = 15")
        over(vedle(hlavni, "tan alfa=", 80)["text"] == "0.268", "tan alfa = 0.268 s tečkou")
    except Exception as chyba:
        over(False, "anglicky: %r" % chyba)
    finally:
        zavri(ridic)

# --- windows on pages of a class's sizes --------------------------------------

# A Chromebook's 1366 x 768 less the browser's bars, a smaller one, an older
# 4:3 screen, half of a split 1366 screen, and a phone (its CSS pixels).
VELIKOSTI_STRANEK = [("Chromebook", 1366, 625, False), ("menší notebook", 1280, 590, False),
                     ("4 : 3", 1024, 768, False), ("rozdělená obrazovka", 683, 768, False),
                     ("telefon", 412, 915, True)]


def zavri_krizkem(ridic, titulek):
    """Clicks the close box of the window's title bar."""
    o = cekej_okno(ridic, titulek)
    tlacitko = ridic.execute_script("""
        var t = arguments[0];
        // Later Qt puts each window into the page, inside a shadow root.
        function listy(koren) {
            var vysledek = Array.from(koren.querySelectorAll('.title-bar'));
            for (var prvek of koren.querySelectorAll('*'))
                if (prvek.shadowRoot) vysledek = vysledek.concat(listy(prvek.shadowRoot));
            return vysledek;
        }
        for (var lista of listy(document)) {
            if (lista.textContent.indexOf(t) < 0) continue;
            var b = lista.querySelectorAll('.image-button');
            if (b.length) { var r = b[b.length - 1].getBoundingClientRect();
                            return [r.left + r.width / 2 + scrollX, r.top + r.height / 2 + scrollY]; }
        }
        return null;""", titulek)
    if tlacitko is None:
        # Qt draws the title bar in the canvas: the close box is its last
        # control, at its right end.
        r = o["ram"]
        tlacitko = (r["x"] + r["s"] - 4 - 9, r["y"] + 4 + 9)
    klik(ridic, tlacitko[0], tlacitko[1])
    cekej_zavreni(ridic, titulek)


def prohlizec_velikosti(sirka, vyska, telefon):
    ridic = prohlizec("cs")
    ridic.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": sirka, "height": vyska, "deviceScaleFactor": 2.625 if telefon else 1, "mobile": telefon})
    if telefon:
        ridic.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    return ridic


def stranka(ridic):
    return ridic.execute_script("""var d = document.documentElement;
        return {sx: scrollX, sy: scrollY, s: d.clientWidth, v: d.clientHeight,
                celkem_s: d.scrollWidth, celkem_v: d.scrollHeight,
                meritko: window.visualViewport ? visualViewport.scale : 1};""")


def over_cele_okno(ridic, titulek, kde):
    """The window has its title bar, lies whole on the page (reached by
    scrolling where the page is smaller) and stands in view as it opens,
    where it fits the view."""
    o = cekej_okno(ridic, titulek)
    r, p = o["ram"], stranka(ridic)
    lista = o["y"] - r["y"] >= 18 and r["s"] > o["s"]
    na_strance = r["x"] >= 0 and r["y"] >= 0 and r["x"] + r["s"] <= p["celkem_s"] \
        and r["y"] + r["v"] <= p["celkem_v"]
    vejde = r["s"] <= p["s"] and r["v"] <= p["v"]
    v_pohledu = not vejde or (p["sx"] <= r["x"] and r["x"] + r["s"] <= p["sx"] + p["s"]
                              and p["sy"] <= r["y"] and r["y"] + r["v"] <= p["sy"] + p["v"])
    over(lista and na_strance and v_pohledu,
         "%s: „%s“ má záhlaví a je celé na stránce %d × %d (rám %d, %d, %d × %d; posun %d, %d)"
         % (kde, titulek, p["celkem_s"], p["celkem_v"], r["x"], r["y"], r["s"], r["v"], p["sx"], p["sy"]))
    return o


def test_okna_serpentiku(adresa, nazev, sirka, vyska, telefon):
    kde = "%s %d × %d" % (nazev, sirka, vyska)
    ridic = prohlizec_velikosti(sirka, vyska, telefon)
    try:
        ridic.get(adresa + "serpentik.html")
        prvni_okno(ridic)
        over_cele_okno(ridic, "Serpentik", kde)
        if telefon:
            p = stranka(ridic)
            over(p["celkem_s"] <= p["s"], "%s: stránka je celá na šířku displeje (%d z %d bodů)"
                 % (kde, p["celkem_s"], p["s"]))
        # The help windows have no button: the title bar's close box, or Esc.
        for nabidka, polozka, titulek, ven in (("O hře", "Nápověda", "Nápověda", "krizek"),
                                               ("O hře", "Pravidla", "Form13", "esc"),
                                               ("O hře", "Autoři", "Autoři", "krizek"),
                                               ("Nastavení", "Počet zatáček", "Počet zatáček", "krizek"),
                                               ("Nastavení", "Zadané zatáčky", "Zadané zatáčky", "esc"),
                                               ("Nejlepší výsledky", None, "TOP 10", "krizek")):
            polozka_menu(ridic, "Serpentik", nabidka, polozka)
            over_cele_okno(ridic, titulek, kde)
            if ven == "krizek":
                zavri_krizkem(ridic, titulek)
                over(True, "%s: „%s“ zavře křížek v záhlaví" % (kde, titulek))
            else:
                zavri_escem(ridic, titulek)
        polozka_menu(ridic, "Serpentik", "Nastavení", "Hráči")
        over_cele_okno(ridic, "Počet Hráčů", kde)
        pis(ridic, "2" + Keys.ENTER)
        over_cele_okno(ridic, "Players", kde)
        klik_na(ridic, ovladac(okno(ridic, "Players"), "OK"))
        cekej_zavreni(ridic, "Players")
        polozka_menu(ridic, "Serpentik", "Závod", "Start")
        for _ in range(2):
            over_cele_okno(ridic, "Rychlost", kde)
            pis(ridic, "50" + Keys.ENTER)
            time.sleep(0.3)
        tabule = over_cele_okno(ridic, "VYSLEDKY", kde)
        klik_na(ridic, ovladac(tabule, "Průběh závodu"))
        over_cele_okno(ridic, "Průběh závodu", kde)
        klik_na(ridic, ovladac(okno(ridic, "Průběh závodu"), "Zavřít"))
        cekej_zavreni(ridic, "Průběh závodu")
        klik_na(ridic, ovladac(okno(ridic, "VYSLEDKY"), "Výpočet"))
        over_cele_okno(ridic, "Výpočet zatáčky", kde)
    except Exception as chyba:
        over(False, "%s, serpentik: %r" % (kde, chyba))
        zprava(json.dumps(okna(ridic), ensure_ascii=False)[:2000])
    finally:
        ridic.save_screenshot(os.path.join(tempfile.gettempdir(), "serpentik-%dx%d.png" % (sirka, vyska)))
        zavri(ridic)


def test_okna_klouzadla(adresa, nazev, sirka, vyska, telefon):
    kde = "%s %d × %d" % (nazev, sirka, vyska)
    ridic = prohlizec_velikosti(sirka, vyska, telefon)
    try:
        ridic.get(adresa + "klouzadlo.html")
        prvni_okno(ridic)
        over_cele_okno(ridic, "Klouzadlo", kde)
        polozka_menu(ridic, "Klouzadlo", "Možnosti", "Nastavení dt")
        over_cele_okno(ridic, "dt", kde)
        zavri_krizkem(ridic, "dt")
        over(True, "%s: „dt“ zavře křížek v záhlaví" % kde)
        # Where the page is wide enough, as on the desktop: each side window
        # beside the drawing, not covering it.
        for polozka, titulek in (("Graf pohybu", "Graf pohybu"), ("Výpočet", "Výpočet skluzu")):
            polozka_menu(ridic, "Klouzadlo", "Možnosti", polozka)
            vedlejsi = over_cele_okno(ridic, titulek, kde)
            if sirka >= 1366:
                hlavni = okno(ridic, "Klouzadlo")
                kresba = [p for p in hlavni["ovladace"] if "Obrazek" in p["trida"] and p["s"] == 500][0]
                r = vedlejsi["ram"]
                over(r["x"] >= kresba["x"] + kresba["s"] or r["y"] >= kresba["y"] + kresba["v"],
                     "%s: „%s“ stojí vedle kresby (rám %d, %d; kresba do %d, %d)"
                     % (kde, titulek, r["x"], r["y"], kresba["x"] + kresba["s"], kresba["y"] + kresba["v"]))
            zavri_krizkem(ridic, titulek)
            over(True, "%s: „%s“ zavře křížek v záhlaví" % (kde, titulek))
    except Exception as chyba:
        over(False, "%s, klouzadlo: %r" % (kde, chyba))
        zprava(json.dumps(okna(ridic), ensure_ascii=False)[:2000])
    finally:
        ridic.save_screenshot(os.path.join(tempfile.gettempdir(), "klouzadlo-%dx%d.png" % (sirka, vyska)))
        zavri(ridic)


def test_velikosti_stranek(adresa):
    zprava("Okna na stránkách velikostí z učeben: celá, se záhlavím a cestou ven")
    for nazev, sirka, vyska, telefon in VELIKOSTI_STRANEK:
        test_okna_serpentiku(adresa, nazev, sirka, vyska, telefon)
        test_okna_klouzadla(adresa, nazev, sirka, vyska, telefon)


def ptala_by_se(ridic):
    """Whether leaving the page now would ask first (its beforeunload)."""
    return ridic.execute_script("""var u = new Event('beforeunload', {cancelable: true});
        window.dispatchEvent(u); return u.defaultPrevented;""")


def test_odchod(adresa):
    zprava("Serpentik: stránka se před odchodem zeptá, jen když je co ztratit")
    ridic = prohlizec("cs")
    try:
        ridic.get(adresa + "serpentik.html")
        prvni_okno(ridic)
        cekej_okno(ridic, "Serpentik")
        over(not ptala_by_se(ridic), "čerstvá hra se neptá")
        polozka_menu(ridic, "Serpentik", "Nastavení", "Hráči")
        cekej_okno(ridic, "Počet Hráčů")
        over(ptala_by_se(ridic), "při zadávání hráčů se ptá")
        pis(ridic, "2" + Keys.ENTER)
        cekej_okno(ridic, "Players")
        klik_na(ridic, ovladac(okno(ridic, "Players"), "OK"))
        cekej_zavreni(ridic, "Players")
        over(ptala_by_se(ridic), "se zadanými hráči se ptá")
        polozka_menu(ridic, "Serpentik", "Závod", "Start")
        cekej_okno(ridic, "Rychlost")
        over(ptala_by_se(ridic), "během závodu se ptá")
    except Exception as chyba:
        over(False, "odchod: %r" % chyba)
    finally:
        zavri(ridic)
    ridic = prohlizec("cs")
    try:
        ridic.get(adresa + "serpentik.html")
        prvni_okno(ridic)
        cekej_okno(ridic, "Serpentik")
        polozka_menu(ridic, "Serpentik", "O hře", "Nápověda")
        cekej_okno(ridic, "Nápověda")
        over(not ptala_by_se(ridic), "s otevřenou nápovědou se čerstvá hra neptá")
    except Exception as chyba:
        over(False, "odchod bez hráčů: %r" % chyba)
    finally:
        zavri(ridic)



ZATACKY = "120 15 0,3\n50 -5 0,2"
CHYBNE_ZATACKY = "120 15 0,3\n10 0 0,2"


def test_odkaz_zatacek(adresa):
    from urllib.parse import quote
    zprava("Serpentik: zatáčky v odkazu")
    ridic = prohlizec("cs")
    try:
        ridic.get(adresa + "serpentik.html?zatacky=" + quote(ZATACKY, safe=""))
        prvni_okno(ridic)
        cekej_okno(ridic, "Serpentik – zadané zatáčky")
        over(True, "správný odkaz: titulek „Serpentik – zadané zatáčky“")
        polozka_menu(ridic, "Serpentik – zadané zatáčky", "Závod", "Start")
        cekej_okno(ridic, "Rychlost")
        hlavni = okno(ridic, "Serpentik – zadané zatáčky")
        hodnoty = [vedle(hlavni, popisek, 32)["text"] for popisek in ("r =", "ß =", "f =")]
        over(hodnoty == ["120", "15", "0,3"], "první zatáčka je z odkazu: r, ß, f = %s" % hodnoty)
        pis(ridic, "50" + Keys.ENTER)
        klik_na(ridic, ovladac(cekej_okno(ridic, "VYSLEDKY"), "OK"))
        cekej_okno(ridic, "Rychlost")
        hlavni = okno(ridic, "Serpentik – zadané zatáčky")
        hodnoty = [vedle(hlavni, popisek, 32)["text"] for popisek in ("r =", "ß =", "f =")]
        over(hodnoty == ["50", "-5", "0,2"], "druhá zatáčka je z odkazu: r, ß, f = %s" % hodnoty)
    except Exception as chyba:
        over(False, "správný odkaz: %r" % chyba)
        zprava(json.dumps(okna(ridic), ensure_ascii=False)[:2000])
    finally:
        zavri(ridic)

    ridic = prohlizec("cs")
    try:
        ridic.get(adresa + "serpentik.html?zatacky=" + quote(CHYBNE_ZATACKY, safe=""))
        prvni_okno(ridic)

        def zprava_chyby():
            for o in okna(ridic):
                for p in o["ovladace"]:
                    if "Řádek 2" in p["text"]:
                        return p["text"]
            return None
        text = cekej(zprava_chyby, 20, co="zpráva o chybném odkazu")
        over("Řádek 2: poloměr musí být celé číslo od 20 do 419 m." in text and "náhodné" in text,
             "chybný odkaz: „%s“" % text)
        pis(ridic, Keys.ENTER)
        over(cekej_okno(ridic, "Serpentik") is not None, "po chybném odkazu hra zadává náhodné zatáčky")
        # "Kopírovat odkaz" gives the link of the curves typed in the window.
        polozka_menu(ridic, "Serpentik", "Nastavení", "Zadané zatáčky")
        zadane = cekej_okno(ridic, "Zadané zatáčky")
        klik_na(ridic, [p for p in zadane["ovladace"] if "QPlainTextEdit" in p["trida"]][0])
        pis(ridic, "200 10 0,25")
        klik_na(ridic, ovladac(okno(ridic, "Zadané zatáčky"), "Kopírovat odkaz"))
        odkaz = cekej(lambda: ridic.execute_script("return window.zkopirovanyOdkaz || null;"), 10,
                      co="zkopírovaný odkaz")
        over(odkaz == adresa + "serpentik.html?zatacky=" + quote("200 10 0,25", safe=""),
             "„Kopírovat odkaz“ dá %s" % odkaz)
    except Exception as chyba:
        over(False, "chybný odkaz: %r" % chyba)
        zprava(json.dumps(okna(ridic), ensure_ascii=False)[:2000])
    finally:
        zavri(ridic)



# --- a screen reader ----------------------------------------------------------

def strom_pristupnosti(ridic):
    """(role, name, value) of every node a screen reader meets on the page."""
    uzly = ridic.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    vysledek = []
    for u in uzly:
        if u.get("ignored"):
            continue
        vysledek.append((u.get("role", {}).get("value", ""), str(u.get("name", {}).get("value", "")),
                         str(u.get("value", {}).get("value", ""))))
    return vysledek


def ma_uzel(strom, role, nazev):
    return any(r == role and n == nazev for r, n, _ in strom)


def stiskni_ve_stromu(ridic, role, nazev):
    """Presses the element behind a node of the accessibility tree, as a screen
    reader does (Qt's elements live in a shadow root of the page)."""
    for u in ridic.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
        if (u.get("role", {}).get("value") == role and u.get("name", {}).get("value") == nazev
                and "backendDOMNodeId" in u):
            objekt = ridic.execute_cdp_cmd("DOM.resolveNode", {"backendNodeId": u["backendDOMNodeId"]})
            ridic.execute_cdp_cmd("Runtime.callFunctionOn", {"objectId": objekt["object"]["objectId"],
                                                          "functionDeclaration": "function () { this.click(); }"})
            return True
    return False


def texty_stromu(strom):
    """The texts of the page's static texts (Qt gives a label's text as the value of a read-only box)."""
    return [h or n for r, n, h in strom if r in ("textbox", "StaticText", "generic") and (h or n)]


def test_ctecka(adresa):
    zprava("Serpentik se čtečkou obrazovky (strom přístupnosti Chromia)")
    ridic = prohlizec("cs", ("--force-renderer-accessibility",))
    try:
        ridic.get(adresa + "serpentik.html")
        prvni_okno(ridic)
        cekej_okno(ridic, "Serpentik")
        ridic.execute_cdp_cmd("Accessibility.enable", {})
        zapnout = "Zapnout čtečku obrazovky"
        over(ma_uzel(strom_pristupnosti(ridic), "button", zapnout),
             "stránka nabízí čtečce tlačítko „%s“" % zapnout)
        # A screen reader's user presses it as any button.
        stiskni_ve_stromu(ridic, "button", zapnout)
        strom = cekej(lambda: (lambda s: s if ma_uzel(s, "menuitem", "Závod") else None)(strom_pristupnosti(ridic)),
                      15, co="nabídky ve stromu přístupnosti")
        for nabidka in ("Závod", "Nastavení"):
            over(ma_uzel(strom, "menuitem", nabidka), "nabídka „%s“ je ve stromu jako menuitem" % nabidka)
        over(not ma_uzel(strom, "button", zapnout), "po zapnutí tlačítko „%s“ zmizí" % zapnout)

        polozka_menu(ridic, "Serpentik", "Závod", "Start")
        cekej_okno(ridic, "Rychlost")
        otazka = "Zadej rychlost tvého auta v km/h:"
        strom = cekej(lambda: (lambda s: s if ma_uzel(s, "spinbutton", otazka) else None)(strom_pristupnosti(ridic)),
                      15, co="pole rychlosti ve stromu přístupnosti")
        over(ma_uzel(strom, "spinbutton", otazka), "pole rychlosti je spinbutton „%s“" % otazka)
        over(ma_uzel(strom, "button", "OK"), "dialog „Rychlost“ má tlačítko OK")
        hlavni = okno(ridic, "Serpentik")
        vmax, vmin = meze(int(vedle(hlavni, "r =", 32)["text"]), int(vedle(hlavni, "ß =", 32)["text"]),
                          cislo(vedle(hlavni, "f =", 32)["text"]))
        v = max(1, min(360, math.floor(vmax)))
        pis(ridic, str(v) + Keys.ENTER)
        tabule = cekej_okno(ridic, "VYSLEDKY")

        def tabule_ve_stromu():
            s = strom_pristupnosti(ridic)
            return s if ma_uzel(s, "button", "Průběh závodu") else None
        strom = cekej(tabule_ve_stromu, 15, co="tabule ve stromu přístupnosti")
        for tlacitko in ("OK", "Výpočet", "Průběh závodu"):
            over(ma_uzel(strom, "button", tlacitko), "tabule má ve stromu tlačítko „%s“" % tlacitko)
        texty = texty_stromu(strom)
        # The board's values, as the game's rules give them for the curve.
        for popis, hodnota in (("maximální rychlost", str(int(vmax))), ("minimální rychlost", str(math.ceil(vmin))),
                               ("rychlost hráče", str(v))):
            over(hodnota in texty, "čtečka přečte na tabuli %s %s" % (popis, hodnota))
        # Everything the board shows as text is there for the reader too.
        chybi = [p["text"] for p in tabule["ovladace"] if p["text"] and "Popisek" in p["trida"]
                 and p["text"] not in texty]
        over(not chybi, "každý text tabule je ve stromu přístupnosti%s" % (": chybí " + ", ".join(chybi) if chybi else ""))
    except Exception as chyba:
        over(False, "čtečka obrazovky: %r" % chyba)
        zprava("\n".join(konzole(ridic)[-20:]))
    finally:
        zavri(ridic)



# --- the site as a web app -----------------------------------------------------

def ve_schrance(ridic):
    """The file names the page's origin holds in the service worker's cache."""
    return ridic.execute_async_script("""
        var hotovo = arguments[arguments.length - 1];
        if (typeof caches !== 'object') { hotovo([]); return; }
        caches.keys().then(function (nazvy) {
            return Promise.all(nazvy.map(function (n) { return caches.open(n).then(function (c) { return c.keys(); }); }));
        }).then(function (seznamy) {
            var jmena = [];
            seznamy.forEach(function (s) { s.forEach(function (r) { jmena.push(new URL(r.url).pathname.split('/').pop()); }); });
            hotovo(jmena);
        }).catch(function () { hotovo([]); });""") or []


def test_bez_site():
    zprava("Bez sítě: obnovení stránky a „Spustit znovu“ ze schránky service workeru, instalace jako aplikace")
    server, adresa = spust_server()
    ridic = prohlizec("cs")
    try:
        for program in ("klouzadlo", "serpentik"):
            ridic.get(adresa + program + ".html")
            prvni_okno(ridic)
            cekej_okno(ridic, program.capitalize())
            potreba = {program + ".html", program + ".js", program + ".wasm", "qtloader.js", "stranka.js",
                       program + ".webmanifest", program + "-48.png"}
            cekej(lambda: potreba <= set(ve_schrance(ridic)), 60, 0.5, "soubory %s ve schránce" % program)
            cekej(lambda: ridic.execute_script("return !!(navigator.serviceWorker && navigator.serviceWorker.controller);"),
                  30, 0.2, "service worker řídí stránku")
            chyby = ridic.execute_cdp_cmd("Page.getInstallabilityErrors", {}).get("installabilityErrors", [])
            over(not chyby, "%s se dá nainstalovat jako aplikace (%s)" % (program, chyby))
            manifest = ridic.execute_cdp_cmd("Page.getAppManifest", {})
            over(not manifest.get("errors") and '"%s-512.png"' % program in manifest.get("data", ""),
                 "%s: manifest bez chyb, s ikonami" % program)
        over(not server.chyby, "žádná odpověď 404 (%s)" % server.chyby)
        zastav(server)
        # The server is gone: a reload and the end page's button.
        ridic.refresh()
        prvni_okno(ridic)
        cekej_okno(ridic, "Serpentik")
        over(True, "serpentik: obnovení stránky bez sítě ukáže hlavní okno")
        ridic.execute_script("document.getElementById('znovu').click();")
        cekej(lambda: ridic.execute_script(
            "var m = performance.getEntriesByName('prvni-okno'); return m.length ? m[0].startTime : null;"), 60)
        cekej_okno(ridic, "Serpentik")
        over(True, "serpentik: „Spustit znovu“ bez sítě spustí program znovu")
        ridic.get(adresa + "klouzadlo.html?x=1")
        prvni_okno(ridic)
        cekej_okno(ridic, "Klouzadlo")
        over(True, "klouzadlo: nový start bez sítě (adresa s dotazem)")
    except Exception as chyba:
        over(False, "bez sítě: %r" % chyba)
        zprava("\n".join(konzole(ridic)[-20:]))
    finally:
        zavri(ridic)
        zastav(server)


def test_prubeh_stahovani():
    zprava("Načítání: stažené bajty na obrazovce načítání (síť zpomalená na 2 MB/s)")
    server, adresa = spust_server()
    ridic = prohlizec("cs")
    try:
        ridic.execute_cdp_cmd("Network.enable", {})
        ridic.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 20, "downloadThroughput": 2_000_000, "uploadThroughput": 1_000_000})
        ridic.get(adresa + "klouzadlo.html")
        videne = set()
        konec = time.monotonic() + 60
        while time.monotonic() < konec and not ridic.execute_script(
                "return performance.getEntriesByName('prvni-okno').length > 0;"):
            text = ridic.execute_script("var p = document.getElementById('prubeh'); return p ? p.textContent : '';")
            if text:
                videne.add(text)
            time.sleep(0.1)
        vzor = re.compile(r"^\d+,\d MB z (\d+,\d) MB$")
        shody = [t for t in videne if vzor.match(t)]
        over(len(set(shody)) >= 3, "obrazovka načítání ukazuje, kolik je staženo: %s" % sorted(shody)[:4])
    except Exception as chyba:
        over(False, "průběh stahování: %r" % chyba)
    finally:
        zavri(ridic)
        zastav(server)


def test_ikony_licence_komprese():
    zprava("Ikony, licence v UTF-8, komprimované soubory")
    server, adresa = spust_server()
    ridic = prohlizec("cs")
    try:
        for stranka in ("index.html", "serpentik.html", "klouzadlo.html", "licence/README.txt"):
            ridic.get(adresa + stranka)
            if stranka.endswith(".txt") or stranka.startswith("index"):
                time.sleep(1)  # the browser asks for the icon after the load
            else:
                prvni_okno(ridic)
        over(not server.chyby, "stránky a licence bez odpovědi 404 (%s)" % server.chyby)
        zaroven = [z for z in konzole(ridic) if "syncfs operations in flight" in z]
        over(not zaroven, "žádné dvě synchronizace IndexedDB naráz (%s)" % zaroven)
        with urllib.request.urlopen(adresa + "favicon.ico") as odpoved:
            over(odpoved.status == 200 and odpoved.read(4) == b"\x00\x00\x01\x00", "favicon.ico je ikona")
        # A host as it comes sends the licence as text/plain without a charset.
        obycejny, obycejna_adresa = spust_server(obsluha=ObycejnyServer)
        try:
            ridic.get(obycejna_adresa + "licence/README.txt")
            text = ridic.execute_script("return document.body.innerText;")
            over("v prohlížeči" in text and "Ã" not in text, "licence bez znaku sady bez zkomolení: %r" % text[:60])
        finally:
            zastav(obycejny)
        for soubor, kodovani in (("serpentik.wasm", "br"), ("klouzadlo.wasm", "gzip"), ("qtloader.js", "br")):
            pozadavek = urllib.request.Request(adresa + soubor, headers={"Accept-Encoding": kodovani})
            with urllib.request.urlopen(pozadavek) as odpoved:
                obsah = odpoved.read()
                with open(os.path.join(SLOZKA, soubor + (".br" if kodovani == "br" else ".gz")), "rb") as f:
                    over(odpoved.headers.get("Content-Encoding") == kodovani and obsah == f.read(),
                         "%s jde jako %s (%d B)" % (soubor, kodovani, len(obsah)))
                if kodovani == "gzip":
                    with open(os.path.join(SLOZKA, soubor), "rb") as f:
                        over(gzip.decompress(obsah) == f.read(), "%s.gz je týž soubor" % soubor)
        with urllib.request.urlopen(adresa + "licence/README.txt") as odpoved:
            over(odpoved.headers.get("Content-Type") == "text/plain; charset=utf-8", "--serve: licence v UTF-8")
    except Exception as chyba:
        over(False, "ikony, licence, komprese: %r" % chyba)
    finally:
        zavri(ridic)
        zastav(server)


def hraj_zavod(ridic, jmeno):
    """One player's race of three curves at the highest whole speed that
    holds the road, to "Ne" after "TOP 10"."""
    polozka_menu(ridic, "Serpentik", "Nastavení", "Hráči")
    cekej_okno(ridic, "Počet Hráčů")
    pis(ridic, "1" + Keys.ENTER)
    hraci = cekej_okno(ridic, "Players")
    pole = [p for p in hraci["ovladace"] if "EditacniPole" in p["trida"]][0]
    klik_na(ridic, pole)
    pis(ridic, Keys.END + Keys.BACKSPACE * 10 + jmeno)
    klik_na(ridic, ovladac(okno(ridic, "Players"), "OK"))
    cekej_zavreni(ridic, "Players")
    polozka_menu(ridic, "Serpentik", "Závod", "Start")
    for n in (1, 2, 3):
        cekej_okno(ridic, "Rychlost")
        hlavni = okno(ridic, "Serpentik")
        vmax, _ = meze(int(vedle(hlavni, "r =", 32)["text"]), int(vedle(hlavni, "ß =", 32)["text"]),
                       cislo(vedle(hlavni, "f =", 32)["text"]))
        pis(ridic, str(max(1, min(360, math.floor(vmax)))) + Keys.ENTER)
        tabule = cekej_okno(ridic, "VYSLEDKY")
        if n == 3:
            klik_na(ridic, ovladac(tabule, "OK"))
            break
        pis(ridic, Keys.ENTER)
        cekej_zavreni(ridic, "VYSLEDKY")
    klik_na(ridic, ovladac(cekej_okno(ridic, "TOP 10"), "OK"))
    klik_na(ridic, ovladac(cekej_okno(ridic, "Nová hra"), "Ne"))
    cekej(lambda: ridic.execute_script(
        "return getComputedStyle(document.getElementById('konec')).display == 'flex';"), 15, co="stránka konce")


def test_dve_karty(adresa):
    zprava("Serpentik ve dvou kartách: obě síně slávy se sloučí")
    ridic = prohlizec("cs")
    try:
        ridic.get(adresa + "serpentik.html")
        prvni_okno(ridic)
        cekej_okno(ridic, "Serpentik")
        prvni = ridic.current_window_handle
        ridic.switch_to.new_window("tab")
        druha = ridic.current_window_handle
        vloz_zkousku(ridic)
        ridic.get(adresa + "serpentik.html")
        prvni_okno(ridic)
        cekej_okno(ridic, "Serpentik")
        # Both tabs have read the folder; the first one's race is stored,
        # then the second one's, which must merge into it.
        ridic.switch_to.window(prvni)
        hraj_zavod(ridic, "Alena")
        cekej(lambda: ulozeni(ridic, "/serpentik") >= 1, 15, co="první karta uložila")
        time.sleep(1)  # the other tab reads the folder back on the channel's message
        ridic.switch_to.window(druha)
        hraj_zavod(ridic, "Bedřich")
        cekej(lambda: ulozeni(ridic, "/serpentik") >= 1, 15, co="druhá karta uložila")
        ridic.refresh()
        prvni_okno(ridic)
        cekej_okno(ridic, "Serpentik")
        polozka_menu(ridic, "Serpentik", "Nejlepší výsledky")
        top = cekej_okno(ridic, "TOP 10")
        over(ovladac(top, "Alena") is not None and ovladac(top, "Bedřich") is not None,
             "TOP 10 drží závod první karty (Alena) i druhé (Bedřich)")
    except Exception as chyba:
        over(False, "dvě karty: %r" % chyba)
        zprava(json.dumps(okna(ridic), ensure_ascii=False)[:2000])
        zprava("\n".join(konzole(ridic)[-20:]))
    finally:
        zavri(ridic)

def main():
    chybi = chybejici()
    if chybi:
        zprava("Testům chybí (sestavte je: scripts/web.sh --bez-testu):\n  " + "\n  ".join(chybi))
        return 2
    server, adresa = spust_server()
    zprava("Server: " + adresa)
    try:
        test_klouzadlo(adresa)
        test_klouzadlo_pridavky(adresa)
        test_anglicky(adresa)
        test_serpentik(adresa)
        test_dve_karty(adresa)
        test_bez_site()
        test_prubeh_stahovani()
        test_ikony_licence_komprese()
        test_odchod(adresa)
        test_odkaz_zatacek(adresa)
        test_velikosti_stranek(adresa)
        test_ctecka(adresa)
        median = test_starty(adresa)
        median_pomalu = test_starty(adresa, 4)
        if VOLBY.starty:
            with open(VOLBY.starty, "w") as soubor:
                json.dump({"cpu_1x": median, "cpu_4x": median_pomalu}, soubor)
    finally:
        zastav(server)
    over(not BEZ_GLYFU, "každý znak každého viděného okna má glyf (%s)" % BEZ_GLYFU)
    if CHYBY:
        zprava("\nV prohlížeči selhalo %d kontrol." % len(CHYBY))
        return 1
    zprava("\nV prohlížeči vše prošlo.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
