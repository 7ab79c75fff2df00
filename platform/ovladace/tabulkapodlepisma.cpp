// SPDX-License-Identifier: MIT
#include "tabulkapodlepisma.h"

#include "zmenapisma.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace platforma {

void sledujPismoTabulky(QTableWidget& tabulka, Sloupce sloupce)
{
    // Both heights are taken once, at the call: the row height as laid out and the font height it
    // was laid out for.
    const int vyskaRadku = tabulka.verticalHeader()->defaultSectionSize();
    const int vyskaPisma = QFontMetrics(tabulka.font()).height();
    priZmenePisma(tabulka,
        [&tabulka, sloupce, vyskaRadku, vyskaPisma] {
            // The row keeps the room around the text it had as laid out.
            const int radek = vyskaRadku + QFontMetrics(tabulka.font()).height() - vyskaPisma;
            // The row grows by as much as the font's height grew. For example, rows of 20 for a
            // 13-pixel font become 24 at 17 pixels, and std::max keeps them at 20 for smaller
            // fonts.
            tabulka.verticalHeader()->setDefaultSectionSize(std::max(radek, vyskaRadku));
            tabulka.resizeRowsToContents();
            // With Ponechat the column widths stay as they are.
            if (sloupce == Sloupce::PodleObsahu)
                tabulka.resizeColumnsToContents();
        },
        { tabulka.horizontalHeader() });
}

} // namespace platforma
