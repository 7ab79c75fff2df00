// SPDX-License-Identifier: MIT
#pragma once
// The player-names window: the name boxes of the player-count dialog lie on
// it; its OK only closes it, as the race reads the boxes when it needs them.
// Enter in a name box moves on to the next one, and in the last one it
// confirms, so the names are typed without the mouse.

#include "formular.h"

namespace platforma {
class Tlacitko;
}

class TForm3 : public platforma::Formular {
public:
    TForm3();

    platforma::Tlacitko* Button1 = nullptr;

    void Button1Click(QObject* Sender);

protected:
    void keyPressEvent(QKeyEvent* udalost) override;
};

extern TForm3* Form3;
