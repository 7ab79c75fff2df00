// SPDX-License-Identifier: MIT
#pragma once

// The game's title picture and the chequered flag of its "Start" menu entry.

#include <QImage>

namespace obrazky {

QImage kresliTitulek(); // 300 x 100: a winding road through green country, a red car on it
QImage kresliVlajku(); // 16 x 16, transparent: a black-and-white chequered flag on a pole

} // namespace obrazky
