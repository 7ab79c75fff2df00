// SPDX-License-Identifier: MIT
// The game at the projector's factor, run by CTest at 100 %, 150 % and
// 200 % (QT_SCALE_FACTOR, as the program sets it at its start from the
// stored setting): the main window and the results board reach the screen
// that many times larger as laid out, their type with them, the board's
// contrast for a projector kept; the curve's picture is enlarged pixel for
// pixel; and the race log opens at 100 % of its own zoom.

#include "Unit16.h"
#include "Unit6.h"
#include "nastaveniprojektoru.h"
#include "obrazek.h"
#include "ovladace.h"
#include "priblizeni.h"
#include "prostredihry.h"
#include "zvetseniobrazu.h"

#include <QApplication>
#include <QtTest>
#include <cmath>

using namespace testhry;
using namespace zvetseniobrazu;

class TestZvetseni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void velikostOken_data();
    void velikostOken();
    void obrazZatacky();
    void prubehZavodu();

private:
    ProstrediHry m_hra;
};

void TestZvetseni::initTestCase()
{
    m_hra.priprav(beznaSinSlavy());
    platforma::NastaveniProjektoru::programu().nastav(faktorTestu() != 1.0);
    Form1->Show();
}

void TestZvetseni::velikostOken_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addRow("main window") << "hlavni";
    QTest::addRow("results board") << "tabule";
}

void TestZvetseni::velikostOken()
{
    QFETCH(QString, okno);
    const double faktor = faktorTestu();
    platforma::Formular* formular = Form1;
    QLabel* popisek = Form1->Label1;
    if (okno == QLatin1String("tabule")) {
        formular = Form6;
        popisek = Form6->Label1;
        Form6->Show();
    }
    QApplication::processEvents();
    const QPixmap obraz = formular->grab();
    QCOMPARE(obraz.devicePixelRatio(), faktor);
    QCOMPARE(obraz.width(), int(std::lround(formular->width() * faktor)));
    QCOMPARE(obraz.height(), int(std::lround(formular->height() * faktor)));
    const int laid = vyskaTextu(priRozvrzeni(*popisek));
    const int screen = vyskaTextu(popisek->grab().toImage());
    QVERIFY(laid > 0);
    QVERIFY2(std::abs(screen - laid * faktor) <= faktor + 1,
        qPrintable(QStringLiteral("type %1 px as laid out, %2 px on the screen").arg(laid).arg(screen)));
    if (formular == Form6) {
        // Enlarged, the board keeps the projector's colours: the same ones,
        // in the same share of its area.
        const QImage laidOut = priRozvrzeni(*Form6);
        const QImage screenImage = obraz.toImage();
        for (const QColor& barva : { QColor(Qt::white), QColor(128, 0, 0) }) {
            const auto podil = [&barva](const QImage& i) {
                qsizetype n = 0;
                for (int y = 0; y < i.height(); ++y)
                    for (int x = 0; x < i.width(); ++x)
                        n += i.pixelColor(x, y) == barva;
                return double(n) / (qsizetype(i.width()) * i.height());
            };
            QVERIFY2(std::abs(podil(laidOut) - podil(screenImage)) < 0.02, qPrintable(barva.name()));
        }
        Form6->Hide();
    }
}

void TestZvetseni::obrazZatacky()
{
    QApplication::processEvents();
    const double podil = podilBloku(*Form1->Image1);
    QVERIFY2(podil >= 0.999, qPrintable(QString::number(podil)));
}

void TestZvetseni::prubehZavodu()
{
    int priblizeni = 0;
    ModalniScenar scenar;
    scenar.potom(oknaHry().prubehZavodu, [&](platforma::Formular& f) {
        priblizeni = platforma::priblizeni(f);
        f.Close();
    });
    oknaHry().prubehZavodu->naplnAZobraz();
    overScenar(scenar);
    QCOMPARE(priblizeni, 100);
}

QTEST_MAIN(TestZvetseni)
#include "test_zvetseni.moc"
