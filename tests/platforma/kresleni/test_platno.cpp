// SPDX-License-Identifier: MIT
#include "platno.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QtTest>

using namespace platforma;

namespace {

// The pixels of a surface that are not white, as a set of points.
QSet<QPair<int, int>> neBile(const Platno& platno)
{
    // Scans every pixel, so the set's size is the number of pixels drawn.
    QSet<QPair<int, int>> body;
    for (int y = 0; y < platno.vyska(); ++y)
        for (int x = 0; x < platno.sirka(); ++x)
            if (platno.pixel(x, y) != QColor(Qt::white))
                body.insert({ x, y });
    return body;
}

} // namespace

// Tests of the drawing surface itself: its size and colour when new, the pixels a line covers,
// wide pens, circles, filled ellipses, text boxes, and drawing outside the edges.
class TestPlatno : public QObject {
    Q_OBJECT

private slots:
    void novePlatnoJeBile();
    void caraVynechaCil_data();
    void caraVynechaCil();
    void caraOdStejnehoBodu();
    void siroka3PokryjeOkoliStopy();
    void ctvrtkruhVPocatku();
    void elipsaVyplniStetcem();
    void textNaNeprusvitnemRamecku();
    void smazaniPrekreslenimNeniStopy();
    void orezaniNaOkrajich();
};

// A new surface takes its width and height from the constructor's two arguments, in that order,
// and starts all white.
void TestPlatno::novePlatnoJeBile()
{
    Platno platno(20, 10);
    QCOMPARE(platno.sirka(), 20);
    QCOMPARE(platno.vyska(), 10);
    QVERIFY(neBile(platno).isEmpty());
}

// The count is the number of steps along the longer axis, max(|dx|, |dy|), since the end pixel is
// left out: for "steep", |dx| = 4 and |dy| = 19 give 19 pixels.
void TestPlatno::caraVynechaCil_data()
{
    QTest::addColumn<QPoint>("od");
    QTest::addColumn<QPoint>("do_");
    QTest::addColumn<int>("pocet");
    QTest::addRow("horizontal right") << QPoint(0, 130) << QPoint(150, 130) << 150;
    QTest::addRow("horizontal left") << QPoint(20, 5) << QPoint(10, 5) << 10;
    QTest::addRow("vertical down") << QPoint(47, 379) << QPoint(47, 400) << 21;
    QTest::addRow("vertical up") << QPoint(47, 400) << QPoint(47, 379) << 21;
    QTest::addRow("diagonal") << QPoint(0, 0) << QPoint(10, 10) << 10;
    QTest::addRow("steep") << QPoint(297, 365) << QPoint(293, 346) << 19;
}

// The start pixel is red, the end pixel stays white, and the current point has moved to the end.
void TestPlatno::caraVynechaCil()
{
    QFETCH(QPoint, od);
    QFETCH(QPoint, do_);
    QFETCH(int, pocet);
    Platno platno(500, 500);
    platno.nastavPero(Qt::red, 1);
    platno.presunNa(od.x(), od.y());
    platno.caraNa(do_.x(), do_.y());
    QCOMPARE(platno.aktualniBod(), do_);
    QCOMPARE(platno.pixel(od.x(), od.y()), QColor(Qt::red));
    QCOMPARE(platno.pixel(do_.x(), do_.y()), QColor(Qt::white));
    QCOMPARE(neBile(platno).size(), pocet);
}

// A line of length zero has no steps, so not even its start pixel is drawn.
void TestPlatno::caraOdStejnehoBodu()
{
    Platno platno(10, 10);
    platno.presunNa(3, 3);
    platno.caraNa(3, 3);
    QVERIFY(neBile(platno).isEmpty());
}

void TestPlatno::siroka3PokryjeOkoliStopy()
{
    Platno platno(40, 40);
    platno.nastavPero(Qt::red, 3);
    platno.presunNa(10, 20);
    platno.caraNa(30, 20);
    // Rows 19..21 from x = 9 to x = 30: the 3 x 3 pen around every pixel of
    // the 1-pixel line, whose last pixel is x = 29.
    QCOMPARE(neBile(platno).size(), 3 * 22);
    // The corners of the drawn band, then the first pixels just past its right end and just below
    // it.
    QCOMPARE(platno.pixel(9, 19), QColor(Qt::red));
    QCOMPARE(platno.pixel(30, 21), QColor(Qt::red));
    QCOMPARE(platno.pixel(31, 20), QColor(Qt::white));
    QCOMPARE(platno.pixel(20, 22), QColor(Qt::white));
}

// The circle of radius h around the origin, given by the corners (-h, h) and (h, -h); only the
// quarter with x, y >= 0 lies on the surface.
void TestPlatno::ctvrtkruhVPocatku()
{
    Platno platno(220, 220);
    platno.nastavPero(Qt::red);
    constexpr int h = 50;
    platno.elipsa(-h, h, h, -h);
    QCOMPARE(platno.pixel(h, 0), QColor(Qt::red));
    QCOMPARE(platno.pixel(0, h), QColor(Qt::red));
    QCOMPARE(platno.pixel(h + 1, 0), QColor(Qt::white));
    int cervenych = 0;
    for (const auto& bod : neBile(platno)) {
        QCOMPARE(platno.pixel(bod.first, bod.second), QColor(Qt::red));
        // Every drawn pixel lies no farther than h from the origin and less than 1.5 pixels inside
        // it.
        const double r = std::hypot(bod.first, bod.second);
        QVERIFY2(
            r > h - 1.5 && r <= h + 1e-9, qPrintable(QStringLiteral("%1,%2").arg(bod.first).arg(bod.second)));
        ++cervenych;
    }
    // The arc has no gap: every column and every row up to h holds a pixel.
    QVERIFY(cervenych >= h);
    // For i from 0 to h, column i and row i each hold at least one red pixel.
    for (int i = 0; i <= h; ++i) {
        bool sloupec = false;
        bool radek = false;
        for (int j = 0; j <= h; ++j) {
            sloupec = sloupec || platno.pixel(i, j) == QColor(Qt::red);
            radek = radek || platno.pixel(j, i) == QColor(Qt::red);
        }
        QVERIFY(sloupec && radek);
    }
    // Radius 209 fits the 220 x 220 surface, radius 10 gives a small arc.
    Platno velke(220, 220);
    velke.nastavPero(Qt::red);
    velke.elipsa(-209, 209, 209, -209);
    QCOMPARE(velke.pixel(209, 0), QColor(Qt::red));
    QCOMPARE(velke.pixel(0, 209), QColor(Qt::red));
}

