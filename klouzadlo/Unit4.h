// SPDX-License-Identifier: MIT
#pragma once
// "Výpočet skluzu", opened from "Možnosti → Výpočet": the worked solution of
// the plane's current angle, coefficient and time step
// (klouzadlo::textVypoctuSkluzu), in a font that reads from the back of a
// classroom on a projector. Not modal: it stays open beside the main window
// and is written anew whenever the plane changes. Like the graph window
// it never covers the neighbour's drawing or controls, nor the graph open
// beside it, where the screen allows (UmisteniVedle): where they do not fit
// side by side, the neighbour moves aside while a window beside it is open
// and goes back when the last one closes. The text holds the focus, so that
// the arrows, PgUp/PgDn and Home/End scroll it; Esc or "Zavřít" closes the
// window.

#include "formular.h"
#include "vedlejsiokno.h"

#include <QMetaObject>
#include <QPointer>

class QTextBrowser;

namespace klouzadlo {
class Rovina;
struct HlavniOkno;
} // namespace klouzadlo

namespace platforma {
class Tlacitko;
}

class TForm4 : public platforma::Formular {
    Q_OBJECT

public:
    TForm4();

    QTextBrowser* Memo1 = nullptr; // read-only rich text, scrolls when long
    platforma::Tlacitko* Button1 = nullptr; // "Zavřít"

    void Button1Click();

    // The plane to work out, which must outlive this window's use of it,
    // and the places beside the neighbour that this window takes its own
    // from (its place misto there).
    void sleduj(const klouzadlo::Rovina& rovina, UmisteniVedle& vedle, std::size_t misto);

    // Shows the window beside its neighbour, or brings it to the front.
    void zobrazVedle();
    // Writes the text anew from the plane, keeping the scrolled place.
    void obnov();
    // The text as a reader sees it, without the invisible joiners that keep
    // units on one line.
    QString text() const;

protected:
    void FormClose() override;
    void showEvent(QShowEvent* udalost) override;

private:
    const klouzadlo::Rovina* m_rovina = nullptr;
    QMetaObject::Connection m_zmeny;
    QPointer<UmisteniVedle> m_vedle;
};

extern TForm4* Form4;
