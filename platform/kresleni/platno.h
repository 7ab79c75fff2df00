// SPDX-License-Identifier: MIT
#pragma once
// A drawing surface: a bitmap with a pen, a font colour and a current point,
// drawn by a rasteriser of our own so that every pixel is exact and the same
// on every machine.
//
// Contracts the programs rely on:
// - A line runs from the current point to its target and excludes the target
//   pixel; the target becomes the current point.
// - A pen of width w > 1 covers a round-cornered square of side w around
//   every pixel the 1-pixel line covers, whatever its colour, so drawing a
//   figure again in white erases it to the last pixel.
// - A text stands with its top-left corner at the point given, on an opaque
//   box of the brush colour (white) as wide as its advance and as tall as the
//   font; it is drawn without anti-aliasing, in the font colour only.
// - Everything is clipped at the edges of the bitmap.

#include "krokycary.h"
#include "pokryti.h"
#include "vykreslenetexty.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace platforma {

class Platno {
public:
    // A white bitmap of the given size.
    explicit Platno(int sirka = 0, int vyska = 0);

    int sirka() const { return m_obraz.width(); }
    int vyska() const { return m_obraz.height(); }
    const QImage& obraz() const { return m_obraz; }
    // Replaces the bitmap (a loaded picture); the drawing state stays.
    void nastavObraz(const QImage& obraz);
    void zmenVelikost(int sirka, int vyska);

    QColor barvaPera() const { return m_barvaPera; }
    int sirkaPera() const { return m_sirkaPera; }
    void nastavPero(const QColor& barva);
    void nastavPero(const QColor& barva, int sirka);
    void nastavSirkuPera(int sirka);
    QColor barvaPisma() const { return m_barvaPisma; }
    void nastavBarvuPisma(const QColor& barva) { m_barvaPisma = barva; }
    QColor barvaStetce() const { return m_barvaStetce; }
    void nastavBarvuStetce(const QColor& barva) { m_barvaStetce = barva; }
    QFont pismo() const { return m_texty.pismo(); }
    void nastavPismo(const QFont& pismo);
    QPoint aktualniBod() const { return m_bod; }

    QColor pixel(int x, int y) const;
    void nastavPixel(int x, int y, const QColor& barva);

    void presunNa(int x, int y);
    void caraNa(int x, int y);
    // The part inside oblast of the line caraNa(x, y) would draw: the same
    // pixels there, none elsewhere. The target becomes the current point.
    void castCary(int x, int y, const QRect& oblast);
    // Lines drawn with the pen as presunNa and caraNa would draw them one
    // after another, each from its first point to its second, except that a
    // pixel several of them cover is written once. The current point ends
    // at the last line's end.
    void cary(std::span<const QLine> cary);
    // An ellipse in the box spanned by two opposite corners, filled with the
    // brush and outlined with the pen. Its centre is the middle of the box
    // and its radii half the box's sides, so the corners (-h, h) and (h, -h)
    // give a circle of radius h around the origin.
    void elipsa(int x1, int y1, int x2, int y2);
    // The rectangle from (x1, y1) to (x2, y2), the far edges excluded,
    // filled with the brush colour.
    void vyplnObdelnik(int x1, int y1, int x2, int y2);
    void vyplnCele();
    void text(int x, int y, const QString& text);
    QSize rozmerTextu(const QString& text) const;

    // The box of every change since the last call (or since the bitmap was
    // made), empty when nothing changed.
    QRect zmenenoOdMinule();

    // Called after every change, with the rectangle that may have changed.
    void nastavPriZmene(std::function<void(const QRect&)> priZmene) { m_priZmene = std::move(priZmene); }

private:
    void ohlas(const QRect& oblast);

    QImage m_obraz;
    QColor m_barvaPera = Qt::black;
    int m_sirkaPera = 1;
    QColor m_barvaPisma = Qt::black;
    QColor m_barvaStetce = Qt::white;
    mutable VykresleneTexty m_texty;
    QPoint m_bod;
    std::function<void(const QRect&)> m_priZmene;
    QRect m_zmeneno;
    // Working rows of the line being drawn, kept to spare an allocation per line.
    std::vector<int> m_radkyOd;
    std::vector<int> m_radkyPo;
    // The runs of the lines drawn together by cary().
    Pokryti m_pokryti;
    std::vector<KrokyCary> m_krokyCar;
};

} // namespace platforma
