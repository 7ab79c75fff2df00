// SPDX-License-Identifier: MIT
// The game's launcher, serpentik-spustit, run for real in a small fake
// installation: bin/ holds the launcher and a stand-in for the game that
// writes down where it was started and what it found there; share/serpentik
// holds the shipped pictures and starting hall of fame.

#include "ocekavane.h"
#include "proces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Stands in for the game: its working directory, the files there and its
// arguments, one per line, into $ZAZNAM_SPUSTENI; exits with $KOD_SPUSTENI.
constexpr char nahradniHra[] = R"sh(#!/bin/sh
{
    echo "adresar:$(pwd -P)"
    for soubor in *; do echo "soubor:$soubor"; done
    for argument in "$@"; do echo "argument:$argument"; done
} > "$ZAZNAM_SPUSTENI"
exit "${KOD_SPUSTENI:-0}"
)sh";

// Truncates the file. The result is true only if it opened and every byte was written; empty
// content counts as written.
bool zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) && soubor.write(obsah) == obsah.size();
}

QByteArray precti(const QString& cesta)
{
    QFile soubor(cesta);
    // A fixed marker instead of empty bytes, so a missing file never equals an expected empty
    // content, and the failure shows why.
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<chybí>");
}

// Sorted, so it compares directly with Zaznam::soubory, which zaznam() sorts too.
QStringList dodaneSoubory()
{
    QStringList soubory = obrazkyHry();
    soubory << QStringLiteral("hs.txt");
    soubory.sort();
    return soubory;
}

// What the stand-in wrote down; spustena is false when it never ran.
struct Zaznam {
    bool spustena = false;
    QString adresar;
    QStringList soubory;
    QStringList argumenty;
};

} // namespace

// init, not initTestCase, prepares the fixture, so every test starts with a fresh root, fake
// install and environment, and may change m_prostredi freely. The layout mirrors a prefix:
// instalace/bin holds the launcher and the fake game, and instalace/share/serpentik holds the
// data.
class TestSpoustec : public QObject {
    Q_OBJECT

private slots:
    void init();

    void prvniSpusteni();
    void pracovniSlozka_data();
    void pracovniSlozka();
    void druheSpusteniNechaSinSlavy();
    void chybejiciSeVrati_data();
    void chybejiciSeVrati();
    void kopieSinSlavyJeZapisovatelna();
    void slozkuNelzeVytvorit_data();
    void slozkuNelzeVytvorit();
    void jinyProgramAData();
    void spusteniPresOdkaz();
    void vraciKodHry();

private:
    QString cesta(const QString& relativni) const { return m_koren->filePath(relativni); }
    // Valid only while XDG_DATA_HOME is the <root>/data set in init; tests that change it build
    // their expected paths themselves.
    QString pracovni() const { return cesta(QStringLiteral("data/serpentik")); }
    // The shipped copy of a file, with a content that tells it apart.
    static QByteArray dodanyObsah(const QString& nazev) { return "dodaný " + nazev.toUtf8(); }
    void pripravData(const QString& slozka) const;
    void pripravHru(const QString& cesta) const;
    Beh spustit(const QString& spoustec = QString(), const QStringList& argumenty = {}) const;
    Zaznam zaznam() const;

    // A pointer, so that init can replace the folder before each test; dropping the old object
    // deletes the previous test's tree.
    std::unique_ptr<QTemporaryDir> m_koren;
    QProcessEnvironment m_prostredi;
};

void TestSpoustec::init()
{
    m_koren = std::make_unique<QTemporaryDir>();
    QVERIFY(m_koren->isValid());
    QVERIFY(QDir(m_koren->path()).mkpath(QStringLiteral("instalace/bin")));
    QVERIFY(QDir(m_koren->path()).mkpath(QStringLiteral("domov")));

    const QString spoustec = cesta(QStringLiteral("instalace/bin/serpentik-spustit"));
    // The real launcher script from the source tree. The owner's execute bit is added whatever
    // mode the copy came out with.
    QVERIFY(QFile::copy(QStringLiteral(ZDROJE_DIR "/serpentik/spoustec/serpentik-spustit.sh"), spoustec));
    QVERIFY(QFile::setPermissions(spoustec, QFile::permissions(spoustec) | QFile::ExeOwner));
    pripravHru(cesta(QStringLiteral("instalace/bin/serpentik")));
    pripravData(cesta(QStringLiteral("instalace/share/serpentik")));

    m_prostredi = QProcessEnvironment::systemEnvironment();
    // Overrides left in the host environment would redirect the launcher. Only jinyProgramAData
    // sets them.
    m_prostredi.remove(QStringLiteral("SERPENTIK_PROGRAM"));
    m_prostredi.remove(QStringLiteral("SERPENTIK_DATA"));
    // HOME and XDG_DATA_HOME point inside the root, so nothing is written into the real user's
    // folders.
    m_prostredi.insert(QStringLiteral("HOME"), cesta(QStringLiteral("domov")));
    m_prostredi.insert(QStringLiteral("XDG_DATA_HOME"), cesta(QStringLiteral("data")));
    m_prostredi.insert(QStringLiteral("ZAZNAM_SPUSTENI"), cesta(QStringLiteral("zaznam.txt")));
}

