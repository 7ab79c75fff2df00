// SPDX-License-Identifier: MIT
#include "aplikace.h"
#include "casovac.h"
#include "chyba.h"
#include "ciselnepole.h"
#include "formular.h"
#include "obrazek.h"
#include "ovladace.h"
#include "pisma.h"

#include <QSignalSpy>
#include <QtTest>

using namespace platforma;

namespace {

// A window with a number field that, as the tests below show, keeps values from 1 to 360 and
// starts at 1; an OK button whose handler stores the field's value and its sender; and a button
// whose handler throws. Tab order puts OK before the field.
class Okno : public Formular {
public:
    Okno()
        : Formular(QStringLiteral("Zkouška"))
    {
        nastavRam(100, 100, 300, 200);
        pole = new CiselnePole(klient(), 104, 96, 89, 22, 1, 360, 1);
        ok = new Tlacitko(klient(), QStringLiteral("OK"), 104, 144, 81, 49);
        chybne = new Tlacitko(klient(), QStringLiteral("Chyba"), 10, 10, 60, 25);
        napoj(ok, this, &Okno::OKClick);
        napoj(chybne, this, &Okno::ChybneClick);
        nastavPoradi({ ok, pole });
    }
    // Takes the sender so tests can check the click came from OK. It reads hodnota() when the
    // handler runs, so any clamping of the field must already have happened by then.
    void OKClick(QObject* odesilatel)
    {
        ulozeno = pole->hodnota();
        this->odesilatel = odesilatel;
    }
    // Throws from inside a click handler. chybaVObsluzeJdeDoOkna expects the message to reach the
    // error display, not to escape click().
    void ChybneClick() { throw Chyba(QStringLiteral("Soubor „x.bmp“ nelze otevřít.")); }

    CiselnePole* pole;
    Tlacitko* ok;
    Tlacitko* chybne;
    int ulozeno = 0;
    QObject* odesilatel = nullptr;
};

} // namespace

class TestOvladace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void popisekSeVelikostiPrizpusobi();
    void popisekBarvaAOkno();
    void cteniPole_data();
    void cteniPole();
    void pismenaNelzeNapsat();
    void maxZnaku();
    void tlacitkoUkonciEditaciPole();
    void enterKlikneNaTlacitko();
    void zaostrenePoleVybereCislo_data();
    void zaostrenePoleVybereCislo();
    void enterVPoliPotvrdi_data();
    void enterVPoliPotvrdi();
    void chybaVObsluzeJdeDoOkna();
    void obrazekChybiSoubor();
    void obrazekNactiBmp();
    void editacniPoleVychoziSirka();
    void textovePoleZasedle();
    void casovacTika();
    void casovacVypnutyNeboNulovy();

private:
    // Collects each message passed to the error display set in initTestCase. init empties it
    // before every test, so each comparison sees only that test's errors.
    QStringList m_chyby;
};

void TestOvladace::initTestCase()
{
    Aplikace::pripravProstredi();
    // The lambda holds this, which works because the test object outlives every test run by
    // QTest::qExec.
    nastavZobrazeniChyb([this](const QString& zprava) { m_chyby << zprava; });
}

void TestOvladace::init() { m_chyby.clear(); }

void TestOvladace::popisekSeVelikostiPrizpusobi()
{
    QWidget rodic;
    // Only the position is given. The size follows the text: a longer text widens the label, and
    // an empty one gives width 0.
    Popisek popisek(&rodic, QStringLiteral("Zatáčka č."), 8, 104);
    popisek.nastavPismo(pismo(QStringLiteral("MS Sans Serif"), 16, Rez::Tucny));
    QCOMPARE(popisek.pos(), QPoint(8, 104));
    const int sirka = popisek.width();
    QVERIFY(sirka > 40);
    popisek.nastavText(QStringLiteral("Zatáčka č. 30-POSLEDNÍ"));
    QVERIFY(popisek.width() > sirka);
    popisek.nastavText(QString());
    QCOMPARE(popisek.width(), 0);
    QCOMPARE(popisek.text(), QString());
}

