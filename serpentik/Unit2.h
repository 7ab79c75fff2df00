// SPDX-License-Identifier: MIT
#pragma once
// The player-count dialog. Its number field is the player count N that the
// race reads; the name boxes it creates lie on the player-names window and
// hold the players' names, which the race reads and reorders through it.

#include "formular.h"
#include "oknokotevreni.h"
#include "zavod.h"

#include <QString>
#include <array>

namespace platforma {
class CiselnePole;
class EditacniPole;
class Tlacitko;
} // namespace platforma

class TForm3;

class TForm2 : public platforma::Formular, public serpentik::HraciVNastaveni {
public:
    // Its OK sets the race's pocetHracu and opens the player-names window.
    TForm2(serpentik::Zavod& zavod, platforma::OknoKOtevreni<TForm3>& jmenaHracu);

    platforma::CiselnePole* SpinEdit1 = nullptr; // N, 1..15
    platforma::Tlacitko* Button1 = nullptr;
    // Name box k holds the name of the player at standings position k
    // (slots 1..15, absent until the first confirmation; never destroyed).
    std::array<platforma::EditacniPole*, 16> jmena {};

    void Button1Click(QObject* Sender);

    // The name at standings position k: empty when no box exists for it.
    QString jmeno(int k) const override;
    // Writing into a box that does not exist does nothing.
    void nastavJmeno(int k, const QString& jmeno);
    void prohodJmena(int i, int m) override;
    // The player count N, as the number field holds it.
    int pocetHracu() const override;

protected:
    void showEvent(QShowEvent* udalost) override;
    // The close box cancels: the field goes back to its value at opening.
    void closeEvent(QCloseEvent* udalost) override;

private:
    serpentik::Zavod& m_zavod;
    platforma::OknoKOtevreni<TForm3>& m_jmenaHracu;
    int m_hodnotaPriOtevreni = 1;
};

extern TForm2* Form2;
