// SPDX-License-Identifier: MIT
#pragma once
// A number field with up and down arrows for whole numbers.
//
// Its value is the whole number written in it. Text that is not a whole
// number reads as the minimum. While it is being typed, a number outside
// the range stands as typed; when the field loses the focus (as when a
// button is clicked) it is replaced by the nearer bound, and text that is
// no number by the minimum. Letters cannot be typed at all.
//
// The field holds whole numbers only, and a decimal comma or point never
// merges the digits around it: the separator is not taken, and neither are
// the digits typed right after it, so typing 97,5 leaves 97 in the field
// for all to see. A separator typed over a selected number clears it, as
// any character typed there would. Any other key, a click or the focus
// moving ends the decimals, and digits count again.
//
// As an edit box on Windows does, the field selects its number whenever it
// takes the focus other than by a click (the window opening, Tab, the window
// coming back to the front), so what is typed replaces the number instead of
// being added to it.

#include <QSpinBox>

namespace platforma {

class CiselnePole : public QSpinBox {
    Q_OBJECT

public:
    CiselnePole(
        QWidget* rodic, int levo, int nahore, int sirka, int vyska, int minimum, int maximum, int hodnota);

    // The number written in the field, read as described above.
    int hodnota() const;
    void nastavHodnotu(int hodnota);
    // Limits how many characters can be typed; 0 means no limit.
    void nastavMaxZnaku(int pocet);
    // What losing the focus does: the value is brought into range.
    void potvrd();
    // The edit line, for typing into the field as a user would.
    using QSpinBox::lineEdit;

protected:
    QValidator::State validate(QString& text, int& pozice) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& text) const override;
    void focusInEvent(QFocusEvent* udalost) override;
    void focusOutEvent(QFocusEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    int vRozsahu(const QString& text) const;

    bool m_desetiny = false; // after a separator: the digits typed are decimals
};

} // namespace platforma
