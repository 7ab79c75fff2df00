// SPDX-License-Identifier: MIT
// The hall-of-fame file shared by several games, without windows: a game
// loads, races, and saves while other games write the same file; the lock
// beside the file, a missing, empty or unreadable file, results that wait
// when the lock cannot be had, and a file that is written in place where no
// temporary file can take its place.

#include "spolecnasinslavy.h"
#include "vlastnostislouceni.h"

#include "kodovani.h"

#include <QtTest>

#include <optional>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#endif

using serpentik::SinSlavy;
using serpentik::SpolecnaSinSlavy;
using serpentik::StavUlozeni;
using serpentik::Vysledek;

namespace {

using Zaznam = QPair<QString, double>;
using Zaznamy = QList<Zaznam>;

QByteArray souborZ(const Zaznamy& zaznamy)
{
    SinSlavy tabulka;
    for (int i = 1; i <= zaznamy.size(); ++i) {
        tabulka.jmena[i] = zaznamy[i - 1].first;
        tabulka.vysledky[i] = zaznamy[i - 1].second;
    }
    return serpentik::obsahSouboru(tabulka);
}

Zaznamy zaznamyZ(const SinSlavy& tabulka)
{
    Zaznamy zaznamy;
    for (int i = 1; i <= serpentik::pocetMistSinSlavy; ++i)
        zaznamy.append({ tabulka.jmena[i], tabulka.vysledky[i] });
    return zaznamy;
}

// Ten entries from 5 to 5.6, as the window tests use.
const Zaznamy bezna = {
    { "Ema", 5.0 },
    { "Filip", 5.1 },
    { "Gita", 5.2 },
    { "Hugo", 5.25 },
    { "Ivana", 5.3 },
    { "Jakub", 5.35 },
    { "Klára", 5.4 },
    { "Lukáš", 5.45 },
    { "Marie", 5.5 },
    { "Nikola", 5.6 },
};

Zaznamy sVlozenym(Zaznamy zaznamy, const Zaznam& novy)
{
    auto kde = std::find_if(
        zaznamy.begin(), zaznamy.end(), [&](const Zaznam& z) { return z.second > novy.second; });
    zaznamy.insert(kde, novy);
    zaznamy.resize(serpentik::pocetMistSinSlavy);
    return zaznamy;
}

Zaznamy vychozi() { return zaznamyZ(serpentik::vychoziSinSlavy()); }

QByteArray obsah(const QString& cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

void zapis(const QString& cesta, const QByteArray& bajty)
{
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(soubor.write(bajty), bajty.size());
}

// One game as the main window plays it: loads at the start, merges a
// finished race into its own table, saves.
struct Hra {
    explicit Hra(const QString& cesta, std::chrono::milliseconds cekani = serpentik::cekaniNaZamek)
        : sdilena(cesta, serpentik::vychoziSinSlavy(), cekani)
        , vlastni(sdilena.nacti())
    {
    }

    void zavod(const QList<Vysledek>& finiste)
    {
        serpentik::Tcisla prumery {};
        serpentik::Thlasky jmena;
        for (int j = 1; j <= finiste.size(); ++j) {
            prumery[j] = finiste[j - 1].hodnota;
            jmena[j] = finiste[j - 1].jmeno;
        }
        serpentik::zaradZavod(vlastni.vysledky, vlastni.jmena, prumery, jmena, int(finiste.size()));
        sdilena.pridejZavod(prumery, jmena, int(finiste.size()));
    }

    StavUlozeni uloz() { return sdilena.uloz(vlastni); }

    SpolecnaSinSlavy sdilena;
    SinSlavy vlastni;
};

enum class Soubor { Obsah, Chybi, Adresar };

// Where the temporary file of a save cannot take the file's place.
enum class BezDocasneho {
    // The name is as long as a name may be with ".lock" after it: the lock
    // fits beside the file, the temporary file (".XXXXXX" after it) does
    // not. Runs on every system.
    DlouheJmeno,
    // The folder mounted read-only (EROFS), "hs.txt" mounted writable over
    // it; without a lock, as nothing can be created there.
    SlozkaJenProCteni,
    // The same with "hs.txt" mounted read-only too: never written.
    SlozkaISouborJenProCteni,
    // A writable folder, "hs.txt" a mount point of its own: the temporary
    // file is written, but cannot be renamed over it (EBUSY).
    SouborPripojenyZvlast,
    // A file system of two pages: "hs.txt" and the lock fill it, and the
    // text does not fit into the temporary file (ENOSPC). Emptied, the file
    // would take it, but a save that could not write its text leaves the
    // file as it was.
    PlnyDisk,
};

// The longest file name of the file systems the game meets (ext4, tmpfs,
// NTFS; under Wine, Linux's).
constexpr int nejdelsiJmeno = 255;

#ifdef Q_OS_LINUX
// Mounts of one test case, undone in reverse order when it ends, however it
// ends. They live in a mount namespace of the test's own, so that none
// outlives the test even if it crashes.
class Pripojeni {
public:
    Pripojeni() = default;
    Pripojeni(const Pripojeni&) = delete;
    Pripojeni& operator=(const Pripojeni&) = delete;
    ~Pripojeni() { odpoj(); }

    // Empty, or why mounting failed; `povoleno` turns false where mounting
    // is not permitted at all.
    QString pripoj(const QString& zdroj, const QString& cil, const char* typ, unsigned long priznaky,
        const char* volby, bool& povoleno)
    {
        povoleno = true;
        struct Selhani {
            int chyba = 0;
            const char* volani = "";
        };
        static const Selhani vlastniJmennyProstor = []() -> Selhani {
            if (::unshare(CLONE_NEWNS) != 0)
                return { errno, "unshare(CLONE_NEWNS)" };
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return { errno, "mount --make-rprivate /" };
            return {};
        }();
        if (vlastniJmennyProstor.chyba != 0) {
            // In a chroot whose root is no mount point of its own "/" cannot
            // be made private (EINVAL), and a mount would then reach the
            // machine outside: not permitted here either.
            const int chyba = vlastniJmennyProstor.chyba;
            povoleno = chyba != EPERM && chyba != EACCES && chyba != EINVAL;
            return QStringLiteral("%1: %2").arg(
                QLatin1String(vlastniJmennyProstor.volani), QString::fromLocal8Bit(std::strerror(chyba)));
        }
        if (::mount(zdroj.toLocal8Bit().constData(), cil.toLocal8Bit().constData(), typ, priznaky, volby)
            != 0) {
            const int chyba = errno;
            povoleno = chyba != EPERM && chyba != EACCES;
            return QStringLiteral("mount %1 on %2: %3")
                .arg(zdroj, cil, QString::fromLocal8Bit(std::strerror(chyba)));
        }
        if (!(priznaky & MS_REMOUNT))
            m_body.append(cil.toLocal8Bit());
        return QString();
    }

    QString pripojJenProCteni(const QString& zdroj, const QString& cil, bool& povoleno)
    {
        QString chyba = pripoj(zdroj, cil, nullptr, MS_BIND, nullptr, povoleno);
        if (chyba.isEmpty())
            chyba = pripoj(QString(), cil, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr, povoleno);
        return chyba;
    }

    void odpoj()
    {
        while (!m_body.isEmpty()) {
            const QByteArray bod = m_body.takeLast();
            if (::umount2(bod.constData(), 0) != 0)
                ::umount2(bod.constData(), MNT_DETACH);
        }
    }

private:
    QList<QByteArray> m_body;
};
#endif

} // namespace

Q_DECLARE_METATYPE(Soubor)
Q_DECLARE_METATYPE(StavUlozeni)
Q_DECLARE_METATYPE(BezDocasneho)

class TestSpolecnaSinSlavy : public QObject {
    Q_OBJECT

private slots:
    void slouceni_data();
    void slouceni();
    void jedinaHraPiseJakoDosud();
    void zamekDrzenyJinouHrou();
    void staryZamekZJinehoPocitace_data();
    void staryZamekZJinehoPocitace();
    void zamekNelzeVytvorit();
    void zapisNaMiste_data();
    void zapisNaMiste();
    void cekajiciVysledky_data();
    void cekajiciVysledky();
};

void TestSpolecnaSinSlavy::slouceni_data()
{
    QTest::addColumn<Soubor>("soubor");
    QTest::addColumn<QByteArray>("naZacatku"); // the file when the game starts
    QTest::addColumn<QList<Vysledek>>("zavod"); // this game's finishers
    QTest::addColumn<std::optional<QByteArray>>("jinaHra"); // written by another game before the save
    QTest::addColumn<StavUlozeni>("stav");
    QTest::addColumn<Zaznamy>("tabulka"); // the game's own table after the save

    const QByteArray obvykly = souborZ(bezna);
    const Zaznamy sEvou = sVlozenym(bezna, { "Eva", 4.5 });
    const std::optional<QByteArray> nikdo;

    QTest::addRow("missing file: starting entries, and a finisher enters")
        << Soubor::Chybi << QByteArray() << QList<Vysledek> { { "Ota", 4.89 } } << nikdo
        << StavUlozeni::Ulozeno << sVlozenym(vychozi(), { "Ota", 4.89 });
    QTest::addRow("missing file, nothing raced: the starting entries are written")
        << Soubor::Chybi << QByteArray() << QList<Vysledek> {} << nikdo << StavUlozeni::Ulozeno << vychozi();
    QTest::addRow("empty file: as a missing one")
        << Soubor::Obsah << QByteArray() << QList<Vysledek> { { "Ota", 12.0 } } << nikdo
        << StavUlozeni::Ulozeno << sVlozenym(vychozi(), { "Ota", 12.0 });
    QTest::addRow("another game's entry arrives between the saves")
        << Soubor::Obsah << obvykly << QList<Vysledek> { { "Ota", 4.89 } } << std::optional(souborZ(sEvou))
        << StavUlozeni::Ulozeno << sVlozenym(sEvou, { "Ota", 4.89 });
    QTest::addRow("another game's entry, nothing raced here: kept")
        << Soubor::Obsah << obvykly << QList<Vysledek> {} << std::optional(souborZ(sEvou))
        << StavUlozeni::Ulozeno << sEvou;
    QTest::addRow("another game's entry, this game's finisher no longer enters")
        << Soubor::Obsah << obvykly << QList<Vysledek> { { "Ota", 5.55 } } << std::optional(souborZ(sEvou))
        << StavUlozeni::Ulozeno << sEvou;
    QTest::addRow("tie with the tenth: the file's entry stays")
        << Soubor::Obsah << obvykly << QList<Vysledek> { { "Cecil", 5.6 } } << nikdo << StavUlozeni::Ulozeno
        << bezna;
    QTest::addRow("tie in the middle: the file's entry first")
        << Soubor::Obsah << obvykly << QList<Vysledek> { { "Cecil", 5.2 } } << nikdo << StavUlozeni::Ulozeno
        << sVlozenym(bezna, { "Cecil", 5.2 });
    QTest::addRow("tie with another game's entry saved in between")
        << Soubor::Obsah << obvykly << QList<Vysledek> { { "Ota", 4.5 } } << std::optional(souborZ(sEvou))
        << StavUlozeni::Ulozeno << sVlozenym(sEvou, { "Ota", 4.5 });
    QTest::addRow("unreadable file: starting entries, left untouched")
        << Soubor::Adresar << QByteArray() << QList<Vysledek> { { "Ota", 4.89 } } << nikdo
        << StavUlozeni::Necitelny << sVlozenym(vychozi(), { "Ota", 4.89 });
}

// What the save leaves in "hs.txt" and in the game's own table; the file
// holds exactly that table (or, unreadable, is untouched), no lock is left,
// and the merge property holds for what the file held and the finishers.
void TestSpolecnaSinSlavy::slouceni()
{
    QFETCH(Soubor, soubor);
    QFETCH(QByteArray, naZacatku);
    QFETCH(QList<Vysledek>, zavod);
    QFETCH(std::optional<QByteArray>, jinaHra);
    QFETCH(StavUlozeni, stav);
    QFETCH(Zaznamy, tabulka);

    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("hs.txt"));
    if (soubor == Soubor::Obsah)
        zapis(cesta, naZacatku);
    if (soubor == Soubor::Adresar) {
        QVERIFY(QDir().mkpath(cesta));
        zapis(cesta + QStringLiteral("/uvnitr.txt"), "obsah");
    }

