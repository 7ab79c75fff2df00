// SPDX-License-Identifier: MIT
#include "prubeh.h"

#include <algorithm>
#include <cmath>

namespace klouzadlo {

namespace {

    // Far more steps than the slowest slide takes (a above 0.01 m/s^2 reaches the
    // foot in about 20 s, 2000 steps of 10 ms).
    constexpr int nejvicKroku = 1000000;

    // A slide that never reaches the foot draws nothing to predict; the axes
    // then follow the rows.
    constexpr double delkaSkluzu = startovniPoloha / double(pixeluNaMetr); // m

    // The time goes from ms to seconds; s and v pass unchanged, and the pixel position is dropped.
    RadekPrubehu radek(const StavPohybu& stav) { return { stav.t / 1000.0, stav.s, stav.v }; }

} // namespace

void PrubehPohybu::nastavZadani(const StavRoviny& rovina) { m_zadani = rovina; }

void PrubehPohybu::zacniSkluz(double a, int dt)
{
    m_stav = Stav::Klouze;
    m_radky.clear();
    m_zaPatou = false;
    m_a = a;
    m_dt = dt;
    // The prediction fixes the axes' ends before any row exists; konecCasu and konecRychlosti
    // never go below it.
    m_predpoved = posledniVykreslenyKrok(a, dt);
    // A zero time means no step will be drawn, because the first step already passes the foot; a >
    // 0 keeps the root real. With a = 4 the 2 m slope takes √(2·2/4) = 1 s, ending at 4 m/s.
    if (m_predpoved.t <= 0 && a > 0) {
        // Not even the first step will be drawn: the axes hold the exact
        // motion to the foot, which the plots still show.
        const double t = std::sqrt(2 * delkaSkluzu / a);
        m_predpoved = { t, delkaSkluzu, presnaRychlost(a, t) };
    }
    emit zmenen();
}

void PrubehPohybu::zustalVKlidu(double tgAlfa, double f)
{
    m_stav = Stav::VKlidu;
    m_radky.clear();
    m_zaPatou = false;
    m_a = 0.0;
    m_tgAlfa = tgAlfa;
    m_f = f;
    m_predpoved = {};
    emit zmenen();
}

void PrubehPohybu::pridej(const StavPohybu& stav)
{
    m_radky.append(radek(stav));
    emit zmenen();
}

void PrubehPohybu::dojelZaPatu()
{
    m_zaPatou = true;
    emit zmenen();
}

// The pointer to member picks the column; with no rows the result is pocatek itself.
double PrubehPohybu::nejvetsi(double pocatek, double RadekPrubehu::*hodnota) const
{
    double konec = pocatek;
    for (const RadekPrubehu& r : m_radky)
        konec = std::max(konec, r.*hodnota);
    return konec;
}

double PrubehPohybu::konecCasu() const { return nejvetsi(m_predpoved.t, &RadekPrubehu::t); }

double PrubehPohybu::konecDrahy() const
{
    // While sliding, the distance axis spans at least the whole 2 m slope; at rest or before Start
    // it starts from 0.
    return nejvetsi(m_stav == Stav::Klouze ? delkaSkluzu : 0.0, &RadekPrubehu::s);
}

double PrubehPohybu::konecRychlosti() const { return nejvetsi(m_predpoved.v, &RadekPrubehu::v); }

RadekPrubehu posledniVykreslenyKrok(double a, int dt)
{
    if (!(a > 0) || dt <= 0)
        return {};
    StavPohybu stav;
    StavPohybu posledni;
    // This repeats the animation's own step rule up to the first step whose lower end leaves the
    // plane, and returns the step before it. With a = 2 and dt = 100 the n-th step lies at n(n +
    // 2) px, so step 13 (195 px) is the last drawn: t = 1.3 s, s = 1.95 m, v = 2.6 m/s.
    for (int krok = 0; krok < nejvicKroku; ++krok) {
        stav = dalsiKrok(stav, a, dt);
        if (!naRovine(stav.poloha))
            break;
        posledni = stav;
    }
    return radek(posledni);
}

double krokOsy(double konec, int nejvicDilku)
{
    if (!(konec > 0) || nejvicDilku < 1)
        return 1.0;
    // This starts from the power of ten at or below the rough interval and tries 1, 2 and 5 times
    // it, then the next power. For konec = 7 and 5 intervals, the power is 1; step 1 needs 7
    // intervals and step 2 needs 3.5, so 2 is chosen.
    const double hrubeKroky = konec / nejvicDilku;
    double mocnina = std::pow(10.0, std::floor(std::log10(hrubeKroky)));
    for (;;) {
        for (double nasobek : { 1.0, 2.0, 5.0 }) {
            const double krok = nasobek * mocnina;
            // A hair of tolerance: 0.6 / 0.2 must count as 3 intervals.
            if (konec / krok <= nejvicDilku + 1e-9)
                return krok;
        }
        mocnina *= 10.0;
    }
}

QString hodnotaTabulky(double x, QChar oddelovac) { return platforma::pevnyFormat(x, 3, oddelovac); }

platforma::TabulkaBunek tabulkaPrubehu(const PrubehPohybu& prubeh, QChar oddelovac)
{
    platforma::TabulkaBunek tabulka;
    // The lines above the header need both a Start and a plane stored by nastavZadani; without one
    // the angle reads -1.
    if (prubeh.stav() != PrubehPohybu::Stav::PredStartem && prubeh.zadanyUhel() >= 0) {
        tabulka.uvod = QStringList {
            QStringLiteral("α = %1°").arg(prubeh.zadanyUhel()),
            QStringLiteral("f = ")
                + platforma::obecnyFormat(platforma::zaokrouhliNa(prubeh.zadanySoucinitel(), 2), oddelovac),
            QStringLiteral("a = ") + platforma::pevnyFormat(prubeh.zrychleni(), 3, oddelovac)
                + QStringLiteral(" m/s²"),
            QStringLiteral("Δt = ") + platforma::obecnyFormat(prubeh.zadanyKrok() / 1000.0, oddelovac)
                + QStringLiteral(" s"),
        };
    }
    tabulka.zahlavi = QStringList { QStringLiteral("t (s)"), QStringLiteral("s (m)"),
        QStringLiteral("½at² (m)"), QStringLiteral("v (m/s)") };
    const double a = prubeh.zrychleni();
    for (const RadekPrubehu& r : prubeh.radky()) {
        QList<platforma::Bunka> radek;
        // The exact ½at² at the row's own time stands beside the stepped s, so the lead a·Δt·t
        // shows: with a = 2, Δt = 0.1 s and t = 1.3 s it is 1.95 against 1.69 m.
        for (double hodnota : { r.t, r.s, presnaDraha(a, r.t), r.v })
            radek.append(platforma::Bunka::cislo(hodnotaTabulky(hodnota, u'.')));
        tabulka.radky.append(radek);
    }
    return tabulka;
}

QString radekStavu(const PrubehPohybu& prubeh, QChar oddelovac)
{
    switch (prubeh.stav()) {
    case PrubehPohybu::Stav::PredStartem:
        break;
    case PrubehPohybu::Stav::Klouze:
        return QStringLiteral("Těleso klouže se zrychlením a = ")
            + platforma::pevnyFormat(prubeh.zrychleni(), 3, oddelovac) + QStringLiteral(" m/s², krok Δt = ")
            + platforma::obecnyFormat(prubeh.casovyKrok() / 1000.0, oddelovac) + QStringLiteral(" s.");
    case PrubehPohybu::Stav::VKlidu:
        return QStringLiteral("Těleso zůstává v klidu, protože tg α ≤ f (")
            + platforma::pevnyFormat(prubeh.tgAlfa(), 3, oddelovac) + QStringLiteral(" ≤ ")
            + platforma::obecnyFormat(platforma::zaokrouhliNa(prubeh.soucinitel(), 2), oddelovac)
            + QStringLiteral("): tření udrží těleso na rovině.");
    }
    return QStringLiteral("Po stisku Start se sem zapíše každý krok pohybu.");
}

QString poznamka(const PrubehPohybu& prubeh, QChar oddelovac)
{
    if (prubeh.stav() != PrubehPohybu::Stav::Klouze)
        return {};
    // If the block passed the foot with no rows, the first step already went beyond it.
    if (prubeh.zaPatou() && prubeh.radky().isEmpty()) {
        return QStringLiteral("S krokem Δt = ")
            + platforma::obecnyFormat(prubeh.casovyKrok() / 1000.0, oddelovac)
            + QStringLiteral(" s dojede těleso za patu roviny hned prvním krokem, a tak tabulka ani grafy "
                             "nemají co ukázat. Zvolte menší Δt (Možnosti → Nastavení dt).");
    }
    // Otherwise, during the slide and after the crash, the note explains the lead.
    return QStringLiteral("Kroky animace předbíhají přesný pohyb s = ½at² o aΔt·t, protože každý krok "
                          "ujede tolik, kolik by ujel rovnoměrně zrychlený pohyb, který by už na začátku "
                          "kroku měl rychlost v, jakou má až na jeho konci: v·Δt + ½aΔt². Menší Δt "
                          "(Možnosti → Nastavení dt) tento náskok zmenší.");
}

} // namespace klouzadlo
