// SPDX-License-Identifier: MIT
#include "Unit8.h"

#include "Unit2.h"
#include "Unit9.h"
#include "ovladace.h"
#include "pisma.h"

// Starts null; nothing in this file assigns it.
TForm8* Form8 = nullptr;

TForm8::TForm8(platforma::OknoKOtevreni<TForm9>& stejnyPocet, platforma::OknoKOtevreni<TForm2>& pocetHracu)
    : Formular(QStringLiteral("Stejní hráči"))
    , m_stejnyPocet(stejnyPocet)
    , m_pocetHracu(pocetHracu)
{
    nastavRam(199, 312, 270, 243);
    QWidget* k = klient();
    Label1 = new platforma::Popisek(k, QStringLiteral("Stejní hráči?"), 48, 16);
    Label1->nastavPismo(platforma::pismo(QStringLiteral("MS Sans Serif"), 19));
    Button1 = new platforma::Tlacitko(k, QStringLiteral("Ano"), 40, 64, 57, 33);
    Button2 = new platforma::Tlacitko(k, QStringLiteral("Ne"), 112, 64, 57, 33);
    platforma::napoj(Button1, this, &TForm8::Button1Click);
    platforma::napoj(Button2, this, &TForm8::Button2Click);
    nastavPoradi({ Button1, Button2 });
}

// "Ano": hides itself before the next step, which may skip its own question and ask for the race
// straight away.
void TForm8::Button1Click(QObject*)
{
    Hide();
    Close();
    m_stejnyPocet->zeptejSe();
}

// "Ne": hides itself so that only the player-count dialog is seen while it runs modally.
void TForm8::Button2Click(QObject*)
{
    Hide();
    Close();
    m_pocetHracu->ShowModal();
}
