// SPDX-License-Identifier: MIT
#pragma once
// A curve's safe speeds as the tests work them out, from the textbook
// formulas with g = 9.81, independently of the game's own computation.

#include <cmath>
#include <numbers>

// km/h; vmin is 0 where tg β <= f and on a road tilted outwards.
struct Meze {
    double vmin;
    double vmax;
};

// r in metres, the bank angle in degrees (negative: tilted outwards), f the
// friction coefficient; for curves with a finite upper limit (f·tg β < 1, and
// f > tg |β| on a road tilted outwards).
inline Meze mezeZVzorcu(int r, int stupne, double f)
{
    const double g = 9.81;
    const double t = std::tan(std::abs(stupne) * std::numbers::pi / 180);
    if (stupne < 0)
        return { 0.0, std::sqrt(r * g * (f - t) / (1 + f * t)) * 3.6 };
    const double vmin = t > f ? std::sqrt(r * g * (t - f) / (1 + f * t)) * 3.6 : 0.0;
    return { vmin, std::sqrt(r * g * (t + f) / (1 - f * t)) * 3.6 };
}
