// SPDX-License-Identifier: MIT
// The worked solution window "Výpočet skluzu": opened from "Možnosti →
// Výpočet", not modal, beside the main window; it follows the +/- buttons
// and the time-step dialog while it is open, and Esc or "Zavřít" closes it.
// The numbers it must show are worked out here with this file's own
// formulas (g = 9.81 m/s², forces of a 9.8 N weight).

#include "Unit4.h"
#include "ciselnepole.h"
#include "cisla.h"
#include "modalniscenar.h"
#include "obrazovka.h"
#include "oknaklouzadla.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

QString desetinne(double x, int mist)
{
    return QString::number(x, 'f', mist).replace(QLatin1Char('.'), platforma::desetinnyOddelovac());
}

// "0.20" -> "0.2", "1.000" -> "1".
QString bezNul(QString text)
{
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(platforma::desetinnyOddelovac()))
        text.chop(1);
    return text;
}

// What the text must say for the angle (degrees), f (hundredths) and dt (ms).
QStringList ocekavane(int stupne, int setinyF, int dt)
{
    const double alfa = stupne * std::numbers::pi / 180.0;
    const double f = setinyF / 100.0;
    const QString fText = bezNul(desetinne(f, 2));
    const QString dtText = bezNul(desetinne(dt / 1000.0, 3));
    QStringList radky {
        QStringLiteral("α = %1°, f = %2, krok animace Δt = %3 s").arg(stupne).arg(fText, dtText)
    };
    const bool klouze = std::tan(alfa) > f;
    if (klouze) {
        const double a = 9.81 * (std::sin(alfa) - f * std::cos(alfa));
        radky << QStringLiteral("takže těleso klouže") << desetinne(a, 3) + QStringLiteral(" m/s²");
    } else {
        radky << QStringLiteral("takže těleso zůstane v klidu");
    }
    return radky;
}

void stiskni(platforma::Tlacitko* tlacitko, int kolikrat)
{
    for (int i = 0; i < kolikrat; ++i)
        tlacitko->click();
}

void nastavDtDialogem(int setiny)
{
    ModalniScenar scenar;
    scenar.potom(Form2, [&](platforma::Formular&) {
        QLineEdit* radek = Form2->SpinEdit1->lineEdit();
        radek->selectAll();
        radek->del();
        QTest::keyClicks(radek, QString::number(setiny));
        Form2->Button1->click();
    });
    Form1->Nastavendt1->trigger();
    QVERIFY2(scenar.chyby().isEmpty(), qPrintable(scenar.chyby().join(", ")));
}

} // namespace

class TestOknoVypocet : public QObject {
    Q_OBJECT

private slots:
    void init() { m_okna = std::make_unique<OknaKlouzadla>(); }
    void cleanup()
    {
        QVERIFY(m_okna->chyby.isEmpty());
        m_okna.reset();
        platforma::nastavDostupnouPlochu(std::nullopt);
    }

