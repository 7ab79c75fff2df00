// SPDX-License-Identifier: MIT
#pragma once
// The "Pro projektor" item of either program, clicked once: its check mark,
// the setting of this run, and what the next start reads from the file.

#include "nastaveniprojektoru.h"

#include <QAction>
#include <QString>
#include <QtTest>

inline void overPrepnutiProjektoru(QAction& polozka, const QString& soubor, bool predtim)
{
    QVERIFY(polozka.isCheckable());
    QCOMPARE(polozka.isChecked(), predtim);
    polozka.trigger();
    QCOMPARE(polozka.isChecked(), !predtim);
    QCOMPARE(platforma::NastaveniProjektoru::programu().zapnuto(), !predtim);
    // Saved at once: the next start reads it.
    platforma::NastaveniProjektoru dalsiStart;
    dalsiStart.nacti(soubor);
    QCOMPARE(dalsiStart.zapnuto(), !predtim);
}
