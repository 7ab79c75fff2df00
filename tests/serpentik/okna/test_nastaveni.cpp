// SPDX-License-Identifier: MIT
// The race settings: the player-count dialog with the name boxes it puts on
// the player-names window, and the number-of-curves dialog. The title-bar
// close box cancels either dialog.

#include "prostredihry.h"

#include <QLineEdit>

using namespace testhry;

namespace {

// Collects the texts of name boxes 1 to 15, in order, that exist and would be visible on the names
// window. Slots with no box are skipped, and isVisibleTo works even while the window is closed.
QStringList viditelnaJmena()
{
    QStringList jmena;
    for (int k = 1; k <= 15; ++k) {
        if (Form3->jmena[k] && Form3->jmena[k]->isVisibleTo(Form3))
            jmena << Form3->jmena[k]->text();
    }
    return jmena;
}

// Types into a number field as a user would, replacing its text.
void napisDoPole(platforma::CiselnePole* pole, const QString& text)
{
    // The field takes the focus so that it loses the focus again when OK is clicked. patnactHracu
    // relies on this to see 99 brought back to 15. Selecting all and pressing Delete empties the
    // field before typing, so an empty text leaves the field empty.
    pole->setFocus();
    pole->lineEdit()->selectAll();
    QTest::keyClick(pole->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(pole->lineEdit(), text);
}

} // namespace

// The slots open the settings dialogs through the main window's menu actions and drive them in
// ModalniScenar steps. They check geometry, focus, the name boxes on the names window, and what
// the race keeps.
class TestNastaveni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void okna_data();
    void okna();
    void ovladace_data();
    void ovladace();
    void menuOteviraDialogy();
    void petPakTriHraci();
    void stejnyPocetZnovuOdPlayer1();
    void patnactHracu();
    void krizekPoctuHracuNicNemeni();
    void jmenaPriZavreni_data();
    void jmenaPriZavreni();
    void pocetZatacek_data();
    void pocetZatacek();
    void krizekPoctuZatacekNicNemeni();

private:
    // The environment is prepared once in initTestCase.
    ProstrediHry m_hra;
};

void TestNastaveni::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

// Only the error list is reset. The number of players and curves stays as the previous slot left
// it, unless a slot sets it itself.
void TestNastaveni::init() { m_hra.chyby.clear(); }

void TestNastaveni::okna_data()
{
    QTest::addColumn<int>("cislo");
    QTest::addColumn<QString>("titulek");
    // ram holds the window's position and its outer size as vnejsiVelikost reports it.
    QTest::addColumn<QRect>("ram");
    QTest::addRow("player count") << 2 << "Počet Hráčů" << QRect(192, 107, 277, 194);
    QTest::addRow("player names") << 3 << "Players" << QRect(190, 19, 275, 670);
    QTest::addRow("number of curves") << 4 << "Počet zatáček" << QRect(192, 109, 277, 219);
}

void TestNastaveni::okna()
{
    QFETCH(int, cislo);
    QFETCH(QString, titulek);
    QFETCH(QRect, ram);
    // Picks the window by its number, 2 or 3. Any other number falls to Form4.
    platforma::Formular* okno = cislo == 2 ? static_cast<platforma::Formular*>(Form2)
        : cislo == 3                       ? static_cast<platforma::Formular*>(Form3)
                                           : static_cast<platforma::Formular*>(Form4);
    QCOMPARE(okno->windowTitle(), titulek);
    QCOMPARE(okno->pos(), ram.topLeft());
    QCOMPARE(okno->vnejsiVelikost(), ram.size());
    // Sizeable, with the game's icon.
    QVERIFY(okno->minimumSize() != okno->maximumSize());
    QVERIFY(!okno->windowIcon().isNull());
    QCOMPARE(okno->font().pixelSize(), 11);
}

void TestNastaveni::ovladace_data()
{
    QTest::addColumn<QWidget*>("ovladac");
    QTest::addColumn<QRect>("misto");
    QTest::addRow("player count field") << static_cast<QWidget*>(Form2->SpinEdit1) << QRect(88, 40, 81, 22);
    QTest::addRow("player count OK") << static_cast<QWidget*>(Form2->Button1) << QRect(88, 104, 73, 41);
    QTest::addRow("player names OK") << static_cast<QWidget*>(Form3->Button1) << QRect(88, 616, 75, 25);
    QTest::addRow("curves field") << static_cast<QWidget*>(Form4->SpinEdit1) << QRect(96, 48, 81, 22);
    QTest::addRow("curves OK") << static_cast<QWidget*>(Form4->Button1) << QRect(88, 112, 75, 25);
}

void TestNastaveni::ovladace()
{
    QFETCH(QWidget*, ovladac);
    QFETCH(QRect, misto);
    QCOMPARE(ovladac->geometry(), misto);
    // Only push buttons also have their caption checked.
    if (auto* tlacitko = qobject_cast<QPushButton*>(ovladac))
        QCOMPARE(tlacitko->text(), QStringLiteral("OK"));
}

