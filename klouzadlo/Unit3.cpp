// SPDX-License-Identifier: MIT
#include "Unit3.h"

#include "graf.h"
#include "obrazovka.h"
#include "pisma.h"
#include "prubeh.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

TForm3* Form3 = nullptr;

namespace {

constexpr int vnejsiSirka = 780;
constexpr int vnejsiVyska = 671; // the main window's height

QFont pismoOkna() { return platforma::pismo(QStringLiteral("MS Sans Serif"), 16); }

} // namespace

TForm3::TForm3()
    : Formular(QStringLiteral("Graf pohybu"))
{
    nastavRam(0, 0, vnejsiSirka, vnejsiVyska);
    QWidget* k = klient();

    Label1 = new QLabel(k);
    Label1->setFont(pismoOkna());
    Label1->setWordWrap(true);

    Tabulka = new QTableWidget(0, 3, k);
    Tabulka->setHorizontalHeaderLabels(
        { QStringLiteral("t (s)"), QStringLiteral("s (m)"), QStringLiteral("v (m/s)") });
    Tabulka->setFont(pismoOkna());
    Tabulka->horizontalHeader()->setFont(pismoOkna());
    Tabulka->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabulka->setSelectionMode(QAbstractItemView::NoSelection);
    Tabulka->setFixedWidth(300);

    GrafDrahy = new Graf(
        k, QStringLiteral("s(t)"), QStringLiteral("t (s)"), QStringLiteral("s (m)"), QColor(0, 0, 192));
    GrafRychlosti = new Graf(
        k, QStringLiteral("v(t)"), QStringLiteral("t (s)"), QStringLiteral("v (m/s)"), QColor(192, 0, 0));

    auto* grafy = new QVBoxLayout;
    grafy->addWidget(GrafDrahy);
    grafy->addWidget(GrafRychlosti);
    auto* radek = new QHBoxLayout;
    radek->addWidget(Tabulka);
    radek->addLayout(grafy, 1);
    auto* rozvrzeni = new QVBoxLayout(k);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    rozvrzeni->addWidget(Label1);
    rozvrzeni->addLayout(radek, 1);
}

void TForm3::sleduj(const klouzadlo::PrubehPohybu& prubeh, const platforma::Formular& soused)
{
    disconnect(m_zmeny);
    m_prubeh = &prubeh;
    m_soused = &soused;
    m_zmeny = connect(m_prubeh, &klouzadlo::PrubehPohybu::zmenen, this, [this] {
        if (isVisible())
            obnov();
    });
    obnov();
}

void TForm3::zobrazVedle()
{
    if (m_soused && !isVisible()) {
        // The place beside the neighbour becomes the window's laid-out
        // place, which Show fits onto the screen by the platform's rule. A
        // mere move back to the place of the last showing would read to
        // Show as not moved since, and it would fit the window from its
        // first layout, in the corner. The place is fitted onto the
        // neighbour's screen first, by the same rule, because the headless
        // platform gives Show no screen to fit to.
        QRect ram(m_soused->pos() + QPoint(m_soused->vnejsiVelikost().width(), 0), vnejsiVelikost());
        if (const QScreen* obrazovka = m_soused->screen())
            ram.moveTopLeft(platforma::umistiDoPlochy(ram, obrazovka->availableGeometry()));
        nastavRam(ram.left(), ram.top(), ram.width(), ram.height());
    }
    Show();
    raise();
    activateWindow();
}

void TForm3::showEvent(QShowEvent* udalost)
{
    Formular::showEvent(udalost);
    obnov();
}

void TForm3::obnov()
{
    if (!m_prubeh)
        return;
    const klouzadlo::PrubehPohybu& prubeh = *m_prubeh;
    Label1->setText(klouzadlo::radekStavu(prubeh));
    // A new Start empties the course; otherwise rows are only ever added.
    if (Tabulka->rowCount() > prubeh.radky().size())
        Tabulka->setRowCount(0);
    pridejRadky();

    QList<QPointF> drahy;
    QList<QPointF> rychlosti;
    for (const klouzadlo::RadekPrubehu& r : prubeh.radky()) {
        drahy << QPointF(r.t, r.s);
        rychlosti << QPointF(r.t, r.v);
    }
    GrafDrahy->nastav(prubeh.konecCasu(), prubeh.konecDrahy(), drahy);
    GrafRychlosti->nastav(prubeh.konecCasu(), prubeh.konecRychlosti(), rychlosti);
}

void TForm3::pridejRadky()
{
    const QList<klouzadlo::RadekPrubehu>& radky = m_prubeh->radky();
    for (int i = Tabulka->rowCount(); i < radky.size(); ++i) {
        Tabulka->insertRow(i);
        const klouzadlo::RadekPrubehu& r = radky[i];
        int sloupec = 0;
        for (double hodnota : { r.t, r.s, r.v }) {
            auto* bunka = new QTableWidgetItem(klouzadlo::hodnotaTabulky(hodnota));
            bunka->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tabulka->setItem(i, sloupec++, bunka);
        }
    }
    if (!radky.isEmpty())
        Tabulka->scrollToBottom();
}
