// SPDX-License-Identifier: MIT
#pragma once
// The time-step dialog: a number field in hundredths of a second (1 to 100)
// whose OK sets the main window's time step to ten times the value in ms.
// Closing it any other way leaves the step as it was; the field keeps its
// value between showings. The dialog does not know the main window: it is
// told where the step goes (vytvorOknaKlouzadla).

#include "formular.h"

#include <functional>

namespace platforma {
class CiselnePole;
class Popisek;
class Tlacitko;
} // namespace platforma

class TForm2 : public platforma::Formular {
    Q_OBJECT

public:
    TForm2();

    platforma::Popisek* Label1 = nullptr;
    platforma::CiselnePole* SpinEdit1 = nullptr;
    platforma::Popisek* Label2 = nullptr;
    platforma::Tlacitko* Button1 = nullptr;

    // What OK does with the step, in ms, before the dialog closes.
    void priPotvrzeni(std::function<void(int ms)> nastavDt) { m_nastavDt = std::move(nastavDt); }

    void Button1Click();

private:
    std::function<void(int ms)> m_nastavDt;
};

extern TForm2* Form2;
