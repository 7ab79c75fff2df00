// SPDX-License-Identifier: MIT
#include "zatacka.h"

#include "nahoda.h"
#include "pasmatreni.h"

#include <QtTest>

#include <cmath>
#include <deque>
#include <numbers>

using serpentik::CaraSklonu;
using serpentik::Zatacka;

// Hands out scripted draws in order and records the bound each was asked
// with, so a case shows both what the curve is made of and in which order
// the generator was used.
class ScenarLosovani {
public:
    // Installs a lambda capturing this as the global draw source; each draw records its bound in
    // m_meze before answering, so a case can compare the bounds with the expected order: r from
    // 400, the angle from 56, then one friction draw from 60 per attempt.
    explicit ScenarLosovani(QList<int> tahy)
        : m_tahy(tahy.begin(), tahy.end())
    {
        serpentik::nastavZdroj([this](int m) {
            m_meze.append(m);
            if (m_tahy.empty())
                return m - 1; // a script that runs dry still ends any redraw loop
            const int tah = m_tahy.front();
            m_tahy.pop_front();
            return tah;
        });
    }
    // Replaces the lambda with an empty source when the scenario goes out of scope, so no later
    // draw reaches a destroyed object.
    ~ScenarLosovani() { serpentik::nastavZdroj({}); }
    // Copying is deleted because the installed lambda holds this; a copy would record into the
    // original's lists.
    ScenarLosovani(const ScenarLosovani&) = delete;
    ScenarLosovani& operator=(const ScenarLosovani&) = delete;

    QList<int> meze() const { return m_meze; }
    bool vycerpan() const { return m_tahy.empty(); }

private:
    // A deque, so each draw takes from the front cheaply.
    std::deque<int> m_tahy;
    QList<int> m_meze;
};

class TestZatacka : public QObject {
    Q_OBJECT

private slots:
    void losovani_data();
    void losovani();
    void treniVzdyPrevysiVnejsiSklon();
    void obrazky_data();
    void obrazky();
    void caraSilnice_data();
    void caraSilnice();
    void caraZeme();
    void polomerKruhu_data();
    void polomerKruhu();
    void popisekCisla_data();
    void popisekCisla();
};

// Each draw is an offset from the lowest value: r = 20 + draw, degrees = draw − 10, k = 5 + draw.
// For example, 399, 55 and 59 give r 419, 45° and f 0.64. At −10° the friction is drawn again from
// 60 until it exceeds tan 10° ≈ 0.176: draws 0 and 12 (0.05, 0.17) are rejected and 13 (0.18)
// stands. At −7° (tan ≈ 0.123), draw 7 (0.12) is rejected and draw 8 (0.13) stands.
void TestZatacka::losovani_data()
{
    QTest::addColumn<QList<int>>("tahy");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("meze");

    QTest::addRow("r 20, 0 deg, first friction stands")
        << QList<int> { 0, 10, 0 } << 20 << 0 << 5 << QList<int> { 400, 56, 60 };
    QTest::addRow("r 419, 45 deg, f 0.64")
        << QList<int> { 399, 55, 59 } << 419 << 45 << 64 << QList<int> { 400, 56, 60 };
    QTest::addRow("-10 deg redraws f 0.05 and 0.17, keeps 0.18")
        << QList<int> { 80, 0, 0, 12, 13 } << 100 << -10 << 18 << QList<int> { 400, 56, 60, 60, 60 };
    QTest::addRow("-7 deg redraws f 0.12, keeps 0.13")
        << QList<int> { 80, 3, 7, 8 } << 100 << -7 << 13 << QList<int> { 400, 56, 60, 60 };
    QTest::addRow("-1 deg keeps f 0.05")
        << QList<int> { 80, 9, 0 } << 100 << -1 << 5 << QList<int> { 400, 56, 60 };
}

void TestZatacka::losovani()
{
    QFETCH(QList<int>, tahy);
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(QList<int>, meze);

    // The scenario must live through vylosujZatacku so that every draw goes through it.
    ScenarLosovani scenar(tahy);
    const Zatacka z = serpentik::vylosujZatacku();

    QCOMPARE(z.r, r);
    QCOMPARE(z.stupne, stupne);
    QCOMPARE(z.k, k);
    QCOMPARE(z.f, k / 100.0);
    // The radian angle is checked within a tolerance rather than compared exactly.
    QVERIFY(std::abs(z.uhelKlopeni - stupne * std::numbers::pi / 180) < 1e-15);
    QCOMPARE(scenar.meze(), meze);
    // All scripted draws must have been used; a draw beyond the script would show up as an extra
    // bound in meze.
    QVERIFY(scenar.vycerpan());
}

