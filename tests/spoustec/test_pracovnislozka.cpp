// SPDX-License-Identifier: MIT
// The working folder the Windows launcher fills before it starts the game:
// a fake installation whose shipped files each hold "dodaný <name>", and a
// working folder prepared with what an earlier run left there.

#include "pracovnislozka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Soubory = QMap<QString, QByteArray>;

// Names of the shipped files, taken from spoustec::dodaneSoubory; init writes each one into the
// fake installation, so every expectation below follows that list.
QStringList vsechnyDodane()
{
    QStringList nazvy;
    for (const char* nazev : spoustec::dodaneSoubory)
        nazvy << QString::fromLatin1(nazev);
    return nazvy;
}

// Gives each shipped file its own content, e.g. "hs.txt" holds "dodaný hs.txt", so a file copied
// under the wrong name shows up in the comparison.
QByteArray dodany(const QString& nazev) { return "dodaný " + nazev.toUtf8(); }

// True only when the file opened and every byte was written; Truncate makes an existing file hold
// exactly obsah afterwards.
bool zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) && soubor.write(obsah) == obsah.size();
}

// Every file of the folder with its bytes.
Soubory obsahSlozky(const QString& slozka)
{
    Soubory obsah;
    const QDir adresar(slozka);
    for (const QString& nazev : adresar.entryList(QDir::Files)) {
        QFile soubor(adresar.filePath(nazev));
        // A file that cannot be opened is kept in the map with a marker as its content, so it
        // still fails a comparison instead of vanishing.
        obsah.insert(nazev, soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<nečitelný>"));
    }
    return obsah;
}

// Absolute path in the std::filesystem form that naplnPracovniSlozku takes.
std::filesystem::path cesta(const QString& text) { return QFileInfo(text).filesystemAbsoluteFilePath(); }

} // namespace

class TestPracovniSlozka : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void naplni_data();
    void naplni();
    void chybejiciDodanySePreskoci();
    void kopieJeZapisovatelna();
    void slozkuNelzeVytvorit_data();
    void slozkuNelzeVytvorit();

private:
    // Owned through a pointer so each test function gets a fresh root: init creates it, and
    // cleanup's reset deletes it with everything under it.
    std::unique_ptr<QTemporaryDir> m_koren;
    // The fake installation folder, filled by init with every shipped file.
    QString m_dodana;
    // Nested and not there yet, as %APPDATA%\Serpentik on a first start.
    QString m_pracovni;
};

void TestPracovniSlozka::init()
{
    // Runs before each test function; only the installation folder is created here, while the
    // working folder is left for the launcher or the test.
    m_koren = std::make_unique<QTemporaryDir>();
    QVERIFY(m_koren->isValid());
    m_dodana = m_koren->filePath(QStringLiteral("Programs/Serpentik/data"));
    m_pracovni = m_koren->filePath(QStringLiteral("AppData/Roaming/Serpentik"));
    QVERIFY(QDir().mkpath(m_dodana));
    for (const QString& nazev : vsechnyDodane())
        QVERIFY(zapis(m_dodana + u'/' + nazev, dodany(nazev)));
}

