// SPDX-License-Identifier: MIT
// "Uložit…" in a browser: the page has no file system of the user's to
// write into, so a table (CSV) is offered as a download under its suggested
// name, which the browser puts in the user's downloads or asks about.

#include "ukladani.h"

#include <QCoreApplication>

#include <emscripten.h>

namespace {

void stahniSoubor()
{
    platforma::nastavVydaniSouboru([](const QString& jmeno, const QByteArray& obsah) {
        const QByteArray nazev = jmeno.toUtf8();
        // clang-format off: JavaScript, whose operators the C++ formatter splits (=== into "== =").
        EM_ASM(
            {
                var bajty = HEAPU8.slice($1, $1 + $2);
                var odkaz = document.createElement('a');
                odkaz.href = URL.createObjectURL(new Blob([bajty], {
                    type:
                        'text/csv;charset=utf-8'
                }));
                odkaz.download = UTF8ToString($0);
                document.body.appendChild(odkaz);
                odkaz.click();
                document.body.removeChild(odkaz);
                setTimeout(
                    function() { URL.revokeObjectURL(odkaz.href); }, 60000);
            },
            nazev.constData(), obsah.constData(), int(obsah.size()));
        // clang-format on
        return true;
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(stahniSoubor)
