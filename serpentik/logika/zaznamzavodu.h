// SPDX-License-Identifier: MIT
#pragma once
// The log of one race: a row for every player who drove a curve, with the
// curve's r, β, f and safe speeds, his speed and his curve time or his crash
// and its message. The race adds the rows of a curve once its results board
// has drawn the crash messages, and clears the log at every Start. A player
// who crashed is not asked in the later curves of the race, so those curves
// have no row for him.

#include "tabulkacsv.h"

#include <QList>
#include <QString>

namespace serpentik {

struct RadekZaznamu {
    int zatacka = 0; // curve number, 1..30
    int r = 0; // m
    int stupne = 0; // bank angle, whole degrees; negative tilts outwards
    double f = 0.0;
    double vmin = 0.0; // km/h, as the game scores with it
    double vmax = 0.0; // km/h, likewise; 360 where there is no upper limit
    QString jmeno; // as typed; empty when the player has none
    int pozice = 0; // his row on the curve's board, 1..15
    double rychlost = 0.0; // km/h entered; 0 when never asked
    double vysledek = 0.0; // curve time in s, or a crash code above 40000
    QString hlaska; // the crash message; empty for a timed drive
};

class ZaznamZavodu {
public:
    void vymaz() { m_radky.clear(); }
    void pridej(const RadekZaznamu& radek) { m_radky.append(radek); }
    const QList<RadekZaznamu>& radky() const { return m_radky; }
    bool jePrazdny() const { return m_radky.isEmpty(); }

private:
    QList<RadekZaznamu> m_radky;
};

// The column headers of the log's table.
QStringList zahlaviZaznamu();

// The log as a table for the window, the clipboard and the file. The safe
// speeds are printed as the worked solution prints them: one decimal, vmax
// rounded down and vmin up, so that a speed within them is safe (360.0 where
// there is no upper limit, 0.0 where the car does not slide inwards). The
// curve time is the board's, to hundredths; a crash reads "havárie, příliš
// rychle" above vmax or "havárie, příliš pomalu" below vmin (or without a
// speed), with its message beside it. A player without a name is "hráč N",
// N his row on that board, as in the worked solution.
platforma::TabulkaBunek tabulkaZaznamu(const ZaznamZavodu& zaznam);

} // namespace serpentik
