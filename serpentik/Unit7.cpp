// SPDX-License-Identifier: MIT
#include "Unit7.h"

#include "Unit8.h"
#include "aplikace.h"
#include "ovladace.h"
#include "pisma.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(platforma::OknoKOtevreni<TForm8>& stejniHraci)
    : Formular(QStringLiteral("Nová hra"))
    , m_stejniHraci(stejniHraci)
{
    nastavRam(205, 322, 255, 231);
    QWidget* k = klient();
    Label1 = new platforma::Popisek(k, QStringLiteral("Novou hru?"), 64, 56);
    Label1->nastavPismo(platforma::pismo(QStringLiteral("MS Sans Serif"), 19));
    Ano = new platforma::Tlacitko(k, QStringLiteral("Ano"), 64, 104, 57, 33);
    Ne = new platforma::Tlacitko(k, QStringLiteral("Ne"), 128, 104, 57, 33);
    platforma::napoj(Ano, this, &TForm7::AnoClick);
    platforma::napoj(Ne, this, &TForm7::NeClick);
    nastavPoradi({ Ano, Ne });
}

void TForm7::AnoClick(QObject*)
{
    // Hidden at once, so that only the next question is seen; its modal
    // showing ends when this handler returns.
    Hide();
    Close();
    m_stejniHraci->ShowModal();
}

void TForm7::NeClick(QObject*)
{
    Close();
    // The game ends as its main window closes.
    platforma::Aplikace::hlavniFormular()->Close();
}
