// SPDX-License-Identifier: MIT
// The plane object: its settings change only by the steps of the +/- buttons,
// the time-step dialog and the defaults, within the buttons' limits; it says
// once when a step changed something and never when it did not; and what
// follows from the settings is checked against the physics worked out here
// (a = g·(sin α − f·cos α) with g = 9.81 m/s² while the block slides, the
// components of the weight 98 in tenths of a newton).

#include "rovina.h"

#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <numbers>

using klouzadlo::Rovina;

namespace {

constexpr double g = 9.81; // m/s^2, as the simulator takes it
constexpr double tiha = 98.0; // 0.1 N

// "A" angle +, "a" angle -, "F" coefficient +, "f" coefficient -.
void stiskni(Rovina& rovina, const QString& stisky)
{
    for (QChar stisk : stisky) {
        switch (stisk.toLatin1()) {
        case 'A':
            rovina.uhelNahoru();
            break;
        case 'a':
            rovina.uhelDolu();
            break;
        case 'F':
            rovina.soucinitelNahoru();
            break;
        case 'f':
            rovina.soucinitelDolu();
            break;
        default:
            QFAIL("unknown press");
        }
    }
}

bool blizko(double x, double y) { return std::abs(x - y) <= 1e-12 * std::max(1.0, std::abs(y)); }

} // namespace

class TestRovina : public QObject {
    Q_OBJECT

private slots:
    void vychozi();
    void signalJenPriZmene_data();
    void signalJenPriZmene();
    void signalNesePlatnyStav();
    void odvozeneHodnoty_data();
    void odvozeneHodnoty();
    void mezeTlacitek_data();
    void mezeTlacitek();
    void casovyKrok();
    void stavJakoHodnota();
};

void TestRovina::vychozi()
{
    const Rovina rovina;
    QCOMPARE(rovina.alfaStupne(), 10);
    QVERIFY(blizko(rovina.alfa(), 10 * std::numbers::pi / 180));
    QCOMPARE(rovina.f(), 0.2);
    QCOMPARE(rovina.dt(), 200);
    QCOMPARE(rovina.Fg(), tiha);
    // tan 10° ≈ 0.176 does not exceed 0.2: the block stays, a is exactly 0.
    QVERIFY(!rovina.klouze());
    QCOMPARE(rovina.a(), 0.0);
}

void TestRovina::signalJenPriZmene_data()
{
    QTest::addColumn<QString>("pred"); // presses before the spy listens
    QTest::addColumn<QString>("stisky");
    QTest::addColumn<int>("signalu");

    QTest::addRow("angle + once") << ""
                                  << "A" << 1;
    QTest::addRow("angle - once") << ""
                                  << "a" << 1;
    QTest::addRow("coefficient + and - ") << ""
                                          << "Ff" << 2;
    QTest::addRow("angle + at 85 deg") << "AAAAAAAAAAAAAAA"
                                       << "A" << 0;
    QTest::addRow("angle + up to 85 deg and on") << ""
                                                 << "AAAAAAAAAAAAAAAAAA" << 15;
    QTest::addRow("angle - at 5 deg") << "a"
                                      << "a" << 0;
    QTest::addRow("angle - down to 5 deg and on") << ""
                                                  << "aaaa" << 1;
    QTest::addRow("coefficient - at 0.05") << "fff"
                                           << "f" << 0;
    QTest::addRow("coefficient - from 0.2 four times") << ""
                                                       << "ffff" << 3;
}

void TestRovina::signalJenPriZmene()
{
    QFETCH(QString, pred);
    QFETCH(QString, stisky);
    QFETCH(int, signalu);
    Rovina rovina;
    stiskni(rovina, pred);
    QSignalSpy spy(&rovina, &Rovina::zmenena);
    stiskni(rovina, stisky);
    QCOMPARE(spy.count(), signalu);
}

// A view that rereads the plane on the signal finds every derived value
// already at the new settings.
void TestRovina::signalNesePlatnyStav()
{
    Rovina rovina;
    QList<double> zrychleni;
    QList<int> uhly;
    connect(&rovina, &Rovina::zmenena, this, [&] {
        uhly.append(rovina.alfaStupne());
        zrychleni.append(rovina.a());
    });
    stiskni(rovina, QStringLiteral("AAAA"));
    QCOMPARE(uhly, (QList<int> { 15, 20, 25, 30 }));
    const double a30 = g * (0.5 - 0.2 * std::sqrt(3.0) / 2);
    QVERIFY2(blizko(zrychleni.last(), a30), qPrintable(QString::number(zrychleni.last(), 'g', 17)));
    QVERIFY(zrychleni.first() > 0); // tan 15° ≈ 0.268 > 0.2
}

void TestRovina::odvozeneHodnoty_data()
{
    QTest::addColumn<QString>("stisky");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<double>("f"); // as a pupil would write it
    QTest::addColumn<bool>("klouze");

    QTest::addRow("10 deg, f 0.2") << "" << 10 << 0.2 << false;
    QTest::addRow("10 deg, f 0.15") << "f" << 10 << 0.15 << true;
    QTest::addRow("10 deg, f 0.05") << "fff" << 10 << 0.05 << true;
    QTest::addRow("5 deg, f 0.05") << "afff" << 5 << 0.05 << true;
    QTest::addRow("5 deg, f 0.1") << "aff" << 5 << 0.1 << false;
    QTest::addRow("30 deg, f 0.2") << "AAAA" << 30 << 0.2 << true;
    QTest::addRow("30 deg, f 0.6") << "AAAAFFFFFFFF" << 30 << 0.6 << false;
    QTest::addRow("60 deg, f 1.5") << "AAAAAAAAAA" + QString(26, QLatin1Char('F')) << 60 << 1.5 << true;
    QTest::addRow("85 deg, f 0.2") << QString(15, QLatin1Char('A')) << 85 << 0.2 << true;
    QTest::addRow("85 deg, f 12") << QString(15, QLatin1Char('A')) + QString(236, QLatin1Char('F')) << 85
                                  << 12.0 << false;
}

