// SPDX-License-Identifier: MIT
// Windows kept on the screen: where a frame goes within an area, and a real
// window shown into an area that cannot hold its laid-out frame.

#include "aplikace.h"
#include "formular.h"
#include "obrazovka.h"

#include <QtTest>

using namespace platforma;

class TestObrazovka : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void umisteni_data();
    void umisteni();
    void oknoSeVejde_data();
    void oknoSeVejde();
    void presunuteUzivatelemZustava();
    void znovuNaStejnemMiste_data();
    void znovuNaStejnemMiste();
    void oknoBezPolohyUmistiSystem();
    void stranceKazdeZobrazeni();
};

void TestObrazovka::initTestCase() { Aplikace::pripravProstredi(); }

void TestObrazovka::cleanup()
{
    nastavDostupnouPlochu(std::nullopt);
    nastavUkazovaniNaPlose({});
}

void TestObrazovka::umisteni_data()
{
    QTest::addColumn<QRect>("ram");
    QTest::addColumn<QRect>("plocha");
    QTest::addColumn<QPoint>("poloha");
    const QRect notebook(0, 0, 1366, 728);
    QTest::addRow("fits: stays") << QRect(716, 201, 288, 276) << notebook << QPoint(716, 201);
    QTest::addRow("fits exactly") << QRect(0, 0, 1366, 728) << notebook << QPoint(0, 0);
    QTest::addRow("too low: moved up just enough")
        << QRect(272, 154, 434, 611) << notebook << QPoint(272, 117);
    QTest::addRow("too far right: moved left") << QRect(1200, 100, 288, 276) << notebook << QPoint(1078, 100);
    QTest::addRow("left of the area: moved right")
        << QRect(-12, 154, 1032, 500) << notebook << QPoint(0, 154);
    QTest::addRow("above the area: moved down") << QRect(100, -30, 200, 100) << notebook << QPoint(100, 0);
    QTest::addRow("board on a laptop") << QRect(-12, 154, 1032, 724) << notebook << QPoint(0, 4);
    QTest::addRow("taller than the area: top stays visible")
        << QRect(100, 50, 300, 800) << notebook << QPoint(100, 0);
    QTest::addRow("wider than the area: left stays visible")
        << QRect(-50, 10, 1500, 300) << notebook << QPoint(0, 10);
    QTest::addRow("panel at the top") << QRect(10, 5, 200, 100) << QRect(0, 32, 1280, 992) << QPoint(10, 32);
    QTest::addRow("panel on the left") << QRect(10, 5, 200, 100) << QRect(48, 0, 1232, 1024) << QPoint(48, 5);
    QTest::addRow("second screen on the right")
        << QRect(2000, 900, 400, 300) << QRect(1920, 0, 1280, 984) << QPoint(2000, 684);
}

void TestObrazovka::umisteni()
{
    QFETCH(QRect, ram);
    QFETCH(QRect, plocha);
    QFETCH(QPoint, poloha);
    QCOMPARE(umistiDoPlochy(ram, plocha), poloha);
}

void TestObrazovka::oknoSeVejde_data()
{
    QTest::addColumn<QRect>("plocha");
    QTest::addColumn<QPoint>("poloha");
    QTest::addRow("laptop with a panel") << QRect(0, 0, 1366, 728) << QPoint(0, 4);
    QTest::addRow("large screen") << QRect(0, 0, 1920, 1040) << QPoint(0, 154);
    QTest::addRow("small and offset") << QRect(100, 100, 800, 600) << QPoint(100, 100);
}

void TestObrazovka::oknoSeVejde()
{
    QFETCH(QRect, plocha);
    QFETCH(QPoint, poloha);
    nastavDostupnouPlochu(plocha);
    Formular okno(QStringLiteral("VYSLEDKY"));
    okno.nastavRam(-12, 154, 1032, 724);
    // The layout stays what it is until the window shows.
    QCOMPARE(okno.pos(), QPoint(-12, 154));
    okno.Show();
    QCOMPARE(okno.pos(), poloha);
    QCOMPARE(okno.vnejsiVelikost(), QSize(1032, 724));
    okno.Hide();

    // Shown again on a screen that holds the laid-out frame, it goes back.
    nastavDostupnouPlochu(QRect(-100, 0, 1920, 1040));
    okno.Show();
    QCOMPARE(okno.pos(), QPoint(-12, 154));
}

