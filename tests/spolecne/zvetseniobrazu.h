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
#include <QRegion>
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

// The share of the screen's pixels of a drawing area that have the colour
// of the picture's pixel under their centre, or, where a pixel's edge falls
// inside one of the screen's (150 %), of the picture's neighbour there: 1
// for a picture enlarged pixel for pixel, well under it for a smoothed one,
// whose edges take colours of neither side. Controls over the picture are
// left out.
inline double podilBloku(platforma::Obrazek& obrazek)
{
    const QImage obraz = obrazek.grab().toImage();
    const double faktor = obraz.devicePixelRatio();
    const platforma::Platno& platno = std::as_const(obrazek).platno();
    QRegion zakryto;
    for (const QWidget* ovladac : obrazek.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (ovladac->isVisible())
            zakryto += ovladac->geometry();
    }
    const auto barvaPlatna = [&platno](int x, int y) {
        return platno.pixel(std::clamp(x, 0, platno.sirka() - 1), std::clamp(y, 0, platno.vyska() - 1));
    };
    qsizetype shodnych = 0;
    qsizetype vsech = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            const double lx = (x + 0.5) / faktor;
            const double ly = (y + 0.5) / faktor;
            if (lx >= platno.sirka() || ly >= platno.vyska() || zakryto.contains(QPoint(int(lx), int(ly))))
                continue;
            ++vsech;
            const QColor barva = obraz.pixelColor(x, y);
            bool shoda = false;
            for (int dy = -1; dy <= 1 && !shoda; ++dy) {
                for (int dx = -1; dx <= 1 && !shoda; ++dx) {
                    const bool soused = dx != 0 || dy != 0;
                    if (soused && faktor == std::floor(faktor))
                        continue;
                    shoda = barva == barvaPlatna(int(lx) + dx, int(ly) + dy);
                }
            }
            shodnych += shoda;
        }
    }
    return vsech == 0 ? 0.0 : double(shodnych) / vsech;
}

} // namespace zvetseniobrazu
