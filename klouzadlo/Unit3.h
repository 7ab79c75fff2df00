// SPDX-License-Identifier: MIT
#pragma once
// The graph window: the table of the slide's steps (t, s, v) and the plots
// s(t) and v(t), beside a neighbouring window and not modal, so that it can
// stay open while the block slides. It is handed the course of the slide and
// the neighbour (the main window, by vytvorOknaKlouzadla), and follows the
// course step by step: every Start clears it, every drawn step adds a row
// and a point. It does not know the main window's class.

#include "formular.h"

#include <QMetaObject>

class Graf;
class QLabel;
class QTableWidget;

namespace klouzadlo {
class PrubehPohybu;
} // namespace klouzadlo

class TForm3 : public platforma::Formular {
    Q_OBJECT

public:
    TForm3();

    QLabel* Label1 = nullptr; // what the block does, one line
    QTableWidget* Tabulka = nullptr; // columns "t (s)", "s (m)", "v (m/s)"
    Graf* GrafDrahy = nullptr; // s(t)
    Graf* GrafRychlosti = nullptr; // v(t)

    // The course to show and the window to open beside. Both must outlive
    // this window's use of them; until they are given, the window is empty.
    void sleduj(const klouzadlo::PrubehPohybu& prubeh, const platforma::Formular& soused);

    // Shows the window to the right of its neighbour (kept on the screen)
    // and brings it to the front.
    void zobrazVedle();
    // Rereads the course of the slide.
    void obnov();

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void pridejRadky();

    const klouzadlo::PrubehPohybu* m_prubeh = nullptr;
    const platforma::Formular* m_soused = nullptr;
    QMetaObject::Connection m_zmeny;
};

extern TForm3* Form3;
