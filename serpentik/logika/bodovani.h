// SPDX-License-Identifier: MIT
#pragma once
// Scoring of one curve: a speed outside the safe range is a crash, coded by
// its kind and the curve number; a speed inside it earns a curve time that
// is the shorter the closer the speed comes to vmax.

#include "rychlosti.h"
#include "typy.h"

namespace serpentik {

// Every curve result above this marks a crash; curve times stay at or
// below 1800.
inline constexpr double hraniceHavarie = 40000.0;
// Cap of the curve time's numerator, 5 * 360: above it the time no longer
// depends on vmax.
inline constexpr double stropCitatele = 1800.0;

// Crash codes of curve n (1..30): even for too fast, odd for too slow,
// 46000..48901 in all.
double kodPrilisRychle(int n); // 49000 - 100 n
double kodPrilisPomale(int n); // 49001 - 100 n

bool jeHavarie(double vysledekZatacky);
// For a crash code: whether it, rounded to a whole number, is even.
bool jePrilisRychle(double kodHavarie);

// The curve result of speed v (km/h) in curve n:
//   v > vmax             -> kodPrilisRychle(n)
//   v < vmin or v <= 0   -> kodPrilisPomale(n)
//   otherwise            -> 1800 / v when 5 vmax >= 1800, else 5 vmax / v.
// A speed of 0 means the player was never asked (the speed dialog was
// closed early); he crashes as too slow even where vmin is 0, so that no
// curve time is a division by zero.
// A speed equal to vmax or vmin is timed.
double vysledekZatacky(double v, int n, const BezpecneRychlosti& meze);

// Scores standings positions 1..P, P being pocetHracu on entry (at most 25):
// casyZatacky[i] := the curve result of rychlosti[i], celkoveCasy[i] += it,
// and pocetHracu drops by one per crash. Positions behind P (players out of
// the race) are left alone.
void obodujZatacku(int n, const BezpecneRychlosti& meze, const Tcisla& rychlosti, Tcisla& casyZatacky,
    Tcisla& celkoveCasy, int& pocetHracu);

} // namespace serpentik
