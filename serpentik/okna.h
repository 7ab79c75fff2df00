// SPDX-License-Identifier: MIT
#pragma once
// The game's windows, each made once and kept until the end. The thirteen
// windows of the game are made at the start in their order, Form1 first (it
// becomes the main window and owns the race, which the dialogs and the
// board are given); the worked solution, the given curves and the race log
// are made when they are first opened. Each window is handed the windows
// it opens, and the names Form1 … Form16 are filled in as they are made.

#include "oknokotevreni.h"

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TForm16;

namespace serpentik {

// The windows of one start. It goes with the main window, and takes with it
// the windows made when first opened.
struct Okna {
    Okna() = default;
    Okna(const Okna&) = delete;
    Okna& operator=(const Okna&) = delete;
    ~Okna();

    TForm1* hlavni = nullptr;
    platforma::OknoKOtevreni<TForm2> pocetHracu;
    platforma::OknoKOtevreni<TForm3> jmenaHracu;
    platforma::OknoKOtevreni<TForm4> pocetZatacek;
    platforma::OknoKOtevreni<TForm5> rychlost;
    platforma::OknoKOtevreni<TForm6> tabule;
    platforma::OknoKOtevreni<TForm7> novaHra;
    platforma::OknoKOtevreni<TForm8> stejniHraci;
    platforma::OknoKOtevreni<TForm9> stejnyPocet;
    platforma::OknoKOtevreni<TForm10> top10;
    platforma::OknoKOtevreni<TForm11> autori;
    platforma::OknoKOtevreni<TForm12> napoveda;
    platforma::OknoKOtevreni<TForm13> pravidla;
    // Made when first opened.
    platforma::OknoKOtevreni<TForm14> vypocet;
    platforma::OknoKOtevreni<TForm15> zadani;
    platforma::OknoKOtevreni<TForm16> prubehZavodu;
};

} // namespace serpentik

// Makes the game's windows of a start and gives their set.
serpentik::Okna& vytvorOknaHry();
