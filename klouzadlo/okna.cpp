// SPDX-License-Identifier: MIT
#include "okna.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "aplikace.h"
#include "obrazek.h"
#include "vedlejsiokno.h"

#include <QObject>

namespace {

template <class T> void zrusVyrobene(platforma::OknoKOtevreni<T>& okno, T*& jmeno)
{
    if (T* vyrobene = okno.vytvorene()) {
        delete vyrobene;
        jmeno = nullptr;
    }
}

} // namespace

klouzadlo::Okna::~Okna()
{
    zrusVyrobene(vypocet, Form4);
    zrusVyrobene(graf, Form3);
}

klouzadlo::Okna& vytvorOknaKlouzadla()
{
    using platforma::Aplikace;
    auto* okna = new klouzadlo::Okna;
    klouzadlo::Okna& o = *okna;
    Aplikace::vytvorFormular(
        Form1, TForm1::Okna { .casovyKrok = o.casovyKrok, .graf = o.graf, .vypocet = o.vypocet });
    TForm1* hlavni = Form1;
    o.hlavni = hlavni;
    // Whoever deletes the main window (the window tests, for each fresh
    // set) deletes the windows made when first opened too.
    QObject::connect(hlavni, &QObject::destroyed, [okna] { delete okna; });

    o.casovyKrok.vyrabej([hlavni] {
        Aplikace::vytvorFormular(Form2);
        Form2->priPotvrzeni([hlavni](int ms) { hlavni->nastavDt(ms); });
        return Form2;
    });
    o.casovyKrok.vytvor();

    // The graph first: with both open it stands above or left of the
    // worked solution, whichever opened first.
    auto* vedle = new UmisteniVedle(*hlavni, hlavni->Image1);
    const std::size_t mistoGrafu = vedle->vyhradMisto();
    const std::size_t mistoVypoctu = vedle->vyhradMisto();
    o.graf.vyrabej([hlavni, vedle, mistoGrafu] {
        Aplikace::vytvorFormular(Form3);
        Form3->sleduj(hlavni->prubehPohybu(), *vedle, mistoGrafu);
        return Form3;
    });
    o.vypocet.vyrabej([hlavni, vedle, mistoVypoctu] {
        Aplikace::vytvorFormular(Form4);
        Form4->sleduj(hlavni->parametryRoviny(), *vedle, mistoVypoctu);
        return Form4;
    });
    return o;
}
