// SPDX-License-Identifier: MIT
#include "parametry.h"

namespace klouzadlo {

// Values equal to those held, f compared exactly, emit nothing, so listeners redraw only on a real
// change.
void ParametryRoviny::nastav(int alfaStupne, double f, int dt)
{
    if (alfaStupne == m_alfaStupne && f == m_f && dt == m_dt)
        return;
    m_alfaStupne = alfaStupne;
    m_f = f;
    m_dt = dt;
    emit zmeneny();
}

} // namespace klouzadlo