void TestSpoustec::pripravData(const QString& slozka) const
{
    QVERIFY(QDir().mkpath(slozka));
    for (const QString& nazev : dodaneSoubory())
        QVERIFY(zapis(slozka + QLatin1Char('/') + nazev, dodanyObsah(nazev)));
}

void TestSpoustec::pripravHru(const QString& cil) const
{
    QVERIFY(QDir().mkpath(QFileInfo(cil).path()));
    QVERIFY(zapis(cil, nahradniHra));
    QVERIFY(QFile::setPermissions(cil, QFile::permissions(cil) | QFile::ExeOwner));
}

Beh TestSpoustec::spustit(const QString& spoustec, const QStringList& argumenty) const
{
    // Removing the old record means a run that never starts the game leaves no record, and
    // zaznam().spustena stays false instead of reporting an earlier run.
    QFile::remove(cesta(QStringLiteral("zaznam.txt")));
    const QString program
        = spoustec.isEmpty() ? cesta(QStringLiteral("instalace/bin/serpentik-spustit")) : spoustec;
    // Started from a directory other than the working one, as a menu does.
    return spust(program, argumenty, m_prostredi, cesta(QStringLiteral("domov")));
}

// section(':', 1) keeps everything after the first colon, so "adresar:/a:b" yields "/a:b". In an
// empty folder the shell leaves the "*" pattern literal, which shows up as the file "*".
Zaznam TestSpoustec::zaznam() const
{
    Zaznam vysledek;
    QFile soubor(cesta(QStringLiteral("zaznam.txt")));
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text))
        return vysledek;
    vysledek.spustena = true;
    const QStringList radky
        = QString::fromUtf8(soubor.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& radek : radky) {
        const QString hodnota = radek.section(QLatin1Char(':'), 1);
        if (radek.startsWith(QLatin1String("adresar:")))
            vysledek.adresar = hodnota;
        else if (radek.startsWith(QLatin1String("soubor:")))
            vysledek.soubory << hodnota;
        else if (radek.startsWith(QLatin1String("argument:")))
            vysledek.argumenty << hodnota;
    }
    vysledek.soubory.sort();
    return vysledek;
}

void TestSpoustec::prvniSpusteni()
{
    // The two-word argument checks that the launcher passes arguments on unsplit.
    const Beh beh = spustit({}, { QStringLiteral("první"), QStringLiteral("dvě slova") });
    QVERIFY2(beh.uspel(), beh.popis());

    const Zaznam hra = zaznam();
    QVERIFY(hra.spustena);
    // The script prints its folder with pwd -P (the physical path), so the expected folder is
    // canonicalised too. canonicalFilePath is empty for a folder that does not exist, which fails
    // the comparison.
    QCOMPARE(hra.adresar, QFileInfo(pracovni()).canonicalFilePath());
    QCOMPARE(hra.soubory, dodaneSoubory());
    QCOMPARE(hra.argumenty, QStringList({ QStringLiteral("první"), QStringLiteral("dvě slova") }));
    for (const QString& nazev : dodaneSoubory())
        QCOMPARE(precti(pracovni() + QLatin1Char('/') + nazev), dodanyObsah(nazev));
}

void TestSpoustec::pracovniSlozka_data()
{
    QTest::addColumn<bool>("nastavit");
    QTest::addColumn<QString>("xdgDataHome"); // %k stands for the test's root folder
    QTest::addColumn<QString>("ocekavana");
    // "%k/jinde" becomes "<root>/jinde", an absolute path, so the working folder is
    // <root>/jinde/serpentik.
    QTest::addRow("XDG_DATA_HOME") << true << QStringLiteral("%k/jinde") << QStringLiteral("jinde/serpentik");
    QTest::addRow("bez XDG_DATA_HOME")
        << false << QString() << QStringLiteral("domov/.local/share/serpentik");
    QTest::addRow("prázdné XDG_DATA_HOME")
        << true << QString() << QStringLiteral("domov/.local/share/serpentik");
    // The base directory rules ignore a relative path.
    QTest::addRow("relativní XDG_DATA_HOME")
        << true << QStringLiteral("jinde") << QStringLiteral("domov/.local/share/serpentik");
}

