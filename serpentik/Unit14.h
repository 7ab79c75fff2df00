// SPDX-License-Identifier: MIT
#pragma once
// The worked solution of the curve just driven, opened from the results
// board's "Výpočet": the safe speeds step by step and each player's curve
// time, in a font that reads from the back of a classroom on a projector,
// under a drawing of the forces on the car at both limits.
// Modal over the board; its close button, its close box or Esc returns to
// the board, which then goes on as before. The text holds the focus, so
// that the arrows, PgUp/PgDn and Home/End scroll it from the keyboard or a
// presenter's remote. Ctrl++, Ctrl+- and Ctrl+0 zoom its type, and the
// drawing grows with it.

#include "formular.h"

class KresbaSil;
class QTextBrowser;

namespace platforma {
class Tlacitko;
}

namespace serpentik {
struct ReseniZatacky;
}

class TForm14 : public platforma::Formular {
public:
    TForm14();

    // The forces on the car at vmax and at vmin, above the text; shown only
    // with the curve it draws.
    KresbaSil* PaintBox1 = nullptr;
    QTextBrowser* Memo1 = nullptr; // read-only rich text, scrolls when long
    platforma::Tlacitko* Button1 = nullptr; // "Zavřít"

    void Button1Click();

    // Shows the rich text (textVypoctu) modally, scrolled to its top.
    void naplnAZobraz(const QString& html);
    // The same, with the forces of the curve drawn above the text.
    void naplnAZobraz(const serpentik::ReseniZatacky& reseni, const QString& html);
    // The text as a reader sees it, without the invisible joiners that keep
    // units on one line.
    QString text() const;
};

extern TForm14* Form14;
