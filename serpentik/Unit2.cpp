// SPDX-License-Identifier: MIT
#include "Unit2.h"

#include "Unit3.h"
#include "ciselnepole.h"
#include "ikonahry.h"
#include "ovladace.h"
#include "psanidopole.h"
#include "typy.h"

#include <QShowEvent>

TForm2* Form2 = nullptr;

namespace {

constexpr int levoJmena = 50;
constexpr int roztecJmen = 30; // box k stands at top 30 k

bool jePozice(int k) { return k >= 1 && k <= serpentik::nejviceHracu; }

} // namespace

TForm2::TForm2(serpentik::Zavod& zavod)
    : Formular(QStringLiteral("Počet Hráčů"))
    , m_zavod(zavod)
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
    const int n = pocetHracu();
    m_zavod.pocetHracu = n;
    // The boxes are reused: boxes 1..n start again from "Player1", the ones
    // above n are hidden, as their names take no part in the race.
    for (int k = 1; k <= serpentik::nejviceHracu; ++k) {
        if (k > n) {
            if (jmena[k])
                jmena[k]->hide();
            continue;
        }
        if (!jmena[k])
            jmena[k] = new platforma::EditacniPole(Form3->klient(), levoJmena, roztecJmen * k);
        jmena[k]->setAccessibleName(QStringLiteral("Hráč %1").arg(k)); // for a screen reader
        jmena[k]->setText(QStringLiteral("Player%1").arg(k));
        jmena[k]->show();
    }
    Form3->ShowModal();
}

QString TForm2::jmeno(int k) const
{
    if (!jePozice(k) || !jmena[k])
        return QString();
    return jmena[k]->text();
}

void TForm2::nastavJmeno(int k, const QString& jmeno)
{
    if (jePozice(k) && jmena[k])
        jmena[k]->setText(jmeno);
}

void TForm2::prohodJmena(int i, int m)
{
    const QString jmenoI = jmeno(i);
    nastavJmeno(i, jmeno(m));
    nastavJmeno(m, jmenoI);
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
