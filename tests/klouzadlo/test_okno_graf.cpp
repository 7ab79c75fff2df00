// SPDX-License-Identifier: MIT
// The graph window after scripted slides, ticks called by hand: its rows are
// the animation's own steps, it grows with every drawn step, Start clears
// it, and a block at rest leaves it empty with the reason in one line.

#include "Unit3.h"
#include "casovac.h"
#include "cisla.h"
#include "graf.h"
#include "oknaklouzadla.h"

#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

// Angle + from the default 10 deg.
void uhelNa(int stupne)
{
    while (Form1->stupne->text().toInt() < stupne)
        Form1->Button1->click();
    while (Form1->stupne->text().toInt() > stupne)
        Form1->Button3->click();
}

QString bunka(int radek, int sloupec)
{
    const QTableWidgetItem* polozka = Form3->Tabulka->item(radek, sloupec);
    return polozka ? polozka->text() : QString();
}

// Three decimals with the system's separator, as the table must show them.
QString tri(double x)
{
    return QString::number(x, 'f', 3).replace(QLatin1Char('.'), platforma::desetinnyOddelovac());
}

// Ticks Timer1 until the slide has ended (Timer2 on), checking after each
// tick that the table and the plots hold one row per drawn step and that
// the last row is where the block was drawn.
void dojedAKontroluj(bool oknoOtevrene)
{
    int vykreslenych = 0;
    for (int tik = 0; tik < 100 && !Form1->Timer2->zapnuto(); ++tik) {
        // A tick runs a step while the block is on the plane; the step is
        // drawn when the block is still on it afterwards.
        const bool krok = klouzadlo::naRovine(Form1->ujetoPx());
        Form1->Timer1Timer();
        if (krok && klouzadlo::naRovine(Form1->ujetoPx()))
            ++vykreslenych;
        QCOMPARE(Form1->prubehPohybu().radky().size(), vykreslenych);
        if (!oknoOtevrene)
            continue;
        QCOMPARE(Form3->Tabulka->rowCount(), vykreslenych);
        QCOMPARE(Form3->GrafDrahy->body().size(), vykreslenych);
        QCOMPARE(Form3->GrafRychlosti->body().size(), vykreslenych);
        if (vykreslenych > 0 && klouzadlo::naRovine(Form1->ujetoPx())) {
            const klouzadlo::RadekPrubehu& posledni = Form1->prubehPohybu().radky().last();
            QCOMPARE(int(platforma::zaokrouhli(100 * posledni.s)), Form1->ujetoPx());
            QCOMPARE(posledni.t, Form1->casMs() / 1000);
        }
    }
    QVERIFY(Form1->Timer2->zapnuto());
}

} // namespace

class TestOknoGraf : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void otevreniZMenu();
    void znovuOtevreni();
    void skluz_data();
    void skluz();
    void startVymaze();
    void vKlidu();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknoGraf::init() { m_okna = std::make_unique<OknaKlouzadla>(); }

void TestOknoGraf::cleanup()
{
    QVERIFY(m_okna->chyby.isEmpty());
    m_okna.reset();
}

void TestOknoGraf::otevreniZMenu()
{
    QVERIFY(!Form3->isVisible());
    Form1->Grafpohybu1->trigger();
    QVERIFY(Form3->isVisible());
    QVERIFY(!Form3->jeModalni());
    QCOMPARE(Form3->windowTitle(), QStringLiteral("Graf pohybu"));
    QCOMPARE(Form3->Tabulka->columnCount(), 3);
    QCOMPARE(Form3->Tabulka->horizontalHeaderItem(0)->text(), QStringLiteral("t (s)"));
    QCOMPARE(Form3->Tabulka->horizontalHeaderItem(1)->text(), QStringLiteral("s (m)"));
    QCOMPARE(Form3->Tabulka->horizontalHeaderItem(2)->text(), QStringLiteral("v (m/s)"));
    QCOMPARE(Form3->Tabulka->rowCount(), 0);
    // Beside the main window, to its right as far as the screen allows, and
    // never with its title bar off the screen.
    const QRect obrazovka = Form1->screen()->availableGeometry();
    const int vpravoOdHlavniho = Form1->pos().x() + Form1->vnejsiVelikost().width();
    if (vpravoOdHlavniho + Form3->vnejsiVelikost().width() <= obrazovka.right() + 1)
        QCOMPARE(Form3->pos(), QPoint(vpravoOdHlavniho, Form1->pos().y()));
    else
        QCOMPARE(Form3->pos().x() + Form3->vnejsiVelikost().width(),
            std::max(obrazovka.right() + 1, obrazovka.left() + Form3->vnejsiVelikost().width()));
    QVERIFY(obrazovka.contains(Form3->pos()));
    // The main window stays usable: the window is not modal.
    QVERIFY(Form1->Button5->isEnabled());
    Form1->Button5->click();
    QVERIFY(Form3->Label1->text().contains(QStringLiteral("tg α ≤ f")));
}