void TestOvladace::popisekBarvaAOkno()
{
    QWidget rodic;
    Popisek popisek(&rodic, QStringLiteral("Rychlost"), 0, 0);
    QVERIFY(!popisek.maBarvu());
    popisek.nastavBarvu(QColor(255, 0, 255));
    QVERIFY(popisek.maBarvu());
    QCOMPARE(popisek.barvaPozadi(), QColor(255, 0, 255));
    // The grabbed pixel at (0, 0) shows that the background colour is painted, not only stored.
    const QImage obraz = popisek.grab().toImage();
    QCOMPARE(QColor(obraz.pixel(0, 0)), QColor(255, 0, 255));
    popisek.zrusBarvu();
    QVERIFY(!popisek.maBarvu());
}

void TestOvladace::cteniPole_data()
{
    // cteno is what hodnota() reads before confirming; poOpusteni is what it reads after potvrd().
    // For example, "500" reads 500 until confirmed and then becomes 360.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cteno");
    QTest::addColumn<int>("poOpusteni");
    QTest::addRow("in range") << "120" << 120 << 120;
    QTest::addRow("above max") << "500" << 500 << 360;
    QTest::addRow("below min") << "0" << 0 << 1;
    QTest::addRow("negative") << "-5" << -5 << 1;
    // Text with no digits, empty or a lone "-", reads as the minimum of 1 even before confirming.
    QTest::addRow("empty reads as minimum") << "" << 1 << 1;
    QTest::addRow("lone sign") << "-" << 1 << 1;
    // Too large for int, it reads as INT_MAX, then confirming clamps it to 360.
    QTest::addRow("beyond int") << "99999999999999" << INT_MAX << 360;
}

void TestOvladace::cteniPole()
{
    QFETCH(QString, text);
    QFETCH(int, cteno);
    QFETCH(int, poOpusteni);
    QWidget rodic;
    CiselnePole pole(&rodic, 0, 0, 89, 22, 1, 360, 1);
    pole.lineEdit()->setText(text);
    QCOMPARE(pole.hodnota(), cteno);
    pole.potvrd();
    QCOMPARE(pole.hodnota(), poOpusteni);
    // Confirming also updates value(), so the spin box and hodnota() agree.
    QCOMPARE(pole.value(), poOpusteni);
}

void TestOvladace::pismenaNelzeNapsat()
{
    QWidget rodic;
    CiselnePole pole(&rodic, 0, 0, 89, 22, 1, 360, 7);
    // Selecting first lets the typed text replace the starting 7. "a" and "b" are rejected, which
    // leaves "1".
    pole.lineEdit()->selectAll();
    QTest::keyClicks(pole.lineEdit(), QStringLiteral("a1b"));
    QCOMPARE(pole.lineEdit()->text(), QStringLiteral("1"));
    QCOMPARE(pole.hodnota(), 1);
}

void TestOvladace::maxZnaku()
{
    QWidget rodic;
    CiselnePole pole(&rodic, 0, 0, 81, 22, 3, 30, 3);
    pole.nastavMaxZnaku(3);
    pole.lineEdit()->selectAll();
    // With a 3-character limit only "123" gets in. Confirming then clamps it to the maximum of 30.
    QTest::keyClicks(pole.lineEdit(), QStringLiteral("12345"));
    QCOMPARE(pole.lineEdit()->text(), QStringLiteral("123"));
    pole.potvrd();
    QCOMPARE(pole.hodnota(), 30);
}

void TestOvladace::tlacitkoUkonciEditaciPole()
{
    Okno okno;
    okno.Show();
    okno.pole->setFocus();
    okno.pole->lineEdit()->setText(QStringLiteral("999"));
    // The field still holds an unconfirmed 999 when OK is clicked. The handler sees 360 and the
    // field shows "360", so the entry is confirmed before the handler runs.
    okno.ok->click();
    QCOMPARE(okno.ulozeno, 360);
    QCOMPARE(okno.odesilatel, okno.ok);
    QCOMPARE(okno.pole->lineEdit()->text(), QStringLiteral("360"));
}

