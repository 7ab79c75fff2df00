// SPDX-License-Identifier: MIT
// Typing at a focused OK button that stands for a number field.

#include "aplikace.h"
#include "ciselnepole.h"
#include "formular.h"
#include "klavesovyskript.h"
#include "ovladace.h"
#include "psanidopole.h"

#include <QtTest>

using namespace platforma;

namespace {

// The dialog keeps focus on OK and sends the typing to the number field, which runs from 1 to 360
// and starts at 42. Each OK click appends the field's value, so a test can see every confirmation
// in order.
class Dialog : public Formular {
public:
    Dialog()
        : Formular(QStringLiteral("Rychlost"), Okraj::JenZaviraci)
    {
        nastavRam(100, 100, 288, 276);
        pole = new CiselnePole(klient(), 104, 96, 89, 22, 1, 360, 42);
        ok = new Tlacitko(klient(), QStringLiteral("OK"), 104, 144, 81, 49);
        napoj(ok, this, &Dialog::OKClick);
        nastavPoradi({ ok, pole });
        // Keys typed while OK has focus go to the field, while OK keeps the focus.
        presmerujPsani(ok, pole);
    }
    void OKClick() { ulozene << pole->hodnota(); }

    CiselnePole* pole;
    Tlacitko* ok;
    QList<int> ulozene;
};

} // namespace

class TestPsani : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void klavesy_data();
    void klavesy();
    void mysPoPsani();
    void zkratkyZustavajiOknu();

private:
    void ukaz(Dialog& dialog);
};

void TestPsani::initTestCase() { Aplikace::pripravProstredi(); }

// The key scripts are typed at whatever has focus, so each test needs the dialog active with OK
// focused.
void TestPsani::ukaz(Dialog& dialog)
{
    dialog.Show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.focusWidget(), dialog.ok);
}

void TestPsani::klavesy_data()
{
    QTest::addColumn<QString>("skript");
    QTest::addColumn<QList<int>>("ulozene");
    // The first digit replaces the number shown, as in "120" giving 120 rather than 42120. A first
    // backspace edits it instead: "<BS>7" turns 42 into 4 and then 47.
    QTest::addRow("typed number and Enter") << "120<Enter>" << QList<int> { 120 };
    QTest::addRow("Enter alone accepts the number shown") << "<Enter>" << QList<int> { 42 };
    QTest::addRow("Space alone accepts the number shown") << "<Space>" << QList<int> { 42 };
    QTest::addRow("typed number and Space") << "75<Space>" << QList<int> { 75 };
    QTest::addRow("above the range stores the maximum") << "999<Enter>" << QList<int> { 360 };
    QTest::addRow("zero stores the minimum") << "0<Enter>" << QList<int> { 1 };
    QTest::addRow("backspace corrects a digit") << "12<BS>5<Enter>" << QList<int> { 15 };
    QTest::addRow("backspace first edits the number shown") << "<BS>7<Enter>" << QList<int> { 47 };
    QTest::addRow("arrow up steps the number shown") << "<U><U><Enter>" << QList<int> { 44 };
    QTest::addRow("arrow down after typing") << "50<D><Enter>" << QList<int> { 49 };
    QTest::addRow("left arrow moves the cursor") << "5<L>1<Enter>" << QList<int> { 15 };
    QTest::addRow("delete after left arrow") << "123<L><Del><Enter>" << QList<int> { 12 };
    QTest::addRow("letters go nowhere") << "1x2<Enter>" << QList<int> { 12 };
    // After each confirmation the next digit starts a new number. Enter alone then stores the 95
    // still shown.
    QTest::addRow("each entry starts afresh") << "120<Enter>95<Enter><Enter>" << QList<int> { 120, 95, 95 };
    QTest::addRow("typing in the field itself") << "<Tab>3<Tab><Enter>" << QList<int> { 3 };
    // Whole numbers only: a separator and the digits after it are dropped.
    QTest::addRow("decimal comma drops the decimals") << "97,5<Enter>" << QList<int> { 97 };
    QTest::addRow("decimal point drops the decimals") << "97.5<Enter>" << QList<int> { 97 };
    // A separator typed first clears 42, and its decimals are dropped. The empty field then reads
    // as the minimum of 1.
    QTest::addRow("separator first replaces the number shown") << ",5<Enter>" << QList<int> { 1 };
    QTest::addRow("a second separator drops on") << "1,,2<Enter>" << QList<int> { 1 };
    QTest::addRow("backspace ends the decimals") << "97,5<BS>8<Enter>" << QList<int> { 98 };
    QTest::addRow("Shift between digits keeps the decimals dropped")
        << "<Shift>9<Shift>7,<Shift>5<Enter>" << QList<int> { 97 };
    QTest::addRow("the next entry counts its digits again") << "97,5<Enter>8<Enter>" << QList<int> { 97, 8 };
    QTest::addRow("in the field itself") << "<Tab>97,5<Tab><Enter>" << QList<int> { 97 };
}

void TestPsani::klavesy()
{
    QFETCH(QString, skript);
    QFETCH(QList<int>, ulozene);
    Dialog dialog;
    ukaz(dialog);
    napis(&dialog, skript);
    QCOMPARE(dialog.ulozene, ulozene);
    // The field ends up showing the last stored value, so confirming writes the clamped number
    // back into it.
    QCOMPARE(dialog.pole->lineEdit()->text(), QString::number(ulozene.last()));
}

void TestPsani::mysPoPsani()
{
    Dialog dialog;
    ukaz(dialog);
    // 500 is typed but not confirmed, and focus stays on OK. The mouse click then stores it
    // clamped to 360.
    napis(&dialog, QStringLiteral("500"));
    QCOMPARE(dialog.pole->lineEdit()->text(), QStringLiteral("500"));
    QCOMPARE(dialog.focusWidget(), dialog.ok);
    QTest::mouseClick(dialog.ok, Qt::LeftButton);
    QCOMPARE(dialog.ulozene, QList<int> { 360 });
}

void TestPsani::zkratkyZustavajiOknu()
{
    Dialog dialog;
    ukaz(dialog);
    // Ctrl+5 is not sent to the field, so the value stays 42.
    QTest::keyClick(dialog.ok, Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(dialog.pole->hodnota(), 42);
}

QTEST_MAIN(TestPsani)
#include "test_psani.moc"
