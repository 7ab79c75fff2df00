// SPDX-License-Identifier: MIT
#include "pneumatiky.h"

#include "kresleni.h"
#include "pocasi.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace obrazky {

namespace {

    // This is the side of every tyre picture; all the coordinates below assume it.
    constexpr int strana = velikostPiktogramu;
    constexpr qreal obrys = 1.4; // outline width in pixels
    // The wheel's bottom is at y 38.5, below the road edge at horizont, so the wheel stands on the
    // surface drawn before it.
    const QPointF stredKola(25, 24);
    constexpr qreal polomerKola = 14.5;
    constexpr qreal horizont = 27; // top of the road surface the wheel stands on

    enum class Pneu { Sjeta, Zavodni };

    void kresliStin(QPainter& malir)
    {
        malir.save();
        malir.setPen(Qt::NoPen);
        malir.setBrush(QColor(0, 0, 0, 110));
        // The shadow ellipse sits 1 px right of the wheel and 0.5 px below its bottom. It is drawn
        // first, so the wheel hides its upper half.
        malir.drawEllipse(
            QPointF(stredKola.x() + 1, stredKola.y() + polomerKola + 0.5), polomerKola * 0.95, 2.6);
        malir.restore();
    }

    // Each tooth adds four points: up at 8 % of its angular step, a flat top to 62 %, and down at
    // 70 %. The notch then runs from 70 % to the next tooth. With 18 teeth the step is 20° and
    // each tooth top spans 10.8°.
    QPainterPath zubatyObvod(QPointF stred, qreal vnejsi, qreal hloubka, int pocetZubu)
    {
        // Tread blocks: every tooth is a flat block with a notch after it.
        QPolygonF body;
        for (int i = 0; i < pocetZubu; ++i) {
            const qreal krok = 2 * M_PI / pocetZubu;
            const qreal a = krok * i;
            const auto bod
                = [&](qreal uhel, qreal r) { return stred + QPointF(std::cos(uhel), std::sin(uhel)) * r; };
            body << bod(a, vnejsi - hloubka) << bod(a + krok * 0.08, vnejsi) << bod(a + krok * 0.62, vnejsi)
                 << bod(a + krok * 0.70, vnejsi - hloubka);
        }
        QPainterPath cesta;
        cesta.addPolygon(body);
        cesta.closeSubpath();
        return cesta;
    }

    void kresliSjeteKolo(QPainter& malir)
    {
        const QPointF s = stredKola;
        const qreal r = polomerKola;

        // Faded rubber, worn smooth all round.
        QRadialGradient guma(s, r);
        // Stops begin at 0.70, so the inner 70 % of the radius is one flat shade and only the
        // outer band brightens.
        guma.setColorAt(0.70, QColor(70, 70, 72));
        guma.setColorAt(1.00, QColor(105, 105, 108));
        vyplnSObrysem(malir, kruh(s, r), guma, QColor(25, 25, 25), obrys);

        // Cracks in the sidewall.
        malir.save();
        malir.setPen(QPen(QColor(150, 150, 150), 0.9, Qt::SolidLine, Qt::RoundCap));
        // The angles are in radians. Each crack starts at 0.93 r and runs 4 px inwards with a 0.9
        // px kink to the side.
        for (const qreal uhel : { -2.4, -1.2, 0.35, 1.9, 2.9 }) {
            const QPointF smer(std::cos(uhel), std::sin(uhel));
            const QPointF kolmo(-smer.y(), smer.x());
            const QPointF a = s + smer * (r * 0.93);
            malir.drawPolyline(QPolygonF { a, a - smer * 2.2 + kolmo * 0.9, a - smer * 4.0 });
        }
        malir.restore();

        // Plain steel wheel with four bolts.
        QRadialGradient ocel(s - QPointF(3, 3), r * 0.6);
        ocel.setColorAt(0.0, QColor(215, 218, 222));
        ocel.setColorAt(1.0, QColor(140, 145, 152));
        vyplnSObrysem(malir, kruh(s, r * 0.55), ocel, QColor(40, 40, 45), obrys);
        malir.save();
        malir.setPen(QPen(QColor(70, 72, 78), 1.0));
        malir.setBrush(QColor(175, 178, 184));
        malir.drawEllipse(s, r * 0.22, r * 0.22);
        malir.setPen(Qt::NoPen);
        malir.setBrush(QColor(45, 45, 50));
        for (int i = 0; i < 4; ++i) {
            const qreal uhel = M_PI / 2 * i + M_PI / 4;
            // The bolts sit at 45°, 135° and so on, at 0.37 r ≈ 5.4 px, between the hub (about 3.2
            // px) and the rim (about 8 px).
            malir.drawEllipse(s + QPointF(std::cos(uhel), std::sin(uhel)) * (r * 0.37), 1.1, 1.1);
        }
        // A brown rust stain tells the wheel is old.
        malir.setBrush(QColor(150, 80, 30, 150));
        malir.drawEllipse(s + QPointF(r * 0.28, r * 0.30), 1.8, 1.3);
        malir.restore();
    }

