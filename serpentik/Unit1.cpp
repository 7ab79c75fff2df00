// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit2.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "chyba.h"
#include "cisla.h"
#include "ikonahry.h"
#include "nabidkazvetseni.h"
#include "nastaveniprojektoru.h"
#include "obrazek.h"
#include "ovladace.h"
#include "pisma.h"
#include "vestavene.h"
#include "zatacka.h"

#include <QMenu>
#include <QMenuBar>

using platforma::Popisek;
using platforma::Rez;

TForm1* Form1 = nullptr;

namespace {

// A relative name, so the hall of fame is read and written in the working folder; the race is
// built with it.
const QString souborSineSlavy = QStringLiteral("hs.txt");
// Beside the hall of fame, in the working folder.
const QString souborZadanychZatacek = QStringLiteral("zatacky.txt");
// ukazZadaniVTitulku switches between these two captions.
const QString titulek = QStringLiteral("Serpentik");
const QString titulekSeZadanymi = QStringLiteral("Serpentik – zadané zatáčky");
const QColor nebeskaModr(166, 202, 240);
const QColor zluta(255, 255, 0);

// Pixel sides of the two drawing surfaces. With the circle's scale of 2 m per pixel, 220 px covers
// 440 m.
constexpr int stranaKruhu = 220;
constexpr int stranaSklonu = 150;

// Every label of the main window is in the sans layout face; only the pixel height and style vary.
Popisek* popisek(
    QWidget* rodic, const QString& text, int levo, int nahore, int vyskaPisma, Rez rez = Rez::Normalni)
{
    auto* novy = new Popisek(rodic, text, levo, nahore);
    novy->nastavPismo(platforma::pismo(QStringLiteral("MS Sans Serif"), vyskaPisma, rez));
    return novy;
}

// Marks a running race frame for as long as it runs, also when the race is
// abandoned by an error.
class BeziciZavod {
public:
    // The flag is set for the guard's lifetime. The destructor clears it during exception
    // unwinding too, so an abandoned race does not leave zavodBezi reporting true.
    explicit BeziciZavod(bool& bezi)
        : m_bezi(bezi)
    {
        m_bezi = true;
    }
    ~BeziciZavod() { m_bezi = false; }
    // Copies are deleted because a copy would clear the same flag a second time, when it is
    // destroyed.
    BeziciZavod(const BeziciZavod&) = delete;
    BeziciZavod& operator=(const BeziciZavod&) = delete;

private:
    bool& m_bezi;
};

} // namespace

// zavod is declared before zadaneZatacky, so it is fully built before zadaneZatacky receives it.
TForm1::TForm1(const Okna& okna)
    : Formular(titulek, platforma::Okraj::PevnyJednoduchy)
    , zavod(souborSineSlavy)
    , zadaneZatacky(zavod, souborZadanychZatacek)
    , m_okna(okna)
{
    nastavBarvu(nebeskaModr);
    nastavIkonuHry(*this);
    vytvorMenu();
    nastavKlienta(1024, 678);
    vytvorOvladace();
    // Runs last, once menu and controls exist, so the loaded race can set the caption and a load
    // message can be deferred.
    FormCreate(this);
}

TForm1::~TForm1() = default;

void TForm1::vytvorOvladace()
{
    QWidget* k = klient();
    Image1 = new platforma::Obrazek(k, 0, 0, 305, 105);
    Image1->nactiZdroj(QStringLiteral(":/obrazky/titulek.png"));

    // Each quantity is a caption plus a value label that zobrazZatacku recaptions; "0" stands
    // until the first curve is shown.
    Label1 = popisek(k, QStringLiteral("Zatáčka č."), 8, 104, 16, Rez::Tucny);
    Label1->nastavBarvu(zluta);
    cisloZ = popisek(k, QStringLiteral("0"), 96, 104, 19);
    cisloZ->nastavBarvu(zluta);
    Label3 = popisek(k, QStringLiteral("r ="), 40, 144, 19);
    polomer = popisek(k, QStringLiteral("0"), 72, 144, 19);
    Label4 = popisek(k, QStringLiteral("m"), 112, 144, 19);
    Labe2 = popisek(k, QStringLiteral("f ="), 40, 240, 19);
    soucinitel = popisek(k, QStringLiteral("0"), 72, 240, 19);
    Pocasi = new platforma::Obrazek(k, 136, 240, 50, 50);
    Gumy = new platforma::Obrazek(k, 200, 240, 50, 50);
    Label2 = popisek(k, QStringLiteral("ß ="), 40, 328, 19);
    uhelS = popisek(k, QStringLiteral("0"), 72, 328, 19);
    Label6 = popisek(k, QStringLiteral("°"), 104, 328, 19);

    // The drawing surfaces have their own sizes; the controls show them from
    // the top-left corner, clipped.
    kruh = new platforma::Obrazek(k, 256, 112, 225, 217);
    // The 225 x 217 control shows 217 of the surface's 220 rows; its last 5 columns lie beyond the
    // surface.
    kruh->vytvorBitmapu(stranaKruhu, stranaKruhu);
    sklon = new platforma::Obrazek(k, 256, 336, 153, 153);
    sklon->vytvorBitmapu(stranaSklonu, stranaSklonu);
}

