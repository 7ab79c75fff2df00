// SPDX-License-Identifier: MIT
#include "aplikace.h"
#include "nastaveniprojektoru.h"
#include "okna.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication aplikace(argc, argv);
    platforma::Aplikace::pripravProstredi();
    // Before the windows: the menu item shows the stored state.
    using platforma::NastaveniProjektoru;
    NastaveniProjektoru::programu().nacti(NastaveniProjektoru::souborPro(QStringLiteral("serpentik")));
    platforma::Aplikace::nastavTitulek(QStringLiteral("Serpentik"));
    // Lets Wayland desktops match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.serpentik"));
    vytvorOknaHry();
    return platforma::Aplikace::spust();
}
