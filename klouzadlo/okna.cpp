// SPDX-License-Identifier: MIT
#include "okna.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "aplikace.h"
#include "obrazek.h"

void vytvorOknaKlouzadla()
{
    platforma::Aplikace::vytvorFormular(Form1);
    platforma::Aplikace::vytvorFormular(Form2);
    platforma::Aplikace::vytvorFormular(Form3);
    TForm1* hlavni = Form1;
    Form2->priPotvrzeni([hlavni](int ms) { hlavni->nastavDt(ms); });
    Form3->sleduj(hlavni->prubehPohybu(), *hlavni, hlavni->Image1);
}
