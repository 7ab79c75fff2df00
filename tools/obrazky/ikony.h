// SPDX-License-Identifier: MIT
#pragma once

// Window icons of both programs and the makers' logo of the game's authors
// window. Icons are square, transparent outside a rounded tile, and drawn from
// one design at any size (256 and 48 pixels are written).

#include <QImage>

namespace obrazky {

QImage kresliIkonuSerpentiku(int velikost); // a road curve with a red car
QImage kresliIkonuKlouzadla(int velikost); // a block on an inclined plane with an arrow
QImage kresliLogo(); // 127 x 100, transparent outside the badge

} // namespace obrazky
