// SPDX-License-Identifier: MIT
#include "pocasi.h"

#include "kresleni.h"

#include <QPainter>
#include <QPen>

namespace obrazky {

namespace {

    constexpr qreal obrys = 1.6; // outline width of the main shapes, in pixels
    // Every weather picture is square; this rectangle covers the whole canvas.
    const QRectF celaPlocha(0, 0, velikostPiktogramu, velikostPiktogramu);

    QPainterPath kapka(QPointF spicka, qreal vyska)
    {
        // A raindrop: a pointed top above a round belly of diameter 0.6 * vyska.
        const qreal r = vyska * 0.3;
        const QPointF stred = spicka + QPointF(0, vyska - r);
        QPainterPath cesta(spicka);
        // The right flank runs from the tip to the belly's 3 o'clock point.
        cesta.cubicTo(
            spicka + QPointF(r * 0.35, vyska * 0.35), stred + QPointF(r, -r * 0.55), stred + QPointF(r, 0));
        // A sweep of −180° goes clockwise on screen from 3 o'clock through the bottom to 9
        // o'clock. The left flank then mirrors the right one back to the tip.
        cesta.arcTo(QRectF(stred.x() - r, stred.y() - r, 2 * r, 2 * r), 0, -180);
        cesta.cubicTo(stred + QPointF(-r, -r * 0.55), spicka + QPointF(-r * 0.35, vyska * 0.35), spicka);
        cesta.closeSubpath();
        return cesta;
    }

} // namespace

QImage kresliJasno()
{
    QImage obrazek = novyObrazek(velikostPiktogramu, velikostPiktogramu, Qt::white);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);
    svislyPrechod(malir, celaPlocha, QColor(30, 120, 235), QColor(150, 210, 255));
    // The disc has radius 12.5 and the rays reach 23, which stays inside the canvas's half-width
    // of 25.
    kresliSlunce(malir, { 25, 25 }, 12.5, 23, obrys, true);
    return obrazek;
}

QImage kresliSnih()
{
    QImage obrazek = novyObrazek(velikostPiktogramu, velikostPiktogramu, Qt::white);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);
    svislyPrechod(malir, celaPlocha, QColor(200, 225, 250), QColor(240, 248, 255));

    // Snow lying on the ground: two soft drifts.
    QPainterPath zavej;
    // The drifts start at y 43 and are closed along the bottom edge, so only their top curve shows
    // as an outline.
    zavej.moveTo(0, 43);
    zavej.cubicTo(12, 37, 22, 41, 30, 43);
    zavej.cubicTo(38, 39, 46, 38, 50, 41);
    zavej.lineTo(50, 50);
    zavej.lineTo(0, 50);
    zavej.closeSubpath();
    vyplnSObrysem(malir, zavej, Qt::white, QColor(150, 190, 230), 1.2);

    // Small flakes sit near the four corners, clear of the large crystal at the centre.
    for (const QPointF& kde : { QPointF(6, 6), QPointF(44, 6), QPointF(5, 31), QPointF(45, 30) })
        kresliSnehovouHvezdicku(malir, kde, 4.2);

    kresliVlocku(malir, { 25, 23 }, 17, 3.0, QColor(0, 215, 240), QColor(0, 70, 160), 1.2);
    return obrazek;
}

QImage kresliDest()
{
    QImage obrazek = novyObrazek(velikostPiktogramu, velikostPiktogramu, Qt::white);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);
    svislyPrechod(malir, celaPlocha, QColor(150, 160, 175), QColor(215, 225, 235));

    struct Kapka {
        QPointF spicka;
        qreal vyska;
    };
    // Some drop tips begin above the cloud's bottom edge (y 28). Because the cloud is drawn after
    // the drops, it hides those tips.
    const Kapka kapky[] = {
        { { 10, 27 }, 9 },
        { { 22, 30 }, 10 },
        { { 34, 27 }, 9 },
        { { 43, 33 }, 8 },
        { { 15, 39 }, 9 },
        { { 28, 41 }, 8.5 },
        { { 39, 42 }, 7.5 },
        { { 5, 40 }, 7.5 },
    };
    const QColor modra(25, 110, 255);
    for (const Kapka& k : kapky) {
        // Each drop's gradient spans from its tip to its bottom, so every drop shades the same way
        // whatever its size.
        QLinearGradient lesk(k.spicka, k.spicka + QPointF(0, k.vyska));
        lesk.setColorAt(0.0, QColor(120, 190, 255));
        lesk.setColorAt(1.0, modra);
        vyplnSObrysem(malir, kapka(k.spicka, k.vyska), lesk, QColor(0, 40, 140), 1.2);
    }

    QLinearGradient seda(0, 2, 0, 28);
    seda.setColorAt(0.0, QColor(175, 180, 188));
    seda.setColorAt(1.0, QColor(110, 116, 126));
    vyplnSObrysem(malir, mrak(QRectF(2, 2, 46, 26)), seda, QColor(50, 55, 65), obrys);
    return obrazek;
}

QImage kresliOblacno()
{
    QImage obrazek = novyObrazek(velikostPiktogramu, velikostPiktogramu, Qt::white);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);
    svislyPrechod(malir, celaPlocha, QColor(60, 140, 235), QColor(165, 210, 250));

    // The sun is drawn before the cloud, so the cloud covers its lower right part.
    kresliSlunce(malir, { 18, 18 }, 10, 17.5, obrys, false);

    QLinearGradient bila(0, 20, 0, 46);
    bila.setColorAt(0.0, Qt::white);
    bila.setColorAt(1.0, QColor(215, 225, 238));
    vyplnSObrysem(malir, mrak(QRectF(10, 19, 39, 27)), bila, QColor(90, 105, 125), obrys);
    return obrazek;
}

} // namespace obrazky
