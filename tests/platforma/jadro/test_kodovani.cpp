// SPDX-License-Identifier: MIT
#include "kodovani.h"

#include <QtTest>

using namespace platforma;

// doCp1250 and zCp1250 convert between QString and Windows-1250 bytes. These cases check single
// characters and round trips in both directions.
class TestKodovani : public QObject {
    Q_OBJECT

private slots:
    void znaky_data();
    void znaky();
    void ceskyTextTamAZpet();
    void vsechnyBajtyTamAZpet();
};

void TestKodovani::znaky_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bajty");
    QTest::addRow("ascii") << "Player1" << QByteArray("Player1");
    // Czech letters and signs such as the euro map to their single Windows-1250 byte.
    QTest::addRow("r caron") << QStringLiteral("ř") << QByteArray("\xF8");
    QTest::addRow("S caron") << QStringLiteral("Š") << QByteArray("\x8A");
    QTest::addRow("u ring") << QStringLiteral("ů") << QByteArray("\xF9");
    QTest::addRow("euro") << QStringLiteral("€") << QByteArray("\x80");
    QTest::addRow("beta sign in game") << QStringLiteral("ß") << QByteArray("\xDF");
    QTest::addRow("degree") << QStringLiteral("°") << QByteArray("\xB0");
    // A character the code page lacks becomes one '?'. An emoji, though two UTF-16 units, still
    // yields only one.
    QTest::addRow("outside: cjk") << QStringLiteral("日") << QByteArray("?");
    QTest::addRow("outside: emoji is one character") << QStringLiteral("a😀b") << QByteArray("a?b");
    QTest::addRow("outside: e with macron") << QStringLiteral("ē") << QByteArray("?");
}

void TestKodovani::znaky()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bajty);
    QCOMPARE(doCp1250(text), bajty);
}

void TestKodovani::ceskyTextTamAZpet()
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy – ŘÍŠE Ďáblů, ŤŇ");
    const QByteArray bajty = doCp1250(text);
    // One byte per character and no '?' show that every letter of the sentence, the dash included,
    // is in the code page.
    QCOMPARE(bajty.size(), text.size());
    QVERIFY(!bajty.contains('?'));
    QCOMPARE(zCp1250(bajty), text);
}

void TestKodovani::vsechnyBajtyTamAZpet()
{
    QByteArray vsechny;
    for (int b = 1; b < 256; ++b)
        vsechny.append(char(b));
    // Every byte from 1 to 255 must come back unchanged after decoding and re-encoding.
    QCOMPARE(doCp1250(zCp1250(vsechny)), vsechny);
}

QTEST_GUILESS_MAIN(TestKodovani)
#include "test_kodovani.moc"
