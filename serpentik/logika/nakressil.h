// SPDX-License-Identifier: MIT
#pragma once
// Where everything of the forces drawing lies: the car, the road, the four
// arrows and their labels, in pixels, for a type of a given size. The window
// measures its texts and draws what this gives; the rules live here, where a
// test reaches them without a window:
// - one scale for every arrow of both drawings, as large as the type asks
//   and as the width and the height allow;
// - each arrow starts where its force acts and a pupil sees it: the weight
//   and the resultant at the car's centre of mass, the normal force at the
//   middle of its underside, on the road, and the friction at the end of the
//   underside in its own direction, along the road;
// - an arrow that at that scale would show less of itself outside the car
//   than its label is tall is drawn longer, no longer than the arrow of any
//   larger force, and the note under the drawing says so with the force in
//   units of the weight;
// - each label stands next to its arrow, on none of the arrows, the car, the
//   road or another label.
// The picture's height follows from all of this: it grows with the type.

#include "silyzatacky.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>

namespace serpentik {

enum class SipkaSily { Tiha, Normalova, Treni, Vysledna };
inline constexpr std::array<SipkaSily, 4> vsechnySipky
    = { SipkaSily::Tiha, SipkaSily::Normalova, SipkaSily::Treni, SipkaSily::Vysledna };

// What the drawing is measured by, in pixels.
struct MeritkaNakresu {
    double sirka = 0.0; // of one drawing's picture
    double vyskaMax = 0.0; // the most one picture may take; 0: as the type asks
    double radek = 0.0; // the height of a line of the type
    std::array<QSizeF, 4> popisky; // the labels' boxes, in the order of SipkaSily
    QSizeF stredZatacky; // the note "← střed zatáčky"
};

// One cross-section, in the coordinates of its picture: x to the right,
// y downwards, (0, 0) its top left corner.
struct RezNakresu {
    QSizeF velikost; // the picture's
    QPointF stredAuta; // the car's centre of mass
    QSizeF auto_; // length along the road, height across it
    double beta = 0.0; // the road's tilt, radians, rising to the right when > 0
    QLineF povrch; // the road's surface across the picture, left end first
    double tloustkaSilnice = 0.0; // of the surface line
    double hloubkaSilnice = 0.0; // of the road's body under the surface, vertically
    double tloustkaSipky = 0.0;
    std::array<QLineF, 4> sipky; // tail to tip; of zero length where not drawn
    std::array<bool, 4> prodlouzena {}; // drawn longer than the scale gives
    std::array<QRectF, 4> popisky; // empty where not drawn
    QRectF stredZatacky;

    bool kresliSilu(SipkaSily s) const { return sipky[static_cast<int>(s)].length() > 0; }
};

struct NakresSil {
    double meritko = 0.0; // pixels per newton, both drawings
    std::array<RezNakresu, 2> rezy; // at vmax, at vmin
};

NakresSil nakresSil(const SilyZatacky& sily, const MeritkaNakresu& meritka);

// The note under a drawing whose arrows are not all in the scale, rich text:
// which are longer than the scale gives and how large their forces are in
// units of the weight ("Delší než v měřítku: F_t ≐ 0,14 G."). Empty when
// every arrow is in the scale.
QString poznamkaNakresu(const SilyZatacky& sily, const RezNakresu& rez, bool nejvyssi, QChar oddelovac);

} // namespace serpentik
