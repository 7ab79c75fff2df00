// SPDX-License-Identifier: MIT
// Installs this build tree into a temporary prefix with cmake --install and
// checks what a desktop needs from it: the files in their places, desktop
// entries and AppStream metadata that the Debian validators accept, and
// entries, metadata, icons and executables that name each other correctly.

#include "ocekavane.h"
#include "proces.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The keys of the [Desktop Entry] group, localised ones as "Name[cs]".
QHash<QString, QString> polozkySpoustece(const QString& cesta)
{
    // Keeps only the keys of the [Desktop Entry] group, with key and value trimmed, so an entry
    // such as "Name[cs]=Had" becomes key "Name[cs]" and value "Had". A file that cannot be opened
    // gives an empty hash, so the later comparisons fail on empty values instead of crashing. A
    // repeated key keeps the last value.
    QHash<QString, QString> polozky;
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text))
        return polozky;
    // Every group header resets the flag, so keys of a later group such as [Desktop Action x]
    // never mix with the main entry's.
    bool vSkupine = false;
    while (!soubor.atEnd()) {
        const QString radek = QString::fromUtf8(soubor.readLine()).trimmed();
        if (radek.startsWith(QLatin1Char('['))) {
            vSkupine = radek == QLatin1String("[Desktop Entry]");
            continue;
        }
        // -1 (no '=') and 0 (a line that starts with '=') are both skipped, because neither has a
        // key.
        const qsizetype rovnase = radek.indexOf(QLatin1Char('='));
        if (vSkupine && rovnase > 0)
            polozky.insert(radek.left(rovnase).trimmed(), radek.mid(rovnase + 1).trimmed());
    }
    return polozky;
}

// Any field whose element is absent stays empty, and the checks then fail on the empty value.
struct Metadata {
    QString id;
    QString licence;
    QString spoustec; // <launchable type="desktop-id">
    QString nazevCs;
    QString souhrnCs;
    QStringList programy; // <provides><binary>
};

// Reads the metainfo file as a stream of start elements. For id, project_license and launchable, a
// later element of the same name overwrites an earlier one. Name and summary are taken only with
// xml:lang="cs", so the untranslated ones are ignored. Every binary element is collected. A file
// that cannot be opened gives an empty Metadata.
Metadata nactiMetadata(const QString& cesta)
{
    Metadata metadata;
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return metadata;
    QXmlStreamReader xml(&soubor);
    while (!xml.atEnd()) {
        // readElementText leaves the reader on the element's end tag, so the loop goes on with
        // whatever follows it.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const bool cesky = xml.attributes().value(QLatin1String("xml:lang")) == QLatin1String("cs");
        const auto nazev = xml.name();
        if (nazev == QLatin1String("id"))
            metadata.id = xml.readElementText();
        else if (nazev == QLatin1String("project_license"))
            metadata.licence = xml.readElementText();
        else if (nazev == QLatin1String("launchable"))
            metadata.spoustec = xml.readElementText();
        else if (nazev == QLatin1String("binary"))
            metadata.programy << xml.readElementText();
        else if (nazev == QLatin1String("name") && cesky)
            metadata.nazevCs = xml.readElementText();
        else if (nazev == QLatin1String("summary") && cesky)
            metadata.souhrnCs = xml.readElementText();
    }
    return metadata;
}

} // namespace

// initTestCase installs once, and every later slot reads the same installed tree. The
// QTemporaryDir member deletes that tree when the test object is destroyed.
class TestRozlozeni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void souboryPresne();
    void spustitelne_data();
    void spustitelne();
    void dataHry_data();
    void dataHry();
    void ikony_data();
    void ikony();
    void spoustec_data();
    void spoustec();
    void metadata_data();
    void metadata();
    void celyStromProAppStream();

private:
    // Turns a prefix-relative path such as "bin/klouzadlo" into an absolute path inside the
    // temporary prefix.
    QString vPredpone(const QString& relativni) const { return m_predpona.filePath(relativni); }

    QTemporaryDir m_predpona;
};

void TestRozlozeni::initTestCase()
{
    QVERIFY(m_predpona.isValid());
    // If the install fails here, QtTest runs none of the other test functions, so those never
    // check a half-installed tree.
    const Beh instalace = spust(QStringLiteral(CMAKE_PRIKAZ),
        { QStringLiteral("--install"), QStringLiteral(SESTAVENI_DIR), QStringLiteral("--prefix"),
            m_predpona.path() });
    QVERIFY2(instalace.uspel(), instalace.popis());
}

