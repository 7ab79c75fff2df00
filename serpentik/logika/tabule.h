// SPDX-License-Identifier: MIT
#pragma once
// The texts and colours of the results board: one row per standings
// position, the safe speed range and the header. Numbers are written in the
// general number format with the decimal separator given (by default the
// system's), so tests can fix it.

#include "cisla.h"
#include "typy.h"

namespace serpentik {

// Background of the average: how it compares with the hall of fame.
enum class BarvaPrumeru {
    Zluta, // below vysledkyHs[1]: better than the best entry
    Kastanova, // else below vysledkyHs[10]: good enough for the table
    Olivova, // otherwise
};

BarvaPrumeru barvaPrumeru(double prumer, const Tcisla& vysledkyHs);

// 0xAARRGGBB, opaque, as QRgb takes it: yellow 255,255,0, maroon 128,0,0,
// olive 128,128,0.
unsigned int rgbBarvy(BarvaPrumeru barva);

// An average above 1000 is shown as "DNF": a crash (10000), or a player
// still racing at a few km/h.
bool jeDnf(double prumer);
QString popisekPrumeru(double prumer, QChar oddelovac = platforma::desetinnyOddelovac());

// The curve column of position i. For a crash in this curve (casyZatacky[i]
// above 40000) it draws j := nahodne(15) + 1, takes rychle[j] for an even
// crash code and pomale[j] for an odd one, stores it in hlaskyHracu[i] and
// sets celkoveCasy[i] := 50001; that text is the caption. Otherwise the
// caption is the curve time rounded to hundredths (0 for a player out of
// the race) and nothing changes.
QString zapisVysledekZatacky(int i, const Tcisla& casyZatacky, Tcisla& celkoveCasy, Thlasky& hlaskyHracu,
    const Thlasky& rychle, const Thlasky& pomale, QChar oddelovac = platforma::desetinnyOddelovac());

// The total column, after zapisVysledekZatacky: above 50000 the player's
// crash message, below 40000 the total rounded to hundredths, in between
// (cannot happen once the crash has been written) nothing.
QString popisekCelkovehoCasu(
    double celkovyCas, const QString& hlaskaHrace, QChar oddelovac = platforma::desetinnyOddelovac());

// The speed column: the speed rounded to a whole number (0 when not asked).
QString popisekRychlosti(double rychlost, QChar oddelovac = platforma::desetinnyOddelovac());

// MaxV: the limit truncated towards zero, in decimal, the highest whole
// speed that does not fly out.
QString popisekMeze(double rychlost);

// MinV: the lowest whole speed that does not slide in, vmin rounded up (vmin
// itself where it is whole; 0 for 0). A speed below vmin crashes, so vmin
// truncated would.
std::int64_t nejnizsiCelaRychlost(double vmin);
QString popisekNejnizsiRychlosti(double vmin);

// Whether the board of curve n shows the final state: the last curve was
// driven or nobody is racing any more. The window then sets konecHry.
bool jeKonecnyStav(int n, int pocetZatacek, int pocetHracu);

// The header of a final board, "5 -Konečný stav". Before it the header is
// the curve number's caption (popisekCislaZatacky).
QString popisekKonecnehoStavu(int n);

} // namespace serpentik
