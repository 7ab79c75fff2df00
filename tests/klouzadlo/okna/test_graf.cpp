// SPDX-License-Identifier: MIT
// The graph window after scripted slides, ticks called by hand: its rows are
// the animation's own steps beside the exact motion, it grows with every
// drawn step, Start clears it, a block at rest leaves it empty with the
// reason in one line, and a time step too long to draw any step says so.
// Where the window stands is tested in test_okno_umisteni.cpp.

#include "Unit3.h"
#include "casovac.h"
#include "ciselnepole.h"
#include "cisla.h"
#include "graf.h"
#include "modalniscenar.h"
#include "oknaklouzadla.h"
#include "priblizeni.h"
#include "rozvrzeni.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>
#include <cmath>
#include <memory>
#include <numbers>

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

// The acceleration down the plane worked out here, not read from the
// program: a = g (sin alfa - f cos alfa), g = 9.81 m/s^2.
double zrychleniZeZadani(int stupne, double f)
{
    const double alfa = stupne * std::numbers::pi / 180;
    return 9.81 * (std::sin(alfa) - f * std::cos(alfa));
}

// The time step through the dialog, as a user sets it: hundredths of a second.
void nastavDt(int ms)
{
    ModalniScenar scenar;
    scenar.potom(Form2, [ms](platforma::Formular&) {
        Form2->SpinEdit1->lineEdit()->setText(QString::number(ms / 10));
        Form2->Button1->click();
    });
    Form1->Nastavendt1->trigger();
    QCOMPARE(Form1->casovyKrok(), ms);
}

// Whether a thin dark line passes within a pixel of the point.
bool caraU(const QImage& obraz, QPointF bod)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = obraz.pixelColor(int(std::lround(bod.x())) + dx, int(std::lround(bod.y())) + dy);
            if (c.red() < 110 && c.green() < 110 && c.blue() < 110)
                return true;
        }
    }
    return false;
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
    void presnyPohyb_data();
    void presnyPohyb();
    void prvniKrokZaPatou_data();
    void prvniKrokZaPatou();
    void startVymaze();
    void vKlidu();
    void escZavre();
    void priPriblizeni_data();
    void priPriblizeni();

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
    QVERIFY(!otevreno(Form3));
    Form1->Grafpohybu1->trigger();
    QVERIFY(Form3->isVisible());
    QVERIFY(!Form3->jeModalni());
    QCOMPARE(Form3->windowTitle(), QStringLiteral("Graf pohybu"));
    QCOMPARE(Form3->Tabulka->columnCount(), 4);
    QCOMPARE(Form3->Tabulka->horizontalHeaderItem(0)->text(), QStringLiteral("t (s)"));
    QCOMPARE(Form3->Tabulka->horizontalHeaderItem(1)->text(), QStringLiteral("s (m)"));
    QCOMPARE(Form3->Tabulka->horizontalHeaderItem(2)->text(), QStringLiteral("½at² (m)"));
    QCOMPARE(Form3->Tabulka->horizontalHeaderItem(3)->text(), QStringLiteral("v (m/s)"));
    QCOMPARE(Form3->Tabulka->rowCount(), 0);
    // With no work area to keep to (the headless platform has none), right
    // beside the main window, level with it; the main window stays.
    QCOMPARE(Form1->pos(), QPoint(250, 118));
    QCOMPARE(Form3->pos(), QPoint(250 + 869, 118));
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
    QVERIFY(!otevreno(Form3));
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
        QVERIFY2(bunka(n - 1, 3) == tri(a * n * delta), qPrintable(radek + ": " + bunka(n - 1, 3)));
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

void TestOknoGraf::presnyPohyb_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<double>("f");
    QTest::addColumn<int>("dt");
    QTest::addRow("30 deg, f 0.2, 200 ms") << 30 << 0.2 << 200;
    QTest::addRow("30 deg, f 0.2, 100 ms") << 30 << 0.2 << 100;
    QTest::addRow("45 deg, f 0.2, 50 ms") << 45 << 0.2 << 50;
    QTest::addRow("10 deg, f 0.05, 200 ms") << 10 << 0.05 << 200;
}

