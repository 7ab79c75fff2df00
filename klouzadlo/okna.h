// SPDX-License-Identifier: MIT
#pragma once
// The simulator's windows are created here and nowhere else: the program,
// the window tests and the screenshots all start from the same set.

#include "oknokotevreni.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;

namespace klouzadlo {

// The windows of one start. It goes with the main window, and takes with it
// the windows made when first opened.
struct Okna {
    Okna() = default;
    Okna(const Okna&) = delete;
    Okna& operator=(const Okna&) = delete;
    ~Okna();

    TForm1* hlavni = nullptr;
    platforma::OknoKOtevreni<TForm2> casovyKrok;
    // Made when first opened.
    platforma::OknoKOtevreni<TForm3> graf;
    platforma::OknoKOtevreni<TForm4> vypocet;
};

} // namespace klouzadlo

// Creates the main window (it becomes the main window of the program) and
// the time-step dialog, in this order, and readies the graph window and the
// worked solution, which are made when first opened; gives the set. Each
// is handed what it works with: the dialog sets the main window's time
// step, the graph window follows the main window's course of the slide and
// the worked solution its parameters, and both open beside it, clear of
// its drawing area and controls and of each other (one UmisteniVedle for
// the two).
klouzadlo::Okna& vytvorOknaKlouzadla();
