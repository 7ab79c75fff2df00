// SPDX-License-Identifier: MIT
#include "Unit6.h"

#include "Unit10.h"
#include "Unit14.h"
#include "Unit16.h"
#include "Unit7.h"
#include "nastaveniprojektoru.h"
#include "ovladace.h"
#include "paleta.h"
#include "pisma.h"
#include "reseni.h"
#include "tabule.h"
#include "typy.h"
#include "vypocet.h"
#include "zavod.h"

#include <QPalette>
#include <utility>

using platforma::Popisek;
using platforma::Rez;

// Starts null; nothing in this file assigns it, and the class itself never reads it.
TForm6* Form6 = nullptr;

namespace {

// Groups of popisky on the board, in the order a row is filled: the
// curve result comes before the total, as a fresh crash replaces the total
// that the total column then shows.
constexpr int skupinaJmena = 0;
constexpr int skupinaCelkem = 1;
constexpr int skupinaRychlosti = 2;
constexpr int skupinaZatacky = 3;
// Six is the last index of the seven-group outer array of popisky.
constexpr int skupinaPrumeru = 6;
constexpr std::array<int, 5> skupinyTabule
    = { skupinaJmena, skupinaZatacky, skupinaCelkem, skupinaRychlosti, skupinaPrumeru };

// Left edge in pixels of each group's column. A group with no case of its own falls to 600, which
// among this file's calls happens only for the averages.
int levoSkupiny(int skupina)
{
    switch (skupina) {
    case skupinaJmena:
        return 48;
    case skupinaCelkem:
        return 184;
    case skupinaRychlosti:
        return 656;
    case skupinaZatacky:
        return 720;
    default:
        return 600;
    }
}

// Top edge of a standings row, 32 px per position: position 1 is at 64 and position 15 at 512, so
// the headings at 40 sit one row above position 1.
constexpr int nahoreRadku(int pozice) { return 32 * pozice + 32; }

// Pure RGB caption colours; the totals column and its heading share the fuchsia.
const QColor limetova(0, 255, 0);
const QColor fuchsiova(255, 0, 255);
const QColor olivova(128, 128, 0);
const QColor cervena(255, 0, 0);
const QColor azurova(0, 255, 255);

// Every text on the board uses this one family; only the height and the style vary.
QFont pismoTabule(int vyska, Rez rez = Rez::Normalni)
{
    return platforma::pismo(QStringLiteral("MS Sans Serif"), vyska, rez);
}

} // namespace

