// SPDX-License-Identifier: MIT
#include "ovladace.h"

#include "ciselnepole.h"
#include "nastaveniprojektoru.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QTextOption>

namespace platforma {

Popisek::Popisek(QWidget* rodic, const QString& text, int levo, int nahore)
    : QLabel(rodic)
{
    // Plain text, so the caption is never read as markup and horizontalAdvance measures exactly
    // what is shown.
    setTextFormat(Qt::PlainText);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    // Filling the background with the palette's Window colour is what makes the label opaque.
    setAutoFillBackground(true);
    move(levo, nahore);
    nastavText(text);
    show();
}

void Popisek::nastavText(const QString& text)
{
    setText(text);
    prizpusob();
}

void Popisek::prizpusob()
{
    // The width is the text's advance in the current font and the height is the font's line
    // height; an empty caption gets width 0 but keeps the height.
    const QFontMetrics miry(font());
    const int vyska = miry.height();
    if (text().isEmpty()) {
        resize(0, vyska);
        return;
    }
    resize(miry.horizontalAdvance(text()), vyska);
}

void Popisek::nastavBarvu(const QColor& barva)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, barva);
    setPalette(paleta);
    m_maBarvu = true;
}

void Popisek::zrusBarvu()
{
    // Back to the palette the window hands down.
    setPalette(QPalette());
    // Both flags are cleared, because the reset palette drops the text colour along with the
    // background.
    m_maBarvu = false;
    m_maBarvuTextu = false;
}

void Popisek::nastavBarvuTextu(const QColor& barva)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, barva);
    setPalette(paleta);
    m_maBarvuTextu = true;
}

void Popisek::zrusBarvuTextu()
{
    // Without a text colour of its own, the palette is left as it is.
    if (!m_maBarvuTextu)
        return;
    // The palette the window hands down, with the label's own colour behind
    // the text kept.
    QPalette paleta = parentWidget() ? parentWidget()->palette() : QPalette();
    // The label's own background colour is read from the current palette before that palette is
    // replaced.
    if (m_maBarvu)
        paleta.setColor(QPalette::Window, palette().color(QPalette::Window));
    setPalette(paleta);
    m_maBarvuTextu = false;
}

// Without a colour of its own, this returns an invalid QColor.
QColor Popisek::barvaPozadi() const { return maBarvu() ? palette().color(QPalette::Window) : QColor(); }

void Popisek::nastavPismo(const QFont& pismo)
{
    setFont(pismo);
    prizpusob();
}

void Popisek::changeEvent(QEvent* udalost)
{
    QLabel::changeEvent(udalost);
    // A font handed down by the parent changes the text's size as well, so the label is fitted
    // again.
    if (udalost->type() == QEvent::FontChange)
        prizpusob();
}

Tlacitko::Tlacitko(QWidget* rodic, const QString& text, int levo, int nahore, int sirka, int vyska)
    : QPushButton(text, rodic)
{
    setGeometry(levo, nahore, sirka, vyska);
    // Outside a dialog Qt clicks a focused button only on Space; Enter does
    // the same here.
    setAutoDefault(true);
    show();
}

EditacniPole::EditacniPole(QWidget* rodic, int levo, int nahore)
    : QLineEdit(rodic)
{
    setGeometry(levo, nahore, 121, sizeHint().height());
    show();
}

TextovePole::TextovePole(QWidget* rodic, int levo, int nahore, int sirka, int vyska, const QStringList& radky)
    : QPlainTextEdit(rodic)
{
    setGeometry(levo, nahore, sirka, vyska);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The lines are joined with '\n'; radky() splits them back, so an empty list comes back as one
    // empty line.
    setPlainText(radky.join(QLatin1Char('\n')));
    setEnabled(false);
    show();
}

QStringList TextovePole::radky() const { return toPlainText().split(QLatin1Char('\n')); }

void ukazujNastaveniProjektoru(QAction* polozka)
{
    NastaveniProjektoru& nastaveni = NastaveniProjektoru::programu();
    polozka->setCheckable(true);
    polozka->setChecked(nastaveni.zapnuto());
    // The connection uses the action as its context, so it ends when the action is destroyed.
    QObject::connect(&nastaveni, &NastaveniProjektoru::zmeneno, polozka, &QAction::setChecked);
}

void opustPoleSFokusem(QWidget* ovladac)
{
    if (!ovladac)
        return;
    // Walks up from the window's focus widget, so a number field is found whether it or a widget
    // inside it holds the focus.
    for (QWidget* w = ovladac->window()->focusWidget(); w; w = w->parentWidget()) {
        if (auto* pole = qobject_cast<CiselnePole*>(w)) {
            pole->potvrd();
            return;
        }
        // Stops at the window's edge, so a field in a parent window is never confirmed.
        if (w->isWindow())
            return;
    }
}

} // namespace platforma
