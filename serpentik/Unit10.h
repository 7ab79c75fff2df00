// SPDX-License-Identifier: MIT
#pragma once
// The "TOP 10" window: the ten best results of the hall of fame, names under
// "Jméno" and values under "Průměr včetně koeficientu", one row per rank.
//
// The twenty labels of the rows live in groups 4 (names) and 5 (values),
// slots 1..10, of its popisky. They are created on the first showing and
// only re-captioned afterwards, so showing the table any number of times
// leaves exactly twenty of them on the window.

#include "formular.h"

#include <array>

namespace platforma {
class Popisek;
class Tlacitko;
} // namespace platforma

namespace serpentik {
class Zavod;
}

class TForm10 : public platforma::Formular {
public:
    // Shows the hall of fame of the race it is given.
    explicit TForm10(const serpentik::Zavod& zavod);

    // Captions the rows from the race's jmenaHs and vysledkyHs (slots
    // 1..10) and shows the window modally.
    void naplnAZobraz();

    // OK: empties the rows' captions and closes the window.
    void Button1Click(QObject* Sender);

    platforma::Popisek* Label12 = nullptr; // "Nejlepší výsledky"
    platforma::Popisek* Label16 = nullptr; // "Jméno"
    platforma::Popisek* Label11 = nullptr; // "Průměr včetně koeficientu"
    // The rank numbers: Label1..Label10 are poradi[1]..poradi[10].
    platforma::Popisek* Label1 = nullptr;
    platforma::Popisek* Label2 = nullptr;
    platforma::Popisek* Label3 = nullptr;
    platforma::Popisek* Label4 = nullptr;
    platforma::Popisek* Label5 = nullptr;
    platforma::Popisek* Label6 = nullptr;
    platforma::Popisek* Label7 = nullptr;
    platforma::Popisek* Label8 = nullptr;
    platforma::Popisek* Label9 = nullptr;
    platforma::Popisek* Label10 = nullptr;
    platforma::Tlacitko* Button1 = nullptr;

    static constexpr int pocetRadku = 10;
    static constexpr int skupinaJmen = 4;
    static constexpr int skupinaHodnot = 5;
    static constexpr int levoJmen = 48;
    static constexpr int levoHodnot = 248;
    // Top of the row of rank i, in the same rows as the rank numbers.
    static constexpr int nahoreRadku(int i) { return 32 * i + 32; }

    // The row labels made at run time, groups skupinaJmen and skupinaHodnot
    // (the other groups are the results board's).
    std::array<std::array<platforma::Popisek*, 16>, 7> popisky {};

private:
    const serpentik::Zavod& m_zavod;
    std::array<platforma::Popisek*, pocetRadku + 1> poradi {};
};

extern TForm10* Form10;
