// SPDX-License-Identifier: MIT
#pragma once
// The same-players prompt. "Ano" goes on to the same-number-of-curves prompt,
// or, with the teacher's curves set, straight to the next race; "Ne" opens
// the player-count dialog (and through it the player names), and the next
// race is then started from the menu. Its close box ends the chain.

#include "formular.h"

namespace platforma {
class Popisek;
class Tlacitko;
}

class TForm8 : public platforma::Formular {
public:
    TForm8();

    void Button1Click(QObject* Sender); // "Ano"
    void Button2Click(QObject* Sender); // "Ne"

    platforma::Popisek* Label1 = nullptr;
    platforma::Tlacitko* Button1 = nullptr;
    platforma::Tlacitko* Button2 = nullptr;
};

extern TForm8* Form8;
