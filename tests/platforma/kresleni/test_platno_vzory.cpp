// SPDX-License-Identifier: MIT
// The surface draws wide lines as runs of pixels and copies texts from boxes
// drawn once. Here both are compared pixel for pixel with the plain way of
// drawing the same figures: the pen's footprint stamped at every pixel of
// the 1-pixel line, and the text drawn by QPainter straight into the bitmap.

#include "pisma.h"
#include "platno.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>
#include <cstdint>

using namespace platforma;

namespace {

// Floor division for a positive divisor: for a < 0 it rounds toward minus infinity, so -3 by 2
// gives -((3 + 1) / 2) = -2, not the -1 that "/" would give.
std::int64_t podilDolu(std::int64_t a, std::int64_t b) { return (a >= 0) ? a / b : -((-a + b - 1) / b); }

// A line from od to do_, its end pixel left out: at every step of the major
// axis the minor coordinate nearest the ideal line (halves rounded up), and
// around it every pixel (dx, dy) with -(w-1)/2 <= dx, dy <= w/2 and
// dx² + dy² <= w²/4 + 1.
void vzorovaCara(QImage& obraz, QPoint od, QPoint do_, int sirka, QRgb barva)
{
    // The differences are taken in 64 bits, so endpoints near plus or minus two billion do not
    // overflow.
    const std::int64_t dx = std::int64_t(do_.x()) - od.x();
    const std::int64_t dy = std::int64_t(do_.y()) - od.y();
    // One pixel per step of the longer axis, the end pixel left out, so kroku is also the pixel
    // count.
    const std::int64_t kroku = std::max(std::abs(dx), std::abs(dy));
    const bool vodorovne = std::abs(dx) >= std::abs(dy);
    const std::int64_t vedlejsiDelka = vodorovne ? std::abs(dy) : std::abs(dx);
    const int smerHlavni = (vodorovne ? dx : dy) > 0 ? 1 : -1;
    const int smerVedlejsi = (vodorovne ? dy : dx) >= 0 ? 1 : -1;
    // The footprint reaches (w-1)/2 pixels before the centre and w/2 after it: width 2 covers
    // offsets 0..1, width 3 covers -1..1, width 4 covers -1..2.
    const int dolni = (sirka - 1) / 2;
    const int horni = sirka / 2;
    // Only the steps whose major coordinate lies near the bitmap can touch it.
    const std::int64_t hlavniOd = vodorovne ? od.x() : od.y();
    const std::int64_t rozmer = vodorovne ? obraz.width() : obraz.height();
    // Scanning major coordinates from -sirka to the bitmap size plus sirka keeps a line of
    // billions of steps to a few hundred iterations; steps outside that range cannot reach the
    // bitmap.
    for (std::int64_t hlavni = -sirka; hlavni <= rozmer + sirka; ++hlavni) {
        // i is the step index from the start; values outside [0, kroku) are skipped, which is what
        // leaves out the end pixel.
        const std::int64_t i = (hlavni - hlavniOd) * smerHlavni;
        if (i < 0 || i >= kroku)
            continue;
        // floor((2·i·m + k) / 2k) is i·m/k rounded half up: for m = 4, k = 19 and i = 10, 99 / 38
        // gives offset 2, where i·m/k is about 2.1.
        const std::int64_t posun = podilDolu(2 * i * vedlejsiDelka + kroku, 2 * kroku);
        const std::int64_t x = vodorovne ? od.x() + smerHlavni * i : od.x() + smerVedlejsi * posun;
        const std::int64_t y = vodorovne ? od.y() + smerVedlejsi * posun : od.y() + smerHlavni * i;
        for (int oy = -dolni; oy <= horni; ++oy)
            for (int ox = -dolni; ox <= horni; ++ox)
                if (4 * (ox * ox + oy * oy) <= sirka * sirka + 4 && obraz.valid(int(x + ox), int(y + oy)))
                    obraz.setPixel(int(x + ox), int(y + oy), barva);
    }
}

// The text's box filled with the brush, the glyphs drawn into the bitmap in
// place, clipped to the box.
void vzorovyText(QImage& obraz, QPoint misto, const QString& text, QFont pismo, QColor barva)
{
    // Without antialiasing every pixel is either background or the exact text colour, so the
    // bitmaps can be compared exactly.
    pismo.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics miry(pismo);
    // The box starts at the given point, as wide as the text's advance and as tall as the font;
    // the baseline lies one ascent below its top.
    const QRect box(misto, QSize(miry.horizontalAdvance(text), miry.height()));
    QPainter malir(&obraz);
    // The fill is cut to the bitmap, so a box partly off the surface fills only its visible part.
    malir.fillRect(box.intersected(obraz.rect()), Qt::white);
    malir.setRenderHint(QPainter::TextAntialiasing, false);
    malir.setRenderHint(QPainter::Antialiasing, false);
    // Glyph parts outside the box, such as an italic overhang, are not drawn.
    malir.setClipRect(box);
    malir.setFont(pismo);
    malir.setPen(barva);
    malir.drawText(misto.x(), misto.y() + miry.ascent(), text);
}

// A surface with a pattern under the figures, so that a pixel drawn or
// missed anywhere shows.
QImage podklad(int sirka, int vyska)
{
    // Each channel steps at its own rate, so neighbouring pixels differ: (1, 0) gives (7, 0, 3)
    // and (0, 1) gives (0, 5, 3).
    QImage obraz(sirka, vyska, QImage::Format_RGB32);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x)
            obraz.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
    return obraz;
}

