// SPDX-License-Identifier: MIT
// The game's start with a "zatacky.txt" in its working folder: right lines
// give the race those curves and the caption says so; a file that cannot be
// read or holds a wrong line leaves drawn curves and says why once, over the
// main window. Each case starts the game's windows afresh in a folder of its
// own.
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit14.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "prostredihry.h"

#include <QPlainTextEdit>

using namespace testhry;

namespace {

const QString titulek = QStringLiteral("Serpentik");
const QString titulekSeZadanymi = QStringLiteral("Serpentik – zadané zatáčky");

template <class T> void zrus(T*& okno)
{
    delete okno;
    okno = nullptr;
}

// The windows of one start, removed again at its end.
class StartHry {
public:
    QTemporaryDir adresar;
    QStringList chyby;

    // `zatacky`: what to put in "zatacky.txt" first.
    void spust(const std::function<void(const QString& cesta)>& zatacky)
    {
        QVERIFY(adresar.isValid());
        for (const QString& obrazek : obrazkyHry)
            QVERIFY(QFile::copy(cestaObrazku(obrazek), adresar.filePath(obrazek)));
        zapisSoubor(adresar.filePath(QStringLiteral("hs.txt")), beznaSinSlavy());
        zatacky(adresar.filePath(QStringLiteral("zatacky.txt")));
        QVERIFY(QDir::setCurrent(adresar.path()));
        platforma::Aplikace::pripravProstredi();
        platforma::nastavZobrazeniChyb([this](const QString& zprava) { chyby << zprava; });
        platforma::Aplikace::nastavUkonceni([] {});
        platforma::Aplikace::zapomenHlavni();
        sadaOken() = &vytvorOknaHry();
    }

    ~StartHry()
    {
        if (!Form1)
            return;
        // The race of Form1 is referred to by the others: they go first.
        zrus(Form16);
        zrus(Form15);
        zrus(Form14);
        zrus(Form13);
        zrus(Form12);
        zrus(Form11);
        zrus(Form10);
        zrus(Form9);
        zrus(Form8);
        zrus(Form7);
        zrus(Form6);
        zrus(Form5);
        zrus(Form4);
        zrus(Form2);
        zrus(Form3);
        zrus(Form1);
        platforma::Aplikace::zapomenHlavni();
        platforma::nastavZobrazeniChyb({});
        QDir::setCurrent(QDir::tempPath());
    }
};

void zapisBajty(const QString& cesta, const QByteArray& bajty) { zapisSoubor(cesta, bajty); }

} // namespace

class TestZadaneStart : public QObject {
    Q_OBJECT

private slots:
    void start_data();
    void start();
    void zadaneZatackyJedouHned();
};

void TestZadaneStart::start_data()
{
    QTest::addColumn<QByteArray>("bajty"); // of "zatacky.txt"
    QTest::addColumn<int>("druh"); // 0 none, 1 the bytes, 2 a folder of that name
    QTest::addColumn<int>("zatacek"); // given curves the race drives
    QTest::addColumn<QString>("zprava"); // %1: the file's full path
    QTest::addRow("no file") << QByteArray() << 0 << 0 << QString();
    QTest::addRow("right lines, Windows line ends and a byte-order mark")
        << QByteArray("\xEF\xBB\xBF# Zat\xC3\xA1\xC4\x8Dky\r\n150 20 0,4\r\n90 -8 0.2\r\n") << 1 << 2
        << QString();
    QTest::addRow("a wrong line") << QByteArray("150 20 0,4\n# pozor\n150 -11 0,4\n") << 1 << 0
                                  << QStringLiteral(
                                         "Zadané zatáčky ze souboru „%1“ nelze použít.\n\n"
                                         "Řádek 3: úhel klopení musí být celé číslo od -10 do 45°.\n\n"
                                         "Hra proto zadává náhodné zatáčky.");
    QTest::addRow("31 curves") << QByteArray("100 0 0,3\n").repeated(31) << 1 << 0
                               << QStringLiteral(
                                      "Zadané zatáčky ze souboru „%1“ nelze použít.\n\n"
                                      "Řádek 31: zatáček může být nejvýše 30, tento řádek by byl 31. "
                                      "zatáčkou.\n\nHra proto zadává náhodné zatáčky.");
    QTest::addRow("a folder of that name")
        << QByteArray() << 2 << 0
        << QStringLiteral("Soubor „%1“ se zadanými zatáčkami nelze přečíst.\n\n"
                          "Hra proto zadává náhodné zatáčky.");
}

