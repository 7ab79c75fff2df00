// SPDX-License-Identifier: MIT
// A screenshot of the simulator for the README, from its real window:
//   snimky_klouzadla <output folder>
// writes klouzadlo-skluz.png: a 30° plane with f = 0.2, the block halfway
// down its slide, and klouzadlo-graf.png: the graph window of that slide
// once the block has reached the foot, and klouzadlo-vypocet.png: the worked
// solution of that plane ("Možnosti → Výpočet"), and klouzadlo-vedle.png:
// the main window with both beside it, as they share a 1366 x 768 laptop's
// screen less a 40 px panel. The slide's ticks are called directly rather
// than waited for, so the picture is the same on every run.
//   snimky_klouzadla --projektor <output folder>
// writes klouzadlo-projektor.png: the same half slide with "Pro projektor"
// on, the whole simulator drawn at 150 %.

#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "aplikace.h"
#include "casovac.h"
#include "chyba.h"
#include "nastaveniprojektoru.h"
#include "obrazovka.h"
#include "okna.h"
#include "ovladace.h"
#include "snimek.h"
#include "zvetseni.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>
#include <utility>

namespace {

constexpr int uhelSnimku = 30; // degrees
constexpr int polovinaSkluzu = 100; // px slid of the 200 px run to the foot
constexpr int nejvicKliku = 20; // the angle moves 5 degrees a click
constexpr int nejvicKroku = 1000;

} // namespace

int main(int argc, char* argv[])
{
    snimky::pripravProstredi();
    const bool projektor = snimky::pripravProjektor(argc, argv);
    QApplication aplikace(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: snimky_klouzadla [--projektor] <output folder>\n");
        return 2;
    }
    const QString vystup = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    QStringList chyby;
    platforma::Aplikace::pripravProstredi();
    platforma::nastavZobrazeniChyb(
        [&chyby](const QString& zprava) { chyby << QStringLiteral("error box: ") + zprava; });
    platforma::Aplikace::nastavUkonceni([] {});
    if (projektor) {
        // In memory only: the setting as a start with it on finds it.
        platforma::NastaveniProjektoru::programu().nastav(true);
        platforma::nastavZvetseniBehu(snimky::zvetseniProjektoru);
    }
    vytvorOknaKlouzadla();
    Form1->Show();

    const QString cilovyUhel = QString::number(uhelSnimku);
    for (int klik = 0; klik < nejvicKliku && Form1->stupne->text() != cilovyUhel; ++klik)
        Form1->Button1->click();
    if (Form1->stupne->text() != cilovyUhel)
        chyby << QStringLiteral("the angle shows %1, not %2").arg(Form1->stupne->text(), cilovyUhel);

    Form1->Button5->click();
    for (int krok = 0; krok < nejvicKroku && Form1->ujetoPx() < polovinaSkluzu; ++krok)
        Form1->Timer1Timer();
    if (Form1->ujetoPx() < polovinaSkluzu)
        chyby << QStringLiteral("the block did not slide (%1 px)").arg(Form1->ujetoPx());

    if (projektor) {
        if (chyby.isEmpty()
            && !snimky::uloz(snimky::sRamem(*Form1), vystup, QStringLiteral("klouzadlo-projektor.png")))
            chyby << QStringLiteral("cannot save the projector's picture");
        for (const QString& chyba : std::as_const(chyby))
            std::fprintf(stderr, "snimky_klouzadla: %s\n", qPrintable(chyba));
        return chyby.isEmpty() ? 0 : 1;
    }
    if (chyby.isEmpty()
        && !snimky::uloz(snimky::sRamem(*Form1), vystup, QStringLiteral("klouzadlo-skluz.png")))
        chyby << QStringLiteral("cannot save the picture");

    for (int krok = 0; krok < nejvicKroku && !Form1->Timer2->zapnuto(); ++krok)
        Form1->Timer1Timer();
    Form1->Grafpohybu1->trigger();
    if (Form1->prubehPohybu().radky().isEmpty())
        chyby << QStringLiteral("the graph window shows no step");
    if (chyby.isEmpty()
        && !snimky::uloz(snimky::sRamem(*Form3), vystup, QStringLiteral("klouzadlo-graf.png")))
        chyby << QStringLiteral("cannot save the graph picture");

    Form3->Close();
    Form1->Vpoet1->trigger();
    if (!Form4->isVisible() || !Form4->text().contains(QStringLiteral("α = 30°")))
        chyby << QStringLiteral("the worked solution does not show the 30° plane");
    if (chyby.isEmpty()
        && !snimky::uloz(snimky::sRamem(*Form4), vystup, QStringLiteral("klouzadlo-vypocet.png")))
        chyby << QStringLiteral("cannot save the worked solution's picture");
    // The work area of a laptop instead of the offscreen screen's.
    platforma::nastavDostupnouPlochu(QRect(0, 0, 1366, 728));
    Form4->Close();
    Form1->Hide();
    Form1->Show();
    Form1->Grafpohybu1->trigger();
    Form1->Vpoet1->trigger();
    QApplication::processEvents();
    if (!Form3->isVisible() || !Form4->isVisible())
        chyby << QStringLiteral("the graph and the worked solution are not both open");
    if (chyby.isEmpty()
        && !snimky::uloz(
            snimky::naObrazovce({ Form1, Form3, Form4 }), vystup, QStringLiteral("klouzadlo-vedle.png")))
        chyby << QStringLiteral("cannot save the picture of the windows beside");
    for (const QString& chyba : std::as_const(chyby))
        std::fprintf(stderr, "snimky_klouzadla: %s\n", qPrintable(chyba));
    return chyby.isEmpty() ? 0 : 1;
}
