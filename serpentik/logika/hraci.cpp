// SPDX-License-Identifier: MIT
#include "hraci.h"

#include <algorithm>

namespace serpentik {

// Bounded by pocet rather than by the array's size, so a slot past the current N reads as empty
// whatever it holds.
QString Hraci::jmeno(int k) const { return k >= 1 && k <= pocet ? jmena[k] : QString(); }

Hraci Hraci::vychozi(int n)
{
    Hraci hraci;
    // For example, n = 0 becomes 1, and n above nejviceHracu becomes nejviceHracu.
    hraci.pocet = std::clamp(n, 1, nejviceHracu);
    for (int k = 1; k <= hraci.pocet; ++k)
        hraci.jmena[k] = QStringLiteral("Player%1").arg(k);
    return hraci;
}

} // namespace serpentik
