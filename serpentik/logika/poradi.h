// SPDX-License-Identifier: MIT
#pragma once
// The standings after a curve: the recomputed averages and the ordering of
// the standings positions by race total.

#include "typy.h"

#include <functional>

namespace serpentik {

// The average of a player who has crashed (race total above 40000).
inline constexpr double prumerHavarie = 10000.0;

// 95 % of the mean curve time over the n curves driven so far, rounded to
// hundredths with halves to even. Computed exactly as
//   round(celkovyCas / n * (95 n) / (100 n) * 100) / 100
// so that every average comes out to the same bits (10.26 after n = 2 gives
// 4.87). A total above 40000 gives prumerHavarie. n >= 1.
double prepocitanyPrumer(double celkovyCas, int n);

// prumery[i] := prepocitanyPrumer(celkoveCasy[i], n) for i = 1..pocet.
void spocitejPrumery(const Tcisla& celkoveCasy, int n, int pocet, Tcisla& prumery);

// Selection sort of positions 1..pocet (at most 25) by ascending key. Each
// pass i takes the first position m in i..pocet whose key is strictly below
// every key before it, starting from the bound 100000; so among equal keys
// the one nearest the top wins, yet the sort is not stable (keys 5, 5, 3 of
// A, B, C end as C, B, A). The function swaps klic[i] and klic[m] itself
// and calls prohod(i, m) for every pass with m != i, for the caller to swap
// the data that goes with the key (names, curve results, speeds, averages,
// crash messages). A pass whose keys are all 100000 or more leaves
// position i as it is.
void serad(Tcisla& klic, int pocet, const std::function<void(int i, int m)>& prohod);

} // namespace serpentik
