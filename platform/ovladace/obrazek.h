// SPDX-License-Identifier: MIT
#pragma once
// An image control: shows its drawing surface from the top-left corner,
// clipped to the control, and loads ".bmp" pictures by file name.

#include "platno.h"

#include <QWidget>

namespace platforma {

class Obrazek : public QWidget {
    Q_OBJECT

public:
    // An empty control: nothing is shown until something is drawn or loaded.
    Obrazek(QWidget* rodic, int levo, int nahore, int sirka, int vyska);

    Platno& platno()
    {
        dokonciNacteni();
        return m_platno;
    }
    const Platno& platno() const
    {
        dokonciNacteni();
        return m_platno;
    }
    // Gives the control a white bitmap of its own size to draw on.
    void vytvorBitmapu(int sirka, int vyska);

    // Loads a ".bmp" picture by file name (relative names from the working
    // directory). Throws Chyba naming the file when it cannot be opened or
    // is no picture; the control then keeps what it showed.
    void nactiSoubor(const QString& jmeno);
    // Loads a picture built into the program (a Qt resource path). Throws
    // Chyba when there is no such picture. It is decoded when the control
    // is first painted or its surface is first used, so that windows hidden
    // at start do not decode their pictures before the first window shows.
    void nactiZdroj(const QString& cesta);

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    void dokonciNacteni() const;

    mutable Platno m_platno;
    // A built-in picture not yet decoded.
    mutable QString m_odlozenyZdroj;
};

} // namespace platforma
