// SPDX-License-Identifier: MIT
#pragma once
// Gives a window the room its layouts need after its type has grown: a
// window too small for its controls at the heights they ask for (buttons
// and wrapped captions of the larger type, a plot with room for its
// values, an edit box of some lines) and at their least widths grows by
// what is missing, as far as its screen's work area allows. A window of a fixed
// size, or one with room enough, stays as it is.

class QWidget;

namespace platforma {

void dejMistoRozvrzeni(QWidget& okno);

} // namespace platforma
