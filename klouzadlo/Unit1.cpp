// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "casovac.h"
#include "cisla.h"
#include "nabidkazvetseni.h"
#include "nastaveniprojektoru.h"
#include "obrazek.h"
#include "ovladace.h"
#include "pisma.h"
#include "pohyb.h"
#include "rovina.h"
#include "scena.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <array>

TForm1* Form1 = nullptr;

namespace {

using klouzadlo::Bod;

const QColor cervena(255, 0, 0);
const QColor seda(128, 128, 128);
const QColor cerna(0, 0, 0);
const QColor bila(255, 255, 255);
const QColor zelena(0, 128, 0);

constexpr int intervalPadu = 500; // ms from the block on the ground to "B U M !"
constexpr int intervalZaPatou = 1; // ms: the ground picture follows at once

QFont velkeTucne() { return platforma::pismo(QStringLiteral("MS Sans Serif"), 16, platforma::Rez::Tucny); }

void presun(platforma::Platno& platno, Bod bod) { platno.presunNa(bod.x, bod.y); }

void cara(platforma::Platno& platno, Bod bod) { platno.caraNa(bod.x, bod.y); }

void usecka(platforma::Platno& platno, const klouzadlo::Usecka& u)
{
    presun(platno, u.od);
    cara(platno, u.k);
}

void castUsecky(platforma::Platno& platno, const klouzadlo::Usecka& u, const QRect& oblast)
{
    presun(platno, u.od);
    platno.castCary(u.k.x, u.k.y, oblast);
}

QLine jakoQLine(const klouzadlo::Usecka& u) { return QLine(u.od.x, u.od.y, u.k.x, u.k.y); }

// The block's body lines and its top edge, drawn together: neighbouring
// lines of the body cover the same pixels, which are then written once.
void teloBloku(platforma::Platno& platno, const klouzadlo::ScenaBloku& scena)
{
    std::array<QLine, klouzadlo::caryBloku + 1> cary;
    std::transform(scena.telo.begin(), scena.telo.end(), cary.begin(), jakoQLine);
    cary.back() = jakoQLine(scena.horniHrana);
    platno.cary(cary);
}

} // namespace

