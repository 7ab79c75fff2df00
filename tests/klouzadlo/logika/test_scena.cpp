// SPDX-License-Identifier: MIT
// Geometry of the block and its forces, and of the plane's triangle.

#include "rovina.h"
#include "scena.h"

#include <QtTest>

using namespace klouzadlo;

namespace klouzadlo {
// Found by QCOMPARE through argument-dependent lookup for its failure messages.
char* toString(const Bod& bod) { return QTest::toString(QStringLiteral("(%1, %2)").arg(bod.x).arg(bod.y)); }
// Prints both endpoints, so a failed QCOMPARE on a segment shows where each end landed.
char* toString(const Usecka& usecka)
{
    return QTest::toString(QStringLiteral("(%1, %2)-(%3, %4)")
                               .arg(usecka.od.x)
                               .arg(usecka.od.y)
                               .arg(usecka.k.x)
                               .arg(usecka.k.y));
}
} // namespace klouzadlo

namespace {

// Builds the block scene at position p along the slope and angle stupne, with the two force
// components that slozkySily gives for coefficient 0.2 and the weight tihaBloku; every scene test
// goes through this path.
ScenaBloku scenaProVychoziSily(int p, int stupne)
{
    const double alfa = uhelVRadianech(stupne);
    const SlozkySily sily = slozkySily(alfa, 0.2);
    return scenaBloku(p, alfa, tihaBloku, sily.F1, sily.Ft);
}

} // namespace

class TestScena : public QObject {
    Q_OBJECT

private slots:
    void blokVychoziPolohy();
    void silyVychoziPolohy_data();
    void silyVychoziPolohy();
    void blokNaPate();
    void rozmeryTrojuhelniku_data();
    void rozmeryTrojuhelniku();
};

void TestScena::blokVychoziPolohy()
{
    // Position 200 at 10°; the expected pixels below are the ends of the first and last body lines
    // and the top edge, all whole pixels.
    const ScenaBloku scena = scenaProVychoziSily(200, 10);

    QCOMPARE(scena.telo.front(), (Usecka { { 297, 365 }, { 293, 346 } }));
    QCOMPARE(scena.telo.back(), (Usecka { { 346, 357 }, { 343, 337 } }));
    QCOMPARE(scena.horniHrana, (Usecka { { 293, 345 }, { 343, 336 } }));
    // Neighbouring lines are one step along the slope apart: no gaps in the body.
    for (std::size_t i = 1; i < scena.telo.size(); ++i)
        QVERIFY(qAbs(scena.telo[i].od.x - scena.telo[i - 1].od.x) <= 1);
}

void TestScena::silyVychoziPolohy_data()
{
    QTest::addColumn<Bod>("bod");
    QTest::addColumn<Bod>("ocekavany");

    // The scene is built once here and each row carries one point with its expected pixel, so the
    // test function only compares.
    const ScenaBloku s = scenaProVychoziSily(200, 10);
    QTest::addRow("C") << s.C << Bod { 320, 350 };
    QTest::addRow("G") << s.G << Bod { 320, 448 };
    QTest::addRow("Fg text") << s.textFg << Bod { 325, 408 };
    QTest::addRow("N") << s.N << Bod { 337, 445 };
    QTest::addRow("Fn text") << s.textFn << Bod { 342, 430 };
    QTest::addRow("D") << s.D << Bod { 303, 353 };
    QTest::addRow("F1 text") << s.textF1 << Bod { 303, 323 };
    QTest::addRow("T") << s.T << Bod { 339, 347 };
    QTest::addRow("Ft text") << s.textFt << Bod { 339, 327 };
    QTest::addRow("E") << s.E << Bod { 322, 350 };
}

void TestScena::silyVychoziPolohy()
{
    QFETCH(Bod, bod);
    QTEST(bod, "ocekavany");
}

void TestScena::blokNaPate()
{
    // With position 0 the first body line must start exactly at the foot pata, from a shallow 5°
    // to a nearly upright 85°.
    for (int stupne : { 5, 10, 30, 85 }) {
        const ScenaBloku scena = scenaProVychoziSily(0, stupne);
        QCOMPARE(scena.telo.front().od, pata);
    }
}

void TestScena::rozmeryTrojuhelniku_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<Bod>("pravyRoh");
    QTest::addColumn<Bod>("vrchol");

    // The base stays at y 400 and the vertex lies straight above the right corner (same x), so the
    // right angle is there; at 10° the vertex is 69 px above the base, at 30° 200 px, at 85° it
    // almost reaches y 0.
    QTest::addRow("10 deg") << 10 << Bod { 494, 400 } << Bod { 494, 331 };
    QTest::addRow("30 deg") << 30 << Bod { 446, 400 } << Bod { 446, 200 };
    QTest::addRow("85 deg") << 85 << Bod { 135, 400 } << Bod { 135, 2 };
}

void TestScena::rozmeryTrojuhelniku()
{
    QFETCH(int, stupne);
    QFETCH(Bod, pravyRoh);
    QFETCH(Bod, vrchol);

    const Trojuhelnik rovina = trojuhelnikRoviny(uhelVRadianech(stupne));
    QCOMPARE(rovina.levyRoh(), pata);
    QCOMPARE(rovina.pravyRoh(), pravyRoh);
    QCOMPARE(rovina.vrchol(), vrchol);
}

QTEST_GUILESS_MAIN(TestScena)
#include "test_scena.moc"
