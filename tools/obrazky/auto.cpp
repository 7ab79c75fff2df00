// SPDX-License-Identifier: MIT
#include "auto.h"

#include "kresleni.h"

#include <QPainter>
#include <QPen>

namespace obrazky {

// Draws the car centred on stred, turned by uhelStupne degrees and scaled so its length is delka.
void kresliAuto(QPainter& malir, const QPointF& stred, double uhelStupne, double delka)
{
    // Drawn in car units: the car is 20 long and 11 wide, nose towards +x.
    const qreal meritko = delka / 20.0;
    malir.save();
    malir.translate(stred);
    malir.rotate(uhelStupne);
    malir.scale(meritko, meritko);
    // Outline width in car units, so it scales together with the car.
    const qreal obrys = 1.1;

    malir.setPen(QPen(Qt::black, obrys * 0.8));
    malir.setBrush(QColor(20, 20, 20));
    // Tyres come first so that the body painted over them hides their inner part: each spans y
    // from 4.5 to 7.5 off the axis, 2 units outside the body's edge at 5.5.
    for (const qreal x : { -6.5, 6.0 })
        for (const qreal y : { -6.0, 6.0 })
            malir.drawRoundedRect(QRectF(x - 2.5, y - 1.5, 5, 3), 1, 1);

    QPainterPath karoserie;
    karoserie.addRoundedRect(QRectF(-10, -5.5, 20, 11), 3.5, 3.5);
    // The gradient runs across the width, lighter on the −y side.
    QLinearGradient lak(0, -5.5, 0, 5.5);
    lak.setColorAt(0.0, QColor(255, 80, 70));
    lak.setColorAt(0.5, QColor(230, 20, 20));
    lak.setColorAt(1.0, QColor(170, 0, 0));
    vyplnSObrysem(malir, karoserie, lak, QColor(60, 0, 0), obrys);

    // Windscreen in front of the roof, rear window behind it.
    QPainterPath predniSklo;
    predniSklo.moveTo(1.5, -4.2);
    predniSklo.lineTo(5.0, -3.6);
    predniSklo.quadTo(6.2, 0, 5.0, 3.6);
    predniSklo.lineTo(1.5, 4.2);
    predniSklo.closeSubpath();
    vyplnSObrysem(malir, predniSklo, QColor(120, 200, 255), QColor(20, 40, 80), obrys * 0.6);
    QPainterPath zadniSklo;
    zadniSklo.moveTo(-4.5, -3.8);
    zadniSklo.lineTo(-6.8, -3.2);
    zadniSklo.quadTo(-7.5, 0, -6.8, 3.2);
    zadniSklo.lineTo(-4.5, 3.8);
    zadniSklo.closeSubpath();
    vyplnSObrysem(malir, zadniSklo, QColor(90, 160, 220), QColor(20, 40, 80), obrys * 0.6);

    // A white racing stripe and yellow headlights.
    malir.setPen(Qt::NoPen);
    malir.setBrush(QColor(255, 255, 255, 230));
    malir.drawRect(QRectF(-4.5, -1.0, 6.0, 2.0));
    malir.drawRect(QRectF(6.3, -1.0, 3.2, 2.0));
    malir.setBrush(QColor(255, 230, 60));
    malir.drawEllipse(QPointF(9.2, -3.6), 0.9, 1.1);
    malir.drawEllipse(QPointF(9.2, 3.6), 0.9, 1.1);
    // Returns the caller's transform, pen and brush, saved on entry.
    malir.restore();
}

} // namespace obrazky