// Beside every step the exact motion from rest: the column "½at² (m)" and the
// thin lines s = ½at² and v = at behind the steps in both plots, named in a
// legend, and the note that says why the steps run ahead. Everything is
// checked against a and t worked out here.
void TestOknoGraf::presnyPohyb()
{
    QFETCH(int, stupne);
    QFETCH(double, f);
    QFETCH(int, dt);
    Form1->Grafpohybu1->trigger();
    nastavDt(dt);
    // From the default 0.2 in steps of 0.05.
    const int kroky = int(std::lround((f - 0.2) / 0.05));
    for (int klik = 0; klik < std::abs(kroky); ++klik)
        (kroky < 0 ? Form1->Button4 : Form1->Button2)->click();
    uhelNa(stupne);
    Form1->Button5->click();
    const double a = zrychleniZeZadani(stupne, f);
    const double delta = dt / 1000.0;

    // After the first step the axes already hold the whole slide, and the
    // thin lines run on alone past the one point.
    Form1->Timer1Timer();
    QCOMPARE(Form3->Tabulka->rowCount(), 1);
    QApplication::processEvents(); // the layout gives the plots their sizes
    const QImage drahyPoKroku = Form3->GrafDrahy->grab().toImage();
    const QImage rychlostiPoKroku = Form3->GrafRychlosti->grab().toImage();
    const double tOsy = Form1->prubehPohybu().konecCasu();
    for (double t : { 0.5 * tOsy, 0.9 * tOsy }) {
        QVERIFY(t > 1.5 * delta);
        const QString kde = QStringLiteral("t = %1").arg(t);
        QVERIFY2(caraU(drahyPoKroku, Form3->GrafDrahy->bodGrafu(t, 0.5 * a * t * t)), qPrintable(kde));
        QVERIFY2(caraU(rychlostiPoKroku, Form3->GrafRychlosti->bodGrafu(t, a * t)), qPrintable(kde));
    }
    for (int tik = 0; tik < 1000 && !Form1->Timer2->zapnuto(); ++tik)
        Form1->Timer1Timer();
    QApplication::processEvents();

    const int radku = Form3->Tabulka->rowCount();
    QCOMPARE(radku, Form1->prubehPohybu().radky().size());
    QVERIFY(radku >= 3);
    for (int n = 1; n <= radku; ++n) {
        const double t = n * delta;
        const QString radek = QStringLiteral("row %1: ").arg(n);
        QVERIFY2(bunka(n - 1, 0) == tri(t), qPrintable(radek + bunka(n - 1, 0)));
        QVERIFY2(bunka(n - 1, 2) == tri(0.5 * a * t * t), qPrintable(radek + bunka(n - 1, 2)));
        // The steps lead the exact distance by a·Δt·t.
        QVERIFY2(
            bunka(n - 1, 1) == tri(0.5 * a * t * t + a * delta * t), qPrintable(radek + bunka(n - 1, 1)));
    }
    if (stupne == 30 && dt == 200) {
        // The figures a pupil checks first.
        QCOMPARE(bunka(1, 1), tri(0.513));
        QCOMPARE(bunka(1, 2), tri(0.256));
    }

    // The exact lines: their values, their pixels between the steps, and the
    // steps drawn over them.
    const double tKonec = radku * delta;
    for (double podil : { 0.15, 0.45, 0.75, 1.2 }) {
        const double t = podil * tKonec;
        QVERIFY(std::abs(Form3->GrafDrahy->presne()(t) - 0.5 * a * t * t) < 1e-12);
        QVERIFY(std::abs(Form3->GrafRychlosti->presne()(t) - a * t) < 1e-12);
    }
    const QImage drahy = Form3->GrafDrahy->grab().toImage();
    const QImage rychlosti = Form3->GrafRychlosti->grab().toImage();
    // Far enough from the origin not to meet the axes.
    for (int n = radku / 3; n < radku; ++n) {
        const double t = (n + 0.5) * delta;
        QVERIFY2(
            caraU(drahy, Form3->GrafDrahy->bodGrafu(t, 0.5 * a * t * t)), qPrintable(QString::number(t)));
    }
    const QColor modra(0, 0, 192);
    const QColor cervena(192, 0, 0);
    const QPointF krokS = Form3->GrafDrahy->bodGrafu(tKonec, 0.5 * a * delta * delta * radku * (radku + 2));
    QCOMPARE(drahy.pixelColor(krokS.toPoint()), modra);
    const QPointF krokV = Form3->GrafRychlosti->bodGrafu(tKonec, a * tKonec);
    QCOMPARE(rychlosti.pixelColor(krokV.toPoint()), cervena);
    QCOMPARE(Form3->GrafDrahy->legenda(),
        QStringList({ QStringLiteral("s = ½at² (přesně)"), QStringLiteral("kroky animace") }));
    QCOMPARE(Form3->GrafRychlosti->legenda(),
        QStringList({ QStringLiteral("v = at (přesně)"), QStringLiteral("kroky animace") }));

    const QString poznamka = Form3->Label2->text();
    QVERIFY(Form3->Label2->isVisible());
    for (const QString& cast : { QStringLiteral("½at²"), QStringLiteral("aΔt·t"),
             QStringLiteral("rychlost v, jakou má až na jeho konci: v·Δt + ½aΔt²"),
             QStringLiteral("Menší Δt"), QStringLiteral("Nastavení dt") })
        QVERIFY2(poznamka.contains(cast), qPrintable(poznamka));
}

