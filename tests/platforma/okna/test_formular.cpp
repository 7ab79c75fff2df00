// SPDX-License-Identifier: MIT
#include "aplikace.h"
#include "chyba.h"
#include "formular.h"
#include "modalniscenar.h"
#include "ovladace.h"

#include <QMenuBar>
#include <QtTest>

using namespace platforma;

namespace {

// A Formular with a single OK button in its client area: priOK decides what a click does, and
// zavreni counts the FormClose calls so a test can tell how many times closing actually ran.
class Okno : public Formular {
public:
    explicit Okno(const QString& titulek = QStringLiteral("Okno"), Okraj okraj = Okraj::Promenlivy)
        : Formular(titulek, okraj)
    {
        ok = new Tlacitko(klient(), QStringLiteral("OK"), 10, 10, 60, 25);
        napoj(ok, this, &Okno::OKClick);
    }
    void OKClick()
    {
        // An empty priOK makes the click do nothing.
        if (priOK)
            priOK();
    }
    void FormClose() override { ++zavreni; }

    Tlacitko* ok;
    std::function<void()> priOK;
    int zavreni = 0;
};

} // namespace

class TestFormular : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ramecek_data();
    void ramecek();
    void klientSMenu();
    void vnorenaModalniOkna();
    void modalniZnovuJeChyba();
    void zavreniSkryje();
    void escZavre_data();
    void escZavre();
    void zavreniHlavnihoUkonciProgram();
    void skutecnaSmyckaSkonciPoObsluze();
    void prvniVPoradiMaFokus();
    void ukolyPoPrvnimZobrazeni();
    void velkaIkonaAzPoZobrazeni();

private:
    // m_chyby gathers the messages sent to the error display hook, and m_ukonceni counts calls of
    // the quit hook, so tests can check errors and program exit without showing a message or
    // ending the process.
    QStringList m_chyby;
    int m_ukonceni = 0;
};

void TestFormular::initTestCase()
{
    Aplikace::pripravProstredi();
    // The hooks are set once for the whole run; their lambdas capture this, which lives as long as
    // every test.
    nastavZobrazeniChyb([this](const QString& zprava) { m_chyby << zprava; });
    Aplikace::nastavUkonceni([this] { ++m_ukonceni; });
}

void TestFormular::init()
{
    m_chyby.clear();
    m_ukonceni = 0;
    // Forgetting the main form before and after each test makes the first form created in a test
    // the main one, as zavreniHlavnihoUkonciProgram needs; otherwise an earlier test's window
    // could take that role.
    Aplikace::zapomenHlavni();
}

void TestFormular::cleanup() { Aplikace::zapomenHlavni(); }

void TestFormular::ramecek_data()
{
    QTest::addColumn<int>("okraj");
    QTest::addColumn<QSize>("vnejsi");
    QTest::addColumn<QSize>("klient");
    // Outer and client sizes form pairs: the sizeable border takes 8 px of width and 27 px of
    // height (1032×724 gives 1024×697), while both fixed styles take 6 and 25 (300×200 gives
    // 294×175).
    QTest::addRow("sizeable board") << int(Okraj::Promenlivy) << QSize(1032, 724) << QSize(1024, 697);
    QTest::addRow("close box only") << int(Okraj::JenZaviraci) << QSize(288, 276) << QSize(282, 251);
    QTest::addRow("fixed single") << int(Okraj::PevnyJednoduchy) << QSize(300, 200) << QSize(294, 175);
}

void TestFormular::ramecek()
{
    QFETCH(int, okraj);
    QFETCH(QSize, vnejsi);
    QFETCH(QSize, klient);
    Okno okno(QStringLiteral("VYSLEDKY"), Okraj(okraj));
    // The position is kept as given, including a negative x, as the pos check confirms.
    okno.nastavRam(-12, 154, vnejsi.width(), vnejsi.height());
    QCOMPARE(okno.velikostKlienta(), klient);
    QCOMPARE(okno.vnejsiVelikost(), vnejsi);
    QCOMPARE(okno.pos(), QPoint(-12, 154));
    QCOMPARE(okno.windowTitle(), QStringLiteral("VYSLEDKY"));
    const bool pevne = Okraj(okraj) != Okraj::Promenlivy;
    // Only the sizeable border leaves the minimum and maximum sizes apart; the fixed styles pin
    // both to the frame size.
    QCOMPARE(okno.minimumSize() == okno.maximumSize(), pevne);
}

void TestFormular::klientSMenu()
{
    Okno okno(QStringLiteral("Serpentik"), Okraj::PevnyJednoduchy);
    okno.menu()->addMenu(QStringLiteral("Závod"));
    okno.nastavKlienta(1024, 678);
    QCOMPARE(okno.velikostKlienta(), QSize(1024, 678));
    // With a menu, the client widget starts below the bar, which is RamecekOkna::menu high, and
    // the requested client size does not include the bar.
    QCOMPARE(okno.klient()->pos(), QPoint(0, RamecekOkna::menu));
    QCOMPARE(okno.menu()->geometry(), QRect(0, 0, 1024, RamecekOkna::menu));
}

