// SPDX-License-Identifier: MIT
#pragma once

// The four weather pictures of the game, 50 x 50 pixels each, opaque.

#include <QImage>

namespace obrazky {

inline constexpr int velikostPiktogramu = 50;

QImage kresliJasno(); // "slunce.bmp": the sun in a clear sky
QImage kresliSnih(); // "snih.bmp": a cyan snow crystal, snowfall, snow ground
QImage kresliDest(); // "dest.bmp": a grey cloud with blue raindrops
QImage kresliOblacno(); // "oblacno.bmp": the sun partly behind a white cloud

} // namespace obrazky
