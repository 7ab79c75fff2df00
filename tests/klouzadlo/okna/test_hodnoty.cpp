// SPDX-License-Identifier: MIT
// The main window's layout and its value labels, driven through the real
// +/- buttons.

#include "casovac.h"
#include "oknaklouzadla.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>

namespace {

using PopisekOkna = platforma::Popisek* TForm1::*;

// Maps a member's name, as written in the data rows of popisky_data, to a pointer to that label
// member of TForm1, so one data-driven test can reach each label by name.
PopisekOkna popisekPodleJmena(const QString& jmeno)
{
    // Built once on the first call, as a function-local static, and then shared by every data row.
    static const QHash<QString, PopisekOkna> popisky {
        { "Label3", &TForm1::Label3 },
        { "stupne", &TForm1::stupne },
        { "Label5", &TForm1::Label5 },
        { "Label4", &TForm1::Label4 },
        { "soucinitel", &TForm1::soucinitel },
        { "Label6", &TForm1::Label6 },
        { "tangens", &TForm1::tangens },
        { "Label1", &TForm1::Label1 },
        { "sila1", &TForm1::sila1 },
        { "Label2", &TForm1::Label2 },
        { "treci_sila", &TForm1::treci_sila },
        { "Label8", &TForm1::Label8 },
        { "zrychleni", &TForm1::zrychleni },
        { "Label7", &TForm1::Label7 },
        { "Label9", &TForm1::Label9 },
        { "Label10", &TForm1::Label10 },
        { "Label11", &TForm1::Label11 },
        { "Label12", &TForm1::Label12 },
        { "Label13", &TForm1::Label13 },
        { "y", &TForm1::y },
        { "Label15", &TForm1::Label15 },
    };
    // An unknown name gives back a default-constructed, null member pointer, which popisky rejects
    // with QVERIFY(clen) before using it.
    return popisky.value(jmeno);
}

// One character per press: A / a angle + / -, F / f coefficient + / -.
void stiskni(const QString& tlacitka)
{
    // Each character is one click, in order. So "Af" is angle + followed by coefficient −, and a
    // row's result depends on that order.
    for (const QChar znak : tlacitka) {
        switch (znak.toLatin1()) {
        case 'A':
            Form1->Button1->click();
            break;
        case 'a':
            Form1->Button3->click();
            break;
        case 'F':
            Form1->Button2->click();
            break;
        case 'f':
            Form1->Button4->click();
            break;
        default:
            // QFAIL records the failure and returns from stiskni itself, so any presses after the
            // bad character are not made.
            QFAIL("unknown button");
        }
    }
}

} // namespace

// Checks the main window's fixed layout and menus, then the value labels after sequences of +/-
// presses. Each test function and each data row starts from a fresh OknaKlouzadla created in init.
class TestOknoHodnoty : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void okno();
    void popisky_data();
    void popisky();
    void tlacitka_data();
    void tlacitka();
    void menu();
    void pocatecniStav();
    void hodnotyPoTlacitkach_data();
    void hodnotyPoTlacitkach();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

// Runs once, before the first init, so the environment is ready before any windows are built.
void TestOknoHodnoty::initTestCase() { platforma::Aplikace::pripravProstredi(); }

void TestOknoHodnoty::init() { m_okna = std::make_unique<OknaKlouzadla>(); }

void TestOknoHodnoty::cleanup()
{
    // Any entry in chyby collected during a test fails it here, after the test body has run, and
    // the entries are listed joined by ", ".
    QVERIFY2(m_okna->chyby.isEmpty(), qPrintable(m_okna->chyby.join(", ")));
    m_okna.reset();
}

void TestOknoHodnoty::okno()
{
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Klouzadlo"));
    QCOMPARE(Form1->pos(), QPoint(250, 118));
    QCOMPARE(Form1->vnejsiVelikost(), QSize(869, 671));
    QCOMPARE(Form1->Image1->geometry(), QRect(32, 112, 500, 500));
    // Image1 sits in the client area returned by klient(), not directly on Form1, so its geometry
    // is measured from that area.
    QCOMPARE(Form1->Image1->parentWidget(), Form1->klient());
    QCOMPARE(Form2->windowTitle(), QStringLiteral("dt"));
    QCOMPARE(Form2->pos(), QPoint(277, 158));
    QCOMPARE(Form2->vnejsiVelikost(), QSize(231, 177));
    QVERIFY(!Form2->isVisible());
    QCOMPARE(platforma::Aplikace::hlavniFormular(), Form1);
    QCOMPARE(platforma::Aplikace::titulek(), QString());
}

