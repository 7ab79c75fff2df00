// SPDX-License-Identifier: MIT
#include "Unit5.h"

#include "ciselnepole.h"
#include "ovladace.h"
#include "pisma.h"
#include "psanidopole.h"
#include "rychlosti.h"
#include "zavod.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(serpentik::Zavod& zavod)
    : Formular(QStringLiteral("Rychlost"), platforma::Okraj::JenZaviraci)
    , m_zavod(zavod)
{
    nastavRam(716, 201, 288, 276);
    const QFont velke = platforma::pismo(QStringLiteral("MS Sans Serif"), 16);
    player = new platforma::Popisek(klient(), QStringLiteral("player"), 16, 16);
    player->nastavPismo(velke);
    player->nastavBarvu(QColor(255, 0, 0));
    Label1 = new platforma::Popisek(klient(), QStringLiteral("Zadej rychlost tvého auta v km/h:"), 16, 56);
    Label1->nastavPismo(velke);
    SpinEdit1 = new platforma::CiselnePole(
        klient(), 104, 96, 89, 22, 1, static_cast<int>(serpentik::rychlostBezOmezeni), 1);
    // A screen reader names the field by the question above it.
    Label1->setBuddy(SpinEdit1);
    OK = new platforma::Tlacitko(klient(), QStringLiteral("OK"), 104, 144, 81, 49);
    platforma::napoj(OK, this, &TForm5::OKClick);
    // OK first: it has the focus when the dialog opens, so Enter accepts the
    // speed shown; a speed typed at it goes into the field.
    nastavPoradi({ OK, SpinEdit1 });
    platforma::presmerujPsani(OK, SpinEdit1);
}

void TForm5::zeptejSeHracu()
{
    m_zavod.zacniPtaniNaRychlosti();
    player->nastavText(m_zavod.jmeno(m_zavod.aktualniHrac()));
    ShowModal();
}

void TForm5::OKClick(QObject*)
{
    if (m_zavod.zadejRychlost(SpinEdit1->hodnota())) {
        player->nastavText(m_zavod.jmeno(m_zavod.aktualniHrac()));
        return;
    }
    Hide();
    Close();
}
