#include "Unit5.h"

#include "Unit1.h"
#include "Unit2.h"
#include "ciselnepole.h"
#include "ovladace.h"
#include "pisma.h"
#include "psanidopole.h"
#include "rychlosti.h"

TForm5* Form5 = nullptr;

TForm5::TForm5()
    : Formular(QStringLiteral("Rychlost"), platforma::Okraj::JenZaviraci)
{
    nastavRam(716, 201, 288, 276);
    const QFont velke = platforma::pismo(QStringLiteral("MS Sans Serif"), 16);
    player = new platforma::Popisek(klient(), QStringLiteral("player"), 16, 16);
    player->nastavPismo(velke);
    player->nastavBarvu(QColor(255, 0, 0));
    Label1 = new platforma::Popisek(klient(), QStringLiteral("Zadej rychlost tvého auta v km/h:"), 16, 56);
    Label1->nastavPismo(velke);
    SpinEdit1 = new platforma::CiselnePole(klient(), 104, 96, 89, 22, 1,
                                           static_cast<int>(serpentik::rychlostBezOmezeni), 1);
    OK = new platforma::Tlacitko(klient(), QStringLiteral("OK"), 104, 144, 81, 49);
    platforma::napoj(OK, this, &TForm5::OKClick);
    // OK first: it has the focus when the dialog opens, so Enter accepts the
    // speed shown; a speed typed at it goes into the field.
    nastavPoradi({ OK, SpinEdit1 });
    platforma::presmerujPsani(OK, SpinEdit1);
}

void TForm5::OKClick(QObject*)
{
    Form1->rychlosti[Form1->aktualniHrac] = SpinEdit1->hodnota();
    if (Form1->aktualniHrac < Form1->pocetHracu) {
        ++Form1->aktualniHrac;
        player->nastavText(Form2->jmeno(Form1->aktualniHrac));
        return;
    }
    Hide();
    Close();
}
