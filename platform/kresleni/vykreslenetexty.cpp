// SPDX-License-Identifier: MIT
#include "vykreslenetexty.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace platforma {

namespace {

    // About a quarter of a megabyte of boxes: the fixed texts of a scene and the
    // last few dozen changing ones.
    constexpr qsizetype pixeluBoxu = 64 * 1024;
    // The advances of as many different texts; the store then starts afresh.
    constexpr qsizetype sirekTextu = 512;

} // namespace

// The store's capacity is counted in pixels, the cost each box is inserted with.
VykresleneTexty::VykresleneTexty(const QFont& pismo)
    : m_boxy(pixeluBoxu)
{
    nastavPismo(pismo);
}

void VykresleneTexty::nastavPismo(const QFont& pismo)
{
    // m_vyskaPisma is zero only before the first call, so the constructor always takes this
    // branch; the style strategy is compared besides the font itself.
    if (!m_vyskaPisma || !(pismo == m_pismo) || pismo.styleStrategy() != m_pismo.styleStrategy()) {
        m_pismo = pismo;
        const QFontMetrics miry(m_pismo);
        m_vyskaPisma = miry.height();
        m_uctari = miry.ascent();
        // Boxes, widths and composed characters all belong to the old font, so all three are
        // dropped.
        m_boxy.clear();
        m_sirky.clear();
        m_slozene.nastavPismo(m_pismo, m_vyskaPisma, m_uctari);
    }
}

QSize VykresleneTexty::rozmer(const QString& text)
{
    auto sirka = m_sirky.constFind(text);
    if (sirka == m_sirky.constEnd()) {
        // At 512 texts the whole table is emptied rather than one entry evicted.
        if (m_sirky.size() >= sirekTextu)
            m_sirky.clear();
        // The composed width is preferred, so the width matches the pixels a composed box holds.
        const std::optional<int> slozena = m_slozene.sirka(text);
        sirka = m_sirky.insert(text, slozena ? *slozena : QFontMetrics(m_pismo).horizontalAdvance(text));
    }
    return QSize(*sirka, m_vyskaPisma);
}

const QImage& VykresleneTexty::box(const QString& text, QRgb barvaPisma, QRgb barvaStetce)
{
    Klic klic { text, barvaPisma, barvaStetce };
    if (const QImage* hotovy = m_boxy.object(klic))
        return *hotovy;
    QImage novy;
    // The composed path draws only in an opaque colour; a translucent font colour goes through
    // QPainter instead.
    if (qAlpha(barvaPisma) == 255 && m_slozene.sirka(text)) {
        novy = QImage(rozmer(text), QImage::Format_RGB32);
        novy.fill(barvaStetce);
        m_slozene.vykresli(novy, text, barvaPisma);
    } else {
        novy = vykresli(m_pismo, rozmer(text), m_uctari, text, barvaPisma, barvaStetce);
    }
    // The cost is at least 1, since an empty text gives a zero-width box. The limit is 16384
    // pixels: at a 16-pixel font height, a text wider than 1024 pixels is not stored.
    const qsizetype pixelu = std::max<qsizetype>(qsizetype(novy.width()) * novy.height(), 1);
    if (pixelu > pixeluBoxu / 4) {
        // Too large to keep: it would push out the small texts that recur.
        m_velky = std::move(novy);
        // Held only until the next large text replaces it.
        return m_velky;
    }
    auto* ulozeny = new QImage(std::move(novy));
    m_boxy.insert(std::move(klic), ulozeny, pixelu);
    return *ulozeny;
}

QImage VykresleneTexty::vykresli(const QFont& pismo, const QString& text, QRgb barvaPisma, QRgb barvaStetce)
{
    const QFontMetrics miry(pismo);
    return vykresli(pismo, QSize(miry.horizontalAdvance(text), miry.height()), miry.ascent(), text,
        barvaPisma, barvaStetce);
}

QImage VykresleneTexty::vykresli(
    const QFont& pismo, QSize rozmer, int uctari, const QString& text, QRgb barvaPisma, QRgb barvaStetce)
{
    // A zero-width text gives a null image, which is returned unpainted.
    QImage box(rozmer, QImage::Format_RGB32);
    box.fill(barvaStetce);
    if (box.isNull())
        return box;
    QPainter malir(&box);
    malir.setRenderHint(QPainter::TextAntialiasing, false);
    malir.setRenderHint(QPainter::Antialiasing, false);
    malir.setFont(pismo);
    malir.setPen(QColor::fromRgba(barvaPisma));
    malir.drawText(0, uctari, text);
    return box;
}

} // namespace platforma
