// SPDX-License-Identifier: MIT
#pragma once
// The worked solution of a banked curve: every number a teacher writes on the
// blackboard on the way from r, f and the bank angle to the safe speeds, and
// how a player's speed became his curve time.

#include "desetinne.h"
#include "rychlosti.h"
#include "zatacka.h"

#include <QList>
#include <QString>

namespace serpentik {

// How a limit comes about.
enum class DruhMeze {
    Vypocitana, // the root of the formula
    BezOmezeni, // vmax: f·tg β >= 1, friction and bank hold the car at any speed
    Nulova, // vmin: tg β <= f, the car does not slide inwards even at rest
    SklonVen, // vmin of a road tilted outwards: nothing pulls the car inwards
    Nesjizdna, // vmax of a road tilted outwards with f <= tg |β| (never drawn)
};

struct KrokyMeze {
    DruhMeze druh = DruhMeze::Vypocitana;
    double citatel = 0.0; // tg β + f (vmax), tg β − f (vmin), f − tg |β| (tilted outwards)
    double jmenovatel = 0.0; // 1 − f·tg β (vmax), 1 + f·tg β (vmin, tilted outwards)
    double kvadrat = 0.0; // v² in m²/s², r·g·citatel / jmenovatel
    double ms = 0.0; // m/s
    double kmh = 0.0; // km/h: exactly the limit the game scores with
};

struct ReseniZatacky {
    int r = 0; // m
    int stupne = 0; // bank angle, whole degrees; negative tilts outwards
    double f = 0.0; // friction coefficient
    double tg = 0.0; // tg β, or tg |β| when the road tilts outwards
    double rg = 0.0; // r·g in m²/s²
    KrokyMeze vmax;
    KrokyMeze vmin;

    bool sklonVen() const { return stupne < 0; }
};

// The steps for a curve. The limits are those of bezpecneRychlosti, and each
// computed one equals √kvadrat · 3.6 to the last bit: the same expressions in
// the same order.
ReseniZatacky vyresZatacku(const Zatacka& zatacka);

// One player's drive through the curve, as the board shows it.
struct JizdaHrace {
    QString jmeno;
    double rychlost = 0.0; // km/h entered; 0 when never asked
    double vysledek = 0.0; // curve time, or a crash code above 40000
    int cislo = 0; // his row on the board (standings position, 1..15), which names a player without a name
};

enum class DruhJizdy {
    Projel, // timed
    PrilisRychle, // crash, v > vmax
    PrilisPomale, // crash, v < vmin
    BezRychlosti, // crash: the speed dialog was closed before his turn
};

DruhJizdy druhJizdy(const JizdaHrace& jizda);

// A limit as it is printed wherever a pupil reads it (the worked solution,
// the forces drawing, the race log), in km/h: one place, rounded towards
// safety, vmax (`horni`) down and vmin up, so that a speed typed from the
// printed limit never crashes.
platforma::Desetinne tistenaMez(double kmh, bool horni);

// Whether the numerator of the curve time is capped at 1800 (5·vmax >= 1800).
bool casSeStropem(double vmax);

} // namespace serpentik