void TestObrazovka::presunuteUzivatelemZustava()
{
    nastavDostupnouPlochu(QRect(0, 0, 1366, 728));
    Formular okno(QStringLiteral("TOP 10"));
    okno.nastavRam(272, 92, 434, 611);
    okno.Show();
    QCOMPARE(okno.pos(), QPoint(272, 92));
    okno.Hide();
    okno.move(500, 300);
    okno.Show();
    // Where the user put it, as far as it fits.
    QCOMPARE(okno.pos(), QPoint(500, 117));
}

void TestObrazovka::znovuNaStejnemMiste_data()
{
    QTest::addColumn<QRect>("plocha");
    QTest::addColumn<QRect>("rozlozeni");
    QTest::addColumn<QPoint>("presunProgramem"); // before every showing; (-1, -1): none
    QTest::addColumn<QPoint>("poloha");
    const QRect notebook(0, 40, 1366, 728);
    const QPoint bezPresunu(-1, -1);
    QTest::addRow("fits: stays") << notebook << QRect(272, 92, 434, 611) << bezPresunu << QPoint(272, 92);
    QTest::addRow("laid out beyond the area")
        << notebook << QRect(-12, 154, 1032, 724) << bezPresunu << QPoint(0, 44);
    // A window opened beside another: the program puts it there before every
    // showing, and the place is already fitted into the area. Its layout
    // (0, 0) must not come back at the second showing.
    QTest::addRow("put by the program where it fits")
        << notebook << QRect(0, 0, 780, 671) << QPoint(586, 97) << QPoint(586, 97);
    QTest::addRow("put by the program beyond the area")
        << notebook << QRect(0, 0, 780, 671) << QPoint(1119, 118) << QPoint(586, 97);
    QTest::addRow("put by the program, work area offset")
        << QRect(100, 100, 1280, 984) << QRect(0, 0, 434, 611) << QPoint(946, 150) << QPoint(946, 150);
}

// Opened, closed and opened again four times, a window stands in the same
// place every time.
void TestObrazovka::znovuNaStejnemMiste()
{
    QFETCH(QRect, plocha);
    QFETCH(QRect, rozlozeni);
    QFETCH(QPoint, presunProgramem);
    QFETCH(QPoint, poloha);
    nastavDostupnouPlochu(plocha);
    Formular okno(QStringLiteral("Okno"));
    okno.nastavRam(rozlozeni.x(), rozlozeni.y(), rozlozeni.width(), rozlozeni.height());
    for (int otevreni = 1; otevreni <= 4; ++otevreni) {
        if (presunProgramem != QPoint(-1, -1))
            okno.move(presunProgramem);
        okno.Show();
        QVERIFY2(okno.pos() == poloha,
            qPrintable(QStringLiteral("showing %1 at (%2, %3)").arg(otevreni).arg(okno.x()).arg(okno.y())));
        okno.Close();
        QVERIFY(!okno.isVisible());
    }
}

void TestObrazovka::oknoBezPolohyUmistiSystem()
{
    nastavDostupnouPlochu(QRect(300, 300, 1366, 728));
    Formular okno(QStringLiteral("Serpentik"), Okraj::PevnyJednoduchy);
    okno.nastavKlienta(1024, 678);
    okno.Show();
    QVERIFY(!okno.testAttribute(Qt::WA_Moved));
}

// A page that grows to hold its windows learns of every showing, with the
// frame where it was placed, and the window keeps its normal state (not full
// screen, as a browser's platform would make a window shown with show()).
void TestObrazovka::stranceKazdeZobrazeni()
{
    QList<QRect> ukazane;
    nastavUkazovaniNaPlose([&ukazane](const QRect& ram) { ukazane.append(ram); });
    nastavDostupnouPlochu(QRect(0, 0, 1366, 625));
    Formular okno(QStringLiteral("Nápověda"));
    okno.nastavRam(252, 109, 499, 564);
    okno.Show();
    QCOMPARE(okno.windowState(), Qt::WindowNoState);
    okno.Close();
    Formular::nastavModalniZasah([](Formular& modalni) { modalni.Close(); });
    okno.ShowModal();
    Formular::nastavModalniZasah({});
    QCOMPARE(ukazane.size(), 2);
    for (const QRect& ram : ukazane) {
        QCOMPARE(ram.topLeft(), QPoint(252, 61));
        QVERIFY(ram.size().expandedTo(QSize(499, 564)) == ram.size());
    }
}

QTEST_MAIN(TestObrazovka)
#include "test_obrazovka.moc"
