// SPDX-License-Identifier: MIT
#include "slozenetexty.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace platforma {

namespace {

    // The glyphs and their positions as Qt shapes the text: empty when the
    // text needs more than one font.
    QGlyphRun tvarovani(const QFont& pismo, const QString& text)
    {
        // One line is laid out for the whole text; text that Qt splits across several fonts gives
        // several glyph runs, and then an empty run is returned.
        QTextLayout rozvrzeni(text, pismo);
        rozvrzeni.beginLayout();
        rozvrzeni.createLine();
        rozvrzeni.endLayout();
        const QList<QGlyphRun> behy = rozvrzeni.glyphRuns();
        return behy.size() == 1 ? behy.first() : QGlyphRun();
    }

} // namespace

void SlozeneTexty::nastavPismo(const QFont& pismo, int vyska, int uctari)
{
    // A new font voids every cached glyph and pair. The margin equals the font height, so a glyph
    // that overhangs its advance by up to that much on either side still lands inside the mask.
    m_pismo = pismo;
    m_vyska = vyska;
    m_uctari = uctari;
    m_okraj = vyska;
    m_znaky.clear();
    m_dvojice.clear();
}

const SlozeneTexty::Znak& SlozeneTexty::znak(char16_t c)
{
    // Each character is measured and rasterised once. The returned reference points into m_znaky
    // and is only good until the next insertion there.
    auto nalezeny = m_znaky.constFind(c);
    if (nalezeny != m_znaky.constEnd())
        return *nalezeny;

    Znak novy;
    const QString text(QChar { c });
    const qreal sirka = QFontMetricsF(m_pismo).horizontalAdvance(text);
    const QGlyphRun beh = tvarovani(m_pismo, text);
    // Advances come in 64ths of a pixel.
    if (sirka >= 0 && sirka * 64 == std::floor(sirka * 64) && beh.glyphIndexes().size() == 1) {
        novy.sirka64 = int(sirka * 64);
        novy.glyf = beh.glyphIndexes().first();
        const QImage cela = maska(text, 0.0);
        // Only fully opaque or fully transparent pixels are accepted, so the glyph's shape can be
        // stored as plain runs.
        novy.pouzitelny = jenPlne(cela);
        // A text places each glyph at a pen position with a fraction of a
        // pixel; it must land where the whole pixel below it would put it,
        // in the same shape.
        for (const qreal zlomek : { 1.0 / 64, 0.25, 0.5, 0.75, 63.0 / 64 })
            novy.pouzitelny = novy.pouzitelny && maska(text, zlomek) == cela;
        // Each run is stored as row, first column and one-past-last column, in mask coordinates
        // that include the left margin m_okraj.
        for (int y = 0; y < cela.height(); ++y) {
            const auto* radek = reinterpret_cast<const QRgb*>(cela.constScanLine(y));
            for (int x = 0; x < cela.width();) {
                if (!qAlpha(radek[x])) {
                    ++x;
                    continue;
                }
                const int od = x;
                while (x < cela.width() && qAlpha(radek[x]))
                    ++x;
                novy.useky.push_back({ y, od, x });
            }
        }
    }
    // A refused character is stored too, so it is not measured again.
    return *m_znaky.insert(c, novy);
}

QImage SlozeneTexty::maska(const QString& text, qreal zlomek) const
{
    // The mask is the rounded advance plus a margin on each side, and at least one row high. The
    // text sits on baseline m_uctari, shifted right by the margin plus the fraction.
    QImage maska(QFontMetrics(m_pismo).horizontalAdvance(text) + 2 * m_okraj, std::max(m_vyska, 1),
        QImage::Format_ARGB32_Premultiplied);
    maska.fill(Qt::transparent);
    QPainter malir(&maska);
    malir.setRenderHint(QPainter::TextAntialiasing, false);
    malir.setRenderHint(QPainter::Antialiasing, false);
    malir.setFont(m_pismo);
    malir.setPen(Qt::black);
    malir.drawText(QPointF(m_okraj + zlomek, m_uctari), text);
    return maska;
}