    void kresliZavodniKolo(QPainter& malir)
    {
        const QPointF s = stredKola;
        const qreal r = polomerKola;

        QRadialGradient guma(s, r);
        guma.setColorAt(0.70, QColor(10, 10, 12));
        guma.setColorAt(1.00, QColor(35, 35, 38));
        // The tread's outer edge is at r + 0.5 = 15 and its notches at 12.4, so the tyre reaches
        // slightly past the worn one's radius.
        vyplnSObrysem(malir, zubatyObvod(s, r + 0.5, 2.6, 18), guma, QColor(0, 0, 0), obrys);

        // Bright sidewall ring, as on racing tyres.
        malir.save();
        malir.setBrush(Qt::NoBrush);
        malir.setPen(QPen(QColor(255, 210, 0), 1.6));
        malir.drawEllipse(s, r * 0.72, r * 0.72);
        malir.restore();

        // Polished alloy wheel with five spokes and a red centre cap.
        vyplnSObrysem(malir, kruh(s, r * 0.58), QColor(30, 30, 34), QColor(0, 0, 0), 0.8);
        QPainterPath paprsky;
        for (int i = 0; i < 5; ++i) {
            const qreal uhel = 2 * M_PI / 5 * i - M_PI / 2;
            const QPointF smer(std::cos(uhel), std::sin(uhel));
            const QPointF kolmo(-smer.y(), smer.x());
            QPolygonF paprsek;
            // Each spoke widens from 3.2 px at the hub to 5.2 px at 0.55 r.
            paprsek << s + kolmo * 1.6 << s + smer * (r * 0.55) + kolmo * 2.6
                    << s + smer * (r * 0.55) - kolmo * 2.6 << s - kolmo * 1.6;
            paprsky.addPolygon(paprsek);
            paprsky.closeSubpath();
        }
        // The spokes end at 0.55 r, inside the 0.44–0.56 r rim ring, so uniting them gives one
        // connected shape. simplified then lets the outline follow only its outer edge.
        QPainterPath obruc = kruh(s, r * 0.56).subtracted(kruh(s, r * 0.44));
        QLinearGradient chrom(s - QPointF(r, r) * 0.5, s + QPointF(r, r) * 0.5);
        chrom.setColorAt(0.0, QColor(255, 255, 255));
        chrom.setColorAt(1.0, QColor(160, 170, 185));
        vyplnSObrysem(malir, paprsky.united(obruc).simplified(), chrom, QColor(60, 65, 75), 0.8);
        // The cap of radius 0.17 r covers the point where all five spokes meet.
        vyplnSObrysem(malir, kruh(s, r * 0.17), QColor(230, 20, 20), QColor(90, 0, 0), 0.9);
    }

