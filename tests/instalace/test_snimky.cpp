// SPDX-License-Identifier: MIT
// The screenshot tools drive the real windows through a whole race and a
// slide; they run here into a temporary folder, so a change in the windows
// that breaks them, or that changes a window's size so that the README's
// pictures no longer match, shows as a failure. (The tools themselves fail
// on any window out of turn, error box or missing picture.)

#include "proces.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestSnimky : public QObject {
    Q_OBJECT

private slots:
    void snimky_data();
    void snimky();
};

void TestSnimky::snimky_data()
{
    QTest::addColumn<QString>("nastroj");
    QTest::addColumn<QStringList>("volby");
    QTest::addColumn<QStringList>("obrazky");
    QTest::addRow("hra") << QStringLiteral(SNIMKY_HRY) << QStringList {}
                         << QStringList { QStringLiteral("serpentik-zatacka.png"),
                                QStringLiteral("serpentik-tabule.png"), QStringLiteral("serpentik-top10.png"),
                                QStringLiteral("serpentik-vypocet.png"),
                                QStringLiteral("serpentik-prubeh.png"),
                                QStringLiteral("serpentik-zadane.png") };
    QTest::addRow("hra pro projektor")
        << QStringLiteral(SNIMKY_HRY) << QStringList { QStringLiteral("--projektor") }
        << QStringList { QStringLiteral("serpentik-tabule-projektor.png") };
    QTest::addRow("simulátor") << QStringLiteral(SNIMKY_KLOUZADLA) << QStringList {}
                               << QStringList { QStringLiteral("klouzadlo-skluz.png"),
                                      QStringLiteral("klouzadlo-graf.png"),
                                      QStringLiteral("klouzadlo-vypocet.png"),
                                      QStringLiteral("klouzadlo-vedle.png") };
    QTest::addRow("simulátor pro projektor")
        << QStringLiteral(SNIMKY_KLOUZADLA) << QStringList { QStringLiteral("--projektor") }
        << QStringList { QStringLiteral("klouzadlo-projektor.png") };
}

void TestSnimky::snimky()
{
    QFETCH(QString, nastroj);
    QFETCH(QStringList, volby);
    QFETCH(QStringList, obrazky);
    QTemporaryDir vystup;
    QVERIFY(vystup.isValid());

    const Beh beh = spust(nastroj, volby + QStringList { vystup.path() });
    QVERIFY2(beh.uspel(), beh.popis());
    QStringList vytvorene = QDir(vystup.path()).entryList(QDir::Files);
    vytvorene.sort();
    QStringList ocekavane = obrazky;
    ocekavane.sort();
    QCOMPARE(vytvorene, ocekavane);

    for (const QString& nazev : obrazky) {
        const QImage snimek(vystup.filePath(nazev));
        const QImage vReadme(QStringLiteral(ZDROJE_DIR "/docs/snimky/") + nazev);
        QVERIFY2(!snimek.isNull(), qPrintable(nazev));
        QVERIFY2(!vReadme.isNull(), qPrintable(nazev + QStringLiteral(" is missing in docs/snimky")));
        QVERIFY2(snimek.size() == vReadme.size(),
            qPrintable(nazev
                + QStringLiteral(": the window changed size; regenerate the pictures "
                                 "(cmake --build build --target snimky)")));
    }
}

QTEST_GUILESS_MAIN(TestSnimky)
#include "test_snimky.moc"
