// SPDX-License-Identifier: MIT
#pragma once
// One randomly made curve: its draws, the pictures that suggest its friction,
// the geometry of the bank sketch and the caption of its number.

#include <QPoint>
#include <QString>

namespace serpentik {

struct Zatacka {
    int r = 0; // radius in metres, 20..419
    int stupne = 0; // bank angle in whole degrees, -10..45; negative tilts outwards
    double uhelKlopeni = 0.0; // the same angle in radians
    int k = 0; // friction coefficient in hundredths, 5..64
    double f = 0.0; // friction coefficient, k / 100
};

// stupne / 180 * pi, in that order, so that every caller gets the same bits.
double uhelVRadianech(int stupne);

// The curve of these three draws, its angle in radians and f = k / 100
// worked out as a drawn curve has them.
Zatacka zatackaZHodnot(int r, int stupne, int k);

// Reseeds the generator from the clock (znovuZasej) and draws, in
// this order: r := nahodne(400) + 20, stupne := nahodne(56) - 10, then
// k := nahodne(60) + 5 again and again while k / 100 <= tan(-uhelKlopeni).
// Only a negative angle can redraw, so for it f > tan |angle| always holds,
// which the safe-speed formula of an outward tilt needs.
// The bank sketch draws nothing at random, so the window may draw it after
// this call although it is shown between the angle and the friction.
Zatacka vylosujZatacku();

// The weather and the tyre picture file names (loaded from the working
// directory) for a friction coefficient of k hundredths. Taken on whole
// hundredths so that the band edges are exact.
struct ObrazkyTreni {
    QString pocasi;
    QString gumy;
};
ObrazkyTreni obrazkyTreni(int k);

// A line of the bank sketch on its 150 x 150 surface, y downwards. It is
// drawn from `zacatek` to `konec`, the end pixel excluded; parts outside the
// surface are clipped by the drawing.
struct CaraSklonu {
    QPoint zacatek;
    QPoint konec;
    friend bool operator==(const CaraSklonu&, const CaraSklonu&) = default;
};

// The ground, (0, 130) to (150, 130), in the surface's default black pen.
CaraSklonu caraZeme();

// The road for a bank angle beta in radians, with h = tan(beta) * 150
// rounded half to even: (0, 130) -> (150, 130 - h) for beta > 0, otherwise
// (150, 130) -> (0, 130 + h) (h <= 0; on the ground line for beta = 0).
CaraSklonu caraSilnice(double beta);

// Radius in pixels of the curve drawn at 2 metres per pixel: r / 2 rounded
// down (r is positive).
int polomerKruhu(int r);

// The curve number as its caption shows it: "3", or "3-POSLEDNÍ" when n is
// the number of the last curve.
QString popisekCislaZatacky(int n, int posledniZatacka);

} // namespace serpentik