void TForm1::vytvorMenu()
{
    QMenuBar* lista = menu();
    H1 = lista->addMenu(QStringLiteral("Závod"));
    Nov1 = platforma::pridejPolozku(H1, QStringLiteral("Start"), this, &TForm1::Nov1Click);
    // The icon comes from the built-in resource, decoded once by vestavenaIkona and shared.
    Nov1->setIcon(platforma::vestavenaIkona({ QStringLiteral(":/obrazky/vlajka.png") }));
    // Forces the icon to show even where the platform hides icons in menus.
    Nov1->setIconVisibleInMenu(true);
    Prbhzvodu1
        = platforma::pridejPolozku(H1, QStringLiteral("Průběh závodu"), this, &TForm1::Prbhzvodu1Click);
    // Stays disabled until obnovPrbhzvodu finds a non-empty log.
    Prbhzvodu1->setEnabled(false);

    Nastaven1 = lista->addMenu(QStringLiteral("Nastavení"));
    EditaceHr1 = platforma::pridejPolozku(Nastaven1, QStringLiteral("Hráči"), this, &TForm1::EditaceHr1Click);
    Poetzatek1 = platforma::pridejPolozku(
        Nastaven1, QStringLiteral("Počet zatáček"), this, &TForm1::Poetzatek1Click);
    Zadanzatky1 = platforma::pridejPolozku(
        Nastaven1, QStringLiteral("Zadané zatáčky"), this, &TForm1::Zadanzatky1Click);
    Proprojektor1 = platforma::pridejPolozku(
        Nastaven1, QStringLiteral("Pro projektor"), this, &TForm1::Proprojektor1Click);
    platforma::ukazujNastaveniProjektoru(Proprojektor1);
    Zvetseni1 = platforma::pridejNabidkuZvetseni(Nastaven1, *this);

    // This item goes on the bar itself, not into one of its menus.
    Nejlepvsledky1 = platforma::pridejPrikaz(
        lista, QStringLiteral("Nejlepší výsledky"), this, &TForm1::Nejlepvsledky1Click);

    Ohe1 = lista->addMenu(QStringLiteral("O hře"));
    Npovda1 = platforma::pridejPolozku(Ohe1, QStringLiteral("Nápověda"), this, &TForm1::Npovda1Click);
    Pravidla1 = platforma::pridejPolozku(Ohe1, QStringLiteral("Pravidla"), this, &TForm1::Pravidla1Click);
    Autoi1 = platforma::pridejPolozku(Ohe1, QStringLiteral("Autoři"), this, &TForm1::Autoi1Click);
}

void TForm1::EditaceHr1Click(QObject*) { m_okna.pocetHracu->ShowModal(); }

void TForm1::Poetzatek1Click(QObject*) { m_okna.pocetZatacek->ShowModal(); }

void TForm1::Zadanzatky1Click(QObject*)
{
    m_okna.zadani->ShowModal();
    // ShowModal returns only when the dialog closes, so the caption reflects what was set in it.
    ukazZadaniVTitulku();
}

void TForm1::ukazZadaniVTitulku() { setWindowTitle(zavod.maZadaneZatacky() ? titulekSeZadanymi : titulek); }

void TForm1::Proprojektor1Click(QObject*)
{
    // By the time the handler runs, the action's checked state has already toggled, so it is
    // stored as read.
    platforma::NastaveniProjektoru::programu().nastav(Proprojektor1->isChecked());
}

void TForm1::Uhel(double beta)
{
    platforma::Platno& platno = sklon->platno();
    // Filling first wipes the previous curve's sketch. The ground line is drawn, then the road
    // line at beta.
    platno.vyplnCele();
    platno.nastavPero(Qt::black, 1);
    for (const serpentik::CaraSklonu& cara : { serpentik::caraZeme(), serpentik::caraSilnice(beta) }) {
        platno.presunNa(cara.zacatek.x(), cara.zacatek.y());
        platno.caraNa(cara.konec.x(), cara.konec.y());
    }
}

void TForm1::Nov1Click(QObject*)
{
    // Cleared again when this frame returns or unwinds.
    const BeziciZavod bezi(m_zavodBezi);
    // A race asked for at the end of the previous one starts here, after
    // that race's board has closed and its frame has returned.
    do {
        // The do-while runs at least one race. It repeats only while zavod.novyZavodPozadovan() is
        // true after a race.
        try {
            jedenZavod();
        } catch (...) {
            // An abandoned race must not leave the players who crashed in it
            // out of the next one: every player of the settings races again.
            zavod.prerusZavod();
            obnovPrbhzvodu();
            throw;
        }
        // A final board closed with its close box skips the end-of-race
        // reset; the next race still has every player of the settings.
        zavod.vsichniZnovu();
    } while (zavod.novyZavodPozadovan());
}

