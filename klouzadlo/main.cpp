// The inclined-plane simulator: the main window, then the time-step dialog
// and the graph window.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "aplikace.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    platforma::Aplikace::pripravProstredi();
    // Both windows show the program's icon, built in by zdroje.cmake.
    QIcon ikona;
    ikona.addFile(QStringLiteral(":/obrazky/ikona-48.png"));
    ikona.addFile(QStringLiteral(":/obrazky/ikona-256.png"));
    QApplication::setWindowIcon(ikona);
    // Lets Wayland desktops match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.klouzadlo"));
    platforma::Aplikace::vytvorFormular(Form1);
    platforma::Aplikace::vytvorFormular(Form2);
    platforma::Aplikace::vytvorFormular(Form3);
    return platforma::Aplikace::spust();
}
