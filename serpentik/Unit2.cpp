// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include "Unit3.h"
#include "ciselnepole.h"
#include "ikonahry.h"
#include "ovladace.h"
#include "psanidopole.h"
#include "typy.h"
#include "zavod.h"

#include <QShowEvent>

TForm2* Form2 = nullptr;

TForm2::TForm2(serpentik::Zavod& zavod, platforma::OknoKOtevreni<TForm3>& jmenaHracu)
    : Formular(QStringLiteral("Počet Hráčů"))
    , m_zavod(zavod)
    , m_jmenaHracu(jmenaHracu)
{
    nastavIkonuHry(*this);
    nastavRam(192, 107, 277, 194);
    SpinEdit1 = new platforma::CiselnePole(klient(), 88, 40, 81, 22, 1, serpentik::nejviceHracu, 1);
    // The window has no label: a screen reader names the field by its title.
    SpinEdit1->setAccessibleName(windowTitle());
    Button1 = new platforma::Tlacitko(klient(), QStringLiteral("OK"), 88, 104, 73, 41);
    platforma::napoj(Button1, this, &TForm2::Button1Click);
    nastavPoradi({ Button1, SpinEdit1 });
    // A count typed at the focused OK goes into the field.
    platforma::presmerujPsani(Button1, SpinEdit1);
}

void TForm2::Button1Click(QObject*)
{
    Close();
    // Every confirmation starts again from "Player1"; the names window edits
    // them from there.
    m_zavod.prevezmiHrace(serpentik::Hraci::vychozi(pocetHracu()));
    m_jmenaHracu->ShowModal();
}

int TForm2::pocetHracu() const { return SpinEdit1->hodnota(); }

void TForm2::showEvent(QShowEvent* udalost)
{
    Formular::showEvent(udalost);
    if (!udalost->spontaneous())
        m_hodnotaPriOtevreni = SpinEdit1->hodnota();
}

void TForm2::closeEvent(QCloseEvent* udalost)
{
    SpinEdit1->nastavHodnotu(m_hodnotaPriOtevreni);
    Formular::closeEvent(udalost);
}
