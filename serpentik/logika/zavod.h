// SPDX-License-Identifier: MIT
#pragma once
// One game's race: the players, who is still racing, the curve being driven
// and its solution, the speeds and results of that curve, the race totals,
// the crash messages, the averages and the hall of fame. The main window
// owns it; it changes only through the operations below, each of which
// keeps its rules, and the windows read the rest.
//
// A race, as the windows drive it, phase by phase:
//   PredZavodem     zacniZavod()                                  at Start
//   MeziZatackami   per curve n = 1..zatacekVZavodu(), while pokracuje():
//                     zacniZatacku(n)     the curve and its solution
//   Zatacka           zacniPtaniNaRychlosti(), then zadejRychlost(v)
//                     until it returns false
//                     obodujZatacku()     results, averages, standings,
//                                         crash messages, the log's rows
//                                         and whether the race ends here
//   Tabule or         the board is shown; it only reads
//   KonecZavodu       at the final board's OK: konecZavodu(), then the
//                     prompts
//                     uzavriZatacku()     once the board has closed
//   back to MeziZatackami, or after the final board to PredZavodem.
// An operation called in a phase that does not allow it is refused: it
// changes nothing and returns false.
//
// Player data lives in slots 1..15 by standings position; slot 0 is never
// used. The players (N and their names) are the race's: the player dialogs
// edit a copy and hand it over with prevezmiHrace.

#include "hraci.h"
#include "reseni.h"
#include "rychlosti.h"
#include "sinslavy.h"
#include "spolecnasinslavy.h"
#include "typy.h"
#include "zatacka.h"
#include "zaznamzavodu.h"

#include <QList>
#include <QString>

#include <initializer_list>

namespace serpentik {

enum class FazeZavodu {
    // No race runs: at the program's start, after a race's final board has
    // closed and after a race abandoned by an error. The settings may change.
    PredZavodem,
    // A race runs and none of its curves is open: before its first curve
    // and after each board that did not end it.
    MeziZatackami,
    // A curve is shown and its speeds are being taken.
    Zatacka,
    // The curve is scored and its board is shown; the race goes on.
    Tabule,
    // The final board is shown: the race is over, the end-of-race prompts
    // run inside it, and the settings may change.
    KonecZavodu,
};

class Zavod {
public:
    // `souborSineSlavy`: the hall-of-fame file, shared with other games
    // started in the same folder.
    explicit Zavod(const QString& souborSineSlavy);

    // The game's start: 3 curves, the crash messages, the hall of fame as
    // the file holds it now (or the starting entries).
    void nactiNaStartu();

    FazeZavodu faze() const { return m_faze; }

    // --- The settings, between races and in the end-of-race prompts.

    // The players of the dialogs' OK: N and the names by standings
    // position; pocetHracu := N.
    bool prevezmiHrace(const Hraci& hraci);
    const Hraci& hraci() const { return m_hraci; }
    // N, the number of players of the settings.
    int pocetHracuVNastaveni() const { return m_hraci.pocet; }
    // The name of the player at standings position k; empty when there is
    // none.
    QString jmeno(int k) const { return m_hraci.jmeno(k); }

    // The number-of-curves dialog's OK, whose field holds 3..30 (a count
    // outside 1..30 is brought into it).
    bool nastavPocetZatacek(int pocet);
    int pocetZatacek() const { return m_pocetZatacek; }

    // Curves of the teacher's choosing: while the list is not empty, every
    // race drives exactly these, in order, and has as many curves, whatever
    // pocetZatacek says (it keeps its value and counts again once the list
    // is emptied). At most 30, each a curve the game could have drawn.
    bool nastavZadaneZatacky(QList<Zatacka> zatacky);
    const QList<Zatacka>& zadaneZatacky() const { return m_zadaneZatacky; }
    bool maZadaneZatacky() const { return !m_zadaneZatacky.isEmpty(); }
    // The number of curves of a race: of the running one as it was taken at
    // its start, else of the next one as the settings stand now.
    int zatacekVZavodu() const;

    // --- One race.

    // Start: a fresh race of pocetHracu players (raised to one), all totals
    // 0, an empty log, the number of curves taken once, and no new race
    // asked for yet.
    bool zacniZavod();
    // Whether the next curve is driven: a race runs between its curves and
    // somebody is still racing.
    bool pokracuje() const { return m_faze == FazeZavodu::MeziZatackami && m_pocetHracu > 0; }
    // Curve n (1..zatacekVZavodu()) becomes current: the given curve n while
    // curves are given, else a drawn one (reseeding from the clock, then r,
    // the angle and f in that order), and its solution is worked out, once,
    // for every view to read.
    bool zacniZatacku(int n);
    int cisloZatacky() const { return m_cisloZatacky; }
    const Zatacka& zatacka() const { return m_zatacka; }
    double uhelKlopeni() const { return m_zatacka.uhelKlopeni; } // radians
    // The current curve's solution: the safe speeds and every step to them.
    const ReseniZatacky& reseni() const { return m_reseni; }
    // Its limits, in km/h, as the scoring compares with them.
    BezpecneRychlosti meze() const { return { m_reseni.vmax.kmh, m_reseni.vmin.kmh }; }
    // The caption of the curve's number: "3", or "3-POSLEDNÍ" for the last.
    QString popisekCislaZatacky() const;

