// SPDX-License-Identifier: MIT
// Filling and showing the results board for 15 players, as the race does
// after every curve: five captions per row (four of them fresh crashes), the
// averages' colours, the speed range and the header, then the window shown
// and painted. Runs headless; the modal showing is closed
// as soon as it has been painted.

#include "Unit1.h"
#include "Unit6.h"
#include "aplikace.h"
#include "formular.h"
#include "nahoda.h"
#include "okna.h"
#include "ovladace.h"
#include "zavod.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int hracu = 15;

// Fifteen named players and the board of curve 2 of 3 (r = 200 m, 30°,
// f = 0.10: vmax about 135.2, vmin about 107.1 km/h), in which positions
// 12..15 have just crashed, alternately too slow and too fast, as the race
// leaves it for its board.
void pripravZavod()
{
    serpentik::Zavod& zavod = Form1->zavod;
    serpentik::Hraci hraci = serpentik::Hraci::vychozi(hracu);
    for (int i = 1; i <= hracu; ++i)
        hraci.jmena[i] = QStringLiteral("Hráč číslo %1").arg(i);
    zavod.prevezmiHrace(hraci);
    zavod.nastavPocetZatacek(3);
    serpentik::SinSlavy sin { zavod.jmenaHs(), zavod.vysledkyHs() };
    sin.vysledky[1] = 5.0;
    sin.vysledky[10] = 5.6;
    zavod.nastavSinSlavy(sin);
    serpentik::nastavZdroj([](int m) {
        switch (m) {
        case 400:
            return 180;
        case 56:
            return 40;
        case 60:
            return 5;
        default:
            return m / 2;
        }
    });
    zavod.zacniZavod();
    for (int n = 1; n <= 2; ++n) {
        zavod.zacniZatacku(n);
        zavod.zacniPtaniNaRychlosti();
        for (int i = 1; i <= hracu; ++i) {
            const bool havaruje = n == 2 && i > 11;
            zavod.zadejRychlost(havaruje ? (i % 2 ? 100 : 140) : 110 + i);
        }
        zavod.obodujZatacku();
        if (n == 1)
            zavod.uzavriZatacku();
    }
    serpentik::nastavZdroj({});
}

void BM_TabulePatnactiHracu(benchmark::State& stav)
{
    pripravZavod();
    platforma::Formular::nastavModalniZasah([](platforma::Formular& okno) {
        okno.repaint();
        okno.Close();
    });
    for (auto _ : stav) {
        Form6->napln();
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
