// SPDX-License-Identifier: MIT
#pragma once
// The game's thirteen windows for a test program, created once (they live
// until the program ends, as in the game) in a temporary working directory
// of their own: the main window reads and writes "hs.txt" there, and a race
// finds the eight weather and tyre pictures there. The error box and the end
// of the program are caught instead of shown and performed.

#include "Unit1.h"
#include "aplikace.h"
#include "chyba.h"
#include "modalniscenar.h"
#include "okna.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

class OknaHry {
public:
    QTemporaryDir adresar;
    QStringList chyby;
    int ukonceni = 0;

    void vytvor()
    {
        QVERIFY(adresar.isValid());
        // The race loads the copies built into the program as files by name.
        for (const char* obrazek : { "slunce.bmp", "snih.bmp", "dest.bmp", "oblacno.bmp", "sjetenaledu.bmp",
                 "sjetenaasfaltu.bmp", "kvalitninaasfaltu.bmp", "kvalitninagume.bmp" }) {
            const QString jmeno = QString::fromLatin1(obrazek);
            QVERIFY(QFile::copy(QStringLiteral(":/data/") + jmeno, adresar.filePath(jmeno)));
        }
        QVERIFY(QDir::setCurrent(adresar.path()));
        platforma::Aplikace::pripravProstredi();
        platforma::nastavZobrazeniChyb([this](const QString& zprava) { chyby << zprava; });
        platforma::Aplikace::nastavUkonceni([this] { ++ukonceni; });
        vytvorOknaHry();
    }

    QString cesta(const QString& jmeno) const { return adresar.filePath(jmeno); }
};

inline void overScenar(const ModalniScenar& scenar)
{
    QVERIFY2(scenar.chyby().isEmpty(), qPrintable(scenar.chyby().join(QStringLiteral(", "))));
    QVERIFY2(scenar.hotovo(), "a window of the scenario was never shown");
}
