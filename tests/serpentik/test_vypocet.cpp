// SPDX-License-Identifier: MIT
// The worked solution of a curve: its numbers against the safe-speed and
// scoring units, and the text a pupil reads for every kind of curve and
// every kind of drive.

#include "bodovani.h"
#include "reseni.h"
#include "vypocet.h"

#include <QtTest>

using serpentik::DruhMeze;

// Lets DruhMeze be used as a QTest column type, which addColumn and QFETCH in both data-driven
// tests need.
Q_DECLARE_METATYPE(serpentik::DruhMeze)

namespace {

// Builds a curve from whole-number inputs, with the friction coefficient as k hundredths (k 10
// gives f 0.10) and the bank angle also stored in radians.
serpentik::Zatacka zatacka(int r, int stupne, int k)
{
    serpentik::Zatacka z;
    z.r = r;
    z.stupne = stupne;
    z.uhelKlopeni = serpentik::uhelVRadianech(stupne);
    z.k = k;
    z.f = k / 100.0;
    return z;
}

// Formats x to mist decimals with a comma, so the game's own limits can be looked up in the text
// as the pupil sees them.
QString carkou(double x, int mist) { return platforma::pevnyFormat(x, mist, QLatin1Char(',')); }

} // namespace

class TestVypocet : public QObject {
    Q_OBJECT

private slots:
    void meze_data();
    void meze();
    void jizdy_data();
    void jizdy();
    void oddelovacSystemu();
};

void TestVypocet::meze_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<DruhMeze>("druhMax");
    QTest::addColumn<DruhMeze>("druhMin");
    // Pieces the pupil must find in the text, with the Czech comma.
    QTest::addColumn<QStringList>("useky");

    // tg 30° ≐ 0.577; the numerator factor 1962 is 200·9.81, and the denominators are 1 −
    // 0.1·0.577 ≐ 0.942 and 1 + 0.0577 ≐ 1.058.
    QTest::addRow("normal: both limits from the root")
        << 200 << 30 << 10 << DruhMeze::Vypocitana << DruhMeze::Vypocitana
        << QStringList { "tg&nbsp;β ≐ 0,577", "(0,577 + 0,1)", "1962·0,677 / 0,942", "135,2 km/h",
               "(0,577 − 0,1)", "1962·0,477 / 1,058", "107,1 km/h", "usekne na celé km/h: 135",
               "celé km/h: 107" };
    // 0.64·tg 80° ≐ 0.64·5.671 ≐ 3.63, so 1 − f·tg β ≐ −2.630 is not positive and vmax is
    // unbounded.
    QTest::addRow("no upper limit: f tg beta above 1")
        << 100 << 80 << 64 << DruhMeze::BezOmezeni << DruhMeze::Vypocitana
        << QStringList { "horní mez není", "≥ 1", "1 − <i>f</i>·tg&nbsp;β ≐ -2,630", "360,0 km/h",
               "117,5 km/h" };
    // tg 5° ≐ 0.087 does not exceed f = 0.3, so friction alone holds the car at rest and vmin is
    // 0.
    QTest::addRow("lowest speed 0: tg beta not above f")
        << 100 << 5 << 30 << DruhMeze::Vypocitana << DruhMeze::Nulova
        << QStringList { "0,087 ≤ <i>f</i> = 0,3", "i v klidu", "71,1 km/h", "0,0 km/h" };
    QTest::addRow("flat road: tg beta 0") << 100 << 0 << 30 << DruhMeze::Vypocitana << DruhMeze::Nulova
                                          << QStringList { "61,8 km/h", "0,000 ≤ <i>f</i> = 0,3" };
    // tg 10° ≐ 0.176 is still below f = 0.18, so the small margin 0.18 − 0.176 leaves only 6.7
    // km/h as vmax.
    QTest::addRow("road tilted outwards")
        << 100 << -10 << 18 << DruhMeze::Vypocitana << DruhMeze::SklonVen
        << QStringList { "skloněná ven (β = -10°)", "|β| = 10°", "tg&nbsp;|β| ≐ 0,176", "(0,18 − 0,176)",
               "6,7 km/h", "nic netáhne auto dovnitř" };
    // With f = 0.17 below tg 10° ≐ 0.176, friction cannot hold the car, so vmax is 0 km/h.
    QTest::addRow("tilted outwards beyond friction (never drawn)")
        << 100 << -10 << 17 << DruhMeze::Nesjizdna << DruhMeze::SklonVen
        << QStringList { "nedá projet", "<b>0 km/h</b>" };
}

