// SPDX-License-Identifier: MIT
#pragma once
// The new-race prompt, first of the three questions after the final results
// board. "Ano" goes on to the same-players prompt; "Ne" closes the main
// window, which saves the hall of fame and ends the program. Its close box
// ends the chain.

#include "formular.h"

namespace platforma {
class Popisek;
class Tlacitko;
}

class TForm7 : public platforma::Formular {
public:
    TForm7();

    void AnoClick(QObject* Sender);
    void NeClick(QObject* Sender);

    platforma::Popisek* Label1 = nullptr;
    platforma::Tlacitko* Ano = nullptr;
    platforma::Tlacitko* Ne = nullptr;
};

extern TForm7* Form7;