// Makes only the fixed parts: the header, the position numbers, the headings, the speed range and
// the buttons. The row labels come later, on the first fill, through popisekRadku.
TForm6::TForm6(const serpentik::Zavod& zavod, std::function<void()> konecZavodu, const Okna& okna)
    : Formular(QStringLiteral("VYSLEDKY"))
    , m_zavod(zavod)
    , m_konecZavodu(std::move(konecZavodu))
    , m_okna(okna)
{
    nastavRam(-12, 154, 1032, 724);
    // The labels made at run time take the window's font.
    nastavPismo(pismoTabule(16));
    // Every label is parented to the client area. Headings take their own smaller italic font
    // instead of the window's.
    QWidget* k = klient();
    const auto popisek
        = [k](const QString& text, int levo, int nahore) { return new Popisek(k, text, levo, nahore); };
    const auto nadpis = [k](const QString& text, int levo, int nahore) {
        auto* novy = new Popisek(k, text, levo, nahore);
        novy->nastavPismo(pismoTabule(13, Rez::Kurziva));
        return novy;
    };

    // The curve number goes at x 184, above the totals column, and is overwritten by napln with
    // either the number or the final state.
    stav = popisek(QStringLiteral("Stav po zatáčce č."), 48, 8);
    stav->nastavBarvu(limetova);
    zatacC = popisek(QStringLiteral("0"), 184, 8);
    zatacC->nastavBarvu(limetova);

    // Index i - 1 receives the number i, drawn at x 16 on row i. Only positions up to nejviceHracu
    // are made.
    Popisek** mista[] = { &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
        &Label10, &Label11, &Label12, &Label13, &Label14, &Label15 };
    for (int i = 1; i <= serpentik::nejviceHracu; ++i)
        *mista[i - 1] = popisek(QString::number(i), 16, nahoreRadku(i));

    // Each heading sits at its group's left from levoSkupiny, except the average's: it starts at
    // 512, left of its column at 600, to fit its longer caption.
    Label16 = nadpis(QStringLiteral("Jméno"), 48, 40);
    Label17 = nadpis(QStringLiteral("Celkový čas"), 184, 40);
    Label17->nastavBarvu(fuchsiova);
    Label22 = nadpis(QStringLiteral("Přepočítávaný průměr"), 512, 40);
    Label22->nastavBarvu(olivova);
    Label19 = nadpis(QStringLiteral("Rychlost"), 656, 40);
    // The speed heading takes the classic palette's tooltip background colour rather than a fixed
    // RGB.
    Label19->nastavBarvu(platforma::klasickaPaleta().color(QPalette::ToolTipBase));
    Label18 = nadpis(QStringLiteral("Čas v zatáčce"), 720, 40);
    // MaxV and MinV start out with the same text as the caption beside them; napln replaces it
    // with the values.
    Label21 = nadpis(QStringLiteral("Maximální Rychlost:"), 568, 0);
    Label21->nastavBarvu(cervena);
    MaxV = popisek(QStringLiteral("Maximální Rychlost:"), 696, 0);
    MaxV->nastavPismo(pismoTabule(13));
    MaxV->nastavBarvu(cervena);
    Label20 = nadpis(QStringLiteral("Minimální rychlost:"), 568, 16);
    Label20->nastavBarvu(azurova);
    MinV = popisek(QStringLiteral("Minimální rychlost:"), 696, 16);
    MinV->nastavPismo(pismoTabule(13));
    MinV->nastavBarvu(azurova);

    Button1 = new platforma::Tlacitko(k, QStringLiteral("OK"), 360, 576, 65, 41);
    // Connects the click to the handler, which empties the board and closes it.
    platforma::napoj(Button1, this, &TForm6::Button1Click);
    // The same size and font as OK, 16 px to its right. OK stays first in
    // the tab order, so Enter still accepts the board.
    Button2 = new platforma::Tlacitko(k, QStringLiteral("Výpočet"), 441, 576, 65, 41);
    platforma::napoj(Button2, this, &TForm6::Button2Click);
    // The same height and font, 16 px to the right of "Výpočet", wide
    // enough for its caption.
    Button3 = new platforma::Tlacitko(k, QStringLiteral("Průběh závodu"), 522, 576, 121, 41);
    platforma::napoj(Button3, this, &TForm6::Button3Click);
    // Tab order OK, "Výpočet", "Průběh závodu".
    nastavPoradi({ Button1, Button2, Button3 });
    // Recolours the average texts as soon as the projector setting changes, so an open board
    // follows it without a refill.
    connect(&platforma::NastaveniProjektoru::programu(), &platforma::NastaveniProjektoru::zmeneno, this,
        &TForm6::obarviTextPrumeru);
}

// The reference lets the new label be stored straight into popisky. Labels are never deleted here,
// so a later race with fewer players leaves the higher rows as they were. Example: group 2,
// position 3 gives a label at left 656, top 128.
Popisek* TForm6::popisekRadku(int skupina, int pozice)
{
    Popisek*& popisek = popisky[skupina][pozice];
    if (!popisek) {
        popisek = new Popisek(klient(), QString(), levoSkupiny(skupina), nahoreRadku(pozice));
        if (skupina == skupinaCelkem)
            popisek->nastavBarvu(fuchsiova);
    }
    return popisek;
}

// Walks positions 1..N of the current settings; the race's arrays are read from index 1, so slot 0
// is never used. Each average gets its background from its rank against the hall of fame.
void TForm6::napln()
{
    const serpentik::Zavod& z = m_zavod;
    const serpentik::Thlasky& vysledky = z.vysledkyTabule();
    const int hracu = z.pocetHracuVNastaveni();
    for (int i = 1; i <= hracu; ++i) {
        popisekRadku(skupinaJmena, i)->nastavText(z.jmeno(i));
        popisekRadku(skupinaZatacky, i)->nastavText(vysledky[i]);
        popisekRadku(skupinaCelkem, i)
            ->nastavText(serpentik::popisekCelkovehoCasu(z.celkoveCasy()[i], z.hlaskyHracu()[i]));
        popisekRadku(skupinaRychlosti, i)->nastavText(serpentik::popisekRychlosti(z.rychlosti()[i]));
        Popisek* prumer = popisekRadku(skupinaPrumeru, i);
        prumer->nastavBarvu(
            QColor::fromRgb(serpentik::rgbBarvy(serpentik::barvaPrumeru(z.prumery()[i], z.vysledkyHs()))));
        prumer->nastavText(serpentik::popisekPrumeru(z.prumery()[i]));
    }
    // Has to come after the loop, because it reads the background colours the loop has just set.
    obarviTextPrumeru();
    const serpentik::BezpecneRychlosti meze = z.meze();
    MaxV->nastavText(serpentik::popisekMeze(meze.vmax));
    MinV->nastavText(serpentik::popisekNejnizsiRychlosti(meze.vmin));

    // After the last curve the header shows the final state built from the curve number; otherwise
    // it shows the caption the race supplies.
    if (z.konecHry())
        zatacC->nastavText(serpentik::popisekKonecnehoStavu(z.cisloZatacky()));
    else
        zatacC->nastavText(z.popisekCislaZatacky());
}

