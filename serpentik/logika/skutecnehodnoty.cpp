// SPDX-License-Identifier: MIT
#include "skutecnehodnoty.h"

#include "rychlosti.h"

#include <cmath>
#include <cstdlib>

namespace serpentik {

namespace {

    using platforma::Desetinne;
    using platforma::mistProPlatna;
    using platforma::radCisla;
    using platforma::Smer;

    // Significant digits of the ends: far more than any printed step has,
    // and few enough that every product and quotient below fits.
    constexpr int cislicTangensu = 15;
    constexpr int cislicKroku = 16;

    Rozsah neplatny() { return { Desetinne(0, -1), Desetinne(0, -1) }; }

    bool kladny(const Rozsah& x) { return x.platny() && !x.dolni.jeZaporne() && !x.dolni.jeNula(); }

    // tan of the angle in radians stands within a few units of its last
    // bit of the true tangent: the angle is stupne / 180 · π to a few bits
    // (the error grows by 1 + tg² through tan) and tan itself is within a
    // bit. The bound below is several times both.
    Rozsah tangens(const ReseniZatacky& z)
    {
        if (z.stupne == 0)
            return { Desetinne::cele(0), Desetinne::cele(0) };
        if (std::abs(z.stupne) == 45)
            return { Desetinne::cele(1), Desetinne::cele(1) };
        const double t = z.tg;
        const double uhel = std::abs(uhelVRadianech(z.stupne));
        const double chyba = 1e-15 * uhel * (1 + t * t) + 1e-15 * t;
        const int mist = mistProPlatna(cislicTangensu, radCisla(t));
        const Desetinne odchylka = Desetinne::zDouble(chyba, mist, Smer::Nahoru);
        return { Desetinne::zDouble(t, mist, Smer::Dolu) - odchylka,
            Desetinne::zDouble(t, mist, Smer::Nahoru) + odchylka };
    }

    Rozsah plus(const Rozsah& a, const Desetinne& b) { return { a.dolni + b, a.horni + b }; }
    Rozsah minus(const Desetinne& b, const Rozsah& a) { return { b - a.horni, b - a.dolni }; }
    Rozsah minus(const Rozsah& a, const Desetinne& b) { return { a.dolni - b, a.horni - b }; }
    // b >= 0.
    Rozsah krat(const Desetinne& b, const Rozsah& a) { return { b * a.dolni, b * a.horni }; }

    // r·g·citatel / jmenovatel, √ of it and ·3,6, for positive steps.
    void koren(SkutecnaMez& m, const Desetinne& rg)
    {
        if (!kladny(m.citatel) || !kladny(m.jmenovatel))
            return;
        const int mistKvadratu = mistProPlatna(cislicKroku,
            radCisla(rg.priblizne() * m.citatel.horni.priblizne() / m.jmenovatel.dolni.priblizne()));
        m.kvadrat = { Desetinne::podilSoucinu(
                          rg, m.citatel.dolni, m.jmenovatel.horni, mistKvadratu, Smer::Dolu),
            Desetinne::podilSoucinu(rg, m.citatel.horni, m.jmenovatel.dolni, mistKvadratu, Smer::Nahoru) };
        const int mistRychlosti
            = mistProPlatna(cislicKroku, radCisla(std::sqrt(m.kvadrat.horni.priblizne())));
        m.ms = { Desetinne::odmocnina(m.kvadrat.dolni, mistRychlosti, Smer::Dolu),
            Desetinne::odmocnina(m.kvadrat.horni, mistRychlosti, Smer::Nahoru) };
        const Desetinne prevod(36, 1);
        m.kmh = { m.ms.dolni * prevod, m.ms.horni * prevod };
    }

} // namespace

bool Rozsah::zaokrouhlujeNa(const Desetinne& vytisteno, Smer smer) const
{
    return platny() && vytisteno.platne() && dolni.naMista(vytisteno.mist(), smer) == vytisteno
        && horni.naMista(vytisteno.mist(), smer) == vytisteno;
}

bool Rozsah::rozhodne(int mist, Smer smer) const
{
    return platny() && dolni.naMista(mist, smer) == horni.naMista(mist, smer);
}

SkutecneHodnoty skutecneHodnoty(const ReseniZatacky& z)
{
    SkutecneHodnoty s;
    s.vmax = { neplatny(), neplatny(), neplatny(), neplatny(), neplatny() };
    s.vmin = s.vmax;
    s.tg = tangens(z);
    const Desetinne f = Desetinne::zDouble(z.f, 2, Smer::Nejblizsi);
    const Desetinne rg = Desetinne::cele(z.r) * Desetinne(981, 2);
    const Desetinne jedna = Desetinne::cele(1);
    s.ft = krat(f, s.tg);
    if (z.sklonVen()) {
        s.vmax.citatel = minus(f, s.tg);
        s.vmax.jmenovatel = plus(s.ft, jedna);
    } else {
        s.vmax.citatel = plus(s.tg, f);
        s.vmax.jmenovatel = minus(jedna, s.ft);
        s.vmin.citatel = minus(s.tg, f);
        s.vmin.jmenovatel = plus(s.ft, jedna);
        koren(s.vmin, rg);
    }
    koren(s.vmax, rg);
    return s;
}

} // namespace serpentik
