// SPDX-License-Identifier: MIT
#pragma once
// Curves of the teacher's choosing: a text of one curve per line, "r ß f"
// ("120 15 0,3"), which every following race drives in order instead of
// drawing its curves, kept in the file "zatacky.txt" (UTF-8) beside "hs.txt",
// so that a teacher can prepare it before the lesson or hand it out with the
// game.
//
// A line holds three numbers separated by spaces or tabs: r in whole metres
// 20..419; the bank angle in whole degrees -10..45; f 0.05..0.64 in whole
// hundredths, with a decimal comma or point, and above tan |angle| for a road
// tilted outwards: the ranges and the rule of a drawn curve, so that a given
// curve is one the game could have drawn. Empty lines and lines whose first
// character other than a space is "#" are skipped. A text gives 1 to 30
// curves (the game's crash codes are numbered by curves up to 30).

#include "zatacka.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace serpentik {

class Zavod;

inline constexpr int nejviceZadanychZatacek = 30;

struct RozborZatacek {
    QList<Zatacka> zatacky; // one per curve line, in order; empty when the text is wrong
    int radek = 0; // the first wrong line, from 1; 0 when no line is wrong
    QString chyba; // Czech, naming the line and the rule it breaks; empty when the text holds
};

// The curves of a text (lines end in LF, CR LF or CR), as zatackaZHodnot
// makes them, or the first line that breaks a rule. A text without a curve
// is wrong as a whole (radek 0, chyba set).
RozborZatacek rozeberZatacky(const QString& text);

enum class StavSouboruZatacek {
    Chybi, // no such file: nothing was given
    Precten,
    Necitelny, // it exists but cannot be read (a directory, no permission)
};

struct SouborZatacek {
    StavSouboruZatacek stav = StavSouboruZatacek::Chybi;
    QString text; // decoded from UTF-8, a byte-order mark dropped
};

SouborZatacek ctiSouborZatacek(const QString& cesta);

// The bytes the file is written with: the text in UTF-8, its lines as they
// are, ended by a line end (LF) when the text does not end in one.
QByteArray bajtySouboruZatacek(const QString& text);

// The given curves of one game: what the race drives, what the window shows
// and the file. The race gets the curves through Zavod::nastavZadaneZatacky;
// nothing else of the race is touched. Every message is Czech, names the
// file by its full path and is meant to be shown once, as it is returned.
class ZadaneZatacky {
public:
    // `cesta`: the file, usually "zatacky.txt" in the working folder.
    ZadaneZatacky(Zavod& zavod, QString cesta);

    // The game's start: the curves of the file, when it holds right ones.
    // A file that cannot be read or holds a wrong line leaves the race on
    // drawn curves and returns why; a missing file returns nothing. The text
    // of a wrong file is kept for the window, to be put right there.
    QString nactiNaStartu();

    struct Potvrzeni {
        bool prijato = false; // the race drives the text's curves from now on
        int radek = 0; // the wrong line, from 1, when not accepted
        QString zprava; // why not accepted, or that the file could not be written; else empty
    };
    // OK: a right text goes to the race and into the file; a wrong one
    // changes nothing, neither the race nor the file nor text().
    Potvrzeni potvrd(const QString& text);

    // "Vymazat": drawn curves again, the text emptied and the file removed
    // (a missing file is no error). Returns a message when the file is left.
    QString vymaz();

    // The text the window opens with: the curves the race drives, or a wrong
    // file's text read at the start; empty with drawn curves.
    const QString& text() const { return m_text; }
    bool jsouZadane() const;
    // The file as the messages name it: the full path, in the system's form.
    QString popisSouboru() const;

private:
    Zavod& m_zavod;
    QString m_cesta;
    QString m_text;
};

} // namespace serpentik