bool SlozeneTexty::jenPlne(const QImage& maska)
{
    for (int y = 0; y < maska.height(); ++y) {
        const auto* radek = reinterpret_cast<const QRgb*>(maska.constScanLine(y));
        for (int x = 0; x < maska.width(); ++x)
            if (qAlpha(radek[x]) != 0 && qAlpha(radek[x]) != 255)
                return false;
    }
    return true;
}

bool SlozeneTexty::dvojice(char16_t a, char16_t b)
{
    // The first character goes in the high 16 bits and the second in the low 16 bits.
    const quint32 klic = (quint32(a) << 16) | b;
    auto nalezena = m_dvojice.constFind(klic);
    if (nalezena != m_dvojice.constEnd())
        return *nalezena;

    // Copies: the second lookup may add to the store and move the first.
    const Znak prvni = znak(a);
    const Znak druhy = znak(b);
    const QString text = QString(QChar(a)) + QChar(b);
    const QGlyphRun beh = tvarovani(m_pismo, text);
    // A pair may be drawn glyph by glyph only when shaping keeps both glyphs and sets the second
    // exactly one advance after the first, with the pair's width equal to the sum.
    const bool samostatne = beh.glyphIndexes().size() == 2 && beh.glyphIndexes().at(0) == prvni.glyf
        && beh.glyphIndexes().at(1) == druhy.glyf
        && (beh.positions().at(1).x() - beh.positions().at(0).x()) * 64 == prvni.sirka64
        && QFontMetricsF(m_pismo).horizontalAdvance(text) * 64 == prvni.sirka64 + druhy.sirka64;
    m_dvojice.insert(klic, samostatne);
    return samostatne;
}

std::optional<int> SlozeneTexty::sirka(const QString& text)
{
    // The sum is in 64ths of a pixel, so it is exact. For example, 480 (7.5 px) rounds to
    // (480+32)>>6 = 8, and 464 (7.25 px) rounds to 7.
    qint64 soucet64 = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Printable ASCII only: other scripts and marks shape in context.
        if (c < 0x20 || c > 0x7e || !znak(c).pouzitelny)
            return std::nullopt;
        if (i > 0 && !dvojice(text.at(i - 1).unicode(), c))
            return std::nullopt;
        soucet64 += znak(c).sirka64;
    }
    // Rounded as QFontMetrics rounds the sum, halves up.
    return int((soucet64 + 32) >> 6);
}

void SlozeneTexty::vykresli(QImage& box, const QString& text, QRgb barva) const
{
    if (box.isNull())
        return;
    uchar* const bity = box.bits();
    const qsizetype radek = box.bytesPerLine();
    const int sirka = box.width();
    const int vyska = box.height();
    qint64 pero64 = 0;
    for (const QChar znakTextu : text) {
        // Each character must already be cached, as a successful sirka(text) leaves it, because
        // this lookup is dereferenced unchecked.
        const Znak& z = *m_znaky.constFind(znakTextu.unicode());
        // Whole-pixel pen position minus the margin the runs carry. With pero64 = 480 and m_okraj
        // = 12, levy is -5, so a run starting at 14 lands at column 9.
        const int levy = int(pero64 >> 6) - m_okraj;
        for (const Znak::Usek& usek : z.useky) {
            const int od = std::max(levy + usek.od, 0);
            const int po = std::min(levy + usek.po, sirka);
            // Runs are clipped to the box's width and height, with po exclusive.
            if (usek.y < vyska && od < po) {
                auto* const pixely = reinterpret_cast<QRgb*>(bity + usek.y * radek);
                std::fill(pixely + od, pixely + po, barva);
            }
        }
        pero64 += z.sirka64;
    }
}

} // namespace platforma
