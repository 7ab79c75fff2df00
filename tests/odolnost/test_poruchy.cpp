// SPDX-License-Identifier: MIT
// Fault cases of the game through the real windows: a broken weather
// picture in the middle of a race, and a "hs.txt" that is a directory,
// unreadable or read-only, or a working directory that is read-only. In
// each the platform's error box appears where it reports one (pictures
// only: the hall-of-fame file's errors are silent), the race in progress is
// abandoned, the program goes on (the next Start runs a whole race), and
// nothing that existed before is lost: "hs.txt" keeps its bytes after a
// save that failed, and a writable "hs.txt" in a read-only directory is
// rewritten in place with the race. (A missing picture is tested with the
// main window.)
//
// Permissions do not stop root. Run as root, the cases that rest on them
// start this program again as the user "nobody" (setpriv) for that one
// case and check that it passed there.

#include "Unit10.h"
#include "Unit7.h"
#include "obrazek.h"
#include "prostredihry.h"
#include "sinslavy.h"
#include "spolecnasinslavy.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>
#include <unistd.h>

using namespace testhry;

namespace {

constexpr int uzivatelNobody = 65534;

const QString hs = QStringLiteral("hs.txt");

// A race of one player, "Ota", over three equal curves (r = 100 m, flat,
// f = 0.30: vmax 61.76 km/h) at the given speed; 60 km/h beats the best
// entry (average 4.89), 45 km/h enters no table (6.52). The scenario ends
// with the new-race prompt closed by its box.
void zavod(int rychlost, bool top10)
{
    Losovani losovani;
    ModalniScenar scenar;
    for (int n = 1; n <= 3; ++n) {
        losovani.zatacka(100, 0, 30);
        scenar.potom(Form5, rychlosti({ rychlost })).potom(Form6, tabule());
    }
    if (top10) {
        scenar.potom(Form10, [](platforma::Formular&) {
            QCOMPARE(text(4, 1), QStringLiteral("Ota"));
            Form10->Button1->click();
        });
    }
    scenar.potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    QVERIFY(!Form1->zavodBezi());
}

// A 50 x 50 picture whose header claims another size.
QByteArray sRozmery(QByteArray bmp, qint32 sirka, qint32 vyska)
{
    std::memcpy(bmp.data() + 18, &sirka, 4);
    std::memcpy(bmp.data() + 22, &vyska, 4);
    return bmp;
}

QByteArray png()
{
    QImage obraz(50, 50, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    obraz.save(&buffer, "PNG");
    return data;
}

enum class Porucha {
    AdresarMistoSouboru, // "hs.txt" is a directory
    NecitelnySoubor, // mode 000: neither read nor written
    SouborJenProCteni, // mode 0444
    AdresarJenProCteni, // the working directory 0555, "hs.txt" writable
};

// Puts the permissions back whatever the test did, so that the temporary
// directory can be removed and the next case starts clean.
class ObnovaPrav {
public:
    explicit ObnovaPrav(QString adresar)
        : m_adresar(std::move(adresar))
    {
    }
    ~ObnovaPrav()
    {
        QFile::setPermissions(m_adresar, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString soubor = m_adresar + QLatin1Char('/') + hs;
        if (QFileInfo(soubor).isDir())
            QDir(soubor).removeRecursively();
        else
            QFile::setPermissions(soubor, QFile::ReadOwner | QFile::WriteOwner);
    }
    ObnovaPrav(const ObnovaPrav&) = delete;
    ObnovaPrav& operator=(const ObnovaPrav&) = delete;

private:
    QString m_adresar;
};

} // namespace

Q_DECLARE_METATYPE(Porucha)

class TestPoruchy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void poskozenyObrazek_data();
    void poskozenyObrazek();
    void sinSlavy_data();
    void sinSlavy();

private:
    // Runs the current case again in a child process as "nobody" and
    // checks that it passed there.
    void spustJakoNobody();

    ProstrediHry m_hra;
};

void TestPoruchy::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

void TestPoruchy::init()
{
    m_hra.chyby.clear();
    m_hra.ukonceni = 0;
    nastavZatacky(3);
    zapisSoubor(m_hra.cesta(hs), beznaSinSlavy());
    Form1->FormCreate(Form1); // a fresh start: the table from the file
    nastavHrace({ QStringLiteral("Ota") });
}

void TestPoruchy::poskozenyObrazek_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<bool>("adresar");
    QTest::addColumn<bool>("chyba");

    const QByteArray bmp = obsahSouboru(cestaObrazku(QStringLiteral("dest.bmp")));
    QByteArray smeti(2000, '\0');
    for (int i = 0; i < smeti.size(); ++i)
        smeti[i] = char((i * 37 + 11) % 256);
    QByteArray bitu7 = bmp;
    bitu7[28] = 7;

