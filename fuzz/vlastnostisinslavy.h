// SPDX-License-Identifier: MIT
#pragma once
// What the hall-of-fame loader must give for any bytes whatever in "hs.txt".
// Shared by the fuzz target (fuzz/cil_sinslavy.cpp) and the corpus test
// (tests/odolnost/test_korpus.cpp), so both check the very same property:
//
// - the table has its ten entries with values that are finite and below
//   100000 (the sorts and the board's colours rely on that), slots 11..25
//   empty with 0;
// - no name holds a line feed (each name is one line of the file);
// - the bytes arriving in pieces of any size give the same table as the
//   whole file (the reader refills its block at arbitrary places);
// - a table read once and saved is read back to the same file: a second
//   save writes the very same bytes.
//
// Header-only and Qt Core only: the fuzz target is built by clang without
// the rest of the project.

#include "sinslavy.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace odolnost {

// A device that hands out at most `kus` bytes per read, so that every block
// refill of the loader falls at another place of the text.
class PoKouskach : public QIODevice {
public:
    PoKouskach(const QByteArray& data, qint64 kus)
        : m_data(data)
        , m_kus(std::max<qint64>(kus, 1))
    {
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* cil, qint64 nejvice) override
    {
        const qint64 pocet = std::min({ nejvice, m_kus, qint64(m_data.size()) - m_pozice });
        if (pocet <= 0)
            return 0;
        std::memcpy(cil, m_data.constData() + m_pozice, size_t(pocet));
        m_pozice += pocet;
        return pocet;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_kus;
    qint64 m_pozice = 0;
};

inline serpentik::SinSlavy ctiPoKouskach(const QByteArray& data, qint64 kus)
{
    PoKouskach zdroj(data, kus);
    zdroj.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return serpentik::ctiSinSlavy(zdroj);
}

inline serpentik::SinSlavy ctiZPameti(const QByteArray& data)
{
    return serpentik::ctiSinSlavy(QByteArrayView(data));
}

// Slot by slot, values compared bit for bit (a NaN never equals itself and
// is reported by the range check anyway).
inline bool stejne(const serpentik::SinSlavy& a, const serpentik::SinSlavy& b)
{
    for (int i = 0; i < serpentik::pocetSlotu; ++i) {
        if (a.jmena[i] != b.jmena[i] || std::memcmp(&a.vysledky[i], &b.vysledky[i], sizeof(double)) != 0)
            return false;
    }
    return true;
}

// The range and shape of one table; empty when it holds.
inline QString vadaTabulky(const serpentik::SinSlavy& tabulka)
{
    using serpentik::pocetMistSinSlavy;
    for (int i = 1; i <= pocetMistSinSlavy; ++i) {
        const double hodnota = tabulka.vysledky[i];
        if (!std::isfinite(hodnota) || !(hodnota < 100000.0))
            return QStringLiteral("value %1 = %2 is not finite or not below 100000").arg(i).arg(hodnota);
        if (tabulka.jmena[i].contains(QLatin1Char('\n')))
            return QStringLiteral("name %1 holds a line feed").arg(i);
    }
    for (int i = pocetMistSinSlavy + 1; i < serpentik::pocetSlotu; ++i) {
        if (!tabulka.jmena[i].isEmpty() || tabulka.vysledky[i] != 0.0)
            return QStringLiteral("slot %1 beyond the table is not empty").arg(i);
    }
    return QString();
}

// The whole property for the bytes `data` of a file "hs.txt", already read
// from that file into `zeSouboru` by nactiSinSlavy. `kus` is the piece size
// of the second reading. Empty when it holds.
inline QString vadaNacteni(const QByteArray& data, const serpentik::SinSlavy& zeSouboru, qint64 kus)
{
    QString vada = vadaTabulky(zeSouboru);
    if (!vada.isEmpty())
        return QStringLiteral("from the file: ") + vada;
    if (!stejne(ctiPoKouskach(data, kus), zeSouboru))
        return QStringLiteral("read in pieces of %1 bytes the table differs").arg(kus);

    const QByteArray prvniUlozeni = serpentik::obsahSouboru(zeSouboru);
    const serpentik::SinSlavy znovu = ctiZPameti(prvniUlozeni);
    vada = vadaTabulky(znovu);
    if (!vada.isEmpty())
        return QStringLiteral("read back after a save: ") + vada;
    const QByteArray druheUlozeni = serpentik::obsahSouboru(znovu);
    if (druheUlozeni != prvniUlozeni)
        return QStringLiteral("a saved table reads back to another file");
    return QString();
}

} // namespace odolnost
