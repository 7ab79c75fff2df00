// SPDX-License-Identifier: MIT
// The block and its forces as drawn into the main window's bitmap at the
// default angle and place, read back pixel by pixel, and erased again.

#include "oknaklouzadla.h"

#include <QtTest>
#include <memory>

namespace {

constexpr double deset = (10 / 180.0) * 3.14159265358979323846; // rad
constexpr int start = 200; // px up the slope

} // namespace

class TestOknoScena : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pixelyBloku_data();
    void pixelyBloku();
    void textySil_data();
    void textySil();
    void peroPoKresleni();
    void smazNechaJenBilou_data();
    void smazNechaJenBilou();
    void smazBeliciPodScenou();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknoScena::initTestCase() { platforma::Aplikace::pripravProstredi(); }

void TestOknoScena::init() { m_okna = std::make_unique<OknaKlouzadla>(); }

void TestOknoScena::cleanup()
{
    QVERIFY2(m_okna->chyby.isEmpty(), qPrintable(m_okna->chyby.join(", ")));
    m_okna.reset();
}

void TestOknoScena::pixelyBloku_data()
{
    QTest::addColumn<QPoint>("bod");
    QTest::addColumn<QColor>("barva");

    using namespace barvy;
    // The body's lines start on the slope; the pen is 3 px wide, so the pixel
    // two to the side of a line's start is clear.
    QTest::addRow("first body line start (297, 365)") << QPoint(297, 365) << cervena;
    QTest::addRow("left of the first line") << QPoint(295, 365) << bila;
    QTest::addRow("below the first line") << QPoint(297, 367) << bila;
    QTest::addRow("first body line, next to its end (293, 346)") << QPoint(293, 347) << cervena;
    QTest::addRow("last body line start (346, 357)") << QPoint(346, 357) << cervena;
    QTest::addRow("right of the last line") << QPoint(348, 357) << bila;
    QTest::addRow("last body line, below the Ft text") << QPoint(344, 341) << cervena;
    // The Ft text's opaque box, from (339, 327) down, covers the end (343, 337).
    QTest::addRow("last body line end, under the Ft box") << QPoint(343, 337) << bila;
    QTest::addRow("upper edge start (293, 345)") << QPoint(293, 345) << cervena;
    QTest::addRow("upper edge, middle") << QPoint(318, 340) << cervena;
    QTest::addRow("above the upper edge") << QPoint(318, 338) << bila;
    // Every vector starts at C = (320, 350); the black net force is drawn
    // last, from C to E = (322, 350) with a 3 px pen.
    QTest::addRow("C (320, 350), net force") << QPoint(320, 350) << cerna;
    QTest::addRow("E (322, 350), under the net force's pen") << QPoint(322, 350) << cerna;
    QTest::addRow("past E") << QPoint(324, 350) << seda;
    QTest::addRow("weight, before G") << QPoint(320, 440) << seda;
    QTest::addRow("G (320, 448), under the 2 px pen") << QPoint(320, 448) << seda;
    QTest::addRow("below G") << QPoint(320, 450) << bila;
    QTest::addRow("N (337, 445)") << QPoint(337, 445) << seda;
    QTest::addRow("right of N") << QPoint(340, 445) << bila;
    QTest::addRow("D (303, 353)") << QPoint(303, 353) << seda;
    QTest::addRow("T (339, 347)") << QPoint(339, 347) << seda;
    QTest::addRow("past T") << QPoint(341, 347) << cervena;
    // The thin sides of the parallelogram, 1 px wide.
    QTest::addRow("thin N-G side") << QPoint(328, 447) << seda;
    QTest::addRow("beside the thin N-G side") << QPoint(328, 449) << bila;
}

void TestOknoScena::pixelyBloku()
{
    QFETCH(QPoint, bod);
    Form1->vykresli(start, deset);
    QTEST(pixel(bod.x(), bod.y()), "barva");
}