void TestSpoustec::pracovniSlozka()
{
    QFETCH(bool, nastavit);
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, ocekavana);
    // Removed first, so a row with nastavit false really runs without the variable. The empty row
    // sets it to an empty string.
    m_prostredi.remove(QStringLiteral("XDG_DATA_HOME"));
    if (nastavit)
        m_prostredi.insert(
            QStringLiteral("XDG_DATA_HOME"), xdgDataHome.replace(QLatin1String("%k"), m_koren->path()));

    const Beh beh = spustit();
    QVERIFY2(beh.uspel(), beh.popis());
    QCOMPARE(zaznam().adresar, QFileInfo(cesta(ocekavana)).canonicalFilePath());
    QCOMPARE(zaznam().soubory, dodaneSoubory());
}

void TestSpoustec::druheSpusteniNechaSinSlavy()
{
    QVERIFY(spustit().uspel());
    // Written after the first run has made the copy. The second run must leave these results alone
    // rather than copy the shipped file over them.
    const QByteArray vysledky = "Jana\n1234\n";
    QVERIFY(zapis(pracovni() + QStringLiteral("/hs.txt"), vysledky));

    const Beh beh = spustit();
    QVERIFY2(beh.uspel(), beh.popis());
    QVERIFY(zaznam().spustena);
    QCOMPARE(precti(pracovni() + QStringLiteral("/hs.txt")), vysledky);
}

void TestSpoustec::chybejiciSeVrati_data()
{
    QTest::addColumn<QStringList>("smazat");
    QTest::addRow("slunce.bmp") << QStringList { QStringLiteral("slunce.bmp") };
    QTest::addRow("dva obrázky") << QStringList { QStringLiteral("snih.bmp"),
        QStringLiteral("kvalitninagume.bmp") };
    QTest::addRow("hs.txt") << QStringList { QStringLiteral("hs.txt") };
    QTest::addRow("všechno") << dodaneSoubory();
}

// Files still there stay as they are; only the missing ones come back.
void TestSpoustec::chybejiciSeVrati()
{
    QFETCH(QStringList, smazat);
    QVERIFY(spustit().uspel());
    // Every kept file gets new content. For the "hs.txt" row, hs.txt must come back as "dodaný
    // hs.txt", and each picture must keep "změněný <name>".
    QHash<QString, QByteArray> zmenene;
    for (const QString& nazev : dodaneSoubory()) {
        const QString soubor = pracovni() + QLatin1Char('/') + nazev;
        if (smazat.contains(nazev)) {
            QVERIFY(QFile::remove(soubor));
        } else {
            zmenene.insert(nazev, "změněný " + nazev.toUtf8());
            QVERIFY(zapis(soubor, zmenene.value(nazev)));
        }
    }

    const Beh beh = spustit();
    QVERIFY2(beh.uspel(), beh.popis());
    QCOMPARE(zaznam().soubory, dodaneSoubory());
    for (const QString& nazev : dodaneSoubory()) {
        const QByteArray ocekavany = smazat.contains(nazev) ? dodanyObsah(nazev) : zmenene.value(nazev);
        QCOMPARE(precti(pracovni() + QLatin1Char('/') + nazev), ocekavany);
    }
}

