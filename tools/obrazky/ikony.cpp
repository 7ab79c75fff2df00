// SPDX-License-Identifier: MIT
#include "ikony.h"

#include "auto.h"
#include "kresleni.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace obrazky {

namespace {

    // Icons are designed on a 256-unit tile and scaled to the requested size.
    constexpr qreal navrh = 256;
    // The tile is inset 10 design units on every side. At 48 px that is about 1.9 px of
    // transparent margin, and half of the outline stroked on the tile edge at the end lies in that
    // margin.
    const QRectF dlazdice(10, 10, 236, 236);
    constexpr qreal zaobleni = 44;

    // One path serves as the fill, the clip and the final outline, so all three follow exactly the
    // same rounded edge.
    QPainterPath tvarDlazdice()
    {
        QPainterPath tvar;
        tvar.addRoundedRect(dlazdice, zaobleni, zaobleni);
        return tvar;
    }

    // This must run before anything is drawn, because every later coordinate is in 256-unit design
    // space. For example, velikost 48 gives a scale of 0.1875.
    void pripravMalire(QPainter& malir, int velikost)
    {
        malir.setRenderHint(QPainter::Antialiasing);
        malir.scale(velikost / navrh, velikost / navrh);
    }

    // A stroke width in design units, widened where needed so that it stays at
    // least nejmeneVPixelech pixels wide in the finished icon: thinner outlines
    // would vanish at 48 px.
    qreal cara(int velikost, qreal sirkaVNavrhu, qreal nejmeneVPixelech = 1.5)
    {
        // Worked example: at 48 px, 1.5 * 256 / 48 = 8, so a requested width of 5 becomes 8 units
        // (1.5 px) and 8 stays 8. At 256 px the floor is 1.5, so 5 and 8 are kept as given.
        return std::max(sirkaVNavrhu, nejmeneVPixelech * navrh / velikost);
    }

    void kresliSipku(QPainter& malir, QPointF od, QPointF kam, qreal sirka, const QColor& barva,
        const QColor& obrys, qreal sirkaObrysu)
    {
        // The direction is normalised so that every width below is measured in design units,
        // whatever the arrow's length.
        const QPointF smer = (kam - od) / std::hypot(kam.x() - od.x(), kam.y() - od.y());
        const QPointF kolmo(-smer.y(), smer.x());
        // The head is 2.6 shaft widths long; with sirka 18 it is 46.8 units.
        const qreal hrot = sirka * 2.6;
        const QPointF zakladHrotu = kam - smer * hrot;
        QPolygonF sipka;
        // The seven points trace one shaft edge, step out at the head base to 1.35 widths from the
        // axis, go to the tip and return symmetrically. The head is therefore 2.7 shaft widths
        // across, 48.6 units for sirka 18.
        sipka << od + kolmo * (sirka / 2) << zakladHrotu + kolmo * (sirka / 2)
              << zakladHrotu + kolmo * (sirka * 1.35) << kam << zakladHrotu - kolmo * (sirka * 1.35)
              << zakladHrotu - kolmo * (sirka / 2) << od - kolmo * (sirka / 2);
        QPainterPath cesta;
        cesta.addPolygon(sipka);
        cesta.closeSubpath();
        vyplnSObrysem(malir, cesta, barva, obrys, sirkaObrysu);
    }

} // namespace