// Scans row by row and names the first pixel that differs, or returns an empty string; both images
// are expected to have the same size.
QString prvniRozdil(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2)").arg(x).arg(y);
    return QString();
}

// Names a random line fully, so a failure can be drawn again by hand.
QString popisCary(int i, QPoint od, QPoint do_, int sirka)
{
    return QStringLiteral("line %1 from (%2, %3) to (%4, %5), width %6")
        .arg(i)
        .arg(od.x())
        .arg(od.y())
        .arg(do_.x())
        .arg(do_.y())
        .arg(sirka);
}

} // namespace

// Compares the surface's drawing pixel for pixel with the reference drawing above: single, random
// and batched lines, partial lines, and texts in several fonts, colours and positions.
class TestPlatnoVzory : public QObject {
    Q_OBJECT

private slots:
    void caraJakoRazitka_data();
    void caraJakoRazitka();
    void nahodneCaryJakoRazitka();
    void obrazecZCarJakoRazitka_data();
    void obrazecZCarJakoRazitka();
    void castCaryJakoCelaCara();
    void caryNajednouJakoRazitka_data();
    void caryNajednouJakoRazitka();
    void textJakoQPainter_data();
    void textJakoQPainter();
    void textPoZmenePismaJakoQPainter();
    void casyJakoQPainter_data();
    void casyJakoQPainter();
};

