// SPDX-License-Identifier: MIT
#include "cisla.h"

#include <QtTest>

using namespace platforma;

// Data-driven Qt Test cases: each *_data slot fills a table of rows, and the slot of the same name
// without _data runs once per row, reading the columns with QFETCH.
class TestCisla : public QObject {
    Q_OBJECT

private slots:
    void zaokrouhleni_data();
    void zaokrouhleni();
    void naSetiny_data();
    void naSetiny();
    void obecnyFormat_data();
    void obecnyFormat();
    void pevnyFormat_data();
    void pevnyFormat();
    void celaCisla();
    void oddelovacSystemu();
};

void TestCisla::zaokrouhleni_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("zaokrouhleno");
    QTest::addColumn<qint64>("oriznuto");
    // zaokrouhli rounds exact halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. orizni
    // drops the fraction toward zero, so 3.5 gives 3 and -0.7 gives 0.
    QTest::addRow("half down to even") << 2.5 << qint64(2) << qint64(2);
    QTest::addRow("half up to even") << 3.5 << qint64(4) << qint64(3);
    QTest::addRow("zero half") << 0.5 << qint64(0) << qint64(0);
    QTest::addRow("negative half") << -2.5 << qint64(-2) << qint64(-2);
    QTest::addRow("negative odd half") << -3.5 << qint64(-4) << qint64(-3);
    QTest::addRow("just below half") << 2.4999999 << qint64(2) << qint64(2);
    // Only an exact half goes to even: 2.5000001 lies above the half and rounds up to 3.
    QTest::addRow("just above half") << 2.5000001 << qint64(3) << qint64(2);
    QTest::addRow("negative fraction") << -0.7 << qint64(-1) << qint64(0);
    // NaN gives 0 from both functions, and values beyond the qint64 range stop at its limits.
    QTest::addRow("nan") << std::nan("") << qint64(0) << qint64(0);
    QTest::addRow("huge") << 1e300 << std::numeric_limits<qint64>::max()
                          << std::numeric_limits<qint64>::max();
    QTest::addRow("huge negative") << -1e300 << std::numeric_limits<qint64>::min()
                                   << std::numeric_limits<qint64>::min();
}

void TestCisla::zaokrouhleni()
{
    QFETCH(double, x);
    QFETCH(qint64, zaokrouhleno);
    QFETCH(qint64, oriznuto);
    QCOMPARE(zaokrouhli(x), zaokrouhleno);
    QCOMPARE(orizni(x), oriznuto);
}

void TestCisla::naSetiny_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("setiny");
    // Hundredths keep the same half-to-even rule: 0.125 and 0.375 are exact binary halves and land
    // on 0.12 and 0.38.
    QTest::addRow("4.8735") << 4.8735 << 4.87;
    QTest::addRow("exact half to even") << 0.125 << 0.12;
    QTest::addRow("exact half up to even") << 0.375 << 0.38;
    QTest::addRow("whole") << 12.0 << 12.0;
    QTest::addRow("crash code stays") << 48806.2 << 48806.2;
}

void TestCisla::naSetiny()
{
    QFETCH(double, x);
    QFETCH(double, setiny);
    QCOMPARE(zaokrouhliNa(x, 2), setiny);
}

void TestCisla::obecnyFormat_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("tecka");
    QTest::addColumn<QString>("carka");
    // The separator is passed in, trailing zeros are dropped and at most 15 significant digits are
    // printed.
    QTest::addRow("0.05") << 0.05 << "0.05"
                          << "0,05";
    QTest::addRow("12.00") << 12.0 << "12"
                           << "12";
    QTest::addRow("5.10") << 5.10 << "5.1"
                          << "5,1";
    // 0.2 - 0.05 is not exactly 0.15 in binary, yet at 15 digits the error disappears and 0.15 is
    // printed.
    QTest::addRow("sum of steps") << 0.2 - 0.05 << "0.15"
                                  << "0,15";
    QTest::addRow("negative") << -7.0 << "-7"
                              << "-7";
    // Negative zero prints without a sign.
    QTest::addRow("negative zero") << -0.0 << "0"
                                   << "0";
    QTest::addRow("15 digits") << 1.0 / 3.0 << "0.333333333333333"
                               << "0,333333333333333";
    QTest::addRow("crash total") << 50001.0 << "50001"
                                 << "50001";
    QTest::addRow("tan 85") << 11.43 << "11.43"
                            << "11,43";
}

void TestCisla::obecnyFormat()
{
    QFETCH(double, x);
    QFETCH(QString, tecka);
    QFETCH(QString, carka);
    QCOMPARE(platforma::obecnyFormat(x, QLatin1Char('.')), tecka);
    QCOMPARE(platforma::obecnyFormat(x, QLatin1Char(',')), carka);
}

void TestCisla::pevnyFormat_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("mist");
    QTest::addColumn<QString>("carka");
    // Unlike obecnyFormat, this keeps trailing zeros up to the given number of places.
    QTest::addRow("trailing zeros kept") << 0.2 << 3 << "0,200";
    QTest::addRow("one place") << 135.2468 << 1 << "135,2";
    QTest::addRow("half to even down") << 0.125 << 2 << "0,12";
    QTest::addRow("half to even up") << 0.375 << 2 << "0,38";
    // -0.04 rounded to one place is zero and prints as 0,0 with no minus sign. With zero places no
    // separator is printed at all.
    QTest::addRow("negative rounding to zero") << -0.04 << 1 << "0,0";
    QTest::addRow("negative") << -2.6301 << 3 << "-2,630";
    QTest::addRow("whole") << 1962.0000000000002 << 0 << "1962";
}

void TestCisla::pevnyFormat()
{
    QFETCH(double, x);
    QFETCH(int, mist);
    QFETCH(QString, carka);
    QCOMPARE(platforma::pevnyFormat(x, mist, QLatin1Char(',')), carka);
}

void TestCisla::celaCisla()
{
    QCOMPARE(celeCislo(-7), QStringLiteral("-7"));
    QCOMPARE(celeCislo(0), QStringLiteral("0"));
    QCOMPARE(celeCislo(419), QStringLiteral("419"));
}

// Run twice by CTest: with the C locale and with LANG=cs_CZ.UTF-8, whose
// comma must be found even where that glibc locale is not generated.
void TestCisla::oddelovacSystemu()
{
    // The expected separator arrives through the environment, and only its first byte is used.
    const QByteArray ocekavany = qgetenv("OCEKAVANY_ODDELOVAC");
    if (ocekavany.isEmpty())
        QSKIP("run by CTest with OCEKAVANY_ODDELOVAC");
    QCOMPARE(desetinnyOddelovac(), QLatin1Char(ocekavany.at(0)));
    // Without a separator argument, obecnyFormat must use the same system separator that
    // desetinnyOddelovac reports.
    QCOMPARE(platforma::obecnyFormat(0.05),
        QStringLiteral("0") + QLatin1Char(ocekavany.at(0)) + QStringLiteral("05"));
}

QTEST_GUILESS_MAIN(TestCisla)
#include "test_cisla.moc"