void TestFormular::vnorenaModalniOkna()
{
    Okno hlavni(QStringLiteral("Hlavní"));
    Okno prvni(QStringLiteral("První"));
    Okno druhe(QStringLiteral("Druhé"));
    // OK of the first hides and closes it, then shows the second from the
    // same handler, as the end-of-race prompts do.
    prvni.priOK = [&] {
        prvni.Hide();
        prvni.Close();
        QVERIFY(!prvni.isVisible());
        // The second modal showing starts while still inside the first window's click handler,
        // which was itself called from the first window's modal showing.
        druhe.ShowModal();
    };
    bool hlavniBlokovano = false;
    // Steps are given in the order the forms are expected to be shown modally, first then second;
    // hotovo confirms all of them ran, and chyby lists any that went wrong.
    ModalniScenar scenar;
    scenar
        .potom(&prvni,
            [&](Formular&) {
                QVERIFY(prvni.isVisible());
                QCOMPARE(prvni.windowModality(), Qt::ApplicationModal);
                prvni.ok->click();
            })
        .potom(&druhe, [&](Formular&) {
            // Read while the second window is shown, because after its Close it is no longer the
            // active modal widget.
            hlavniBlokovano = druhe.isModal() && QApplication::activeModalWidget() == &druhe;
            druhe.Close();
        });
    hlavni.Show();
    prvni.ShowModal();
    QVERIFY2(scenar.chyby().isEmpty(), qPrintable(scenar.chyby().join(", ")));
    QVERIFY(scenar.hotovo());
    QVERIFY(hlavniBlokovano);
    QVERIFY(!prvni.isVisible());
    QVERIFY(!druhe.isVisible());
    QVERIFY(!prvni.jeModalni());
    // Hide before Close did not count as a close of its own, so each window ran FormClose exactly
    // once.
    QCOMPARE(prvni.zavreni, 1);
    QCOMPARE(druhe.zavreni, 1);
    QVERIFY(hlavni.isVisible());
    QVERIFY(m_chyby.isEmpty());
}

void TestFormular::modalniZnovuJeChyba()
{
    Okno okno(QStringLiteral("Rychlost"));
    // Clicking OK while the window is already shown modally asks for a second modal showing of the
    // same window.
    okno.priOK = [&] { okno.ShowModal(); };
    ModalniScenar scenar;
    scenar.potom(&okno, [&](Formular&) {
        okno.ok->click();
        // That nested request is reported once through the error hook, with the window's title in
        // the message, and the outer showing carries on.
        QCOMPARE(m_chyby.size(), 1);
        QVERIFY(m_chyby.first().contains(QStringLiteral("Rychlost")));
        okno.Close();
    });
    okno.ShowModal();
    QVERIFY(scenar.chyby().isEmpty());
    // Once the showing has ended it can be shown modally again.
    ModalniScenar znovu;
    znovu.potom(&okno, [](Formular& f) { f.Close(); });
    okno.ShowModal();
    QVERIFY(znovu.chyby().isEmpty());
    // The second, ordinary showing adds no new error.
    QCOMPARE(m_chyby.size(), 1);
}

void TestFormular::zavreniSkryje()
{
    Okno okno(QStringLiteral("TOP 10"));
    okno.Show();
    QVERIFY(okno.isVisible());
    // close returning false means the close event was refused; the form hides, runs FormClose, and
    // because it is not the main form, the quit hook is not called.
    QVERIFY(!okno.close()); // the window system's close box: refused, hidden
    QVERIFY(!okno.isVisible());
    QCOMPARE(okno.zavreni, 1);
    QCOMPARE(m_ukonceni, 0);
}

void TestFormular::escZavre_data()
{
    QTest::addColumn<bool>("escem"); // the window asks for Esc to close it
    QTest::addColumn<Qt::KeyboardModifiers>("modifikatory");
    QTest::addColumn<bool>("zavreno");
    // Only a plain Esc closes the window, and only when it was asked for; Shift or Ctrl turns the
    // key into a no-op.
    QTest::addRow("asked, Esc") << true << Qt::KeyboardModifiers() << true;
    QTest::addRow("asked, Shift+Esc") << true << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::addRow("asked, Ctrl+Esc") << true << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::addRow("not asked, Esc") << false << Qt::KeyboardModifiers() << false;
}

void TestFormular::escZavre()
{
    QFETCH(bool, escem);
    QFETCH(Qt::KeyboardModifiers, modifikatory);
    QFETCH(bool, zavreno);
    Okno okno;
    if (escem)
        okno.nastavZavreniEscem();
    okno.Show();
    // Focus on the button sends the key to it first, so the test shows that Esc travels from the
    // button up to the window.
    okno.ok->setFocus();
    // The button leaves Esc to the window.
    QTest::keyClick(okno.ok, Qt::Key_Escape, modifikatory);
    QCOMPARE(okno.isVisible(), !zavreno);
    QCOMPARE(okno.zavreni, zavreno ? 1 : 0);
    QCOMPARE(m_ukonceni, 0);
}