// Each row names a label and gives its expected caption, position in the client area, pixel font
// height, weight and visibility as the window is first laid out.
void TestOknoHodnoty::popisky_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("misto");
    QTest::addColumn<int>("vyskaPisma"); // px
    QTest::addColumn<bool>("tucne");
    QTest::addColumn<bool>("viditelny");

    // Shorthand for a bold, 16 px, visible label. fromUtf8 keeps any non-ASCII captions intact.
    const auto velky = [](const char* jmeno, const char* text, QPoint misto) {
        QTest::addRow("%s", jmeno) << jmeno << QString::fromUtf8(text) << misto << 16 << true << true;
    };
    // Shorthand for a hidden, 11 px, non-bold label. Every caption passed to it is plain ASCII.
    const auto skryty = [](const char* jmeno, const char* text, QPoint misto) {
        QTest::addRow("%s (hidden)", jmeno) << jmeno << text << misto << 11 << false << false;
    };
    velky("Label3", "alfa=", { 16, 32 });
    velky("stupne", "10", { 72, 32 });
    // Written out in full because the degree sign is 16 px but not bold, which neither shorthand
    // expresses.
    QTest::addRow("Label5") << "Label5" << QStringLiteral("°") << QPoint(104, 32) << 16 << false << true;
    velky("Label4", "f=", { 32, 80 });
    velky("soucinitel", "0.2", { 64, 80 });
    velky("Label6", "tan alfa=", { 200, 32 });
    // The initial captions for tangens, sila1 and treci_sila use a decimal comma. Once the code
    // rewrites them, hodnotyPoTlacitkach expects a dot, as in "1.93".
    velky("tangens", "0,176", { 280, 32 });
    velky("Label1", "F1 (N) =", { 432, 32 });
    velky("sila1", "1,7", { 504, 32 });
    velky("Label2", "Ft  (N) =", { 432, 64 });
    velky("treci_sila", "1,93", { 504, 64 });
    velky("Label8", "a (ms^-2) =", { 608, 32 });
    velky("zrychleni", "0", { 712, 32 });
    skryty("Label7", "t (s)", { 560, 112 });
    skryty("Label9", "x(cm)", { 624, 112 });
    skryty("Label10", "y(cm)", { 688, 112 });
    skryty("Label11", "v (m*s^-1)", { 752, 112 });
    skryty("Label12", "0", { 560, 136 });
    skryty("Label13", "200", { 624, 136 });
    skryty("y", "35", { 688, 136 });
    skryty("Label15", "0", { 752, 136 });
}

void TestOknoHodnoty::popisky()
{
    QFETCH(QString, jmeno);
    QFETCH(int, vyskaPisma);
    QFETCH(bool, tucne);
    QFETCH(bool, viditelny);
    const PopisekOkna clen = popisekPodleJmena(jmeno);
    QVERIFY(clen);
    // Applies the member pointer to the live Form1 instance to get the actual label widget.
    const platforma::Popisek* popisek = Form1->*clen;

    QTEST(popisek->text(), "text");
    QTEST(popisek->pos(), "misto");
    QCOMPARE(popisek->parentWidget(), Form1->klient());
    QCOMPARE(popisek->font().pixelSize(), vyskaPisma);
    QCOMPARE(popisek->font().bold(), tucne);
    QCOMPARE(popisek->isVisible(), viditelny);
}

void TestOknoHodnoty::tlacitka_data()
{
    QTest::addColumn<int>("poradi");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<bool>("tucne");

    QTest::addRow("Button1 angle +") << 0 << "+" << QRect(136, 24, 15, 15) << true;
    QTest::addRow("Button3 angle -") << 1 << "-" << QRect(136, 40, 15, 15) << true;
    QTest::addRow("Button2 f +") << 2 << "+" << QRect(136, 72, 15, 15) << true;
    QTest::addRow("Button4 f -") << 3 << "-" << QRect(136, 88, 15, 15) << true;
    QTest::addRow("Button5 Start") << 4 << "Start" << QRect(200, 80, 73, 25) << false;
}

