// SPDX-License-Identifier: MIT
#pragma once
// The new-race prompt, first of the three questions after the final results
// board. "Ano" goes on to the same-players prompt; "Ne" closes the main
// window, which saves the hall of fame and ends the program. Its close box
// ends the chain.

#include "formular.h"
#include "oknokotevreni.h"

namespace platforma {
class Popisek;
class Tlacitko;
}

class TForm8;

class TForm7 : public platforma::Formular {
public:
    // "Ano" opens the same-players prompt.
    explicit TForm7(platforma::OknoKOtevreni<TForm8>& stejniHraci);

    void AnoClick(QObject* Sender);
    void NeClick(QObject* Sender);

    platforma::Popisek* Label1 = nullptr;
    platforma::Tlacitko* Ano = nullptr;
    platforma::Tlacitko* Ne = nullptr;

private:
    platforma::OknoKOtevreni<TForm8>& m_stejniHraci;
};

extern TForm7* Form7;