    Hra hra(cesta);
    hra.zavod(zavod);
    if (jinaHra)
        zapis(cesta, *jinaHra);
    const SinSlavy predUlozenim = serpentik::ctiSinSlavy(QByteArrayView(obsah(cesta)));
    QCOMPARE(hra.uloz(), stav);

    QCOMPARE(zaznamyZ(hra.vlastni), tabulka);
    if (soubor == Soubor::Adresar) {
        QVERIFY(QFileInfo(cesta).isDir());
        QCOMPARE(obsah(cesta + QStringLiteral("/uvnitr.txt")), QByteArray("obsah"));
    } else {
        QCOMPARE(obsah(cesta), souborZ(tabulka));
        QVERIFY(hra.sdilena.cekajici().isEmpty());
    }
    if (jinaHra)
        QCOMPARE(odolnost::vadaSlouceni(predUlozenim, zavod, zavod, hra.vlastni), QString());
    QCOMPARE(QDir(adresar.path()).entryList(QDir::Files | QDir::Hidden),
        soubor == Soubor::Adresar ? QStringList() : QStringList { QStringLiteral("hs.txt") });
}

// A game alone in its folder writes the very bytes its own table gives,
// race after race, and the closing save writes them again.
void TestSpolecnaSinSlavy::jedinaHraPiseJakoDosud()
{
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("hs.txt"));
    // Unsorted, with a short line end: read as it is, sorted by the first race.
    QByteArray naZacatku = souborZ({ { "Zora", 7.0 }, { "Adam", 5.0 } });
    naZacatku.replace("\r\n", "\n");
    zapis(cesta, naZacatku);

    Hra hra(cesta);
    QCOMPARE(hra.uloz(), StavUlozeni::Ulozeno); // nothing raced: written unsorted
    QCOMPARE(obsah(cesta), serpentik::obsahSouboru(hra.vlastni));
    QCOMPARE(hra.vlastni.jmena[1], QStringLiteral("Zora"));
    const QList<QList<Vysledek>> zavody = {
        { { "Ota", 6.0 }, { "Pavla", 6.0 } },
        { { "Rudolf", 5.0 }, { "Saša", 4.2 }, { "Tereza", 9.99 } },
        {},
    };
    for (const QList<Vysledek>& zavod : zavody) {
        hra.zavod(zavod);
        const SinSlavy vPameti = hra.vlastni;
        QCOMPARE(hra.uloz(), StavUlozeni::Ulozeno);
        QCOMPARE(zaznamyZ(hra.vlastni), zaznamyZ(vPameti));
        QCOMPARE(obsah(cesta), serpentik::obsahSouboru(vPameti));
        // The scratch slots stay as the race's sort left them.
        QCOMPARE(hra.vlastni.jmena[11], vPameti.jmena[11]);
    }
}