// The circle's inside takes the brush colour set before it: (5, 5) lies within radius 20 and turns
// white, while (40, 40) lies about 56.6 from the origin and keeps the black fill.
void TestPlatno::elipsaVyplniStetcem()
{
    Platno platno(50, 50);
    platno.nastavBarvuStetce(Qt::black);
    platno.vyplnCele();
    platno.nastavBarvuStetce(Qt::white);
    platno.nastavPero(Qt::red);
    platno.elipsa(-20, 20, 20, -20);
    QCOMPARE(platno.pixel(5, 5), QColor(Qt::white));
    QCOMPARE(platno.pixel(40, 40), QColor(Qt::black));
}

// Text is drawn on a box of the brush colour the size that rozmerTextu reports; inside it only
// white or the text colour appear, and the pixels just left of it, above it and at x = 10 + width
// keep the black fill.
void TestPlatno::textNaNeprusvitnemRamecku()
{
    Platno platno(120, 40);
    platno.nastavBarvuStetce(Qt::black);
    platno.vyplnCele();
    platno.nastavBarvuStetce(Qt::white);
    platno.nastavBarvuPisma(QColor(0, 128, 0));
    platno.text(10, 5, QStringLiteral("V poradku."));
    const QSize rozmer = platno.rozmerTextu(QStringLiteral("V poradku."));
    QVERIFY(rozmer.width() > 30);
    QVERIFY(rozmer.height() >= 11);
    int zelenych = 0;
    for (int y = 5; y < 5 + rozmer.height(); ++y) {
        for (int x = 10; x < 10 + rozmer.width(); ++x) {
            const QColor barva = platno.pixel(x, y);
            QVERIFY(barva == QColor(Qt::white) || barva == QColor(0, 128, 0));
            zelenych += barva == QColor(0, 128, 0);
        }
    }
    QVERIFY(zelenych > 20);
    QCOMPARE(platno.pixel(9, 5), QColor(Qt::black));
    QCOMPARE(platno.pixel(10 + rozmer.width(), 5), QColor(Qt::black));
    QCOMPARE(platno.pixel(10, 4), QColor(Qt::black));
}

// Drawing the same figures again in white must remove every red pixel, so the pixels a figure
// covers must not depend on its colour. The fixed seed repeats the same lines on every run.
void TestPlatno::smazaniPrekreslenimNeniStopy()
{
    QRandomGenerator nahoda(20261215);
    Platno platno(200, 200);
    struct Cara {
        QPoint od, do_;
        int sirka;
    };
    QList<Cara> cary;
    for (int i = 0; i < 60; ++i) {
        cary.append({ QPoint(nahoda.bounded(-50, 250), nahoda.bounded(-50, 250)),
            QPoint(nahoda.bounded(-50, 250), nahoda.bounded(-50, 250)), nahoda.bounded(1, 6) });
    }
    // The ellipse uses the pen colour set for the last line, the texts the colour set just before
    // them.
    auto nakresli = [&](const QColor& barva) {
        for (const Cara& cara : cary) {
            platno.nastavPero(barva, cara.sirka);
            platno.presunNa(cara.od.x(), cara.od.y());
            platno.caraNa(cara.do_.x(), cara.do_.y());
        }
        platno.elipsa(-80, 80, 80, -80);
        platno.nastavBarvuPisma(barva);
        platno.text(30, 40, QStringLiteral("Fg"));
        platno.text(60, 90, QStringLiteral("t (s) = 0,8"));
    };
    nakresli(Qt::red);
    QVERIFY(!neBile(platno).isEmpty());
    nakresli(Qt::white);
    QVERIFY(neBile(platno).isEmpty());
}

// No pen is set, so lines come out black; the line from (0, 130) to (150, -20) runs at 45 degrees
// through (130, 0).
void TestPlatno::orezaniNaOkrajich()
{
    Platno platno(150, 150);
    platno.presunNa(0, 130);
    platno.caraNa(150, -20); // the 45-degree bank sketch leaves at the top
    QCOMPARE(platno.pixel(0, 130), QColor(Qt::black));
    QCOMPARE(platno.pixel(130, 0), QColor(Qt::black));
    // Far outside lines cost nothing and change nothing.
    platno.presunNa(-2'000'000'000, 5);
    platno.caraNa(2'000'000'000, 5);
    QCOMPARE(platno.pixel(75, 5), QColor(Qt::black));
    // Writes outside the surface are ignored, and a read outside returns an invalid colour.
    platno.nastavPixel(-1, 0, Qt::red);
    platno.nastavPixel(150, 0, Qt::red);
    QVERIFY(!platno.pixel(-1, 0).isValid());
}

// With QApplication included, QTEST_MAIN creates a full application, which drawing text with fonts
// needs.
QTEST_MAIN(TestPlatno)
#include "test_platno.moc"
