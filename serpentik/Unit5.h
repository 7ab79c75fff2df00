#pragma once
// The speed dialog: asks every racing player in standings order for a speed
// in km/h. OK has the focus, so Enter accepts the value shown, and digits
// typed at it go into the field; the field keeps its value from one player,
// curve and race to the next.

#include "formular.h"

namespace platforma {
class CiselnePole;
class Popisek;
class Tlacitko;
} // namespace platforma

class TForm5 : public platforma::Formular {
public:
    TForm5();

    platforma::Popisek* player = nullptr; // name of the player whose turn it is
    platforma::Popisek* Label1 = nullptr;
    platforma::CiselnePole* SpinEdit1 = nullptr; // 1..360 km/h
    platforma::Tlacitko* OK = nullptr;

    // Stores the speed of Form1->aktualniHrac and moves on to the next
    // racing player, or closes the dialog after the last one.
    void OKClick(QObject* Sender);
};

extern TForm5* Form5;
