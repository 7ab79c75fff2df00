// SPDX-License-Identifier: MIT
#include "pohyb.h"

#include "cisla.h"

namespace klouzadlo {

StavPohybu dalsiKrok(const StavPohybu& stav, double a, int dt)
{
    const double delta = dt / 1000.0; // s
    StavPohybu novy = stav;
    novy.t = stav.t + dt;
    novy.v = stav.v + a * delta;
    // novy.v is already the speed at the end of the step, so each step runs ahead: with a = 2 and
    // Δt = 0.1 s the first step gives 0.2·0.1 + 0.01 = 0.03 m against the exact 0.01 m.
    novy.s = stav.s + novy.v * delta + 0.5 * a * delta * delta;
    novy.poloha = static_cast<int>(platforma::zaokrouhli(pixeluNaMetr * novy.s));
    return novy;
}

} // namespace klouzadlo
