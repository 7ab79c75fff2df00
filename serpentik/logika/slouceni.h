// SPDX-License-Identifier: MIT
#pragma once
// Results of finished races waiting to enter the hall-of-fame file, and how
// they are merged into the table the file holds. Several games may share
// one file: each keeps the results it has raced since its last successful
// save and merges them into whatever the file holds at the moment of saving.

#include "sinslavy.h"
#include "typy.h"

#include <QList>
#include <QString>

namespace serpentik {

struct Vysledek {
    QString jmeno;
    double hodnota = 0.0; // a finisher's recomputed average, lower is better
};

// At most this many results wait: the candidate slots 11..25 of one merge.
inline constexpr int nejviceCekajicich = pocetSlotu - 1 - pocetMistSinSlavy;

// Appends finishers 1..pocet (prumery, jmena by standings position) to
// `cekajici`. A value that is not finite or not below 100000 is no result
// and is left out. Beyond nejviceCekajicich the worst are dropped (the
// first of equal values stays): one of them could never reach the ten best
// of any table, since as many better results wait beside it.
void pridejVysledky(QList<Vysledek>& cekajici, const Tcisla& prumery, const Thlasky& jmena, int pocet);

// The table `zeSouboru` (slots 1..10) with `nove` merged, as the end of a
// race merges its finishers: slots 11.. take `nove` in order and seradHs
// sorts slots 1..10 + n. With nothing new the table comes back as it is,
// unsorted. At most nejviceCekajicich results are taken, the rest ignored.
SinSlavy slucSinSlavy(const SinSlavy& zeSouboru, const QList<Vysledek>& nove);

} // namespace serpentik
