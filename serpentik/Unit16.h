// SPDX-License-Identifier: MIT
#pragma once
// The race log, "Průběh závodu": a row for every player and curve driven so
// far in this race (or in the last one, until the next Start), with the
// curve's r, β, f and safe speeds, the player's speed and his curve time or
// crash. "Kopírovat" puts the table on the clipboard for a spreadsheet,
// "Uložit…" writes it as CSV. Opened from the results board, modal over it;
// its "Zavřít", its close box or Esc returns there.

#include "formular.h"

class QLabel;
class QTableWidget;

namespace platforma {
class Tlacitko;
}

namespace serpentik {
class ZaznamZavodu;
}

class TForm16 : public platforma::Formular {
public:
    // Shows the log it is given, as it stands whenever the window opens.
    explicit TForm16(const serpentik::ZaznamZavodu& zaznam);

    QLabel* Label1 = nullptr; // what a row is, and why a crashed player has no more rows
    QTableWidget* Tabulka = nullptr; // read-only, with the header row
    platforma::Tlacitko* Button1 = nullptr; // "Kopírovat"
    platforma::Tlacitko* Button2 = nullptr; // "Uložit…"
    platforma::Tlacitko* Button3 = nullptr; // "Zavřít"

    void Button1Click();
    void Button2Click();
    void Button3Click();

    // Fills the table from the log.
    void napln();
    // Fills and shows modally.
    void naplnAZobraz();

protected:
private:
    const serpentik::ZaznamZavodu& m_zaznam;
};

extern TForm16* Form16;