    QTest::addRow("garbage") << smeti << false << true;
    QTest::addRow("empty file") << QByteArray() << false << true;
    QTest::addRow("header only") << bmp.left(54) << false << true;
    QTest::addRow("7 bits per pixel") << bitu7 << false << true;
    QTest::addRow("claims 60000 x 60000 pixels") << sRozmery(bmp, 60000, 60000) << false << true;
    QTest::addRow("negative width") << sRozmery(bmp, -50, 50) << false << true;
    QTest::addRow("zero width") << sRozmery(bmp, 0, 50) << false << true;
    QTest::addRow("a PNG under the name") << png() << false << true;
    QTest::addRow("a directory in its place") << QByteArray() << true << true;
    // The reader fills the missing rows: a picture, no error.
    QTest::addRow("pixel data cut in half") << bmp.left(bmp.size() / 2) << false << false;
}

// The weather picture of the second curve is broken: the error box names
// it, the race stops after the first board, "hs.txt" is untouched, and with
// the picture mended the next Start runs a whole race.
void TestPoruchy::poskozenyObrazek()
{
    QFETCH(QByteArray, obsah);
    QFETCH(bool, adresar);
    QFETCH(bool, chyba);

    const QString dest = m_hra.cesta(QStringLiteral("dest.bmp"));
    QVERIFY(QFile::remove(dest));
    if (adresar)
        QVERIFY(QDir().mkpath(dest + QStringLiteral("/vnitrek")));
    else
        zapisSoubor(dest, obsah);
    const QByteArray sinSlavyPredtim = obsahSouboru(m_hra.cesta(hs));

    {
        Losovani losovani;
        losovani.zatacka(100, 0, 30).zatacka(100, 0, 15);
        // 40 km/h is safe in both curves (vmax 61.76 and 43.63 km/h).
        ModalniScenar scenar;
        scenar.potom(Form5, rychlosti({ 40 })).potom(Form6, tabule());
        if (!chyba) {
            losovani.zatacka(100, 0, 30);
            for (int n = 2; n <= 3; ++n)
                scenar.potom(Form5, rychlosti({ 40 })).potom(Form6, tabule());
            scenar.potom(Form7, zavriKrizkem());
        }
        Form1->Nov1->trigger();
        overScenar(scenar);
        overLosovani(losovani);
    }
    QVERIFY(!Form1->zavodBezi());
    if (chyba) {
        QCOMPARE(m_hra.chyby.size(), 1);
        QVERIFY2(m_hra.chyby.first().contains(QStringLiteral("dest.bmp")), qPrintable(m_hra.chyby.first()));
        QCOMPARE(Form1->cisloZ->text(), QStringLiteral("2"));
        QVERIFY(!Form1->zavod.konecHry());
    } else {
        QVERIFY(m_hra.chyby.isEmpty());
        QCOMPARE(Form1->Pocasi->platno().obraz().size(), QSize(50, 50));
    }
    QCOMPARE(obsahSouboru(m_hra.cesta(hs)), sinSlavyPredtim);

    if (adresar)
        QVERIFY(QDir(dest).removeRecursively());
    else
        QVERIFY(QFile::remove(dest));
    QVERIFY(QFile::copy(cestaObrazku(QStringLiteral("dest.bmp")), dest));
    m_hra.chyby.clear();
    zavod(45, false);
    QVERIFY(m_hra.chyby.isEmpty());
    QCOMPARE(Form6->zatacC->text(), QStringLiteral("3 -Konečný stav"));
}

void TestPoruchy::sinSlavy_data()
{
    QTest::addColumn<Porucha>("porucha");
    QTest::addColumn<bool>("tabulkaNactena"); // else the starting entries
    QTest::addColumn<bool>("zapsano"); // "hs.txt" takes the race

    QTest::addRow("hs.txt is a directory") << Porucha::AdresarMistoSouboru << false << false;
    QTest::addRow("hs.txt unreadable") << Porucha::NecitelnySoubor << false << false;
    QTest::addRow("hs.txt read-only") << Porucha::SouborJenProCteni << true << false;
    QTest::addRow("read-only working directory") << Porucha::AdresarJenProCteni << true << true;
}

