// SPDX-License-Identifier: MIT
// The simulator at the projector's factor, run by CTest at 100 %, 150 % and
// 200 % (QT_SCALE_FACTOR, as the program sets it at its start from the
// stored setting): the main window and the graph reach the screen that many
// times larger as laid out, their type with them; the drawing area, forces
// and their labels included, is its picture enlarged pixel for pixel; and
// the graph opens at 100 % of its own zoom, not enlarged twice.

#include "Unit3.h"
#include "aplikace.h"
#include "nastaveniprojektoru.h"
#include "oknaklouzadla.h"
#include "priblizeni.h"
#include "zvetseniobrazu.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace zvetseniobrazu;

class TestOknoZvetseni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_okna = std::make_unique<OknaKlouzadla>(); }
    void cleanup() { m_okna.reset(); }
    void velikostOken_data();
    void velikostOken();
    void kresba();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknoZvetseni::initTestCase()
{
    platforma::Aplikace::pripravProstredi();
    platforma::NastaveniProjektoru::programu().nastav(faktorTestu() != 1.0);
}

void TestOknoZvetseni::velikostOken_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addRow("main window") << "hlavni";
    QTest::addRow("graph") << "graf";
}

void TestOknoZvetseni::velikostOken()
{
    QFETCH(QString, okno);
    const double faktor = faktorTestu();
    QWidget* formular = Form1;
    QLabel* popisek = Form1->Label1;
    if (okno == QLatin1String("graf")) {
        Form1->Grafpohybu1->trigger();
        formular = Form3;
        popisek = Form3->Label1;
        QCOMPARE(platforma::priblizeni(*Form3), 100);
    }
    QVERIFY(formular->isVisible());
    QApplication::processEvents();
    const QPixmap obraz = formular->grab();
    QCOMPARE(obraz.devicePixelRatio(), faktor);
    QCOMPARE(obraz.width(), int(std::lround(formular->width() * faktor)));
    QCOMPARE(obraz.height(), int(std::lround(formular->height() * faktor)));
    // The type: a caption's letters that many times taller on the screen.
    const int laid = vyskaTextu(priRozvrzeni(*popisek));
    const int screen = vyskaTextu(popisek->grab().toImage());
    QVERIFY(laid > 0);
    QVERIFY2(std::abs(screen - laid * faktor) <= faktor + 1,
        qPrintable(QStringLiteral("type %1 px as laid out, %2 px on the screen").arg(laid).arg(screen)));
}

void TestOknoZvetseni::kresba()
{
    // The block on the plane with its forces and their labels.
    Form1->Button5->click();
    Form1->Timer1Timer();
    QApplication::processEvents();
    QCOMPARE(Form1->Image1->grab().devicePixelRatio(), faktorTestu());
    const double podil = podilBloku(*Form1->Image1);
    QVERIFY2(podil >= 0.999, qPrintable(QString::number(podil)));
}

QTEST_MAIN(TestOknoZvetseni)
#include "test_zvetseni.moc"
