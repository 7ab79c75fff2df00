// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include "ikonahry.h"
#include "ovladace.h"
#include "zavod.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <algorithm>

TForm3* Form3 = nullptr;

namespace {

constexpr int levoJmena = 50;
constexpr int roztecJmen = 30; // box k stands at top 30 k

} // namespace

TForm3::TForm3(serpentik::Zavod& zavod)
    : Formular(QStringLiteral("Players"))
    , m_zavod(zavod)
{
    nastavIkonuHry(*this);
    nastavRam(190, 19, 275, 670);
    Button1 = new platforma::Tlacitko(klient(), QStringLiteral("OK"), 88, 616, 75, 25);
    platforma::napoj(Button1, this, &TForm3::Button1Click);
    nastavPoradi({ Button1 });
}

void TForm3::showEvent(QShowEvent* udalost)
{
    // Before the window's own showing, which focuses OK.
    if (!udalost->spontaneous())
        ukazJmena();
    Formular::showEvent(udalost);
}

void TForm3::ukazJmena()
{
    m_upravovani = m_zavod.hraci();
    // The boxes are reused; the ones above N are hidden, as their names take
    // no part in the race.
    for (int k = 1; k <= serpentik::nejviceHracu; ++k) {
        if (k > m_upravovani.pocet) {
            if (jmena[k])
                jmena[k]->hide();
            continue;
        }
        if (!jmena[k]) {
            jmena[k] = new platforma::EditacniPole(klient(), levoJmena, roztecJmen * k);
            jmena[k]->setAccessibleName(QStringLiteral("Hráč %1").arg(k)); // for a screen reader
        }
        jmena[k]->setText(m_upravovani.jmena[k]);
        jmena[k]->show();
    }
}

void TForm3::Button1Click(QObject*) { Close(); }

void TForm3::FormClose() { predejJmena(); }

void TForm3::predejJmena()
{
    for (int k = 1; k <= m_upravovani.pocet; ++k) {
        if (jmena[k])
            m_upravovani.jmena[k] = jmena[k]->text();
    }
    m_zavod.prevezmiHrace(m_upravovani);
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
