// SPDX-License-Identifier: MIT
#pragma once
// The submenu "Zvětšení pro projektor" beside the "Pro projektor" item: the
// factor the program is drawn at with the setting on, "Podle obrazovky"
// (the largest step at which the main window fits the screen) or one of
// the steps, checked as the setting is. "Podle obrazovky" is measured when
// the setting is turned on, when the item is chosen, and when the main
// window first shows with both on. The factor takes effect at the next
// start; while the setting asks for another factor than the one the
// program runs at, the submenu's last item says so.

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace platforma {

// Appends the submenu to `nabidka`, the factor measured on the screen of
// `hlavniOkno`; returns the submenu's own item.
QAction* pridejNabidkuZvetseni(QMenu* nabidka, QWidget& hlavniOkno);

// The item texts, for the menu's tests.
QString textPodleObrazovky();
QString textStupne(int procent);
QString textPoSpusteni();

} // namespace platforma
