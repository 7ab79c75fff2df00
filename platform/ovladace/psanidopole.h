// SPDX-License-Identifier: MIT
#pragma once
// A button that holds the focus on behalf of a number field. A dialog whose
// OK has the focus, so that Enter or Space accepts the number shown, still
// takes the number a player types: digits typed at the button go into the
// field, the first replacing the number shown and the next ones appended;
// Backspace, Delete and the arrow keys reach the field too. A decimal comma
// or point goes there as well, and the field drops it with the digits after
// it (a separator first replaces the number shown, as a digit would). Enter
// and Space stay with the button, and the number typed is brought into the
// field's range before the button's handler runs, as leaving the field would.
//
// A fresh entry starts whenever the button gets the focus and after every
// click, so the next player's first digit replaces the last player's number.

class QAbstractButton;

namespace platforma {

class CiselnePole;

// Lasts as long as the button.
void presmerujPsani(QAbstractButton* tlacitko, CiselnePole* pole);

} // namespace platforma
