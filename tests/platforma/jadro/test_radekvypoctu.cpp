// SPDX-License-Identifier: MIT
// A worked solution's lines set as the window's rich text: each kind of
// line in its block, items in a row as one list, numbers set with the
// separator they are given (with the minus sign, a negative factor in
// brackets), a chain's "=" and "≐", and the one-letter words kept to the
// next word in every line.

#include "radekvypoctu.h"

#include <QtTest>

using platforma::Desetinne;
using platforma::Retez;
using platforma::Vypocet;
using platforma::Vyraz;

Q_DECLARE_METATYPE(platforma::Vypocet)

class TestRadekVypoctu : public QObject {
    Q_OBJECT

private slots:
    void sazba_data();
    void sazba();
};

void TestRadekVypoctu::sazba_data()
{
    QTest::addColumn<Vypocet>("vypocet");
    QTest::addColumn<QString>("carka"); // with the decimal comma
    QTest::addColumn<QString>("tecka"); // with the point

    Vypocet bloky;
    bloky.titulek(QStringLiteral("Zatáčka č. ") + platforma::cele(3));
    bloky.nadpis(QStringLiteral("Čas"));
    bloky.odstavec(QStringLiteral("Jede v zatáčce"));
    bloky.vzorec(QStringLiteral("<i>v</i> = ") + platforma::cislo(Desetinne(125, 2)));
    QTest::addRow("each kind of line in its block")
        << bloky
        << QStringLiteral("<h2>Zatáčka č. 3</h2><h3>Čas</h3><p>Jede v&nbsp;zatáčce</p>"
                          "<p style=\"margin-left:24px\"><i>v</i> = 1,25</p>")
        << QStringLiteral("<h2>Zatáčka č. 3</h2><h3>Čas</h3><p>Jede v&nbsp;zatáčce</p>"
                          "<p style=\"margin-left:24px\"><i>v</i> = 1.25</p>");

    Vypocet seznamy;
    seznamy.polozka(QStringLiteral("a"));
    seznamy.polozka(QStringLiteral("b"));
    seznamy.odstavec(QStringLiteral("c"));
    seznamy.polozka(QStringLiteral("d"));
    QTest::addRow("items in a row make one list")
        << seznamy << QStringLiteral("<ul><li>a</li><li>b</li></ul><p>c</p><ul><li>d</li></ul>")
        << QStringLiteral("<ul><li>a</li><li>b</li></ul><p>c</p><ul><li>d</li></ul>");

    Vypocet cisla;
    cisla.odstavec(platforma::cislo(Desetinne(-150, 2)) + QStringLiteral("·")
        + platforma::cinitel(Desetinne(-5, 1)) + QStringLiteral("·") + platforma::cinitel(Desetinne(5, 1))
        + QStringLiteral("; ") + platforma::obecne(-0.25) + QStringLiteral("; ") + platforma::cele(-7));
    QTest::addRow("numbers, minus signs and a negative factor")
        << cisla << QStringLiteral("<p>−1,50·(−0,5)·0,5; −0,25; −7</p>")
        << QStringLiteral("<p>−1.50·(−0.5)·0.5; −0.25; −7</p>");

    Vypocet retez;
    retez.vzorec(Retez(Vyraz(QStringLiteral("<i>t</i>")))
                     .dal(true, QStringLiteral("1800 / ") + platforma::cele(64))
                     .dal(false, platforma::tucne(platforma::cislo(Desetinne(2813, 2)))));
    QTest::addRow("a chain: exact, then rounded")
        << retez << QStringLiteral("<p style=\"margin-left:24px\"><i>t</i> = 1800 / 64 ≐ <b>28,13</b></p>")
        << QStringLiteral("<p style=\"margin-left:24px\"><i>t</i> = 1800 / 64 ≐ <b>28.13</b></p>");

    QTest::addRow("no lines, no text") << Vypocet() << QString() << QString();
}

void TestRadekVypoctu::sazba()
{
    QFETCH(Vypocet, vypocet);
    QFETCH(QString, carka);
    QFETCH(QString, tecka);
    QCOMPARE(platforma::sazbaVypoctu(vypocet, QLatin1Char(',')), carka);
    QCOMPARE(platforma::sazbaVypoctu(vypocet, QLatin1Char('.')), tecka);
}

QTEST_GUILESS_MAIN(TestRadekVypoctu)
#include "test_radekvypoctu.moc"
