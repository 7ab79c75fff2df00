// SPDX-License-Identifier: MIT
#pragma once
// The fixed arrays the race state is kept in. Slot 0 is never used; players
// take slots 1..15 by standings position, the hall of fame slots 1..10 and
// the candidates of a finished race slots 11..25.

#include <QString>
#include <array>

namespace serpentik {

inline constexpr int pocetSlotu = 26;
inline constexpr int nejviceHracu = 15;

using Thlasky = std::array<QString, pocetSlotu>;
using Tcisla = std::array<double, pocetSlotu>;

} // namespace serpentik
