// SPDX-License-Identifier: MIT
#include "poradi.h"

#include "bodovani.h"
#include "cisla.h"

#include <algorithm>
#include <utility>

namespace serpentik {

namespace {

    // Every key the game sorts stays below it (a racing total at most
    // 30 * 1800, a total with a fresh crash code at most 98201).
    constexpr double mezHledani = 100000.0;

} // namespace

double prepocitanyPrumer(double celkovyCas, int n)
{
    if (celkovyCas > hraniceHavarie)
        return prumerHavarie;
    const double setiny = celkovyCas / n * (95 * n) / (100 * n) * 100;
    return static_cast<double>(platforma::zaokrouhli(setiny)) / 100;
}

void spocitejPrumery(const Tcisla& celkoveCasy, int n, int pocet, Tcisla& prumery)
{
    const int posledni = std::min(pocet, pocetSlotu - 1);
    for (int i = 1; i <= posledni; ++i)
        prumery[i] = prepocitanyPrumer(celkoveCasy[i], n);
}

void serad(Tcisla& klic, int pocet, const std::function<void(int i, int m)>& prohod)
{
    const int posledni = std::min(pocet, pocetSlotu - 1);
    for (int i = 1; i <= posledni; ++i) {
        double nejmensi = mezHledani;
        int m = i;
        for (int k = i; k <= posledni; ++k) {
            if (klic[k] < nejmensi) {
                nejmensi = klic[k];
                m = k;
            }
        }
        if (m != i) {
            std::swap(klic[i], klic[m]);
            if (prohod)
                prohod(i, m);
        }
    }
}

} // namespace serpentik