TForm1::TForm1(const Okna& okna)
    : Formular(QStringLiteral("Klouzadlo"))
    , m_okna(okna)
{
    using platforma::Popisek;
    using platforma::Tlacitko;
    QWidget* k = klient();

    // The menu first, so that the frame below leaves room for it.
    Aplikace1 = menu()->addMenu(QStringLiteral("Aplikace"));
    Konec1 = platforma::pridejPolozku(Aplikace1, QStringLiteral("Konec"), this, &TForm1::Konec1Click);
    Monosti1 = menu()->addMenu(QStringLiteral("Možnosti"));
    Nastavendt1
        = platforma::pridejPolozku(Monosti1, QStringLiteral("Nastavení dt"), this, &TForm1::Nastavendt1Click);
    Grafpohybu1
        = platforma::pridejPolozku(Monosti1, QStringLiteral("Graf pohybu"), this, &TForm1::Grafpohybu1Click);
    Vpoet1 = platforma::pridejPolozku(Monosti1, QStringLiteral("Výpočet"), this, &TForm1::Vpoet1Click);
    Proprojektor1 = platforma::pridejPolozku(
        Monosti1, QStringLiteral("Pro projektor"), this, &TForm1::Proprojektor1Click);
    platforma::ukazujNastaveniProjektoru(Proprojektor1);
    Zvetseni1 = platforma::pridejNabidkuZvetseni(Monosti1, *this);
    nastavRam(250, 118, 869, 671);

    const QFont velke = velkeTucne();
    QFont velkeNetucne = velke;
    velkeNetucne.setBold(false);
    QFont tlacitkove = platforma::vychoziPismo();
    tlacitkove.setBold(true);

    const auto velkyPopisek = [&](const QString& text, int levo, int nahore, const QFont& pismo) {
        auto* popisek = new Popisek(k, text, levo, nahore);
        popisek->nastavPismo(pismo);
        return popisek;
    };
    const auto skrytyPopisek = [&](const QString& text, int levo, int nahore) {
        auto* popisek = new Popisek(k, text, levo, nahore);
        popisek->hide();
        return popisek;
    };
    const auto male = [&](const QString& text, int levo, int nahore) {
        auto* tlacitko = new Tlacitko(k, text, levo, nahore, 15, 15);
        tlacitko->setFont(tlacitkove);
        return tlacitko;
    };

    // The captions at start are the defaults as the layout had them; creation
    // does not rewrite them (hence "0.2" with a point until the first refresh).
    Label3 = velkyPopisek(QStringLiteral("alfa="), 16, 32, velke);
    stupne = velkyPopisek(QStringLiteral("10"), 72, 32, velke);
    Label5 = velkyPopisek(QStringLiteral("°"), 104, 32, velkeNetucne);
    Button1 = male(QStringLiteral("+"), 136, 24);
    Button3 = male(QStringLiteral("-"), 136, 40);
    Label4 = velkyPopisek(QStringLiteral("f="), 32, 80, velke);
    soucinitel = velkyPopisek(QStringLiteral("0.2"), 64, 80, velke);
    Button2 = male(QStringLiteral("+"), 136, 72);
    Button4 = male(QStringLiteral("-"), 136, 88);
    Label6 = velkyPopisek(QStringLiteral("tan alfa="), 200, 32, velke);
    tangens = velkyPopisek(QStringLiteral("0,176"), 280, 32, velke);
    Button5 = new Tlacitko(k, QStringLiteral("Start"), 200, 80, 73, 25);
    Label1 = velkyPopisek(QStringLiteral("F1 (N) ="), 432, 32, velke);
    sila1 = velkyPopisek(QStringLiteral("1,7"), 504, 32, velke);
    Label2 = velkyPopisek(QStringLiteral("Ft  (N) ="), 432, 64, velke);
    treci_sila = velkyPopisek(QStringLiteral("1,93"), 504, 64, velke);
    Label8 = velkyPopisek(QStringLiteral("a (ms^-2) ="), 608, 32, velke);
    zrychleni = velkyPopisek(QStringLiteral("0"), 712, 32, velke);
    Image1 = new platforma::Obrazek(k, 32, 112, 500, 500);

    Label7 = skrytyPopisek(QStringLiteral("t (s)"), 560, 112);
    Label9 = skrytyPopisek(QStringLiteral("x(cm)"), 624, 112);
    Label10 = skrytyPopisek(QStringLiteral("y(cm)"), 688, 112);
    Label11 = skrytyPopisek(QStringLiteral("v (m*s^-1)"), 752, 112);
    Label12 = skrytyPopisek(QStringLiteral("0"), 560, 136);
    Label13 = skrytyPopisek(QStringLiteral("200"), 624, 136);
    y = skrytyPopisek(QStringLiteral("35"), 688, 136);
    Label15 = skrytyPopisek(QStringLiteral("0"), 752, 136);

    nastavPoradi({ Button1, Button3, Button2, Button4, Button5 });
    platforma::napoj(Button1, this, &TForm1::Button1Click);
    platforma::napoj(Button3, this, &TForm1::Button3Click);
    platforma::napoj(Button2, this, &TForm1::Button2Click);
    platforma::napoj(Button4, this, &TForm1::Button4Click);
    platforma::napoj(Button5, this, &TForm1::Button5Click);

    Timer1 = new platforma::Casovac(this);
    Timer1->priTiku([this] { Timer1Timer(); });
    Timer2 = new platforma::Casovac(this, intervalPadu);
    Timer2->priTiku([this] { Timer2Timer(); });

    FormCreate();
}

void TForm1::FormCreate()
{
    Timer1->nastavZapnuto(false);
    Timer2->nastavZapnuto(false);
    zakladna = klouzadlo::zakladnaRoviny;
    // dt 200 ms, 10 degrees, f 0.2, the weight 98 and its forces.
    rovina.nastavVychozi();
}

// Every button rewrites the labels, also where the plane stays as it was.
void TForm1::Button1Click()
{
    rovina.uhelNahoru();
    obnov(true);
}

void TForm1::Button3Click()
{
    rovina.uhelDolu();
    obnov(true);
}

void TForm1::Button2Click()
{
    rovina.soucinitelNahoru();
    obnov(true);
}

void TForm1::Button4Click()
{
    rovina.soucinitelDolu();
    // The coefficient does not change tan alfa, and this button has never
    // rewritten it: the start caption "0,176" stays until another button.
    obnov(false);
}

