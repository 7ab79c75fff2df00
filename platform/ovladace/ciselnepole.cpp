// SPDX-License-Identifier: MIT
#include "ciselnepole.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <climits>

namespace platforma {

namespace {

    struct Cteni {
        bool jeCislo = false;
        bool zaporne = false;
        qlonglong hodnota = 0; // saturated far beyond any int range
    };

    // Optional sign and digits, nothing else (spaces around are tolerated).
    Cteni precti(const QString& text)
    {
        const QString t = text.trimmed();
        Cteni cteni;
        int i = 0;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
            cteni.zaporne = t[i] == QLatin1Char('-');
            ++i;
        }
        if (i == t.size())
            return cteni;
        for (; i < t.size(); ++i) {
            if (!t[i].isDigit() || t[i].digitValue() < 0)
                return {};
            cteni.hodnota = std::min<qlonglong>(cteni.hodnota * 10 + t[i].digitValue(), 1'000'000'000'000LL);
        }
        cteni.jeCislo = true;
        if (cteni.zaporne)
            cteni.hodnota = -cteni.hodnota;
        return cteni;
    }

    bool jeOddelovac(const QString& text) { return text == QLatin1String(",") || text == QLatin1String("."); }

    bool jeCislice(const QString& text) { return text.size() == 1 && text[0].isDigit(); }

    // Keys that only change what the next key types (Shift brings the digits
    // on a Czech keyboard) leave an entry as it is.
    bool jenModifikator(int klavesa)
    {
        switch (klavesa) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
        }
    }

} // namespace

CiselnePole::CiselnePole(
    QWidget* rodic, int levo, int nahore, int sirka, int vyska, int minimum, int maximum, int hodnota)
    : QSpinBox(rodic)
{
    setRange(minimum, maximum);
    setValue(hodnota);
    setGeometry(levo, nahore, sirka, vyska);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(true);
    // A change made other than by a dropped decimal (a click placing the
    // cursor, a selection, the arrows, a value set) ends the decimals.
    const auto konecDesetin = [this] { m_desetiny = false; };
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, konecDesetin);
    connect(lineEdit(), &QLineEdit::selectionChanged, this, konecDesetin);
    connect(lineEdit(), &QLineEdit::textChanged, this, konecDesetin);
    show();
}

int CiselnePole::hodnota() const
{
    const Cteni cteni = precti(lineEdit()->text());
    if (!cteni.jeCislo)
        return minimum();
    // A number beyond what an int holds stands for the bound on its side.
    return static_cast<int>(std::clamp<qlonglong>(cteni.hodnota, INT_MIN, INT_MAX));
}

void CiselnePole::nastavHodnotu(int hodnota)
{
    setValue(hodnota);
    lineEdit()->setText(textFromValue(value()));
}

void CiselnePole::nastavMaxZnaku(int pocet) { lineEdit()->setMaxLength(pocet > 0 ? pocet : 32767); }

int CiselnePole::vRozsahu(const QString& text) const
{
    const Cteni cteni = precti(text);
    if (!cteni.jeCislo)
        return minimum();
    return static_cast<int>(std::clamp<qlonglong>(cteni.hodnota, minimum(), maximum()));
}

void CiselnePole::potvrd()
{
    const int hodnota = vRozsahu(lineEdit()->text());
    setValue(hodnota);
    lineEdit()->setText(textFromValue(hodnota));
    m_desetiny = false;
}

QValidator::State CiselnePole::validate(QString& text, int&) const
{
    const Cteni cteni = precti(text);
    if (!cteni.jeCislo) {
        const QString t = text.trimmed();
        const bool zacatek = t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+");
        return zacatek ? QValidator::Intermediate : QValidator::Invalid;
    }
    if (cteni.hodnota < minimum() || cteni.hodnota > maximum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

int CiselnePole::valueFromText(const QString& text) const { return vRozsahu(text); }

void CiselnePole::fixup(QString& text) const { text = textFromValue(vRozsahu(text)); }

void CiselnePole::focusInEvent(QFocusEvent* udalost)
{
    QSpinBox::focusInEvent(udalost);
    // A click places the cursor where it lands; a closing popup menu hands
    // the focus back to an entry in progress.
    if (udalost->reason() != Qt::MouseFocusReason && udalost->reason() != Qt::PopupFocusReason)
        selectAll();
}

void CiselnePole::focusOutEvent(QFocusEvent* udalost)
{
    potvrd();
    m_desetiny = false;
    QSpinBox::focusOutEvent(udalost);
}

void CiselnePole::keyPressEvent(QKeyEvent* udalost)
{
    const QString text = udalost->text();
    const bool zkratka = udalost->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!zkratka && jeOddelovac(text)) {
        if (lineEdit()->hasSelectedText())
            lineEdit()->del();
        m_desetiny = true; // after the clearing, which ends decimals
        udalost->accept();
        return;
    }
    if (!zkratka && m_desetiny && jeCislice(text)) {
        udalost->accept();
        return;
    }
    if (!jenModifikator(udalost->key()))
        m_desetiny = false;
    QSpinBox::keyPressEvent(udalost);
}

} // namespace platforma
