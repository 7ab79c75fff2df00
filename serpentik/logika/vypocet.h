// SPDX-License-Identifier: MIT
#pragma once
// The worked solution of a curve as Czech rich text (the HTML subset of Qt's
// text documents), written the way a teacher writes it on the blackboard:
// the given values, each safe speed with its formula, the numbers put in,
// the intermediate results and the result in m/s and km/h, a short reason
// for every special case, and how each player's speed became his curve time.

#include "cisla.h"
#include "reseni.h"

#include <QList>
#include <QString>

namespace serpentik {

// Speeds and v² with one decimal place, tangents and the factors of the
// formulas with three, curve times to hundredths as the board shows them;
// all with `oddelovac` as the decimal separator. n is the curve number.
// `jizdy` holds the players who drove this curve, in standings order.
QString textVypoctu(const ReseniZatacky& reseni, int n, const QList<JizdaHrace>& jizdy,
    QChar oddelovac = platforma::desetinnyOddelovac());

} // namespace serpentik
