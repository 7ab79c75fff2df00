// SPDX-License-Identifier: MIT
#pragma once
// The physics of a banked curve: the highest speed at which a car does not
// slide outwards and the lowest at which it does not slide down the bank.

#include "zatacka.h"

namespace serpentik {

inline constexpr double tihoveZrychleni = 9.81; // m/s^2
inline constexpr double msNaKmh = 3.6; // m/s -> km/h
inline constexpr double rychlostBezOmezeni = 360.0; // km/h; also the highest speed a player can enter

struct BezpecneRychlosti {
    double vmax = 0.0; // km/h
    double vmin = 0.0; // km/h; 0 when any low speed holds the road
};

// r in metres, stupne the whole-degree angle (it picks the formula),
// uhelKlopeni the same angle in radians, f the friction coefficient.
//
// stupne >= 0, with t = tan(uhelKlopeni):
//   vmax = sqrt((t + f) * (r * g) / (1 - t * f)) * 3.6, or 360 when the
//          root's argument is not positive;
//   vmin = sqrt((t - f) * (r * g) / (t * f + 1)) * 3.6, or 0 likewise.
// stupne < 0, with t = tan(-uhelKlopeni):
//   vmax = sqrt((f - t) * (r * g) / (t * f + 1)) * 3.6, vmin = 0.
//   The curve draw keeps f > t; should a caller break that, vmax is 0
//   (the car slides at every speed) rather than NaN.
BezpecneRychlosti bezpecneRychlosti(int r, int stupne, double uhelKlopeni, double f);

BezpecneRychlosti bezpecneRychlosti(const Zatacka& zatacka);

} // namespace serpentik