// Nothing missing, and nothing extra: a stray static library, header or
// test program would end up in the package too.
void TestRozlozeni::souboryPresne()
{
    QStringList nalezene;
    // Hidden files are listed too, so a stray dotfile also counts as an extra file. Directories
    // themselves are not listed; only the files in them are.
    QDirIterator pruchod(m_predpona.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (pruchod.hasNext())
        nalezene << QDir(m_predpona.path()).relativeFilePath(pruchod.next());
    // Sorting makes the comparison independent of the order in which the iterator visits
    // directories.
    nalezene.sort();
    QCOMPARE(nalezene, ocekavaneSoubory());
}

void TestRozlozeni::spustitelne_data()
{
    QTest::addColumn<QString>("cesta");
    QTest::addRow("hra") << QStringLiteral("bin/serpentik");
    QTest::addRow("spouštěč hry") << QStringLiteral("bin/serpentik-spustit");
    QTest::addRow("simulátor") << QStringLiteral("bin/klouzadlo");
}

void TestRozlozeni::spustitelne()
{
    QFETCH(QString, cesta);
    // The mask keeps only the three execute bits, so read and write bits do not matter. Mode 0755
    // passes; 0744 has only ExeOwner and fails.
    constexpr auto proVsechny = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QCOMPARE(QFile::permissions(vPredpone(cesta)) & proVsechny, proVsechny);
}

void TestRozlozeni::dataHry_data()
{
    QTest::addColumn<QString>("nazev");
    // Each shipped picture becomes its own row, named after the picture, so a failure names the
    // file.
    for (const QString& obrazek : obrazkyHry())
        QTest::addRow("%s", qPrintable(obrazek)) << obrazek;
    QTest::addRow("hs.txt") << QStringLiteral("hs.txt");
}

// The launcher copies these into the player's folder, so they must be the
// shipped files themselves, byte for byte.
void TestRozlozeni::dataHry()
{
    QFETCH(QString, nazev);
    QFile dodany(QStringLiteral(ZDROJE_DIR "/serpentik/data/") + nazev);
    QFile nainstalovany(vPredpone(QStringLiteral("share/serpentik/") + nazev));
    QVERIFY(dodany.open(QIODevice::ReadOnly));
    QVERIFY(nainstalovany.open(QIODevice::ReadOnly));
    // Without this, an empty or unreadable source file would compare equal to an empty installed
    // one.
    QVERIFY(dodany.size() > 0);
    QVERIFY(dodany.readAll() == nainstalovany.readAll());
}

void TestRozlozeni::ikony_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("velikost");
    // Two ids times two sizes gives four rows.
    for (const QString& id : { hraId, simulatorId }) {
        QTest::addRow("%s 48", qPrintable(id)) << id << 48;
        QTest::addRow("%s 256", qPrintable(id)) << id << 256;
    }
}

// The theme folder promises the size; a desktop scales a wrong one badly.
void TestRozlozeni::ikony()
{
    QFETCH(QString, id);
    QFETCH(int, velikost);
    // "%1" appears twice and both are filled by the size, so 48 gives "48x48". The id then fills
    // %2. A missing or unreadable file gives a null image.
    const QImage ikona(
        vPredpone(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(velikost).arg(id)));
    QVERIFY(!ikona.isNull());
    QCOMPARE(ikona.size(), QSize(velikost, velikost));
}

void TestRozlozeni::spoustec_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("prikaz");
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<QString>("program"); // its windows' class, by which a dock finds the entry
    // The game starts through the launcher, which gives it a writable
    // working directory with its pictures and hall of fame.
    QTest::addRow("hra") << hraId << QStringLiteral("serpentik-spustit") << QStringLiteral("Game;Education;")
                         << QStringLiteral("serpentik");
    QTest::addRow("simulátor") << simulatorId << QStringLiteral("klouzadlo")
                               << QStringLiteral("Education;Science;Physics;") << QStringLiteral("klouzadlo");
}