// Closed and opened again with the main window where it was, the window
// comes back to the same place beside it, not to where its layout put it
// before it was first opened.
void TestOknoGraf::znovuOtevreni()
{
    Form1->Grafpohybu1->trigger();
    const QPoint poprve = Form3->pos();
    Form3->Close();
    QVERIFY(!Form3->isVisible());
    Form1->Grafpohybu1->trigger();
    QVERIFY(Form3->isVisible());
    QCOMPARE(Form3->pos(), poprve);
}

void TestOknoGraf::skluz_data()
{
    QTest::addColumn<bool>("oknoOtevrene");
    QTest::addRow("window open during the slide") << true;
    QTest::addRow("window opened after the slide") << false;
}

// 30 deg, f = 0.2, dt = 200 ms: four drawn steps at t = 0.2 ... 0.8 s with
// s = a·Δ²·n·(n + 2) / 2 and v = a·n·Δ; the fifth step passes the foot and
// is neither drawn nor listed.
void TestOknoGraf::skluz()
{
    QFETCH(bool, oknoOtevrene);
    if (oknoOtevrene)
        Form1->Grafpohybu1->trigger();
    uhelNa(30);
    Form1->Button5->click();
    dojedAKontroluj(oknoOtevrene);
    if (!oknoOtevrene)
        Form1->Grafpohybu1->trigger();

    const double a = Form1->zrychleniBloku();
    const double delta = 0.2;
    QCOMPARE(Form3->Tabulka->rowCount(), 4);
    for (int n = 1; n <= 4; ++n) {
        const QString radek = QStringLiteral("row %1").arg(n);
        QVERIFY2(bunka(n - 1, 0) == tri(n * delta), qPrintable(radek + ": " + bunka(n - 1, 0)));
        QVERIFY2(bunka(n - 1, 1) == tri(0.5 * a * delta * delta * n * (n + 2)),
            qPrintable(radek + ": " + bunka(n - 1, 1)));
        QVERIFY2(bunka(n - 1, 2) == tri(a * n * delta), qPrintable(radek + ": " + bunka(n - 1, 2)));
    }
    QCOMPARE(bunka(3, 0), tri(0.8));
    // The plots hold the same points, on axes that reach past them.
    QCOMPARE(Form3->GrafDrahy->body().last().x(), Form1->prubehPohybu().radky().last().t);
    QCOMPARE(Form3->GrafRychlosti->body().last().y(), Form1->prubehPohybu().radky().last().v);
    QVERIFY(Form3->GrafDrahy->popiskyY().size() >= 3);
    QCOMPARE(Form3->GrafDrahy->popiskyY().first(), QStringLiteral("0"));
    QVERIFY(Form3->Label1->text().contains(QStringLiteral("klouže")));
    Form1->Timer2Timer();
    QCOMPARE(Form3->Tabulka->rowCount(), 4); // the crash keeps the table
}

void TestOknoGraf::startVymaze()
{
    Form1->Grafpohybu1->trigger();
    uhelNa(30);
    Form1->Button5->click();
    dojedAKontroluj(true);
    Form1->Timer2Timer();
    QCOMPARE(Form3->Tabulka->rowCount(), 4);

    Form1->Button5->click();
    QCOMPARE(Form3->Tabulka->rowCount(), 0);
    QVERIFY(Form3->GrafDrahy->body().isEmpty());
    Form1->Timer1Timer();
    QCOMPARE(Form3->Tabulka->rowCount(), 1);
    QCOMPARE(bunka(0, 0), tri(0.2));
}

void TestOknoGraf::vKlidu()
{
    Form1->Grafpohybu1->trigger();
    uhelNa(30);
    Form1->Button5->click();
    dojedAKontroluj(true);
    Form1->Timer2Timer();
    // Back to 10 deg with f = 0.2: tan 10 deg = 0.176 does not exceed f.
    uhelNa(10);
    Form1->Button5->click();
    QVERIFY(!Form1->Timer1->zapnuto());
    QCOMPARE(Form3->Tabulka->rowCount(), 0);
    QVERIFY(Form3->GrafDrahy->body().isEmpty());
    QVERIFY(Form3->GrafRychlosti->body().isEmpty());
    const QString radek = Form3->Label1->text();
    QVERIFY2(radek.contains(QStringLiteral("v klidu")) && radek.contains(QStringLiteral("tg α ≤ f")),
        qPrintable(radek));
    QVERIFY2(radek.contains(tri(0.176)), qPrintable(radek));
}

QTEST_MAIN(TestOknoGraf)
#include "test_okno_graf.moc"
