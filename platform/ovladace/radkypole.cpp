// SPDX-License-Identifier: MIT
#include "radkypole.h"

#include "zmenapisma.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <cmath>

namespace platforma {

// The minimum height holds the given number of lines in the box's current font, plus its frame and
// document margin at both top and bottom.
void drzRadkyPole(QPlainTextEdit& pole, int radku)
{
    const auto prizpusob = [&pole, radku] {
        const QFontMetrics metrika(pole.font());
        // The document margin is rounded up, so a fractional margin cannot cut off the last line.
        // For example, 3 lines of spacing 14 with frame 1 and margin 4 give 42 + 10 = 52.
        const int okraje = 2 * (pole.frameWidth() + int(std::ceil(pole.document()->documentMargin())));
        pole.setMinimumHeight(radku * metrika.lineSpacing() + okraje);
    };
    priZmenePisma(pole, prizpusob);
    // Applied once now, because the filter only reacts to later font changes.
    prizpusob();
}

} // namespace platforma
