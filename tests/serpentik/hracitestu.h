// SPDX-License-Identifier: MIT
#pragma once
// The race model's players without the player-count dialog.

#include "zavod.h"

#include <QString>
#include <array>
#include <utility>

// The settings as the player-count dialog holds them: N and the names by
// standings position (1 to N).
class HraciTestu : public serpentik::HraciVNastaveni {
public:
    int pocet = 0;
    std::array<QString, 16> jmena;

    int pocetHracu() const override { return pocet; }
    QString jmeno(int k) const override { return k >= 1 && k <= pocet ? jmena[k] : QString(); }
    void prohodJmena(int i, int m) override { std::swap(jmena[i], jmena[m]); }
};