void TestOknoScena::textySil_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("misto");

    QTest::addRow("Fg") << "Fg" << QPoint(325, 408);
    QTest::addRow("Fn") << "Fn" << QPoint(342, 430);
    QTest::addRow("F1") << "F1" << QPoint(303, 323);
    QTest::addRow("Ft") << "Ft" << QPoint(339, 327);
}

void TestOknoScena::textySil()
{
    QFETCH(QString, text);
    QFETCH(QPoint, misto);
    Form1->vykresli(start, deset);

    const QList<QPoint> glyfy = pixelyTextu(misto.x(), misto.y(), text);
    QVERIFY(!glyfy.isEmpty());
    for (const QPoint& bod : glyfy)
        QCOMPARE(pixel(bod.x(), bod.y()), barvy::seda);
    // One pixel further the same text would not fit the drawing.
    int posunuteSede = 0;
    for (const QPoint& bod : pixelyTextu(misto.x() + 1, misto.y() + 1, text))
        posunuteSede += pixel(bod.x(), bod.y()) == barvy::seda;
    QVERIFY(posunuteSede < glyfy.size());
}

void TestOknoScena::peroPoKresleni()
{
    Form1->vykresli(start, deset);
    QCOMPARE(plocha().barvaPera(), barvy::cerna);
    QCOMPARE(plocha().sirkaPera(), 3);
    QCOMPARE(plocha().barvaPisma(), barvy::seda);
    Form1->smaz(start, deset);
    QCOMPARE(plocha().barvaPera(), barvy::bila);
    QCOMPARE(plocha().sirkaPera(), 3);
    QCOMPARE(plocha().barvaPisma(), barvy::bila);
}

void TestOknoScena::smazNechaJenBilou_data()
{
    QTest::addColumn<QString>("stisky"); // A angle +, F coefficient +
    QTest::addColumn<int>("p");

    QTest::addRow("10 deg at the start") << "" << 200;
    QTest::addRow("10 deg at the foot") << "" << 0;
    QTest::addRow("30 deg halfway") << "AAAA" << 104;
    QTest::addRow("85 deg, vectors reaching the edge") << QString(15, 'A') << 200;
    QTest::addRow("10 deg, f 3.2, friction leaving the area") << QString(60, 'F') << 200;
}

void TestOknoScena::smazNechaJenBilou()
{
    QFETCH(QString, stisky);
    QFETCH(int, p);
    for (const QChar znak : stisky)
        (znak == QLatin1Char('A') ? Form1->Button1 : Form1->Button2)->click();
    const double alfa = (Form1->stupne->text().toInt() / 180.0) * 3.14159265358979323846;

    Form1->vykresli(p, alfa);
    QVERIFY(!pixelyBarvy(barvy::cervena).isEmpty());
    Form1->smaz(p, alfa);
    QVERIFY(pixelyBarvy(barvy::cervena).isEmpty());
    QVERIFY(pixelyBarvy(barvy::seda).isEmpty());
    QVERIFY(pixelyBarvy(barvy::cerna).isEmpty());
}

void TestOknoScena::smazBeliciPodScenou()
{
    // A black figure under the block becomes white where the scene lay.
    Form1->Button5->click(); // block and plane at 10 deg
    QCOMPARE(pixel(200, 400), barvy::cerna); // the base line, under the weight's tip
    QCOMPARE(pixel(330, 341), barvy::cervena);
    Form1->smaz(start, deset);
    QCOMPARE(pixel(330, 341), barvy::bila);
    QVERIFY(pixelyBarvy(barvy::cervena).isEmpty());
    QVERIFY(pixelyBarvy(barvy::seda).isEmpty());
    // The base line is cut where the weight and the parallelogram crossed it.
    QCOMPARE(pixel(320, 400), barvy::bila);
    QCOMPARE(pixel(200, 400), barvy::cerna);
}

QTEST_MAIN(TestOknoScena)
#include "test_scena.moc"
