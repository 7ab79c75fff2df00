// SPDX-License-Identifier: MIT
#pragma once
// One game's race: who is still racing, the curve being driven, the speeds
// and results of that curve, the race totals, the crash messages, the
// averages and the hall of fame. The main window owns it; the windows show
// it and feed it, and none of them keeps a piece of it.
//
// A race, as the windows drive it:
//   zacniZavod()                          at Start
//   per curve n = 1..zatacekVZavodu(), while pokracuje():
//     zatackaZavodu(n)                    the curve shown
//     zacniPtaniNaRychlosti(), then zadejRychlost(v) until it returns false
//     obodujZatacku(n, meze)              results, averages, standings
//     vysledkyTabule()                    the crash messages drawn, the
//                                         curve's rows added to the log
//     jeKonecnyStav(n)                    konecHry on the final board
//     uzavriZatacku()                     once the board has closed
//   at the final board's OK: zapisDoSineSlavy(), konecZavodu()
//
// Player data lives in slots 1..15 by standings position; slot 0 is never
// used. The players' names are not kept here: the settings hold them, and
// the race reads and reorders them through HraciVNastaveni.

#include "sinslavy.h"
#include "spolecnasinslavy.h"
#include "typy.h"
#include "zatacka.h"
#include "zaznamzavodu.h"

#include <QList>
#include <QString>

#include <utility>

namespace serpentik {

struct BezpecneRychlosti;

// What the race reads from the game's settings at the moment it needs it.
class HraciVNastaveni {
public:
    // N, the number of players as the settings stand now.
    virtual int pocetHracu() const = 0;
    // The name of the player at standings position k; empty when there is
    // none.
    virtual QString jmeno(int k) const = 0;
    // Reordering the standings moves each name with its player.
    virtual void prohodJmena(int i, int m) = 0;

protected:
    ~HraciVNastaveni() = default;
};

class Zavod {
public:
    // `souborSineSlavy`: the hall-of-fame file, shared with other games
    // started in the same folder.
    explicit Zavod(const QString& souborSineSlavy);

    // The settings the race reads N and the names from; until it is set,
    // N is 0 and every name is empty.
    void nastavHrace(HraciVNastaveni* hraci) { m_hraci = hraci; }
    int pocetHracuVNastaveni() const;
    QString jmeno(int k) const;

    // The game's start: 3 curves, the crash messages, the hall of fame as
    // the file holds it now (or the starting entries).
    void nactiNaStartu();

    // Start: a fresh race of pocetHracu players (at least one), all totals
    // 0, an empty log, and no new race asked for yet.
    void zacniZavod();
    // Whether the next curve is driven: somebody is racing and the final
    // board has not been shown.
    bool pokracuje() const { return pocetHracu > 0 && !konecHry; }
    // Draws the next curve (reseeding from the clock) and makes it current.
    const Zatacka& vylosujZatacku();
    // Curve n (from 1) of a race made current: the given curve n while
    // curves are given, else a drawn one (vylosujZatacku), so that nothing
    // is drawn for a given curve.
    const Zatacka& zatackaZavodu(int n);

    // Curves of the teacher's choosing: while the list is not empty, every
    // race drives exactly these, in order, and has as many curves, whatever
    // pocetZatacek says (it keeps its value and counts again once the list
    // is emptied). At most 30, each a curve the game could have drawn.
    void nastavZadaneZatacky(QList<Zatacka> zatacky) { m_zadaneZatacky = std::move(zatacky); }
    const QList<Zatacka>& zadaneZatacky() const { return m_zadaneZatacky; }
    bool maZadaneZatacky() const { return !m_zadaneZatacky.isEmpty(); }
    // The number of curves of a race now.
    int zatacekVZavodu() const;

    // The speed dialog asks the players from position 1 on.
    void zacniPtaniNaRychlosti() { aktualniHrac = 1; }
    // Stores the speed of aktualniHrac; returns whether another racing
    // player is still to be asked (aktualniHrac then names him).
    bool zadejRychlost(double rychlost);

