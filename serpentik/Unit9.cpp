// SPDX-License-Identifier: MIT
#include "Unit9.h"

#include "Unit4.h"
#include "ovladace.h"
#include "pisma.h"
#include "zavod.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(serpentik::Zavod& zavod, platforma::OknoKOtevreni<TForm4>& pocetZatacek)
    : Formular(QStringLiteral("Stejný počet kol"))
    , m_zavod(zavod)
    , m_pocetZatacek(pocetZatacek)
{
    nastavRam(190, 306, 284, 266);
    QWidget* k = klient();
    Label1 = new platforma::Popisek(k, QStringLiteral("Stejný počet kol?"), 32, 16);
    Label1->nastavPismo(platforma::pismo(QStringLiteral("MS Sans Serif"), 19));
    Button1 = new platforma::Tlacitko(k, QStringLiteral("Ano"), 40, 72, 57, 33);
    Button2 = new platforma::Tlacitko(k, QStringLiteral("Ne"), 112, 72, 57, 33);
    platforma::napoj(Button1, this, &TForm9::Button1Click);
    platforma::napoj(Button2, this, &TForm9::Button2Click);
    nastavPoradi({ Button1, Button2 });
}

// When the race has curves set in advance, the dialog never appears and the next race is asked for
// at once; only otherwise does the question show.
void TForm9::zeptejSe()
{
    if (m_zavod.maZadaneZatacky())
        m_zavod.pozadejNovyZavod();
    else
        ShowModal();
}

void TForm9::Button1Click(QObject*)
{
    Hide();
    Close();
    // Only asked for here: the race cannot start while the finished race's
    // board is still waiting for this chain to return.
    m_zavod.pozadejNovyZavod();
}

// "Ne": hides and closes this prompt, then opens the number-of-curves dialog modally.
void TForm9::Button2Click(QObject*)
{
    Hide();
    Close();
    m_pocetZatacek->ShowModal();
}
