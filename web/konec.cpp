// SPDX-License-Identifier: MIT
// A page has no process to end: when the program closes its main window
// ("Konec", "Ne" at the end of a race) the page shows its end screen, which
// offers a new start (web/program.html). The desktop's own end,
// QCoreApplication::exit, would leave an empty canvas: Qt for WebAssembly
// never returns from the application's event loop.

#include "aplikace.h"

#include <QCoreApplication>

#include <emscripten.h>

namespace {

void ukoncitStrankou()
{
    platforma::Aplikace::nastavUkonceni([] {
        // clang-format off: JavaScript, whose operators the C++ formatter splits (=== into "== =").
        EM_ASM({
            if (typeof window.poKonciProgramu == 'function')
                window.poKonciProgramu();
        });
        // clang-format on
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ukoncitStrankou)