// A lock another game holds: the save waits its time, reads and writes
// nothing, keeps the finisher, and the next save after the lock has gone
// writes it.
void TestSpolecnaSinSlavy::zamekDrzenyJinouHrou()
{
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("hs.txt"));
    zapis(cesta, souborZ(bezna));
    Hra hra(cesta, std::chrono::milliseconds(300));
    hra.zavod({ { "Ota", 4.89 } });

    auto jina = std::make_unique<QLockFile>(cesta + QStringLiteral(".lock"));
    QVERIFY(jina->tryLock(0));
    QElapsedTimer cas;
    cas.start();
    QCOMPARE(hra.uloz(), StavUlozeni::Zamceno);
    QVERIFY2(cas.elapsed() >= 300 && cas.elapsed() < 3000, qPrintable(QString::number(cas.elapsed())));
    QCOMPARE(obsah(cesta), souborZ(bezna));
    QCOMPARE(hra.sdilena.cekajici().size(), 1);

    jina.reset();
    QCOMPARE(hra.uloz(), StavUlozeni::Ulozeno);
    QCOMPARE(obsah(cesta), souborZ(sVlozenym(bezna, { "Ota", 4.89 })));
    QVERIFY(hra.sdilena.cekajici().isEmpty());
}

// A lock from a game on another computer of the class, left when that game
// was killed: once older than the limit it is broken at once.
void TestSpolecnaSinSlavy::staryZamekZJinehoPocitace_data()
{
    QTest::addColumn<bool>("odstraneni");
    QTest::addRow("the lock alone") << false;
    // A game killed while it was breaking a stale lock: its empty lock of
    // the removal, older than the limit, yet younger than QLockFile's own.
    QTest::addRow("with an empty removal lock 10 s old") << true;
}

