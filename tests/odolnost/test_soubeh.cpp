// SPDX-License-Identifier: MIT
// Several games in one folder, as real processes: two whole games with
// their windows racing at the same time, thirty saves at the same moment,
// and games killed in the middle of their saves. Whatever happens, "hs.txt"
// is whole, holds every result that belongs to the ten best, and no lock
// outlives the games.

#include "prostredihry.h"
#include "sinslavy.h"
#include "spolecnasinslavy.h"

#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>
#include <vector>

using namespace testhry;

namespace {

const QString hs = QStringLiteral("hs.txt");
// Time on top of a limit for a machine busy with other work, in ms.
constexpr qint64 rezervaPlanovani = 1000;

// Whole: exactly the bytes the game writes for the table it holds, ten
// named entries ascending.
QString vadaSouboru(const QByteArray& bajty)
{
    const serpentik::SinSlavy tabulka = serpentik::ctiSinSlavy(QByteArrayView(bajty));
    if (serpentik::obsahSouboru(tabulka) != bajty)
        return QStringLiteral("not in the game's form: ") + QString::fromLatin1(bajty.left(200));
    for (int i = 1; i <= serpentik::pocetMistSinSlavy; ++i) {
        if (tabulka.jmena[i].isEmpty() || (i > 1 && tabulka.vysledky[i] < tabulka.vysledky[i - 1]))
            return QStringLiteral("entry %1 empty or out of order").arg(i);
    }
    return QString();
}

QStringList zamky(const QString& adresar)
{
    return QDir(adresar).entryList({ QStringLiteral("hs.txt.lock*") }, QDir::Files | QDir::Hidden);
}

std::unique_ptr<QProcess> spust(const QString& program, const QStringList& argumenty, const QString& adresar)
{
    auto proces = std::make_unique<QProcess>();
    proces->setWorkingDirectory(adresar);
    proces->setProcessChannelMode(QProcess::SeparateChannels);
    proces->start(program, argumenty);
    return proces;
}

// Waits for the line a helper prints when it has loaded the table. Thirty
// helpers starting at once on two cores under Wine take minutes.
bool pripraven(QProcess& proces)
{
    while (!proces.canReadLine()) {
        if (!proces.waitForReadyRead(300000))
            return false;
    }
    return proces.readLine().trimmed() == "pripraveno";
}

} // namespace

class TestSoubeh : public QObject {
    Q_OBJECT

private slots:
    void dveHryVJedneSlozce();
    void tricetUlozeniNaraz();
    void zabitiBehemUkladani();
};

// Two games on one classroom computer, started on the same table, each
// finishing a race that enters it: the one that saves last keeps the
// other's result.
void TestSoubeh::dveHryVJedneSlozce()
{
    QTemporaryDir adresar;
    for (const QString& obrazek : obrazkyHry)
        QVERIFY(QFile::copy(cestaObrazku(obrazek), adresar.filePath(obrazek)));
    zapisSoubor(adresar.filePath(hs), beznaSinSlavy());

    // 60 km/h gives an average of 4.89, 55 km/h 5.33.
    auto ota = spust(
        QStringLiteral(POMOCNIK_HRA), { QStringLiteral("Ota"), QStringLiteral("60") }, adresar.path());
    auto eva = spust(
        QStringLiteral(POMOCNIK_HRA), { QStringLiteral("Eva"), QStringLiteral("55") }, adresar.path());
    QVERIFY(pripraven(*ota));
    QVERIFY(pripraven(*eva));
    ota->write("\n");
    eva->write("\n");
    for (QProcess* hra : { ota.get(), eva.get() }) {
        QVERIFY(hra->waitForFinished(120000));
        QVERIFY2(hra->exitStatus() == QProcess::NormalExit && hra->exitCode() == 0,
            hra->readAllStandardError().constData());
    }

    QCOMPARE(obsahSouboru(adresar.filePath(hs)),
        souborSineSlavy({ { "Ota", " 4.89000000000000E+0000" }, { "Ema", " 5.00000000000000E+0000" },
            { "Filip", " 5.10000000000000E+0000" }, { "Gita", " 5.20000000000000E+0000" },
            { "Hugo", " 5.25000000000000E+0000" }, { "Ivana", " 5.30000000000000E+0000" },
            { "Eva", " 5.33000000000000E+0000" }, { "Jakub", " 5.35000000000000E+0000" },
            { "Kl\xE1ra", " 5.40000000000000E+0000" }, { "Luk\xE1\x9A", " 5.45000000000000E+0000" } }));
    QCOMPARE(zamky(adresar.path()), QStringList());
}

