#pragma once
// The same-number-of-curves prompt, last of the end-of-race questions. "Ano"
// asks the main window for the next race, which begins once the finished
// race's board has closed; "Ne" opens the number-of-curves dialog, and the
// next race is then started from the menu. Its close box ends the chain.

#include "formular.h"

namespace platforma {
class Popisek;
class Tlacitko;
}

class TForm9 : public platforma::Formular {
public:
    TForm9();

    void Button1Click(QObject* Sender); // "Ano"
    void Button2Click(QObject* Sender); // "Ne"

    platforma::Popisek* Label1 = nullptr;
    platforma::Tlacitko* Button1 = nullptr;
    platforma::Tlacitko* Button2 = nullptr;
};

extern TForm9* Form9;
