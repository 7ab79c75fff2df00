// SPDX-License-Identifier: MIT
#include "vedlejsiokno.h"

#include "formular.h"
#include "obrazovka.h"
#include "rozmisteni.h"

void UmisteniVedle::sleduj(platforma::Formular& soused, const QWidget* kresba)
{
    m_soused = &soused;
    m_kresba = kresba;
}

klouzadlo::HlavniOkno UmisteniVedle::popisSouseda() const
{
    const QRect ram = m_soused->ramNaObrazovce();
    const QWidget* k = m_soused->klient();
    // As far right and down as the client area can begin, so that what
    // stays right of or below these keeps clear of them on any frame.
    const QPoint pocatek = ram.topLeft() + m_soused->pocatekKlienta();
    const auto naObrazovce
        = [&](const QWidget* w) { return QRect(pocatek + w->mapTo(k, QPoint(0, 0)), w->size()); };
    QRect ovladani;
    for (const QWidget* w : k->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != m_kresba && !w->isHidden())
            ovladani |= naObrazovce(w);
    }
    return { ram, m_kresba ? naObrazovce(m_kresba) : QRect(), ovladani };
}

void UmisteniVedle::umisti(platforma::Formular& okno, QSize velikost)
{
    if (!m_soused)
        return;
    const klouzadlo::HlavniOkno hlavni = popisSouseda();
    const klouzadlo::RozmisteniGrafu kam
        = klouzadlo::rozmistiGraf(platforma::dostupnaPlocha(hlavni.ram), hlavni, velikost);
    if (kam.hlavni != hlavni.ram.topLeft()) {
        m_ustoupeni = Ustoupeni { m_soused->pos(), kam.hlavni };
        m_soused->move(kam.hlavni);
    }
    okno.nastavVnejsiVelikost(kam.graf.width(), kam.graf.height());
    // Show keeps the window to the screen from here, the same rule the
    // place was worked out by.
    okno.move(kam.graf.topLeft());
}

void UmisteniVedle::vratSouseda()
{
    if (m_ustoupeni && m_soused && m_soused->pos() == m_ustoupeni->kam)
        m_soused->move(m_ustoupeni->odkud);
    m_ustoupeni.reset();
}