// Thirty games save at the same moment, each with its own finisher: the
// file ends with exactly the ten best of the old ten and the thirty.
void TestSoubeh::tricetUlozeniNaraz()
{
    constexpr int her = 30;
    QTemporaryDir adresar;
    zapisSoubor(adresar.filePath(hs), beznaSinSlavy());

    QList<QPair<double, QString>> vse;
    const serpentik::SinSlavy puvodni = serpentik::ctiSinSlavy(QByteArrayView(beznaSinSlavy()));
    for (int i = 1; i <= serpentik::pocetMistSinSlavy; ++i)
        vse.append({ puvodni.vysledky[i], puvodni.jmena[i] });
    std::vector<std::unique_ptr<QProcess>> hry;
    for (int i = 0; i < her; ++i) {
        // 4.605, 4.635, ... 5.475: between and below the old values, never
        // equal to one of them.
        const double prumer = 4.605 + 0.03 * i;
        const QString jmeno = QStringLiteral("Hra %1").arg(i + 1);
        vse.append({ QString::number(prumer, 'f', 3).toDouble(), jmeno });
        hry.push_back(spust(QStringLiteral(POMOCNIK_SINSLAVY),
            { QStringLiteral("uloz"), jmeno, QString::number(prumer, 'f', 3) }, adresar.path()));
    }
    for (const auto& hra : hry)
        QVERIFY(pripraven(*hra));
    for (const auto& hra : hry)
        hra->write("\n");
    for (const auto& hra : hry) {
        QVERIFY(hra->waitForFinished(60000));
        QCOMPARE(hra->exitStatus(), QProcess::NormalExit);
        QCOMPARE(hra->exitCode(), 0);
    }

    std::sort(vse.begin(), vse.end());
    serpentik::SinSlavy deset;
    for (int i = 1; i <= serpentik::pocetMistSinSlavy; ++i) {
        deset.vysledky[i] = vse[i - 1].first;
        deset.jmena[i] = vse[i - 1].second;
    }
    const QByteArray bajty = obsahSouboru(adresar.filePath(hs));
    QCOMPARE(vadaSouboru(bajty), QString());
    QCOMPARE(bajty, serpentik::obsahSouboru(deset));
    QCOMPARE(zamky(adresar.path()), QStringList());
}

// Games killed (SIGKILL) at random moments of their save loops, hundreds of
// times, often while one holds the lock: after every kill "hs.txt" is
// whole, and the next save, which finds the dead game's lock, is done
// within the stale-lock limit. Mostly at once, since the lock names a game
// that no longer runs; a game killed between creating the lock file and
// writing its name into it leaves a lock only its age breaks.
void TestSoubeh::zabitiBehemUkladani()
{
    constexpr int zabiti = 200;
    QTemporaryDir adresar;
    zapisSoubor(adresar.filePath(hs), beznaSinSlavy());
    const quint32 semeno = QRandomGenerator::global()->generate();
    qInfo("seed %u", semeno);
    QRandomGenerator nahoda(semeno);

    int zamkuPoZabiti = 0;
    qint64 nejdelsiUlozeni = 0;
    for (int k = 0; k < zabiti; ++k) {
        auto hra = spust(QStringLiteral(POMOCNIK_SINSLAVY),
            { QStringLiteral("smycka"), QStringLiteral("Zabitá %1").arg(k) }, adresar.path());
        QVERIFY(hra->waitForStarted());
        // Mostly after a few saves, sometimes before the first.
        if (nahoda.bounded(4) != 0)
            QVERIFY(hra->waitForReadyRead(30000));
        QThread::usleep(nahoda.bounded(20000));
        hra->kill();
        QVERIFY(hra->waitForFinished(30000));
        QCOMPARE(hra->exitStatus(), QProcess::CrashExit);

        QCOMPARE(vadaSouboru(obsahSouboru(adresar.filePath(hs))), QString());
        if (!zamky(adresar.path()).isEmpty())
            ++zamkuPoZabiti;

        serpentik::SpolecnaSinSlavy dalsi(adresar.filePath(hs), serpentik::vychoziSinSlavy());
        serpentik::SinSlavy vlastni = dalsi.nacti();
        QElapsedTimer cas;
        cas.start();
        QCOMPARE(dalsi.uloz(vlastni), serpentik::StavUlozeni::Ulozeno);
        nejdelsiUlozeni = std::max(nejdelsiUlozeni, cas.elapsed());
        QVERIFY2(cas.elapsed() < serpentik::stariZamku.count() + rezervaPlanovani,
            qPrintable(QString::number(cas.elapsed())));
        QCOMPARE(zamky(adresar.path()), QStringList());
    }
    qInfo("%d kills, %d left a lock behind, longest next save %lld ms", zabiti, zamkuPoZabiti,
        static_cast<long long>(nejdelsiUlozeni));
    // The kills do land inside saves that hold the lock.
    QVERIFY(zamkuPoZabiti > 0);
}

QTEST_GUILESS_MAIN(TestSoubeh)
#include "test_soubeh.moc"