// Rows cover every direction, widths 1 to 9, lines along and across the edges, and endpoints near
// the int limits; at x = -2 a width-3 pen reaches only columns -3 to -1 and draws nothing.
void TestPlatnoVzory::caraJakoRazitka_data()
{
    QTest::addColumn<QPoint>("od");
    QTest::addColumn<QPoint>("do_");
    QTest::addColumn<int>("sirka");
    QTest::addRow("block body line, width 3") << QPoint(97, 365) << QPoint(93, 346) << 3;
    QTest::addRow("slope at 5 deg, width 3") << QPoint(100, 400) << QPoint(498, 365) << 3;
    QTest::addRow("base, width 3") << QPoint(100, 400) << QPoint(498, 400) << 3;
    QTest::addRow("vertical up, width 3") << QPoint(47, 400) << QPoint(47, 379) << 3;
    QTest::addRow("weight vector, width 2") << QPoint(320, 350) << QPoint(320, 448) << 2;
    QTest::addRow("steep left down, width 2") << QPoint(320, 350) << QPoint(303, 453) << 2;
    QTest::addRow("parallelogram side, width 1") << QPoint(337, 445) << QPoint(320, 448) << 1;
    QTest::addRow("diagonal, width 4") << QPoint(10, 10) << QPoint(60, 60) << 4;
    QTest::addRow("anti-diagonal, width 5") << QPoint(60, 10) << QPoint(10, 60) << 5;
    QTest::addRow("shallow right up, width 6") << QPoint(5, 90) << QPoint(190, 70) << 6;
    QTest::addRow("one step, width 3") << QPoint(50, 50) << QPoint(51, 50) << 3;
    QTest::addRow("leaves at the top, width 3") << QPoint(0, 130) << QPoint(150, -20) << 3;
    QTest::addRow("along the left edge, width 3") << QPoint(0, 0) << QPoint(0, 199) << 3;
    QTest::addRow("along the bottom edge, width 2") << QPoint(199, 199) << QPoint(0, 199) << 2;
    QTest::addRow("crosses the whole surface, width 3") << QPoint(-300, 250) << QPoint(400, -40) << 3;
    QTest::addRow("friction vector far out, width 2") << QPoint(150, 120) << QPoint(5000, -1200) << 2;
    QTest::addRow("far outside, width 3") << QPoint(-2'000'000'000, 5) << QPoint(2'000'000'000, 7) << 3;
    QTest::addRow("just outside the left edge, width 3") << QPoint(-2, 10) << QPoint(-2, 100) << 3;
    QTest::addRow("width 9") << QPoint(30, 170) << QPoint(170, 40) << 9;
}

void TestPlatnoVzory::caraJakoRazitka()
{
    QFETCH(QPoint, od);
    QFETCH(QPoint, do_);
    QFETCH(int, sirka);
    Platno platno;
    platno.nastavObraz(podklad(200, 200));
    // A separate copy of the starting bitmap, so the reference is drawn apart from the surface.
    QImage vzor = platno.obraz().copy();
    platno.nastavPero(QColor(255, 0, 0), sirka);
    platno.presunNa(od.x(), od.y());
    platno.caraNa(do_.x(), do_.y());
    vzorovaCara(vzor, od, do_, sirka, qRgb(255, 0, 0));
    QVERIFY2(platno.obraz() == vzor, qPrintable(prvniRozdil(platno.obraz(), vzor)));
}

// Random lines and colours drawn in turn on one surface, compared after each, so the first wrong
// line is the one named and its overlaps with earlier lines show.
void TestPlatnoVzory::nahodneCaryJakoRazitka()
{
    QRandomGenerator nahoda(20261216);
    Platno platno;
    platno.nastavObraz(podklad(120, 90));
    QImage vzor = platno.obraz().copy();
    for (int i = 0; i < 400; ++i) {
        const QPoint od(nahoda.bounded(-40, 160), nahoda.bounded(-40, 130));
        const QPoint do_(nahoda.bounded(-40, 160), nahoda.bounded(-40, 130));
        const int sirka = nahoda.bounded(1, 8);
        const QRgb barva = qRgb(nahoda.bounded(256), nahoda.bounded(256), nahoda.bounded(256));
        platno.nastavPero(QColor::fromRgb(barva), sirka);
        platno.presunNa(od.x(), od.y());
        platno.caraNa(do_.x(), do_.y());
        vzorovaCara(vzor, od, do_, sirka, barva);
        QVERIFY2(platno.obraz() == vzor,
            qPrintable(
                popisCary(i, od, do_, sirka) + QStringLiteral(": ") + prvniRozdil(platno.obraz(), vzor)));
    }
}

void TestPlatnoVzory::obrazecZCarJakoRazitka_data()
{
    // Many lines drawn before the bitmap is looked at again, as the
    // simulator draws a block and its forces.
    QTest::addColumn<int>("pocet");
    QTest::addColumn<int>("barev");
    QTest::addColumn<int>("odSirky");
    QTest::addColumn<int>("doSirky");
    QTest::addRow("one colour, pens 1 to 3") << 300 << 1 << 1 << 3;
    QTest::addRow("two colours by turns, pens 1 to 3") << 300 << 2 << 1 << 3;
    QTest::addRow("three colours, round pens 4 to 7") << 200 << 3 << 4 << 7;
}

