// SPDX-License-Identifier: MIT
#include "ciselnepole.h"

#include <QFocusEvent>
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
    QSpinBox::focusOutEvent(udalost);
}

} // namespace platforma
