// SPDX-License-Identifier: MIT
#include "tabule.h"

#include "bodovani.h"
#include "nahoda.h"

#include <cmath>

namespace serpentik {

namespace {

    // jeDnf compares strictly, so an average of exactly 1000 is still shown as a number.
    constexpr double hraniceDnf = 1000.0;
    // The total of a player whose crash has been shown; the board tells it from
    // a fresh crash code (below 50000) by this.
    constexpr double celkovyCasPoHavarii = 50001.0;
    constexpr double hraniceZobrazeneHavarie = 50000.0;
    constexpr int pocetHlasek = 15;

} // namespace

// Strict comparisons: an average equal to the best value is not yellow, and one equal to the tenth
// value gets olive.
BarvaPrumeru barvaPrumeru(double prumer, const Tcisla& vysledkyHs)
{
    if (prumer < vysledkyHs[1])
        return BarvaPrumeru::Zluta;
    if (prumer < vysledkyHs[10])
        return BarvaPrumeru::Kastanova;
    return BarvaPrumeru::Olivova;
}

// Colours carry 0xFF in the top byte; any value outside the switch also falls through to olive.
unsigned int rgbBarvy(BarvaPrumeru barva)
{
    switch (barva) {
    case BarvaPrumeru::Zluta:
        return 0xFFFFFF00u;
    case BarvaPrumeru::Kastanova:
        return 0xFF800000u;
    case BarvaPrumeru::Olivova:
        break;
    }
    return 0xFF808000u;
}

bool jeDnf(double prumer) { return prumer > hraniceDnf; }

QString popisekPrumeru(double prumer, QChar oddelovac)
{
    if (jeDnf(prumer))
        return QStringLiteral("DNF");
    return platforma::obecnyFormat(prumer, oddelovac);
}

// A crash marks the total as 50001 so later boards show the message. The message comes from the
// fast or slow list by jePrilisRychle, at index nahodne(pocetHlasek) + 1.
QString zapisVysledekZatacky(int i, const Tcisla& casyZatacky, Tcisla& celkoveCasy, Thlasky& hlaskyHracu,
    const Thlasky& rychle, const Thlasky& pomale, QChar oddelovac)
{
    const double vysledek = casyZatacky[i];
    if (!jeHavarie(vysledek))
        return platforma::obecnyFormat(platforma::zaokrouhliNa(vysledek, 2), oddelovac);
    const int j = nahodne(pocetHlasek) + 1;
    celkoveCasy[i] = celkovyCasPoHavarii;
    hlaskyHracu[i] = jePrilisRychle(vysledek) ? rychle[j] : pomale[j];
    return hlaskyHracu[i];
}

// The order matters: a shown crash (50001) gets its message. A value from hraniceHavarie up to
// 50000 is a fresh crash code and prints nothing.
QString popisekCelkovehoCasu(double celkovyCas, const QString& hlaskaHrace, QChar oddelovac)
{
    if (celkovyCas > hraniceZobrazeneHavarie)
        return hlaskaHrace;
    if (celkovyCas < hraniceHavarie)
        return platforma::obecnyFormat(platforma::zaokrouhliNa(celkovyCas, 2), oddelovac);
    return QString();
}

QString popisekRychlosti(double rychlost, QChar oddelovac)
{
    return platforma::obecnyFormat(static_cast<double>(platforma::zaokrouhli(rychlost)), oddelovac);
}

QString popisekMeze(double rychlost) { return platforma::celeCislo(platforma::orizni(rychlost)); }

// Ceiling before truncation: 12.3 gives 13, while 12.0 stays 12.
std::int64_t nejnizsiCelaRychlost(double vmin) { return platforma::orizni(std::ceil(vmin)); }

QString popisekNejnizsiRychlosti(double vmin) { return platforma::celeCislo(nejnizsiCelaRychlost(vmin)); }

// Final once every curve is done or no player is left.
bool jeKonecnyStav(int n, int pocetZatacek, int pocetHracu) { return !(n < pocetZatacek && pocetHracu >= 1); }

QString popisekKonecnehoStavu(int n) { return QString::number(n) + QStringLiteral(" -Konečný stav"); }

} // namespace serpentik
