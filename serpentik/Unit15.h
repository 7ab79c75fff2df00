// SPDX-License-Identifier: MIT
#pragma once
// "Zadané zatáčky": the teacher types the curves the following races drive,
// one per line ("120 15 0,3": r in metres, the bank angle in degrees, f).
// OK with right lines hands them to the race and keeps them in the file; a
// wrong line is named in a message, nothing is applied and the text stays
// for correcting, with that line selected. "Zrušit", Esc and the close box
// apply nothing; "Vymazat" brings drawn curves back. Each opening shows the
// curves in force (or a wrong file's text read at the start). Laid out, so
// that its type can grow (Ctrl++, the projector setting): the hint lines
// wrap and the text box takes the room left.

#include "formular.h"

namespace serpentik {
class ZadaneZatacky;
}

namespace platforma {
class Tlacitko;
} // namespace platforma

class QLabel;
class QPlainTextEdit;

class TForm15 : public platforma::Formular {
public:
    explicit TForm15(serpentik::ZadaneZatacky& zadane);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPlainTextEdit* Memo1 = nullptr; // one curve per line
    platforma::Tlacitko* OK = nullptr;
    platforma::Tlacitko* Zrusit = nullptr;
    platforma::Tlacitko* Vymazat = nullptr;

    void OKClick(QObject* Sender);
    void ZrusitClick(QObject* Sender);
    void VymazatClick(QObject* Sender);

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void oznacRadek(int radek);

    serpentik::ZadaneZatacky& m_zadane;
};

extern TForm15* Form15;
