// SPDX-License-Identifier: MIT
#pragma once

// The four tyre pictures of the game, 50 x 50 pixels each, opaque. A worn
// tyre is smooth and faded with a plain steel wheel; a racing tyre is black
// with a deep notched tread, a yellow sidewall ring and a spoked alloy wheel.

#include <QImage>

namespace obrazky {

QImage kresliSjetouNaLedu(); // "sjetenaledu.bmp": worn tyre on ice and snow
QImage kresliSjetouNaAsfaltu(); // "sjetenaasfaltu.bmp": worn tyre on asphalt by grass
QImage kresliKvalitniNaAsfaltu(); // "kvalitninaasfaltu.bmp": racing tyre on asphalt by grass
QImage kresliKvalitniNaTrati(); // "kvalitninagume.bmp": racing tyre on a track with a kerb

} // namespace obrazky
