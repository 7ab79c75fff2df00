// SPDX-License-Identifier: MIT
#include "bodovani.h"

#include "cisla.h"

#include <algorithm>

namespace serpentik {

// Curve n's code for a crash from going too fast. It is always even. For example, n = 3 gives
// 49000 - 300 = 48700. Codes of neighbouring curves lie 100 apart.
double kodPrilisRychle(int n) { return 49000 - 100 * n; }

// One more than kodPrilisRychle(n), so the two kinds differ only in parity. For example, n = 3
// gives 48701.
double kodPrilisPomale(int n) { return 49001 - 100 * n; }

bool jeHavarie(double vysledekZatacky) { return vysledekZatacky > hraniceHavarie; }

// The code is rounded before its parity is taken, so a code that reaches here as a slightly
// inexact double still reads as the right kind.
bool jePrilisRychle(double kodHavarie) { return platforma::zaokrouhli(kodHavarie) % 2 == 0; }

double vysledekZatacky(double v, int n, const BezpecneRychlosti& meze)
{
    // Tested before the vmin case, so a speed above vmax is always a too-fast crash.
    if (v > meze.vmax)
        return kodPrilisRychle(n);
    // The v <= 0 test keeps the divisions below from dividing by zero.
    if (v < meze.vmin || v <= 0)
        return kodPrilisPomale(n);
    // For example, vmax = 400 gives 5 * 400 = 2000 >= 1800, so v = 300 scores 1800 / 300 = 6. With
    // vmax = 100 and v = 80 the time is 500 / 80 = 6.25.
    if (5 * meze.vmax >= stropCitatele)
        return stropCitatele / v;
    return 5 * meze.vmax / v;
}

void obodujZatacku(int n, const BezpecneRychlosti& meze, const Tcisla& rychlosti, Tcisla& casyZatacky,
    Tcisla& celkoveCasy, int& pocetHracu)
{
    // Fixed before the loop, so crashes that lower pocetHracu during this curve do not shorten it.
    // The cap keeps i inside the arrays.
    const int zavodici = std::min(pocetHracu, pocetSlotu - 1);
    for (int i = 1; i <= zavodici; ++i) {
        casyZatacky[i] = vysledekZatacky(rychlosti[i], n, meze);
        if (jeHavarie(casyZatacky[i]))
            --pocetHracu;
        // A crash code is added to the total just as a curve time is.
        celkoveCasy[i] += casyZatacky[i];
    }
}

} // namespace serpentik