// The game starts on the broken file, with the file's table or, where it
// cannot be read, the starting entries; runs a race that enters the table
// and shows TOP 10; and closes its main window: no error box, the race and
// the program go on, and what was on the disk before is still there, byte
// for byte, except a writable file, which then holds the race.
void TestPoruchy::sinSlavy()
{
    QFETCH(Porucha, porucha);
    QFETCH(bool, tabulkaNactena);
    QFETCH(bool, zapsano);

    if (porucha != Porucha::AdresarMistoSouboru && ::geteuid() == 0) {
        spustJakoNobody();
        return;
    }

    const QString adresar = m_hra.adresar.path();
    const QString soubor = m_hra.cesta(hs);
    const ObnovaPrav obnova(adresar);
    switch (porucha) {
    case Porucha::AdresarMistoSouboru:
        QVERIFY(QFile::remove(soubor));
        QVERIFY(QDir().mkpath(soubor));
        zapisSoubor(soubor + QStringLiteral("/uvnitr.txt"), "obsah");
        break;
    case Porucha::NecitelnySoubor:
        QVERIFY(QFile::setPermissions(soubor, {}));
        break;
    case Porucha::SouborJenProCteni:
        QVERIFY(QFile::setPermissions(soubor, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case Porucha::AdresarJenProCteni:
        QVERIFY(QFile::setPermissions(adresar, QFile::ReadOwner | QFile::ExeOwner));
        break;
    }
    const QStringList obsahAdresare
        = QDir(adresar).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QFile::Permissions pravaSouboru = QFile::permissions(soubor);
    // 60 km/h: an average of 4.89, first; Nikola drops out.
    const QByteArray sOtou
        = souborSineSlavy({ { "Ota", " 4.89000000000000E+0000" }, { "Ema", " 5.00000000000000E+0000" },
            { "Filip", " 5.10000000000000E+0000" }, { "Gita", " 5.20000000000000E+0000" },
            { "Hugo", " 5.25000000000000E+0000" }, { "Ivana", " 5.30000000000000E+0000" },
            { "Jakub", " 5.35000000000000E+0000" }, { "Kl\xE1ra", " 5.40000000000000E+0000" },
            { "Luk\xE1\x9A", " 5.45000000000000E+0000" }, { "Marie", " 5.50000000000000E+0000" } });
    const auto nicSeNezmenilo = [&] {
        QCOMPARE(
            QDir(adresar).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), obsahAdresare);
        QCOMPARE(QFile::permissions(soubor), pravaSouboru);
        if (porucha == Porucha::AdresarMistoSouboru) {
            QVERIFY(QFileInfo(soubor).isDir());
            QCOMPARE(obsahSouboru(soubor + QStringLiteral("/uvnitr.txt")), QByteArray("obsah"));
        } else {
            // Read back with the permission restored for a moment.
            const bool citelny = QFileInfo(soubor).isReadable();
            if (!citelny)
                QVERIFY(QFile::setPermissions(soubor, QFile::ReadOwner));
            QCOMPARE(obsahSouboru(soubor), zapsano ? sOtou : beznaSinSlavy());
            if (!citelny)
                QVERIFY(QFile::setPermissions(soubor, pravaSouboru));
        }
    };

    Form1->FormCreate(Form1);
    // Nothing read: the starting entries built into the game, which races
    // can beat.
    const serpentik::SinSlavy vychozi = serpentik::vychoziSinSlavy();
    QCOMPARE(Form1->zavod.jmenaHs()[1], tabulkaNactena ? QStringLiteral("Ema") : vychozi.jmena[1]);
    QCOMPARE(Form1->zavod.vysledkyHs()[10], tabulkaNactena ? 5.6 : vychozi.vysledky[10]);

    zavod(60, true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Form1->zavod.jmenaHs()[1], QStringLiteral("Ota"));
    nicSeNezmenilo();

    Form1->Show();
    Form1->Close(); // the close step saves the table
    QCOMPARE(m_hra.ukonceni, 1);
    nicSeNezmenilo();

    // Still alive: the next Start runs a whole race (6.52, which enters the
    // starting entries only).
    zavod(45, !tabulkaNactena);
    QCOMPARE(Form6->zatacC->text(), QStringLiteral("3 -Konečný stav"));
    nicSeNezmenilo();
    QVERIFY2(m_hra.chyby.isEmpty(), qPrintable(m_hra.chyby.join(QLatin1Char('\n'))));
}

void TestPoruchy::spustJakoNobody()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("run as root without setpriv: permissions cannot be tested");
    const QStringList jakoNobody = { QStringLiteral("--reuid=%1").arg(uzivatelNobody),
        QStringLiteral("--regid=%1").arg(uzivatelNobody), QStringLiteral("--clear-groups"),
        QStringLiteral("--") };
    // A container may not let even root change its user.
    if (QProcess::execute(setpriv, jakoNobody + QStringList { QStringLiteral("true") }) != 0)
        QSKIP("run as root where the user cannot be changed: permissions cannot be tested");

    const QString pripad = QStringLiteral("%1:%2").arg(
        QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag()));
    QProcess dite;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("HOME"), QDir::tempPath());
    dite.setProcessEnvironment(prostredi);
    dite.setProcessChannelMode(QProcess::MergedChannels);
    dite.setWorkingDirectory(QDir::tempPath());
    dite.start(setpriv, jakoNobody + QStringList { QCoreApplication::applicationFilePath(), pripad });
    QVERIFY(dite.waitForFinished(240000));
    const QByteArray vystup = dite.readAll();
    // 126 and 127: the program could not be run (a build directory that
    // "nobody" cannot enter).
    if (dite.exitStatus() == QProcess::NormalExit && (dite.exitCode() == 126 || dite.exitCode() == 127))
        QSKIP(qPrintable(QStringLiteral("cannot run the test as nobody: ") + QString::fromLocal8Bit(vystup)));
    QVERIFY2(dite.exitStatus() == QProcess::NormalExit && dite.exitCode() == 0, vystup.constData());
    const QByteArray prosel
        = QStringLiteral("PASS   : TestPoruchy::%1(%2)")
              .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag()))
              .toUtf8();
    QVERIFY2(vystup.contains(prosel), vystup.constData());
}

QTEST_MAIN(TestPoruchy)
#include "test_poruchy.moc"