void TestNastaveni::menuOteviraDialogy()
{
    QWidget* zaostrenoHraci = nullptr;
    QWidget* zaostrenoZatacky = nullptr;
    bool modalni = false;
    ModalniScenar scenar;
    scenar
        .potom(Form2,
            [&](platforma::Formular& okno) {
                zaostrenoHraci = Form2->focusWidget();
                modalni = okno.windowModality() == Qt::ApplicationModal;
                okno.close();
            })
        .potom(Form4, [&](platforma::Formular& okno) {
            zaostrenoZatacky = Form4->focusWidget();
            okno.close();
        });
    // Each action runs its dialog to the end before returning, so the scenario meets Form2 first
    // and then Form4.
    Form1->EditaceHr1->trigger();
    Form1->Poetzatek1->trigger();
    overScenar(scenar);
    QVERIFY(modalni);
    // Tab order: OK first in the player-count dialog, the field first in the
    // number-of-curves dialog.
    QCOMPARE(zaostrenoHraci, static_cast<QWidget*>(Form2->Button1));
    QCOMPARE(zaostrenoZatacky, static_cast<QWidget*>(Form4->SpinEdit1));
}

void TestNastaveni::petPakTriHraci()
{
    // Five players are set first, then three, so the names window already has five boxes when the
    // count drops to three.
    for (int pocet : { 5, 3 }) {
        ModalniScenar scenar;
        QStringList naOkne;
        scenar
            .potom(Form2,
                [&](platforma::Formular&) {
                    napisDoPole(Form2->SpinEdit1, QString::number(pocet));
                    Form2->Button1->click();
                })
            .potom(Form3, [&](platforma::Formular&) {
                naOkne = viditelnaJmena();
                Form3->Button1->click();
            });
        Form1->EditaceHr1->trigger();
        overScenar(scenar);
        QCOMPARE(Form1->zavod.pocetHracu(), pocet);
        QCOMPARE(naOkne.size(), pocet);
    }
    QCOMPARE(viditelnaJmena(), QStringList({ "Player1", "Player2", "Player3" }));
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(Form3->jmena[k]->parentWidget(), Form3->klient());
        // The boxes stand 30 px apart, starting at y = 30; box 3, for example, is at (50, 90).
        QCOMPARE(Form3->jmena[k]->pos(), QPoint(50, 30 * k));
        QCOMPARE(Form3->jmena[k]->width(), 121);
        QCOMPARE(Form3->jmena[k]->text(), QStringLiteral("Player%1").arg(k));
    }
    // Boxes 4 and 5 are kept for later but hidden; their names take no part.
    QVERIFY(Form3->jmena[4] && Form3->jmena[5]);
    QVERIFY(!Form3->jmena[4]->isVisibleTo(Form3));
    // No box 6 was ever made, and name 6 reads as an empty string.
    QVERIFY(!Form3->jmena[6]);
    QCOMPARE(Form1->zavod.jmeno(3), QStringLiteral("Player3"));
    QCOMPARE(Form1->zavod.jmeno(6), QString());
    // Five line edits remain on the client area: the three shown and the two hidden.
    QCOMPARE(Form3->klient()->findChildren<QLineEdit*>().size(), 5);
}

void TestNastaveni::stejnyPocetZnovuOdPlayer1()
{
    nastavHrace({ QStringLiteral("Adam"), QStringLiteral("Běla") });
    QCOMPARE(Form1->zavod.jmeno(2), QStringLiteral("Běla"));
    ModalniScenar scenar;
    QStringList naOkne;
    // Confirming the same count of 2 refills the boxes with Player1 and Player2 instead of keeping
    // Adam and Běla.
    scenar.potom(Form2, [](platforma::Formular&) { Form2->Button1->click(); })
        .potom(Form3, [&](platforma::Formular&) {
            naOkne = viditelnaJmena();
            Form3->Button1->click();
        });
    Form1->EditaceHr1->trigger();
    overScenar(scenar);
    QCOMPARE(naOkne, QStringList({ "Player1", "Player2" }));
    QCOMPARE(Form1->zavod.pocetHracu(), 2);
}

void TestNastaveni::patnactHracu()
{
    ModalniScenar scenar;
    scenar
        .potom(Form2,
            [](platforma::Formular&) {
                napisDoPole(Form2->SpinEdit1, QStringLiteral("99"));
                Form2->Button1->click();
            })
        .potom(Form3, [](platforma::Formular&) { Form3->Button1->click(); });
    Form1->EditaceHr1->trigger();
    overScenar(scenar);
    // 99 is brought back to 15 when the field loses the focus.
    QCOMPARE(Form2->SpinEdit1->hodnota(), 15);
    QCOMPARE(Form1->zavod.pocetHracu(), 15);
    // Box 15 sits at y = 30 × 15 = 450 and stays above the OK button.
    QCOMPARE(Form3->jmena[15]->pos(), QPoint(50, 450));
    QVERIFY(Form3->jmena[15]->geometry().bottom() < Form3->Button1->y());
    QCOMPARE(viditelnaJmena().size(), 15);
}

