// SPDX-License-Identifier: MIT
#pragma once
// The help window: how the game is played, in a disabled text box, and a
// legend of the weather and tyre pictures that suggest the friction
// coefficient (weather on the left, tyres on the right, each captioned to its
// right). Closed only with its close box; it keeps its contents.

#include "formular.h"

namespace platforma {
class Obrazek;
class Popisek;
class TextovePole;
}

class TForm12 : public platforma::Formular {
public:
    TForm12();

    platforma::TextovePole* Memo1 = nullptr;
    platforma::Popisek* Label1 = nullptr;
    // Weather: snow, rain, clouds, sun.
    platforma::Obrazek* Image1 = nullptr;
    platforma::Popisek* Label2 = nullptr;
    platforma::Obrazek* Image2 = nullptr;
    platforma::Popisek* Label3 = nullptr;
    platforma::Obrazek* Image3 = nullptr;
    platforma::Popisek* Label4 = nullptr;
    platforma::Obrazek* Image4 = nullptr;
    platforma::Popisek* Label5 = nullptr;
    // Tyres: worn on ice, worn on asphalt, racing on asphalt, racing on a
    // race track. There never was an Image5.
    platforma::Obrazek* Image6 = nullptr;
    platforma::Popisek* Label6 = nullptr;
    platforma::Obrazek* Image7 = nullptr;
    platforma::Popisek* Label7 = nullptr;
    platforma::Obrazek* Image8 = nullptr;
    platforma::Popisek* Label8 = nullptr;
    platforma::Obrazek* Image9 = nullptr;
    platforma::Popisek* Label9 = nullptr;
};

extern TForm12* Form12;