    void kresliKolo(QPainter& malir, Pneu pneu)
    {
        // The shadow is drawn before either wheel so that the wheel covers its upper half.
        kresliStin(malir);
        if (pneu == Pneu::Sjeta)
            kresliSjeteKolo(malir);
        else
            kresliZavodniKolo(malir);
    }

    void kresliTravu(QPainter& malir, qreal nahore, qreal dole)
    {
        const QRectF plocha(0, nahore, strana, dole - nahore);
        svislyPrechod(malir, plocha, QColor(80, 185, 65), QColor(45, 150, 45));
        // Lighter mown stripes keep the grass from looking like a flat board.
        malir.save();
        malir.setClipRect(plocha);
        // The stripes start at x -2 and repeat every 10 px, each 5 px wide. The clip keeps them
        // inside the grass band.
        for (int i = 0; i < 6; ++i)
            malir.fillRect(QRectF(i * 10 - 2, nahore, 5, dole - nahore), QColor(255, 255, 255, 22));
        malir.restore();
    }

    // By default the asphalt runs from nahore to the bottom of the picture.
    void kresliAsfalt(QPainter& malir, qreal nahore, qreal dole = strana)
    {
        svislyPrechod(
            malir, QRectF(0, nahore, strana, dole - nahore), QColor(105, 105, 110), QColor(80, 80, 86));
        // Fixed grit speckles: an evenly scattered pattern, not random.
        malir.save();
        malir.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            // Since 37 and 50 share no factor, the 40 specks fall in 40 different columns. Rows
            // are i * 23 mod 19, spread over the band with a 1 px margin. For example, i 1 gives x
            // 37.5 and row 4.
            const qreal x = (i * 37 % 50) + 0.5;
            const qreal y = nahore + 1 + (i * 23 % 19) * (dole - nahore - 2) / 19.0;
            malir.setBrush(i % 2 ? QColor(130, 130, 136) : QColor(55, 55, 60));
            malir.drawRect(QRectF(x, y, 1, 1));
        }
        malir.restore();
    }

    void kresliOkrajSilnice(QPainter& malir)
    {
        // The white line spans y 25.5 to 27.7, straddling horizont, so it hides the seam between
        // grass and asphalt.
        malir.fillRect(QRectF(0, horizont - 1.5, strana, 2.2), QColor(245, 245, 245));
    }

    QImage obrazekNaAsfaltu(Pneu pneu)
    {
        QImage obrazek = novyObrazek(strana, strana, Qt::white);
        QPainter malir(&obrazek);
        malir.setRenderHint(QPainter::Antialiasing);
        // The order matters: grass, then asphalt, then the edge line over their seam, then the
        // wheel on top.
        kresliTravu(malir, 0, horizont);
        kresliAsfalt(malir, horizont);
        kresliOkrajSilnice(malir);
        kresliKolo(malir, pneu);
        return obrazek;
    }

} // namespace

