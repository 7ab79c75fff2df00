// SPDX-License-Identifier: MIT
// The simulator under the palette a dark desktop theme hands to Qt: it keeps
// the same fixed light colours as the game (black text on the light grey
// face), so every text stays readable.

#include "ciselnepole.h"
#include "oknaklouzadla.h"
#include "paleta.h"
#include "vzhled.h"

#include <QApplication>
#include <QMenuBar>
#include <QtTest>

// Checks that each named control of the main window and the time-step dialog stays readable
// against the background it expects while a dark palette is the application palette. initTestCase
// installs the dark palette before any row runs, and cleanupTestCase restores the classic one.
// Each data row names a control by key and gives its expected background: the classic button face,
// white for the spin field, or an invalid colour where the style draws the control. citelnost
// grabs the control's window, measures the control's rectangle in that image and passes the result
// to overCitelnost.
class TestOknoTema : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void citelnost_data();
    void citelnost();
};

void TestOknoTema::initTestCase()
{
    platforma::Aplikace::pripravProstredi();
    QApplication::setPalette(vzhled::tmavaPaleta());
}

void TestOknoTema::cleanupTestCase() { QApplication::setPalette(platforma::klasickaPaleta()); }

void TestOknoTema::citelnost_data()
{
    QTest::addColumn<QString>("ovladac");
    QTest::addColumn<QColor>("pozadi"); // invalid: a control drawn by the style
    // The face colour comes from the classic palette rather than the dark one now applied, so
    // these rows require the windows to keep their light face.
    const QColor plocha = platforma::klasickaPaleta().color(QPalette::Button);
    QTest::addRow("alfa=") << "Label3" << plocha;
    QTest::addRow("angle") << "stupne" << plocha;
    QTest::addRow("tan alfa=") << "Label6" << plocha;
    QTest::addRow("F1 (N) =") << "Label1" << plocha;
    QTest::addRow("acceleration") << "zrychleni" << plocha;
    QTest::addRow("Start") << "Button5" << QColor();
    QTest::addRow("angle +") << "Button1" << QColor();
    QTest::addRow("menu bar") << "menu" << plocha;
    QTest::addRow("time step dialog: label") << "dt.Label1" << plocha;
    QTest::addRow("time step dialog: field") << "dt.SpinEdit1" << QColor(255, 255, 255);
    QTest::addRow("time step dialog: OK") << "dt.Button1" << QColor();
}

void TestOknoTema::citelnost()
{
    QFETCH(QString, ovladac);
    QFETCH(QColor, pozadi);
    OknaKlouzadla okna;
    // The dialog is shown so its controls appear in a grab, and hidden again at the end so the
    // next row starts without it.
    Form2->Show();
    const QHash<QString, QWidget*> ovladace = {
        { "Label3", Form1->Label3 },
        { "stupne", Form1->stupne },
        { "Label6", Form1->Label6 },
        { "Label1", Form1->Label1 },
        { "zrychleni", Form1->zrychleni },
        { "Button5", Form1->Button5 },
        { "Button1", Form1->Button1 },
        { "menu", Form1->menu() },
        { "dt.Label1", Form2->Label1 },
        { "dt.SpinEdit1", Form2->SpinEdit1 },
        { "dt.Button1", Form2->Button1 },
    };
    // An unknown key yields nullptr from value(), which the QVERIFY below turns into a failure
    // instead of a dereference.
    QWidget* w = ovladace.value(ovladac);
    QVERIFY(w);
    // The whole window is grabbed and the control's origin mapped into it, so a control at (10,
    // 20) within its window is measured at those pixels.
    const QImage obraz = w->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const vzhled::Ctenost ctenost
        = vzhled::ctenost(obraz, QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()));
    vzhled::overCitelnost(ctenost, pozadi);
    Form2->Hide();
}

QTEST_MAIN(TestOknoTema)
#include "test_tema.moc"
