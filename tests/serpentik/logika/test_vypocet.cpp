// SPDX-License-Identifier: MIT
// The worked solution of a curve: its numbers against the safe-speed and
// scoring units, and the text a pupil reads for every kind of curve and
// every kind of drive.

#include "bodovani.h"
#include "reseni.h"
#include "vypocet.h"

#include <QtTest>
#include <cmath>

using serpentik::DruhMeze;

// Registers DruhMeze with Qt's meta-type system, so its values can be columns in the data rows.
Q_DECLARE_METATYPE(serpentik::DruhMeze)

namespace {

// Formats x with mist decimal places and a comma as separator.
QString carkou(double x, int mist) { return platforma::pevnyFormat(x, mist, QLatin1Char(',')); }

// A speed as the text writes it: its number tied to "km/h", which a word
// joiner holds together across the slash.
QString kmh(const QString& cislo) { return cislo + QStringLiteral("&nbsp;km/&#8288;h"); }

// A limit rounded towards safety to the tenth printed: vmax down, vmin up.
QString mezKmh(double mez, bool dolu)
{
    // Rounds to tenths towards safety before formatting. vmax 135.19 gives floor(1351.9)/10 =
    // 135,1, and vmin 107.15 gives ceil(1071.5)/10 = 107,2.
    return kmh(carkou((dolu ? std::floor(mez * 10) : std::ceil(mez * 10)) / 10, 1));
}

} // namespace

class TestVypocet : public QObject {
    Q_OBJECT

private slots:
    void meze_data();
    void meze();
    void jizdy_data();
    void jizdy();
    void typografie_data();
    void typografie();
    void oddelovacSystemu();
};

