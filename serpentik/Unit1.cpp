#include "Unit1.h"

#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit14.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "aplikace.h"
#include "bodovani.h"
#include "cisla.h"
#include "hlasky.h"
#include "obrazek.h"
#include "ovladace.h"
#include "pisma.h"
#include "poradi.h"
#include "rychlosti.h"
#include "sinslavy.h"
#include "spolecnasinslavy.h"
#include "vestavene.h"
#include "zatacka.h"

#include <QIcon>
#include <QMenu>
#include <QMenuBar>

using platforma::Popisek;
using platforma::Rez;

TForm1* Form1 = nullptr;

namespace {

const QString souborSineSlavy = QStringLiteral("hs.txt");
const QColor nebeskaModr(166, 202, 240);
const QColor zluta(255, 255, 0);
const QColor cervena(255, 0, 0);

constexpr int stranaKruhu = 220;
constexpr int stranaSklonu = 150;

Popisek* popisek(QWidget* rodic, const QString& text, int levo, int nahore, int vyskaPisma,
                 Rez rez = Rez::Normalni)
{
    auto* novy = new Popisek(rodic, text, levo, nahore);
    novy->nastavPismo(platforma::pismo(QStringLiteral("MS Sans Serif"), vyskaPisma, rez));
    return novy;
}

void vyprazdniPopisek(Popisek* popisek)
{
    if (popisek)
        popisek->nastavText(QString());
}

// Marks a running race frame for as long as it runs, also when the race is
// abandoned by an error.
class BeziciZavod {
public:
    explicit BeziciZavod(bool& bezi)
        : m_bezi(bezi)
    {
        m_bezi = true;
    }
    ~BeziciZavod() { m_bezi = false; }
    BeziciZavod(const BeziciZavod&) = delete;
    BeziciZavod& operator=(const BeziciZavod&) = delete;

private:
    bool& m_bezi;
};

} // namespace

void nastavIkonuHry(platforma::Formular& okno)
{
    okno.nastavIkonu({ QStringLiteral(":/obrazky/ikona-48.png") }, { QStringLiteral(":/obrazky/ikona-256.png") });
}

TForm1::TForm1()
    : Formular(QStringLiteral("Serpentik"), platforma::Okraj::PevnyJednoduchy)
    , m_sinSlavy(std::make_unique<serpentik::SpolecnaSinSlavy>(souborSineSlavy, serpentik::vychoziSinSlavy()))
{
    nastavBarvu(nebeskaModr);
    nastavIkonuHry(*this);
    vytvorMenu();
    nastavKlienta(1024, 678);
    vytvorOvladace();
    FormCreate(this);
}

TForm1::~TForm1() = default;

void TForm1::vytvorOvladace()
{
    QWidget* k = klient();
    Image1 = new platforma::Obrazek(k, 0, 0, 305, 105);
    Image1->nactiZdroj(QStringLiteral(":/obrazky/titulek.png"));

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
    kruh->vytvorBitmapu(stranaKruhu, stranaKruhu);
    sklon = new platforma::Obrazek(k, 256, 336, 153, 153);
    sklon->vytvorBitmapu(stranaSklonu, stranaSklonu);
}

void TForm1::vytvorMenu()
{
    QMenuBar* lista = menu();
    H1 = lista->addMenu(QStringLiteral("Závod"));
    Nov1 = platforma::pridejPolozku(H1, QStringLiteral("Start"), this, &TForm1::Nov1Click);
    Nov1->setIcon(platforma::vestavenaIkona({ QStringLiteral(":/obrazky/vlajka.png") }));
    Nov1->setIconVisibleInMenu(true);

    Nastaven1 = lista->addMenu(QStringLiteral("Nastavení"));
    EditaceHr1 = platforma::pridejPolozku(Nastaven1, QStringLiteral("Hráči"), this, &TForm1::EditaceHr1Click);
    Poetzatek1 = platforma::pridejPolozku(Nastaven1, QStringLiteral("Počet zatáček"), this, &TForm1::Poetzatek1Click);

    Nejlepvsledky1 = platforma::pridejPrikaz(lista, QStringLiteral("Nejlepší výsledky"), this, &TForm1::Nejlepvsledky1Click);

    Ohe1 = lista->addMenu(QStringLiteral("O hře"));
    Npovda1 = platforma::pridejPolozku(Ohe1, QStringLiteral("Nápověda"), this, &TForm1::Npovda1Click);
    Pravidla1 = platforma::pridejPolozku(Ohe1, QStringLiteral("Pravidla"), this, &TForm1::Pravidla1Click);
    Autoi1 = platforma::pridejPolozku(Ohe1, QStringLiteral("Autoři"), this, &TForm1::Autoi1Click);
}

