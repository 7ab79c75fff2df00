// SPDX-License-Identifier: MIT
#pragma once
// The player-count dialog. Its OK hands the race the player count N, each
// player named "PlayerK" again, and opens the player-names window.

#include "formular.h"

namespace serpentik {
class Zavod;
}

namespace platforma {
class CiselnePole;
class Tlacitko;
} // namespace platforma

class TForm2 : public platforma::Formular {
public:
    // Its OK sets the race's players and pocetHracu.
    explicit TForm2(serpentik::Zavod& zavod);

    platforma::CiselnePole* SpinEdit1 = nullptr; // N, 1..15
    platforma::Tlacitko* Button1 = nullptr;

    void Button1Click(QObject* Sender);

    // The player count N, as the number field holds it.
    int pocetHracu() const;

protected:
    void showEvent(QShowEvent* udalost) override;
    // The close box cancels: the field goes back to its value at opening.
    void closeEvent(QCloseEvent* udalost) override;

private:
    serpentik::Zavod& m_zavod;
    int m_hodnotaPriOtevreni = 1;
};

extern TForm2* Form2;
