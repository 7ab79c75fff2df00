// SPDX-License-Identifier: MIT
#pragma once
// The players of the game as the settings give them: how many take part (N)
// and their names by standings position. The race keeps the one copy in
// force; the player-count dialog hands it N fresh players on its OK, and the
// names window edits a copy that it hands over whenever it closes.

#include "typy.h"

#include <QString>

namespace serpentik {

struct Hraci {
    int pocet = 1; // N, 1..15; 1 until the player-count dialog is confirmed
    // Slots 1..pocet by standings position; empty for a player without a
    // name (before the first confirmation, or a box emptied by hand).
    Thlasky jmena;

    // The name at standings position k: empty outside 1..pocet.
    QString jmeno(int k) const;

    // N players named "Player1" .. "PlayerN", as every confirmation of the
    // player count starts again; n is brought into 1..15.
    static Hraci vychozi(int n);
};

} // namespace serpentik
