// SPDX-License-Identifier: MIT
#include "bodovani.h"

#include <QtTest>

using serpentik::BezpecneRychlosti;
using serpentik::Tcisla;

namespace {

BezpecneRychlosti mezeZatacky(int r, int stupne, double f)
{
    // The limits come from the game's own computation, given the angle both in degrees and
    // converted to radians by uhelVRadianech.
    return serpentik::bezpecneRychlosti(r, stupne, serpentik::uhelVRadianech(stupne), f);
}

// Speeds, curve results and totals of standings positions 1.., written as
// lists from position 1 on.
Tcisla pole(const QList<double>& hodnoty)
{
    // Slot 0 is unused; value-initialisation zeroes every slot, so positions past the list stay 0,
    // which obodovaniZatacky checks.
    Tcisla vysledek {};
    for (int i = 0; i < hodnoty.size(); ++i)
        vysledek[i + 1] = hodnoty[i];
    return vysledek;
}

QList<double> prvni(const Tcisla& hodnoty, int pocet)
{
    // Copies positions 1 to pocet, skipping the unused slot 0.
    return QList<double>(hodnoty.begin() + 1, hodnoty.begin() + 1 + pocet);
}

} // namespace

class TestBodovani : public QObject {
    Q_OBJECT

private slots:
    void vysledekVZatacce_data();
    void vysledekVZatacce();
    void rychlostPraveNaMezi_data();
    void rychlostPraveNaMezi();
    void kodyHavarii();
    void obodovaniZatacky_data();
    void obodovaniZatacky();
};

void TestBodovani::vysledekVZatacce_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("rychlost");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("vysledek");

    // The time is 5 · vmax / v: with vmax 61.76, 60 km/h gives 5.1466 and 1 km/h gives 308.79.
    QTest::addRow("flat f 0.30, 60 km/h timed") << 100 << 0 << 0.30 << 60.0 << 1 << 5.1466;
    // Crash codes encode the curve: too fast is 49000 − 100·n (48900 here, 48800 in curve 2), too
    // slow is one more (48701 in curve 3, 46001 in curve 30).
    QTest::addRow("flat f 0.30, 62 km/h too fast in curve 1") << 100 << 0 << 0.30 << 62.0 << 1 << 48900.0;
    QTest::addRow("flat f 0.30, 1 km/h is the slowest time") << 100 << 0 << 0.30 << 1.0 << 1 << 308.7931;
    QTest::addRow("30 deg, 100 km/h too slow in curve 3") << 200 << 30 << 0.10 << 100.0 << 3 << 48701.0;
    QTest::addRow("30 deg, 120 km/h timed") << 200 << 30 << 0.10 << 120.0 << 3 << 5.6333;
    // 5 · vmax / v would fall below 1800 / v here, so the time is raised to 1800 / 360 = 5.
    QTest::addRow("45 deg, 360 km/h capped at 1800 / v") << 419 << 45 << 0.64 << 360.0 << 1 << 5.0;
    QTest::addRow("45 deg, 200 km/h capped at 1800 / v") << 419 << 45 << 0.64 << 200.0 << 1 << 9.0;
    QTest::addRow("45 deg, 100 km/h too slow in curve 30") << 419 << 45 << 0.64 << 100.0 << 30 << 46001.0;
    QTest::addRow("-10 deg, 6 km/h timed") << 100 << -10 << 0.18 << 6.0 << 2 << 5.6064;
    QTest::addRow("-10 deg, 7 km/h too fast in curve 2") << 100 << -10 << 0.18 << 7.0 << 2 << 48800.0;
    // A speed of 0 means the player was never asked, and it counts as too slow even where vmin is
    // 0.
    QTest::addRow("never asked, vmin 0: too slow") << 100 << 0 << 0.30 << 0.0 << 4 << 48601.0;
    QTest::addRow("never asked, vmin above 0: too slow") << 200 << 30 << 0.10 << 0.0 << 4 << 48601.0;
}

void TestBodovani::vysledekVZatacce()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(double, f);
    QFETCH(double, rychlost);
    QFETCH(int, n);
    QFETCH(double, vysledek);

    const double skutecny = serpentik::vysledekZatacky(rychlost, n, mezeZatacky(r, stupne, f));
    // Crash codes are compared exactly; times only to 0.0001, since the expected values are
    // rounded to four decimals.
    if (vysledek > serpentik::hraniceHavarie)
        QCOMPARE(skutecny, vysledek);
    else
        QVERIFY2(std::abs(skutecny - vysledek) < 0.0001, qPrintable(QString::number(skutecny, 'g', 17)));
}

void TestBodovani::rychlostPraveNaMezi_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<double>("f");

    QTest::addRow("30 deg, f 0.10") << 200 << 30 << 0.10;
    QTest::addRow("45 deg, f 0.64") << 419 << 45 << 0.64;
    QTest::addRow("20 deg, f 0.05") << 300 << 20 << 0.05;
}

