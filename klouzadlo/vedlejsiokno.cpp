// SPDX-License-Identifier: MIT
#include "vedlejsiokno.h"

#include "formular.h"
#include "obrazovka.h"

UmisteniVedle::UmisteniVedle(platforma::Formular& soused, const QWidget* kresba)
    : QObject(&soused)
    , m_soused(&soused)
    , m_kresba(kresba)
{
}

std::size_t UmisteniVedle::vyhradMisto()
{
    m_okna.emplace_back();
    return m_okna.size() - 1;
}

void UmisteniVedle::pridej(
    std::size_t misto, platforma::Formular& okno, QSize velikost, std::function<int(int)> nejnizsi)
{
    m_okna.at(misto) = { &okno, { velikost, std::move(nejnizsi) }, false, QPoint() };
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

void UmisteniVedle::otevri(platforma::Formular& okno)
{
    for (Vedlejsi& v : m_okna) {
        if (v.okno == &okno)
            v.otevreno = true;
    }
    rozmisti(&okno);
}

void UmisteniVedle::zavri(platforma::Formular& okno)
{
    for (Vedlejsi& v : m_okna) {
        if (v.okno == &okno)
            v.otevreno = false;
    }
    rozmisti(nullptr);
}

void UmisteniVedle::rozmisti(const platforma::Formular* nove)
{
    if (!m_soused)
        return;
    // Moved by the user since it made room, the neighbour's own place is
    // where it stands now.
    if (m_domov && m_soused->pos() != m_kam)
        m_domov.reset();
    const QPoint domov = m_domov.value_or(m_soused->pos());

    std::vector<Vedlejsi*> otevrena;
    for (Vedlejsi& v : m_okna) {
        if (v.okno && v.otevreno && (v.okno == nove || v.okno->isVisible()))
            otevrena.push_back(&v);
    }
    if (otevrena.empty()) {
        if (m_domov)
            m_soused->move(*m_domov);
        m_domov.reset();
        return;
    }

    // Worked out from the neighbour's own place, whatever stood open before.
    klouzadlo::HlavniOkno h = popisSouseda();
    const QPoint o = domov - h.ram.topLeft();
    h = { h.ram.translated(o), h.kresba.translated(o), h.ovladani.translated(o) };
    const std::optional<QRect> plocha = platforma::dostupnaPlocha(h.ram);
    QPoint hlavni;
    std::vector<QRect> ramy;
    if (otevrena.size() == 1) {
        const klouzadlo::RozmisteniGrafu kam
            = klouzadlo::rozmistiGraf(plocha, h, otevrena[0]->rozmer.velikost);
        hlavni = kam.hlavni;
        ramy = { kam.graf };
    } else {
        const klouzadlo::RozmisteniDvou kam
            = klouzadlo::rozmistiDve(plocha, h, otevrena[0]->rozmer, otevrena[1]->rozmer);
        hlavni = kam.hlavni;
        ramy = { kam.prvni, kam.druhe };
    }
    if (hlavni != m_soused->pos())
        m_soused->move(hlavni);
    m_kam = hlavni;
    if (hlavni == domov)
        m_domov.reset();
    else
        m_domov = domov;

    for (std::size_t i = 0; i < otevrena.size(); ++i) {
        Vedlejsi& v = *otevrena[i];
        // A window the user has moved stays where the user put it.
        if (v.okno != nove && v.okno->pos() != v.kde)
            continue;
        v.okno->nastavVnejsiVelikost(ramy[i].width(), ramy[i].height());
        // Show keeps a new window to the screen from here, the same rule
        // the place was worked out by.
        v.okno->move(ramy[i].topLeft());
        v.kde = ramy[i].topLeft();
    }
}
