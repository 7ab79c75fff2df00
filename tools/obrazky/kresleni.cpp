// SPDX-License-Identifier: MIT
#include "kresleni.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace obrazky {

QImage novyObrazek(int sirka, int vyska, const QColor& pozadi)
{
    // Premultiplied ARGB keeps transparency, and the default fill is transparent. The BMP outputs
    // are converted to 24-bit later.
    QImage obrazek(sirka, vyska, QImage::Format_ARGB32_Premultiplied);
    obrazek.fill(pozadi);
    return obrazek;
}

void vyplnSObrysem(
    QPainter& malir, const QPainterPath& tvar, const QBrush& vypln, const QColor& obrys, qreal sirkaObrysu)
{
    // save and restore leave the caller's pen and brush untouched. The pen is centred on the
    // shape's edge, so half of sirkaObrysu lies outside the shape. Passing Qt::NoBrush makes the
    // call draw only the outline.
    malir.save();
    malir.setPen(Qt::NoPen);
    malir.setBrush(vypln);
    malir.drawPath(tvar);
    malir.setBrush(Qt::NoBrush);
    malir.setPen(QPen(obrys, sirkaObrysu, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    malir.drawPath(tvar);
    malir.restore();
}

void svislyPrechod(QPainter& malir, const QRectF& plocha, const QColor& nahore, const QColor& dole)
{
    // The gradient runs from top-left to bottom-left, so it is vertical whatever the rectangle's x
    // position.
    QLinearGradient prechod(plocha.topLeft(), plocha.bottomLeft());
    prechod.setColorAt(0.0, nahore);
    prechod.setColorAt(1.0, dole);
    malir.fillRect(plocha, prechod);
}

QPainterPath kruh(QPointF stred, qreal polomer)
{
    QPainterPath cesta;
    cesta.addEllipse(stred, polomer, polomer);
    return cesta;
}

QPainterPath mrak(const QRectF& ramec)
{
    // Proportions of a friendly cartoon cloud; the puffs overlap so that the
    // united outline has no gaps.
    const qreal w = ramec.width();
    const qreal h = ramec.height();
    const qreal x = ramec.left();
    const qreal y = ramec.top();

    QPainterPath zaklad;
    // The base covers the lower 48 % of the frame, and its corner radius is half the base's
    // height, so both ends are semicircles.
    zaklad.addRoundedRect(QRectF(x, y + h * 0.52, w, h * 0.48), h * 0.24, h * 0.24);
    QPainterPath cesta = zaklad;
    cesta = cesta.united(kruh({ x + w * 0.27, y + h * 0.56 }, h * 0.30));
    // The middle puff's radius equals its centre height (0.40 h), so its top touches the frame's
    // top edge. The side puffs stay lower, the left one reaching 0.26 h.
    cesta = cesta.united(kruh({ x + w * 0.52, y + h * 0.40 }, h * 0.40));
    cesta = cesta.united(kruh({ x + w * 0.76, y + h * 0.58 }, h * 0.28));
    // simplified merges the overlapping pieces into one outline, so the stroke follows only the
    // outer edge.
    return cesta.simplified();
}

void kresliSlunce(QPainter& malir, QPointF stred, qreal polomerKotouce, qreal polomerPaprsku,
    qreal sirkaObrysu, bool sObliceje)
{
    const QColor zluta(255, 214, 10);
    const QColor oranzova(232, 110, 0);
    constexpr int pocetPaprsku = 12;

    QPainterPath paprsky;
    // Ray bases start one outline width outside the disc. The disc is filled and outlined after
    // the rays, so it covers where they meet.
    const qreal koren = polomerKotouce + sirkaObrysu;
    // 0.42 * π / 12 ≈ 0.11 rad, so each ray's base spans about 12.6° of the 30° between rays.
    const qreal polovinaUhlu = M_PI / pocetPaprsku * 0.42;
    for (int i = 0; i < pocetPaprsku; ++i) {
        const qreal uhel = 2 * M_PI * i / pocetPaprsku;
        QPolygonF paprsek;
        paprsek << stred + QPointF(std::cos(uhel - polovinaUhlu), std::sin(uhel - polovinaUhlu)) * koren
                << stred + QPointF(std::cos(uhel), std::sin(uhel)) * polomerPaprsku
                << stred + QPointF(std::cos(uhel + polovinaUhlu), std::sin(uhel + polovinaUhlu)) * koren;
        paprsky.addPolygon(paprsek);
        paprsky.closeSubpath();
    }
    vyplnSObrysem(malir, paprsky, QColor(255, 190, 20), oranzova, sirkaObrysu);

    // The bright centre of the glow is shifted up and left by 0.35 r, and its radius of 1.4 r
    // reaches past the far edge.
    QRadialGradient zare(stred - QPointF(polomerKotouce, polomerKotouce) * 0.35, polomerKotouce * 1.4);
    zare.setColorAt(0.0, QColor(255, 245, 150));
    zare.setColorAt(1.0, zluta);
    vyplnSObrysem(malir, kruh(stred, polomerKotouce), zare, oranzova, sirkaObrysu);

    if (!sObliceje)
        return;
    const qreal r = polomerKotouce;
    malir.save();
    malir.setPen(Qt::NoPen);
    malir.setBrush(QColor(120, 60, 0));
    malir.drawEllipse(stred + QPointF(-0.36 * r, -0.22 * r), 0.11 * r, 0.15 * r);
    malir.drawEllipse(stred + QPointF(0.36 * r, -0.22 * r), 0.11 * r, 0.15 * r);
    malir.setBrush(QColor(255, 140, 90, 170));
    malir.drawEllipse(stred + QPointF(-0.58 * r, 0.18 * r), 0.16 * r, 0.11 * r);
    malir.drawEllipse(stred + QPointF(0.58 * r, 0.18 * r), 0.16 * r, 0.11 * r);
    malir.setBrush(Qt::NoBrush);
    // The mouth line is 0.12 r wide, but never under 1 px; for r 12.5 it is 1.5.
    malir.setPen(QPen(QColor(120, 60, 0), qMax<qreal>(1.0, r * 0.12), Qt::SolidLine, Qt::RoundCap));
    const QRectF usmev(stred.x() - 0.45 * r, stred.y() - 0.25 * r, 0.9 * r, 0.75 * r);
    // The arc runs from 20° to 160° below 3 o'clock (angles are in sixteenths of a degree,
    // negative clockwise), which is the lower curve of a smile.
    malir.drawArc(usmev, -20 * 16, -140 * 16);
    malir.restore();
}

void kresliVlocku(QPainter& malir, QPointF stred, qreal polomer, qreal sirkaCary, const QColor& barva,
    const QColor& obrys, qreal sirkaObrysu)
{
    QPainterPath ramena;
    for (int i = 0; i < 6; ++i) {
        // With y pointing down, −π/2 makes the first arm point straight up.
        const qreal uhel = M_PI / 3 * i - M_PI / 2;
        const QPointF smer(std::cos(uhel), std::sin(uhel));
        ramena.moveTo(stred);
        ramena.lineTo(stred + smer * polomer);
        // Side branches at 45 % and 72 % of the arm, pointing outwards.
        for (const qreal podil : { 0.45, 0.72 }) {
            const QPointF koren = stred + smer * (polomer * podil);
            // The inner branch pair is 0.34 of the radius long, and the outer pair 0.24.
            const qreal delka = polomer * (podil < 0.5 ? 0.34 : 0.24);
            for (const qreal odklon : { -M_PI / 3, M_PI / 3 }) {
                const QPointF vetev(std::cos(uhel + odklon), std::sin(uhel + odklon));
                ramena.moveTo(koren);
                ramena.lineTo(koren + vetev * delka);
            }
        }
    }
    malir.save();
    malir.setBrush(Qt::NoBrush);
    // This wider pass leaves sirkaObrysu of the outline colour showing on each side of the
    // coloured line drawn over it.
    malir.setPen(QPen(obrys, sirkaCary + 2 * sirkaObrysu, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    malir.drawPath(ramena);
    malir.setPen(QPen(barva, sirkaCary, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    malir.drawPath(ramena);
    malir.setPen(Qt::NoPen);
    malir.setBrush(barva);
    // The centre dot covers the spot where the six arms' round caps overlap.
    malir.drawEllipse(stred, sirkaCary * 1.1, sirkaCary * 1.1);
    malir.restore();
}

void kresliSnehovouHvezdicku(QPainter& malir, QPointF stred, qreal polomer)
{
    QPainterPath cary;
    for (int i = 0; i < 3; ++i) {
        // Three lines through the centre, 60° apart, give six points, the first of them vertical.
        const qreal uhel = M_PI / 3 * i + M_PI / 2;
        const QPointF smer(std::cos(uhel) * polomer, std::sin(uhel) * polomer);
        cary.moveTo(stred - smer);
        cary.lineTo(stred + smer);
    }
    malir.save();
    malir.setBrush(Qt::NoBrush);
    malir.setPen(QPen(QColor(70, 130, 210), 2.0, Qt::SolidLine, Qt::RoundCap));
    malir.drawPath(cary);
    malir.setPen(QPen(Qt::white, 0.9, Qt::SolidLine, Qt::RoundCap));
    malir.drawPath(cary);
    malir.restore();
}

} // namespace obrazky