void TForm1::EditaceHr1Click(QObject*)
{
    Form2->ShowModal();
}

void TForm1::Poetzatek1Click(QObject*)
{
    Form4->ShowModal();
}

void TForm1::SeradHs(std::array<double, 26>& vysledky)
{
    serpentik::seradHs(vysledky, jmenaHs, pocetHracu + serpentik::pocetMistSinSlavy);
}

void TForm1::Serad(std::array<double, 26>& klic, std::array<double, 26>& spolu1, std::array<double, 26>& spolu2)
{
    serpentik::serad(klic, Form2->pocetHracu(), [&](int i, int m) {
        std::swap(spolu1[i], spolu1[m]);
        std::swap(spolu2[i], spolu2[m]);
        const QString jmenoI = Form2->jmeno(i);
        Form2->nastavJmeno(i, Form2->jmeno(m));
        Form2->nastavJmeno(m, jmenoI);
        std::swap(Form6->prumery[i], Form6->prumery[m]);
        // The drawn message stays with its player.
        std::swap(hlaskyHracu[i], hlaskyHracu[m]);
    });
}

void TForm1::Uhel(double beta)
{
    platforma::Platno& platno = sklon->platno();
    platno.vyplnCele();
    platno.nastavPero(Qt::black, 1);
    for (const serpentik::CaraSklonu& cara : { serpentik::caraZeme(), serpentik::caraSilnice(beta) }) {
        platno.presunNa(cara.zacatek.x(), cara.zacatek.y());
        platno.caraNa(cara.konec.x(), cara.konec.y());
    }
}

void TForm1::Nov1Click(QObject*)
{
    const BeziciZavod bezi(m_zavodBezi);
    // A race asked for at the end of the previous one starts here, after
    // that race's board has closed and its frame has returned.
    do {
        m_novyZavod = false;
        try {
            jedenZavod();
        } catch (...) {
            // An abandoned race must not leave the players who crashed in it
            // out of the next one: every player of the settings races again.
            pocetHracu = Form2->pocetHracu();
            throw;
        }
        // A final board closed with its close box skips the end-of-race
        // reset; the next race still has every player of the settings.
        pocetHracu = Form2->pocetHracu();
    } while (m_novyZavod);
}

void TForm1::jedenZavod()
{
    konecHry = false;
    for (int i = 1; i <= serpentik::nejviceHracu; ++i)
        celkoveCasy[i] = 0.0;
    // The curve-time column (group 3) keeps its captions until the board's OK.
    for (int skupina : { 0, 1, 2, 6 }) {
        for (int i = 1; i <= serpentik::nejviceHracu; ++i)
            vyprazdniPopisek(popisky[skupina][i]);
    }
    if (pocetHracu < 1)
        pocetHracu = 1;

    const int zatacek = pocetZatacek;
    for (int n = 1; n <= zatacek; ++n) {
        if (pocetHracu == 0 || konecHry)
            return;
        const serpentik::BezpecneRychlosti meze = serpentik::bezpecneRychlosti(zobrazZatacku(n));
        zadejRychlosti();
        serpentik::obodujZatacku(n, meze, rychlosti, casyZatacky, celkoveCasy, pocetHracu);
        Form6->spocitejPrumery(n);
        Serad(celkoveCasy, casyZatacky, rychlosti);
        Form6->naplnAZobraz(n, meze);
    }
}

