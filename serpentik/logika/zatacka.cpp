// SPDX-License-Identifier: MIT
#include "zatacka.h"

#include "cisla.h"
#include "nahoda.h"

#include <cmath>
#include <numbers>

namespace serpentik {

namespace {

    // The ground's y and the sketch's width, both in pixels of the 150 x 150 surface.
    constexpr int vyskaZeme = 130;
    constexpr int sirkaSklonu = 150;

} // namespace

double uhelVRadianech(int stupne) { return stupne / 180.0 * std::numbers::pi; }

Zatacka zatackaZHodnot(int r, int stupne, int k)
{
    Zatacka z;
    z.r = r;
    z.stupne = stupne;
    z.uhelKlopeni = uhelVRadianech(stupne);
    z.k = k;
    z.f = k / 100.0;
    return z;
}

Zatacka vylosujZatacku()
{
    znovuZasej();
    // For stupne of 0 or above tan(-angle) is 0 or below, so the first positive k drawn is kept;
    // only an outward tilt can make the loop draw again.
    const int r = nahodne(400) + 20;
    const int stupne = nahodne(56) - 10;
    const double vnejsiSklon = std::tan(-uhelVRadianech(stupne));
    int k = 0;
    do {
        k = nahodne(60) + 5;
    } while (k / 100.0 <= vnejsiSklon);
    return zatackaZHodnot(r, stupne, k);
}

ObrazkyTreni obrazkyTreni(int k)
{
    // Tested from the lowest band up; each band holds its lower bound.
    if (k < 10)
        return { QStringLiteral("snih.bmp"), QStringLiteral("sjetenaledu.bmp") };
    if (k < 15)
        return { QStringLiteral("snih.bmp"), QStringLiteral("sjetenaasfaltu.bmp") };
    if (k < 20)
        return { QStringLiteral("dest.bmp"), QStringLiteral("sjetenaasfaltu.bmp") };
    if (k < 25)
        return { QStringLiteral("dest.bmp"), QStringLiteral("kvalitninaasfaltu.bmp") };
    if (k < 30)
        return { QStringLiteral("oblacno.bmp"), QStringLiteral("sjetenaasfaltu.bmp") };
    if (k < 35)
        return { QStringLiteral("slunce.bmp"), QStringLiteral("sjetenaasfaltu.bmp") };
    if (k < 40)
        return { QStringLiteral("oblacno.bmp"), QStringLiteral("kvalitninaasfaltu.bmp") };
    // k from 40 to 49 shares this pair, a band twice as wide as the ones below it.
    if (k < 50)
        return { QStringLiteral("slunce.bmp"), QStringLiteral("kvalitninaasfaltu.bmp") };
    if (k < 55)
        return { QStringLiteral("oblacno.bmp"), QStringLiteral("kvalitninagume.bmp") };
    return { QStringLiteral("slunce.bmp"), QStringLiteral("kvalitninagume.bmp") };
}

CaraSklonu caraZeme() { return { QPoint(0, vyskaZeme), QPoint(sirkaSklonu, vyskaZeme) }; }

CaraSklonu caraSilnice(double beta)
{
    // E.g. 15°: tan ≈ 0,268, times 150 ≈ 40,2, h = 40, road (0,130) to (150,90); -10°: h ≈ -26,4
    // rounds to -26, road (150,130) to (0,104), the left end raised.
    const int h = static_cast<int>(platforma::zaokrouhli(std::tan(beta) * sirkaSklonu));
    if (beta > 0)
        return { QPoint(0, vyskaZeme), QPoint(sirkaSklonu, vyskaZeme - h) };
    return { QPoint(sirkaSklonu, vyskaZeme), QPoint(0, vyskaZeme + h) };
}

// E.g. r = 419 gives 209 pixels, r = 20 gives 10.
int polomerKruhu(int r) { return r / 2; }

QString popisekCislaZatacky(int n, int posledniZatacka)
{
    QString text = QString::number(n);
    if (n == posledniZatacka)
        text += QStringLiteral("-POSLEDNÍ");
    return text;
}

} // namespace serpentik
