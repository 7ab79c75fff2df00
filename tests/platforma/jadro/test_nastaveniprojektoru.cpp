// SPDX-License-Identifier: MIT
// The projector setting between runs: what each kind of file reads as, a
// setting saved and read back by the next run, and files that cannot be
// written, which leave the setting for the run and stop nothing. Every file
// lies in a temporary folder; the user's own config is never touched.

#include "nastaveniprojektoru.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using platforma::NastaveniProjektoru;

namespace {

void zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    soubor.write(obsah);
}

QByteArray obsah(const QString& cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// What a later run of the program reads from the file.
bool priStartu(const QString& cesta)
{
    NastaveniProjektoru dalsi;
    dalsi.nacti(cesta);
    return dalsi.zapnuto();
}

} // namespace

class TestNastaveniProjektoru : public QObject {
    Q_OBJECT

private slots:
    void soubor_data();
    void soubor();
    void dalsiBeh_data();
    void dalsiBeh();
    void nezapisovatelne_data();
    void nezapisovatelne();
    void bezSouboru();
    void mistoSouboru();
    void zvetseniZeSouboru_data();
    void zvetseniZeSouboru();
    void zvetseniDalsiBeh();
};

void TestNastaveniProjektoru::soubor_data()
{
    QTest::addColumn<QByteArray>("obsah"); // "<dir>" makes a folder of the name, "<none>" nothing
    QTest::addColumn<bool>("zapnuto");
    QTest::addRow("missing file") << QByteArray("<none>") << false;
    QTest::addRow("on") << QByteArray("[General]\nprojektor=true\n") << true;
    QTest::addRow("on, Windows line ends") << QByteArray("[General]\r\nprojektor=true\r\n") << true;
    QTest::addRow("off") << QByteArray("[General]\nprojektor=false\n") << false;
    QTest::addRow("empty") << QByteArray() << false;
    QTest::addRow("other keys only") << QByteArray("[General]\njine=true\n") << false;
    QTest::addRow("not a yes") << QByteArray("[General]\nprojektor=ano\n") << false;
    static constexpr char smeti[] = "\x00\xff\xfe[\x01=\n\x80projektor=true";
    QTest::addRow("binary garbage") << QByteArray(smeti, sizeof smeti - 1) << false;
    QTest::addRow("a folder in its place") << QByteArray("<dir>") << false;
}

void TestNastaveniProjektoru::soubor()
{
    QFETCH(QByteArray, obsah);
    QFETCH(bool, zapnuto);
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("hra.ini"));
    if (obsah == "<dir>")
        QVERIFY(QDir(slozka.path()).mkdir(QStringLiteral("hra.ini")));
    else if (obsah != "<none>")
        zapis(cesta, obsah);
    NastaveniProjektoru nastaveni;
    nastaveni.nacti(cesta);
    QCOMPARE(nastaveni.zapnuto(), zapnuto);
}

void TestNastaveniProjektoru::dalsiBeh_data()
{
    QTest::addColumn<QList<bool>>("nastaveni"); // set in turn within one run
    QTest::addColumn<bool>("predtim"); // what the file held before this run
    QTest::addRow("switched on") << QList<bool> { true } << false;
    QTest::addRow("switched off") << QList<bool> { false } << true;
    QTest::addRow("on, then off again") << QList<bool> { true, false } << false;
    QTest::addRow("off, then on again") << QList<bool> { false, true } << true;
}

void TestNastaveniProjektoru::dalsiBeh()
{
    QFETCH(QList<bool>, nastaveni);
    QFETCH(bool, predtim);
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    // The program's folder does not exist before the first save.
    const QString cesta = slozka.filePath(QStringLiteral("hra/hra.ini"));
    if (predtim) {
        NastaveniProjektoru prvni;
        prvni.nacti(cesta);
        QVERIFY(prvni.nastav(true));
    }
    QCOMPARE(priStartu(cesta), predtim);

    NastaveniProjektoru beh;
    beh.nacti(cesta);
    QCOMPARE(beh.zapnuto(), predtim);
    for (bool zapnout : nastaveni) {
        QVERIFY(beh.nastav(zapnout));
        QCOMPARE(beh.zapnuto(), zapnout);
        // Saved at once, not when the program ends.
        QCOMPARE(priStartu(cesta), zapnout);
    }
    QVERIFY(obsah(cesta).contains(nastaveni.last() ? "projektor=true" : "projektor=false"));
}

void TestNastaveniProjektoru::nezapisovatelne_data()
{
    QTest::addColumn<QString>("prekazka"); // what stands where the save must go
    // Both hold for root too, which permissions would not stop.
    QTest::addRow("a file where the folder goes") << QStringLiteral("hra");
    QTest::addRow("a folder where the file goes") << QStringLiteral("hra/hra.ini");
}

