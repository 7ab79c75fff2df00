// SPDX-License-Identifier: MIT
// What leaving the game's page would lose (odchod.js asks before it is left).

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "aplikace.h"

#include <QApplication>

#include <emscripten.h>

namespace {

// The players as a fresh game has them: one, "Player1" (no name given yet,
// before the players' window has first been confirmed).
bool hraciJakoNaZacatku(const serpentik::Zavod& zavod)
{
    const QString jmeno = zavod.jmeno(1);
    return zavod.pocetHracuVNastaveni() == 1 && (jmeno.isEmpty() || jmeno == QLatin1String("Player1"));
}

} // namespace

// A race under way, the players being counted or named, or players named
// since the start.
extern "C" EMSCRIPTEN_KEEPALIVE int web_je_co_ztratit()
{
    auto* hlavni = dynamic_cast<TForm1*>(platforma::Aplikace::hlavniFormular());
    if (!hlavni || !hlavni->isVisible())
        return 0;
    if (hlavni->zavodBezi())
        return 1;
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        const bool hraci = dynamic_cast<TForm2*>(okno) || dynamic_cast<TForm3*>(okno);
        if (hraci && okno->isVisible())
            return 1;
    }
    return hraciJakoNaZacatku(hlavni->zavod) ? 0 : 1;
}