serpentik::Zatacka TForm1::zobrazZatacku(int n)
{
    cisloZ->nastavText(serpentik::popisekCislaZatacky(n, Form4->pocetZatacekVPoli()));
    // Reseeds from the clock, then draws r, the angle and f in that order.
    zatacka = serpentik::vylosujZatacku();
    uhelKlopeni = zatacka.uhelKlopeni;
    Uhel(uhelKlopeni);
    uhelS->nastavText(platforma::celeCislo(zatacka.stupne));
    polomer->nastavText(platforma::celeCislo(zatacka.r));
    nakresliKruh(zatacka.r);
    soucinitel->nastavText(platforma::obecnyFormat(zatacka.f));
    nactiObrazky(zatacka.k);
    return zatacka;
}

void TForm1::nakresliKruh(int r)
{
    platforma::Platno& platno = kruh->platno();
    platno.vyplnCele();
    platno.nastavPero(Qt::red);
    const int h = serpentik::polomerKruhu(r);
    platno.elipsa(-h, h, h, -h);
    // The scale, 50 pixels (100 m) apart along both edges.
    for (int i = 1; i <= 4; ++i) {
        const QString text = QStringLiteral("%1m").arg(100 * i);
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

void TForm1::zadejRychlosti()
{
    aktualniHrac = 1;
    Form5->player->nastavText(Form2->jmeno(1));
    Form5->ShowModal();
}

void TForm1::FormCreate(QObject*)
{
    pocetZatacek = 3;
    hlaskyRychle = serpentik::hlaskyRychle();
    hlaskyPomale = serpentik::hlaskyPomale();
    const serpentik::SinSlavy sinSlavy = m_sinSlavy->nacti();
    jmenaHs = sinSlavy.jmena;
    vysledkyHs = sinSlavy.vysledky;
}

void TForm1::FormClose()
{
    ulozSinSlavy();
}

void TForm1::Nejlepvsledky1Click(QObject*)
{
    Form10->naplnAZobraz();
}

void TForm1::Autoi1Click(QObject*)
{
    Form11->ShowModal();
}

void TForm1::Npovda1Click(QObject*)
{
    Form12->ShowModal();
}

void TForm1::Pravidla1Click(QObject*)
{
    Form13->ShowModal();
}

void TForm1::pozadejNovyZavod()
{
    m_novyZavod = true;
}

void TForm1::ulozSinSlavy()
{
    serpentik::SinSlavy sinSlavy;
    sinSlavy.jmena = jmenaHs;
    sinSlavy.vysledky = vysledkyHs;
    m_sinSlavy->uloz(sinSlavy);
    // The merged table, other games' results included, is this game's own.
    jmenaHs = sinSlavy.jmena;
    vysledkyHs = sinSlavy.vysledky;
}

bool TForm1::zapisDoSineSlavy()
{
    serpentik::Tcisla prumery {};
    serpentik::Thlasky jmena;
    for (int j = 1; j <= pocetHracu; ++j) {
        prumery[j] = Form6->prumery[j];
        jmena[j] = Form2->jmeno(j);
    }
    const bool kvalifikace = serpentik::zaradZavod(vysledkyHs, jmenaHs, prumery, jmena, pocetHracu);
    m_sinSlavy->pridejZavod(prumery, jmena, pocetHracu);
    // Saved at once, so the finished race survives a program that is killed.
    ulozSinSlavy();
    return kvalifikace;
}

void vytvorOknaHry()
{
    platforma::Aplikace::vytvorFormular(Form1);
    platforma::Aplikace::vytvorFormular(Form2);
    platforma::Aplikace::vytvorFormular(Form3);
    platforma::Aplikace::vytvorFormular(Form4);
    platforma::Aplikace::vytvorFormular(Form5);
    platforma::Aplikace::vytvorFormular(Form6);
    platforma::Aplikace::vytvorFormular(Form7);
    platforma::Aplikace::vytvorFormular(Form8);
    platforma::Aplikace::vytvorFormular(Form9);
    platforma::Aplikace::vytvorFormular(Form10);
    platforma::Aplikace::vytvorFormular(Form11);
    platforma::Aplikace::vytvorFormular(Form12);
    platforma::Aplikace::vytvorFormular(Form13);
    platforma::Aplikace::vytvorFormular(Form14);
}
