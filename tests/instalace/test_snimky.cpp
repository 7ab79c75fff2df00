// SPDX-License-Identifier: MIT
// The screenshot tools drive the real windows through a whole race and a
// slide; they run here into a temporary folder, so a change in the windows
// that breaks them, or that changes what the README's pictures show, shows
// as a failure: every picture must come out byte for byte as it is in
// docs/snimky. (The tools themselves fail on any window out of turn, error
// box or missing picture.) The pictures use only the fonts of the packages
// the build installs, with Debian's font rules; one run makes every font of
// this machine visible to fontconfig as the user's own, with settings of the
// user's that change every glyph, and the pictures must not change.

#include "proces.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestSnimky : public QObject {
    Q_OBJECT

private slots:
    void snimky_data();
    void snimky();
};

void TestSnimky::snimky_data()
{
    QTest::addColumn<QString>("nastroj");
    QTest::addColumn<QStringList>("volby");
    QTest::addColumn<QStringList>("obrazky");
    QTest::addColumn<bool>("vsechnaPisma");
    QTest::addRow("hra") << QStringLiteral(SNIMKY_HRY) << QStringList {}
                         << QStringList { QStringLiteral("serpentik-zatacka.png"),
                                QStringLiteral("serpentik-tabule.png"), QStringLiteral("serpentik-top10.png"),
                                QStringLiteral("serpentik-vypocet.png"),
                                QStringLiteral("serpentik-prubeh.png"),
                                QStringLiteral("serpentik-zadane.png") }
                         << false;
    QTest::addRow("hra pro projektor")
        << QStringLiteral(SNIMKY_HRY) << QStringList { QStringLiteral("--projektor") }
        << QStringList { QStringLiteral("serpentik-tabule-projektor.png") } << false;
    QTest::addRow("simulátor") << QStringLiteral(SNIMKY_KLOUZADLA) << QStringList {}
                               << QStringList { QStringLiteral("klouzadlo-skluz.png"),
                                      QStringLiteral("klouzadlo-graf.png"),
                                      QStringLiteral("klouzadlo-vypocet.png"),
                                      QStringLiteral("klouzadlo-vedle.png") }
                               << false;
    QTest::addRow("simulátor pro projektor")
        << QStringLiteral(SNIMKY_KLOUZADLA) << QStringList { QStringLiteral("--projektor") }
        << QStringList { QStringLiteral("klouzadlo-projektor.png") } << false;
    // The worked solutions use the most styles and characters (bold italic
    // letters in the headings, mathematical signs).
    QTest::addRow("hra se všemi písmy stroje")
        << QStringLiteral(SNIMKY_HRY) << QStringList {}
        << QStringList { QStringLiteral("serpentik-zatacka.png"), QStringLiteral("serpentik-tabule.png"),
               QStringLiteral("serpentik-top10.png"), QStringLiteral("serpentik-vypocet.png"),
               QStringLiteral("serpentik-prubeh.png"), QStringLiteral("serpentik-zadane.png") }
        << true;
    QTest::addRow("simulátor se všemi písmy stroje")
        << QStringLiteral(SNIMKY_KLOUZADLA) << QStringList {}
        << QStringList { QStringLiteral("klouzadlo-skluz.png"), QStringLiteral("klouzadlo-graf.png"),
               QStringLiteral("klouzadlo-vypocet.png"), QStringLiteral("klouzadlo-vedle.png") }
        << true;
}

namespace {

// An environment in which fontconfig, as configured for this user, sees
// every font folder of the machine (the user's font folders point at them,
// and FONTCONFIG_FILE names a configuration that lists them all) and renders
// otherwise than Debian's defaults.
QProcessEnvironment sVsemiPismy(const QString& domov)
{
    QDir(domov).mkpath(QStringLiteral(".local/share"));
    QDir(domov).mkpath(QStringLiteral(".config/fontconfig"));
    QFile::link(QStringLiteral("/usr/share/fonts"), domov + QStringLiteral("/.fonts"));
    QFile::link(QStringLiteral("/usr/share/fonts"), domov + QStringLiteral("/.local/share/fonts"));
    QFile nastaveni(domov + QStringLiteral("/.config/fontconfig/fonts.conf"));
    if (nastaveni.open(QIODevice::WriteOnly)) {
        // Besides the fonts, settings of the user's own that change every
        // glyph: no antialiasing, full hinting, and another face for the
        // layouts' sans serif.
        nastaveni.write(
            "<?xml version=\"1.0\"?>\n<fontconfig>\n"
            "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
            "  <dir>/usr/share/fonts</dir>\n  <dir>/usr/local/share/fonts</dir>\n"
            "  <match target=\"pattern\"><test name=\"family\"><string>Liberation Sans</string></test>\n"
            "    <edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>DejaVu Serif</string>"
            "</edit></match>\n"
            "  <match target=\"font\"><edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit>\n"
            "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit></match>\n"
            "</fontconfig>\n");
    }
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("HOME"), domov);
    prostredi.insert(QStringLiteral("XDG_DATA_HOME"), domov + QStringLiteral("/.local/share"));
    prostredi.insert(QStringLiteral("XDG_CONFIG_HOME"), domov + QStringLiteral("/.config"));
    prostredi.insert(QStringLiteral("FONTCONFIG_FILE"), nastaveni.fileName());
    return prostredi;
}

QByteArray obsah(const QString& cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

} // namespace

void TestSnimky::snimky()
{
    QFETCH(QString, nastroj);
    QFETCH(QStringList, volby);
    QFETCH(QStringList, obrazky);
    QFETCH(bool, vsechnaPisma);
    QTemporaryDir vystup;
    QVERIFY(vystup.isValid());
    QTemporaryDir domov;
    QVERIFY(domov.isValid());

    const QProcessEnvironment prostredi
        = vsechnaPisma ? sVsemiPismy(domov.path()) : QProcessEnvironment::systemEnvironment();
    const Beh beh = spust(nastroj, volby + QStringList { vystup.path() }, prostredi);
    QVERIFY2(beh.uspel(), beh.popis());
    QStringList vytvorene = QDir(vystup.path()).entryList(QDir::Files);
    vytvorene.sort();
    QStringList ocekavane = obrazky;
    ocekavane.sort();
    QCOMPARE(vytvorene, ocekavane);

    for (const QString& nazev : obrazky) {
        const QString vDocs = QStringLiteral(ZDROJE_DIR "/docs/snimky/") + nazev;
        const QImage snimek(vystup.filePath(nazev));
        const QImage vReadme(vDocs);
        QVERIFY2(!snimek.isNull(), qPrintable(nazev));
        QVERIFY2(!vReadme.isNull(), qPrintable(nazev + QStringLiteral(" is missing in docs/snimky")));
        QVERIFY2(snimek.size() == vReadme.size(),
            qPrintable(nazev
                + QStringLiteral(": the window changed size; regenerate the pictures "
                                 "(cmake --build build --target snimky)")));
        QVERIFY2(obsah(vystup.filePath(nazev)) == obsah(vDocs),
            qPrintable(nazev
                + QStringLiteral(": not the picture in docs/snimky; regenerate the pictures "
                                 "(cmake --build build --target snimky) and look at what changed")));
    }
}

QTEST_GUILESS_MAIN(TestSnimky)
#include "test_snimky.moc"