void TestOknoHodnoty::tlacitka()
{
    QFETCH(int, poradi);
    QFETCH(bool, tucne);
    // The list holds the expected tab order: angle +, angle −, f +, f −, Start. That is not the
    // numeric order of the names, and poradi indexes into it.
    const QList<platforma::Tlacitko*> vPoradi { Form1->Button1, Form1->Button3, Form1->Button2,
        Form1->Button4, Form1->Button5 };
    platforma::Tlacitko* tlacitko = vPoradi.at(poradi);

    QTEST(tlacitko->text(), "text");
    QTEST(tlacitko->geometry(), "geometrie");
    QCOMPARE(tlacitko->font().bold(), tucne);
    QCOMPARE(tlacitko->font().pixelSize(), 11);
    QVERIFY(tlacitko->isEnabled());
    // Tab order: each leads to the next control that takes the focus.
    if (poradi + 1 < vPoradi.size()) {
        // Widgets without Qt::TabFocus, such as the labels between the buttons, are skipped. Only
        // the next control that Tab would reach is compared. The last button has no successor to
        // check.
        QWidget* dalsi = tlacitko->nextInFocusChain();
        while (!(dalsi->focusPolicy() & Qt::TabFocus))
            dalsi = dalsi->nextInFocusChain();
        QCOMPARE(dalsi, vPoradi.at(poradi + 1));
    }
}

void TestOknoHodnoty::menu()
{
    // Only the two top-level menus of the menu bar are expected, in this order.
    const QList<QAction*> hlavni = Form1->menu()->actions();
    QCOMPARE(hlavni.size(), 2);
    QCOMPARE(hlavni.at(0)->text(), QStringLiteral("Aplikace"));
    QCOMPARE(hlavni.at(0)->menu(), Form1->Aplikace1);
    QCOMPARE(hlavni.at(1)->text(), QStringLiteral("Možnosti"));
    QCOMPARE(hlavni.at(1)->menu(), Form1->Monosti1);
    QCOMPARE(Form1->Aplikace1->actions(), QList<QAction*> { Form1->Konec1 });
    QCOMPARE(Form1->Konec1->text(), QStringLiteral("Konec"));
    QCOMPARE(Form1->Monosti1->actions(),
        (QList<QAction*> {
            Form1->Nastavendt1, Form1->Grafpohybu1, Form1->Vpoet1, Form1->Proprojektor1, Form1->Zvetseni1 }));
    QCOMPARE(Form1->Nastavendt1->text(), QStringLiteral("Nastavení dt"));
    QCOMPARE(Form1->Grafpohybu1->text(), QStringLiteral("Graf pohybu"));
    QCOMPARE(Form1->Proprojektor1->text(), QStringLiteral("Pro projektor"));
    QCOMPARE(Form1->Zvetseni1->text(), QStringLiteral("Zvětšení pro projektor"));
}

// Before any press or Start, both timers are off, and the timing and acceleration values hold
// their defaults.
void TestOknoHodnoty::pocatecniStav()
{
    QVERIFY(!Form1->Timer1->zapnuto());
    QVERIFY(!Form1->Timer2->zapnuto());
    QCOMPARE(Form1->Timer2->interval(), 500);
    QCOMPARE(Form1->zrychleniBloku(), 0.0);
    QCOMPARE(Form1->casovyKrok(), 200);
    // Nothing is drawn before the first Start.
    QCOMPARE(plocha().sirka(), 0);
}

