// SPDX-License-Identifier: MIT
#include "zatacka.h"

#include "cisla.h"
#include "nahoda.h"

#include <cmath>
#include <numbers>

namespace serpentik {

namespace {

    constexpr int vyskaZeme = 130;
    constexpr int sirkaSklonu = 150;

} // namespace

double uhelVRadianech(int stupne) { return stupne / 180.0 * std::numbers::pi; }

Zatacka vylosujZatacku()
{
    platforma::znovuZasej();
    Zatacka z;
    z.r = platforma::nahodne(400) + 20;
    z.stupne = platforma::nahodne(56) - 10;
    z.uhelKlopeni = uhelVRadianech(z.stupne);
    const double vnejsiSklon = std::tan(-z.uhelKlopeni);
    do {
        z.k = platforma::nahodne(60) + 5;
        z.f = z.k / 100.0;
    } while (z.f <= vnejsiSklon);
    return z;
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
    if (k < 50)
        return { QStringLiteral("slunce.bmp"), QStringLiteral("kvalitninaasfaltu.bmp") };
    if (k < 55)
        return { QStringLiteral("oblacno.bmp"), QStringLiteral("kvalitninagume.bmp") };
    return { QStringLiteral("slunce.bmp"), QStringLiteral("kvalitninagume.bmp") };
}

CaraSklonu caraZeme() { return { QPoint(0, vyskaZeme), QPoint(sirkaSklonu, vyskaZeme) }; }

CaraSklonu caraSilnice(double beta)
{
    const int h = static_cast<int>(platforma::zaokrouhli(std::tan(beta) * sirkaSklonu));
    if (beta > 0)
        return { QPoint(0, vyskaZeme), QPoint(sirkaSklonu, vyskaZeme - h) };
    return { QPoint(sirkaSklonu, vyskaZeme), QPoint(0, vyskaZeme + h) };
}

int polomerKruhu(int r) { return r / 2; }

QString popisekCislaZatacky(int n, int posledniZatacka)
{
    QString text = QString::number(n);
    if (n == posledniZatacka)
        text += QStringLiteral("-POSLEDNÍ");
    return text;
}

} // namespace serpentik
