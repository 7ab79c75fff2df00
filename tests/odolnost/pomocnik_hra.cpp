// SPDX-License-Identifier: MIT
// A whole game with its real windows for the process tests of the shared
// hall of fame (test_soubeh.cpp), headless: in the working directory it
// sets one player, prints "pripraveno", waits for a line on standard input
// (so that two games race at the same time), then races three equal curves
// (r = 100 m, flat, f = 0.30) at the given speed, closes "TOP 10" with OK
// and answers "Ne" to the new-race prompt, which closes the main window.
// Exit code 0 when every window came as expected and no error box showed.
//
//   pomocnik_hra <name> <km/h>

#include "Unit10.h"
#include "Unit7.h"
#include "prostredihry.h"

#include <QApplication>

#include <cstdio>
#include <iostream>
#include <string>

using namespace testhry;

namespace {

QStringList chybyScenare(const ModalniScenar& scenar)
{
    QStringList chyby = scenar.chyby();
    if (!scenar.hotovo())
        chyby << QStringLiteral("a window of the scenario was never shown");
    return chyby;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication aplikace(argc, argv);
    const QStringList argumenty = aplikace.arguments();
    if (argumenty.size() != 3) {
        std::fputs("usage: pomocnik_hra <name> <km/h>\n", stderr);
        return 2;
    }
    const QString jmeno = argumenty[1];
    const int rychlost = argumenty[2].toInt();

    platforma::Aplikace::pripravProstredi();
    QStringList chyby;
    platforma::nastavZobrazeniChyb([&chyby](const QString& zprava) { chyby << zprava; });
    int ukonceni = 0;
    platforma::Aplikace::nastavUkonceni([&ukonceni] { ++ukonceni; });
    vytvorOknaHry();

    {
        ModalniScenar hraci;
        hraci
            .potom(Form2,
                [](platforma::Formular&) {
                    Form2->SpinEdit1->nastavHodnotu(1);
                    Form2->Button1->click();
                })
            .potom(Form3, [&jmeno](platforma::Formular&) {
                Form3->jmena[1]->setText(jmeno);
                Form3->Button1->click();
            });
        Form1->EditaceHr1->trigger();
        chyby << chybyScenare(hraci);
    }
    nastavZatacky(3);
    std::puts("pripraveno");
    std::fflush(stdout);
    std::string radek;
    std::getline(std::cin, radek);

    Losovani losovani;
    ModalniScenar scenar;
    for (int n = 1; n <= 3; ++n) {
        losovani.zatacka(100, 0, 30);
        scenar.potom(Form5, rychlosti({ rychlost })).potom(Form6, tabule());
    }
    scenar.potom(Form10, [](platforma::Formular&) { Form10->Button1->click(); });
    scenar.potom(Form7, [](platforma::Formular&) { Form7->Ne->click(); });
    Form1->Show();
    Form1->Nov1->trigger();
    chyby << chybyScenare(scenar) << losovani.chyby();
    if (ukonceni != 1)
        chyby << QStringLiteral("the main window did not close");
    for (const QString& chyba : chyby)
        std::fprintf(stderr, "%s\n", qPrintable(chyba));
    return chyby.isEmpty() ? 0 : 1;
}
