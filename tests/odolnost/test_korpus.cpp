// SPDX-License-Identifier: MIT
// The seed corpus of the loader's fuzz target, run in the normal suite
// without libFuzzer: every file of fuzz/korpus/ becomes "hs.txt" and is read
// by the real loader, then read again in pieces of several sizes, and must
// meet the property the fuzzer checks (fuzz/vlastnostisinslavy.h). The
// seed corpus of the merge target (fuzz/korpus_slouceni/) goes through the
// merge property (fuzz/vlastnostislouceni.h) the same way.

#include "sinslavy.h"
#include "vlastnostisinslavy.h"
#include "vlastnostislouceni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestKorpus : public QObject {
    Q_OBJECT

private slots:
    void korpusNeniPrazdny();
    void vlastnost_data();
    void vlastnost();
    void slouceni_data();
    void slouceni();
};

namespace {

QDir korpus() { return QDir(QStringLiteral(KORPUS)); }

QStringList souboryKorpusu()
{
    return korpus().entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name);
}

} // namespace

// A missing or emptied corpus would let the next test pass on nothing.
void TestKorpus::korpusNeniPrazdny()
{
    const QStringList soubory = souboryKorpusu();
    for (const char* nutny :
        { "dodany.txt", "prazdny.txt", "smeti.txt", "dlouhy_radek.txt", "nan_inf.txt", "obri_exponent.txt" })
        QVERIFY2(soubory.contains(QLatin1String(nutny)), nutny);
}

void TestKorpus::vlastnost_data()
{
    QTest::addColumn<QString>("soubor");
    for (const QString& soubor : souboryKorpusu())
        QTest::addRow("%s", qPrintable(soubor)) << korpus().filePath(soubor);
}

void TestKorpus::vlastnost()
{
    QFETCH(QString, soubor);
    QFile vstup(soubor);
    QVERIFY(vstup.open(QIODevice::ReadOnly));
    const QByteArray bajty = vstup.readAll();

    QTemporaryDir adresar;
    QVERIFY(adresar.isValid());
    const QString hs = adresar.filePath(QStringLiteral("hs.txt"));
    QVERIFY(QFile::copy(soubor, hs));

    serpentik::SinSlavy tabulka;
    tabulka.jmena[1] = QStringLiteral("z minula");
    tabulka.vysledky[12] = 7.0;
    QVERIFY(serpentik::nactiSinSlavy(hs, tabulka));
    // Pieces of one byte put a block end after every byte; the others fall
    // inside CR LF pairs, numbers and names at varying places.
    for (const qint64 kus : { 1, 2, 3, 7, 64, 4096 }) {
        const QString vada = odolnost::vadaNacteni(bajty, tabulka, kus);
        QVERIFY2(vada.isEmpty(), qPrintable(vada));
    }
    // The bytes in memory read as the file does.
    QVERIFY(odolnost::stejne(serpentik::ctiSinSlavy(QByteArrayView(bajty)), tabulka));
}

void TestKorpus::slouceni_data()
{
    QTest::addColumn<QString>("soubor");
    const QDir slouceni(QStringLiteral(KORPUS_SLOUCENI));
    const QStringList soubory = slouceni.entryList(QDir::Files, QDir::Name);
    QVERIFY(soubory.contains(QStringLiteral("patnact_a_dalsi.bin")));
    for (const QString& soubor : soubory)
        QTest::addRow("%s", qPrintable(soubor)) << slouceni.filePath(soubor);
}

void TestKorpus::slouceni()
{
    QFETCH(QString, soubor);
    QFile vstup(soubor);
    QVERIFY(vstup.open(QIODevice::ReadOnly));
    const QString vada = odolnost::vadaVstupuSlouceni(vstup.readAll());
    QVERIFY2(vada.isEmpty(), qPrintable(vada));
}

QTEST_GUILESS_MAIN(TestKorpus)
#include "test_korpus.moc"
