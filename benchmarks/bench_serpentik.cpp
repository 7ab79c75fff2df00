// SPDX-License-Identifier: MIT
// Filling and showing the results board for 15 players, as the race does
// after every curve: five captions per row (a crash message drawn for every
// fresh crash), the averages' colours, the speed range and the header, then
// the window shown and painted. Runs headless; the modal showing is closed
// as soon as it has been painted.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit6.h"
#include "aplikace.h"
#include "ciselnepole.h"
#include "formular.h"
#include "okna.h"
#include "ovladace.h"
#include "rychlosti.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int hracu = 15;

// Fifteen named players (the names window closes at once) and a board after
// curve 2 of 3 in which positions 12..15 have just crashed, alternately too
// fast and too slow.
void pripravZavod()
{
    Form2->SpinEdit1->nastavHodnotu(hracu);
    platforma::Formular::nastavModalniZasah([](platforma::Formular& okno) { okno.Close(); });
    Form2->Button1->click();
    for (int i = 1; i <= hracu; ++i)
        Form2->nastavJmeno(i, QStringLiteral("Hráč číslo %1").arg(i));
    Form1->zavod.pocetZatacek = 3;
    Form1->zavod.pocetHracu = 11;
    for (int i = 1; i <= hracu; ++i) {
        Form1->zavod.rychlosti[i] = 40 + i;
        Form1->zavod.casyZatacky[i] = i <= 11 ? 5.0 + i / 10.0 : 48800.0 + i % 2;
        Form1->zavod.celkoveCasy[i] = 10.0 + i / 7.0 + (i <= 11 ? 0.0 : Form1->zavod.casyZatacky[i]);
        Form1->zavod.prumery[i] = i <= 11 ? 4.6 + i / 10.0 : 10000.0;
    }
    Form1->zavod.vysledkyHs[1] = 5.0;
    Form1->zavod.vysledkyHs[10] = 5.6;
}

void BM_TabulePatnactiHracu(benchmark::State& stav)
{
    pripravZavod();
    const serpentik::BezpecneRychlosti meze { 135.2, 107.1 };
    platforma::Formular::nastavModalniZasah([](platforma::Formular& okno) {
        okno.repaint();
        okno.Close();
    });
    for (auto _ : stav) {
        Form6->napln(2, meze, QStringLiteral("2"));
        Form6->ShowModal();
    }
    platforma::Formular::nastavModalniZasah({});
}
BENCHMARK(BM_TabulePatnactiHracu)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    platforma::Aplikace::pripravProstredi();
    // The main window's creation reads "hs.txt" from the working directory:
    // an empty one here, not the user's.
    QTemporaryDir adresar;
    QDir::setCurrent(adresar.path());
    vytvorOknaHry();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