void TestRozlozeni::spoustec()
{
    QFETCH(QString, id);
    QFETCH(QString, prikaz);
    QFETCH(QString, kategorie);
    QFETCH(QString, program);
    const QString cesta = vPredpone(QStringLiteral("share/applications/%1.desktop").arg(id));

    const QString validator = nastroj(QStringLiteral("desktop-file-validate"));
    QVERIFY2(!validator.isEmpty(),
        chybiNastroj(QStringLiteral("desktop-file-validate"), QStringLiteral("desktop-file-utils")));
    const Beh kontrola = spust(validator, { cesta });
    QVERIFY2(kontrola.uspel(), kontrola.popis());
    // Hints (several main categories) are fine; errors and warnings are not.
    const QString hlaseni = kontrola.vystup + kontrola.chyby;
    QVERIFY2(!hlaseni.contains(QLatin1String("error:")) && !hlaseni.contains(QLatin1String("warning:")),
        kontrola.popis());

    const QHash<QString, QString> polozky = polozkySpoustece(cesta);
    QCOMPARE(polozky.value(QStringLiteral("Exec")), prikaz);
    // Exec holds a bare program name, which is looked up in the prefix's bin, e.g.
    // "serpentik-spustit" becomes <prefix>/bin/serpentik-spustit.
    QVERIFY(QFileInfo(vPredpone(QStringLiteral("bin/") + prikaz)).isExecutable());
    QCOMPARE(polozky.value(QStringLiteral("Icon")), id);
    QCOMPARE(polozky.value(QStringLiteral("Categories")), kategorie);
    QCOMPARE(polozky.value(QStringLiteral("StartupWMClass")), program);
    // StartupWMClass must also be an installed program, since the row's program is the binary
    // whose windows carry that class.
    QVERIFY(QFileInfo(vPredpone(QStringLiteral("bin/") + program)).isExecutable());
    QVERIFY(!polozky.value(QStringLiteral("Name[cs]")).isEmpty());
    QVERIFY(!polozky.value(QStringLiteral("Comment[cs]")).isEmpty());
    // A Czech comment equal to the untranslated one would show that the text was copied rather
    // than translated.
    QVERIFY(polozky.value(QStringLiteral("Comment[cs]")) != polozky.value(QStringLiteral("Comment")));
}

void TestRozlozeni::metadata_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("program");
    QTest::addRow("hra") << hraId << QStringLiteral("serpentik");
    QTest::addRow("simulátor") << simulatorId << QStringLiteral("klouzadlo");
}

void TestRozlozeni::metadata()
{
    QFETCH(QString, id);
    QFETCH(QString, program);
    const QString cesta = vPredpone(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id));

    const QString validator = nastroj(QStringLiteral("appstreamcli"));
    QVERIFY2(!validator.isEmpty(), chybiNastroj(QStringLiteral("appstreamcli"), QStringLiteral("appstream")));
    // --no-net keeps validation offline, so URL checks do not depend on network access.
    const Beh kontrola = spust(validator, { QStringLiteral("validate"), QStringLiteral("--no-net"), cesta });
    QVERIFY2(kontrola.uspel(), kontrola.popis());

    const Metadata metadata = nactiMetadata(cesta);
    QCOMPARE(metadata.id, id);
    QCOMPARE(metadata.licence, QStringLiteral("MIT"));
    QCOMPARE(metadata.spoustec, id + QStringLiteral(".desktop"));
    // The launchable must be a desktop entry that really is installed beside the metadata.
    QVERIFY(QFile::exists(vPredpone(QStringLiteral("share/applications/") + metadata.spoustec)));
    QVERIFY(!metadata.nazevCs.isEmpty());
    QVERIFY(!metadata.souhrnCs.isEmpty());
    QVERIFY(metadata.programy.contains(program));
    // Every binary the metadata provides must exist, not only the one the row expects.
    for (const QString& binarka : metadata.programy)
        QVERIFY2(QFile::exists(vPredpone(QStringLiteral("bin/") + binarka)), qPrintable(binarka));
}

// The software centres read the installed tree as a whole: metadata, the
// desktop entry it launches and the icons that entry names.
void TestRozlozeni::celyStromProAppStream()
{
    const QString validator = nastroj(QStringLiteral("appstreamcli"));
    QVERIFY2(!validator.isEmpty(), chybiNastroj(QStringLiteral("appstreamcli"), QStringLiteral("appstream")));
    const Beh kontrola = spust(
        validator, { QStringLiteral("validate-tree"), QStringLiteral("--no-net"), m_predpona.path() });
    QVERIFY2(kontrola.uspel(), kontrola.popis());
}

QTEST_GUILESS_MAIN(TestRozlozeni)
#include "test_rozlozeni.moc"
