// SPDX-License-Identifier: MIT
// The parameter steps and the values the main window shows, reached through
// the same sequence of steps as the +/- buttons take from the defaults, so the
// binary rounding of the repeated 0.05 is part of what is checked.

#include "cisla.h"
#include "rovina.h"

#include <QtTest>

using namespace klouzadlo;

namespace {

// These defaults are the start of every step sequence. The meze rows show that 15 up-steps reach
// 85 and one down-step reaches 5, so each angle step moves 5 degrees.
constexpr int vychoziUhel = 10;
constexpr double vychoziSoucinitel = 0.2;

// The sign of kroky picks the loop: a positive count runs only uhelNahoru, a negative one runs
// only uhelDolu, and zero returns the default. For example, -1 gives one uhelDolu and so 5
// degrees.
int uhelPoKrocich(int kroky)
{
    int uhel = vychoziUhel;
    for (int i = 0; i < kroky; ++i)
        uhel = uhelNahoru(uhel);
    for (int i = 0; i > kroky; --i)
        uhel = uhelDolu(uhel);
    return uhel;
}

// Each step starts from the previous result, never from a literal, so rounding builds up the way
// it does under repeated button presses. For example, -3 means three soucinitelDolu calls from
// 0.2, which is displayed as 0.05.
double soucinitelPoKrocich(int kroky)
{
    double f = vychoziSoucinitel;
    for (int i = 0; i < kroky; ++i)
        f = soucinitelNahoru(f);
    for (int i = 0; i > kroky; --i)
        f = soucinitelDolu(f);
    return f;
}

// A fixed '.' separator keeps the expected strings independent of the system locale; the ','
// separator is checked on its own in desetinnaCarkaCeskehoSystemu.
QString text(double x) { return platforma::obecnyFormat(x, QLatin1Char('.')); }

} // namespace

class TestModel : public QObject {
    Q_OBJECT

private slots:
    void zobrazeneHodnoty_data();
    void zobrazeneHodnoty();
    void meze_data();
    void meze();
    void zrychleniJeNulaKdyzBlokStoji_data();
    void zrychleniJeNulaKdyzBlokStoji();
    void desetinnaCarkaCeskehoSystemu();
};

// Each row gives the angle and coefficient steps taken from the defaults, followed by the five
// strings the window is expected to show.
void TestModel::zobrazeneHodnoty_data()
{
    QTest::addColumn<int>("krokyUhlu");
    QTest::addColumn<int>("krokySoucinitele");
    QTest::addColumn<QString>("soucinitel");
    QTest::addColumn<QString>("tangens");
    QTest::addColumn<QString>("zrychleni");
    QTest::addColumn<QString>("sila1");
    QTest::addColumn<QString>("treciSila");

    // Here tan 10° ≈ 0.176 does not exceed 0.2, so the block stays put and the acceleration shows
    // as "0".
    QTest::addRow("10 deg, f 0.2 (defaults)") << 0 << 0 << "0.2"
                                              << "0.176"
                                              << "0"
                                              << "1.7"
                                              << "1.93";
    QTest::addRow("15 deg, f 0.2") << 1 << 0 << "0.2"
                                   << "0.268"
                                   << "0.644"
                                   << "2.54"
                                   << "1.89";
    QTest::addRow("30 deg, f 0.2") << 4 << 0 << "0.2"
                                   << "0.577"
                                   << "3.206"
                                   << "4.9"
                                   << "1.7";
    QTest::addRow("45 deg, f 0.2") << 7 << 0 << "0.2"
                                   << "1"
                                   << "5.549"
                                   << "6.93"
                                   << "1.39";
    QTest::addRow("85 deg, f 0.2") << 15 << 0 << "0.2"
                                   << "11.43"
                                   << "9.602"
                                   << "9.76"
                                   << "0.17";
    QTest::addRow("10 deg, f 0.15") << 0 << -1 << "0.15"
                                    << "0.176"
                                    << "0.254"
                                    << "1.7"
                                    << "1.45";
    QTest::addRow("10 deg, f 0.05") << 0 << -3 << "0.05"
                                    << "0.176"
                                    << "1.22"
                                    << "1.7"
                                    << "0.48";
    // This row combines both helpers: one angle step down to 5 degrees and three coefficient steps
    // down to 0.05.
    QTest::addRow("5 deg, f 0.05") << -1 << -3 << "0.05"
                                   << "0.087"
                                   << "0.366"
                                   << "0.85"
                                   << "0.49";
}