// Shipped data may be read-only (a package, a read-only medium); the game
// still has to save its hall of fame into the copy.
void TestSpoustec::kopieSinSlavyJeZapisovatelna()
{
    const QString dodana = cesta(QStringLiteral("instalace/share/serpentik/hs.txt"));
    // Mode 0444 on the shipped file. A copy that took over its mode would leave the game unable to
    // save.
    QVERIFY(QFile::setPermissions(dodana, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const Beh beh = spustit();
    QVERIFY2(beh.uspel(), beh.popis());
    QVERIFY(QFile::permissions(pracovni() + QStringLiteral("/hs.txt")) & QFile::WriteOwner);
}

void TestSpoustec::slozkuNelzeVytvorit_data()
{
    QTest::addColumn<bool>("bezXdg");
    QTest::addColumn<QString>("zaklad"); // XDG_DATA_HOME, or HOME without it
    QTest::addColumn<QString>("slozka"); // the folder the message names
    QTest::addRow("XDG_DATA_HOME pod souborem")
        << false << QStringLiteral("soubor/data") << QStringLiteral("soubor/data/serpentik");
    QTest::addRow("HOME pod souborem")
        << true << QStringLiteral("soubor/domov") << QStringLiteral("soubor/domov/.local/share/serpentik");
    QTest::addRow("na místě složky soubor")
        << false << QStringLiteral("soubor-serpentik") << QStringLiteral("soubor-serpentik/serpentik");
}

void TestSpoustec::slozkuNelzeVytvorit()
{
    QFETCH(bool, bezXdg);
    QFETCH(QString, zaklad);
    QFETCH(QString, slozka);
    // Both obstacles are made in every row: the plain file "soubor", under which no folder can be
    // created, and a file at soubor-serpentik/serpentik, where the working folder would go.
    QVERIFY(zapis(cesta(QStringLiteral("soubor")), "obyčejný soubor"));
    QVERIFY(QDir().mkpath(cesta(QStringLiteral("soubor-serpentik"))));
    QVERIFY(zapis(cesta(QStringLiteral("soubor-serpentik/serpentik")), "obyčejný soubor"));
    if (bezXdg) {
        m_prostredi.remove(QStringLiteral("XDG_DATA_HOME"));
        m_prostredi.insert(QStringLiteral("HOME"), cesta(zaklad));
    } else {
        m_prostredi.insert(QStringLiteral("XDG_DATA_HOME"), cesta(zaklad));
    }

    const Beh beh = spustit();
    // The launcher must fail, report in both languages, name the exact folder, and never start the
    // game.
    QVERIFY2(beh.kod > 0, beh.popis());
    QVERIFY2(beh.chyby.contains(QStringLiteral("nelze vytvořit pracovní složku")), beh.popis());
    QVERIFY2(beh.chyby.contains(QStringLiteral("cannot create the working directory")), beh.popis());
    QVERIFY2(beh.chyby.contains(cesta(slozka)), beh.popis());
    QVERIFY(!zaznam().spustena);
}

void TestSpoustec::jinyProgramAData()
{
    pripravHru(cesta(QStringLiteral("jinde/hra")));
    QVERIFY(QDir().mkpath(cesta(QStringLiteral("jinde/data"))));
    QVERIFY(zapis(cesta(QStringLiteral("jinde/data/hs.txt")), "jiná síň slávy"));
    QVERIFY(zapis(cesta(QStringLiteral("jinde/data/slunce.bmp")), "jiné slunce"));
    // With the installed game removed, the run can succeed only through SERPENTIK_PROGRAM.
    QVERIFY(QFile::remove(cesta(QStringLiteral("instalace/bin/serpentik"))));
    m_prostredi.insert(QStringLiteral("SERPENTIK_PROGRAM"), cesta(QStringLiteral("jinde/hra")));
    m_prostredi.insert(QStringLiteral("SERPENTIK_DATA"), cesta(QStringLiteral("jinde/data")));

    const Beh beh = spustit();
    QVERIFY2(beh.uspel(), beh.popis());
    // Exactly the two files of SERPENTIK_DATA, not the default shipped set.
    QCOMPARE(zaznam().soubory, QStringList({ QStringLiteral("hs.txt"), QStringLiteral("slunce.bmp") }));
    QCOMPARE(precti(pracovni() + QStringLiteral("/hs.txt")), QByteArray("jiná síň slávy"));
}

// A link elsewhere (a menu folder, /usr/games) still finds the game and its
// data beside the real launcher.
void TestSpoustec::spusteniPresOdkaz()
{
    QVERIFY(QDir().mkpath(cesta(QStringLiteral("odkazy"))));
    const QString odkaz = cesta(QStringLiteral("odkazy/serpentik"));
    // A symbolic link in another folder, so the launcher is started under a path that is not its
    // real location.
    QVERIFY(QFile::link(cesta(QStringLiteral("instalace/bin/serpentik-spustit")), odkaz));

    const Beh beh = spustit(odkaz);
    QVERIFY2(beh.uspel(), beh.popis());
    QCOMPARE(zaznam().soubory, dodaneSoubory());
}

// The launcher replaces itself with the game, so whoever started it sees
// how the game ended.
void TestSpoustec::vraciKodHry()
{
    // Seven is passed through to the fake game's exit, and the run must report that same code.
    m_prostredi.insert(QStringLiteral("KOD_SPUSTENI"), QStringLiteral("7"));
    const Beh beh = spustit();
    QCOMPARE(beh.kod, 7);
    QVERIFY(zaznam().spustena);
}

QTEST_GUILESS_MAIN(TestSpoustec)
#include "test_spoustec.moc"
