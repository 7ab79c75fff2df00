// SPDX-License-Identifier: MIT
// The menu commands: the time-step dialog through the modal seam, and
// "Konec" through the program-end seam.

#include "casovac.h"
#include "ciselnepole.h"
#include "klavesovyskript.h"
#include "modalniscenar.h"
#include "oknaklouzadla.h"

#include <QtTest>
#include <memory>

class TestOknoMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogDt();
    void okNastaviDt_data();
    void okNastaviDt();
    void dtZKlavesnice_data();
    void dtZKlavesnice();
    void zavreniBezOkNechaDt();
    void konec();
    void konecBehemSkluzu();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknoMenu::initTestCase() { platforma::Aplikace::pripravProstredi(); }

void TestOknoMenu::init() { m_okna = std::make_unique<OknaKlouzadla>(); }

void TestOknoMenu::cleanup()
{
    // Errors the windows recorded during the test are checked before the windows are destroyed, so
    // a failing test lists them.
    QVERIFY2(m_okna->chyby.isEmpty(), qPrintable(m_okna->chyby.join(", ")));
    m_okna.reset();
}

void TestOknoMenu::dialogDt()
{
    QCOMPARE(Form2->Label1->text(), QStringLiteral("dt="));
    QCOMPARE(Form2->Label1->pos(), QPoint(32, 48));
    QVERIFY(Form2->Label1->font().bold());
    QCOMPARE(Form2->Label1->font().pixelSize(), 16);
    QCOMPARE(Form2->Label2->text(), QStringLiteral("1/100 s"));
    QCOMPARE(Form2->Label2->pos(), QPoint(144, 48));
    QVERIFY(Form2->Label2->font().bold());
    QCOMPARE(Form2->SpinEdit1->geometry(), QRect(72, 48, 65, 22));
    QCOMPARE(Form2->SpinEdit1->minimum(), 1);
    QCOMPARE(Form2->SpinEdit1->maximum(), 100);
    // The field counts hundredths of a second, so 20 matches the 200 ms time step the main window
    // starts with.
    QCOMPARE(Form2->SpinEdit1->hodnota(), 20);
    QCOMPARE(Form2->Button1->text(), QStringLiteral("OK"));
    QCOMPARE(Form2->Button1->geometry(), QRect(72, 96, 57, 25));

    bool fokusVPoli = false;
    // The scenario's step runs when Form2 is shown modally, and the checks after trigger rely on
    // that step having run and closed the dialog.
    ModalniScenar scenar;
    scenar.potom(Form2, [&](platforma::Formular& okno) {
        // Focus is read inside the step, while the dialog is still open.
        fokusVPoli = okno.focusWidget() == Form2->SpinEdit1;
        okno.Close();
    });
    Form1->Nastavendt1->trigger();
    QVERIFY2(scenar.chyby().isEmpty(), qPrintable(scenar.chyby().join(", ")));
    QVERIFY(scenar.hotovo());
    QVERIFY(fokusVPoli);
    QVERIFY(!Form2->isVisible());
}

void TestOknoMenu::okNastaviDt_data()
{
    QTest::addColumn<QString>("napsano");
    // Each hundredth in the field is 10 ms of dt, so typing "5" gives 50.
    QTest::addColumn<int>("dt"); // ms

    QTest::addRow("100 hundredths") << "100" << 1000;
    QTest::addRow("5 hundredths") << "5" << 50;
    QTest::addRow("1, the smallest") << "1" << 10;
    QTest::addRow("empty reads as 1") << "" << 10;
    QTest::addRow("above the range, brought to 100") << "150" << 1000;
}

void TestOknoMenu::okNastaviDt()
{
    QFETCH(QString, napsano);
    ModalniScenar scenar;
    scenar.potom(Form2, [&](platforma::Formular&) {
        // The shown 20 is selected and deleted first, so the typed text stands alone in the field
        // and is not mixed with the old number.
        QLineEdit* radek = Form2->SpinEdit1->lineEdit();
        radek->selectAll();
        radek->del();
        QTest::keyClicks(radek, napsano);
        // Clicking OK is what applies the field's value to the main window.
        Form2->Button1->click();
    });
    Form1->Nastavendt1->trigger();
    QVERIFY2(scenar.chyby().isEmpty(), qPrintable(scenar.chyby().join(", ")));
    // QTEST compares the time step with the dt column of the current row.
    QTEST(Form1->casovyKrok(), "dt");
    QVERIFY(!Form2->isVisible());
}