void TestSpolecnaSinSlavy::staryZamekZJinehoPocitace()
{
    QFETCH(bool, odstraneni);
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("hs.txt"));
    const QString zamek = cesta + QStringLiteral(".lock");
    zapis(cesta, souborZ(bezna));
    const auto zestarni = [](const QString& soubor, int sekund) {
        QFile stary(soubor);
        QVERIFY(stary.open(QIODevice::ReadWrite));
        QVERIFY(stary.setFileTime(
            QDateTime::currentDateTimeUtc().addSecs(-sekund), QFileDevice::FileModificationTime));
    };
    zapis(zamek, "4242\nserpentik\njiny-pocitac-ve-tride\n");
    zestarni(zamek, 60);
    if (odstraneni) {
        zapis(zamek + QStringLiteral(".rmlock"), QByteArray());
        zestarni(zamek + QStringLiteral(".rmlock"), 10);
    }

    Hra hra(cesta);
    hra.zavod({ { "Ota", 4.89 } });
    QElapsedTimer cas;
    cas.start();
    QCOMPARE(hra.uloz(), StavUlozeni::Ulozeno);
    QVERIFY2(cas.elapsed() < 1000, qPrintable(QString::number(cas.elapsed())));
    QCOMPARE(obsah(cesta), souborZ(sVlozenym(bezna, { "Ota", 4.89 })));
    QCOMPARE(
        QDir(adresar.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("hs.txt") });
}