void TestOvladace::enterKlikneNaTlacitko()
{
    Okno okno;
    okno.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.pole->nastavHodnotu(42);
    okno.ok->setFocus();
    // Return on the focused button clicks it. Resetting ulozeno to 0 shows that Space clicks it
    // too.
    QTest::keyClick(okno.ok, Qt::Key_Return);
    QCOMPARE(okno.ulozeno, 42);
    okno.ulozeno = 0;
    QTest::keyClick(okno.ok, Qt::Key_Space);
    QCOMPARE(okno.ulozeno, 42);
}

void TestOvladace::zaostrenePoleVybereCislo_data()
{
    QTest::addColumn<Qt::FocusReason>("duvod");
    QTest::addColumn<QString>("vybrano");
    // Each focus reason except a mouse click or a return from a popup selects the whole number.
    QTest::addRow("the window comes to the front") << Qt::ActiveWindowFocusReason << "42";
    QTest::addRow("Tab") << Qt::TabFocusReason << "42";
    QTest::addRow("Shift+Tab") << Qt::BacktabFocusReason << "42";
    QTest::addRow("a shortcut") << Qt::ShortcutFocusReason << "42";
    QTest::addRow("set by the program") << Qt::OtherFocusReason << "42";
    QTest::addRow("a click places the cursor") << Qt::MouseFocusReason << "";
    QTest::addRow("back from a popup menu") << Qt::PopupFocusReason << "";
}

void TestOvladace::zaostrenePoleVybereCislo()
{
    QFETCH(Qt::FocusReason, duvod);
    Okno okno;
    okno.Show();
    okno.pole->nastavHodnotu(42);
    // Deselecting first means any selection in the result comes from the focus event alone.
    okno.pole->lineEdit()->deselect();
    QFocusEvent zaostreni(QEvent::FocusIn, duvod);
    QApplication::sendEvent(okno.pole, &zaostreni);
    QTEST(okno.pole->lineEdit()->selectedText(), "vybrano");
}

void TestOvladace::enterVPoliPotvrdi_data()
{
    // The row without a confirming button expects ulozeno to stay 0, because Enter then only ends
    // the entry.
    QTest::addColumn<bool>("potvrzeni"); // the window names its confirming button
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<int>("ulozeno");
    QTest::addRow("confirms the number") << true << "77" << 77;
    QTest::addRow("brought into range first") << true << "999" << 360;
    QTest::addRow("empty reads as the minimum") << true << "" << 1;
    QTest::addRow("no confirming button: Enter only ends the entry") << false << "77" << 0;
}

void TestOvladace::enterVPoliPotvrdi()
{
    QFETCH(bool, potvrzeni);
    QFETCH(QString, napsano);
    Okno okno;
    if (potvrzeni)
        okno.nastavPotvrzeni(okno.ok);
    okno.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.pole->setFocus();
    okno.pole->lineEdit()->selectAll();
    // Deleting the selection empties the field, so it holds only napsano. The empty row therefore
    // confirms an empty field.
    okno.pole->lineEdit()->del();
    QTest::keyClicks(okno.pole->lineEdit(), napsano);
    QTest::keyClick(okno.pole->lineEdit(), Qt::Key_Return);
    QTEST(okno.ulozeno, "ulozeno");
    if (potvrzeni)
        QCOMPARE(okno.odesilatel, static_cast<QObject*>(okno.ok));
}

void TestOvladace::chybaVObsluzeJdeDoOkna()
{
    Okno okno;
    okno.Show();
    okno.chybne->click();
    // Exactly one message is expected, so the throw is reported once and does not escape click().
    QCOMPARE(m_chyby, QStringList { QStringLiteral("Soubor „x.bmp“ nelze otevřít.") });
    // The program goes on: the next handler works.
    okno.pole->nastavHodnotu(5);
    okno.ok->click();
    QCOMPARE(okno.ulozeno, 5);
}