void TForm1::obnov(bool sTangentou)
{
    using platforma::obecnyFormat;
    stupne->nastavText(platforma::celeCislo(rovina.alfaStupne()));
    soucinitel->nastavText(obecnyFormat(klouzadlo::zobrazenySoucinitel(rovina.f())));
    if (sTangentou)
        tangens->nastavText(obecnyFormat(klouzadlo::zobrazenyTangens(rovina.alfa())));
    zrychleni->nastavText(obecnyFormat(klouzadlo::zobrazeneZrychleni(rovina.a())));
    sila1->nastavText(obecnyFormat(klouzadlo::silaVNewtonech(rovina.F1())));
    treci_sila->nastavText(obecnyFormat(klouzadlo::silaVNewtonech(rovina.Ft())));
}

void TForm1::nastavDt(int ms) { rovina.nastavDt(ms); }

double TForm1::tan(double x) const { return klouzadlo::tan(x); }

platforma::Platno& TForm1::platno()
{
    platforma::Platno& platno = Image1->platno();
    if (platno.sirka() == 0)
        Image1->vytvorBitmapu(klouzadlo::velikostPlochy, klouzadlo::velikostPlochy);
    return platno;
}

void TForm1::vykresli(int p, double uhel) { kresliBlok(p, uhel, Barvy::Kreslit); }

void TForm1::smaz(int p, double uhel) { kresliBlok(p, uhel, Barvy::Mazat); }

void TForm1::kresliBlok(int p, double uhel, Barvy barvy)
{
    const bool kreslit = barvy == Barvy::Kreslit;
    const klouzadlo::ScenaBloku& scena = posledniScena.pro(p, uhel, rovina.Fg(), rovina.F1(), rovina.Ft());
    platforma::Platno& P = platno();

    P.nastavPero(kreslit ? cervena : bila, 3);
    teloBloku(P, scena);

    const QColor vektory = kreslit ? seda : bila;
    P.nastavBarvuPisma(vektory);
    P.nastavPero(vektory, 2);

    usecka(P, { scena.C, scena.G });
    P.text(scena.textFg.x, scena.textFg.y, QStringLiteral("Fg"));

    usecka(P, { scena.C, scena.N });
    P.text(scena.textFn.x, scena.textFn.y, QStringLiteral("Fn"));
    // The thin sides close the parallelogram with the weight as diagonal.
    P.nastavSirkuPera(1);
    usecka(P, { scena.N, scena.G });
    P.nastavSirkuPera(2);

    usecka(P, { scena.C, scena.D });
    P.text(scena.textF1.x, scena.textF1.y, QStringLiteral("F1"));
    P.nastavSirkuPera(1);
    usecka(P, { scena.D, scena.G });
    P.nastavSirkuPera(2);

    usecka(P, { scena.C, scena.T });
    P.text(scena.textFt.x, scena.textFt.y, QStringLiteral("Ft"));

    // The net force along the slope, without a text.
    P.nastavPero(kreslit ? cerna : bila, 3);
    usecka(P, { scena.C, scena.E });
}

void TForm1::povolTlacitka(bool povolit)
{
    for (platforma::Tlacitko* tlacitko : { Button1, Button2, Button3, Button4, Button5 })
        tlacitko->setEnabled(povolit);
}

void TForm1::Button5Click()
{
    povolTlacitka(false);
    prubeh.nastavZadani(rovina.stav());
    Rovina(rovina.dt(), rovina.alfa(), rovina.f());
}

void TForm1::Rovina(int krok, double uhel, double soucinitelTreni)
{
    t = 0;
    platforma::Platno& P = platno();

    // Whitened line by line with whatever width the pen has.
    P.nastavPero(bila, P.sirkaPera());
    for (int radek = 0; radek <= klouzadlo::velikostPlochy; ++radek) {
        P.presunNa(0, radek);
        P.caraNa(klouzadlo::velikostPlochy, radek);
    }
    ramecekCasu = QRect();

    uhelSkluzu = uhel;
    const klouzadlo::Trojuhelnik trojuhelnik = klouzadlo::trojuhelnikRoviny(uhel, zakladna);
    vyska = trojuhelnik.vyska;
    sirka = trojuhelnik.sirka;

    vykresli(klouzadlo::startovniPoloha, uhel);

    P.nastavPero(cerna, 3);
    usecka(P, { trojuhelnik.levyRoh(), trojuhelnik.pravyRoh() });
    usecka(P, { trojuhelnik.pravyRoh(), trojuhelnik.vrchol() });
    usecka(P, { trojuhelnik.levyRoh(), trojuhelnik.vrchol() });

    if (klouzadlo::klouze(uhel, soucinitelTreni)) {
        v = 0;
        s = 0;
        poloha = 0;
        Timer1->nastavInterval(krok);
        Timer1->nastavZapnuto(true);
        // The acceleration is the plane's: the steps move by it.
        prubeh.zacniSkluz(rovina.a(), krok);
        return;
    }
    prubeh.zustalVKlidu(tan(uhel), soucinitelTreni);
    P.nastavBarvuPisma(zelena);
    P.text(klouzadlo::mistoZpravy.x, klouzadlo::mistoZpravy.y, QStringLiteral("V poradku."));
    povolTlacitka(true);
}

