// SPDX-License-Identifier: MIT
// A detail of the drawing surface, included only inside kresleni/ (scripts/kontrola-zdroju.sh checks):
// platno.h includes it for the members Platno holds by value, so its names are seen where platno.h is, but
// no code outside kresleni/ uses them.
#pragma once
// Texts put together from their characters. A text drawn whole is shaped
// and rasterised on every drawing; one made of characters drawn once each
// is only copied. That gives the same pixels only where the whole text
// would place every glyph at the sum of the advances before it, rounded
// down to a whole pixel, in the same shape at any fraction of a pixel: no
// kerning and no ligature between neighbours, one font for all, glyphs
// without grey edges. Those conditions are checked once per character and
// per pair met; a text that fails any of them is left to be drawn whole.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

namespace platforma {

class SlozeneTexty {
public:
    // The font (without anti-aliasing), its height and the baseline below
    // the top of the box; forgets every character of the previous font.
    void nastavPismo(const QFont& pismo, int vyska, int uctari);

    // The text's advance in pixels when it can be put together, otherwise
    // nothing.
    std::optional<int> sirka(const QString& text);

    // Draws the glyphs of a text that sirka() accepted onto box (filled with
    // the background, as tall as the font) in the opaque colour barva.
    void vykresli(QImage& box, const QString& text, QRgb barva) const;

private:
    struct Znak {
        bool pouzitelny = false;
        int sirka64 = 0; // the advance in 64ths of a pixel
        quint32 glyf = 0;
        // The covered pixels of the glyph drawn okraj pixels from the left
        // of a box as tall as the font, as runs.
        struct Usek {
            int y;
            int od;
            int po; // exclusive
        };
        std::vector<Usek> useky;
    };

    const Znak& znak(char16_t c);
    // The text drawn at okraj + zlomek pixels from the left of a
    // transparent box as tall as the font.
    QImage maska(const QString& text, qreal zlomek) const;
    static bool jenPlne(const QImage& maska);
    bool dvojice(char16_t a, char16_t b);

    QFont m_pismo;
    int m_vyska = 0;
    int m_uctari = 0;
    int m_okraj = 0; // room for glyphs reaching beyond their advance
    QHash<char16_t, Znak> m_znaky;
    QHash<quint32, bool> m_dvojice;
};

} // namespace platforma