void TestZadaneStart::start()
{
    QFETCH(QByteArray, bajty);
    QFETCH(int, druh);
    QFETCH(int, zatacek);
    QFETCH(QString, zprava);
    StartHry hra;
    hra.spust([&](const QString& cesta) {
        if (druh == 1)
            zapisBajty(cesta, bajty);
        else if (druh == 2)
            QVERIFY(QDir().mkdir(cesta));
    });
    // Nothing is said before the main window is up, and then once.
    QCOMPARE(hra.chyby, QStringList());
    Form1->Show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QString cesta = QDir::toNativeSeparators(hra.adresar.filePath(QStringLiteral("zatacky.txt")));
    QCOMPARE(hra.chyby, zprava.isEmpty() ? QStringList() : QStringList { zprava.arg(cesta) });
    QCOMPARE(Form1->zavod.zadaneZatacky().size(), zatacek);
    QCOMPARE(Form1->windowTitle(), zatacek > 0 ? titulekSeZadanymi : titulek);
    // The start leaves the file as it was.
    if (druh == 1)
        QCOMPARE(obsahSouboru(hra.adresar.filePath(QStringLiteral("zatacky.txt"))), bajty);

    // The window opens with the file's text, a wrong one to be put right.
    ModalniScenar scenar;
    scenar.potom(oknaHry().zadani, [&](platforma::Formular&) {
        QString text = druh == 1 ? QString::fromUtf8(bajty) : QString();
        text.remove(QChar(0xFEFF)).remove(QLatin1Char('\r'));
        QCOMPARE(Form15->Memo1->toPlainText(), text);
        Form15->Zrusit->click();
    });
    Form1->Zadanzatky1->trigger();
    overScenar(scenar);

    if (zatacek > 0)
        return;
    // Drawn curves, as many as the setting says.
    Losovani losovani;
    losovani.zatacka(100, 0, 30).zatacka(200, 10, 20).zatacka(300, 20, 40);
    ModalniScenar zavod;
    for (int n = 1; n <= 3; ++n)
        zavod.potom(Form5, rychlosti({ 40 })).potom(Form6, tabule());
    // No result beats the hall of fame's tenth: the new-race prompt follows.
    zavod.potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overLosovani(losovani);
    overScenar(zavod);
}

void TestZadaneStart::zadaneZatackyJedouHned()
{
    StartHry hra;
    hra.spust([](const QString& cesta) { zapisBajty(cesta, "# Jedna vlásenka\n30 45 0,64\n"); });
    Form1->Show();
    QCoreApplication::processEvents();
    QCOMPARE(hra.chyby, QStringList());
    // r = 30 m, 45 deg, f = 0.64: vmax = sqrt(30 g (1 + 0.64) / (1 - 0.64)) = 36.62 m/s
    // = 131.8 km/h; vmin = sqrt(30 g (1 - 0.64) / (1 + 0.64)) = 8.038 m/s = 28.9 km/h.
    Losovani losovani; // a given curve draws nothing
    ModalniScenar zavod;
    zavod.potom(Form5, [](platforma::Formular& okno) {
        QCOMPARE(Form1->cisloZ->text(), QStringLiteral("1-POSLEDNÍ"));
        QCOMPARE(Form1->polomer->text(), QStringLiteral("30"));
        QCOMPARE(Form1->uhelS->text(), QStringLiteral("45"));
        rychlosti({ 100 })(okno);
    });
    zavod.potom(Form6, tabule([] {
        QCOMPARE(Form6->zatacC->text(), QStringLiteral("1 -Konečný stav"));
        QCOMPARE(Form6->MaxV->text(), QStringLiteral("131"));
        QCOMPARE(Form6->MinV->text(), QStringLiteral("29"));
    }));
    // No result beats the hall of fame's tenth: the new-race prompt follows.
    zavod.potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overLosovani(losovani);
    overScenar(zavod);
}

QTEST_MAIN(TestZadaneStart)
#include "test_zadane_start.moc"
