// SPDX-License-Identifier: MIT
#include "scena.h"

#include "cisla.h"

#include <cmath>

namespace klouzadlo {

namespace {

    int r(double x) { return static_cast<int>(platforma::zaokrouhli(x)); }

    // The upper edge lies a pixel further off the slope than the body's lines
    // reach.
    constexpr int odstupHrany = tloustkaBloku + 1;

} // namespace

ScenaBloku scenaBloku(int p, double alfa, double Fg, double F1, double Ft)
{
    const double c = std::cos(alfa);
    const double s = std::sin(alfa);
    ScenaBloku scena;

    // The foot end of each line rounds the offsets alone, the outer end the
    // whole sum: with halves going to even the two can differ by a pixel.
    for (int k = 0; k < caryBloku; ++k) {
        const int i = p + k;
        scena.telo[k] = { { pata.x + r(i * c), pata.y - r(i * s) },
            { r(pata.x + i * c - tloustkaBloku * s), r(pata.y - i * s - tloustkaBloku * c) } };
    }
    const int horniKonec = p + delkaBloku;
    scena.horniHrana = { { r(pata.x + p * c - odstupHrany * s), r(pata.y - p * s - odstupHrany * c) },
        { r(pata.x + horniKonec * c - odstupHrany * s), r(pata.y - horniKonec * s - odstupHrany * c) } };

    // The middle of the block, one pixel higher than the geometric middle.
    const int stredPodel = p + delkaBloku / 2;
    const int stredNapric = tloustkaBloku / 2;
    const Bod C { r(pata.x + stredPodel * c - stredNapric * s),
        r(pata.y - 1 - stredPodel * s - stredNapric * c) };
    scena.C = C;
    scena.G = { C.x, r(C.y + Fg) };
    scena.N = { r(C.x + F1 * c), r(C.y + Fg - F1 * s) };
    scena.D = { r(C.x - F1 * c), r(C.y + F1 * s) };
    scena.T = { r(C.x + Ft * c), r(C.y - Ft * s) };
    scena.E = { r(C.x + (Ft - F1) * c), r(C.y - (Ft - F1) * s) };

    scena.textFg = { C.x + 5, scena.G.y - 40 };
    scena.textFn = { scena.N.x + 5, scena.N.y - 15 };
    scena.textF1 = { scena.D.x, scena.D.y - 30 };
    scena.textFt = { scena.T.x, scena.T.y - 20 };
    return scena;
}

const ScenaBloku& PosledniScena::pro(int p, double alfa, double Fg, double F1, double Ft)
{
    const Vstup vstup { p, alfa, Fg, F1, Ft };
    if (m_vstup != vstup) {
        m_scena = scenaBloku(p, alfa, Fg, F1, Ft);
        m_vstup = vstup;
    }
    return m_scena;
}

Trojuhelnik trojuhelnikRoviny(double alfa, int zakladna)
{
    return { zakladna, r(std::sin(alfa) * zakladna), r(std::cos(alfa) * zakladna) };
}

} // namespace klouzadlo
