// SPDX-License-Identifier: MIT
#pragma once
// The hall of fame: the ten best recomputed averages ever reached, kept
// across runs in the text file "hs.txt", and how a finished race enters it.
//
// The file: 20 lines ending in CR LF, Windows-1250, no header. For rank
// i = 1..10, line 2i - 1 is the name exactly as typed and line 2i the value
// in 23 characters: sign (" " or "-"), one digit, ".", 14 digits, "E", the
// exponent's sign and 4 digits (4.75 is " 4.75000000000000E+0000").
// Every error of reading or writing is silent: the functions return whether
// they succeeded, and the game ignores it.

#include "typy.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace serpentik {

inline constexpr int pocetMistSinSlavy = 10;

struct SinSlavy {
    Thlasky jmena; // slots 1..10 the table, rank 1 first; 11..25 candidates
    Tcisla vysledky {}; // the values of the same slots, ascending in 1..10
};

// Reads the table from the file at `cesta`. Lines may end in CR LF or LF;
// a name is taken whole, untrimmed, however long. A value is the first word
// of its line (words end at a space or control character, at most 64
// characters); one that is not a decimal number (optional sign, digits,
// optional "." and digits, optional E and signed digits), not finite,
// above 99999.9999999999 (the largest value below 100000 that the file's 15
// digits hold, so that a saved table reads back the same) or below
// -1.79769313486231E+308 (the most negative such value) reads as 0.
// Entries beyond the end of the file read as the empty name with 0, and so
// does the whole table when the file cannot be opened (the function then
// returns false). Slots 11..25 come back empty.
bool nactiSinSlavy(const QString& cesta, SinSlavy& sinSlavy);

// The same reading from an open device; it stops with the block that holds
// the 20th line.
SinSlavy ctiSinSlavy(QIODevice& zdroj);

// The same reading from the bytes of a whole file held in memory.
SinSlavy ctiSinSlavy(QByteArrayView bajty);

// Writes slots 1..10 to the file at `cesta`, replacing it whole: the text is
// written beside it and renamed over it, so a failed save leaves the earlier
// file as it was. Where that temporary file cannot be created, or cannot be
// renamed over the file, for whatever reason (a folder pupils may not write
// to, a read-only mount with a writable file mounted over it, a file that
// may be written but not deleted), but the file itself opens for writing,
// the file is rewritten in place instead, on every system: the table is
// kept, though a crash in the middle of that write can leave the file cut
// short. A read-only file is never written, nor a file whose text could not
// be written whole into the temporary file (a full disk).
// Control characters in a name (below U+0020, U+007F) are
// written as spaces so that a name stays one line; a character the code
// page lacks is written as "?". Returns whether the file was replaced.
bool ulozSinSlavy(const QString& cesta, const SinSlavy& sinSlavy);

// The bytes ulozSinSlavy writes.
QByteArray obsahSouboru(const SinSlavy& sinSlavy);

// A value in its 23-character form, rounded correctly to 15 significant
// digits; a value that is not finite is written as 0.
QByteArray textHodnoty(double hodnota);

// Selection sort of slots 1..n (at most 25) by ascending value, the names
// going along: each pass takes the first slot holding the smallest value
// below 100000; a pass without one leaves its slot as it is.
void seradHs(Tcisla& vysledky, Thlasky& jmena, int n);

// Whether a finished race earns the "TOP 10" window: some finisher
// j = 1..pocetHracu has prumery[j] strictly below the tenth value.
bool kvalifikace(const Tcisla& prumery, int pocetHracu, const Tcisla& vysledkyHs);

// End of a race: tests the qualification, puts finisher j into slot 10 + j
// (value prumery[j], name jmenaHracu[j]) and sorts slots
// 1..pocetHracu + 10. Players who crashed stand behind position pocetHracu
// and take no part. Returns the qualification.
bool zaradZavod(
    Tcisla& vysledkyHs, Thlasky& jmenaHs, const Tcisla& prumery, const Thlasky& jmenaHracu, int pocetHracu);

} // namespace serpentik
