// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include "ciselnepole.h"
#include "ovladace.h"
#include "pisma.h"

TForm2* Form2 = nullptr;

namespace {

constexpr int msNaJednotku = 10; // the field counts hundredths of a second

} // namespace

TForm2::TForm2()
    : Formular(QStringLiteral("dt"))
{
    nastavRam(277, 158, 231, 177);
    QWidget* k = klient();
    const QFont velke = platforma::pismo(QStringLiteral("MS Sans Serif"), 16, platforma::Rez::Tucny);

    Label1 = new platforma::Popisek(k, QStringLiteral("dt="), 32, 48);
    Label1->nastavPismo(velke);
    SpinEdit1 = new platforma::CiselnePole(k, 72, 48, 65, 22, 1, 100, 20);
    Label1->setBuddy(SpinEdit1); // "dt=" names the field for a screen reader
    Label2 = new platforma::Popisek(k, QStringLiteral("1/100 s"), 144, 48);
    Label2->nastavPismo(velke);
    Button1 = new platforma::Tlacitko(k, QStringLiteral("OK"), 72, 96, 57, 25);

    nastavPoradi({ SpinEdit1, Button1 });
    // Enter in the field confirms, as OK does.
    nastavPotvrzeni(Button1);
    platforma::napoj(Button1, this, &TForm2::Button1Click);
}

void TForm2::Button1Click()
{
    if (m_nastavDt)
        m_nastavDt(SpinEdit1->hodnota() * msNaJednotku);
    Close();
}
