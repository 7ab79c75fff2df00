// SPDX-License-Identifier: MIT
#include "rychlosti.h"

#include <QtTest>

#include <cmath>

using serpentik::BezpecneRychlosti;

// Each slot checks speed limits against values worked out by hand, over the whole range of curves,
// or through the Zatacka overload.
class TestRychlosti : public QObject {
    Q_OBJECT

private slots:
    void mezeZatacky_data();
    void mezeZatacky();
    void mezeVeVsechZatackachHry();
    void zatackaPredanaCelaDavaTotez();
};

// The tolerance column is the allowed absolute difference of each limit. A row with tolerance 0
// demands exact values.
void TestRychlosti::mezeZatacky_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("vmax");
    QTest::addColumn<double>("vmin");
    QTest::addColumn<double>("tolerance");

    // Values worked out by hand from the formulas of the header.
    QTest::addRow("flat, f 0.30") << 100 << 0 << 0.30 << 61.76 << 0.0 << 0.01;
    QTest::addRow("30 deg, f 0.10: both limits") << 200 << 30 << 0.10 << 135.2 << 107.1 << 0.05;
    // A computed limit may exceed 360 km/h: here 492.6 is expected.
    QTest::addRow("45 deg, f 0.64: above 360") << 419 << 45 << 0.64 << 492.6 << 108.1 << 0.05;
    // At -10° tan|β| ≈ 0.176 is just below f 0.18, so the curve can be driven, but only slowly.
    QTest::addRow("-10 deg, f 0.18: a crawl") << 100 << -10 << 0.18 << 6.73 << 0.0 << 0.005;
    // tan 5° ≈ 0.087 is below f 0.30, so friction holds the car at rest and vmin is 0.
    QTest::addRow("5 deg, f 0.30: tan below f, no vmin") << 100 << 5 << 0.30 << 71.13 << 0.0 << 0.01;
    // tan 80° ≈ 5.67 and 0.64·5.67 ≥ 1, so no speed is too fast. The expected vmax is then 360 and
    // not infinity.
    QTest::addRow("80 deg, f 0.64: no upper limit") << 100 << 80 << 0.64 << 360.0 << 117.54 << 0.01;
    // With f 0.17 ≤ tan 10° the limits are expected to be exactly 0 instead of the NaN that the
    // square root of a negative would give.
    QTest::addRow("-10 deg, f 0.17: impossible curve, no NaN") << 100 << -10 << 0.17 << 0.0 << 0.0 << 0.0;
}

void TestRychlosti::mezeZatacky()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(double, f);
    QFETCH(double, vmax);
    QFETCH(double, vmin);
    QFETCH(double, tolerance);

    // The angle is passed both in degrees and in radians. Each row converts it with
    // uhelVRadianech, as the game does.
    const BezpecneRychlosti meze
        = serpentik::bezpecneRychlosti(r, stupne, serpentik::uhelVRadianech(stupne), f);
    // On failure the message prints the limit with 17 significant digits, so the exact computed
    // value is visible.
    QVERIFY2(std::abs(meze.vmax - vmax) <= tolerance, qPrintable(QString::number(meze.vmax, 'g', 17)));
    QVERIFY2(std::abs(meze.vmin - vmin) <= tolerance, qPrintable(QString::number(meze.vmin, 'g', 17)));
}

// Every curve the draw can make (all radii, angles and accepted frictions)
// has finite limits with 0 <= vmin < vmax.
void TestRychlosti::mezeVeVsechZatackachHry()
{
    // The loops cover -10°..45°, f 0.05..0.64 in hundredths and radii 20..419, about 1.3 million
    // curves.
    for (int stupne = -10; stupne <= 45; ++stupne) {
        const double uhel = serpentik::uhelVRadianech(stupne);
        for (int k = 5; k <= 64; ++k) {
            const double f = k / 100.0;
            // This is the same test that makes the -10°, f 0.17 row above impossible: f not above
            // tan|β| on an outward tilt.
            if (stupne < 0 && f <= std::tan(-uhel))
                continue; // never drawn
            for (int r = 20; r <= 419; ++r) {
                const BezpecneRychlosti meze = serpentik::bezpecneRychlosti(r, stupne, uhel, f);
                // A NaN vmax fails isfinite and a NaN vmin fails vmin >= 0, so either NaN reports
                // the curve.
                if (!(std::isfinite(meze.vmax) && meze.vmin >= 0 && meze.vmin < meze.vmax))
                    QFAIL(qPrintable(QString("r %1, %2 deg, f %3: %4 / %5")
                                         .arg(r)
                                         .arg(stupne)
                                         .arg(f)
                                         .arg(meze.vmax)
                                         .arg(meze.vmin)));
            }
        }
    }
}

// The Zatacka overload must give the same limits as the explicit values. k 10 and f 0.10 are set
// to agree with each other.
void TestRychlosti::zatackaPredanaCelaDavaTotez()
{
    serpentik::Zatacka z;
    z.r = 200;
    z.stupne = 30;
    z.uhelKlopeni = serpentik::uhelVRadianech(30);
    z.k = 10;
    z.f = 0.10;
    const BezpecneRychlosti zCele = serpentik::bezpecneRychlosti(z);
    const BezpecneRychlosti zHodnot = serpentik::bezpecneRychlosti(200, 30, z.uhelKlopeni, 0.10);
    QCOMPARE(zCele.vmax, zHodnot.vmax);
    QCOMPARE(zCele.vmin, zHodnot.vmin);
}

QTEST_GUILESS_MAIN(TestRychlosti)
#include "test_rychlosti.moc"