void TestPlatnoVzory::obrazecZCarJakoRazitka()
{
    QFETCH(int, pocet);
    QFETCH(int, barev);
    QFETCH(int, odSirky);
    QFETCH(int, doSirky);
    QRandomGenerator nahoda(20261217);
    const QRgb barvy[] = { qRgb(255, 0, 0), qRgb(128, 128, 128), qRgb(0, 0, 0) };
    Platno platno;
    platno.nastavObraz(podklad(150, 120));
    QImage vzor = platno.obraz().copy();
    // The 51 lines of a block at 10 degrees, one pixel apart, first.
    platno.nastavPero(QColor(255, 0, 0), 3);
    for (int i = 0; i <= 50; ++i) {
        const QPoint od(20 + i, 100 - i / 5);
        const QPoint do_(17 + i, 80 - i / 5);
        platno.presunNa(od.x(), od.y());
        platno.caraNa(do_.x(), do_.y());
        vzorovaCara(vzor, od, do_, 3, qRgb(255, 0, 0));
    }
    for (int i = 0; i < pocet; ++i) {
        const QPoint od(nahoda.bounded(-30, 180), nahoda.bounded(-30, 150));
        const QPoint do_(od.x() + nahoda.bounded(-60, 60), od.y() + nahoda.bounded(-60, 60));
        // The upper bound of bounded is exclusive, so adding 1 lets the width reach doSirky.
        const int sirka = nahoda.bounded(odSirky, doSirky + 1);
        const QRgb barva = barvy[(i / 7) % barev];
        platno.nastavPero(QColor::fromRgb(barva), sirka);
        platno.presunNa(od.x(), od.y());
        platno.caraNa(do_.x(), do_.y());
        vzorovaCara(vzor, od, do_, sirka, barva);
    }
    QVERIFY2(platno.obraz() == vzor, qPrintable(prvniRozdil(platno.obraz(), vzor)));
}

// Rows cover white and translucent colours, both decimal separators, Czech letters, kerning pairs,
// boxes cut at each edge or wholly off the surface, and bold, italic and serif faces.
void TestPlatnoVzory::textJakoQPainter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("misto");
    QTest::addColumn<QFont>("pismo");
    QTest::addColumn<QColor>("barva");
    const QFont vychozi = vychoziPismo();
    const QColor seda(128, 128, 128);
    QTest::addRow("force name") << QStringLiteral("Fg") << QPoint(25, 40) << vychozi << seda;
    QTest::addRow("force name erased")
        << QStringLiteral("Fn") << QPoint(42, 30) << vychozi << QColor(Qt::white);
    QTest::addRow("time") << QStringLiteral("t (s) = 0,11") << QPoint(20, 20) << vychozi << QColor(Qt::black);
    QTest::addRow("time with a point")
        << QStringLiteral("t (s) = 1.01") << QPoint(20, 20) << vychozi << QColor(Qt::black);
    QTest::addRow("message") << QStringLiteral("V poradku.") << QPoint(30, 50) << vychozi
                             << QColor(0, 128, 0);
    QTest::addRow("spaced message") << QStringLiteral("B U M !") << QPoint(30, 50) << vychozi
                                    << QColor(Qt::black);
    QTest::addRow("Czech letters") << QStringLiteral("Nápověda: ěščřžýáíéůú ĚŠČŘŽÝÁÍÉŮÚ") << QPoint(3, 70)
                                   << vychozi << QColor(0, 0, 255);
    QTest::addRow("kerning pairs") << QStringLiteral("AVAWAY To Ty 11 LT") << QPoint(5, 5) << vychozi
                                   << QColor(Qt::black);
    QTest::addRow("cut at the left and top") << QStringLiteral("Ft") << QPoint(-6, -4) << vychozi << seda;
    QTest::addRow("cut at the right and bottom")
        << QStringLiteral("F1") << QPoint(152, 93) << vychozi << seda;
    QTest::addRow("wholly outside") << QStringLiteral("Ft") << QPoint(900, -300) << vychozi << seda;
    QTest::addRow("bold 16 px") << QStringLiteral("dt=") << QPoint(10, 10)
                                << pismo(QStringLiteral("MS Sans Serif"), 16, Rez::Tucny)
                                << QColor(Qt::black);
    QTest::addRow("serif italic 19 px")
        << QStringLiteral("Wolf & Yak") << QPoint(10, 30)
        << pismo(QStringLiteral("MS Serif"), 19, Rez::Kurziva) << QColor(Qt::red);
    QTest::addRow("translucent colour")
        << QStringLiteral("Fg") << QPoint(25, 40) << vychozi << QColor(255, 0, 0, 128);
}

