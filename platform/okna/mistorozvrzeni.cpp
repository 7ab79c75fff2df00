// SPDX-License-Identifier: MIT
#include "mistorozvrzeni.h"

#include "obrazovka.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace platforma {

void dejMistoRozvrzeni(QWidget& okno)
{
    if (okno.minimumSize() == okno.maximumSize())
        return;
    // The layouts sit in the window's client widgets (Formular's client area).
    QSize chybi(0, 0);
    for (QWidget* vnitrni : okno.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QLayout* rozvrzeni = vnitrni->layout();
        if (!rozvrzeni || vnitrni->isWindow() || vnitrni->isHidden())
            continue;
        // The fonts changed a moment ago; the layout has not been told yet.
        rozvrzeni->invalidate();
        const QSize ted = vnitrni->size();
        const QSize nejmene = rozvrzeni->totalMinimumSize();
        const int sirka = std::max(ted.width(), nejmene.width());
        const int vyska
            = rozvrzeni->hasHeightForWidth() ? rozvrzeni->totalMinimumHeightForWidth(sirka) : nejmene.height();
        chybi = chybi.expandedTo(QSize(sirka - ted.width(), vyska - ted.height()));
    }
    if (chybi.width() <= 0 && chybi.height() <= 0)
        return;
    QSize nova = okno.size() + chybi.expandedTo(QSize(0, 0));
    const QRect ram = okno.frameGeometry();
    if (const std::optional<QRect> plocha = dostupnaPlocha(ram))
        nova = nova.boundedTo(plocha->size() - (ram.size() - okno.size()));
    okno.resize(nova.expandedTo(okno.size()));
}

} // namespace platforma