void TestRovina::odvozeneHodnoty()
{
    QFETCH(QString, stisky);
    QFETCH(int, stupne);
    QFETCH(double, f);
    QFETCH(bool, klouze);
    Rovina rovina;
    stiskni(rovina, stisky);

    const double alfa = stupne * std::numbers::pi / 180;
    QCOMPARE(rovina.alfaStupne(), stupne);
    QVERIFY(blizko(rovina.alfa(), alfa));
    // The steps' sums of 0.05 carry binary rounding; the settings are the hundredths.
    QVERIFY2(std::abs(rovina.f() - f) < 1e-9, qPrintable(QString::number(rovina.f(), 'g', 17)));
    QVERIFY(blizko(rovina.tgAlfa(), std::tan(alfa)));
    QCOMPARE(rovina.klouze(), klouze);
    QCOMPARE(rovina.klouze(), std::tan(alfa) > f);

    const double Fn = tiha * std::cos(alfa);
    const double F1 = tiha * std::sin(alfa);
    QVERIFY(blizko(rovina.Fg(), tiha));
    QVERIFY(blizko(rovina.Fn(), Fn));
    QVERIFY(blizko(rovina.F1(), F1));
    // The friction force is f·Fn even while the block stays.
    QVERIFY(std::abs(rovina.Ft() - f * Fn) < 1e-9);
    if (klouze) {
        const double a = g * (std::sin(alfa) - f * std::cos(alfa));
        QVERIFY2(std::abs(rovina.a() - a) < 1e-9, qPrintable(QString::number(rovina.a(), 'g', 17)));
        QVERIFY(rovina.a() > 0);
        // Newton's second law for the 1 kg block, in newtons.
        QVERIFY(std::abs(rovina.a() * tiha / 10 / g - (rovina.F1() - rovina.Ft()) / 10) < 1e-9);
    } else {
        QCOMPARE(rovina.a(), 0.0);
    }
}

void TestRovina::mezeTlacitek_data()
{
    QTest::addColumn<QString>("stisky");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<double>("f");

    QTest::addRow("angle up stops at 85 deg") << QString(20, QLatin1Char('A')) << 85 << 0.2;
    QTest::addRow("angle down stops at 5 deg") << QString(5, QLatin1Char('a')) << 5 << 0.2;
    QTest::addRow("down from 85 after the stop") << QString(20, QLatin1Char('A')) + "a" << 80 << 0.2;
    QTest::addRow("coefficient down stops at 0.05") << "fffff" << 10 << 0.05;
    QTest::addRow("up from 0.05 after the stop") << "fffffF" << 10 << 0.1;
    QTest::addRow("coefficient up passes 1") << QString(17, QLatin1Char('F')) << 10 << 1.05;
}

void TestRovina::mezeTlacitek()
{
    QFETCH(QString, stisky);
    QFETCH(int, stupne);
    QFETCH(double, f);
    Rovina rovina;
    stiskni(rovina, stisky);
    QCOMPARE(rovina.alfaStupne(), stupne);
    QVERIFY2(std::abs(rovina.f() - f) < 1e-9, qPrintable(QString::number(rovina.f(), 'g', 17)));
}

void TestRovina::casovyKrok()
{
    Rovina rovina;
    QSignalSpy spy(&rovina, &Rovina::zmenena);
    rovina.nastavDt(200);
    QCOMPARE(spy.count(), 0);
    rovina.nastavDt(50);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(rovina.dt(), 50);
    // The time step leaves the angle, the coefficient and the forces alone.
    QCOMPARE(rovina.alfaStupne(), 10);
    QCOMPARE(rovina.f(), 0.2);
    QCOMPARE(rovina.a(), 0.0);

    // Back to the defaults: one signal for the lot, none when already there.
    stiskni(rovina, QStringLiteral("AAFf"));
    spy.clear();
    rovina.nastavVychozi();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(rovina.dt(), 200);
    QCOMPARE(rovina.alfaStupne(), 10);
    QCOMPARE(rovina.f(), 0.2);
    rovina.nastavVychozi();
    QCOMPARE(spy.count(), 1);
}

// The value a view keeps (the graph's course at Start) is the plane of that
// moment and does not follow later steps.
void TestRovina::stavJakoHodnota()
{
    Rovina rovina;
    stiskni(rovina, QStringLiteral("AAAA"));
    const klouzadlo::StavRoviny pri30 = rovina.stav();
    rovina.nastavDt(1000);
    rovina.uhelNahoru();
    QCOMPARE(pri30.alfaStupne, 30);
    QCOMPARE(pri30.dt, 200);
    QVERIFY(pri30.klouze);
    QCOMPARE(rovina.alfaStupne(), 35);
    const klouzadlo::StavRoviny znovu = klouzadlo::stavRoviny(30, rovina.f(), 200);
    QCOMPARE(znovu.a, pri30.a);
    QCOMPARE(znovu.F1, pri30.F1);
}

QTEST_GUILESS_MAIN(TestRovina)
#include "test_rovina.moc"
