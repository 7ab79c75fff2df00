// The inclined-plane simulator: the main window, then the time-step dialog.

#include "Unit1.h"
#include "Unit2.h"
#include "aplikace.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    platforma::Aplikace::pripravProstredi();
    platforma::Aplikace::vytvorFormular(Form1);
    platforma::Aplikace::vytvorFormular(Form2);
    return platforma::Aplikace::spust();
}