// With the real generator, seeded from a clock that moves on every curve:
// every value stays in its range and an outward tilt always gets a friction
// above its tangent (the safe-speed formula of that branch needs it).
void TestZatacka::treniVzdyPrevysiVnejsiSklon()
{
    int cas = 0;
    // The clock returns the loop counter, so each curve is drawn from a different seed.
    serpentik::nastavHodiny([&cas] { return cas; });
    QSet<int> videnaStupne;
    int nejmensiKPri10 = 100;
    // 20000 curves, enough for every one of the 56 angles to occur and for −10° to occur with its
    // lowest friction.
    for (cas = 0; cas < 20000; ++cas) {
        const Zatacka z = serpentik::vylosujZatacku();
        QVERIFY(z.r >= 20 && z.r <= 419);
        QVERIFY(z.stupne >= -10 && z.stupne <= 45);
        QVERIFY(z.k >= 5 && z.k <= 64);
        // Only an outward (negative) tilt is checked against the tangent; a zero or inward tilt
        // accepts any friction.
        if (z.stupne < 0)
            QVERIFY2(
                z.f > std::tan(-z.uhelKlopeni), qPrintable(QString("%1 deg, f %2").arg(z.stupne).arg(z.f)));
        if (z.stupne == -10)
            nejmensiKPri10 = std::min(nejmensiKPri10, z.k);
        videnaStupne.insert(z.stupne);
    }
    // The test clock is replaced again before the lambda's captured cas goes out of scope.
    serpentik::nastavHodiny({});
    // 56 distinct values means every whole degree from −10 to 45 was drawn.
    QCOMPARE(videnaStupne.size(), 56);
    // 0.18 is the first hundredth above tan 10° ≈ 0.176, so no smaller friction may stand at −10°.
    QCOMPARE(nejmensiKPri10, 18);
}

// The band rows come from pridejPasmaTreni, the same rows the main window's pasmaObrazku test
// uses.
void TestZatacka::obrazky_data() { pridejPasmaTreni(); }

void TestZatacka::obrazky()
{
    QFETCH(int, k);
    QFETCH(QString, pocasi);
    QFETCH(QString, gumy);

    const serpentik::ObrazkyTreni obrazky = serpentik::obrazkyTreni(k);
    QCOMPARE(obrazky.pocasi, pocasi);
    QCOMPARE(obrazky.gumy, gumy);
}

// h = round(tan β · 150). For example, 30° gives round(86.6) = 87, so the line ends at 130 − 87 =
// 43. A negative angle starts at the right edge and rises to the left: −7° gives round(18.4) = 18,
// so the end is 112. At 45° the end lies 20 px above the top.
void TestZatacka::caraSilnice_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<QPoint>("zacatek");
    QTest::addColumn<QPoint>("konec");

    QTest::addRow("0 deg lies on the ground") << 0 << QPoint(150, 130) << QPoint(0, 130);
    QTest::addRow("-7 deg rises to the left by 18") << -7 << QPoint(150, 130) << QPoint(0, 112);
    QTest::addRow("-10 deg rises to the left by 26") << -10 << QPoint(150, 130) << QPoint(0, 104);
    QTest::addRow("1 deg rises to the right by 3") << 1 << QPoint(0, 130) << QPoint(150, 127);
    QTest::addRow("30 deg rises to the right by 87") << 30 << QPoint(0, 130) << QPoint(150, 43);
    QTest::addRow("45 deg leaves at the top") << 45 << QPoint(0, 130) << QPoint(150, -20);
}

void TestZatacka::caraSilnice()
{
    QFETCH(int, stupne);
    QFETCH(QPoint, zacatek);
    QFETCH(QPoint, konec);

    // The line is built from radians, so the degrees are converted first.
    const CaraSklonu cara = serpentik::caraSilnice(serpentik::uhelVRadianech(stupne));
    QCOMPARE(cara.zacatek, zacatek);
    QCOMPARE(cara.konec, konec);
}

void TestZatacka::caraZeme()
{
    const CaraSklonu ocekavana { QPoint(0, 130), QPoint(150, 130) };
    QVERIFY(serpentik::caraZeme() == ocekavana);
}

// The drawn radius is r / 2 in integer division: 21 and 20 both give 10, and 419 gives 209.
void TestZatacka::polomerKruhu_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("pixely");

    QTest::addRow("r 20") << 20 << 10;
    QTest::addRow("r 21 rounds down") << 21 << 10;
    QTest::addRow("r 419") << 419 << 209;
}

void TestZatacka::polomerKruhu()
{
    QFETCH(int, r);
    QFETCH(int, pixely);

    QCOMPARE(serpentik::polomerKruhu(r), pixely);
}

// The suffix appears only when n equals posledni exactly; an n past it gets the bare number.
void TestZatacka::popisekCisla_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("posledni");
    QTest::addColumn<QString>("popisek");

    QTest::addRow("first of 3") << 1 << 3 << "1";
    QTest::addRow("last of 3") << 3 << 3 << "3-POSLEDNÍ";
    QTest::addRow("4 of 5") << 4 << 5 << "4";
    QTest::addRow("5 of 5") << 5 << 5 << "5-POSLEDNÍ";
    QTest::addRow("past a field lowered mid-race") << 6 << 5 << "6";
    QTest::addRow("30 of 30") << 30 << 30 << "30-POSLEDNÍ";
}

void TestZatacka::popisekCisla()
{
    QFETCH(int, n);
    QFETCH(int, posledni);
    QFETCH(QString, popisek);

    QCOMPARE(serpentik::popisekCislaZatacky(n, posledni), popisek);
}

// No window is shown here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestZatacka)
#include "test_zatacka.moc"
