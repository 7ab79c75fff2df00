// SPDX-License-Identifier: MIT
#pragma once
// The hall-of-fame file as several games share it: two windows on one
// classroom computer, or the computers of a class on one network folder.
// A save merges instead of overwriting: under a lock beside the file it
// reads what the file holds now, adds the results this game has raced since
// its last successful save, writes the ten best back and takes them as the
// game's own table, so that other games' results show in "TOP 10" too.
//
// Nothing here reports an error: a save that cannot be made keeps its
// results for the next one, and the game never shows a message about the
// file. A file that exists but cannot be read (a directory, no permission)
// is never written.

#include "sinslavy.h"
#include "slouceni.h"

#include <QList>
#include <QString>

#include <chrono>

namespace serpentik {

// A lock older than this is taken for one left behind by a game killed on
// another computer; on the same computer a lock whose game no longer runs
// is broken at once. A save holds the lock for milliseconds.
inline constexpr std::chrono::milliseconds stariZamku { 4000 };
// How long a save waits for the lock before it keeps its results for the
// next save; longer than stariZamku, so that a stale lock is broken in time.
inline constexpr std::chrono::milliseconds cekaniNaZamek { 6000 };

enum class StavUlozeni {
    Ulozeno, // the file holds the merged table
    Zamceno, // no lock within cekaniNaZamek: nothing read or written
    Necitelny, // the file exists but cannot be read: left untouched
    NelzeZapsat, // read and merged, but the file could not be written
};

// The ten starting entries built into the program (the file shipped with
// the game), for a folder without "hs.txt".
SinSlavy vychoziSinSlavy();

class SpolecnaSinSlavy {
public:
    // `cesta`: the file; `vychozi`: the table a missing file starts from;
    // `cekani`: how long a save waits for the lock.
    SpolecnaSinSlavy(QString cesta, SinSlavy vychozi, std::chrono::milliseconds cekani = cekaniNaZamek);

    // The table at the start of a game: the file's, or the starting entries
    // when the file is missing, empty or cannot be read. Forgets waiting
    // results.
    SinSlavy nacti();

    // Finishers 1..pocet of a race that has just been merged into the
    // game's own table; they wait for the next save.
    void pridejZavod(const Tcisla& prumery, const Thlasky& jmena, int pocet);

    // Saves under the lock. `vlastni` is the game's own table, which
    // already holds the waiting results: it is what a missing file is
    // written from. Slots 1..10 of `vlastni` become the merged table when
    // the file was read (or was missing), whatever the writing gave; slots
    // 11..25 stay as they are. The waiting results are forgotten only once
    // the file holds them.
    StavUlozeni uloz(SinSlavy& vlastni);

    const QList<Vysledek>& cekajici() const { return m_cekajici; }

private:
    QString m_cesta;
    SinSlavy m_vychozi;
    std::chrono::milliseconds m_cekani;
    QList<Vysledek> m_cekajici;
};

} // namespace serpentik