    void otevreSeZNabidky();
    void sledujeParametry_data();
    void sledujeParametry();
    void prepisujeJenPriZmene_data();
    void prepisujeJenPriZmene();
    void zavreSe_data();
    void zavreSe();
    void neprekryva_data();
    void neprekryva();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknoVypocet::otevreSeZNabidky()
{
    QCOMPARE(Form1->Vpoet1->text(), QStringLiteral("Výpočet"));
    QVERIFY(Form1->Monosti1->actions().contains(Form1->Vpoet1));
    QVERIFY(!otevreno(Form4));
    Form1->Vpoet1->trigger();
    QVERIFY(Form4->isVisible());
    QVERIFY(!Form4->isModal());
    QCOMPARE(Form4->windowTitle(), QStringLiteral("Výpočet skluzu"));
    QCOMPARE(Form4->focusWidget(), Form4->Memo1);
    QCOMPARE(Form4->Memo1->font().pixelSize(), 24);
    for (const QString& radek : ocekavane(10, 20, 200))
        QVERIFY2(
            Form4->text().contains(radek), qPrintable(radek + QStringLiteral(" not in\n") + Form4->text()));
    // Beside the main window: its drawing area stays in view.
    const QRect kresba(Form1->Image1->mapToGlobal(QPoint(0, 0)), Form1->Image1->size());
    QVERIFY(!Form4->frameGeometry().intersects(kresba));
    // Not modal: the main window's buttons still work while it is open.
    Form1->Button1->click();
    QCOMPARE(Form1->stupne->text(), QStringLiteral("15"));
    QVERIFY(Form4->text().contains(QStringLiteral("α = 15°")));
}

void TestOknoVypocet::sledujeParametry_data()
{
    QTest::addColumn<int>("uhelNahoru"); // presses of the angle "+"
    QTest::addColumn<int>("uhelDolu");
    QTest::addColumn<int>("treniNahoru");
    QTest::addColumn<int>("treniDolu");
    QTest::addColumn<int>("setinyDt"); // typed into the dialog; 0 leaves it
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("setinyF");
    QTest::addColumn<int>("dt"); // ms

    QTest::addRow("30 deg, f 0.2") << 4 << 0 << 0 << 0 << 0 << 30 << 20 << 200;
    QTest::addRow("30 deg, f 0.25: still slides") << 4 << 0 << 1 << 0 << 0 << 30 << 25 << 200;
    QTest::addRow("10 deg, f 0.15: slides") << 0 << 0 << 0 << 1 << 0 << 10 << 15 << 200;
    QTest::addRow("5 deg, f 0.05 at the lower ends") << 0 << 2 << 0 << 4 << 0 << 5 << 5 << 200;
    QTest::addRow("45 deg, f 1: at rest") << 7 << 0 << 16 << 0 << 0 << 45 << 100 << 200;
    QTest::addRow("30 deg, dt 1 s from the dialog") << 4 << 0 << 0 << 0 << 100 << 30 << 20 << 1000;
    QTest::addRow("85 deg, dt 0.01 s") << 20 << 0 << 0 << 0 << 1 << 85 << 20 << 10;
}

void TestOknoVypocet::sledujeParametry()
{
    QFETCH(int, uhelNahoru);
    QFETCH(int, uhelDolu);
    QFETCH(int, treniNahoru);
    QFETCH(int, treniDolu);
    QFETCH(int, setinyDt);
    QFETCH(int, stupne);
    QFETCH(int, setinyF);
    QFETCH(int, dt);

    Form1->Vpoet1->trigger();
    const QString predtim = Form4->text();
    stiskni(Form1->Button1, uhelNahoru);
    stiskni(Form1->Button3, uhelDolu);
    stiskni(Form1->Button2, treniNahoru);
    stiskni(Form1->Button4, treniDolu);
    if (setinyDt > 0)
        nastavDtDialogem(setinyDt);
    QCOMPARE(Form1->casovyKrok(), dt);
    const QString text = Form4->text();
    QVERIFY(text != predtim);
    for (const QString& radek : ocekavane(stupne, setinyF, dt))
        QVERIFY2(text.contains(radek), qPrintable(radek + QStringLiteral(" not in\n") + text));
    // What the main window shows, the text shows too.
    if (Form1->zrychleniBloku() > 0)
        QVERIFY(text.contains(Form1->zrychleni->text()));

    // Closed, it does not follow; opened again, it shows the present values.
    Form4->Close();
    Form1->Button2->click();
    Form1->Vpoet1->trigger();
    QVERIFY(
        Form4->text().contains(QStringLiteral(", f = ") + Form1->soucinitel->text() + QStringLiteral(",")));
}

void TestOknoVypocet::prepisujeJenPriZmene_data()
{
    QTest::addColumn<int>("uhelNahoru"); // presses before the window opens
    QTest::addColumn<int>("treniDolu");
    QTest::addColumn<QString>("tlacitko"); // pressed while it is open
    QTest::addColumn<bool>("zmena");

    QTest::addRow("angle + at 85 deg") << 15 << 0 << "Button1" << false;
    QTest::addRow("angle - at 5 deg") << -1 << 0 << "Button3" << false;
    QTest::addRow("coefficient - at 0.05") << 0 << 3 << "Button4" << false;
    QTest::addRow("angle + at 80 deg") << 14 << 0 << "Button1" << true;
    QTest::addRow("coefficient - at 0.1") << 0 << 2 << "Button4" << true;
}

// The labels are rewritten by every press; the plane, and with it the
// worked solution, only changes when the press changes a setting.
void TestOknoVypocet::prepisujeJenPriZmene()
{
    QFETCH(int, uhelNahoru);
    QFETCH(int, treniDolu);
    QFETCH(QString, tlacitko);
    QFETCH(bool, zmena);
    stiskni(uhelNahoru < 0 ? Form1->Button3 : Form1->Button1, std::abs(uhelNahoru));
    stiskni(Form1->Button4, treniDolu);
    Form1->Vpoet1->trigger();
    const QString predtim = Form4->text();

    QSignalSpy zmenyRoviny(&Form1->parametryRoviny(), &klouzadlo::Rovina::zmenena);
    QSignalSpy prepsani(Form4->Memo1->document(), &QTextDocument::contentsChanged);
    auto* stisknout = tlacitko == QLatin1String("Button1") ? Form1->Button1
        : tlacitko == QLatin1String("Button3")             ? Form1->Button3
                                                           : Form1->Button4;
    stisknout->click();
    QCOMPARE(zmenyRoviny.count(), zmena ? 1 : 0);
    QCOMPARE(prepsani.isEmpty(), !zmena);
    QCOMPARE(Form4->text() != predtim, zmena);
    // The labels show the plane.
    QCOMPARE(Form1->stupne->text(), QString::number(Form1->parametryRoviny().alfaStupne()));
}

void TestOknoVypocet::zavreSe_data()
{
    QTest::addColumn<bool>("klavesou");
    QTest::addRow("Esc") << true;
    QTest::addRow("Zavřít") << false;
}

void TestOknoVypocet::zavreSe()
{
    QFETCH(bool, klavesou);
    Form1->Vpoet1->trigger();
    QVERIFY(Form4->isVisible());
    if (klavesou)
        QTest::keyClick(Form4->focusWidget(), Qt::Key_Escape);
    else
        Form4->Button1->click();
    QVERIFY(!Form4->isVisible());
    QVERIFY(Form1->isVisible());
    QCOMPARE(m_okna->ukonceni, 0);
}

void TestOknoVypocet::neprekryva_data()
{
    QTest::addColumn<QRect>("plocha"); // the work area
    QTest::addColumn<QPoint>("hlavniPred"); // the main window before it opens
    QTest::addColumn<QPoint>("hlavniSVypoctem"); // while it is open
    // The laid-out main window (250, 118), 869 x 671, moved up to fit where
    // the area is lower than 789.
    QTest::addRow("1366 x 728: the main window to the left edge")
        << QRect(0, 0, 1366, 728) << QPoint(250, 57) << QPoint(0, 57);
    QTest::addRow("1280 x 1024: the main window to the left edge")
        << QRect(0, 0, 1280, 1024) << QPoint(250, 118) << QPoint(0, 118);
    QTest::addRow("1920 x 1040: side by side")
        << QRect(0, 0, 1920, 1040) << QPoint(250, 118) << QPoint(250, 118);
    QTest::addRow("1024 x 738: into the main window's empty corner")
        << QRect(0, 0, 1024, 738) << QPoint(155, 67) << QPoint(0, 0);
}

// On a classroom screen's work area the window covers neither the drawing
// nor the controls, and the main window gets its place back when it closes.
void TestOknoVypocet::neprekryva()
{
    QFETCH(QRect, plocha);
    QFETCH(QPoint, hlavniPred);
    QFETCH(QPoint, hlavniSVypoctem);
    platforma::nastavDostupnouPlochu(plocha);
    Form1->Hide();
    Form1->Show();
    QCOMPARE(Form1->pos(), hlavniPred);

    Form1->Vpoet1->trigger();
    QApplication::processEvents();
    QCOMPARE(Form1->pos(), hlavniSVypoctem);
    const QRect vypocet = ramOkna(*Form4);
    QVERIFY(plocha.contains(vypocet));
    QVERIFY(plocha.contains(ramOkna(*Form1)));
    for (const auto& [nazev, w] : neprekryvat()) {
        for (const QRect& r : naObrazovce(w))
            QVERIFY2(!vypocet.intersects(r), qPrintable(nazev));
    }
    // The text and the button inside the window, the text readable.
    QVERIFY(Form4->klient()->rect().contains(Form4->Memo1->geometry()));
    QVERIFY(Form4->klient()->rect().contains(Form4->Button1->geometry()));
    QVERIFY(Form4->Memo1->height() >= 200);

    Form4->Close();
    QCOMPARE(Form1->pos(), hlavniPred);
}

QTEST_MAIN(TestOknoVypocet)
#include "test_vypocet.moc"
