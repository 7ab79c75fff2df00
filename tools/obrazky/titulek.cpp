// SPDX-License-Identifier: MIT
#include "titulek.h"

#include "auto.h"
#include "kresleni.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

#include <cmath>

namespace obrazky {

namespace {

    constexpr int sirkaTitulku = 300;
    constexpr int vyskaTitulku = 100;

    QPainterPath trasaSilnice()
    {
        // Enters at the left edge, swings up, down and up again, leaves at the right.
        QPainterPath trasa(QPointF(-20, 80));
        // The centre line runs from x = -20 to x = 320, past both edges of the 300 px picture, so
        // the flat-capped road strokes end outside it and no squared-off road end shows.
        trasa.cubicTo(35, 96, 40, 16, 100, 20);
        trasa.cubicTo(160, 24, 145, 86, 200, 84);
        trasa.cubicTo(250, 82, 250, 22, 320, 26);
        return trasa;
    }

    // A translucent dark ellipse, shifted down and right by 0.35 and 0.45 of the radius, goes
    // first as the tree's shadow; save and restore keep its pen and brush from reaching the crown.
    void kresliStrom(QPainter& malir, QPointF stred, qreal polomer)
    {
        malir.save();
        malir.setPen(Qt::NoPen);
        malir.setBrush(QColor(0, 60, 0, 90));
        malir.drawEllipse(stred + QPointF(polomer * 0.35, polomer * 0.45), polomer, polomer * 0.8);
        malir.restore();
        QRadialGradient koruna(stred - QPointF(polomer, polomer) * 0.4, polomer * 1.3);
        koruna.setColorAt(0.0, QColor(120, 210, 80));
        koruna.setColorAt(1.0, QColor(20, 110, 30));
        // The crown is one circle of the given radius merged with two smaller ones to its lower
        // left and lower right, lit by a gradient whose centre sits up and to the left.
        QPainterPath tvar = kruh(stred, polomer);
        tvar = tvar.united(kruh(stred + QPointF(-polomer * 0.55, polomer * 0.25), polomer * 0.65));
        tvar = tvar.united(kruh(stred + QPointF(polomer * 0.55, polomer * 0.3), polomer * 0.6));
        vyplnSObrysem(malir, tvar.simplified(), koruna, QColor(10, 60, 15), 1.2);
    }

    void kresliKvetiny(QPainter& malir)
    {
        struct Kvet {
            QPointF kde;
            QColor barva;
        };
        const Kvet kvety[] = {
            { { 14, 12 }, Qt::white },
            { { 22, 18 }, QColor(255, 220, 0) },
            { { 60, 88 }, Qt::white },
            { { 70, 80 }, QColor(255, 120, 200) },
            { { 128, 60 }, QColor(255, 220, 0) },
            { { 136, 52 }, Qt::white },
            { { 186, 26 }, Qt::white },
            { { 196, 34 }, QColor(255, 120, 200) },
            { { 283, 76 }, QColor(255, 220, 0) },
            { { 292, 86 }, Qt::white },
            { { 232, 94 }, Qt::white },
            { { 96, 46 }, QColor(255, 120, 200) },
        };
        malir.save();
        for (const Kvet& k : kvety) {
            malir.setPen(Qt::NoPen);
            malir.setBrush(k.barva);
            // Four petals sit on the diagonals around the centre: i = 0 gives (-1.3, -1.3), 1
            // gives (1.3, -1.3), 2 gives (-1.3, 1.3) and 3 gives (1.3, 1.3).
            for (int i = 0; i < 4; ++i) {
                const QPointF posun(i % 2 ? 1.3 : -1.3, i / 2 ? 1.3 : -1.3);
                malir.drawEllipse(k.kde + posun, 1.2, 1.2);
            }
            malir.setBrush(QColor(240, 150, 0));
            malir.drawEllipse(k.kde, 1.0, 1.0);
        }
        malir.restore();
    }

} // namespace

// Layers are painted back to front: meadow, stripes and flowers, then the road over them, then the
// trees and last the car, so each later layer covers the earlier ones.
QImage kresliTitulek()
{
    QImage obrazek = novyObrazek(sirkaTitulku, vyskaTitulku, Qt::white);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);

