// SPDX-License-Identifier: MIT
#pragma once
// The course of a slide as the graph window shows it: one row per drawn step
// with the very t, s and v of the animation, the ranges of the plots' axes,
// and the line that says what the block does. The course says when it
// changes, so that a view follows it without knowing who writes it.

#include "cisla.h"
#include "pohyb.h"
#include "rovina.h"
#include "tabulkacsv.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

namespace klouzadlo {

struct RadekPrubehu {
    double t = 0.0; // s since Start
    double s = 0.0; // m slid
    double v = 0.0; // m/s
};

class PrubehPohybu : public QObject {
    Q_OBJECT

public:
    enum class Stav {
        PredStartem,
        Klouze, // rows grow step by step; stays so after the crash
        VKlidu, // tg alfa <= f: no rows
    };

    // The plane at the next Start, kept as it was then (the time step may
    // change during the slide). The table names its angle in whole degrees,
    // its coefficient and its time step above its header.
    void nastavZadani(const StavRoviny& rovina);

    // Start with a sliding block: no rows yet. The axes are set for the whole
    // slide (the last drawn step by the animation's own step rule with the
    // time step dt in ms), so the curves grow into a fixed picture; where no
    // step will be drawn, for the exact motion to the foot.
    void zacniSkluz(double a, int dt);
    // Start with a block at rest; tgAlfa and f are kept for the line.
    void zustalVKlidu(double tgAlfa, double f);
    // A drawn step: the state right after it (t in ms).
    void pridej(const StavPohybu& stav);
    // The step that took the block past the foot, which is not drawn.
    void dojelZaPatu();

    Stav stav() const { return m_stav; }
    const QList<RadekPrubehu>& radky() const { return m_radky; }
    // Since dojelZaPatu, until the next Start.
    bool zaPatou() const { return m_zaPatou; }
    double zrychleni() const { return m_a; } // m/s^2
    int casovyKrok() const { return m_dt; } // ms at Start
    double tgAlfa() const { return m_tgAlfa; }
    // The settings given with nastavZadani; -1 degrees before any.
    int zadanyUhel() const { return m_zadani ? m_zadani->alfaStupne : -1; }
    double zadanySoucinitel() const { return m_zadani ? m_zadani->f : 0.0; }
    int zadanyKrok() const { return m_zadani ? m_zadani->dt : 0; }
    double soucinitel() const { return m_f; }

    // Upper ends of the axes: at least the predicted last step, and never
    // below a row (the time step may change during a slide).
    double konecCasu() const; // s
    double konecDrahy() const; // m
    double konecRychlosti() const; // m/s

signals:
    // After every Start (either kind) and every drawn step.
    void zmenen();

private:
    // The largest of pocatek and the rows' values of one column.
    double nejvetsi(double pocatek, double RadekPrubehu::*hodnota) const;

    Stav m_stav = Stav::PredStartem;
    QList<RadekPrubehu> m_radky;
    RadekPrubehu m_predpoved; // the last drawn step as predicted at Start
    double m_a = 0.0;
    int m_dt = 0;
    double m_tgAlfa = 0.0;
    double m_f = 0.0;
    bool m_zaPatou = false;
    std::optional<StavRoviny> m_zadani;
};

// The exact motion from rest with the acceleration a (m/s^2) at the time t
// (s): s = a·t²/2 in m, v = a·t in m/s. The steps' speeds are exact; their
// distances lead it by a·Δt·t.
constexpr double presnaDraha(double a, double t) { return 0.5 * a * t * t; }
constexpr double presnaRychlost(double a, double t) { return a * t; }

// The last step the animation draws (lower end still on the plane) for a
// slide with the acceleration a > 0 and the time step dt ms; t in s.
RadekPrubehu posledniVykreslenyKrok(double a, int dt);

// The distance between two ticks of an axis from 0 to `konec` (> 0): 1, 2 or
// 5 times a power of ten, the smallest that needs at most `nejvicDilku`
// intervals.
double krokOsy(double konec, int nejvicDilku);

// A value of the table: three decimal places.
QString hodnotaTabulky(double x, QChar oddelovac = platforma::desetinnyOddelovac());

// The graph window's table for the clipboard and the CSV file: its header
// and, for every drawn step, t, s, ½at² and v with three decimals, numbers
// all. After a Start, the lines above the header give what the table came
// from, one a line: "α = 30°", "f = 0,2", "a = 3,206 m/s²" (0 at rest) and
// "Δt = 0,2 s", with `oddelovac` in their numbers.
platforma::TabulkaBunek tabulkaPrubehu(
    const PrubehPohybu& prubeh, QChar oddelovac = platforma::desetinnyOddelovac());

// The one line above the table: what to do before Start, the acceleration
// and time step of a slide, or why the block stays at rest.
QString radekStavu(const PrubehPohybu& prubeh, QChar oddelovac = platforma::desetinnyOddelovac());

// The note below that line during and after a slide: why the steps run
// ahead of s = at²/2, or, where the first step already passed the foot, why
// nothing is listed and what to do about it. Empty otherwise.
QString poznamka(const PrubehPohybu& prubeh, QChar oddelovac = platforma::desetinnyOddelovac());

} // namespace klouzadlo