// A lock that fails for another reason than a held lock or a folder
// nobody may write to (here: the folder is gone) is not waited for: the
// save reads and writes nothing and the finisher waits for the next save.
void TestSpolecnaSinSlavy::zamekNelzeVytvorit()
{
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("chybi/hs.txt"));
    Hra hra(cesta);
    QCOMPARE(zaznamyZ(hra.vlastni), vychozi());
    hra.zavod({ { "Ota", 4.89 } });
    QElapsedTimer cas;
    cas.start();
    QCOMPARE(hra.uloz(), StavUlozeni::Zamceno);
    QVERIFY2(cas.elapsed() < 1000, qPrintable(QString::number(cas.elapsed())));
    QCOMPARE(zaznamyZ(hra.vlastni), sVlozenym(vychozi(), { "Ota", 4.89 }));
    QCOMPARE(hra.sdilena.cekajici().size(), 1);
}

void TestSpolecnaSinSlavy::zapisNaMiste_data()
{
    QTest::addColumn<BezDocasneho>("misto");
    QTest::addColumn<StavUlozeni>("stav");
    QTest::addColumn<bool>("zapsano"); // the file takes the race

    QTest::addRow("a name at the file system's limit: the lock fits, the temporary file does not")
        << BezDocasneho::DlouheJmeno << StavUlozeni::Ulozeno << true;
    QTest::addRow("read-only folder, writable hs.txt mounted over it")
        << BezDocasneho::SlozkaJenProCteni << StavUlozeni::Ulozeno << true;
    QTest::addRow("read-only folder, read-only hs.txt mounted over it")
        << BezDocasneho::SlozkaISouborJenProCteni << StavUlozeni::NelzeZapsat << false;
    QTest::addRow("hs.txt a mount point of its own: nothing renamed over it")
        << BezDocasneho::SouborPripojenyZvlast << StavUlozeni::Ulozeno << true;
    QTest::addRow("full disk: the text does not fit beside the file")
        << BezDocasneho::PlnyDisk << StavUlozeni::NelzeZapsat << false;
}

