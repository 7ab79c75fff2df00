// SPDX-License-Identifier: MIT
// One step of the slide as the main window runs it on every tick: erase the
// block and its forces, move, draw them at the new place, write the time and
// mend the plane's lines, all on the 500 x 500 bitmap. Runs headless.

#include "Unit1.h"
#include "aplikace.h"
#include "rovina.h"
#include "scena.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// 5 deg and f 0.05 with dt 10 ms: over 300 steps down the whole slope before
// the run has to start again.
void pripravDlouhySkluz(TForm1& okno)
{
    okno.Button3Click();
    for (int i = 0; i < 3; ++i)
        okno.Button4Click();
    okno.nastavDt(10);
}

void BM_KrokAnimace(benchmark::State& stav)
{
    // The step opens no other window: the holders stay without any.
    platforma::OknoKOtevreni<TForm2> casovyKrok;
    platforma::OknoKOtevreni<TForm3> graf;
    platforma::OknoKOtevreni<TForm4> vypocet;
    TForm1 okno({ casovyKrok, graf, vypocet });
    pripravDlouhySkluz(okno);
    okno.Button5Click();
    for (auto _ : stav) {
        if (okno.ujetoPx() > 200) {
            stav.PauseTiming();
            okno.Button5Click();
            stav.ResumeTiming();
        }
        okno.Posun();
    }
}
BENCHMARK(BM_KrokAnimace)->Unit(benchmark::kMicrosecond);

void BM_GeometrieSceny(benchmark::State& stav)
{
    const double alfa = klouzadlo::uhelVRadianech(30);
    const klouzadlo::SlozkySily sily = klouzadlo::slozkySily(alfa, 0.2);
    int p = 0;
    for (auto _ : stav) {
        benchmark::DoNotOptimize(klouzadlo::scenaBloku(p, alfa, klouzadlo::tihaBloku, sily.F1, sily.Ft));
        p = (p + 7) % 200;
    }
}
BENCHMARK(BM_GeometrieSceny)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    platforma::Aplikace::pripravProstredi();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
