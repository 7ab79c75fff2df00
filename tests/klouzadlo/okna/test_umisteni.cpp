// SPDX-License-Identifier: MIT
// The simulator's windows on the work areas of classroom screens: each
// window opens in the same place every time, and the graph window covers
// neither the main window's drawing area nor its controls. Where the two do
// not fit side by side, the main window makes room at the left edge while
// the graph is open and goes back when it closes.

#include "Unit3.h"
#include "casovac.h"
#include "graf.h"
#include "modalniscenar.h"
#include "obrazovka.h"
#include "oknaklouzadla.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {

const QRect notebook(0, 0, 1366, 728); // 1366 x 768 less a 40 px panel
const QRect ctyriTretiny(0, 0, 1280, 1024);
const QRect siroka(0, 0, 1920, 1040); // 1920 x 1080 less a 40 px panel
const QRect mala(0, 0, 1024, 738); // 1024 x 768 less a 30 px panel

// The main window as the work area places it, from its laid-out place.
void hlavniDoPlochy(const QRect& plocha)
{
    platforma::nastavDostupnouPlochu(plocha);
    Form1->Hide();
    Form1->Show();
}

// 30 deg, f = 0.2, slid to the foot: four rows and both notes.
void skluz()
{
    while (Form1->stupne->text().toInt() < 30)
        Form1->Button1->click();
    Form1->Button5->click();
    for (int tik = 0; tik < 100 && !Form1->Timer2->zapnuto(); ++tik)
        Form1->Timer1Timer();
    Form1->Timer2Timer();
}

} // namespace

class TestOknoUmisteni : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void znovuNaStejnemMiste_data();
    void znovuNaStejnemMiste();
    void grafNeprekryva_data();
    void grafNeprekryva();
    void hlavniPresunutyUzivatelemZustane();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknoUmisteni::init() { m_okna = std::make_unique<OknaKlouzadla>(); }

void TestOknoUmisteni::cleanup()
{
    QVERIFY(m_okna->chyby.isEmpty());
    m_okna.reset();
    platforma::nastavDostupnouPlochu(std::nullopt);
}

void TestOknoUmisteni::znovuNaStejnemMiste_data()
{
    QTest::addColumn<QRect>("plocha");
    QTest::addColumn<int>("okno");
    for (const auto& [nazev, plocha] :
        { qMakePair("1366 x 728", notebook), qMakePair("1280 x 1024", ctyriTretiny),
            qMakePair("1920 x 1040", siroka), qMakePair("1024 x 738", mala) }) {
        QTest::addRow("%s, main window", nazev) << plocha << 1;
        QTest::addRow("%s, time step dialog", nazev) << plocha << 2;
        QTest::addRow("%s, graph window", nazev) << plocha << 3;
    }
}

// Each window opened, closed and opened again stands where it stood the
// first time, within the work area.
void TestOknoUmisteni::znovuNaStejnemMiste()
{
    QFETCH(QRect, plocha);
    QFETCH(int, okno);
    hlavniDoPlochy(plocha);
    QList<QPoint> mista;
    for (int otevreni = 0; otevreni < 3; ++otevreni) {
        switch (okno) {
        case 1:
            Form1->Hide();
            Form1->Show();
            mista << Form1->pos();
            QVERIFY(plocha.contains(ramOkna(*Form1)));
            break;
        case 2: {
            ModalniScenar scenar;
            scenar.potom(Form2, [&](platforma::Formular& dialog) {
                mista << dialog.pos();
                QVERIFY(plocha.contains(ramOkna(dialog)));
                dialog.Close();
            });
            Form1->Nastavendt1->trigger();
            QVERIFY(scenar.chyby().isEmpty());
            break;
        }
        case 3:
            Form1->Grafpohybu1->trigger();
            QVERIFY(Form3->isVisible());
            mista << Form3->pos();
            QVERIFY(plocha.contains(ramOkna(*Form3)));
            Form3->Close();
            QVERIFY(!Form3->isVisible());
            break;
        }
    }
    QCOMPARE(mista.size(), 3);
    QCOMPARE(mista[1], mista[0]);
    QCOMPARE(mista[2], mista[0]);
}

