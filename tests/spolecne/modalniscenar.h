// SPDX-License-Identifier: MIT
#pragma once
// Drives modal windows in tests without an event loop: every modal showing
// takes the next step of the scenario, which acts on the window as a user
// would (clicks, types, closes). A window that opens out of turn, or that a
// step leaves open, is closed and noted, so a broken dialog chain fails the
// test instead of hanging it.

#include "formular.h"
#include "oknokotevreni.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>

class ModalniScenar {
public:
    using Krok = std::function<void(platforma::Formular&)>;

    ModalniScenar()
    {
        platforma::Formular::nastavModalniZasah([this](platforma::Formular& okno) { proved(okno); });
    }
    ~ModalniScenar() { platforma::Formular::nastavModalniZasah({}); }
    ModalniScenar(const ModalniScenar&) = delete;
    ModalniScenar& operator=(const ModalniScenar&) = delete;

    // The next window expected to show modally, and what to do in it.
    ModalniScenar& potom(platforma::Formular* okno, Krok krok)
    {
        m_kroky.push_back({ [okno] { return okno; }, std::move(krok) });
        return *this;
    }
    // The same for a window that is made when it is first opened, named by
    // what hands it out: the step does not make it.
    template <class T> ModalniScenar& potom(platforma::OknoKOtevreni<T>& okno, Krok krok)
    {
        m_kroky.push_back(
            { [&okno]() -> platforma::Formular* { return okno.vytvorene(); }, std::move(krok) });
        return *this;
    }

    QStringList chyby() const { return m_chyby; }
    bool hotovo() const { return m_kroky.empty(); }
    // The windows shown modally so far, in order.
    QList<platforma::Formular*> zobrazena() const { return m_zobrazena; }

private:
    struct Polozka {
        std::function<platforma::Formular*()> okno;
        Krok krok;
    };

    void proved(platforma::Formular& okno)
    {
        m_zobrazena.append(&okno);
        if (m_kroky.empty() || m_kroky.front().okno() != &okno) {
            m_chyby << QStringLiteral("neočekávané okno „%1“").arg(okno.windowTitle());
            okno.Close();
            return;
        }
        Krok krok = std::move(m_kroky.front().krok);
        m_kroky.pop_front();
        krok(okno);
        if (!okno.konciModalni()) {
            m_chyby << QStringLiteral("okno „%1“ zůstalo otevřené").arg(okno.windowTitle());
            okno.Close();
        }
    }

    std::deque<Polozka> m_kroky;
    QStringList m_chyby;
    QList<platforma::Formular*> m_zobrazena;
};