    svislyPrechod(malir, QRectF(0, 0, sirkaTitulku, vyskaTitulku), QColor(110, 200, 70), QColor(60, 160, 50));
    // Mown stripes across the meadow.
    for (int i = 0; i < 8; ++i)
        malir.fillRect(QRectF(i * 40, 0, 20, vyskaTitulku), QColor(255, 255, 255, 14));
    kresliKvetiny(malir);

    const QPainterPath trasa = trasaSilnice();
    malir.setBrush(Qt::NoBrush);
    // Three strokes of narrowing width on the same path build the road's edges: the 27 px grey
    // leaves 1 px of the 29 px dark green on each side, and the 23 px asphalt leaves 2 px of grey
    // shoulder.
    malir.setPen(QPen(QColor(20, 60, 15), 29, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    malir.drawPath(trasa);
    malir.setPen(QPen(QColor(140, 140, 140), 27, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    malir.drawPath(trasa);
    malir.setPen(QPen(QColor(25, 25, 28), 23, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    malir.drawPath(trasa);
    QPen stredovaCara(Qt::white, 2, Qt::CustomDashLine, Qt::FlatCap);
    stredovaCara.setDashPattern({ 4, 3 }); // in pen widths: 8 px dash, 6 px gap
    malir.setPen(stredovaCara);
    malir.drawPath(trasa);

    kresliStrom(malir, { 20, 38 }, 9);
    kresliStrom(malir, { 160, 13 }, 8);
    kresliStrom(malir, { 110, 78 }, 10);
    kresliStrom(malir, { 222, 28 }, 8.5);
    kresliStrom(malir, { 270, 86 }, 6.5);
    kresliStrom(malir, { 55, 11 }, 6);

    // The car keeps to the right-hand lane, half way along the visible road.
    constexpr qreal kde = 0.56;
    constexpr qreal odsazeniDoPruhu = 5.5;
    // The angle is in degrees, counter-clockwise with y up. Turning the heading a quarter turn to
    // the right on the y-down screen gives (sin, cos). At 0°, heading right, that is (0, 1), so
    // the car moves 5.5 px down into its lane. The angle is negated because screen rotations run
    // clockwise.
    const QPointF naOse = trasa.pointAtPercent(kde);
    const qreal uhel = trasa.angleAtPercent(kde); // counter-clockwise, y up
    const qreal radiany = qDegreesToRadians(uhel);
    const QPointF vpravo(std::sin(radiany), std::cos(radiany)); // right of the direction on screen
    kresliAuto(malir, naOse + vpravo * odsazeniDoPruhu, -uhel, 20);
    return obrazek;
}

QImage kresliVlajku()
{
    // Crisp pixels: at 16 x 16 antialiasing would only smear the squares.
    QImage obrazek = novyObrazek(16, 16);
    QPainter malir(&obrazek);
    malir.fillRect(QRect(0, 0, 2, 16), QColor(60, 60, 60));
    malir.fillRect(QRect(0, 0, 1, 16), QColor(20, 20, 20));
    // The cloth spans x 2 to 15 and y 1 to 11. The 3 x 3 grid of 3 px squares covers x 3 to 14 and
    // y 2 to 10, which leaves a black margin of 1 px around it. White goes where row + column is
    // even, six squares in all.
    malir.fillRect(QRect(2, 1, 14, 11), Qt::black);
    constexpr int ctverec = 3;
    for (int radek = 0; radek < 3; ++radek)
        for (int sloupec = 0; sloupec < 4; ++sloupec)
            if ((radek + sloupec) % 2 == 0)
                malir.fillRect(
                    QRect(3 + sloupec * ctverec, 2 + radek * ctverec, ctverec, ctverec), Qt::white);
    return obrazek;
}

} // namespace obrazky
