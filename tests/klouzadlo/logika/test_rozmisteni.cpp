// SPDX-License-Identifier: MIT
// Where the graph window goes beside the main window, worked out without
// windows: the main window's frame (869 x 671) with its drawing area and its
// controls where the frame model puts them (client area 4 px right and
// 43 px down: border, title bar and menu bar).

#include "rozmisteni.h"

#include <QtTest>

namespace {

klouzadlo::HlavniOkno hlavniV(QPoint kde)
{
    return { QRect(kde, QSize(869, 671)), QRect(kde + QPoint(36, 155), QSize(500, 500)),
        QRect(kde + QPoint(20, 47), QSize(764, 81)) };
}

} // namespace

class TestRozmisteni : public QObject {
    Q_OBJECT

private slots:
    void rozmisteni_data();
    void rozmisteni();
    // Two windows that ask 780 x 671 each, the first at least 380 px high, the
    // second 220.
    void dve_data();
    void dve();
};

void TestRozmisteni::rozmisteni_data()
{
    QTest::addColumn<QRect>("plocha"); // empty: no work area
    QTest::addColumn<QPoint>("hlavni");
    QTest::addColumn<QPoint>("hlavniKam");
    QTest::addColumn<QRect>("graf");

    QTest::addRow("no work area: to the right")
        << QRect() << QPoint(250, 118) << QPoint(250, 118) << QRect(1119, 118, 780, 671);
    QTest::addRow("1920 x 1040: to the right")
        << QRect(0, 0, 1920, 1040) << QPoint(250, 118) << QPoint(250, 118) << QRect(1119, 118, 780, 671);
    QTest::addRow("1920 x 1040, main window moved right: to its left")
        << QRect(0, 0, 1920, 1040) << QPoint(1000, 118) << QPoint(1000, 118) << QRect(220, 118, 780, 671);
    QTest::addRow("1366 x 728: the width left of the edge")
        << QRect(0, 0, 1366, 728) << QPoint(250, 57) << QPoint(0, 57) << QRect(869, 57, 497, 671);
    QTest::addRow("1280 x 1024: the width left of the edge")
        << QRect(0, 0, 1280, 1024) << QPoint(250, 118) << QPoint(0, 118) << QRect(869, 118, 411, 671);
    QTest::addRow("1024 x 738: the empty corner")
        << QRect(0, 0, 1024, 738) << QPoint(155, 67) << QPoint(0, 0) << QRect(540, 155, 484, 583);
    QTest::addRow("1280 x 1024, panel on the left: the empty corner")
        << QRect(48, 0, 1232, 1024) << QPoint(250, 118) << QPoint(48, 0) << QRect(588, 155, 692, 671);
    QTest::addRow("800 x 600: no room, at the right edge over the main window")
        << QRect(0, 0, 800, 600) << QPoint(0, 0) << QPoint(0, 0) << QRect(20, 0, 780, 671);
}

void TestRozmisteni::rozmisteni()
{
    QFETCH(QRect, plocha);
    QFETCH(QPoint, hlavni);
    const std::optional<QRect> oblast = plocha.isNull() ? std::nullopt : std::optional<QRect>(plocha);
    const klouzadlo::RozmisteniGrafu kam = klouzadlo::rozmistiGraf(oblast, hlavniV(hlavni), QSize(780, 671));
    QTEST(kam.hlavni, "hlavniKam");
    QTEST(kam.graf, "graf");
}

void TestRozmisteni::dve_data()
{
    QTest::addColumn<QRect>("plocha"); // empty: no work area
    QTest::addColumn<QPoint>("hlavni");
    QTest::addColumn<QPoint>("hlavniKam");
    QTest::addColumn<QRect>("prvni");
    QTest::addColumn<QRect>("druhe");
    // The first window needs 600 px narrower than 450 px (as the graph with
    // its plots one above the other), else 380.
    QTest::addColumn<bool>("uzkyVyssi");

    QTest::addRow("no work area: one after the other to the right")
        << QRect() << QPoint(250, 118) << QPoint(250, 118) << QRect(1119, 118, 780, 671)
        << QRect(1899, 118, 780, 671) << false;
    // 801 px right of the main window: both 780 wide, the 1040 px halved.
    QTest::addRow("1920 x 1040: one above the other to the right")
        << QRect(0, 0, 1920, 1040) << QPoint(250, 118) << QPoint(250, 118) << QRect(1119, 0, 780, 520)
        << QRect(1119, 520, 780, 520) << false;
    // 1280 - 869 = 411 px beside the main window at the left edge.
    QTest::addRow("1280 x 1024: one above the other, the main window to the left edge")
        << QRect(0, 0, 1280, 1024) << QPoint(250, 118) << QPoint(0, 118) << QRect(869, 0, 411, 512)
        << QRect(869, 512, 411, 512) << false;
    // Above one another 497 x 364 would be cramped; right of the drawing
    // (36 + 500 + 4 = 540) and below the controls (47 + 81 + 4 = 132) with
    // the main window in the corner there are 826 x 596, halved side by side.
    QTest::addRow("1366 x 728: side by side right of the drawing")
        << QRect(0, 0, 1366, 728) << QPoint(250, 57) << QPoint(0, 0) << QRect(540, 132, 413, 596)
        << QRect(953, 132, 413, 596) << false;
    // Right of the drawing 484 x 606, too narrow to halve side by side: one
    // above the other, the first its least 380 px, the second the 226 left.
    QTest::addRow("1024 x 738: one above the other right of the drawing")
        << QRect(0, 0, 1024, 738) << QPoint(155, 67) << QPoint(0, 0) << QRect(540, 132, 484, 380)
        << QRect(540, 512, 484, 226) << false;
    // 411 x 1024 beside the main window at the left edge would give the
    // first 600 px and the second 424; right of the drawing 740 x 892 halved
    // gives both 446 at 740 px, more room for the smaller one.
    QTest::addRow("1280 x 1024, a narrow first window higher: right of the drawing")
        << QRect(0, 0, 1280, 1024) << QPoint(250, 118) << QPoint(0, 0) << QRect(540, 132, 740, 446)
        << QRect(540, 578, 740, 446) << true;
}

void TestRozmisteni::dve()
{
    QFETCH(QRect, plocha);
    QFETCH(QPoint, hlavni);
    QFETCH(bool, uzkyVyssi);
    const std::optional<QRect> oblast = plocha.isNull() ? std::nullopt : std::optional<QRect>(plocha);
    const auto prvni = [uzkyVyssi](int sirka) { return uzkyVyssi && sirka < 450 ? 600 : 380; };
    const klouzadlo::RozmisteniDvou kam = klouzadlo::rozmistiDve(
        oblast, hlavniV(hlavni), { QSize(780, 671), prvni }, { QSize(780, 671), [](int) { return 220; } });
    QTEST(kam.hlavni, "hlavniKam");
    QTEST(kam.prvni, "prvni");
    QTEST(kam.druhe, "druhe");
}

QTEST_GUILESS_MAIN(TestRozmisteni)
#include "test_rozmisteni.moc"
