// SPDX-License-Identifier: MIT
// The faces chosen for the layouts' Windows fonts: whatever this system has,
// the choice is installed and freely scalable (a bitmap face would leave the
// labels in one of its few fixed sizes), and it is the font itself whenever
// that is such a face.

#include "systemovapisma.h"

#include <QFontDatabase>
#include <QtTest>

class TestSystemovaPisma : public QObject {
    Q_OBJECT

private slots:
    void rozvrzeni_data();
    void rozvrzeni();
    void jineRodinyZustanou();
};

void TestSystemovaPisma::rozvrzeni_data()
{
    QTest::addColumn<QString>("rodina");
    QTest::addColumn<QStringList>("pripustne");
    QTest::addRow("MS Sans Serif") << QStringLiteral("MS Sans Serif")
                                   << QStringList { QStringLiteral("MS Sans Serif"),
                                          QStringLiteral("Microsoft Sans Serif"),
                                          QStringLiteral("Liberation Sans") };
    QTest::addRow("MS Serif") << QStringLiteral("MS Serif")
                              << QStringList { QStringLiteral("MS Serif"), QStringLiteral("Times New Roman"),
                                     QStringLiteral("Liberation Serif") };
    QTest::addRow("Trebuchet MS, other case")
        << QStringLiteral("trebuchet ms")
        << QStringList { QStringLiteral("trebuchet ms"), QStringLiteral("Trebuchet MS"),
               QStringLiteral("Liberation Sans") };
}

void TestSystemovaPisma::rozvrzeni()
{
    QFETCH(QString, rodina);
    QFETCH(QStringList, pripustne);

    const QString vybrana = platforma::systemovaRodina(rodina);
    QVERIFY2(pripustne.contains(vybrana), qPrintable(vybrana));
    QVERIFY2(QFontDatabase::hasFamily(vybrana), qPrintable(vybrana));
    QVERIFY2(QFontDatabase::isSmoothlyScalable(vybrana), qPrintable(vybrana));
    if (QFontDatabase::hasFamily(rodina) && QFontDatabase::isSmoothlyScalable(rodina))
        QCOMPARE(vybrana, rodina);
    QCOMPARE(platforma::systemovaRodina(rodina), vybrana);
}

void TestSystemovaPisma::jineRodinyZustanou()
{
    QCOMPARE(platforma::systemovaRodina(QStringLiteral("Comic Sans MS")), QStringLiteral("Comic Sans MS"));
}

QTEST_MAIN(TestSystemovaPisma)
#include "test_systemovapisma.moc"
