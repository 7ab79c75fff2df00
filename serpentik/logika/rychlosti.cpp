// SPDX-License-Identifier: MIT
#include "rychlosti.h"

#include <cmath>

namespace serpentik {

BezpecneRychlosti bezpecneRychlosti(int r, int stupne, double uhelKlopeni, double f)
{
    // The expressions keep the order of the formulas above: a reordering
    // changes the last bits, and a speed equal to vmax must stay timed.
    const double rg = r * tihoveZrychleni;
    BezpecneRychlosti meze;
    if (stupne >= 0) {
        const double t = std::tan(uhelKlopeni);
        const double q1 = (t + f) * rg / (1 - t * f);
        meze.vmax = q1 > 0 ? std::sqrt(q1) * msNaKmh : rychlostBezOmezeni;
        const double q2 = (t - f) * rg / (t * f + 1);
        meze.vmin = q2 > 0 ? std::sqrt(q2) * msNaKmh : 0.0;
    } else {
        const double t = std::tan(-uhelKlopeni);
        const double q = (f - t) * rg / (t * f + 1);
        meze.vmax = q > 0 ? std::sqrt(q) * msNaKmh : 0.0;
        meze.vmin = 0.0;
    }
    return meze;
}

BezpecneRychlosti bezpecneRychlosti(const Zatacka& zatacka)
{
    return bezpecneRychlosti(zatacka.r, zatacka.stupne, zatacka.uhelKlopeni, zatacka.f);
}

} // namespace serpentik
