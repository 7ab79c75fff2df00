// SPDX-License-Identifier: MIT
#include "reseni.h"

#include "bodovani.h"

#include <cmath>

namespace serpentik {

namespace {

    // Fills in one limit's steps from its numerator and denominator; kmh is always the limit
    // bezpecneRychlosti scored, never recomputed here.
    void dopocitej(KrokyMeze& meze, double rg, double vysledekKmh, DruhMeze druhBezKorene)
    {
        // The order of bezpecneRychlosti: (numerator) * rg / (denominator).
        meze.kvadrat = meze.citatel * rg / meze.jmenovatel;
        meze.druh = meze.kvadrat > 0 ? DruhMeze::Vypocitana : druhBezKorene;
        meze.kmh = vysledekKmh;
        // Without a root, m/s follows from the km/h fallback: 360 km/h gives 100 m/s, and 0 gives
        // 0.
        meze.ms = meze.druh == DruhMeze::Vypocitana ? std::sqrt(meze.kvadrat) : vysledekKmh / msNaKmh;
    }

} // namespace

ReseniZatacky vyresZatacku(const Zatacka& zatacka)
{
    const BezpecneRychlosti meze = bezpecneRychlosti(zatacka);
    ReseniZatacky reseni;
    reseni.r = zatacka.r;
    reseni.stupne = zatacka.stupne;
    reseni.f = zatacka.f;
    reseni.rg = zatacka.r * tihoveZrychleni;
    const double f = zatacka.f;
    // The sign of the whole-degree angle picks the formula, as in bezpecneRychlosti, so both
    // branches line up.
    if (zatacka.stupne >= 0) {
        const double t = std::tan(zatacka.uhelKlopeni);
        reseni.tg = t;
        reseni.vmax.citatel = t + f;
        reseni.vmax.jmenovatel = 1 - t * f;
        dopocitej(reseni.vmax, reseni.rg, meze.vmax, DruhMeze::BezOmezeni);
        reseni.vmin.citatel = t - f;
        reseni.vmin.jmenovatel = t * f + 1;
        dopocitej(reseni.vmin, reseni.rg, meze.vmin, DruhMeze::Nulova);
    } else {
        const double t = std::tan(-zatacka.uhelKlopeni);
        reseni.tg = t;
        reseni.vmax.citatel = f - t;
        reseni.vmax.jmenovatel = t * f + 1;
        // A non-positive square here means f <= tg |β|: no speed holds the car.
        dopocitej(reseni.vmax, reseni.rg, meze.vmax, DruhMeze::Nesjizdna);
        // Tilted outwards there is no vmin formula: its numerator, square and m/s stay 0.
        reseni.vmin.druh = DruhMeze::SklonVen;
        reseni.vmin.kmh = meze.vmin;
    }
    return reseni;
}

DruhJizdy druhJizdy(const JizdaHrace& jizda)
{
    if (!jeHavarie(jizda.vysledek))
        return DruhJizdy::Projel;
    if (jePrilisRychle(jizda.vysledek))
        return DruhJizdy::PrilisRychle;
    // A crash that jePrilisRychle rejects counts as too slow, or as no speed when the entered
    // speed is 0 or less.
    return jizda.rychlost <= 0 ? DruhJizdy::BezRychlosti : DruhJizdy::PrilisPomale;
}

bool casSeStropem(double vmax) { return 5 * vmax >= stropCitatele; }

platforma::Desetinne tistenaMez(double kmh, bool horni)
{
    // One decimal place, with vmax rounded down and vmin rounded up.
    return platforma::Desetinne::zDouble(kmh, 1, horni ? platforma::Smer::Dolu : platforma::Smer::Nahoru);
}

} // namespace serpentik
