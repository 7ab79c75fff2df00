// SPDX-License-Identifier: MIT
// The slide's steps: where the block's lower end is drawn after each step,
// the time written beside it, and the step that takes it past the foot.

#include "cisla.h"
#include "pohyb.h"
#include "rovina.h"

#include <QtTest>

using namespace klouzadlo;

namespace {

double zrychleniPro(int stupne, int stiskuMinusSoucinitele)
{
    double f = 0.2;
    for (int i = 0; i < stiskuMinusSoucinitele; ++i)
        f = soucinitelDolu(f);
    return zrychleni(uhelVRadianech(stupne), f);
}

} // namespace

class TestPohyb : public QObject {
    Q_OBJECT

private slots:
    void skluzKPate_data();
    void skluzKPate();
    void drahaPouzivaRychlostNaKonciKroku();
    void blokNaPateJesteLeziNaRovine();
};

void TestPohyb::skluzKPate_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("stiskuMinusSoucinitele"); // from 0.2
    QTest::addColumn<int>("dt");
    QTest::addColumn<QList<int>>("odPatyPoKrocich"); // the steps still drawn
    QTest::addColumn<QStringList>("casy");
    QTest::addColumn<int>("polohaZaPatou");

    QTest::addRow("30 deg, f 0.2, dt 200") << 30 << 0 << 200 << QList<int> { 181, 149, 104, 46 }
                                           << QStringList { "0.2", "0.4", "0.6", "0.8" } << 224;
    QTest::addRow("10 deg, f 0.05, dt 200")
        << 10 << 3 << 200 << QList<int> { 193, 180, 163, 141, 115, 83, 46, 5 }
        << QStringList { "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6" } << 242;
    QTest::addRow("30 deg, f 0.2, dt 1000: past the foot at once")
        << 30 << 0 << 1000 << QList<int> {} << QStringList {} << 481;
}

void TestPohyb::skluzKPate()
{
    QFETCH(int, stupne);
    QFETCH(int, stiskuMinusSoucinitele);
    QFETCH(int, dt);
    QFETCH(QList<int>, odPatyPoKrocich);
    QFETCH(QStringList, casy);

    const double a = zrychleniPro(stupne, stiskuMinusSoucinitele);
    StavPohybu stav;
    QList<int> nakreslene;
    QStringList napsaneCasy;
    for (;;) {
        stav = dalsiKrok(stav, a, dt);
        if (!naRovine(stav.poloha))
            break;
        QVERIFY2(nakreslene.size() < 100, "the block never reaches the foot");
        nakreslene << odPaty(stav.poloha);
        napsaneCasy << platforma::obecnyFormat(stav.t / 1000, QLatin1Char('.'));
    }

    QCOMPARE(nakreslene, odPatyPoKrocich);
    QCOMPARE(napsaneCasy, casy);
    QTEST(stav.poloha, "polohaZaPatou");
    QCOMPARE(stav.t, double(dt * (odPatyPoKrocich.size() + 1)));
}

void TestPohyb::drahaPouzivaRychlostNaKonciKroku()
{
    // After n equal steps of d seconds: s = a·d²·n·(n + 2) / 2, ahead of the
    // exact a·(n·d)² / 2. A step using the speed at its start would fall behind.
    const double a = zrychleniPro(30, 0);
    constexpr double d = 0.2;
    StavPohybu stav;
    for (int n = 1; n <= 6; ++n) {
        stav = dalsiKrok(stav, a, 200);
        QVERIFY(qAbs(stav.s - a * d * d * n * (n + 2) / 2) < 1e-12);
        QVERIFY(qAbs(stav.v - a * d * n) < 1e-12);
    }
}

void TestPohyb::blokNaPateJesteLeziNaRovine()
{
    QVERIFY(naRovine(startovniPoloha));
    QCOMPARE(odPaty(startovniPoloha), 0);
    QVERIFY(!naRovine(startovniPoloha + 1));
}

QTEST_GUILESS_MAIN(TestPohyb)
#include "test_pohyb.moc"
