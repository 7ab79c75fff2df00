// SPDX-License-Identifier: MIT
#pragma once
// The plain controls of the windows. Each is the matching Qt widget, so
// keyboard focus, tab order and screen readers work as users expect; what
// is added is the behaviour the windows rely on (labels that size themselves,
// buttons that end an edit before their handler runs, menus whose handlers
// cannot throw into the event loop).

#include "chyba.h"

#include <QAction>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <type_traits>

namespace platforma {

// A label that sizes itself to its text. It is opaque: without a colour of
// its own it paints the window's colour behind its text, so a label placed
// later covers the tail of an earlier one that runs under it instead of
// mixing their letters. An empty label shows nothing.
class Popisek : public QLabel {
    Q_OBJECT

public:
    Popisek(QWidget* rodic, const QString& text, int levo, int nahore);

    // Sets the caption and fits the label to it.
    void nastavText(const QString& text);
    void nastavBarvu(const QColor& barva);
    // Back to the window's colour behind the text.
    void zrusBarvu();
    void nastavPismo(const QFont& pismo);
    // Whether the label paints a colour of its own.
    bool maBarvu() const { return m_maBarvu; }
    QColor barvaPozadi() const;
    // The colour of the text; without one it is the window's.
    void nastavBarvuTextu(const QColor& barva);
    void zrusBarvuTextu();
    bool maBarvuTextu() const { return m_maBarvuTextu; }

protected:
    void changeEvent(QEvent* udalost) override;

private:
    void prizpusob();

    bool m_maBarvu = false;
    bool m_maBarvuTextu = false;
};

// A push button. Enter and Space click the focused button. Before its
// handler runs, a number field that holds the focus in the same window is
// left, as a real click does, so the field's value is brought into range.
class Tlacitko : public QPushButton {
    Q_OBJECT

public:
    Tlacitko(QWidget* rodic, const QString& text, int levo, int nahore, int sirka, int vyska);
};

// A single-line edit box; 121 px wide, its height fitted to the font.
class EditacniPole : public QLineEdit {
    Q_OBJECT

public:
    EditacniPole(QWidget* rodic, int levo, int nahore);
};

// A disabled multi-line text box: greyed text wrapped at word boundaries, no
// scroll bars, neither focus nor clicks.
class TextovePole : public QPlainTextEdit {
    Q_OBJECT

public:
    TextovePole(QWidget* rodic, int levo, int nahore, int sirka, int vyska, const QStringList& radky);
    QStringList radky() const;
};

// Makes a menu item the check box of the projector setting
// (NastaveniProjektoru::programu()): checked as the setting is, now and
// whenever it changes. Its handler saves the new state.
void ukazujNastaveniProjektoru(QAction* polozka);

// Ends the edit of a number field that holds the focus in the window of
// `ovladac` (what losing the focus does).
void opustPoleSFokusem(QWidget* ovladac);

namespace detail {

    template <class Objekt, class Obsluha> void zavolej(Objekt* objekt, Obsluha obsluha, QObject* odesilatel)
    {
        if constexpr (std::is_invocable_v<Obsluha, Objekt*, QObject*>)
            (objekt->*obsluha)(odesilatel);
        else
            (objekt->*obsluha)();
    }

} // namespace detail

// Connects a button's click to a handler of `objekt` (a member function
// taking the sender, or nothing). Errors of the handler end in the error box.
template <class Objekt, class Obsluha> void napoj(QAbstractButton* tlacitko, Objekt* objekt, Obsluha obsluha)
{
    QObject::connect(tlacitko, &QAbstractButton::clicked, objekt, [tlacitko, objekt, obsluha] {
        opustPoleSFokusem(tlacitko);
        chranene([&] { detail::zavolej(objekt, obsluha, tlacitko); });
    });
}

// Connects a menu item in the same way.
template <class Objekt, class Obsluha> void napoj(QAction* polozka, Objekt* objekt, Obsluha obsluha)
{
    QObject::connect(polozka, &QAction::triggered, objekt,
        [polozka, objekt, obsluha] { chranene([&] { detail::zavolej(objekt, obsluha, polozka); }); });
}

// A sub-menu entry of a menu, with its handler.
template <class Objekt, class Obsluha>
QAction* pridejPolozku(QMenu* menu, const QString& text, Objekt* objekt, Obsluha obsluha)
{
    QAction* polozka = menu->addAction(text);
    napoj(polozka, objekt, obsluha);
    return polozka;
}

// A top-level menu entry that is itself a command.
template <class Objekt, class Obsluha>
QAction* pridejPrikaz(QMenuBar* lista, const QString& text, Objekt* objekt, Obsluha obsluha)
{
    QAction* polozka = lista->addAction(text);
    napoj(polozka, objekt, obsluha);
    return polozka;
}

} // namespace platforma