void TestFormular::zavreniHlavnihoUkonciProgram()
{
    Okno* hlavni = nullptr;
    // vytvorFormular fills in the pointer; because the main form was forgotten in init, this first
    // form becomes the main one.
    Aplikace::vytvorFormular(hlavni);
    Okno* dalsi = nullptr;
    Aplikace::vytvorFormular(dalsi);
    QCOMPARE(Aplikace::hlavniFormular(), hlavni);
    dalsi->Show();
    dalsi->Close();
    // Closing a form that is not the main one leaves the quit hook untouched.
    QCOMPARE(m_ukonceni, 0);
    hlavni->Show();
    hlavni->Close();
    QCOMPARE(hlavni->zavreni, 1);
    // Closing the main form runs FormClose and the quit hook once each.
    QCOMPARE(m_ukonceni, 1);
    delete dalsi;
    delete hlavni;
}

void TestFormular::skutecnaSmyckaSkonciPoObsluze()
{
    // Without the seam the real nested loop runs; a click from a timer
    // closes the window and the showing returns after that handler.
    Okno okno(QStringLiteral("dt"));
    bool poZavreni = false;
    okno.priOK = [&] {
        okno.Close();
        poZavreni = true;
        // The window is still visible inside the handler: the Close takes effect only after the
        // handler returns.
        QVERIFY(okno.isVisible());
    };
    // A zero-delay timer fires only once the nested loop of ShowModal is running, so the click
    // happens during the showing.
    QTimer::singleShot(0, okno.ok, &QPushButton::click);
    QTimer pojistka;
    pojistka.setSingleShot(true);
    // The guard closes the window after 5 s so a broken loop cannot hang the test; finding it
    // still active afterwards proves the click, not the guard, ended the showing.
    QObject::connect(&pojistka, &QTimer::timeout, &okno, [&] { okno.Close(); });
    pojistka.start(5000);
    okno.ShowModal();
    QVERIFY(pojistka.isActive());
    QVERIFY(poZavreni);
    QVERIFY(!okno.isVisible());
}

void TestFormular::prvniVPoradiMaFokus()
{
    Okno okno(QStringLiteral("Počet Hráčů"));
    auto* druhe = new Tlacitko(okno.klient(), QStringLiteral("Druhé"), 10, 50, 60, 25);
    // The first widget in the order receives focus on showing, even though it was created after
    // the OK button.
    okno.nastavPoradi({ druhe, okno.ok });
    ModalniScenar scenar;
    bool fokusNaDruhem = false;
    scenar.potom(&okno, [&](Formular& f) {
        fokusNaDruhem = f.focusWidget() == druhe;
        f.Close();
    });
    okno.ShowModal();
    QVERIFY(fokusNaDruhem);
}

void TestFormular::ukolyPoPrvnimZobrazeni()
{
    Okno okno;
    QStringList poradi;
    okno.poPrvnimZobrazeni([&] { poradi << QStringLiteral("první"); });
    okno.poPrvnimZobrazeni([&] { poradi << QStringLiteral("druhý"); });
    // Running the event loop before any showing must leave the queued tasks untouched.
    QCoreApplication::processEvents();
    QVERIFY(poradi.isEmpty());

    // Not during the showing itself: in the loop's next turn, in order.
    okno.Show();
    QVERIFY(poradi.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(poradi, QStringList({ "první", "druhý" }));

    // Once only, and a task given while the window shows waits for no new
    // showing.
    okno.Hide();
    okno.Show();
    QCoreApplication::processEvents();
    QCOMPARE(poradi.size(), 2);
    okno.poPrvnimZobrazeni([&] { poradi << QStringLiteral("třetí"); });
    QCoreApplication::processEvents();
    QCOMPARE(poradi.last(), QStringLiteral("třetí"));
}

void TestFormular::velkaIkonaAzPoZobrazeni()
{
    // Uses images from Qt's built-in style resources, so the test needs no icon files of its own.
    const auto sipka = [](int velikost) {
        return QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png")
            .arg(velikost);
    };
    // Expected sizes are read from the images themselves, so the test does not depend on their
    // pixel dimensions.
    const auto velikost = [&](int velikost) { return QImage(sipka(velikost)).size(); };
    Okno okno;
    // The first list of images is applied at once; the second, the 32 px image, is added only
    // after the window has been shown and events processed.
    okno.nastavIkonu({ sipka(8), sipka(16) }, { sipka(32) });
    QCOMPARE(okno.windowIcon().availableSizes(), QList<QSize>({ velikost(8), velikost(16) }));
    okno.Show();
    QCoreApplication::processEvents();
    QCOMPARE(okno.windowIcon().availableSizes(), QList<QSize>({ velikost(8), velikost(16), velikost(32) }));
}

QTEST_MAIN(TestFormular)
#include "test_formular.moc"
