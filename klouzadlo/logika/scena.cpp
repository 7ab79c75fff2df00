#include "scena.h"

#include "cisla.h"

#include <cmath>

namespace klouzadlo {

namespace {

int r(double x)
{
    return static_cast<int>(platforma::zaokrouhli(x));
}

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
        scena.telo[k] = {{100 + r(i * c), 400 - r(i * s)},
                         {r(100 + i * c - 20 * s), r(400 - i * s - 20 * c)}};
    }
    scena.horniHrana = {{r(100 + p * c - 21 * s), r(400 - p * s - 21 * c)},
                        {r(100 + (p + 50) * c - 21 * s), r(400 - (p + 50) * s - 21 * c)}};

    // The middle of the block, one pixel higher than the geometric middle.
    const Bod C{r(100 + (p + 25) * c - 10 * s), r(399 - (p + 25) * s - 10 * c)};
    scena.C = C;
    scena.G = {C.x, r(C.y + Fg)};
    scena.N = {r(C.x + F1 * c), r(C.y + Fg - F1 * s)};
    scena.D = {r(C.x - F1 * c), r(C.y + F1 * s)};
    scena.T = {r(C.x + Ft * c), r(C.y - Ft * s)};
    scena.E = {r(C.x + (Ft - F1) * c), r(C.y - (Ft - F1) * s)};

    scena.textFg = {C.x + 5, scena.G.y - 40};
    scena.textFn = {scena.N.x + 5, scena.N.y - 15};
    scena.textF1 = {scena.D.x, scena.D.y - 30};
    scena.textFt = {scena.T.x, scena.T.y - 20};
    return scena;
}

const ScenaBloku& PosledniScena::pro(int p, double alfa, double Fg, double F1, double Ft)
{
    const Vstup vstup{p, alfa, Fg, F1, Ft};
    if (m_vstup != vstup) {
        m_scena = scenaBloku(p, alfa, Fg, F1, Ft);
        m_vstup = vstup;
    }
    return m_scena;
}

Trojuhelnik trojuhelnikRoviny(double alfa, int zakladna)
{
    return {zakladna, r(std::sin(alfa) * zakladna), r(std::cos(alfa) * zakladna)};
}

} // namespace klouzadlo
