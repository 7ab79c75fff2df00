// SPDX-License-Identifier: MIT
#include "slouceni.h"

#include <algorithm>
#include <cmath>

namespace serpentik {

namespace {

    // The largest value the sorts take (they never choose 100000 or more).
    constexpr double mezHodnot = 100000.0;

} // namespace

void pridejVysledky(QList<Vysledek>& cekajici, const Tcisla& prumery, const Thlasky& jmena, int pocet)
{
    // Clamping bounds the loop by nejviceHracu whatever `pocet` is; zero or a negative count
    // appends nothing.
    const int posledni = std::clamp(pocet, 0, nejviceHracu);
    for (int j = 1; j <= posledni; ++j) {
        // NaN and infinities fail isfinite; values of 100000 or more are left out because seradHs
        // never chooses them.
        if (std::isfinite(prumery[j]) && prumery[j] < mezHodnot)
            cekajici.append({ jmena[j], prumery[j] });
    }
    // stable_sort keeps the earlier of equal values first, so resize drops only the worst tail: 16
    // waiting results lose the last one of the highest value.
    if (cekajici.size() > nejviceCekajicich) {
        std::stable_sort(cekajici.begin(), cekajici.end(),
            [](const Vysledek& a, const Vysledek& b) { return a.hodnota < b.hodnota; });
        cekajici.resize(nejviceCekajicich);
    }
}

SinSlavy slucSinSlavy(const SinSlavy& zeSouboru, const QList<Vysledek>& nove)
{
    SinSlavy tabulka;
    for (int i = 1; i <= pocetMistSinSlavy; ++i) {
        tabulka.jmena[i] = zeSouboru.jmena[i];
        tabulka.vysledky[i] = zeSouboru.vysledky[i];
    }
    const int pocet = std::min<int>(int(nove.size()), nejviceCekajicich);
    // With no candidates seradHs is skipped, so the file's order comes back untouched.
    if (pocet == 0)
        return tabulka;
    for (int j = 0; j < pocet; ++j) {
        tabulka.jmena[pocetMistSinSlavy + 1 + j] = nove[j].jmeno;
        tabulka.vysledky[pocetMistSinSlavy + 1 + j] = nove[j].hodnota;
    }
    // Sorts 10 + pocet slots; with 3 new results slots 1..13 are ordered and the ten best end in
    // 1..10.
    seradHs(tabulka.vysledky, tabulka.jmena, pocetMistSinSlavy + pocet);
    return tabulka;
}

} // namespace serpentik