void TestPlatnoVzory::textJakoQPainter()
{
    QFETCH(QString, text);
    QFETCH(QPoint, misto);
    QFETCH(QFont, pismo);
    QFETCH(QColor, barva);
    Platno platno;
    platno.nastavObraz(podklad(160, 100));
    platno.nastavPismo(pismo);
    QImage vzor = platno.obraz().copy();
    vzorovyText(vzor, misto, text, pismo, barva);
    platno.nastavBarvuPisma(barva);
    // The first writing draws the box, the second copies it; between them
    // the text in another colour must not take its place.
    for (const QColor& jina : { barva, QColor(1, 2, 3), barva }) {
        platno.nastavBarvuPisma(jina);
        platno.text(misto.x(), misto.y(), text);
    }
    QVERIFY2(platno.obraz() == vzor, qPrintable(prvniRozdil(platno.obraz(), vzor)));
    const QFontMetrics miry(platno.pismo());
    // The reported size is the text's advance by the height of the surface's current font.
    QCOMPARE(platno.rozmerTextu(text), QSize(miry.horizontalAdvance(text), miry.height()));
}

// The same text in the default font, in a larger bold face, then in the default font again,
// checking that each writing follows the font set at that moment.
void TestPlatnoVzory::textPoZmenePismaJakoQPainter()
{
    Platno platno;
    platno.nastavObraz(podklad(160, 60));
    QImage vzor = platno.obraz().copy();
    const QString text = QStringLiteral("Fg");
    const QFont velke = pismo(QStringLiteral("MS Sans Serif"), 19, Rez::Tucny);
    platno.text(10, 10, text);
    platno.nastavPismo(velke);
    platno.text(60, 10, text);
    platno.nastavPismo(vychoziPismo());
    platno.text(110, 10, text);
    vzorovyText(vzor, QPoint(10, 10), text, vychoziPismo(), Qt::black);
    vzorovyText(vzor, QPoint(60, 10), text, velke, Qt::black);
    vzorovyText(vzor, QPoint(110, 10), text, vychoziPismo(), Qt::black);
    QVERIFY2(platno.obraz() == vzor, qPrintable(prvniRozdil(platno.obraz(), vzor)));
    QCOMPARE(platno.rozmerTextu(text).height(), QFontMetrics(platno.pismo()).height());
}