void TestVypocet::meze_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<DruhMeze>("druhMax");
    QTest::addColumn<DruhMeze>("druhMin");
    // Pieces the pupil must find in the text, with the Czech comma, and
    // pieces that must not be there.
    QTest::addColumn<QStringList>("useky");
    QTest::addColumn<QStringList>("chybi");

    // vmax 135,19, vmin 107,15 km/h: vmax printed down, vmin up, and the
    // board's whole numbers explained.
    QTest::addRow("normal: both limits from the root")
        << 200 << 30 << 10 << DruhMeze::Vypocitana << DruhMeze::Vypocitana
        << QStringList { "tg&nbsp;β ≐ 0,5773503", "(0,5773503 + 0,1)", "1962·0,6773503 / 0,9422650",
               "<b>" + kmh("135,1") + "</b> (zaokrouhleno dolů", "(0,5773503 − 0,1)",
               "1962·0,4773503 / 1,057735", "<b>" + kmh("107,2") + "</b> (zaokrouhleno nahoru",
               "Tabule výsledků ukazuje " + kmh("135"),
               kmh("135") + " je nejvyšší, při které auto ještě nevyletí ven",
               "Tabule výsledků ukazuje " + kmh("108") + ", protože mez zaokrouhlí nahoru",
               kmh("108") + " je nejnižší, při které auto ještě nesklouzne dovnitř",
               "tření působí ven ze zatáčky" }
        << QStringList { "135,2", "107,1", "ukazuje " + kmh("107") };
    // vmax 44,847 m/s, vmin 36,577 m/s (131,68 km/h): each step the true
    // value rounded, where √2011 gave 44,84; the board's 132 km/h is safe.
    QTest::addRow("true last digits")
        << 200 << 40 << 10 << DruhMeze::Vypocitana << DruhMeze::Vypocitana
        << QStringList { "tg&nbsp;β ≐ 0,83910", "≐ 2011,3&nbsp;m²/&#8288;s²",
               "≐ 44,85&nbsp;m/&#8288;s ≐ <b>" + kmh("161,4") + "</b>", "≐ 1337,9&nbsp;m²/&#8288;s²",
               "≐ 36,58&nbsp;m/&#8288;s ≐ <b>" + kmh("131,7") + "</b>",
               "Tabule výsledků ukazuje " + kmh("132") }
        << QStringList { "44,84", "Tabule výsledků ukazuje " + kmh("131") };
    // 66,96 km/h: 67,0 would crash a pupil who enters 67.
    QTest::addRow("vmax just under a whole km/h")
        << 32 << 25 << 42 << DruhMeze::Vypocitana << DruhMeze::Vypocitana
        << QStringList { "≐ 18,60&nbsp;m/&#8288;s ≐ <b>" + kmh("66,9") + "</b> (zaokrouhleno dolů",
               "Tabule výsledků ukazuje " + kmh("66"), "<b>" + kmh("12,6") + "</b> (zaokrouhleno nahoru",
               "Tabule výsledků ukazuje " + kmh("13") }
        << QStringList { "67,0", "12,5" };
    // tg beta - f = 0,0093: with tg beta to three places the numerator kept
    // one digit, and the line gave 20,2 km/h where 20,5 was printed.
    QTest::addRow("tg beta close to f")
        << 377 << 14 << 24 << DruhMeze::Vypocitana << DruhMeze::Vypocitana
        << QStringList { "tg&nbsp;β ≐ 0,24932800", "(0,24932800 − 0,24)",
               "√(&nbsp;3698,37·0,009328 / 1,05984&nbsp;)", "≐ 32,551&nbsp;m²/&#8288;s²",
               "≐ 5,705&nbsp;m/&#8288;s ≐ <b>" + kmh("20,6") + "</b> (zaokrouhleno nahoru" }
        << QStringList { "·0,009 /", "20,5" };
    // f·tg β = 0,64·5,6713 ≈ 3,63 ≥ 1, so the denominator of vmax turns negative and there is no
    // upper limit. The text prints 360,0 but never claims the board shows 360.
    QTest::addRow("no upper limit: f tg beta above 1")
        << 100 << 80 << 64 << DruhMeze::BezOmezeni << DruhMeze::Vypocitana
        << QStringList { "horní mez není", "0,64·5,6713 ≐ 3,630 ≥ 1", "1 − <i>f</i>·tg&nbsp;β ≐ −2,630",
               kmh("360,0"), kmh("117,6") }
        << QStringList { "117,5", "Tabule výsledků ukazuje " + kmh("360") };
    // tg β = 0,087489 is not above f = 0,3, so vmin is Nulova: the car holds even at rest, the
    // text prints 0,0, and the board sentence is absent.
    QTest::addRow("lowest speed 0: tg beta not above f")
        << 100 << 5 << 30 << DruhMeze::Vypocitana << DruhMeze::Nulova
        << QStringList { "0,087489 ≤ <i>f</i> = 0,3", "0,087489 − 0,3 ≐ −0,212511", "i&nbsp;v&nbsp;klidu",
               kmh("71,1"), kmh("0,0") }
        << QStringList { "Tabule výsledků ukazuje " + kmh("0") };
    // With β = 0 and r = 100, vmax = √(981·0,3) ≈ 17,155 m/s ≈ 61,76 km/h, which is printed
    // rounded down as 61,7.
    QTest::addRow("flat road: tg beta 0")
        << 100 << 0 << 30 << DruhMeze::Vypocitana << DruhMeze::Nulova
        << QStringList { kmh("61,7"), "tg&nbsp;β = 0 ≤ <i>f</i> = 0,3", "= √(&nbsp;981·0,3 / 1&nbsp;)" }
        << QStringList { "61,8" };
    // For a road tilted outwards, vmin is SklonVen. The text works with |β| and the true minus
    // sign, so the ASCII "-10" must not appear.
    QTest::addRow("road tilted outwards")
        << 100 << -10 << 18 << DruhMeze::Vypocitana << DruhMeze::SklonVen
        << QStringList { "skloněná ven (β = −10°)", "|β| = 10°", "tg&nbsp;|β| ≐ 0,17632698",
               "(0,18 − 0,17632698)", kmh("6,7"), "nic netáhne auto dovnitř" }
        << QStringList { "-10" };
    // f = 0,17 is below tg 10° ≈ 0,17633, so 0,17 − 0,17633 ≈ −0,006327 and the curve cannot be
    // driven at all: vmax is Nesjizdna and 0 km/h is printed.
    QTest::addRow("tilted outwards beyond friction (never drawn)")
        << 100 << -10 << 17 << DruhMeze::Nesjizdna << DruhMeze::SklonVen
        << QStringList { "nedá projet", "<b>" + kmh("0") + "</b>", "981·(−0,006327)" } << QStringList {};
}

