// SPDX-License-Identifier: MIT
#pragma once
// The forces on a car in the cross-section of a banked curve, at each of its
// safe speeds: the weight G, the normal force N, the friction F_t and their
// resultant, which at the limit speed v is the centripetal force m·v²/r
// pointing horizontally to the centre of the curve. The worked solution's
// window draws them above its text.
//
// The cross-section is seen as the game's bank sketch shows it: the centre of
// the curve lies to the left, so a road banked inwards (β > 0) rises to the
// right and a road tilted outwards (β < 0) rises to the left.

#include "reseni.h"

#include <QPointF>
#include <QString>

namespace serpentik {

// The car's mass the forces are given for, kg.
inline constexpr double hmotnostAuta = 1000.0;

// A force in newtons in road coordinates: `podel` along the road surface,
// positive towards its outer edge (away from the centre of the curve);
// `kolmo` perpendicular to the surface, positive away from the road.
struct Sila {
    double podel = 0.0;
    double kolmo = 0.0;

    double velikost() const;
    // The same force with x horizontal, positive away from the centre of the
    // curve, and y vertical, positive upwards, for a bank angle beta in
    // radians (negative tilts outwards).
    QPointF vRezu(double beta) const;
};

// What one drawing of the cross-section shows.
enum class StavSil {
    NaMezi, // the car at the limit speed; F_t = f·N
    VKlidu, // vmin is 0: the car at rest, held by static friction F_t <= f·N
    BezMeze, // vmax with f·tg β >= 1: no upper limit, nothing to draw at one
    Neudrzi, // friction cannot hold the car even at rest (f <= tg |β| outwards)
};

struct SilyPriRychlosti {
    StavSil stav = StavSil::NaMezi;
    double rychlost = 0.0; // m/s the forces act at; 0 at rest
    Sila tiha; // G = m·g, straight down
    Sila normalova; // N, perpendicular to the road, away from it
    Sila treni; // F_t along the road
    Sila vysledna; // G + N + F_t = m·v²/r, horizontally to the centre (0 at rest)

    bool kresliSily() const { return stav == StavSil::NaMezi || stav == StavSil::VKlidu; }
};

struct SilyZatacky {
    double beta = 0.0; // bank angle in radians, negative tilts outwards
    SilyPriRychlosti priVmax;
    SilyPriRychlosti priVmin;

    // The largest magnitude among the forces drawn in either drawing, N; the
    // drawings share one scale so that their arrows are in proportion.
    double nejvetsiSila() const;
};

// From the limits the game scores with: v² of each computed limit is
// kvadrat of the worked solution; a limit of 0 is drawn at rest.
SilyZatacky silyZatacky(const ReseniZatacky& reseni);

// The heading of the drawing of vmax (nejvyssi) or vmin, rich text: the speed
// as the worked solution prints it, km/h with one place, vmax rounded down
// and vmin up ("při v_max = 135,1 km/h"), with `oddelovac` as the decimal
// separator.
QString nadpisKresby(const ReseniZatacky& reseni, bool nejvyssi, QChar oddelovac);

// The sentence under a drawing that shows no car at a limit speed, rich text:
// why vmin is 0, that there is no upper limit, or that the curve cannot be
// driven. Empty for a drawing at a limit speed.
QString duvodKresby(const ReseniZatacky& reseni, bool nejvyssi);

} // namespace serpentik
