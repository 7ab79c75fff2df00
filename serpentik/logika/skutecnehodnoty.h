// SPDX-License-Identifier: MIT
#pragma once
// The true values of a curve's worked solution (from r, the whole-degree
// angle, f and g = 9,81, with no rounding), each held between two exact
// decimal numbers a hair's breadth apart. A printed figure is the true value
// rounded to its places exactly when both ends round to it; where they do
// not, the figure is one digit too short to be sure of.

#include "desetinne.h"
#include "reseni.h"

namespace serpentik {

// lo <= x <= hi; invalid where a step did not fit or has no true value.
struct Rozsah {
    platforma::Desetinne dolni;
    platforma::Desetinne horni;

    bool platny() const { return dolni.platne() && horni.platne(); }
    // Whether every number between the ends rounds to `vytisteno` on its places.
    bool zaokrouhlujeNa(const platforma::Desetinne& vytisteno, platforma::Smer smer) const;
    // Whether both ends round to the same figure on `mist` places.
    bool rozhodne(int mist, platforma::Smer smer) const;
};

// A limit's steps, as KrokyMeze has them: tg β ± f, 1 ∓ f·tg β, v² in
// m²/s², v in m/s and km/h. Only a computed limit has the last three.
struct SkutecnaMez {
    Rozsah citatel;
    Rozsah jmenovatel;
    Rozsah kvadrat;
    Rozsah ms;
    Rozsah kmh;
};

struct SkutecneHodnoty {
    Rozsah tg; // tg β, or tg |β| on a road tilted outwards
    Rozsah ft; // f·tg β
    SkutecnaMez vmax;
    SkutecnaMez vmin;
};

SkutecneHodnoty skutecneHodnoty(const ReseniZatacky& z);

} // namespace serpentik