    // Scores curve n (crashes leave the race), recomputes the averages of
    // positions 1..N and orders the standings by race total.
    void obodujZatacku(int n, const BezpecneRychlosti& meze);
    // The averages of positions 1..N after curve n.
    void spocitejPrumery(int n);

    // The results board of curve n is being filled: writes each crash of
    // this curve into its player's message (a random pick, in standings
    // order), adds a row to the log for every player who drove the curve
    // (once per scored curve) and returns the captions of the curve-time
    // column, slots 1..N.
    Thlasky vysledkyTabule();
    // Whether the board of curve n shows the final state (the last curve
    // was driven or nobody races any more); if so, the race ends there:
    // konecHry := true.
    bool jeKonecnyStav(int n);

    // After the board of a curve has closed: every slot's speed and curve
    // result is cleared, not only the N of now, as the player count may
    // have been lowered in the end-of-race questions, and a stale speed
    // must never be scored for a player who is not asked later.
    void uzavriZatacku();

    // The end of a race, from the final board's OK: qualification, merge of
    // the finishers, SeradHs and the save. Returns whether a finisher beat
    // the tenth entry.
    bool zapisDoSineSlavy();
    // After the final board: totals cleared, everybody races again, those
    // who crashed included.
    void konecZavodu();
    // Every player of the settings races again (pocetHracu := N).
    void vsichniZnovu() { pocetHracu = pocetHracuVNastaveni(); }

    // Merges this game's races since its last save into the file, which
    // other games may share, and takes the merged table as its own; errors
    // are ignored.
    void ulozSinSlavy();

    // "Ano" on the same-number-of-curves prompt: the next race starts once
    // the finished race's board has closed. Every race start clears it.
    void pozadejNovyZavod() { m_novyZavod = true; }
    bool novyZavodPozadovan() const { return m_novyZavod; }

    // Orders positions 1..N by `klic` (celkoveCasy); `spolu1` and `spolu2`
    // (casyZatacky, rychlosti), the names, the averages and the crash
    // messages move with it.
    void Serad(Tcisla& klic, Tcisla& spolu1, Tcisla& spolu2);
    // Sorts slots 1..pocetHracu + 10 of `vysledky` ascending with jmenaHs.
    void SeradHs(Tcisla& vysledky);

    int aktualniHrac = 0; // position the speed dialog is asking for
    int pocetHracu = 0; // players still racing, at positions 1..pocetHracu
    int pocetZatacek = 0; // curves per race, 3..30
    bool konecHry = false;
    Tcisla rychlosti {}; // km/h entered this curve; 0 when not asked
    Tcisla casyZatacky {}; // curve time, or a crash code above 40000
    Tcisla celkoveCasy {}; // race total; 50001 once a crash was shown
    Tcisla prumery {}; // recomputed average per position; 10000 after a crash
    double uhelKlopeni = 0.0; // bank angle of the current curve, radians
    Zatacka zatacka; // the current curve
    Thlasky hlaskyRychle;
    Thlasky hlaskyPomale;
    Thlasky hlaskyHracu; // message drawn for the player at each position
    Thlasky jmenaHs; // hall of fame names 1..10, candidates 11..25
    Tcisla vysledkyHs {};
    ZaznamZavodu zaznam; // the race so far, curve by curve

private:
    void zapisZatacku();

    HraciVNastaveni* m_hraci = nullptr;
    SpolecnaSinSlavy m_sinSlavy;
    bool m_novyZavod = false;
    QList<Zatacka> m_zadaneZatacky;
    // The curve scored last and its limits (km/h), until its rows are in
    // the log; 0 when there is nothing to write.
    int m_zatackaKZapisu = 0;
    double m_vminKZapisu = 0.0;
    double m_vmaxKZapisu = 0.0;
};

} // namespace serpentik