// Where the save's temporary file cannot be created, or cannot be renamed
// over the file, but the file opens for writing, the save rewrites it in
// place, on every system: the file holds the merged table, nothing is left
// beside it, and the finisher no longer waits. A read-only file, and a
// save that could not write its text at all, leave it as it was.
//
// The mounts need Linux and the right to mount (root); elsewhere those
// cases skip, saying why.
void TestSpolecnaSinSlavy::zapisNaMiste()
{
    QFETCH(BezDocasneho, misto);
    QFETCH(StavUlozeni, stav);
    QFETCH(bool, zapsano);

    QTemporaryDir adresar;
    QVERIFY(adresar.isValid());
    const QString slozka = adresar.filePath(QStringLiteral("slozka"));
    QVERIFY(QDir().mkpath(slozka));
    QString jmeno = QStringLiteral("hs.txt");
    // The file mounted over "hs.txt": where a save through the mount lands.
    const QString zdroj = adresar.filePath(QStringLiteral("zdroj.txt"));
    const QByteArray podPripojenim = "the folder's own file, under the mount";
#ifdef Q_OS_LINUX
    Pripojeni pripojeni;
    bool povoleno = true;
    QString chyba;
#endif

    switch (misto) {
    case BezDocasneho::DlouheJmeno: {
#ifdef Q_OS_WASM
        // Under Node, Emscripten's file system creates a file whose name is
        // too long under the name cut to 255 bytes instead of refusing it,
        // so the temporary file is made and then cannot be renamed or
        // removed by its real name. A browser's file system has no limit.
        QSKIP("Emscripten's Node file system cuts long names short");
#endif
        const QString vypln(nejdelsiJmeno - int(qstrlen("hs.txt.lock")), QLatin1Char('_'));
        jmeno = QStringLiteral("hs%1.txt").arg(vypln);
        zapis(QDir(slozka).filePath(jmeno), souborZ(bezna));
        break;
    }
#ifdef Q_OS_LINUX
    case BezDocasneho::SlozkaJenProCteni:
    case BezDocasneho::SlozkaISouborJenProCteni:
    case BezDocasneho::SouborPripojenyZvlast: {
        const QString soubor = QDir(slozka).filePath(jmeno);
        zapis(soubor, podPripojenim);
        zapis(zdroj, souborZ(bezna));
        if (misto != BezDocasneho::SouborPripojenyZvlast)
            chyba = pripojeni.pripojJenProCteni(slozka, slozka, povoleno);
        if (chyba.isEmpty() && misto == BezDocasneho::SlozkaISouborJenProCteni)
            chyba = pripojeni.pripojJenProCteni(zdroj, soubor, povoleno);
        else if (chyba.isEmpty())
            chyba = pripojeni.pripoj(zdroj, soubor, nullptr, MS_BIND, nullptr, povoleno);
        break;
    }
    case BezDocasneho::PlnyDisk:
        chyba = pripojeni.pripoj(QStringLiteral("tmpfs"), slozka, "tmpfs", 0, "size=8k", povoleno);
        if (chyba.isEmpty())
            zapis(QDir(slozka).filePath(jmeno), souborZ(bezna));
        break;
#else
    default:
        QSKIP("mounts are tested on Linux");
#endif
    }
#ifdef Q_OS_LINUX
    if (!povoleno)
        QSKIP(qPrintable(QStringLiteral("mounting is not permitted here (%1)").arg(chyba)));
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
#endif
    if (QTest::currentTestFailed())
        return;
    const QString cesta = QDir(slozka).filePath(jmeno);
    const QStringList predtim
        = QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(predtim, QStringList { jmeno });

    Hra hra(cesta);
    QCOMPARE(zaznamyZ(hra.vlastni), bezna);
    hra.zavod({ { "Ota", 4.89 } });
    QCOMPARE(hra.uloz(), stav);

    const Zaznamy sOtou = sVlozenym(bezna, { "Ota", 4.89 });
    QCOMPARE(zaznamyZ(hra.vlastni), sOtou);
    QCOMPARE(obsah(cesta), zapsano ? souborZ(sOtou) : souborZ(bezna));
    QCOMPARE(hra.sdilena.cekajici().size(), zapsano ? 0 : 1);
    QCOMPARE(QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), predtim);

