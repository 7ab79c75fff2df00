// SPDX-License-Identifier: MIT
#include "spolecnasinslavy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <utility>

namespace serpentik {

namespace {

    const QString zdrojVychozi = QStringLiteral(":/data/hs.txt");

    // QLockFile breaks a stale lock while it holds a second lock, the lock's
    // name with ".rmlock", which it gives the default stale time of 30 s. A
    // game killed in the instant between creating that file and writing its
    // name into it would so block every save for 30 s; it is broken here once
    // older than stariZamku, by the same lock protocol.
    void prolomOpustenyZamekOdstraneni(const QString& cestaZamku)
    {
        const QString odstraneni = cestaZamku + QStringLiteral(".rmlock");
        if (!QFile::exists(odstraneni))
            return;
        QLockFile zamek(odstraneni);
        zamek.setStaleLockTime(stariZamku);
        zamek.tryLock(std::chrono::milliseconds::zero()); // unlocked again when it goes
    }

    // Waits for the lock in short pauses of random length, so that games that
    // saved at the same moment do not retry in step (QLockFile's own waiting
    // doubles its pause up to seconds). Each attempt also breaks a stale lock.
    // False when the time is up or when the lock cannot be made at all
    // (QLockFile::PermissionError: a folder nobody may create files in).
    bool zamkni(QLockFile& zamek, const QString& cestaZamku, std::chrono::milliseconds cekani)
    {
        const QDeadlineTimer konec(cekani);
        for (;;) {
            if (zamek.tryLock(std::chrono::milliseconds::zero()))
                return true;
            if (zamek.error() != QLockFile::LockFailedError || konec.hasExpired())
                return false;
            prolomOpustenyZamekOdstraneni(cestaZamku);
            const qint64 pauza = QRandomGenerator::global()->bounded(2, 20);
            QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(konec.remainingTime(), 1, pauza)));
        }
    }

    enum class Cteni { Precteno, Chybi, Necitelny };

    // A file without a single byte counts as missing: it is what a save cut
    // short in place leaves, and its ten entries of 0 could never be beaten.
    // The file is closed again before anything replaces it (a file still open
    // cannot be renamed over on Windows).
    Cteni prectiSoubor(const QString& cesta, SinSlavy& tabulka)
    {
        QFile soubor(cesta);
        if (!soubor.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return soubor.exists() ? Cteni::Necitelny : Cteni::Chybi;
        if (soubor.size() == 0)
            return Cteni::Chybi;
        tabulka = ctiSinSlavy(soubor);
        return soubor.error() == QFileDevice::NoError ? Cteni::Precteno : Cteni::Necitelny;
    }

} // namespace

SinSlavy vychoziSinSlavy()
{
    SinSlavy tabulka;
    nactiSinSlavy(zdrojVychozi, tabulka);
    return tabulka;
}

SpolecnaSinSlavy::SpolecnaSinSlavy(QString cesta, SinSlavy vychozi, std::chrono::milliseconds cekani)
    : m_cesta(std::move(cesta))
    , m_vychozi(std::move(vychozi))
    , m_cekani(cekani)
{
}

SinSlavy SpolecnaSinSlavy::nacti()
{
    m_cekajici.clear();
    SinSlavy tabulka;
    return prectiSoubor(m_cesta, tabulka) == Cteni::Precteno ? tabulka : m_vychozi;
}

void SpolecnaSinSlavy::pridejZavod(const Tcisla& prumery, const Thlasky& jmena, int pocet)
{
    pridejVysledky(m_cekajici, prumery, jmena, pocet);
}

StavUlozeni SpolecnaSinSlavy::uloz(SinSlavy& vlastni)
{
    const QString cestaZamku = m_cesta + QStringLiteral(".lock");
    QLockFile zamek(cestaZamku);
    zamek.setStaleLockTime(stariZamku);
    // Where no lock can be made, no other game can make one either: the
    // save goes on without it.
    if (!zamkni(zamek, cestaZamku, m_cekani) && zamek.error() != QLockFile::PermissionError)
        return StavUlozeni::Zamceno;

    SinSlavy zeSouboru;
    const Cteni cteni = prectiSoubor(m_cesta, zeSouboru);
    if (cteni == Cteni::Necitelny)
        return StavUlozeni::Necitelny;
    // A missing file is written from the game's own table: the starting
    // entries or what the file last held, with every race of this game.
    const SinSlavy slouceno = cteni == Cteni::Chybi ? vlastni : slucSinSlavy(zeSouboru, m_cekajici);
    const bool zapsano = ulozSinSlavy(m_cesta, slouceno);
    for (int i = 1; i <= pocetMistSinSlavy; ++i) {
        vlastni.jmena[i] = slouceno.jmena[i];
        vlastni.vysledky[i] = slouceno.vysledky[i];
    }
    if (!zapsano)
        return StavUlozeni::NelzeZapsat;
    m_cekajici.clear();
    return StavUlozeni::Ulozeno;
}

} // namespace serpentik