void TestNastaveniProjektoru::nezapisovatelne()
{
    QFETCH(QString, prekazka);
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("hra/hra.ini"));
    if (prekazka == QLatin1String("hra"))
        zapis(slozka.filePath(prekazka), "not a folder");
    else
        QVERIFY(QDir(slozka.path()).mkpath(prekazka));

    NastaveniProjektoru nastaveni;
    nastaveni.nacti(cesta);
    QVERIFY(!nastaveni.zapnuto());
    QSignalSpy zmeny(&nastaveni, &NastaveniProjektoru::zmeneno);
    // Not saved, but on for the rest of this run.
    QVERIFY(!nastaveni.nastav(true));
    QVERIFY(nastaveni.zapnuto());
    QCOMPARE(zmeny.size(), 1);
    QCOMPARE(zmeny.at(0).at(0).toBool(), true);
    QVERIFY(!nastaveni.nastav(false));
    QVERIFY(!nastaveni.zapnuto());
    QVERIFY(!nastaveni.nastav(true));
    QVERIFY(!priStartu(cesta));
    // The obstacle is left as it was.
    if (prekazka == QLatin1String("hra"))
        QCOMPARE(obsah(slozka.filePath(prekazka)), QByteArray("not a folder"));
    else
        QVERIFY(QFileInfo(cesta).isDir());
}

// The factor a start reads: the chosen step, or the one measured on the
// screen; 100 with the setting off; anything but a step reads as not chosen.
void TestNastaveniProjektoru::zvetseniZeSouboru_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<int>("zvetseni");
    QTest::addRow("on, nothing chosen or measured") << QByteArray("[General]\nprojektor=true\n") << 150;
    QTest::addRow("on, 175 chosen") << QByteArray("[General]\nprojektor=true\nzvetseni=175\n") << 175;
    QTest::addRow("off, 175 chosen") << QByteArray("[General]\nprojektor=false\nzvetseni=175\n") << 100;
    QTest::addRow("on, by the screen, 125 measured")
        << QByteArray("[General]\nprojektor=true\nzvetseni=0\nzvetseni_obrazovky=125\n") << 125;
    QTest::addRow("on, 200 chosen, 125 measured")
        << QByteArray("[General]\nprojektor=true\nzvetseni=200\nzvetseni_obrazovky=125\n") << 200;
    QTest::addRow("on, not a step") << QByteArray("[General]\nprojektor=true\nzvetseni=300\n") << 150;
    QTest::addRow("on, not a number") << QByteArray("[General]\nprojektor=true\nzvetseni=velke\n") << 150;
    QTest::addRow("on, a measured 100")
        << QByteArray("[General]\nprojektor=true\nzvetseni_obrazovky=100\n") << 150;
}

void TestNastaveniProjektoru::zvetseniZeSouboru()
{
    QFETCH(QByteArray, obsah);
    QFETCH(int, zvetseni);
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("hra.ini"));
    zapis(cesta, obsah);
    NastaveniProjektoru nastaveni;
    nastaveni.nacti(cesta);
    QCOMPARE(nastaveni.zvetseni(), zvetseni);
}

void TestNastaveniProjektoru::zvetseniDalsiBeh()
{
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("hra/hra.ini"));
    NastaveniProjektoru beh;
    beh.nacti(cesta);
    QSignalSpy zmeny(&beh, &NastaveniProjektoru::zmenenoZvetseni);
    QVERIFY(beh.nastav(true));
    QVERIFY(beh.zvol(175));
    QVERIFY(beh.zmerObrazovku(125));
    QCOMPARE(zmeny.size(), 2);
    NastaveniProjektoru dalsi;
    dalsi.nacti(cesta);
    QCOMPARE(dalsi.zvolene(), 175);
    QCOMPARE(dalsi.podleObrazovky(), 125);
    QCOMPARE(dalsi.zvetseni(), 175);
    // Back to the screen's: the measured one.
    QVERIFY(beh.zvol(0));
    dalsi.nacti(cesta);
    QCOMPARE(dalsi.zvetseni(), 125);
    // Not a step: nothing changes.
    QVERIFY(beh.zvol(130));
    QCOMPARE(beh.zvolene(), 0);
    QCOMPARE(zmeny.size(), 3);
}

void TestNastaveniProjektoru::bezSouboru()
{
    // The screenshot tool and the window tests that read no file: the
    // setting holds in memory, and the current folder gets no file.
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    const QString puvodni = QDir::currentPath();
    QVERIFY(QDir::setCurrent(slozka.path()));
    NastaveniProjektoru nastaveni;
    QVERIFY(!nastaveni.zapnuto());
    QVERIFY(nastaveni.nastav(true));
    QVERIFY(nastaveni.zapnuto());
    QVERIFY(QDir(slozka.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY(QDir::setCurrent(puvodni));
}

void TestNastaveniProjektoru::mistoSouboru()
{
#ifdef Q_OS_LINUX
    // The XDG config folder, one file per program.
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    const QByteArray puvodni = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(slozka.path()));
    const QString hra = NastaveniProjektoru::souborPro(QStringLiteral("serpentik"));
    const QString simulator = NastaveniProjektoru::souborPro(QStringLiteral("klouzadlo"));
    if (puvodni.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", puvodni);
    QCOMPARE(hra, slozka.filePath(QStringLiteral("serpentik/serpentik.ini")));
    QCOMPARE(simulator, slozka.filePath(QStringLiteral("klouzadlo/klouzadlo.ini")));
#else
    QSKIP("the XDG config folder is Linux's");
#endif
}

QTEST_GUILESS_MAIN(TestNastaveniProjektoru)
#include "test_nastaveniprojektoru.moc"
