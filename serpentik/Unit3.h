// SPDX-License-Identifier: MIT
#pragma once
// The player-names window: one name box per player of the race, each showing
// the name the race holds for that standings position when the window opens.
// The boxes are a copy, handed to the race whenever the window closes, by
// OK or by its close box: the names typed are the race's either way, as
// nothing reads them while the window is open. Enter in a name box moves on to the
// next one, and in the last one it confirms, so the names are typed without
// the mouse.

#include "formular.h"
#include "hraci.h"

#include <array>

namespace serpentik {
class Zavod;
}

namespace platforma {
class EditacniPole;
class Tlacitko;
} // namespace platforma

class TForm3 : public platforma::Formular {
public:
    explicit TForm3(serpentik::Zavod& zavod);

    platforma::Tlacitko* Button1 = nullptr;
    // Name box k holds the name of the player at standings position k
    // (slots 1..15, absent until first needed, never destroyed; the boxes
    // of positions above N are hidden).
    std::array<platforma::EditacniPole*, 16> jmena {};

    void Button1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    // Every closing, by OK or by the close box, hands the names over.
    void FormClose() override;

private:
    // Fills the boxes from the race's players, making the ones missing.
    void ukazJmena();
    // Hands the names in the boxes to the race.
    void predejJmena();

    serpentik::Zavod& m_zavod;
    serpentik::Hraci m_upravovani; // the copy the boxes edit
};

extern TForm3* Form3;
