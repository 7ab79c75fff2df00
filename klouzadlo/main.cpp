// The inclined-plane simulator: the main window, then the time-step dialog
// and the graph window.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "aplikace.h"
#include "vestavene.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    platforma::Aplikace::pripravProstredi();
    // Both windows show the program's icon, built in by zdroje.cmake.
    QApplication::setWindowIcon(platforma::vestavenaIkona(
        { QStringLiteral(":/obrazky/ikona-48.png"), QStringLiteral(":/obrazky/ikona-256.png") }));
    // Lets Wayland desktops match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.klouzadlo"));
    platforma::Aplikace::vytvorFormular(Form1);
    platforma::Aplikace::vytvorFormular(Form2);
    platforma::Aplikace::vytvorFormular(Form3);
    return platforma::Aplikace::spust();
}
