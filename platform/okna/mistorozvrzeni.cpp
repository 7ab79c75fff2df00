// SPDX-License-Identifier: MIT
#include "mistorozvrzeni.h"

#include "obrazovka.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace platforma {

namespace {

    // The fonts changed a moment ago; the layouts, nested ones included,
    // still hold the sizes of the old type until Qt's next layout pass.
    void zneplatni(QLayout& rozvrzeni)
    {
        rozvrzeni.invalidate();
        for (int i = 0; i < rozvrzeni.count(); ++i) {
            if (QLayout* vnoreny = rozvrzeni.itemAt(i)->layout())
                zneplatni(*vnoreny);
        }
    }

} // namespace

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
        zneplatni(*rozvrzeni);
        // As wide as it must be, and as high as its controls would like:
        // squeezed to their least height, buttons and captions are cut.
        const QSize ted = vnitrni->size();
        const int sirka = std::max(ted.width(), rozvrzeni->totalMinimumSize().width());
        const int vyska = rozvrzeni->hasHeightForWidth() ? rozvrzeni->totalHeightForWidth(sirka)
                                                         : rozvrzeni->totalSizeHint().height();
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
