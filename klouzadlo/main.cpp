// SPDX-License-Identifier: MIT
// The inclined-plane simulator: the main window, then the time-step dialog;
// the graph window and the worked solution when first opened.

#include "Unit1.h"
#include "aplikace.h"
#include "okna.h"
#include "vestavene.h"
#include "zvetseni.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before the application, which takes the projector's factor as it starts,
    // and before the windows, whose menu item shows the stored state.
    platforma::pripravZvetseni(QStringLiteral("klouzadlo"));
    QApplication aplikace(argc, argv);
    platforma::Aplikace::pripravProstredi();
    // Every window shows the program's icon, built in by zdroje.cmake: the
    // small picture from the start, the large one once the main window is
    // up, as Formular::nastavIkonu does for a single window.
    const QString ikona48 = QStringLiteral(":/obrazky/ikona-48.png");
    const QString ikona256 = QStringLiteral(":/obrazky/ikona-256.png");
    QApplication::setWindowIcon(platforma::vestavenaIkona({ ikona48 }));
    // Lets Wayland desktops match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.klouzadlo"));
    vytvorOknaKlouzadla();
    Form1->poPrvnimZobrazeni([=] {
        QApplication::setWindowIcon(platforma::vestavenaIkona({ ikona48, ikona256 }));
    });
    return platforma::Aplikace::spust();
}
