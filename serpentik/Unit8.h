// SPDX-License-Identifier: MIT
#pragma once
// The same-players prompt. "Ano" goes on to the same-number-of-curves prompt,
// or, with the teacher's curves set, straight to the next race; "Ne" opens
// the player-count dialog (and through it the player names), and the next
// race is then started from the menu. Its close box ends the chain.

#include "formular.h"
#include "oknokotevreni.h"

namespace platforma {
class Popisek;
class Tlacitko;
}

class TForm2;
class TForm9;

class TForm8 : public platforma::Formular {
public:
    // "Ano" goes on to the same-number-of-curves prompt, "Ne" to the
    // player-count dialog.
    TForm8(platforma::OknoKOtevreni<TForm9>& stejnyPocet, platforma::OknoKOtevreni<TForm2>& pocetHracu);

    void Button1Click(QObject* Sender); // "Ano"
    void Button2Click(QObject* Sender); // "Ne"

    platforma::Popisek* Label1 = nullptr;
    platforma::Tlacitko* Button1 = nullptr;
    platforma::Tlacitko* Button2 = nullptr;

private:
    platforma::OknoKOtevreni<TForm9>& m_stejnyPocet;
    platforma::OknoKOtevreni<TForm2>& m_pocetHracu;
};

extern TForm8* Form8;