void TestVypocet::meze()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(DruhMeze, druhMax);
    QFETCH(DruhMeze, druhMin);
    QFETCH(QStringList, useky);
    QFETCH(QStringList, chybi);

    const serpentik::Zatacka z = serpentik::zatackaZHodnot(r, stupne, k);
    const serpentik::BezpecneRychlosti hra = serpentik::bezpecneRychlosti(z);
    const serpentik::ReseniZatacky reseni = serpentik::vyresZatacku(z);

    QCOMPARE(reseni.vmax.druh, druhMax);
    QCOMPARE(reseni.vmin.druh, druhMin);
    // The very limits the game scores with, not a second computation of them.
    QCOMPARE(reseni.vmax.kmh, hra.vmax);
    QCOMPARE(reseni.vmin.kmh, hra.vmin);
    // Only computed limits carry a chain of steps; zero, outward-tilted, unbounded and undrivable
    // limits are skipped.
    for (const serpentik::KrokyMeze* m : { &reseni.vmax, &reseni.vmin }) {
        if (m->druh != DruhMeze::Vypocitana)
            continue;
        // The chain written out ends exactly where the game's formula does.
        QCOMPARE(m->ms * serpentik::msNaKmh, m->kmh);
        // The square of the m/s value must equal kvadrat, and citatel·rg/jmenovatel must give
        // kvadrat too. In the first row that is 1962·0,6773503/0,9422650.
        QVERIFY(qFuzzyCompare(m->ms * m->ms, m->kvadrat));
        QVERIFY(qFuzzyCompare(m->citatel * reseni.rg / m->jmenovatel, m->kvadrat));
    }

    // Curve 2, no rides and a comma separator, so only the limits and the curve header are
    // written.
    const QString text = serpentik::textVypoctu(reseni, 2, {}, QLatin1Char(','));
    // Both limits must appear as rounded towards safety, not as plainly rounded.
    QVERIFY2(text.contains(mezKmh(hra.vmax, true)), qPrintable(text));
    QVERIFY2(text.contains(mezKmh(hra.vmin, false)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Zatáčka č. 2")));
    for (const QString& usek : useky)
        QVERIFY2(text.contains(usek), qPrintable(usek + QStringLiteral(" missing in ") + text));
    for (const QString& usek : chybi)
        QVERIFY2(!text.contains(usek), qPrintable(usek + QStringLiteral(" found in ") + text));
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

    // r 200, 30 deg, f 0.10: vmax 135.19, vmin 107.15 km/h. vmax is put in
    // with the places the board's time needs.
    QTest::addRow("timed") << 200 << 30 << 10 << 120.0
                           << QStringList { "<i>t</i> ≐ 5·135,1 / 120 ≐ <b>5,63&nbsp;s</b>",
                                  "přesně při <i>v</i><sub>max</sub> je to 5&nbsp;s." };
    // At 135 km/h the rounded 135,1 would give 5·135,1/135 ≈ 5,004, printed as 5,00, so the text
    // switches to the unrounded 135,19: 5·135,19/135 ≈ 5,007, printed as 5,01.
    QTest::addRow("exactly below vmax")
        << 200 << 30 << 10 << 135.0
        << QStringList { "5·135,19 / 135 ≐ <b>5,01&nbsp;s</b>",
               "z&nbsp;nezaokrouhlené <i>v</i><sub>max</sub>", "<i>v</i><sub>max</sub> ≐ " + kmh("135,19") };
    // 136 above vmax crashes outwards, and 100 below vmin slides inwards. Each row checks the
    // comparison and the direction word; &gt; and &lt; are escaped for HTML.
    QTest::addRow("too fast") << 200 << 30 << 10 << 136.0
                              << QStringList { kmh("136") + " &gt; <i>v</i><sub>max</sub> ≐ " + kmh("135,1"),
                                     "ven" };
    QTest::addRow("too slow") << 200 << 30 << 10 << 100.0
                              << QStringList { kmh("100") + " &lt; <i>v</i><sub>min</sub> ≐ " + kmh("107,2"),
                                     "dovnitř" };
    QTest::addRow("never asked") << 200 << 30 << 10 << 0.0 << QStringList { "rychlost nezadal" };
    // r 419, 45 deg, f 0.64: 5 vmax above 1800, the numerator is capped.
    QTest::addRow("capped numerator")
        << 419 << 45 << 64 << 360.0
        << QStringList { "1800 / <i>v</i>", "<i>t</i> = 1800 / 360 = <b>5&nbsp;s</b>" };
}

void TestVypocet::jizdy()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(double, rychlost);
    QFETCH(QStringList, useky);

    const serpentik::Zatacka z = serpentik::zatackaZHodnot(r, stupne, k);
    const double vysledek = serpentik::vysledekZatacky(rychlost, 3, serpentik::bezpecneRychlosti(z));
    // A name as typed by a pupil: it must not be read as markup.
    const serpentik::JizdaHrace jizda { QStringLiteral("<Eva & Ema>"), rychlost, vysledek };
    const QString text = serpentik::textVypoctu(serpentik::vyresZatacku(z), 3, { jizda }, QLatin1Char(','));
    // The name's <, & and > must come out as HTML entities inside the bold tag.
    QVERIFY2(text.contains(QStringLiteral("<b>&lt;Eva &amp; Ema&gt;</b>: ")), qPrintable(text));
    for (const QString& usek : useky)
        QVERIFY2(text.contains(usek), qPrintable(usek + QStringLiteral(" missing in ") + text));
}