// Each row begins at the layout's state of 10° and f = 0.2. Each A or a press moves the angle by
// 5°, and each F or f press moves f by 0.05. The forces match F1 = 9.81·sin α and Ft = f·9.81·cos
// α, as at 10°: 9.81·0.17365 ≈ 1.7 and 0.2·9.81·0.98481 ≈ 1.93.
void TestOknoHodnoty::hodnotyPoTlacitkach_data()
{
    QTest::addColumn<QString>("stisky"); // A / a angle + / -, F / f coefficient + / -
    QTest::addColumn<QString>("stupne");
    QTest::addColumn<QString>("soucinitel");
    QTest::addColumn<QString>("tangens");
    QTest::addColumn<QString>("zrychleni");
    QTest::addColumn<QString>("sila1");
    QTest::addColumn<QString>("treci_sila");

    // One press gives 15°. tan 15° = 0.268 > 0.2, so the block slides: a = 9.81·(0.2588 −
    // 0.2·0.9659) ≈ 0.644.
    QTest::addRow("15 deg") << "A"
                            << "15"
                            << "0.2"
                            << "0.268"
                            << "0.644"
                            << "2.54"
                            << "1.89";
    // Four presses: 10 + 4·5 = 30°. Then a = 9.81·(0.5 − 0.2·0.866) ≈ 3.206, and F1 = 9.81·0.5 ≈
    // 4.9.
    QTest::addRow("30 deg") << "AAAA"
                            << "30"
                            << "0.2"
                            << "0.577"
                            << "3.206"
                            << "4.9"
                            << "1.7";
    QTest::addRow("45 deg") << QString(7, 'A') << "45"
                            << "0.2"
                            << "1"
                            << "5.549"
                            << "6.93"
                            << "1.39";
    // Fifteen presses: 10 + 15·5 = 85°, the top of the range.
    QTest::addRow("85 deg") << QString(15, 'A') << "85"
                            << "0.2"
                            << "11.43"
                            << "9.602"
                            << "9.76"
                            << "0.17";
    // Five presses beyond the stop leave 85°, and the captions are still produced in the
    // rewritten, dotted form.
    QTest::addRow("angle + stops at 85, still rewrites") << QString(20, 'A') << "85"
                                                         << "0.2"
                                                         << "11.43"
                                                         << "9.602"
                                                         << "9.76"
                                                         << "0.17";
    // Three presses stop at 5° rather than going below it. tan 5° = 0.087 < 0.2, so friction holds
    // the block and a is 0.
    QTest::addRow("angle - stops at 5") << "aaa"
                                        << "5"
                                        << "0.2"
                                        << "0.087"
                                        << "0"
                                        << "0.85"
                                        << "1.95";
    // The coefficient "-" leaves tangens alone: the layout's "0,176" stays.
    QTest::addRow("f 0.15 keeps tangens caption") << "f"
                                                  << "10"
                                                  << "0.15"
                                                  << "0,176"
                                                  << "0.254"
                                                  << "1.7"
                                                  << "1.45";
    // Three presses give 0.15, 0.10 and then 0.05. At 10°, a = 9.81·(0.17365 − 0.05·0.98481) ≈
    // 1.22.
    QTest::addRow("f 0.05") << "fff"
                            << "10"
                            << "0.05"
                            << "0,176"
                            << "1.22"
                            << "1.7"
                            << "0.48";
    // Six presses still end at 0.05, the lower stop.
    QTest::addRow("f stops at 0.05") << "ffffff"
                                     << "10"
                                     << "0.05"
                                     << "0,176"
                                     << "1.22"
                                     << "1.7"
                                     << "0.48";
    // f = 0.25 exceeds tan 10°, so a is 0. Ft = 0.25·9.81·cos 10° ≈ 2.41.
    QTest::addRow("f + rewrites tangens") << "F"
                                          << "10"
                                          << "0.25"
                                          << "0.176"
                                          << "0"
                                          << "1.7"
                                          << "2.41";
    QTest::addRow("f - then f + rewrites tangens") << "fF"
                                                   << "10"
                                                   << "0.2"
                                                   << "0.176"
                                                   << "0"
                                                   << "1.7"
                                                   << "1.93";
    // Seventeen presses take f to 0.2 + 17·0.05 = 1.05. There is no stop at or below that value.
    QTest::addRow("f passes 1") << QString(17, 'F') << "10"
                                << "1.05"
                                << "0.176"
                                << "0"
                                << "1.7"
                                << "10.13";
    // The angle press has already rewritten tangens with a dot, so the later f − shows 0.268 for
    // 15°. Then a = 9.81·(0.2588 − 0.15·0.9659) ≈ 1.118.
    QTest::addRow("angle then f -: tangens of the angle") << "Af"
                                                          << "15"
                                                          << "0.15"
                                                          << "0.268"
                                                          << "1.118"
                                                          << "2.54"
                                                          << "1.42";
    // The values return to the layout's, but in the rewritten form, with dots instead of the
    // initial commas.
    QTest::addRow("10 deg, f 0.2 back from 15") << "Aa"
                                                << "10"
                                                << "0.2"
                                                << "0.176"
                                                << "0"
                                                << "1.7"
                                                << "1.93";
}

// Presses the buttons for this row, then compares each value label with the data column of the
// same name.
void TestOknoHodnoty::hodnotyPoTlacitkach()
{
    QFETCH(QString, stisky);
    stiskni(stisky);

    QTEST(Form1->stupne->text(), "stupne");
    QTEST(Form1->soucinitel->text(), "soucinitel");
    QTEST(Form1->tangens->text(), "tangens");
    QTEST(Form1->zrychleni->text(), "zrychleni");
    QTEST(Form1->sila1->text(), "sila1");
    QTEST(Form1->treci_sila->text(), "treci_sila");
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file rather than
// in a header.
QTEST_MAIN(TestOknoHodnoty)
#include "test_hodnoty.moc"