void TestOknoGraf::prvniKrokZaPatou_data()
{
    QTest::addColumn<int>("dt");
    QTest::addRow("1 s") << 1000;
    QTest::addRow("0.65 s, the shortest that passes the foot at once") << 650;
    QTest::addRow("0.64 s, one step drawn") << 640;
    QTest::addRow("0.2 s") << 200;
}

// At 30 deg, f = 0.2, a time step long enough takes the block past the foot
// at the first step: no row and no point, and the window says why and that
// a smaller step helps. Whether that happens is worked out here: the first
// step covers 3/2 a Δt², drawn while round(100 s) <= 200.
void TestOknoGraf::prvniKrokZaPatou()
{
    QFETCH(int, dt);
    Form1->Grafpohybu1->trigger();
    nastavDt(dt);
    uhelNa(30);
    Form1->Button5->click();
    dojedAKontroluj(true);
    const double a = zrychleniZeZadani(30, 0.2);
    const double delta = dt / 1000.0;
    const bool hnedZaPatou = std::lround(100 * 1.5 * a * delta * delta) > 200;
    const QString poznamka = Form3->Label2->text();
    QVERIFY(Form3->Label2->isVisible());
    QCOMPARE(Form3->Tabulka->rowCount() == 0, hnedZaPatou);
    QCOMPARE(Form3->GrafDrahy->body().isEmpty(), hnedZaPatou);
    const QString krok = QStringLiteral("Δt = %1 s").arg(platforma::obecnyFormat(delta));
    QCOMPARE(poznamka.contains(QStringLiteral("hned prvním krokem")), hnedZaPatou);
    QCOMPARE(poznamka.contains(krok), hnedZaPatou);
    QCOMPARE(poznamka.contains(QStringLiteral("Zvolte menší Δt (Možnosti → Nastavení dt)")), hnedZaPatou);
    QVERIFY(Form3->Label1->text().contains(QStringLiteral("klouže")));
    Form1->Timer2Timer();
    QCOMPARE(Form3->Label2->text(), poznamka); // the crash keeps it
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
    // "v" kept to its word by a no-break space.
    QVERIFY2(radek.contains(QStringLiteral("v\u00A0klidu")) && radek.contains(QStringLiteral("tg α ≤ f")),
        qPrintable(radek));
    QVERIFY2(radek.contains(tri(0.176)), qPrintable(radek));
}