void TestVypocet::meze()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(DruhMeze, druhMax);
    QFETCH(DruhMeze, druhMin);
    QFETCH(QStringList, useky);

    const serpentik::Zatacka z = zatacka(r, stupne, k);
    const serpentik::BezpecneRychlosti hra = serpentik::bezpecneRychlosti(z);
    const serpentik::ReseniZatacky reseni = serpentik::vyresZatacku(z);

    QCOMPARE(reseni.vmax.druh, druhMax);
    QCOMPARE(reseni.vmin.druh, druhMin);
    // The very limits the game scores with, not a second computation of them.
    QCOMPARE(reseni.vmax.kmh, hra.vmax);
    QCOMPARE(reseni.vmin.kmh, hra.vmin);
    // Only computed limits carry the chain of intermediate values; zero, unbounded and impassable
    // limits are skipped.
    for (const serpentik::KrokyMeze* m : { &reseni.vmax, &reseni.vmin }) {
        if (m->druh != DruhMeze::Vypocitana)
            continue;
        // The chain written out ends exactly where the game's formula does.
        QCOMPARE(m->ms * serpentik::msNaKmh, m->kmh);
        QVERIFY(qFuzzyCompare(m->ms * m->ms, m->kvadrat));
        // Checks each printed step against the next: the numerator times rg over the denominator
        // gives the square, whose root in m/s converts to the km/h limit.
        QVERIFY(qFuzzyCompare(m->citatel * reseni.rg / m->jmenovatel, m->kvadrat));
    }

    // Asks for the text of curve number 2 with no drives, which is why the heading must read
    // "Zatáčka č. 2".
    const QString text = serpentik::textVypoctu(reseni, 2, {}, QLatin1Char(','));
    QVERIFY2(text.contains(carkou(hra.vmax, 1) + QStringLiteral(" km/h")), qPrintable(text));
    QVERIFY2(text.contains(carkou(hra.vmin, 1) + QStringLiteral(" km/h")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Zatáčka č. 2")));
    for (const QString& usek : useky)
        QVERIFY2(text.contains(usek), qPrintable(usek + QStringLiteral(" missing in ") + text));
    // Unbounded or degenerate cases must be worded, never printed as a non-finite number.
    QVERIFY2(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("inf"), Qt::CaseInsensitive), qPrintable(text));
}

void TestVypocet::jizdy_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("rychlost");
    QTest::addColumn<QStringList>("useky");

    // r 200, 30 deg, f 0.10: vmax 135.2, vmin 107.1 km/h.
    QTest::addRow("timed") << 200 << 30 << 10 << 120.0
                           << QStringList { "<i>t</i> = 5·135,2 / 120 ≐ <b>5,63</b>" };
    // 135 km/h is just under vmax 135.2, so it is still timed: 5·135.2 / 135 ≐ 5.007, shown as
    // 5.01.
    QTest::addRow("exactly below vmax")
        << 200 << 30 << 10 << 135.0 << QStringList { "5·135,2 / 135 ≐ <b>5,01</b>" };
    // One km/h over vmax 135.2 counts as too fast, and the text says the car slid outwards.
    QTest::addRow("too fast") << 200 << 30 << 10 << 136.0
                              << QStringList { "136 km/h &gt; <i>v</i><sub>max</sub> ≐ 135,2 km/h", "ven" };
    QTest::addRow("too slow") << 200 << 30 << 10 << 100.0
                              << QStringList { "100 km/h &lt; <i>v</i><sub>min</sub> ≐ 107,1 km/h",
                                     "dovnitř" };
    // A speed of 0 stands for a player who typed no speed.
    QTest::addRow("never asked") << 200 << 30 << 10 << 0.0 << QStringList { "rychlost nezadal" };
    // r 419, 45 deg, f 0.64: 5 vmax above 1800, the numerator is capped.
    QTest::addRow("capped numerator")
        << 419 << 45 << 64 << 360.0 << QStringList { "1800 / <i>v</i>", "<i>t</i> = 1800 / 360 ≐ <b>5</b>" };
}

void TestVypocet::jizdy()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(double, rychlost);
    QFETCH(QStringList, useky);

    const serpentik::Zatacka z = zatacka(r, stupne, k);
    // The scored result comes from the game's own limits, so the text is checked against what the
    // board would show.
    const double vysledek = serpentik::vysledekZatacky(rychlost, 3, serpentik::bezpecneRychlosti(z));
    // A name as typed by a pupil: it must not be read as markup.
    const serpentik::JizdaHrace jizda { QStringLiteral("<Eva & Ema>"), rychlost, vysledek };
    const QString text = serpentik::textVypoctu(serpentik::vyresZatacku(z), 3, { jizda }, QLatin1Char(','));
    // The name must appear with <, & and > turned into entities, in bold and followed by a colon.
    QVERIFY2(text.contains(QStringLiteral("<b>&lt;Eva &amp; Ema&gt;</b>: ")), qPrintable(text));
    for (const QString& usek : useky)
        QVERIFY2(text.contains(usek), qPrintable(usek + QStringLiteral(" missing in ") + text));
}

// With a full stop as separator, every number, g included, is printed with it and no comma is
// left.
void TestVypocet::oddelovacSystemu()
{
    const serpentik::ReseniZatacky reseni = serpentik::vyresZatacku(zatacka(200, 30, 10));
    const QString tecka = serpentik::textVypoctu(reseni, 1, {}, QLatin1Char('.'));
    QVERIFY(tecka.contains(QStringLiteral("135.2 km/h")));
    QVERIFY(tecka.contains(QStringLiteral("·9.81·")));
    QVERIFY(!tecka.contains(QStringLiteral("135,2")));
}

// The tests only build strings and numbers, so no widgets and no GUI application are needed.
QTEST_GUILESS_MAIN(TestVypocet)
#include "test_vypocet.moc"
