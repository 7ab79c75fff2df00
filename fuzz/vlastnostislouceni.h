// SPDX-License-Identifier: MIT
#pragma once
// What merging waiting race results into the table of "hs.txt" must give,
// for any table and any results whatever. Shared by the fuzz target
// (fuzz/cil_slouceni.cpp) and the merge tests, so both check the very same
// property:
//
// - without results the table comes back exactly as it was, unsorted;
// - otherwise slots 1..10 hold values that are finite, below 100000 and
//   ascending: the ten lowest of the table's values and the results' valid
//   ones (finite, below 100000), counted with their repeats;
// - every entry, of the table or a result, whose value is below the tenth
//   is there with its name; each entry of the merged table comes from the
//   table or from a result.
//
// An input of the fuzz target (and of the corpus test) is laid out as
//
//   byte 0          the number of results k (0..31)
//   k results       8 bytes of a double as the machine stores it (any bits:
//                   NaN, infinities, huge and negative values included),
//                   1 byte of name length L (0..15), L bytes of name (Latin-1)
//   the rest        the bytes of "hs.txt"
//
// and the results arrive as races of up to 15 finishers through
// pridejVysledky, as the game collects them between saves.
//
// Header-only and Qt Core only: the fuzz target is built by clang without
// the rest of the project.

#include "slouceni.h"

#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace odolnost {

inline bool platnyVysledek(double hodnota) { return std::isfinite(hodnota) && hodnota < 100000.0; }

// `vysledky` are all results offered, valid or not; `cekajici` what
// pridejVysledky kept of them and `slouceno` slucSinSlavy(tabulka,
// cekajici). Empty when the property holds.
inline QString vadaSlouceni(const serpentik::SinSlavy& tabulka, const QList<serpentik::Vysledek>& vysledky,
    const QList<serpentik::Vysledek>& cekajici, const serpentik::SinSlavy& slouceno)
{
    using serpentik::pocetMistSinSlavy;
    if (cekajici.size() > serpentik::nejviceCekajicich)
        return QStringLiteral("%1 results wait").arg(cekajici.size());
    if (cekajici.isEmpty()) {
        for (int i = 1; i <= pocetMistSinSlavy; ++i) {
            if (slouceno.jmena[i] != tabulka.jmena[i]
                || std::memcmp(&slouceno.vysledky[i], &tabulka.vysledky[i], sizeof(double)) != 0)
                return QStringLiteral("nothing to merge, yet entry %1 changed").arg(i);
        }
        return QString();
    }

    using Zaznam = QPair<double, QString>;
    QList<Zaznam> vse;
    for (int i = 1; i <= pocetMistSinSlavy; ++i)
        vse.append({ tabulka.vysledky[i], tabulka.jmena[i] });
    for (const serpentik::Vysledek& vysledek : vysledky) {
        if (platnyVysledek(vysledek.hodnota))
            vse.append({ vysledek.hodnota, vysledek.jmeno });
    }
    QList<Zaznam> vysledne;
    for (int i = 1; i <= pocetMistSinSlavy; ++i) {
        const double hodnota = slouceno.vysledky[i];
        if (!platnyVysledek(hodnota))
            return QStringLiteral("value %1 = %2 is not finite or not below 100000").arg(i).arg(hodnota);
        if (i > 1 && hodnota < slouceno.vysledky[i - 1])
            return QStringLiteral("value %1 is below value %2").arg(i).arg(i - 1);
        vysledne.append({ hodnota, slouceno.jmena[i] });
    }

    QList<double> hodnoty;
    for (const Zaznam& zaznam : vse)
        hodnoty.append(zaznam.first);
    std::sort(hodnoty.begin(), hodnoty.end());
    for (int i = 1; i <= pocetMistSinSlavy; ++i) {
        if (slouceno.vysledky[i] != hodnoty[i - 1])
            return QStringLiteral("value %1 is %2, the %1th lowest is %3")
                .arg(i)
                .arg(slouceno.vysledky[i])
                .arg(hodnoty[i - 1]);
    }

    // Every entry of the merged table is used up from the pool of entries
    // offered; the ones below the tenth value must all be found.
    QList<Zaznam> zbyva = vse;
    for (const Zaznam& zaznam : vysledne) {
        const auto kde = std::find(zbyva.begin(), zbyva.end(), zaznam);
        if (kde == zbyva.end())
            return QStringLiteral("entry %1 (%2) came from nowhere").arg(zaznam.second).arg(zaznam.first);
        zbyva.erase(kde);
    }
    const double desata = slouceno.vysledky[pocetMistSinSlavy];
    for (const Zaznam& zaznam : zbyva) {
        if (zaznam.first < desata)
            return QStringLiteral("entry %1 (%2) belongs to the ten best but is missing")
                .arg(zaznam.second)
                .arg(zaznam.first);
    }
    return QString();
}

namespace detail {

    class Cteni {
    public:
        explicit Cteni(QByteArrayView data)
            : m_data(data)
        {
        }

        bool zbyva(qsizetype pocet) const { return m_data.size() - m_pozice >= pocet; }
        unsigned char bajt() { return static_cast<unsigned char>(m_data[m_pozice++]); }
        double cislo()
        {
            double hodnota;
            std::memcpy(&hodnota, m_data.data() + m_pozice, sizeof hodnota);
            m_pozice += qsizetype(sizeof hodnota);
            return hodnota;
        }
        QString text(qsizetype delka)
        {
            const QString vysledek = QString::fromLatin1(m_data.data() + m_pozice, delka);
            m_pozice += delka;
            return vysledek;
        }
        QByteArrayView zbytek() const { return m_data.sliced(m_pozice); }

    private:
        QByteArrayView m_data;
        qsizetype m_pozice = 0;
    };

} // namespace detail

// The whole property for one input laid out as above; empty when it holds.
inline QString vadaVstupuSlouceni(QByteArrayView vstup)
{
    detail::Cteni cteni(vstup);
    QList<serpentik::Vysledek> vysledky;
    if (cteni.zbyva(1)) {
        const int pocet = cteni.bajt() % 32;
        for (int i = 0; i < pocet && cteni.zbyva(qsizetype(sizeof(double)) + 1); ++i) {
            serpentik::Vysledek vysledek;
            vysledek.hodnota = cteni.cislo();
            const qsizetype delka = cteni.bajt() % 16;
            if (!cteni.zbyva(delka))
                break;
            vysledek.jmeno = cteni.text(delka);
            vysledky.append(vysledek);
        }
    }
    const serpentik::SinSlavy tabulka = serpentik::ctiSinSlavy(cteni.zbytek());

    QList<serpentik::Vysledek> cekajici;
    for (qsizetype od = 0; od < vysledky.size(); od += serpentik::nejviceHracu) {
        serpentik::Tcisla prumery {};
        serpentik::Thlasky jmena;
        const int zavod = int(std::min<qsizetype>(serpentik::nejviceHracu, vysledky.size() - od));
        for (int j = 1; j <= zavod; ++j) {
            prumery[j] = vysledky[od + j - 1].hodnota;
            jmena[j] = vysledky[od + j - 1].jmeno;
        }
        serpentik::pridejVysledky(cekajici, prumery, jmena, zavod);
    }
    return vadaSlouceni(tabulka, vysledky, cekajici, serpentik::slucSinSlavy(tabulka, cekajici));
}

} // namespace odolnost
