// SPDX-License-Identifier: MIT
// A window-free unit that reaches for a widget: Qt's include folder finds the
// header, and the inline call builds, in a library that links Qt Core only.
#include <QtWidgets/QWidget>

int sirka(const QWidget* w) { return w->width(); }