void TestNastaveni::krizekPoctuHracuNicNemeni()
{
    nastavHrace({ QStringLiteral("Adam"), QStringLiteral("Běla"), QStringLiteral("Cecil") });
    ModalniScenar scenar;
    scenar.potom(Form2, [](platforma::Formular& okno) {
        napisDoPole(Form2->SpinEdit1, QStringLiteral("7"));
        okno.close();
    });
    Form1->EditaceHr1->trigger();
    overScenar(scenar);
    // No names window, no new boxes, the count as before.
    QCOMPARE(scenar.zobrazena().size(), 1);
    QCOMPARE(Form2->SpinEdit1->hodnota(), 3);
    QCOMPARE(Form1->zavod.pocetHracu(), 3);
    QCOMPARE(viditelnaJmena(), QStringList({ "Adam", "Běla", "Cecil" }));
}

void TestNastaveni::jmenaPriZavreni_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addRow("OK") << true;
    QTest::addRow("close box") << false;
}

// The names window edits a copy, which the race takes when the window
// closes: by OK or by its close box, the names typed are the race's, as when
// the race read the boxes themselves.
void TestNastaveni::jmenaPriZavreni()
{
    QFETCH(bool, ok);
    nastavHrace({ QStringLiteral("Adam"), QStringLiteral("Běla") });
    ModalniScenar scenar;
    QStringList predOk;
    // krokPoctuHracu(2) confirms a count of 2, which resets the names to Player1 and Player2. This
    // is why predOk expects those names rather than Adam and Běla.
    scenar.potom(Form2, krokPoctuHracu(2)).potom(Form3, [&](platforma::Formular& okno) {
        Form3->jmena[1]->setText(QStringLiteral("Cyril"));
        Form3->jmena[2]->setText(QStringLiteral("Dana"));
        // Nothing reaches the race while the window is open.
        predOk << Form1->zavod.jmeno(1) << Form1->zavod.jmeno(2);
        if (ok)
            Form3->Button1->click();
        else
            okno.close();
    });
    Form1->EditaceHr1->trigger();
    overScenar(scenar);
    QCOMPARE(predOk, QStringList({ "Player1", "Player2" }));
    const QStringList jmena { Form1->zavod.jmeno(1), Form1->zavod.jmeno(2) };
    QCOMPARE(jmena, QStringList({ "Cyril", "Dana" }));
    QCOMPARE(Form1->zavod.pocetHracu(), 2);
    // The boxes lie on the names window, which made them.
    QCOMPARE(Form3->jmena[1]->parentWidget(), Form3->klient());
}

void TestNastaveni::pocetZatacek_data()
{
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<int>("pocet");
    QTest::addRow("3") << "3" << 3;
    QTest::addRow("12") << "12" << 12;
    QTest::addRow("30") << "30" << 30;
    QTest::addRow("2 is raised to 3") << "2" << 3;
    QTest::addRow("31 is lowered to 30") << "31" << 30;
    // The field holds at most three characters, so "1234" leaves 123, which is then lowered to 30.
    QTest::addRow("at most 3 characters") << "1234" << 30;
    QTest::addRow("empty reads as 3") << "" << 3;
}

void TestNastaveni::pocetZatacek()
{
    QFETCH(QString, napsano);
    QFETCH(int, pocet);
    // The count starts at 17, which differs from every expected result, so each row shows a real
    // change.
    nastavZatacky(17);
    ModalniScenar scenar;
    scenar.potom(Form4, [&](platforma::Formular&) {
        napisDoPole(Form4->SpinEdit1, napsano);
        Form4->Button1->click();
    });
    Form1->Poetzatek1->trigger();
    overScenar(scenar);
    QCOMPARE(Form1->zavod.pocetZatacek(), pocet);
    QCOMPARE(Form4->SpinEdit1->hodnota(), pocet);
}

void TestNastaveni::krizekPoctuZatacekNicNemeni()
{
    nastavZatacky(5);
    ModalniScenar scenar;
    scenar.potom(Form4, [](platforma::Formular& okno) {
        napisDoPole(Form4->SpinEdit1, QStringLiteral("9"));
        okno.close();
    });
    Form1->Poetzatek1->trigger();
    overScenar(scenar);
    QCOMPARE(Form1->zavod.pocetZatacek(), 5);
    // The field went back too, so curve 5 is still the one marked last.
    QCOMPARE(Form4->SpinEdit1->hodnota(), 5);
    Losovani losovani;
    losovani.zatacka(100, 0, 30);
    // With the count still 5, curve 5 of a drawn race is labelled as the last curve.
    const ZatackaZavodu zatacka(5);
    QCOMPARE(Form1->cisloZ->text(), QStringLiteral("5-POSLEDNÍ"));
}

QTEST_MAIN(TestNastaveni)
#include "test_nastaveni.moc"