void TForm1::Timer1Timer()
{
    Timer1->nastavZapnuto(false);
    if (klouzadlo::naRovine(poloha)) {
        Posun(); // switches Timer1 on again at its end
        return;
    }
    kresliBlokNaZemi(cervena);
    Timer2->nastavZapnuto(true);
}

void TForm1::kresliBlokNaZemi(const QColor& barva)
{
    platforma::Platno& P = platno();
    P.nastavPero(barva, 3);
    for (int x = klouzadlo::blokNaZemiOdX; x <= klouzadlo::blokNaZemiDoX; ++x) {
        P.presunNa(x, klouzadlo::blokNaZemiDole);
        P.caraNa(x, klouzadlo::blokNaZemiNahore);
    }
}

void TForm1::Posun()
{
    platno().zmenenoOdMinule(); // the mending below covers this step's changes only
    // The plane's time step: a change in the dialog applies from this step on.
    const klouzadlo::StavPohybu novy = klouzadlo::dalsiKrok({ v, s, t, poloha }, rovina.a(), rovina.dt());
    t = novy.t;
    v = novy.v;
    smaz(klouzadlo::odPaty(poloha), uhelSkluzu);
    s = novy.s;
    poloha = novy.poloha;

    if (!klouzadlo::naRovine(poloha)) {
        // Past the foot: nothing is drawn; the next tick shows the block on
        // the ground as soon as the timer allows.
        Timer1->nastavInterval(intervalZaPatou);
        prubeh.dojelZaPatu();
    } else {
        vymazCas();
        vykresli(klouzadlo::odPaty(poloha), uhelSkluzu);
        napisCas();
        prubeh.pridej({ v, s, t, poloha });
    }

    // Mends the slope and the base where the erase crossed them; the right
    // side is never crossed. Both lines are whole after Start and after
    // every step, so only what this step changed needs drawing again: the
    // pixels come out as if the lines were drawn in full.
    platforma::Platno& P = platno();
    const QRect zmeneno = P.zmenenoOdMinule();
    const klouzadlo::Trojuhelnik trojuhelnik { zakladna, vyska, sirka };
    P.nastavPero(cerna, 3);
    castUsecky(P, { trojuhelnik.levyRoh(), trojuhelnik.vrchol() }, zmeneno);
    castUsecky(P, { trojuhelnik.levyRoh(), trojuhelnik.pravyRoh() }, zmeneno);

    Timer1->nastavZapnuto(true);
}

void TForm1::vymazCas()
{
    if (ramecekCasu.isValid())
        platno().vyplnObdelnik(
            ramecekCasu.left(), ramecekCasu.top(), ramecekCasu.right() + 1, ramecekCasu.bottom() + 1);
}

void TForm1::napisCas()
{
    platforma::Platno& P = platno();
    const QString text = QStringLiteral("t (s) = ") + platforma::obecnyFormat(t / 1000);
    P.nastavBarvuPisma(cerna);
    P.text(klouzadlo::mistoCasu.x, klouzadlo::mistoCasu.y, text);
    ramecekCasu = QRect(QPoint(klouzadlo::mistoCasu.x, klouzadlo::mistoCasu.y), P.rozmerTextu(text));
}

void TForm1::Timer2Timer()
{
    Timer2->nastavZapnuto(false);
    kresliBlokNaZemi(bila);
    platforma::Platno& P = platno();
    P.nastavPero(cerna);
    P.nastavBarvuPisma(cerna);
    P.text(klouzadlo::mistoZpravy.x, klouzadlo::mistoZpravy.y, QStringLiteral("B U M !"));
    povolTlacitka(true);
}

void TForm1::Nastavendt1Click() { m_okna.casovyKrok->ShowModal(); }

void TForm1::Grafpohybu1Click() { m_okna.graf->zobrazVedle(); }

void TForm1::Vpoet1Click() { m_okna.vypocet->zobrazVedle(); }
void TForm1::Proprojektor1Click()
{
    platforma::NastaveniProjektoru::programu().nastav(Proprojektor1->isChecked());
}

void TForm1::Konec1Click() { Close(); }