#ifdef Q_OS_LINUX
    if (misto != BezDocasneho::DlouheJmeno && misto != BezDocasneho::PlnyDisk) {
        // The save landed in the file mounted over "hs.txt"; the folder's
        // own file under the mount was never touched.
        pripojeni.odpoj();
        QCOMPARE(obsah(zdroj), zapsano ? souborZ(sOtou) : souborZ(bezna));
        QCOMPARE(obsah(QDir(slozka).filePath(jmeno)), podPripojenim);
    }
#endif
}

void TestSpolecnaSinSlavy::cekajiciVysledky_data()
{
    QTest::addColumn<QList<QList<Vysledek>>>("zavody");
    QTest::addColumn<QStringList>("cekaji");

    const auto zavod = [](const QString& predpona, int pocet, double od) {
        QList<Vysledek> finiste;
        for (int j = 1; j <= pocet; ++j)
            finiste.append({ predpona + QString::number(j), od + j * 0.25 });
        return finiste;
    };
    QTest::addRow("one race of 15 waits whole, in its order")
        << QList<QList<Vysledek>> { zavod("A", 15, 9.0) }
        << QStringList { "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "A12", "A13",
               "A14", "A15" };
    QTest::addRow("two races: the 15 best, the first of equals kept")
        << QList<QList<Vysledek>> { zavod("A", 10, 9.0), zavod("B", 10, 8.0) }
        << QStringList { "B1", "B2", "B3", "B4", "A1", "B5", "A2", "B6", "A3", "B7", "A4", "B8", "A5", "B9",
               "A6" };
    QTest::addRow("no number is no result") << QList<QList<Vysledek>> {
        { { "nan", qQNaN() }, { "inf", qInf() }, { "velky", 100000.0 }, { "ok", 99999.99 } }
    } << QStringList { "ok" };
}

// Results that wait while saves fail: at most the 15 a merge takes, the
// best of them, since the others could never reach the ten best.
void TestSpolecnaSinSlavy::cekajiciVysledky()
{
    QFETCH(QList<QList<Vysledek>>, zavody);
    QFETCH(QStringList, cekaji);

    QList<Vysledek> cekajici;
    for (const QList<Vysledek>& zavod : zavody) {
        serpentik::Tcisla prumery {};
        serpentik::Thlasky jmena;
        for (int j = 1; j <= zavod.size(); ++j) {
            prumery[j] = zavod[j - 1].hodnota;
            jmena[j] = zavod[j - 1].jmeno;
        }
        serpentik::pridejVysledky(cekajici, prumery, jmena, int(zavod.size()));
    }
    QStringList jmena;
    for (const Vysledek& vysledek : cekajici)
        jmena << vysledek.jmeno;
    QCOMPARE(jmena, cekaji);
}

QTEST_GUILESS_MAIN(TestSpolecnaSinSlavy)
#include "test_spolecnasinslavy.moc"
