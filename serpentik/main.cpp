// SPDX-License-Identifier: MIT
#include "aplikace.h"
#include "okna.h"
#include "zvetseni.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before the application, which takes the projector's factor as it starts,
    // and before the windows, whose menu item shows the stored state.
    platforma::pripravZvetseni(QStringLiteral("serpentik"));
    QApplication aplikace(argc, argv);
    platforma::Aplikace::pripravProstredi();
    platforma::Aplikace::nastavTitulek(QStringLiteral("Serpentik"));
    // Lets Wayland desktops match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.serpentik"));
    vytvorOknaHry();
    return platforma::Aplikace::spust();
}