    // The speed dialog asks the players from position 1 on.
    bool zacniPtaniNaRychlosti();
    int aktualniHrac() const { return m_aktualniHrac; } // the position asked
    // Stores the speed of aktualniHrac; returns whether another racing
    // player is still to be asked (aktualniHrac then names him).
    bool zadejRychlost(double rychlost);

    // Scores the curve (crashes leave the race), recomputes the averages of
    // positions 1..N, orders the standings by race total, draws each fresh
    // crash's message (in standings order; that total becomes 50001), adds
    // a row to the log for every player who drove the curve and decides
    // whether this is the final state, which ends the race (konecHry).
    bool obodujZatacku();
    // The captions of the board's curve-time column, slots 1..N: the curve
    // time, or the message of a crash in this curve.
    const Thlasky& vysledkyTabule() const { return m_vysledkyTabule; }
    // The race is over: its final board has been prepared.
    bool konecHry() const { return m_konecHry; }

    // After the board of a curve has closed: every slot's speed and curve
    // result is cleared, not only the N of now, as the player count may
    // have been lowered in the end-of-race questions, and a stale speed
    // must never be scored for a player who is not asked later.
    bool uzavriZatacku();

    // The end of a race, from the final board's OK, once: qualification,
    // merge of the finishers, the sort and the save; then the totals are
    // cleared and everybody races again, those who crashed included.
    bool konecZavodu();
    // Whether a finisher of the race just ended beat the tenth entry.
    bool kvalifikace() const { return m_kvalifikace; }
    // "Ano" on the same-number-of-curves prompt: the next race starts once
    // the finished race's board has closed. Every race start clears it.
    bool pozadejNovyZavod();
    bool novyZavodPozadovan() const { return m_novyZavod; }
    // Every player of the settings races again (pocetHracu := N), between
    // races.
    bool vsichniZnovu();
    // A race abandoned by an error: no race runs any more and every player
    // of the settings races in the next one.
    void prerusZavod();

    int pocetHracu() const { return m_pocetHracu; } // still racing, at 1..pocetHracu
    const Tcisla& rychlosti() const { return m_rychlosti; } // km/h this curve; 0 when not asked
    const Tcisla& casyZatacky() const { return m_casyZatacky; } // curve time, or a crash code
    const Tcisla& celkoveCasy() const { return m_celkoveCasy; } // race total; 50001 after a crash
    const Tcisla& prumery() const { return m_prumery; } // recomputed average; 10000 after a crash
    const Thlasky& hlaskyRychle() const { return m_hlaskyRychle; }
    const Thlasky& hlaskyPomale() const { return m_hlaskyPomale; }
    const Thlasky& hlaskyHracu() const { return m_hlaskyHracu; } // drawn per position
    const ZaznamZavodu& zaznam() const { return m_zaznam; } // the race so far

    // --- The hall of fame.

    const Thlasky& jmenaHs() const { return m_jmenaHs; } // 1..10, candidates 11..25
    const Tcisla& vysledkyHs() const { return m_vysledkyHs; }
    // The table as given, in place of the one loaded (tests start from it).
    void nastavSinSlavy(const SinSlavy& sinSlavy);
    // Merges this game's races since its last save into the file, which
    // other games may share, and takes the merged table as its own; errors
    // are ignored.
    void ulozSinSlavy();

private:
    bool vFazi(std::initializer_list<FazeZavodu> faze) const;
    bool meniNastaveni() const { return vFazi({ FazeZavodu::PredZavodem, FazeZavodu::KonecZavodu }); }
    void spocitejPrumery();
    void zapisHavarie();
    void zapisZatacku();
    // Orders positions 1..N by `klic` (celkoveCasy); `spolu1` and `spolu2`
    // (casyZatacky, rychlosti), the names, the averages and the crash
    // messages move with it.
    void Serad(Tcisla& klic, Tcisla& spolu1, Tcisla& spolu2);
    // Sorts slots 1..pocetHracu + 10 of `vysledky` ascending with jmenaHs.
    void SeradHs(Tcisla& vysledky);

    FazeZavodu m_faze = FazeZavodu::PredZavodem;
    Hraci m_hraci;
    int m_aktualniHrac = 0;
    int m_pocetHracu = 0;
    int m_pocetZatacek = 0;
    bool m_konecHry = false;
    Tcisla m_rychlosti {};
    Tcisla m_casyZatacky {};
    Tcisla m_celkoveCasy {};
    Tcisla m_prumery {};
    Zatacka m_zatacka;
    ReseniZatacky m_reseni;
    int m_cisloZatacky = 0;
    int m_zatacekZavodu = 0;
    Thlasky m_vysledkyTabule;
    Thlasky m_hlaskyRychle;
    Thlasky m_hlaskyPomale;
    Thlasky m_hlaskyHracu;
    Thlasky m_jmenaHs;
    Tcisla m_vysledkyHs {};
    ZaznamZavodu m_zaznam;
    SpolecnaSinSlavy m_sinSlavy;
    bool m_novyZavod = false;
    bool m_skonceno = false; // the final board's end has been done
    bool m_kvalifikace = false;
    QList<Zatacka> m_zadaneZatacky;
};

} // namespace serpentik