void TestOknoUmisteni::grafNeprekryva_data()
{
    QTest::addColumn<QRect>("plocha");
    QTest::addColumn<QPoint>("hlavniPred"); // the main window before the graph opens
    QTest::addColumn<QPoint>("hlavniSGrafem"); // while the graph is open
    QTest::addColumn<bool>("vedle"); // the graph right of the main window's frame
    // The laid-out main window (250, 118), 869 x 671, moved up to fit where
    // the area is lower than 789.
    QTest::addRow("1366 x 728: the main window to the left edge")
        << notebook << QPoint(250, 57) << QPoint(0, 57) << true;
    QTest::addRow("1280 x 1024: the main window to the left edge")
        << ctyriTretiny << QPoint(250, 118) << QPoint(0, 118) << true;
    QTest::addRow("1920 x 1040: side by side") << siroka << QPoint(250, 118) << QPoint(250, 118) << true;
    QTest::addRow("1024 x 738: into the main window's empty corner")
        << mala << QPoint(155, 67) << QPoint(0, 0) << false;
}

void TestOknoUmisteni::grafNeprekryva()
{
    QFETCH(QRect, plocha);
    QFETCH(QPoint, hlavniPred);
    QFETCH(QPoint, hlavniSGrafem);
    QFETCH(bool, vedle);
    hlavniDoPlochy(plocha);
    QCOMPARE(Form1->pos(), hlavniPred);

    Form1->Grafpohybu1->trigger();
    skluz();
    QApplication::processEvents(); // the graph's layout takes its size
    QCOMPARE(Form1->pos(), hlavniSGrafem);
    const QRect graf = ramOkna(*Form3);
    const QRect hlavni = ramOkna(*Form1);
    QVERIFY2(plocha.contains(graf),
        qPrintable(QStringLiteral("graph %1, %2, %3 x %4")
                       .arg(graf.x())
                       .arg(graf.y())
                       .arg(graf.width())
                       .arg(graf.height())));
    QVERIFY(plocha.contains(hlavni));
    if (vedle)
        QVERIFY(graf.left() > hlavni.right());
    for (const auto& [nazev, w] : neprekryvat()) {
        for (const QRect& r : naObrazovce(w))
            QVERIFY2(!graf.intersects(r), qPrintable(nazev));
    }

    // Laid out to fit: every part within the client area, none over another,
    // the plots at least their smallest size and the table at least three
    // rows high.
    const QRect klient = Form3->klient()->rect();
    const QList<const QWidget*> casti { Form3->Label1, Form3->Label2, Form3->Tabulka, Form3->GrafDrahy,
        Form3->GrafRychlosti };
    for (int i = 0; i < casti.size(); ++i) {
        QVERIFY(casti[i]->isVisible());
        QVERIFY2(klient.contains(casti[i]->geometry()), qPrintable(QString::number(i)));
        for (int j = i + 1; j < casti.size(); ++j)
            QVERIFY2(!casti[i]->geometry().intersects(casti[j]->geometry()),
                qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
    }
    for (const Graf* g : { Form3->GrafDrahy, Form3->GrafRychlosti }) {
        QVERIFY(g->width() >= g->minimumSizeHint().width());
        QVERIFY(g->height() >= g->minimumSizeHint().height());
    }
    QVERIFY(
        Form3->Tabulka->viewport()->height() >= 3 * Form3->Tabulka->verticalHeader()->defaultSectionSize());
    QCOMPARE(Form3->tabulkaNad(), Form3->klient()->width() < 700);
    QVERIFY(Form3->Label2->heightForWidth(Form3->Label2->width()) <= Form3->Label2->height());

    // Closed, the graph gives the main window its place back.
    Form3->Close();
    QCOMPARE(Form1->pos(), hlavniPred);
}

// A main window the user has moved while the graph was open stays where the
// user put it when the graph closes.
void TestOknoUmisteni::hlavniPresunutyUzivatelemZustane()
{
    hlavniDoPlochy(notebook);
    Form1->Grafpohybu1->trigger();
    QCOMPARE(Form1->pos(), QPoint(0, 57));
    Form1->move(40, 20);
    Form3->Close();
    QCOMPARE(Form1->pos(), QPoint(40, 20));
}

QTEST_MAIN(TestOknoUmisteni)
#include "test_umisteni.moc"