void TestOvladace::obrazekChybiSoubor()
{
    QWidget rodic;
    Obrazek obrazek(&rodic, 0, 0, 50, 50);
    QTemporaryDir slozka;
    const QString chybi = slozka.filePath(QStringLiteral("slunce.bmp"));
    // Both a missing file and a file with a "BM" start but no picture after it must throw a Chyba
    // that names the path.
    try {
        obrazek.nactiSoubor(chybi);
        QFAIL("no error for a missing file");
    } catch (const Chyba& chyba) {
        QVERIFY(chyba.zprava().contains(chybi));
    }
    const QString vadny = slozka.filePath(QStringLiteral("snih.bmp"));
    QFile soubor(vadny);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write("BM this is no picture");
    soubor.close();
    try {
        obrazek.nactiSoubor(vadny);
        QFAIL("no error for a corrupt file");
    } catch (const Chyba& chyba) {
        QVERIFY(chyba.zprava().contains(vadny));
    }
}

void TestOvladace::obrazekNactiBmp()
{
    QTemporaryDir slozka;
    QImage obraz(50, 50, QImage::Format_RGB32);
    obraz.fill(QColor(0, 0, 255));
    // One pixel differs from the fill, so the test can check that positions survive loading into
    // platno() and painting.
    obraz.setPixel(3, 4, qRgb(255, 255, 0));
    const QString cesta = slozka.filePath(QStringLiteral("dest.bmp"));
    QVERIFY(obraz.save(cesta, "BMP"));
    QWidget rodic;
    Obrazek obrazek(&rodic, 136, 240, 50, 50);
    obrazek.nactiSoubor(cesta);
    QCOMPARE(obrazek.platno().pixel(3, 4), QColor(255, 255, 0));
    QCOMPARE(obrazek.platno().pixel(10, 10), QColor(0, 0, 255));
    const QImage zobrazeno = obrazek.grab().toImage();
    QCOMPARE(QColor(zobrazeno.pixel(3, 4)), QColor(255, 255, 0));
}

void TestOvladace::editacniPoleVychoziSirka()
{
    QWidget rodic;
    EditacniPole pole(&rodic, 50, 30);
    QCOMPARE(pole.geometry().topLeft(), QPoint(50, 30));
    // Only a position is given, so the width of 121 is the default.
    QCOMPARE(pole.width(), 121);
}

void TestOvladace::textovePoleZasedle()
{
    QWidget rodic;
    const QStringList radky { QStringLiteral("Serpentik"), QString(),
        QStringLiteral("r....poloměr zatáčky  v metrech (každá zatáčka je kruhová)"),
        QStringLiteral("konec řádku ") };
    // The lines come back as given, the empty line and the trailing space included. The field is
    // disabled, takes no focus and has no vertical scroll bar.
    TextovePole pole(&rodic, 48, 8, 369, 201, radky);
    QCOMPARE(pole.radky(), radky);
    QVERIFY(!pole.isEnabled());
    QCOMPARE(pole.focusPolicy(), Qt::NoFocus);
    QCOMPARE(pole.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(pole.wordWrapMode(), QTextOption::WordWrap);
}

void TestOvladace::casovacTika()
{
    QObject vlastnik;
    Casovac casovac(&vlastnik, 5);
    int tiku = 0;
    // The second tick throws and the error goes to the display while the timer keeps ticking. The
    // third tick switches it off, and the 30 extra milliseconds of waiting show that no fourth
    // tick comes.
    casovac.priTiku([&] {
        ++tiku;
        if (tiku == 3)
            casovac.nastavZapnuto(false);
        if (tiku == 2)
            throw Chyba(QStringLiteral("tik"));
    });
    casovac.nastavZapnuto(true);
    QTRY_COMPARE_WITH_TIMEOUT(tiku, 3, 5000);
    QTest::qWait(30);
    QCOMPARE(tiku, 3);
    QCOMPARE(m_chyby, QStringList { QStringLiteral("tik") });
}

void TestOvladace::casovacVypnutyNeboNulovy()
{
    QObject vlastnik;
    // With an interval of 0 the timer counts as switched on yet never ticks.
    Casovac casovac(&vlastnik, 0);
    int tiku = 0;
    casovac.priTiku([&] { ++tiku; });
    casovac.nastavZapnuto(true);
    QTest::qWait(20);
    QCOMPARE(tiku, 0);
    QVERIFY(casovac.zapnuto());
}

QTEST_MAIN(TestOvladace)
#include "test_ovladace.moc"