// The angle and coefficient come from the step helpers, not from literals, so any drift in them
// reaches all five compared strings.
void TestModel::zobrazeneHodnoty()
{
    QFETCH(int, krokyUhlu);
    QFETCH(int, krokySoucinitele);

    const double alfa = uhelVRadianech(uhelPoKrocich(krokyUhlu));
    const double f = soucinitelPoKrocich(krokySoucinitele);
    const SlozkySily sily = slozkySily(alfa, f);

    QTEST(text(zobrazenySoucinitel(f)), "soucinitel");
    QTEST(text(zobrazenyTangens(alfa)), "tangens");
    QTEST(text(zobrazeneZrychleni(zrychleni(alfa, f))), "zrychleni");
    QTEST(text(silaVNewtonech(sily.F1)), "sila1");
    QTEST(text(silaVNewtonech(sily.Ft)), "treciSila");
}

void TestModel::meze_data()
{
    QTest::addColumn<int>("krokyUhlu");
    QTest::addColumn<int>("krokySoucinitele");
    QTest::addColumn<int>("uhel");
    QTest::addColumn<QString>("soucinitel");

    // The angle clamps at both ends: 20 steps up still give 85, and 4 steps down still give 5.
    QTest::addRow("angle up to 85") << 15 << 0 << 85 << "0.2";
    QTest::addRow("angle stays at 85") << 20 << 0 << 85 << "0.2";
    QTest::addRow("angle down to 5") << -1 << 0 << 5 << "0.2";
    QTest::addRow("angle stays at 5") << -4 << 0 << 5 << "0.2";
    QTest::addRow("f down to 0.1") << 0 << -2 << 10 << "0.1";
    QTest::addRow("f down to 0.05") << 0 << -3 << 10 << "0.05";
    QTest::addRow("f stays at 0.05") << 0 << -10 << 10 << "0.05";
    // Upward coefficient steps have no stop at 1: 16 steps give 0.2 + 16·0.05 = 1, 17 give 1.05,
    // and 60 give 3.2.
    QTest::addRow("f up to 1") << 0 << 16 << 10 << "1";
    QTest::addRow("f passes 1") << 0 << 17 << 10 << "1.05";
    QTest::addRow("f far above 1") << 0 << 60 << 10 << "3.2";
}

// The angle is an integer and is compared exactly. The coefficient is compared through its
// displayed text, so binary drift after many additions of 0.05 cannot fail the row.
void TestModel::meze()
{
    QFETCH(int, krokyUhlu);
    QFETCH(int, krokySoucinitele);

    QTEST(uhelPoKrocich(krokyUhlu), "uhel");
    QTEST(text(zobrazenySoucinitel(soucinitelPoKrocich(krokySoucinitele))), "soucinitel");
}

void TestModel::zrychleniJeNulaKdyzBlokStoji_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<double>("f");

    // In each row tan α ≤ f: 0.176 ≤ 0.2, 0.577 ≤ 0.6 and 0.087 ≤ 3.2.
    QTest::addRow("10 deg, f 0.2") << 10 << 0.2;
    QTest::addRow("30 deg, f 0.6") << 30 << 0.6;
    QTest::addRow("5 deg, f 3.2") << 5 << 3.2;
}

void TestModel::zrychleniJeNulaKdyzBlokStoji()
{
    QFETCH(int, stupne);
    QFETCH(double, f);
    const double alfa = uhelVRadianech(stupne);

    QVERIFY(!klouze(alfa, f));
    // QCOMPARE against 0.0 requires the acceleration to be exactly zero, not just small, whenever
    // klouze is false.
    QCOMPARE(zrychleni(alfa, f), 0.0);
    QCOMPARE(text(zobrazeneZrychleni(zrychleni(alfa, f))), QStringLiteral("0"));
}

// These are the default-row values again, this time formatted with the ',' separator of a Czech
// system.
void TestModel::desetinnaCarkaCeskehoSystemu()
{
    const double alfa = uhelVRadianech(vychoziUhel);
    QCOMPARE(platforma::obecnyFormat(zobrazenyTangens(alfa), QLatin1Char(',')), QStringLiteral("0,176"));
    QCOMPARE(platforma::obecnyFormat(silaVNewtonech(slozkySily(alfa, 0.2).F1), QLatin1Char(',')),
        QStringLiteral("1,7"));
}

QTEST_GUILESS_MAIN(TestModel)
#include "test_model.moc"
