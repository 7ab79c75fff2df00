// SPDX-License-Identifier: MIT
#pragma once
// Reading the projector's factor from what a window puts on the screen: the
// factor the test runs at (CTest gives QT_SCALE_FACTOR), a window drawn at
// its laid-out size beside the same window as the screen gets it, the
// height of the type in a picture, and a drawing surface's picture enlarged
// pixel for pixel.

#include "obrazek.h"
#include "platno.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <utility>

namespace zvetseniobrazu {

inline double faktorTestu()
{
    bool dany = false;
    const double faktor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&dany);
    return dany && faktor > 0 ? faktor : 1.0;
}

// The widget as laid out, one pixel for one of its layout.
inline QImage priRozvrzeni(QWidget& ovladac)
{
    QImage obraz(ovladac.size(), QImage::Format_ARGB32);
    obraz.setDevicePixelRatio(1);
    ovladac.render(&obraz);
    return obraz;
}

// The rows from the first to the last one with a pixel of another colour
// than the top left one (the background).
inline int vyskaTextu(const QImage& obraz)
{
    const QRgb pozadi = obraz.pixel(0, 0);
    int prvni = -1;
    int posledni = -1;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            if (obraz.pixel(x, y) != pozadi) {
                if (prvni < 0)
                    prvni = y;
                posledni = y;
                break;
            }
        }
    }
    return prvni < 0 ? 0 : posledni - prvni + 1;
}

// The share of the screen's pixels that have the colour of the picture's
// pixel under their centre: 1 for a picture enlarged pixel for pixel.
inline double podilBloku(platforma::Obrazek& obrazek)
{
    const QImage obraz = obrazek.grab().toImage();
    const double faktor = obraz.devicePixelRatio();
    const platforma::Platno& platno = std::as_const(obrazek).platno();
    qsizetype shodnych = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            const int px = std::min(int((x + 0.5) / faktor), platno.sirka() - 1);
            const int py = std::min(int((y + 0.5) / faktor), platno.vyska() - 1);
            if (obraz.pixelColor(x, y) == platno.pixel(px, py))
                ++shodnych;
        }
    }
    return double(shodnych) / (qsizetype(obraz.width()) * obraz.height());
}

} // namespace zvetseniobrazu
