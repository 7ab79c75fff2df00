// SPDX-License-Identifier: MIT
#pragma once

// Drawing pieces shared by several pictures: the canvas, outlined shapes, the
// sun, the cloud and the snow crystal. Sizes and positions are in pixels of
// the picture being drawn (fractions allowed, the painter antialiases).

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QBrush;
class QPainter;

namespace obrazky {

// A canvas filled with one colour; transparent unless a colour is given.
QImage novyObrazek(int sirka, int vyska, const QColor& pozadi = Qt::transparent);

// Fills the shape, then strokes its outline with round joins over the fill.
void vyplnSObrysem(
    QPainter& malir, const QPainterPath& tvar, const QBrush& vypln, const QColor& obrys, qreal sirkaObrysu);

// Fills the rectangle with a vertical gradient from the top colour to the
// bottom colour.
void svislyPrechod(QPainter& malir, const QRectF& plocha, const QColor& nahore, const QColor& dole);

QPainterPath kruh(QPointF stred, qreal polomer);

// A cumulus cloud that fills the frame: three puffs on a flat rounded base.
QPainterPath mrak(const QRectF& ramec);

// A yellow sun with triangular rays reaching out to polomerPaprsku (they cover
// the ring between the disc and that radius); a smiling face when asked.
void kresliSlunce(QPainter& malir, QPointF stred, qreal polomerKotouce, qreal polomerPaprsku,
    qreal sirkaObrysu, bool sObliceje);

// A six-armed snow crystal, each arm with two pairs of side branches; the
// outline colour is drawn under the crystal, sirkaObrysu wider than its lines.
void kresliVlocku(QPainter& malir, QPointF stred, qreal polomer, qreal sirkaCary, const QColor& barva,
    const QColor& obrys, qreal sirkaObrysu);

// A small falling snowflake: three white crossing strokes with a blue rim.
void kresliSnehovouHvezdicku(QPainter& malir, QPointF stred, qreal polomer);

} // namespace obrazky