void TestOknoMenu::dtZKlavesnice_data()
{
    QTest::addColumn<QString>("klavesy");
    QTest::addColumn<int>("dt"); // ms
    // The field shows 20 when the dialog opens.
    QTest::addRow("typed replaces the number shown") << "10<Enter>" << 100;
    QTest::addRow("Enter alone keeps it") << "<Enter>" << 200;
    QTest::addRow("one digit") << "5<Enter>" << 50;
    QTest::addRow("above the range, brought to 100") << "150<Enter>" << 1000;
    QTest::addRow("to OK and Enter") << "1<Tab><Enter>" << 10;
    // The field counts whole hundredths: a decimal is never merged into them.
    QTest::addRow("2,5 hundredths are 2") << "2,5<Enter>" << 20;
    QTest::addRow("0,2 reads as 0, brought to 1") << "0,2<Enter>" << 10;
}

void TestOknoMenu::dtZKlavesnice()
{
    QFETCH(QString, klavesy);
    ModalniScenar scenar;
    // The row's keys go to Form2 as typed; each row ends in <Enter>, and the dialog must be closed
    // afterwards, as the last check shows.
    scenar.potom(Form2, [&](platforma::Formular&) { napis(Form2, klavesy); });
    Form1->Nastavendt1->trigger();
    QVERIFY2(scenar.chyby().isEmpty(), qPrintable(scenar.chyby().join(", ")));
    QTEST(Form1->casovyKrok(), "dt");
    QVERIFY(!Form2->isVisible());
}

void TestOknoMenu::zavreniBezOkNechaDt()
{
    ModalniScenar scenar;
    scenar
        .potom(Form2,
            [](platforma::Formular& okno) {
                // The value is set, but the dialog is closed without OK, so casovyKrok stays 200.
                Form2->SpinEdit1->nastavHodnotu(50);
                okno.Close();
            })
        .potom(Form2, [](platforma::Formular& okno) {
            // The field keeps the value between showings.
            QCOMPARE(Form2->SpinEdit1->hodnota(), 50);
            okno.Close();
        });
    Form1->Nastavendt1->trigger();
    // Checked between the two showings: the first close alone must not change dt.
    QCOMPARE(Form1->casovyKrok(), 200);
    Form1->Nastavendt1->trigger();
    QVERIFY2(scenar.chyby().isEmpty(), qPrintable(scenar.chyby().join(", ")));
    QVERIFY(scenar.hotovo());
    QCOMPARE(Form1->casovyKrok(), 200);
}

void TestOknoMenu::konec()
{
    Form1->Konec1->trigger();
    // ukonceni counts the calls through the program-end seam, and exactly one is expected.
    QCOMPARE(m_okna->ukonceni, 1);
    QVERIFY(!Form1->isVisible());
}

void TestOknoMenu::konecBehemSkluzu()
{
    // Four presses of Button1 raise the angle to 30°, where the block slides, so Button5 starts a
    // slide with Timer1 running.
    for (int i = 0; i < 4; ++i)
        Form1->Button1->click();
    Form1->Button5->click();
    // One tick is run by hand so the slide is under way when Konec is chosen.
    Form1->Timer1Timer();
    QVERIFY(Form1->Timer1->zapnuto());
    // Konec stays enabled during the slide, unlike the buttons that Start switches off.
    QVERIFY(Form1->Konec1->isEnabled());

    Form1->Konec1->trigger();
    // Ending during a slide still reaches the seam exactly once.
    QCOMPARE(m_okna->ukonceni, 1);
}

QTEST_MAIN(TestOknoMenu)
#include "test_menu.moc"