void TestVypocet::typografie_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<double>("rychlost");
    QTest::addColumn<QStringList>("useky");
    QTest::addColumn<QStringList>("chybi");

    QTest::addRow("a curve time in seconds")
        << 200 << 30 << 10 << "Dan" << 120.0 << QStringList { "<b>5,63&nbsp;s</b>" } << QStringList {};
    // An exact quotient is written with "=", so "≐" before the bold result must be absent.
    QTest::addRow("an exact result with =, not ≐")
        << 419 << 45 << 64 << "Dan" << 150.0 << QStringList { "<i>t</i> = 1800 / 150 = <b>12&nbsp;s</b>" }
        << QStringList { "≐ <b>12" };
    // vmax 90,19 km/h, vmin 0: the board shows 450,96 for 1 km/h.
    QTest::addRow("5·vmax / 1 as the board has it")
        << 81 << 17 << 39 << "Dan" << 1.0 << QStringList { "<i>t</i> ≐ 5·90,192 / 1 ≐ <b>450,96&nbsp;s</b>" }
        << QStringList { "5·90,2 / 1" };
    // Negative values must use the true minus sign, never an ASCII hyphen.
    QTest::addRow("a negative angle with the true minus sign")
        << 100 << -2 << 10 << "Dan" << 50.0 << QStringList { "β = −2°" } << QStringList { "-2" };
    QTest::addRow("a negative number with the true minus sign")
        << 100 << 5 << 30 << "Dan" << 50.0 << QStringList { "≐ −0,212511" } << QStringList { "-0," };
    // An empty or all-space name is replaced by "hráč 3", so no empty bold tag or bare bullet
    // remains.
    QTest::addRow("a player without a name by his row on the board")
        << 200 << 30 << 10 << "" << 120.0 << QStringList { "<b>hráč 3</b>: <i>v</i> = " }
        << QStringList { "<b></b>", "• :" };
    QTest::addRow("a name of spaces is no name")
        << 200 << 30 << 10 << "  " << 120.0 << QStringList { "<b>hráč 3</b>: " }
        << QStringList { "<b>  </b>" };
    // No unit may break: "km/" ending a line and "h" starting the next.
    QTest::addRow("units held together across the slash")
        << 200 << 30 << 10 << "Dan" << 120.0
        << QStringList { kmh("135,1"), "&nbsp;m/&#8288;s ≐", "&nbsp;m²/&#8288;s²", "&nbsp;m/&#8288;s²" }
        << QStringList { "km/h", "m/s" };
}

void TestVypocet::typografie()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(QString, jmeno);
    QFETCH(double, rychlost);
    QFETCH(QStringList, useky);
    QFETCH(QStringList, chybi);

    const serpentik::Zatacka z = serpentik::zatackaZHodnot(r, stupne, k);
    const double vysledek = serpentik::vysledekZatacky(rychlost, 3, serpentik::bezpecneRychlosti(z));
    // Unlike in jizdy, the ride also gets a fourth value, 3.
    const serpentik::JizdaHrace jizda { jmeno, rychlost, vysledek, 3 };
    const QString text = serpentik::textVypoctu(serpentik::vyresZatacku(z), 3, { jizda }, QLatin1Char(','));
    for (const QString& usek : useky)
        QVERIFY2(text.contains(usek), qPrintable(usek + QStringLiteral(" missing in ") + text));
    for (const QString& usek : chybi)
        QVERIFY2(!text.contains(usek), qPrintable(usek + QStringLiteral(" found in ") + text));
}

void TestVypocet::oddelovacSystemu()
{
    const serpentik::ReseniZatacky reseni = serpentik::vyresZatacku(serpentik::zatackaZHodnot(200, 30, 10));
    // With a full stop as separator, every number in the text uses it: 135.1, 9.81 and 0.57735
    // appear, and the comma form 135,1 must not.
    const QString tecka = serpentik::textVypoctu(reseni, 1, {}, QLatin1Char('.'));
    QVERIFY(tecka.contains(kmh(QStringLiteral("135.1"))));
    QVERIFY(tecka.contains(QStringLiteral("·9.81·")));
    QVERIFY(tecka.contains(QStringLiteral("0.57735")));
    QVERIFY(!tecka.contains(QStringLiteral("135,1")));
}

// Runs the tests without a GUI application. The .moc include is needed because a Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestVypocet)
#include "test_vypocet.moc"