// castCary draws only the part of the line inside the area, which can be empty or lie partly off
// the surface; the current point still moves to the line's end.
void TestPlatnoVzory::castCaryJakoCelaCara()
{
    // Inside the area the same pixels as the whole line, outside none.
    QRandomGenerator nahoda(20261219);
    const QImage puvodni = podklad(120, 90);
    for (int i = 0; i < 400; ++i) {
        const QPoint od(nahoda.bounded(-40, 160), nahoda.bounded(-40, 130));
        const QPoint do_(nahoda.bounded(-40, 160), nahoda.bounded(-40, 130));
        const QRect oblast(
            nahoda.bounded(-20, 130), nahoda.bounded(-20, 100), nahoda.bounded(0, 80), nahoda.bounded(0, 60));
        const int sirka = nahoda.bounded(1, 8);
        Platno platno;
        platno.nastavObraz(puvodni);
        platno.nastavPero(QColor(255, 0, 0), sirka);
        platno.presunNa(od.x(), od.y());
        platno.castCary(do_.x(), do_.y(), oblast);
        QCOMPARE(platno.aktualniBod(), do_);

        QImage cela = puvodni.copy();
        vzorovaCara(cela, od, do_, sirka, qRgb(255, 0, 0));
        QImage vzor = puvodni.copy();
        // The expectation takes the whole line's pixels inside the area and the original pixels
        // everywhere else.
        for (int y = 0; y < vzor.height(); ++y)
            for (int x = 0; x < vzor.width(); ++x)
                if (oblast.contains(x, y))
                    vzor.setPixel(x, y, cela.pixel(x, y));
        QVERIFY2(platno.obraz() == vzor,
            qPrintable(popisCary(i, od, do_, sirka)
                + QStringLiteral(", area (%1, %2) %3 x %4: ")
                      .arg(oblast.x())
                      .arg(oblast.y())
                      .arg(oblast.width())
                      .arg(oblast.height())
                + prvniRozdil(platno.obraz(), vzor)));
    }
}

void TestPlatnoVzory::caryNajednouJakoRazitka_data()
{
    // Lines handed over together, each compared with its own stamps.
    QTest::addColumn<QList<QLine>>("cary");
    QTest::addColumn<int>("sirka");

    // The 51 strokes of a block, each shifted one pixel right of the last, then its top edge.
    QList<QLine> blok;
    for (int i = 0; i <= 50; ++i)
        blok.append(QLine(20 + i, 100 - i / 5, 17 + i, 80 - i / 5));
    blok.append(QLine(16, 79, 66, 69));
    QTest::addRow("a block's body and top edge, pen 3") << blok << 3;
    QTest::addRow("the same with pen 1") << blok << 1;
    QTest::addRow("the same with a round pen 6") << blok << 6;

    // Lines crossing the surface, the four edge lines and a vertical line far past both edges; pen
    // 70 stamps a footprint wider than half the surface.
    QList<QLine> pres { QLine(-50, -50, 200, 160), QLine(-30, 140, 190, -20), QLine(0, 0, 149, 0),
        QLine(149, 0, 149, 119), QLine(0, 119, 149, 119), QLine(75, -200, 75, 400) };
    QTest::addRow("lines across the edges, pen 3") << pres << 3;
    QTest::addRow("lines across the edges, pen 8") << pres << 8;
    QTest::addRow("lines across the edges, pen 70") << pres << 70;

    // Lines wholly outside, a zero-length line that draws nothing, and a line at x = -1 that
    // reaches column 0 only with a pen wider than 1.
    QList<QLine> venku { QLine(-100, -100, -10, -60), QLine(300, 10, 400, 90), QLine(10, 500, 90, 130),
        QLine(5, 5, 5, 5), QLine(-1, 60, -1, 80) };
    QTest::addRow("lines outside, a point and one touching the edge, pen 3") << venku << 3;
    QTest::addRow("the same, pen 1") << venku << 1;

    QRandomGenerator nahoda(20261218);
    // One generator feeds all widths, so each width gets its own lines, the same on every run.
    for (int sirka : { 1, 2, 3, 5, 7 }) {
        QList<QLine> nahodne;
        for (int i = 0; i < 60; ++i) {
            const QPoint od(nahoda.bounded(-40, 190), nahoda.bounded(-40, 160));
            nahodne.append(QLine(od, od + QPoint(nahoda.bounded(-50, 50), nahoda.bounded(-50, 50))));
        }
        QTest::addRow("60 random crossing lines, pen %d", sirka) << nahodne << sirka;
    }
}

