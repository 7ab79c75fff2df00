// SPDX-License-Identifier: MIT
#include "okna.h"

#include "Unit1.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit14.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "aplikace.h"

#include <QObject>
#include <functional>
#include <utility>

namespace {

// The window is made into its name from the arguments kept here: what is
// shared goes in as std::ref, the sets of neighbours by value.
template <class T, class... Argumenty>
void vyrabej(platforma::OknoKOtevreni<T>& okno, T*& jmeno, Argumenty... argumenty)
{
    // jmeno is taken by reference, so each run of the factory fills the global pointer itself. The
    // arguments are copied into the closure, so the std::ref ones keep pointing at the shared race
    // and windows.
    okno.vyrabej([&jmeno, argumenty...] {
        platforma::Aplikace::vytvorFormular(jmeno, argumenty...);
        return jmeno;
    });
}

// Deletes the window only if its factory has run, and sets the global name back to null so that
// nothing is left pointing at the deleted window.
template <class T> void zrusVyrobene(platforma::OknoKOtevreni<T>& okno, T*& jmeno)
{
    if (T* vyrobene = okno.vytvorene()) {
        delete vyrobene;
        jmeno = nullptr;
    }
}

} // namespace

// Only the three windows made when first opened are deleted here, in the reverse order of their
// declaration.
serpentik::Okna::~Okna()
{
    zrusVyrobene(prubehZavodu, Form16);
    zrusVyrobene(zadani, Form15);
    zrusVyrobene(vypocet, Form14);
}

serpentik::Okna& vytvorOknaHry()
{
    using platforma::Aplikace;
    using std::ref;
    // The set is kept on the heap and deleted when Form1 is destroyed, so it lives exactly as long
    // as the main window.
    auto* okna = new serpentik::Okna;
    serpentik::Okna& o = *okna;

    Aplikace::vytvorFormular(Form1,
        TForm1::Okna { .pocetHracu = o.pocetHracu,
            .pocetZatacek = o.pocetZatacek,
            .rychlost = o.rychlost,
            .tabule = o.tabule,
            .top10 = o.top10,
            .autori = o.autori,
            .napoveda = o.napoveda,
            .pravidla = o.pravidla,
            .zadani = o.zadani,
            .prubehZavodu = o.prubehZavodu });
    o.hlavni = Form1;
    QObject::connect(Form1, &QObject::destroyed, [okna] { delete okna; });
    // The race is a member of Form1, so Form1 must exist before any dialog is given a reference to
    // it.
    serpentik::Zavod& zavod = Form1->zavod;

    // These calls only register factories; no window exists until vytvor runs them further down.
    vyrabej(o.pocetHracu, Form2, ref(zavod), ref(o.jmenaHracu));
    vyrabej(o.jmenaHracu, Form3, ref(zavod));
    vyrabej(o.pocetZatacek, Form4, ref(zavod));
    vyrabej(o.rychlost, Form5, ref(zavod));
    // The board reads the race only through a const reference. The callback lets it call
    // konecZavodu, which is the one change it can make.
    vyrabej(o.tabule, Form6, std::cref(zavod), std::function<void()>([&zavod] { zavod.konecZavodu(); }),
        TForm6::Okna {
            .vypocet = o.vypocet, .prubehZavodu = o.prubehZavodu, .top10 = o.top10, .novaHra = o.novaHra });
    vyrabej(o.novaHra, Form7, ref(o.stejniHraci));
    vyrabej(o.stejniHraci, Form8, ref(o.stejnyPocet), ref(o.pocetHracu));
    vyrabej(o.stejnyPocet, Form9, ref(zavod), ref(o.pocetZatacek));
    vyrabej(o.top10, Form10, std::cref(zavod));
    vyrabej(o.autori, Form11);
    vyrabej(o.napoveda, Form12);
    vyrabej(o.pravidla, Form13);
    vyrabej(o.vypocet, Form14);
    vyrabej(o.zadani, Form15, ref(Form1->zadaneZatacky));
    vyrabej(o.prubehZavodu, Form16, std::cref(zavod.zaznam()));

    // The game's own windows now, in their order; the added ones wait.
    o.pocetHracu.vytvor();
    o.jmenaHracu.vytvor();
    o.pocetZatacek.vytvor();
    o.rychlost.vytvor();
    o.tabule.vytvor();
    o.novaHra.vytvor();
    o.stejniHraci.vytvor();
    o.stejnyPocet.vytvor();
    o.top10.vytvor();
    o.autori.vytvor();
    o.napoveda.vytvor();
    o.pravidla.vytvor();
    return o;
}