QImage kresliIkonuSerpentiku(int velikost)
{
    QImage obrazek = novyObrazek(velikost, velikost);
    QPainter malir(&obrazek);
    pripravMalire(malir, velikost);

    const QPainterPath tile = tvarDlazdice();
    // The gradient runs from the tile's top edge (y 10) to its bottom edge (y 246).
    QLinearGradient trava(0, 10, 0, 246);
    trava.setColorAt(0.0, QColor(120, 210, 80));
    trava.setColorAt(1.0, QColor(40, 150, 50));
    malir.fillPath(tile, trava);

    malir.save();
    // The road and the car are clipped to the rounded tile. The restore before the outline keeps
    // the outline itself unclipped.
    malir.setClipPath(tile);
    // A hairpin-like bend from the bottom edge round to the right edge.
    QPainterPath trasa(QPointF(70, 270));
    // The path starts below the canvas at (70, 270) and ends right of it at x 270. The clip
    // therefore hides the flat pen caps at both ends.
    trasa.cubicTo(60, 160, 80, 80, 160, 78);
    trasa.cubicTo(210, 77, 230, 110, 270, 105);
    malir.setBrush(Qt::NoBrush);
    malir.setPen(QPen(QColor(235, 235, 235), 86, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    malir.drawPath(trasa);
    // The dark 74-wide road drawn over the light 86-wide stroke leaves a 6-unit verge on each
    // side.
    malir.setPen(QPen(QColor(28, 28, 32), 74, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    malir.drawPath(trasa);
    // Below 100 px the centre line is 10 units wide (about 1.9 px at 48) instead of 7, so it stays
    // visible. The dash pattern is in pen widths: 3 on, 2.2 off.
    QPen stredovaCara(Qt::white, velikost < 100 ? 10 : 7, Qt::CustomDashLine, Qt::FlatCap);
    stredovaCara.setDashPattern({ 3, 2.2 });
    malir.setPen(stredovaCara);
    malir.drawPath(trasa);

    constexpr qreal kde = 0.45;
    // angleAtPercent gives degrees counter-clockwise from 3 o'clock. It is negated when passed to
    // kresliAuto, which counts clockwise.
    const qreal uhel = trasa.angleAtPercent(kde);
    const qreal radiany = qDegreesToRadians(uhel);
    // With the on-screen tangent (cos, -sin), the vector (sin, cos) points to the right of the
    // direction of travel. The offset of 18 puts the car in the right half of the 74-wide road.
    const QPointF vpravo(std::sin(radiany), std::cos(radiany));
    kresliAuto(malir, trasa.pointAtPercent(kde) + vpravo * 18, -uhel, 78);
    malir.restore();

    // The outline is drawn after restore, so it is not clipped and straddles the tile edge.
    vyplnSObrysem(malir, tile, Qt::NoBrush, QColor(20, 80, 25), cara(velikost, 8));
    return obrazek;
}

QImage kresliIkonuKlouzadla(int velikost)
{
    QImage obrazek = novyObrazek(velikost, velikost);
    QPainter malir(&obrazek);
    pripravMalire(malir, velikost);

    const QPainterPath tile = tvarDlazdice();
    QLinearGradient nebe(0, 10, 0, 246);
    nebe.setColorAt(0.0, QColor(120, 185, 250));
    nebe.setColorAt(1.0, QColor(205, 232, 255));
    malir.fillPath(tile, nebe);

    malir.save();
    malir.setClipPath(tile);
    // The outline is 6 units at 256 px and is widened to 8 units at 48 px.
    const qreal obrys = cara(velikost, 6);

    // The plane rises to the right from its foot, as in the simulator.
    const QPointF pata(28, 206);
    const QPointF vrchol(228, 90);
    const QPointF roh(228, 206);
    // The ground strip runs from the wedge's base (y 206) to the canvas bottom; the clip cuts it
    // to the tile.
    malir.fillRect(QRectF(0, 206, navrh, 50), QColor(120, 90, 60));
    QPainterPath klin;
    klin.addPolygon(QPolygonF { pata, vrchol, roh });
    klin.closeSubpath();
    QLinearGradient drevo(pata, roh);
    drevo.setColorAt(0.0, QColor(230, 180, 100));
    drevo.setColorAt(1.0, QColor(190, 130, 60));
    vyplnSObrysem(malir, klin, drevo, QColor(90, 50, 15), obrys);

    // Angle mark at the foot.
    const qreal alfa = std::atan2(pata.y() - vrchol.y(), vrchol.x() - pata.x());
    malir.setPen(QPen(QColor(90, 50, 15), obrys, Qt::SolidLine, Qt::RoundCap));
    malir.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, counter-clockwise from 3 o'clock. Here alfa
    // = atan2(116, 200) ≈ 30.1°, giving a sweep of about 482 that runs from the base up to the
    // slope, radius 56.
    malir.drawArc(QRectF(pata.x() - 56, pata.y() - 56, 112, 112), 0, qRound(qRadiansToDegrees(alfa) * 16));

    // The block sits on the slope, its sides square to it.
    const QPointF nahoru(std::cos(alfa), -std::sin(alfa));
    // odSvahu is perpendicular to nahoru (their dot product is zero) and points up and to the
    // left, away from the slope surface.
    const QPointF odSvahu(-std::sin(alfa), -std::cos(alfa));
    // The slope is about hypot(200, 116) ≈ 231 units long, so the block covers roughly 118 to 190
    // units up from the foot.
    const QPointF spodek = pata + nahoru * 118;
    constexpr qreal delkaKvadru = 72;
    constexpr qreal vyskaKvadru = 48;
    QPolygonF kvadr { spodek, spodek + nahoru * delkaKvadru,
        spodek + nahoru * delkaKvadru + odSvahu * vyskaKvadru, spodek + odSvahu * vyskaKvadru };
    QPainterPath teleso;
    teleso.addPolygon(kvadr);
    teleso.closeSubpath();
    QLinearGradient cervena(spodek + odSvahu * vyskaKvadru, spodek);
    cervena.setColorAt(0.0, QColor(255, 90, 70));
    cervena.setColorAt(1.0, QColor(200, 20, 20));
    vyplnSObrysem(malir, teleso, cervena, QColor(90, 0, 0), obrys);

    // The arrow points down the slope, just above the block.
    const QPointF odsazeni = odSvahu * (vyskaKvadru + 30);
    // The arrow runs from near the block's upper end to 42 units below its lower corner, lifted 78
    // units (the 48 of the block plus a 30 gap) off the slope, so it points downhill.
    kresliSipku(malir, spodek + nahoru * (delkaKvadru - 2) + odsazeni, spodek - nahoru * 42 + odsazeni, 18,
        QColor(255, 215, 0), QColor(110, 70, 0), cara(velikost, 5));
    malir.restore();

    vyplnSObrysem(malir, tile, Qt::NoBrush, QColor(30, 70, 130), cara(velikost, 8));
    return obrazek;
}

QImage kresliLogo()
{
    constexpr int sirka = 127;
    constexpr int vyska = 100;
    QImage obrazek = novyObrazek(sirka, vyska);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);

    QPainterPath stit;
    // The 2 px inset leaves room for half of the 2.5-wide outline inside the fixed 127 x 100
    // image; the logo is not scaled.
    stit.addRoundedRect(QRectF(2, 2, sirka - 4, vyska - 4), 16, 16);
    QLinearGradient modra(0, 2, 0, vyska - 2);
    modra.setColorAt(0.0, QColor(40, 90, 200));
    modra.setColorAt(1.0, QColor(15, 40, 120));
    vyplnSObrysem(malir, stit, modra, QColor(5, 20, 70), 2.5);

    // A banked curve sweeping up across the badge, with a ball riding on it.
    malir.save();
    malir.setClipPath(stit);
    // The curve starts at x -5 and ends at x 132, outside the badge on both sides, so the clip
    // hides its flat caps.
    QPainterPath oblouk(QPointF(-5, 90));
    oblouk.cubicTo(45, 94, 90, 84, 132, 50);
    malir.setBrush(Qt::NoBrush);
    malir.setPen(QPen(QColor(255, 200, 0), 9, Qt::SolidLine, Qt::FlatCap));
    malir.drawPath(oblouk);
    malir.setPen(QPen(QColor(230, 40, 30), 3.5, Qt::SolidLine, Qt::FlatCap));
    // The yellow stroke reaches 4.5 below the centreline. The red one, 6.5 lower with a half-width
    // of 1.75, starts 4.75 below, leaving a 0.25 px gap.
    malir.drawPath(oblouk.translated(0, 6.5));
    // Restoring here leaves the letters and the ball unclipped.
    malir.restore();

    // Block letters S and K, built from thick strokes so no font is needed.
    QPainterPath s;
    s.moveTo(46, 20);
    s.cubicTo(41, 12, 20, 12, 20, 24);
    s.cubicTo(20, 35, 47, 32, 47, 45);
    s.cubicTo(47, 59, 24, 59, 17, 50);
    QPainterPath k;
    k.moveTo(62, 14);
    k.lineTo(62, 56);
    k.moveTo(89, 14);
    k.lineTo(65, 37);
    k.moveTo(74, 29);
    k.lineTo(91, 56);
    const QPointF posunPisma(5, 3);
    // All shadows are drawn in a first pass, so that no shadow of one letter falls on the white
    // strokes of the other.
    for (const QPainterPath* pismeno : { &s, &k }) {
        malir.setPen(QPen(QColor(5, 20, 70), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        malir.drawPath(pismeno->translated(posunPisma + QPointF(2, 2)));
    }
    for (const QPainterPath* pismeno : { &s, &k }) {
        malir.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        malir.drawPath(pismeno->translated(posunPisma));
    }

    constexpr qreal polohaKulicky = 0.88;
    constexpr qreal polomerKulicky = 6.5;
    const QPointF naOblouku = oblouk.pointAtPercent(polohaKulicky);
    const qreal radiany = qDegreesToRadians(oblouk.angleAtPercent(polohaKulicky));
    const QPointF nad(-std::sin(radiany), -std::cos(radiany)); // away from the curve, upwards
    // The highlight sits 2 units nearer the curve than the ball centre and 2 up and to the left of
    // it, with a radius of 8.45.
    QRadialGradient lesk(naOblouku + nad * 9 - QPointF(2, 2), polomerKulicky * 1.3);
    lesk.setColorAt(0.0, QColor(255, 150, 130));
    lesk.setColorAt(1.0, QColor(220, 30, 20));
    vyplnSObrysem(
        malir, kruh(naOblouku + nad * (4.5 + polomerKulicky), polomerKulicky), lesk, QColor(90, 0, 0), 1.5);
    return obrazek;
}

} // namespace obrazky
