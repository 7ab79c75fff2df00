// SPDX-License-Identifier: MIT
#pragma once
// The race model's players without the player dialogs.

#include "hraci.h"

#include <QStringList>

// The players as the dialogs hand them over: N and the names by standings
// position (1 to N).
inline serpentik::Hraci hraciTestu(const QStringList& jmena)
{
    serpentik::Hraci hraci;
    hraci.pocet = int(jmena.size());
    for (int k = 1; k <= hraci.pocet; ++k)
        hraci.jmena[k] = jmena[k - 1];
    return hraci;
}