QImage kresliSjetouNaLedu()
{
    QImage obrazek = novyObrazek(strana, strana, Qt::white);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);

    // A snowy hillside under a winter sky, a shining sheet of ice in front.
    svislyPrechod(malir, QRectF(0, 0, strana, horizont), QColor(175, 205, 240), QColor(225, 238, 252));
    QPainterPath kopce;
    // The path runs from x -1 to 51 so its stroked ends lie off the picture. It closes at horizont
    // + 1, where the ice drawn next covers its bottom edge.
    kopce.moveTo(-1, horizont + 1);
    kopce.lineTo(-1, 16);
    kopce.cubicTo(10, 8, 20, 12, 27, 16);
    kopce.cubicTo(34, 10, 44, 9, 51, 13);
    kopce.lineTo(51, horizont + 1);
    kopce.closeSubpath();
    vyplnSObrysem(malir, kopce, Qt::white, QColor(120, 170, 225), 1.0);

    QLinearGradient led(0, horizont, 0, strana);
    led.setColorAt(0.0, QColor(150, 220, 250));
    led.setColorAt(1.0, QColor(90, 185, 240));
    malir.fillRect(QRectF(0, horizont, strana, strana - horizont), led);
    // A dark line marks the far edge of the ice.
    malir.fillRect(QRectF(0, horizont - 0.5, strana, 1.2), QColor(70, 140, 200));
    malir.save();
    malir.setPen(QPen(QColor(255, 255, 255, 235), 1.3, Qt::SolidLine, Qt::RoundCap));
    malir.drawLine(QPointF(2, 46), QPointF(10, 38));
    malir.drawLine(QPointF(6, 48), QPointF(11, 43));
    malir.drawLine(QPointF(38, 47), QPointF(46, 39));
    malir.drawLine(QPointF(43, 48.5), QPointF(48, 43.5));
    malir.drawLine(QPointF(22, 48), QPointF(26, 44));
    malir.restore();

    // Snow heaped at the edges of the ice.
    QPainterPath kupky;
    // Both heaps are centred beyond the side edges, so only their inner parts show.
    kupky.addEllipse(QPointF(-2, 50), 9, 5);
    kupky.addEllipse(QPointF(52, 49), 8, 4.5);
    vyplnSObrysem(malir, kupky.simplified(), Qt::white, QColor(120, 170, 225), 1.0);

    for (const QPointF& kde : { QPointF(5, 5), QPointF(45, 5), QPointF(18, 4.5), QPointF(33, 4) })
        kresliSnehovouHvezdicku(malir, kde, 3.4);
    // The wheel is drawn last so that it lies over the ice.
    kresliKolo(malir, Pneu::Sjeta);
    return obrazek;
}

QImage kresliSjetouNaAsfaltu() { return obrazekNaAsfaltu(Pneu::Sjeta); }

QImage kresliKvalitniNaAsfaltu() { return obrazekNaAsfaltu(Pneu::Zavodni); }

QImage kresliKvalitniNaTrati()
{
    QImage obrazek = novyObrazek(strana, strana, Qt::white);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);

    // Grass beyond the track, the track, the kerb at its near edge, grass again.
    constexpr qreal obrubnikNahore = 41;
    constexpr qreal obrubnikDole = 47;
    kresliTravu(malir, 0, horizont);
    // The asphalt here stops at the kerb instead of the picture's bottom, and grass fills the
    // space below the kerb.
    kresliAsfalt(malir, horizont, obrubnikNahore);
    kresliTravu(malir, obrubnikDole, strana);
    kresliOkrajSilnice(malir);

    constexpr qreal sirkaBloku = 6;
    // Starting at i = -1 makes the slanted first block fill x 0 to 2. Each block is a
    // parallelogram whose top is shifted 2 px right. Even i gives red; odd i, including -1 where i
    // % 2 is -1, gives white.
    for (int i = -1; i * sirkaBloku < strana; ++i) {
        QPolygonF blok;
        blok << QPointF(i * sirkaBloku + 2, obrubnikNahore)
             << QPointF((i + 1) * sirkaBloku + 2, obrubnikNahore)
             << QPointF((i + 1) * sirkaBloku, obrubnikDole) << QPointF(i * sirkaBloku, obrubnikDole);
        malir.setPen(Qt::NoPen);
        malir.setBrush(i % 2 ? QColor(255, 255, 255) : QColor(225, 20, 25));
        malir.drawPolygon(blok);
    }
    // Thin dark lines sharpen the kerb's top and bottom edges.
    malir.fillRect(QRectF(0, obrubnikNahore - 0.5, strana, 1), QColor(40, 40, 45));
    malir.fillRect(QRectF(0, obrubnikDole - 0.5, strana, 1), QColor(20, 80, 20));
    kresliKolo(malir, Pneu::Zavodni);
    return obrazek;
}

} // namespace obrazky
