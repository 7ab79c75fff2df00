// SPDX-License-Identifier: MIT
#include "silyzatacky.h"

#include "reseni.h"
#include "rychlosti.h"
#include "zatacka.h"

#include <algorithm>
#include <cmath>

namespace serpentik {

namespace {

    constexpr double m = hmotnostAuta;
    constexpr double g = tihoveZrychleni;

    // A horizontal force towards the centre (magnitude > 0) in road coordinates.
    Sila doStredu(double velikost, double beta)
    {
        return { -velikost * std::cos(beta), velikost * std::sin(beta) };
    }

    SilyPriRychlosti vKlidu(double beta, double f)
    {
        SilyPriRychlosti s;
        s.stav = StavSil::VKlidu;
        s.tiha = { -m * g * std::sin(beta), -m * g * std::cos(beta) };
        s.normalova = { 0.0, m * g * std::cos(beta) };
        // Static friction balances the weight's pull along the road: up the
        // slope, towards the outer edge on a road banked inwards and towards
        // the centre on one tilted outwards.
        s.treni = { m * g * std::sin(beta), 0.0 };
        if (std::fabs(s.treni.podel) > f * s.normalova.kolmo)
            s.stav = StavSil::Neudrzi;
        return s;
    }

    // At the limit speed v (v² in m²/s²): N from the balance across the road,
    // F_t = f·N along it, towards the centre at vmax (the car tends to fly
    // out) and away from it at vmin (the car tends to slide in).
    SilyPriRychlosti naMezi(double beta, double f, double r, double kvadrat, bool nejvyssi)
    {
        SilyPriRychlosti s;
        s.stav = StavSil::NaMezi;
        s.rychlost = std::sqrt(kvadrat);
        const double dostrediva = m * kvadrat / r;
        s.tiha = { -m * g * std::sin(beta), -m * g * std::cos(beta) };
        s.vysledna = doStredu(dostrediva, beta);
        // The perpendicular components of G + N add up to those of m·v²/r.
        s.normalova = { 0.0, s.vysledna.kolmo - s.tiha.kolmo };
        const double treni = f * s.normalova.kolmo;
        s.treni = { nejvyssi ? -treni : treni, 0.0 };
        return s;
    }

    QString v(bool nejvyssi)
    {
        return nejvyssi ? QStringLiteral("<i>v</i><sub>max</sub>") : QStringLiteral("<i>v</i><sub>min</sub>");
    }

} // namespace

double Sila::velikost() const { return std::hypot(podel, kolmo); }

QPointF Sila::vRezu(double beta) const
{
    const double c = std::cos(beta);
    const double s = std::sin(beta);
    return { podel * c - kolmo * s, podel * s + kolmo * c };
}

double SilyZatacky::nejvetsiSila() const
{
    double nejvetsi = 0.0;
    for (const SilyPriRychlosti* s : { &priVmax, &priVmin }) {
        if (!s->kresliSily())
            continue;
        for (const Sila* sila : { &s->tiha, &s->normalova, &s->treni, &s->vysledna })
            nejvetsi = std::max(nejvetsi, sila->velikost());
    }
    return nejvetsi;
}

SilyZatacky silyZatacky(const ReseniZatacky& reseni)
{
    SilyZatacky sily;
    const double beta = uhelVRadianech(reseni.stupne);
    sily.beta = beta;
    const double r = reseni.r;
    const double f = reseni.f;

    switch (reseni.vmax.druh) {
    case DruhMeze::Vypocitana:
        sily.priVmax = naMezi(beta, f, r, reseni.vmax.kvadrat, true);
        break;
    case DruhMeze::BezOmezeni:
        sily.priVmax.stav = StavSil::BezMeze;
        break;
    default:
        sily.priVmax.stav = StavSil::Neudrzi;
        break;
    }

    if (reseni.vmin.druh == DruhMeze::Vypocitana) {
        sily.priVmin = naMezi(beta, f, r, reseni.vmin.kvadrat, false);
    } else {
        sily.priVmin = vKlidu(beta, f);
        // A road on which the car cannot stand cannot be driven at all.
        if (reseni.vmax.druh == DruhMeze::Nesjizdna)
            sily.priVmin.stav = StavSil::Neudrzi;
    }
    return sily;
}

QString nadpisKresby(const ReseniZatacky& reseni, bool nejvyssi, QChar oddelovac)
{
    const KrokyMeze& meze = nejvyssi ? reseni.vmax : reseni.vmin;
    if (nejvyssi && meze.druh == DruhMeze::BezOmezeni)
        return v(true) + QStringLiteral(": horní mez není");
    // A computed limit is rounded to its place: "≐"; a limit of 0 is exact.
    QString nadpis = QStringLiteral("při ") + v(nejvyssi)
        + (meze.kmh == 0 ? QStringLiteral(" = ") : QStringLiteral(" ≐ "))
        + tistenaMez(meze.kmh, nejvyssi).text(oddelovac) + QStringLiteral("&nbsp;km/&#8288;h");
    if (!nejvyssi && meze.druh != DruhMeze::Vypocitana && reseni.vmax.druh != DruhMeze::Nesjizdna)
        nadpis += QStringLiteral(" (auto stojí)");
    return nadpis;
}

QString duvodKresby(const ReseniZatacky& reseni, bool nejvyssi)
{
    const QString neudrzi
        = QStringLiteral("<i>f</i> ≤ tg&nbsp;|β|: tření neudrží auto ani v klidu, zatáčka se "
                         "nedá projet.");
    if (nejvyssi) {
        switch (reseni.vmax.druh) {
        case DruhMeze::BezOmezeni:
            return QStringLiteral("<i>f</i>·tg&nbsp;β ≥ 1: tření a klopení udrží auto v zatáčce při jakkoli "
                                  "vysoké rychlosti.");
        case DruhMeze::Vypocitana:
            return {};
        default:
            return neudrzi;
        }
    }
    if (reseni.vmin.druh == DruhMeze::Vypocitana)
        return {};
    if (reseni.vmax.druh == DruhMeze::Nesjizdna)
        return neudrzi;
    if (reseni.vmin.druh == DruhMeze::SklonVen) {
        return QStringLiteral("Silnice je skloněná ven: dovnitř auto nic netáhne, proto ") + v(false)
            + QStringLiteral(" = 0. Stojící auto drží tření.");
    }
    if (reseni.stupne == 0) {
        return QStringLiteral("Silnice není klopená: stojící auto nikam nesjede, proto ") + v(false)
            + QStringLiteral(" = 0.");
    }
    return QStringLiteral("tg&nbsp;β ≤ <i>f</i>: tření udrží auto na klopené silnici i v klidu, proto ")
        + v(false) + QStringLiteral(" = 0.");
}

} // namespace serpentik