// Fills before showing, so the modal board never shows the previous curve's values.
void TForm6::naplnAZobraz()
{
    napln();
    ShowModal();
}

// Compares each background with maroon exactly. Unmade slots are skipped, slot 0 among them, which
// stays null.
void TForm6::obarviTextPrumeru()
{
    // Black on maroon is about 1.9 : 1, which a projected picture washes
    // out; white on it is about 11 : 1. Black keeps at least 4.5 : 1 on
    // every other colour of the board.
    const QColor kastanova = QColor::fromRgb(serpentik::rgbBarvy(serpentik::BarvaPrumeru::Kastanova));
    const bool projektor = platforma::NastaveniProjektoru::programu().zapnuto();
    for (Popisek* prumer : popisky[skupinaPrumeru]) {
        if (!prumer)
            continue;
        if (projektor && prumer->barvaPozadi() == kastanova)
            prumer->nastavBarvuTextu(Qt::white);
        else
            prumer->zrusBarvuTextu();
    }
}

// Clears the texts only, for positions 1..N of the current settings; the labels stay for the next
// board.
void TForm6::vyprazdni()
{
    const int hracu = m_zavod.pocetHracuVNastaveni();
    for (int i = 1; i <= hracu; ++i) {
        for (int skupina : skupinyTabule) {
            if (Popisek* popisek = popisky[skupina][i])
                popisek->nastavText(QString());
        }
    }
}

// Runs over every position up to nejviceHracu, not just the current count, because the player
// count may have changed since the last race.
void TForm6::vyprazdniPredZavodem()
{
    for (int skupina : { skupinaJmena, skupinaCelkem, skupinaRychlosti, skupinaPrumeru }) {
        for (int i = 1; i <= serpentik::nejviceHracu; ++i) {
            if (Popisek* popisek = popisky[skupina][i])
                popisek->nastavText(QString());
        }
    }
}

// A player whose curve time is exactly 0.0 is left out; each of the others keeps its position
// number i. Example: with times {12.3, 0, 9.8}, positions 1 and 3 are passed.
void TForm6::Button2Click(QObject*)
{
    // Players out of the race before this curve have no result in it.
    QList<serpentik::JizdaHrace> jizdy;
    const int hracu = m_zavod.pocetHracuVNastaveni();
    for (int i = 1; i <= hracu; ++i) {
        if (m_zavod.casyZatacky()[i] != 0.0)
            jizdy.append({ m_zavod.jmeno(i), m_zavod.rychlosti()[i], m_zavod.casyZatacky()[i], i });
    }
    // The curve's solution as the race worked it out when the curve began.
    const serpentik::ReseniZatacky& reseni = m_zavod.reseni();
    // The calculation window gets both the solution and a text built from the curve number and
    // these rides.
    m_okna.vypocet->naplnAZobraz(reseni, serpentik::textVypoctu(reseni, m_zavod.cisloZatacky(), jizdy));
}

// Shows the race log window, filled by that window itself.
void TForm6::Button3Click(QObject*) { m_okna.prubehZavodu->naplnAZobraz(); }

// Empties the rows first in both cases. After the last curve it runs the race's end once if one
// was given, shows the top 10 only for a qualifying race, and hides the board before the new-game
// prompt, so that only the prompt is seen.
void TForm6::Button1Click(QObject*)
{
    vyprazdni();
    if (m_zavod.konecHry()) {
        if (m_konecZavodu)
            m_konecZavodu();
        if (m_zavod.kvalifikace())
            m_okna.top10->naplnAZobraz();
        Hide();
        m_okna.novaHra->ShowModal();
    }
    // Reached in both cases: after the last curve, once the end-of-race questions have returned.
    Close();
}
