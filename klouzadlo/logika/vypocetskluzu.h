// SPDX-License-Identifier: MIT
#pragma once
// The worked solution of the plane as Czech rich text (the HTML subset of
// Qt's text documents), in the typography of the game's worked solution
// (sazba.h): the given values; whether the block slides (tg α against f,
// the critical angle α0 = arctg f); the forces with the values the main
// window shows; the acceleration; the exact motion over the 2 m to the foot;
// and the animation's steps with the current time step against the exact
// motion. Every line holds for the numbers it prints: a pupil who redoes it
// from them gets the printed result to its last digit. Every printed result
// is also the true value (from the real α and the f the buttons show)
// rounded to its places, so an intermediate keeps as many digits as that
// takes; "=" stands only where the true value is the number itself, "≐"
// everywhere else. The forces and a round to the main window's labels; where
// the window's binary numbers land on the other side of an exact half (Ft at
// 60°), a note says what it shows and why.

#include "cisla.h"
#include "rovina.h"

#include <QString>

namespace klouzadlo {

// The plane as the main window shows it (Rovina::stav): the decision, the
// forces and the acceleration are the plane's own numbers, and the step
// count follows the animation's step rule (pohyb.h), so the text never
// disagrees with the main window or the animation.
QString textVypoctuSkluzu(const StavRoviny& rovina, QChar oddelovac = platforma::desetinnyOddelovac());
// The same for a plane at alfaStupne (5..85) whole degrees, with the
// coefficient f as the steps leave it (with the binary rounding of their
// sums) and the time step dt in ms.
QString textVypoctuSkluzu(
    int alfaStupne, double f, int dt, QChar oddelovac = platforma::desetinnyOddelovac());

} // namespace klouzadlo
