// SPDX-License-Identifier: MIT
#pragma once
// The speed dialog: asks every racing player in standings order for a speed
// in km/h. OK has the focus, so Enter accepts the value shown, and digits
// typed at it go into the field; the field keeps its value from one player,
// curve and race to the next.

#include "formular.h"

namespace serpentik {
class Zavod;
}

namespace platforma {
class CiselnePole;
class Popisek;
class Tlacitko;
} // namespace platforma

class TForm5 : public platforma::Formular {
public:
    explicit TForm5(serpentik::Zavod& zavod);

    platforma::Popisek* player = nullptr; // name of the player whose turn it is
    platforma::Popisek* Label1 = nullptr;
    platforma::CiselnePole* SpinEdit1 = nullptr; // 1..360 km/h
    platforma::Tlacitko* OK = nullptr;

    // Asks every racing player of the curve, from standings position 1 on,
    // and returns once the last one has answered or the dialog was closed.
    void zeptejSeHracu();

    // Stores the speed of the race's aktualniHrac and moves on to the next
    // racing player, or closes the dialog after the last one.
    void OKClick(QObject* Sender);

private:
    serpentik::Zavod& m_zavod;
};

extern TForm5* Form5;