// A speed equal to a limit (as computed, bit for bit) is timed; the next
// double beyond it crashes.
void TestBodovani::rychlostPraveNaMezi()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(double, f);

    const BezpecneRychlosti meze = mezeZatacky(r, stupne, f);
    // Every row has vmin above 0, so the lower limit is tested too.
    QVERIFY(meze.vmin > 0);
    QVERIFY(!serpentik::jeHavarie(serpentik::vysledekZatacky(meze.vmax, 1, meze)));
    QVERIFY(!serpentik::jeHavarie(serpentik::vysledekZatacky(meze.vmin, 1, meze)));
    // nextafter towards 1000 gives the next larger double, towards 0 the next smaller, each one
    // step beyond the limit.
    const double nadMax = std::nextafter(meze.vmax, 1000.0);
    const double podMin = std::nextafter(meze.vmin, 0.0);
    QCOMPARE(serpentik::vysledekZatacky(nadMax, 1, meze), 48900.0);
    QCOMPARE(serpentik::vysledekZatacky(podMin, 1, meze), 48901.0);
}

void TestBodovani::kodyHavarii()
{
    for (int n = 1; n <= 30; ++n) {
        const double rychle = serpentik::kodPrilisRychle(n);
        const double pomale = serpentik::kodPrilisPomale(n);
        QVERIFY(serpentik::jeHavarie(rychle) && serpentik::jeHavarie(pomale));
        QVERIFY(serpentik::jePrilisRychle(rychle));
        QVERIFY(!serpentik::jePrilisRychle(pomale));
        // Across curves 1 to 30 the codes span 46000 (too fast in curve 30) to 48901 (too slow in
        // curve 1).
        QVERIFY(rychle >= 46000 && pomale <= 48901);
    }
    // Neither a capped time such as 1800 nor 40000 counts as a crash.
    QVERIFY(!serpentik::jeHavarie(1800.0));
    QVERIFY(!serpentik::jeHavarie(40000.0));
}

void TestBodovani::obodovaniZatacky_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pocetHracu");
    QTest::addColumn<QList<double>>("rychlosti");
    QTest::addColumn<QList<double>>("predtim");
    QTest::addColumn<QList<double>>("casy");
    QTest::addColumn<QList<double>>("celkem");
    QTest::addColumn<int>("zbyva");

    // Curve r 100, flat, f 0.30: vmax 61.76, 5 vmax / 60 = 5.1466.
    QTest::addRow("first of three crashes, all three scored")
        << 1 << 3 << QList<double> { 62, 60, 30 } << QList<double> { 0, 0, 0 }
        << QList<double> { 48900, 5.1466, 10.2931 } << QList<double> { 48900, 5.1466, 10.2931 } << 2;
    // A crash adds its code to the earlier total: 6.2 + 48800 = 48806.2.
    QTest::addRow("crash adds the code to the earlier total")
        << 2 << 3 << QList<double> { 60, 70, 60 } << QList<double> { 5.0, 6.2, 7.0 }
        << QList<double> { 5.1466, 48800, 5.1466 } << QList<double> { 10.1466, 48806.2, 12.1466 } << 2;
    // Only the first pocetHracu positions are scored; positions 2 and 3 keep their 50001 totals
    // and get no time.
    QTest::addRow("positions out of the race stay as they are")
        << 3 << 1 << QList<double> { 60, 0, 0 } << QList<double> { 10.0, 50001, 50001 }
        << QList<double> { 5.1466, 0, 0 } << QList<double> { 15.1466, 50001, 50001 } << 1;
    // Speeds of 0 for the positions never asked score as too slow in curve 1, so two crash and one
    // player remains.
    QTest::addRow("dialog closed early: the unasked crash as too slow")
        << 1 << 3 << QList<double> { 60, 0, 0 } << QList<double> { 0, 0, 0 }
        << QList<double> { 5.1466, 48901, 48901 } << QList<double> { 5.1466, 48901, 48901 } << 1;
    QTest::addRow("everybody crashes")
        << 2 << 2 << QList<double> { 100, 62 } << QList<double> { 5.0, 5.0 } << QList<double> { 48800, 48800 }
        << QList<double> { 48805, 48805 } << 0;
}

void TestBodovani::obodovaniZatacky()
{
    QFETCH(int, n);
    QFETCH(int, pocetHracu);
    QFETCH(QList<double>, rychlosti);
    QFETCH(QList<double>, predtim);
    QFETCH(QList<double>, casy);
    QFETCH(QList<double>, celkem);
    QFETCH(int, zbyva);

    const Tcisla rychlostiHracu = pole(rychlosti);
    Tcisla casyZatacky {};
    Tcisla celkoveCasy = pole(predtim);
    serpentik::obodujZatacku(
        n, mezeZatacky(100, 0, 0.30), rychlostiHracu, casyZatacky, celkoveCasy, pocetHracu);

    // obodujZatacku changes pocetHracu in place, lowering it by one for each crash in this curve.
    QCOMPARE(pocetHracu, zbyva);
    const int pocet = int(casy.size());
    const QList<double> skutecneCasy = prvni(casyZatacky, pocet);
    const QList<double> skutecneCelkem = prvni(celkoveCasy, pocet);
    for (int i = 0; i < pocet; ++i) {
        QVERIFY2(std::abs(skutecneCasy[i] - casy[i]) < 0.0001, qPrintable(QString("position %1").arg(i + 1)));
        QVERIFY2(
            std::abs(skutecneCelkem[i] - celkem[i]) < 0.0001, qPrintable(QString("position %1").arg(i + 1)));
    }
    // Neither slot 0 nor the slot after the listed positions may be written.
    QCOMPARE(casyZatacky[0], 0.0);
    QCOMPARE(casyZatacky[pocet + 1], 0.0);
}

// The scoring needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestBodovani)
#include "test_bodovani.moc"
