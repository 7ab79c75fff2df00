// SPDX-License-Identifier: MIT
// A detail of the drawing surface, included only inside kresleni/ (scripts/kontrola-zdroju.sh checks):
// platno.h includes it for the members Platno holds by value, so its names are seen where platno.h is, but
// no code outside kresleni/ uses them.
#pragma once
// The texts a drawing surface has written, kept as their finished boxes: a
// text is shaped and rasterised once for its font and colours, and every
// later writing of it is a copy of the box. The simulator writes the same
// four force names on every step of a slide. A new text, like the time
// written on every step, is put together from its characters where that
// gives the same pixels.

#include "slozenetexty.h"

#include <QCache>
#include <QFont>
#include <QHash>
#include <QHashFunctions>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

namespace platforma {

class VykresleneTexty {
public:
    explicit VykresleneTexty(const QFont& pismo);

    const QFont& pismo() const { return m_pismo; }
    // Another font forgets every box drawn in the old one.
    void nastavPismo(const QFont& pismo);

    // The text's advance and the font's height, in pixels.
    QSize rozmer(const QString& text);
    // The text's box: filled with the brush colour (opaque), the glyphs on it
    // in the font colour (ARGB), without anti-aliasing. Valid until the next
    // call.
    const QImage& box(const QString& text, QRgb barvaPisma, QRgb barvaStetce);

    // The box drawn afresh, bypassing the store.
    static QImage vykresli(const QFont& pismo, const QString& text, QRgb barvaPisma, QRgb barvaStetce);

private:
    // uctari: the baseline below the top of the box, in pixels.
    static QImage vykresli(
        const QFont& pismo, QSize rozmer, int uctari, const QString& text, QRgb barvaPisma, QRgb barvaStetce);

    struct Klic {
        QString text;
        QRgb barvaPisma;
        QRgb barvaStetce;
        friend bool operator==(const Klic&, const Klic&) = default;
        friend size_t qHash(const Klic& klic, size_t seme = 0)
        {
            return qHashMulti(seme, klic.text, klic.barvaPisma, klic.barvaStetce);
        }
    };

    QFont m_pismo;
    int m_vyskaPisma = 0;
    int m_uctari = 0;
    // Bounded by their pixels (the cost of each box), least recently used
    // first out: the time text of a slide is new on every step and must not
    // grow the store.
    QCache<Klic, QImage> m_boxy;
    QHash<QString, int> m_sirky;
    QImage m_velky;
    SlozeneTexty m_slozene;
};

} // namespace platforma