void TForm1::jedenZavod()
{
    zavod.zacniZavod();
    // A new race starts with its log emptied, which disables the log item until the first curve is
    // scored.
    obnovPrbhzvodu();
    m_okna.tabule->vyprazdniPredZavodem();

    const int zatacek = zavod.zatacekVZavodu();
    for (int n = 1; n <= zatacek; ++n) {
        // The check comes before a curve is shown. With 3 curves and no one continuing after curve
        // 2, the race ends at n = 3 without drawing it.
        if (!zavod.pokracuje())
            return;
        zobrazZatacku(n);
        // Scoring has to wait for every speed. The board then shows this curve's scores, and the
        // curve is closed only after the board returns.
        zadejRychlosti();
        zavod.obodujZatacku();
        m_okna.tabule->naplnAZobraz();
        obnovPrbhzvodu();
        zavod.uzavriZatacku();
    }
}

serpentik::Zatacka TForm1::zobrazZatacku(int n)
{
    // A given curve, or: reseeds from the clock, then draws r, the angle and
    // f in that order.
    zavod.zacniZatacku(n);
    // The reference points into zavod and is valid until the next zacniZatacku; the function
    // returns a copy.
    const serpentik::Zatacka& zatacka = zavod.zatacka();
    cisloZ->nastavText(zavod.popisekCislaZatacky());
    // The sketch takes the bank angle from uhelKlopeni, while the label shows zatacka.stupne
    // rounded as a whole number.
    Uhel(zavod.uhelKlopeni());
    uhelS->nastavText(platforma::celeCislo(zatacka.stupne));
    polomer->nastavText(platforma::celeCislo(zatacka.r));
    nakresliKruh(zatacka.r);
    soucinitel->nastavText(platforma::obecnyFormat(zatacka.f));
    // The last step, and the one that can throw, so all the labels are already updated when a
    // picture fails.
    nactiObrazky(zatacka.k);
    return zatacka;
}

void TForm1::nakresliKruh(int r)
{
    platforma::Platno& platno = kruh->platno();
    platno.vyplnCele();
    platno.nastavPero(Qt::red);
    const int h = serpentik::polomerKruhu(r);
    // The bounding box is symmetric about (0, 0), so the circle is centred on the surface's
    // top-left corner and only its lower-right quarter shows.
    platno.elipsa(-h, h, h, -h);
    // The scale, 50 pixels (100 m) apart along both edges.
    for (int i = 1; i <= 4; ++i) {
        const QString text = QStringLiteral("%1m").arg(100 * i);
        // For i = 1..4, "100m".."400m" stand at 50..200 px, matching 2 m per pixel.
        platno.text(50 * i, 1, text);
    }
    for (int i = 1; i <= 4; ++i) {
        const QString text = QStringLiteral("%1m").arg(100 * i);
        platno.text(1, 50 * i, text);
    }
}

void TForm1::nactiObrazky(int k)
{
    const serpentik::ObrazkyTreni obrazky = serpentik::obrazkyTreni(k);
    Pocasi->nactiSoubor(obrazky.pocasi);
    Gumy->nactiSoubor(obrazky.gumy);
}

void TForm1::zadejRychlosti() { m_okna.rychlost->zeptejSeHracu(); }

void TForm1::FormCreate(QObject*)
{
    // The race is loaded before the given curves, because zadaneZatacky works on that race. The
    // caption comes after both.
    zavod.nactiNaStartu();
    const QString zprava = zadaneZatacky.nactiNaStartu();
    ukazZadaniVTitulku();
    // Said once, over the main window when it is up.
    if (!zprava.isEmpty())
        poPrvnimZobrazeni([zprava] { platforma::zobrazChybu(zprava); });
}

void TForm1::FormClose() { zavod.ulozSinSlavy(); }

void TForm1::Nejlepvsledky1Click(QObject*) { m_okna.top10->naplnAZobraz(); }

void TForm1::Prbhzvodu1Click(QObject*) { m_okna.prubehZavodu->naplnAZobraz(); }

// The item is enabled exactly while the race log holds something.
void TForm1::obnovPrbhzvodu() { Prbhzvodu1->setEnabled(!zavod.zaznam().jePrazdny()); }

void TForm1::Autoi1Click(QObject*) { m_okna.autori->ShowModal(); }

void TForm1::Npovda1Click(QObject*) { m_okna.napoveda->ShowModal(); }

void TForm1::Pravidla1Click(QObject*) { m_okna.pravidla->ShowModal(); }
