// SPDX-License-Identifier: MIT
#pragma once
// The player-count dialog. Its OK hands the race the player count N, each
// player named "PlayerK" again, and opens the player-names window.

#include "formular.h"
#include "oknokotevreni.h"

namespace serpentik {
class Zavod;
}

namespace platforma {
class CiselnePole;
class Tlacitko;
} // namespace platforma

class TForm3;

class TForm2 : public platforma::Formular {
public:
    // Its OK sets the race's players and pocetHracu, and opens the
    // player-names window.
    TForm2(serpentik::Zavod& zavod, platforma::OknoKOtevreni<TForm3>& jmenaHracu);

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
    platforma::OknoKOtevreni<TForm3>& m_jmenaHracu;
    int m_hodnotaPriOtevreni = 1;
};

extern TForm2* Form2;