void TestPracovniSlozka::cleanup()
{
    // Read-only files would keep the temporary folder from being removed on Windows.
    for (const QString& slozka : { m_dodana, m_pracovni }) {
        for (const QString& nazev : QDir(slozka).entryList(QDir::Files))
            QFile::setPermissions(slozka + u'/' + nazev, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Comes after the permissions are restored, because deleting the root needs writable files.
    m_koren.reset();
}

void TestPracovniSlozka::naplni_data()
{
    // Each row lists the working folder's files before the launcher runs and the exact set
    // expected after; an empty predtim means the folder does not exist yet.
    QTest::addColumn<Soubory>("predtim");
    QTest::addColumn<Soubory>("potom");

    Soubory prvni;
    for (const QString& nazev : vsechnyDodane())
        prvni.insert(nazev, dodany(nazev));
    QTest::addRow("first start: all nine shipped files") << Soubory {} << prvni;

    // The hall of fame from an earlier run keeps its own content, and every other file comes from
    // the installation.
    Soubory sHs = prvni;
    sHs[QStringLiteral("hs.txt")] = "moje síň slávy";
    QTest::addRow("hall of fame already there is kept")
        << Soubory { { QStringLiteral("hs.txt"), "moje síň slávy" } } << sHs;

    // All shipped names with older content except snih.bmp; only the missing picture may be copied
    // back, and the rest must keep "z minula".
    Soubory bezSnehu;
    for (const QString& nazev : vsechnyDodane())
        bezSnehu.insert(nazev, "z minula");
    bezSnehu.remove(QStringLiteral("snih.bmp"));
    Soubory vraceny = bezSnehu;
    vraceny.insert(QStringLiteral("snih.bmp"), dodany(QStringLiteral("snih.bmp")));
    QTest::addRow("deleted picture comes back, the rest untouched") << bezSnehu << vraceny;

    // The expected result is exactly the first-start set, so the leftover "hs.txt.novy" must be
    // gone.
    QTest::addRow("leftover of an interrupted copy is replaced")
        << Soubory { { QStringLiteral("hs.txt.novy"), "usekn" } } << prvni;

    // A file outside the shipped list is neither removed nor changed.
    Soubory cizi = prvni;
    cizi.insert(QStringLiteral("poznamky.txt"), "učitel");
    QTest::addRow("other files of the player stay")
        << Soubory { { QStringLiteral("poznamky.txt"), "učitel" } } << cizi;
}

void TestPracovniSlozka::naplni()
{
    QFETCH(Soubory, predtim);
    QFETCH(Soubory, potom);
    // With no earlier files the folder stays absent, so the launcher must create it and its nested
    // parents itself.
    if (!predtim.isEmpty()) {
        QVERIFY(QDir().mkpath(m_pracovni));
        for (auto soubor = predtim.cbegin(); soubor != predtim.cend(); ++soubor)
            QVERIFY(zapis(m_pracovni + u'/' + soubor.key(), soubor.value()));
    }

    QVERIFY(spoustec::naplnPracovniSlozku(cesta(m_dodana), cesta(m_pracovni)));
    // The maps must match exactly, so both an extra file and a missing file fail.
    QCOMPARE(obsahSlozky(m_pracovni), potom);

    // A second start changes nothing.
    QVERIFY(spoustec::naplnPracovniSlozku(cesta(m_dodana), cesta(m_pracovni)));
    QCOMPARE(obsahSlozky(m_pracovni), potom);
}

void TestPracovniSlozka::chybejiciDodanySePreskoci()
{
    // A shipped file missing from the installation must not make the run fail; the copy ends up
    // one file short.
    QVERIFY(QFile::remove(m_dodana + QStringLiteral("/dest.bmp")));
    QVERIFY(spoustec::naplnPracovniSlozku(cesta(m_dodana), cesta(m_pracovni)));
    const Soubory obsah = obsahSlozky(m_pracovni);
    QVERIFY(!obsah.contains(QStringLiteral("dest.bmp")));
    QCOMPARE(obsah.size(), vsechnyDodane().size() - 1);
}

// An installation is read-only to its users; the game must still be able to
// rewrite its copy of "hs.txt". (Checked on the permission bits: root could
// write a read-only file anyway.)
void TestPracovniSlozka::kopieJeZapisovatelna()
{
    // Owner, group and others may only read, as in an installation folder.
    for (const QString& nazev : vsechnyDodane())
        QVERIFY(QFile::setPermissions(
            m_dodana + u'/' + nazev, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QVERIFY(spoustec::naplnPracovniSlozku(cesta(m_dodana), cesta(m_pracovni)));
    const QString hs = m_pracovni + QStringLiteral("/hs.txt");
    QCOMPARE(obsahSlozky(m_pracovni).value(QStringLiteral("hs.txt")), dodany(QStringLiteral("hs.txt")));
    QVERIFY(QFile::permissions(hs) & QFile::WriteOwner);
}

void TestPracovniSlozka::slozkuNelzeVytvorit_data()
{
    // soubor is a plain file placed under the root, and pracovni is the working path, relative to
    // the root, that this file blocks.
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("pracovni");
    QTest::addRow("a file in its place") << QStringLiteral("Serpentik") << QStringLiteral("Serpentik");
    QTest::addRow("a file in place of its parent")
        << QStringLiteral("Roaming") << QStringLiteral("Roaming/Serpentik");
}

void TestPracovniSlozka::slozkuNelzeVytvorit()
{
    QFETCH(QString, soubor);
    QFETCH(QString, pracovni);
    QVERIFY(zapis(m_koren->filePath(soubor), "soubor"));

    // The launcher must report failure when it cannot create the folder.
    QVERIFY(!spoustec::naplnPracovniSlozku(cesta(m_dodana), cesta(m_koren->filePath(pracovni))));
    // section takes the first path element, e.g. "Roaming/Serpentik" gives "Roaming"; the blocking
    // file must be the only file at the root and keep its content.
    QCOMPARE(obsahSlozky(m_koren->path()), (Soubory { { soubor.section(u'/', 0, 0), "soubor" } }));
}

QTEST_GUILESS_MAIN(TestPracovniSlozka)
#include "test_pracovnislozka.moc"