// Esc closes the graph from its table (in a browser, where the graph
// covers the whole page, it is the way back to the main window).
void TestOknoGraf::escZavre()
{
    Form1->Grafpohybu1->trigger();
    QVERIFY(Form3->isVisible());
    QTest::keyClick(Form3->Tabulka, Qt::Key_Escape);
    QVERIFY(!Form3->isVisible());
}

// Zoomed with Ctrl++, the plots keep room for their values: the quantity's
// axis at least two intervals of one and a half lines of the type (the
// values at its ticks do not touch), the tick values on
// both axes apart, every step's mark and the exact line visible (no legend
// over them), and the table's numbers whole.
void TestOknoGraf::priPriblizeni_data()
{
    QTest::addColumn<int>("procent");
    for (int procent : { 100, 150, 200 })
        QTest::addRow("%d %%", procent) << procent;
}

void TestOknoGraf::priPriblizeni()
{
    QFETCH(int, procent);
    Form1->Grafpohybu1->trigger();
    uhelNa(30);
    Form1->Button5->click();
    for (int tik = 0; tik < 3; ++tik)
        Form1->Timer1Timer();
    for (int i = 0; i < 10 && platforma::priblizeni(*Form3) < procent; ++i)
        QTest::keyClick(Form3, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(platforma::priblizeni(*Form3), procent);
    QApplication::processEvents(); // the layout gives the plots their sizes
    for (Graf* g : { Form3->GrafDrahy, Form3->GrafRychlosti }) {
        const QFontMetrics metrika(g->font());
        const QImage obraz = g->grab().toImage();
        const QStringList y = g->popiskyY();
        const QStringList x = g->popiskyX();
        QVERIFY(y.size() >= 3);
        const auto hodnota
            = [](QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        const double krokY = g->bodGrafu(0, 0).y() - g->bodGrafu(0, hodnota(y[1])).y();
        QVERIFY2(krokY >= 1.5 * metrika.height(),
            qPrintable(QStringLiteral("%1 px between the ticks, the type is %2 px high")
                           .arg(krokY)
                           .arg(metrika.height())));
        // Centred under their ticks, the values must leave a gap.
        const double krokX = g->bodGrafu(hodnota(x[1]), 0).x() - g->bodGrafu(0, 0).x();
        for (int i = 1; i < x.size(); ++i) {
            const double mezera
                = krokX - (metrika.horizontalAdvance(x[i - 1]) + metrika.horizontalAdvance(x[i])) / 2.0;
            QVERIFY2(mezera >= metrika.horizontalAdvance(QLatin1Char(' ')),
                qPrintable(x[i - 1] + QStringLiteral(" runs into ") + x[i]));
        }
        for (const QPointF& bod : g->body()) {
            const QPointF kde = g->bodGrafu(bod.x(), bod.y());
            const QColor barva = obraz.pixelColor(kde.toPoint());
            QVERIFY2(barva.red() + barva.green() + barva.blue() < 3 * 200 && barva != QColor(Qt::black),
                qPrintable(QStringLiteral("the mark at (%1, %2) is hidden: %3")
                               .arg(kde.x())
                               .arg(kde.y())
                               .arg(barva.name())));
        }
        // Past the last step, where the exact line runs alone.
        const double konec = hodnota(x.last());
        const double posledni = g->body().last().x();
        for (double podil : { 0.3, 0.6, 0.9 }) {
            const double t = posledni + podil * (konec - posledni);
            QVERIFY2(caraU(obraz, g->bodGrafu(t, g->presne()(t))),
                qPrintable(QStringLiteral("no exact line at t = %1").arg(t)));
        }
    }
    const QStringList chyby = rozvrzeni::coNeseDoTabulky(*Form3->Tabulka);
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral("; "))));
    QTest::keyClick(Form3, Qt::Key_0, Qt::ControlModifier);
}

QTEST_MAIN(TestOknoGraf)
#include "test_graf.moc"
