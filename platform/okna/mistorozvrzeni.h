// SPDX-License-Identifier: MIT
#pragma once
// Gives a window the room its layouts need after its type has grown: a
// window whose controls cannot shrink any further (a picture of a least
// height, an edit box of some lines, a wrapped caption) grows by what is
// missing, as far as its screen's work area allows. A window of a fixed
// size, or one with room enough, stays as it is.

class QWidget;

namespace platforma {

void dejMistoRozvrzeni(QWidget& okno);

} // namespace platforma
