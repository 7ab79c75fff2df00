// SPDX-License-Identifier: MIT
// The game's working folder in a browser. The game opens its pictures and
// "hs.txt" by name in its working directory, as on the desktop, where the
// launcher fills a folder of the player's own. Here that folder is
// /serpentik, kept in the browser's IndexedDB (mounted and read back by
// hra.js before the program starts); what is missing there is filled from
// the program's built-in copies, so the hall of fame survives and a picture
// comes back.

#include "pracovnislozka.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

constexpr char slozkaHry[] = "/serpentik";

void pripravSlozkuHry()
{
    QDir::setCurrent(QLatin1String(slozkaHry));
    for (const char* nazev : spoustec::dodaneSoubory) {
        const QString soubor = QLatin1String(nazev);
        if (QFile::exists(soubor))
            continue;
        // The built-in copies sit at ":/data/…" (the pictures for the help
        // window, the starting hall of fame for the loader). A copied
        // resource is read-only, and a read-only "hs.txt" would never be
        // written: the copy is made writable.
        if (QFile::copy(QStringLiteral(":/data/") + soubor, soubor))
            QFile::setPermissions(soubor, QFile::permissions(soubor) | QFileDevice::WriteOwner);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(pripravSlozkuHry)
