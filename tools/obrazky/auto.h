// SPDX-License-Identifier: MIT
#pragma once

// A small red car seen from above, shared by the title picture and the icon.

class QPainter;
class QPointF;

namespace obrazky {

// Draws the car centred on stred, its nose pointing along uhelStupne
// (degrees, clockwise from the x axis as on screen); delka is its length in
// pixels, the width follows from it.
void kresliAuto(QPainter& malir, const QPointF& stred, double uhelStupne, double delka);

} // namespace obrazky
