#include "aplikace.h"
#include "formular.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication aplikace(argc, argv);
    platforma::Aplikace::pripravProstredi();
    platforma::Formular* hlavni = nullptr;
    platforma::Aplikace::vytvorFormular(hlavni);
    hlavni->setWindowTitle(QStringLiteral("Serpentik"));
    hlavni->nastavKlienta(640, 480);
    return platforma::Aplikace::spust();
}