void TestPlatnoVzory::caryNajednouJakoRazitka()
{
    QFETCH(QList<QLine>, cary);
    QFETCH(int, sirka);
    Platno platno;
    platno.nastavObraz(podklad(150, 120));
    QImage vzor = platno.obraz().copy();
    QRect ohlaseno;
    // Collects the union of all areas the surface reports as changed.
    platno.nastavPriZmene([&](const QRect& oblast) { ohlaseno |= oblast; });

    platno.nastavPero(QColor(255, 0, 0), sirka);
    // The whole list goes in one call; the reference draws each line on its own, in the same
    // order.
    platno.cary(cary);
    for (const QLine& cara : cary)
        vzorovaCara(vzor, cara.p1(), cara.p2(), sirka, qRgb(255, 0, 0));

    QVERIFY2(platno.obraz() == vzor, qPrintable(prvniRozdil(platno.obraz(), vzor)));
    // The current point ends at the last line's end.
    QCOMPARE(platno.aktualniBod(), cary.constLast().p2());
    // Every changed pixel was announced, so the window repaints it.
    const QImage puvodni = podklad(150, 120);
    for (int y = 0; y < vzor.height(); ++y)
        for (int x = 0; x < vzor.width(); ++x)
            if (vzor.pixel(x, y) != puvodni.pixel(x, y))
                QVERIFY2(ohlaseno.contains(x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

// Four fonts, so the texts below are composed and checked in each.
void TestPlatnoVzory::casyJakoQPainter_data()
{
    QTest::addColumn<QFont>("pismo");
    QTest::addRow("default font") << vychoziPismo();
    QTest::addRow("bold 16 px") << pismo(QStringLiteral("MS Sans Serif"), 16, Rez::Tucny);
    QTest::addRow("serif italic 19 px") << pismo(QStringLiteral("MS Serif"), 19, Rez::Kurziva);
    QTest::addRow("monospace 13 px") << pismo(QStringLiteral("Courier New"), 13, Rez::Normalni);
}

// New texts are put together from their characters where that gives the
// pixels of the whole text: every time a slide can show, with either
// decimal separator, and a few texts around them.
void TestPlatnoVzory::casyJakoQPainter()
{
    QFETCH(QFont, pismo);
    // Spaced text, kerning pairs and "ff fi fl ffi" are where a text put together from its
    // characters could differ from the whole drawn at once.
    QStringList texty { QStringLiteral("t (s) = 0"), QStringLiteral("V poradku."), QStringLiteral("B U M !"),
        QStringLiteral("AVAWAY To Ty 11 LT"), QStringLiteral("ff fi fl ffi"), QStringLiteral("r.v,y'T.") };
    // setiny from 1 to 1000 gives 0.01 to 10; with 'g' and 15 digits trailing zeros are dropped,
    // so 110 gives "1.1" and 1000 gives "10".
    for (int setiny = 1; setiny <= 1000; ++setiny) {
        const QString cislo = QString::number(setiny / 100.0, 'g', 15);
        texty << QStringLiteral("t (s) = ") + cislo
              << QStringLiteral("t (s) = ") + QString(cislo).replace('.', ',');
    }
    Platno platno;
    platno.nastavPismo(pismo);
    for (const QString& text : texty) {
        // Each text gets a fresh bitmap, while the surface and its font stay the same across all
        // texts.
        platno.nastavObraz(podklad(160, 40));
        QImage vzor = platno.obraz().copy();
        vzorovyText(vzor, QPoint(3, 5), text, pismo, Qt::black);
        platno.text(3, 5, text);
        QVERIFY2(platno.obraz() == vzor,
            qPrintable(text + QStringLiteral(": ") + prvniRozdil(platno.obraz(), vzor)));
        QCOMPARE(platno.rozmerTextu(text).width(), QFontMetrics(platno.pismo()).horizontalAdvance(text));
    }
}

// The application is created first and nainstalujNahradyPisem called once, both before any test
// runs and draws text.
int main(int argc, char** argv)
{
    QApplication aplikace(argc, argv);
    nainstalujNahradyPisem();
    TestPlatnoVzory test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_platno_vzory.moc"
