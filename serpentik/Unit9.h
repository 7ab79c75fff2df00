// SPDX-License-Identifier: MIT
#pragma once
// The same-number-of-curves prompt, last of the end-of-race questions. "Ano"
// asks the race for the next one, which begins once the finished
// race's board has closed; "Ne" opens the number-of-curves dialog, and the
// next race is then started from the menu. Its close box ends the chain.

#include "formular.h"
#include "oknokotevreni.h"

namespace serpentik {
class Zavod;
}

namespace platforma {
class Popisek;
class Tlacitko;
}

class TForm4;

class TForm9 : public platforma::Formular {
public:
    // "Ne" opens the number-of-curves dialog.
    TForm9(serpentik::Zavod& zavod, platforma::OknoKOtevreni<TForm4>& pocetZatacek);

    // The question after "Ano" on the same-players prompt. The teacher's
    // curves set the number of curves by their lines, so while they are set
    // nothing is asked and the next race is asked for as by "Ano".
    void zeptejSe();

    void Button1Click(QObject* Sender); // "Ano"
    void Button2Click(QObject* Sender); // "Ne"

    platforma::Popisek* Label1 = nullptr;
    platforma::Tlacitko* Button1 = nullptr;
    platforma::Tlacitko* Button2 = nullptr;

private:
    serpentik::Zavod& m_zavod;
    platforma::OknoKOtevreni<TForm4>& m_pocetZatacek;
};

extern TForm9* Form9;
