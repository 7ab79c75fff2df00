// SPDX-License-Identifier: MIT
#pragma once
// Zooming the type of a window from the keyboard, for a picture projected to
// a class. A window given povolPriblizeni(okno) takes
//   Ctrl++ (also Ctrl+= and the keypad's +)  one step larger,
//   Ctrl+- (also the keypad's -)             one step smaller,
//   Ctrl+0 (also the keypad's 0)             back to the size it opens at,
// whichever of its controls has the focus. A step scales the font of the
// window and of every control inside it that has a font of its own, from
// that control's base font: the font it had before any zoom, or the one the
// program set on it since. Controls added later, and fonts set later, are
// scaled as they come. A control that draws its text with its own font()
// (QPainter) follows, as it gets QEvent::FontChange and repaints; a text
// browser's document takes the new font as its default, so rich text
// without sizes of its own scales with it. Sizes and places of the controls
// stay as laid out; layouts may give them more room, and a window whose
// layout needs more room than it has after a step grows by it
// (mistorozvrzeni.h).
//
// Opening: each time the window opens while the projector setting
// (NastaveniProjektoru::programu()) differs from what it was at the
// window's last opening, the window opens at priblizeniPriOtevreni(). A
// zoom chosen by the user is kept for the next openings as long as the
// setting stays as it was. The zoom is in the window's logical pixels, so
// it works the same inside the projector's factor of the whole program.

#include <array>

class QWidget;

namespace platforma {

// The steps in percent of the laid-out type, smallest first.
inline constexpr std::array<int, 10> stupnePriblizeni = { 70, 80, 90, 100, 110, 125, 150, 175, 200, 250 };

// 100 %, with the projector setting on as well: the projector's factor
// (zvetseni.h) already enlarges these windows with the rest.
int priblizeniPriOtevreni();

// The one line a window needs; calling it again does nothing more.
void povolPriblizeni(QWidget& okno);

// The window's zoom in percent; 100 for a window that does not zoom.
int priblizeni(const QWidget& okno);

} // namespace platforma
