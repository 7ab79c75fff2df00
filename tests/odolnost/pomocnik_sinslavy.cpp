// SPDX-License-Identifier: MIT
// A game without windows for the process tests of the shared hall of fame
// (test_soubeh.cpp): the game's own load, merge and save of "hs.txt" in the
// working directory, as the main window calls them.
//
//   pomocnik_sinslavy uloz <name> <average>
//       loads, merges one finisher, prints "pripraveno", waits for a line on
//       standard input (so that many save at the same moment) and saves;
//       exit code 0 when the file holds the result.
//   pomocnik_sinslavy smycka <name>
//       loads, merges and saves one random finisher after another, forever
//       (until it is killed), printing "." after each save.

#include "sinslavy.h"
#include "spolecnasinslavy.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

const QString soubor = QStringLiteral("hs.txt");

void zavod(
    serpentik::SpolecnaSinSlavy& sdilena, serpentik::SinSlavy& vlastni, const QString& jmeno, double prumer)
{
    serpentik::Tcisla prumery {};
    serpentik::Thlasky jmena;
    prumery[1] = prumer;
    jmena[1] = jmeno;
    serpentik::zaradZavod(vlastni.vysledky, vlastni.jmena, prumery, jmena, 1);
    sdilena.pridejZavod(prumery, jmena, 1);
}

int uloz(const QString& jmeno, double prumer)
{
    serpentik::SpolecnaSinSlavy sdilena(soubor, serpentik::vychoziSinSlavy());
    serpentik::SinSlavy vlastni = sdilena.nacti();
    zavod(sdilena, vlastni, jmeno, prumer);
    std::puts("pripraveno");
    std::fflush(stdout);
    std::string radek;
    std::getline(std::cin, radek);
    return sdilena.uloz(vlastni) == serpentik::StavUlozeni::Ulozeno ? 0 : 1;
}

int smycka(const QString& jmeno)
{
    serpentik::SpolecnaSinSlavy sdilena(soubor, serpentik::vychoziSinSlavy());
    serpentik::SinSlavy vlastni = sdilena.nacti();
    for (int n = 1;; ++n) {
        // Averages of 3 to 8 with two decimals, as races give them.
        const double prumer = QRandomGenerator::global()->bounded(300, 800) / 100.0;
        zavod(sdilena, vlastni, QStringLiteral("%1 %2").arg(jmeno).arg(n), prumer);
        sdilena.uloz(vlastni);
        std::fputc('.', stdout);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    const QStringList argumenty = aplikace.arguments();
    if (argumenty.size() == 4 && argumenty[1] == QStringLiteral("uloz"))
        return uloz(argumenty[2], argumenty[3].toDouble());
    if (argumenty.size() == 3 && argumenty[1] == QStringLiteral("smycka"))
        return smycka(argumenty[2]);
    std::fputs("usage: pomocnik_sinslavy uloz <name> <average> | smycka <name>\n", stderr);
    return 2;
}
