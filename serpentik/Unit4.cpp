// SPDX-License-Identifier: MIT
#include "Unit4.h"

#include "ciselnepole.h"
#include "ikonahry.h"
#include "ovladace.h"
#include "zavod.h"

#include <QShowEvent>

TForm4* Form4 = nullptr;

TForm4::TForm4(serpentik::Zavod& zavod)
    : Formular(QStringLiteral("Počet zatáček"))
    , m_zavod(zavod)
{
    nastavIkonuHry(*this);
    nastavRam(192, 109, 277, 219);
    SpinEdit1 = new platforma::CiselnePole(klient(), 96, 48, 81, 22, 3, 30, 3);
    SpinEdit1->nastavMaxZnaku(3);
    // The window has no label: a screen reader names the field by its title.
    SpinEdit1->setAccessibleName(windowTitle());
    Button1 = new platforma::Tlacitko(klient(), QStringLiteral("OK"), 88, 112, 75, 25);
    platforma::napoj(Button1, this, &TForm4::Button1Click);
    nastavPoradi({ SpinEdit1, Button1 });
    // Enter in the field confirms, as OK does.
    nastavPotvrzeni(Button1);
}

void TForm4::Button1Click(QObject*)
{
    m_zavod.nastavPocetZatacek(SpinEdit1->hodnota());
    Close();
}

void TForm4::showEvent(QShowEvent* udalost)
{
    Formular::showEvent(udalost);
    if (!udalost->spontaneous())
        m_hodnotaPriOtevreni = SpinEdit1->hodnota();
}

void TForm4::closeEvent(QCloseEvent* udalost)
{
    SpinEdit1->nastavHodnotu(m_hodnotaPriOtevreni);
    Formular::closeEvent(udalost);
}
