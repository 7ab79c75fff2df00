// SPDX-License-Identifier: MIT
#include "okna.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "aplikace.h"
#include "obrazek.h"
#include "vedlejsiokno.h"

void vytvorOknaKlouzadla()
{
    platforma::Aplikace::vytvorFormular(Form1);
    platforma::Aplikace::vytvorFormular(Form2);
    platforma::Aplikace::vytvorFormular(Form3);
    platforma::Aplikace::vytvorFormular(Form4);
    TForm1* hlavni = Form1;
    Form2->priPotvrzeni([hlavni](int ms) { hlavni->nastavDt(ms); });
    // The graph first: with both open it stands above or left of the
    // worked solution.
    auto* vedle = new UmisteniVedle(*hlavni, hlavni->Image1);
    Form3->sleduj(hlavni->prubehPohybu(), *vedle);
    Form4->sleduj(hlavni->parametryRoviny(), *vedle);
    // The worked solution goes with the main window: whoever deletes that
    // (the window tests, for each fresh set) deletes this too.
    QObject::connect(hlavni, &QObject::destroyed, [] {
        delete Form4;
        Form4 = nullptr;
    });
}
