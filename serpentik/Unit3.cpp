// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include "ikonahry.h"
#include "ovladace.h"

#include <QKeyEvent>
#include <algorithm>

TForm3* Form3 = nullptr;

TForm3::TForm3()
    : Formular(QStringLiteral("Players"))
{
    nastavIkonuHry(*this);
    nastavRam(190, 19, 275, 670);
    Button1 = new platforma::Tlacitko(klient(), QStringLiteral("OK"), 88, 616, 75, 25);
    platforma::napoj(Button1, this, &TForm3::Button1Click);
    nastavPoradi({ Button1 });
}

void TForm3::Button1Click(QObject*)
{
    // The race reads the names from the boxes whenever it needs them.
    Close();
}

void TForm3::keyPressEvent(QKeyEvent* udalost)
{
    const bool enter = udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter;
    auto* zaostrene = qobject_cast<platforma::EditacniPole*>(focusWidget());
    if (!enter || !zaostrene) {
        Formular::keyPressEvent(udalost);
        return;
    }
    // The boxes of the players in the race, top to bottom; the ones of
    // players left out are hidden.
    QList<platforma::EditacniPole*> boxy = klient()->findChildren<platforma::EditacniPole*>();
    boxy.removeIf([this](const platforma::EditacniPole* p) { return !p->isVisibleTo(this); });
    std::sort(boxy.begin(), boxy.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    const qsizetype i = boxy.indexOf(zaostrene);
    if (i >= 0 && i + 1 < boxy.size()) {
        // Selected, as Tab leaves it, so a name typed replaces "PlayerN".
        boxy[i + 1]->setFocus(Qt::TabFocusReason);
        boxy[i + 1]->selectAll();
    } else
        Button1->click();
}
