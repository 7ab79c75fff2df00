// SPDX-License-Identifier: MIT
#include "vypocet.h"

#include "bodovani.h"
#include "desetinne.h"
#include "nejmenecislic.h"
#include "radekvypoctu.h"
#include "sazba.h"
#include "skutecnehodnoty.h"
#include "tabule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The typography (units that never break, "=" against "≐", the minus sign,
// a negative factor in brackets) is shared with the simulator: sazba.h.

namespace serpentik {

namespace {

    using platforma::Desetinne;
    using platforma::mistProPlatna;
    using platforma::odmocnina;
    using platforma::radCisla;
    using platforma::rovno;
    using platforma::Smer;
    using platforma::tucne;

    // Significant digits of the intermediate results, tried from the fewest:
    // the first count with which the printed steps end on the limit the board
    // uses, and every printed step is its true value rounded, is printed.
    // Four are enough for most curves; a limit that lies close to a tenth of
    // a km/h, or a step whose true value lies close to a rounding boundary,
    // needs more.
    constexpr int nejmeneCislic = 4;
    constexpr int nejviceCislic = 13;
    // Digits of tg β and of the denominator beyond those of the speed.
    constexpr int nejviceNavic = 4;
    // Places of the printed limits, in km/h.
    constexpr int mistMeze = 1;
    // Places of the curve times on the board.
    constexpr int mistCasu = 2;

    const QString kmh = platforma::jednotka(QStringLiteral("km/h"));
    const QString ms = platforma::jednotka(QStringLiteral("m/s"));
    const QString ms2 = platforma::jednotka(QStringLiteral("m/s²"));
    const QString m2s2 = platforma::jednotka(QStringLiteral("m²/s²"));
    const QString sekund = platforma::jednotka(QStringLiteral("s"));

    const QString vMax = QStringLiteral("<i>v</i><sub>max</sub>");
    const QString vMin = QStringLiteral("<i>v</i><sub>min</sub>");
    const QString tgB = QStringLiteral("tg&nbsp;β");
    const QString tgAbsB = QStringLiteral("tg&nbsp;|β|");
    const QString rg = QStringLiteral("<i>r</i>·<i>g</i>");
    const QString fI = QStringLiteral("<i>f</i>");
    const QString tI = QStringLiteral("<i>t</i>");
    const QString vI = QStringLiteral("<i>v</i>");

    // A limit as printed: the figure rounded towards safety (vmax down, vmin
    // up) and, for a computed one, the printed steps that lead to it.
    struct ZapisMeze {
        Smer smer = Smer::Dolu;
        Desetinne citatel; // exact from the printed tg β and f
        Desetinne jmenovatel;
        bool jmenovatelPresny = true;
        Desetinne kvadrat; // from the printed r·g, numerator and denominator
        bool kvadratPresny = false;
        Desetinne ms; // from the printed v²
        bool msPresna = false;
        Desetinne kmh; // the printed limit: the game's limit rounded towards safety
        bool kmhPresna = true; // whether ms·3,6 is exactly kmh (or the limit is exact)
        bool sedi = true; // whether ms·3,6 rounded towards safety gives kmh
        bool platny = true; // whether every number fitted
        bool pravdivy = true; // whether every printed step is its true value rounded
        // Whether the printed limit is the true one exactly, so that "=" may
        // follow it.
        bool presny() const { return jmenovatelPresny && kvadratPresny && msPresna && kmhPresna; }
    };

    struct Zapis {
        Desetinne tg;
        bool tgPresny = false;
        bool tgPravdivy = true;
        Desetinne ft; // f·tg β of a curve with no upper limit
        bool ftPravdivy = true;
        Desetinne f;
        Desetinne rg;
        ZapisMeze vmax;
        ZapisMeze vmin;
    };

    ZapisMeze zapisMeze(const KrokyMeze& m, const SkutecnaMez& s, Smer smer, const Desetinne& rgZapis,
        const Desetinne& citatel, const Desetinne& jmenovatel, int cislic, int vstup)
    {
        ZapisMeze z;
        z.smer = smer;
        z.citatel = citatel.bezNul();
        z.jmenovatel = jmenovatel.bezNul();
        z.kmh = tistenaMez(m.kmh, smer == Smer::Dolu);
        if (m.druh == DruhMeze::Nulova)
            z.pravdivy = s.citatel.zaokrouhlujeNa(z.citatel, Smer::Nejblizsi);
        if (m.druh != DruhMeze::Vypocitana && m.druh != DruhMeze::Nesjizdna)
            return z;
        z.jmenovatel = jmenovatel.naMista(mistProPlatna(vstup, jmenovatel.rad()), Smer::Nejblizsi);
        z.jmenovatelPresny = z.jmenovatel == jmenovatel;
        if (z.jmenovatelPresny)
            z.jmenovatel = jmenovatel.bezNul();
        z.pravdivy = s.citatel.zaokrouhlujeNa(z.citatel, Smer::Nejblizsi)
            && s.jmenovatel.zaokrouhlujeNa(z.jmenovatel, Smer::Nejblizsi);
        if (m.druh != DruhMeze::Vypocitana)
            return z;
        const int radKvadratu
            = radCisla(rgZapis.priblizne() * citatel.priblizne() / z.jmenovatel.priblizne());
        z.kvadrat = Desetinne::podilSoucinu(
            rgZapis, citatel, z.jmenovatel, mistProPlatna(cislic + 1, radKvadratu), Smer::Nejblizsi);
        z.kvadratPresny = Desetinne::soucinyRovny(z.kvadrat, z.jmenovatel, rgZapis, citatel);
        if (z.kvadratPresny)
            z.kvadrat = z.kvadrat.bezNul();
        const int radRychlosti = radCisla(std::sqrt(std::max(z.kvadrat.priblizne(), 0.0)));
        z.ms = Desetinne::odmocnina(z.kvadrat, mistProPlatna(cislic, radRychlosti), Smer::Nejblizsi);
        z.msPresna = Desetinne::soucinyRovny(z.ms, z.ms, z.kvadrat, Desetinne::cele(1));
        if (z.msPresna)
            z.ms = z.ms.bezNul();
        const Desetinne prevod = z.ms * Desetinne(36, 1);
        const Desetinne zaokrouhlena = prevod.naMista(mistMeze, smer);
        z.kmhPresna = zaokrouhlena == prevod;
        z.platny = citatel.platne() && z.jmenovatel.platne() && z.kvadrat.platne() && z.ms.platne()
            && zaokrouhlena.platne() && z.kmh.platne();
        z.sedi = z.platny && !citatel.jeZaporne() && !citatel.jeNula() && !z.jmenovatel.jeZaporne()
            && !z.jmenovatel.jeNula() && zaokrouhlena == z.kmh;
        // The printed limit is the game's; where its true value lies too
        // close to a tenth to tell, the game's stands.
        const bool mezRozhodne = s.kmh.rozhodne(mistMeze, smer);
        z.pravdivy = z.pravdivy && s.kvadrat.zaokrouhlujeNa(z.kvadrat, Smer::Nejblizsi)
            && s.ms.zaokrouhlujeNa(z.ms, Smer::Nejblizsi)
            && (!mezRozhodne || s.kmh.zaokrouhlujeNa(z.kmh, smer));
        return z;
    }

    // The printed numbers with `cislic` significant digits of the speed in
    // m/s and one more of v² (a root halves the error of its argument, not
    // the size of its last place), worked out from tg β and a denominator of
    // `vstup` digits. The places of tg β follow from the numerators it
    // enters: near tg β ≈ f, tg β − f keeps its digits only if tg β has
    // many places.
    Zapis zapisCislic(const ReseniZatacky& z, const SkutecneHodnoty& s, Zapis zapis, int cislic, int vstup)
    {
        const double citatele[] = { z.tg + z.f, z.sklonVen() ? z.f - z.tg : z.tg - z.f };
        const Desetinne jedna = Desetinne::cele(1);
        if (zapis.tgPresny) {
            zapis.tg = Desetinne::cele(z.stupne == 0 ? 0 : 1);
        } else {
            int mist = mistProPlatna(vstup, radCisla(z.tg));
            for (double c : citatele) {
                if (c != 0)
                    mist = std::max(mist, mistProPlatna(vstup, radCisla(c)));
            }
            zapis.tg = Desetinne::zDouble(z.tg, mist, Smer::Nejblizsi);
        }
        zapis.tgPravdivy = s.tg.zaokrouhlujeNa(zapis.tg, Smer::Nejblizsi);
        const Desetinne ft = zapis.f * zapis.tg;
        zapis.ft = ft.bezNul();
        if (z.vmax.druh == DruhMeze::BezOmezeni && !zapis.tgPresny) {
            zapis.ft = ft.naMista(mistProPlatna(cislic, ft.rad()), Smer::Nejblizsi);
            zapis.ftPravdivy = s.ft.zaokrouhlujeNa(zapis.ft, Smer::Nejblizsi)
                && s.vmax.jmenovatel.zaokrouhlujeNa(jedna - zapis.ft, Smer::Nejblizsi);
        }
        if (z.sklonVen()) {
            zapis.vmax = zapisMeze(
                z.vmax, s.vmax, Smer::Dolu, zapis.rg, zapis.f - zapis.tg, jedna + ft, cislic, vstup);
            zapis.vmin = zapisMeze(z.vmin, s.vmin, Smer::Nahoru, zapis.rg, Desetinne(), jedna, cislic, vstup);
        } else {
            zapis.vmax = zapisMeze(
                z.vmax, s.vmax, Smer::Dolu, zapis.rg, zapis.tg + zapis.f, jedna - ft, cislic, vstup);
            zapis.vmin = zapisMeze(
                z.vmin, s.vmin, Smer::Nahoru, zapis.rg, zapis.tg - zapis.f, jedna + ft, cislic, vstup);
        }
        return zapis;
    }

    platforma::ZkouskaCislic zkouska(const Zapis& z)
    {
        platforma::ZkouskaCislic p;
        p.vejdeSe = z.tg.platne() && z.ft.platne() && z.vmax.platny && z.vmin.platny;
        p.sedi = z.vmax.sedi && z.vmin.sedi;
        p.pravdiva = z.tgPravdivy && z.ftPravdivy && z.vmax.pravdivy && z.vmin.pravdivy;
        return p;
    }

    // The fewest digits that give both: every line holds for the numbers it
    // prints, and every number it prints is the true value rounded. Each
    // count of digits of the speed is tried with one to nejviceNavic more
    // of tg β and the denominator.
    Zapis vyberZapis(const ReseniZatacky& z)
    {
        const SkutecneHodnoty s = skutecneHodnoty(z);
        Zapis zaklad;
        zaklad.f = Desetinne::zDouble(z.f, 2, Smer::Nejblizsi).bezNul();
        zaklad.rg = (Desetinne::cele(z.r) * Desetinne(981, 2)).bezNul();
        // tg 0° = 0 and tg 45° = 1 exactly, whatever the last bit of tan says.
        zaklad.tgPresny = z.stupne == 0 || std::abs(z.stupne) == 45;
        return platforma::nejmeneCislic(
            nejmeneCislic, nejviceCislic, nejviceNavic, [&](int cislic, int navic) {
                const Zapis zapis = zapisCislic(z, s, zaklad, cislic, cislic + 1 + navic);
                return std::pair(zapis, zkouska(zapis));
            });
    }

    // Whether the printed limit is the true one: a special case's, or a
    // computed one whose every step was exact.
    bool presnaMez(const KrokyMeze& meze, const Zapis& zapis, const ZapisMeze& m)
    {
        return meze.druh != DruhMeze::Vypocitana || (zapis.tgPresny && m.presny());
    }

    // The curve time as the board shows it: rounded to hundredths, halves to even.
    Desetinne casNaTabuli(const JizdaHrace& jizda)
    {
        return Desetinne(platforma::zaokrouhli(jizda.vysledek * 100), mistCasu);
    }

    Desetinne rychlostJizdy(const JizdaHrace& jizda)
    {
        return Desetinne::cele(platforma::zaokrouhli(jizda.rychlost));
    }

    // vmax with as many places as the timed players need: the board works the
    // times out from the unrounded vmax, and each player's line must give the
    // time the board shows. Rounded down like the printed vmax, so that it
    // begins with the same digits, and the true vmax rounded down, too.
    Desetinne vmaxProCasy(const ReseniZatacky& z, const QList<JizdaHrace>& jizdy)
    {
        const Desetinne pet = Desetinne::cele(5);
        const Rozsah skutecna = skutecneHodnoty(z).vmax.kmh;
        Desetinne v;
        for (int mist = mistMeze; mist <= mistMeze + nejviceCislic; ++mist) {
            v = Desetinne::zDouble(z.vmax.kmh, mist, Smer::Dolu);
            if (z.vmax.druh == DruhMeze::Vypocitana && skutecna.rozhodne(mist, Smer::Dolu)
                && !skutecna.zaokrouhlujeNa(v, Smer::Dolu))
                continue;
            const bool vse = std::all_of(jizdy.begin(), jizdy.end(), [&](const JizdaHrace& jizda) {
                return druhJizdy(jizda) != DruhJizdy::Projel
                    || Desetinne::podil(pet * v, rychlostJizdy(jizda), mistCasu, Smer::Nejblizsi)
                    == casNaTabuli(jizda);
            });
            if (vse)
                break;
        }
        return v;
    }

    // The solution as lines: each formula a chain from the quantity through
    // its formula and the numbers put in to its result; the numbers are set
    // when the lines become the window's text.
    using platforma::cele;
    using platforma::cinitel;
    using platforma::cislo;
    using platforma::obecne;
    using platforma::Retez;
    using platforma::Vypocet;
    using platforma::Vyraz;

    // A curve time as the board writes it.
    Vyraz cas(const Desetinne& x) { return obecne(x.priblizne()); }

    // The formula of a limit: v = √(r·g·(tg β ± f) / (1 ∓ f·tg β)).
    Vyraz vzorecMeze(const QString& v, const QString& nahore, const QString& dole)
    {
        return Retez(Vyraz(v)).dal(true,
            odmocnina(Vyraz(rg + QStringLiteral("·(") + tgB + QStringLiteral(" ") + nahore
                + QStringLiteral(" ") + fI + QStringLiteral(") / (1 ") + dole + QStringLiteral(" ") + fI
                + QStringLiteral("·") + tgB + QStringLiteral(")"))));
    }

    // "v = <b>… km/h</b>." closing a special case.
    Vyraz meznaRychlost(const QString& v, const ZapisMeze& m)
    {
        return Retez(Vyraz(v)).dal(true, tucne(cislo(m.kmh) + kmh)) + QStringLiteral(".");
    }

    // The limit's formula with the curve's numbers put in, and then with its
    // numerator and denominator worked out: "(a ± b) / (1 ∓ f·tg β)".
    void dosazeni(Vypocet& v, const ReseniZatacky& z, const Zapis& zapis, const ZapisMeze& m,
        const QString& mez, const Desetinne& a, const QString& znamenkoCitatele, const Desetinne& b,
        const QString& znamenkoJmenovatele)
    {
        const Vyraz dosazeno = cele(z.r) + QStringLiteral("·") + obecne(tihoveZrychleni)
            + QStringLiteral("·(") + cislo(a) + QStringLiteral(" ") + znamenkoCitatele + QStringLiteral(" ")
            + cislo(b) + QStringLiteral(") / (1 ") + znamenkoJmenovatele + QStringLiteral(" ")
            + cislo(zapis.f) + QStringLiteral("·") + cislo(zapis.tg) + QStringLiteral(")");
        // A negative numerator (a road that cannot be driven) in brackets
        // after the multiplication sign.
        const Vyraz spocteno = cislo(zapis.rg) + QStringLiteral("·") + cinitel(m.citatel)
            + QStringLiteral(" / ") + cislo(m.jmenovatel);
        v.vzorec(Retez(Vyraz(mez))
                     .dal(zapis.tgPresny, odmocnina(dosazeno))
                     .dal(zapis.tgPresny && m.jmenovatelPresny, odmocnina(spocteno)));
    }

    // Why the board shows another whole number than the printed limit, or
    // nothing where it shows the same: it shows the highest safe whole km/h
    // cut from vmax and the lowest, vmin rounded up; the players enter
    // whole km/h.
    Vyraz proTabuli(const KrokyMeze& meze, const ZapisMeze& m)
    {
        const bool horni = m.smer == Smer::Dolu;
        const std::int64_t naTabuli = horni ? platforma::orizni(meze.kmh) : nejnizsiCelaRychlost(meze.kmh);
        if (m.kmh == Desetinne::cele(naTabuli))
            return {};
        const Vyraz uvod = QStringLiteral("Tabule výsledků ukazuje ") + cele(naTabuli) + kmh
            + (horni ? QStringLiteral(", protože desetinná místa usekne; ")
                     : QStringLiteral(", protože mez zaokrouhlí nahoru na celé km/&#8288;h; "));
        if (!horni) {
            return uvod + QStringLiteral("rychlost se zadává v celých km/&#8288;h a ") + cele(naTabuli) + kmh
                + QStringLiteral(" je nejnižší, při které auto ještě nesklouzne dovnitř.");
        }
        if (naTabuli < 1) {
            return uvod + QStringLiteral("rychlost se zadává v celých km/&#8288;h, nejméně 1") + kmh
                + QStringLiteral(", a tak tuto zatáčku neprojede nikdo.");
        }
        if (naTabuli > static_cast<std::int64_t>(rychlostBezOmezeni)) {
            return uvod + QStringLiteral("zadat lze nejvýš ") + obecne(rychlostBezOmezeni) + kmh
                + QStringLiteral(", a tak ven nevyletí nikdo.");
        }
        return uvod + QStringLiteral("rychlost se zadává v celých km/&#8288;h a ") + cele(naTabuli) + kmh
            + QStringLiteral(" je nejvyšší, při které auto ještě nevyletí ven.");
    }

    // "v² ≐ q m²/s², v ≐ x m/s ≐ y km/h" for a limit that has a root, and
    // why the board shows another whole number where it does.
    void vysledek(
        Vypocet& v, const Zapis& zapis, const QString& mez, const KrokyMeze& meze, const ZapisMeze& m)
    {
        const bool presnyKvadrat = zapis.tgPresny && m.jmenovatelPresny && m.kvadratPresny;
        Vyraz radek
            = Retez(Vyraz(mez + QStringLiteral("<sup>2</sup>"))).dal(presnyKvadrat, cislo(m.kvadrat) + m2s2)
            + QStringLiteral(",&nbsp;&nbsp; ")
            + Retez(Vyraz(mez))
                  .dal(presnyKvadrat && m.msPresna, cislo(m.ms) + ms)
                  .dal(presnyKvadrat && m.msPresna && m.kmhPresna, tucne(cislo(m.kmh) + kmh));
        if (!m.kmhPresna) {
            radek += m.smer == Smer::Dolu ? QStringLiteral(" (zaokrouhleno dolů, aby byla ještě bezpečná)")
                                          : QStringLiteral(" (zaokrouhleno nahoru, aby byla ještě bezpečná)");
        }
        v.vzorec(radek);
        const Vyraz tabule = proTabuli(meze, m);
        if (!tabule.jePrazdny())
            v.odstavec(tabule);
    }

    // vmax on a road tilted outwards: friction holds the car against the
    // weight's pull outwards, too, or the curve cannot be driven.
    void nejvyssiSklonVen(Vypocet& v, const ReseniZatacky& z, const Zapis& zapis)
    {
        const KrokyMeze& meze = z.vmax;
        const ZapisMeze& m = zapis.vmax;
        v.odstavec(QStringLiteral("Silnice je skloněná ven (β = ") + cele(z.stupne)
            + QStringLiteral("°). Složka tíhy táhne auto ze zatáčky ven, takže tření musí dodat "
                             "dostředivou sílu a ještě přemoct tuto složku. Počítáme s úhlem |β| = ")
            + cele(-z.stupne) + QStringLiteral("°:"));
        v.vzorec(Retez(Vyraz(vMax))
                     .dal(true,
                         odmocnina(Vyraz(rg + QStringLiteral("·(") + fI + QStringLiteral(" − ") + tgAbsB
                             + QStringLiteral(") / (1 + ") + fI + QStringLiteral("·") + tgAbsB
                             + QStringLiteral(")")))));
        dosazeni(v, z, zapis, m, vMax, zapis.f, QStringLiteral("−"), zapis.tg, QStringLiteral("+"));
        if (meze.druh == DruhMeze::Nesjizdna) {
            v.odstavec(fI + QStringLiteral(" ≤ ") + tgAbsB
                + QStringLiteral(": tření neudrží auto ani v klidu, "
                                 "zatáčka se nedá projet žádnou rychlostí, ")
                + Retez(Vyraz(vMax)).dal(true, tucne(Vyraz(QStringLiteral("0") + kmh)))
                + QStringLiteral("."));
            return;
        }
        vysledek(v, zapis, vMax, meze, m);
    }

    void nejvyssiRychlost(Vypocet& v, const ReseniZatacky& z, const Zapis& zapis)
    {
        const KrokyMeze& meze = z.vmax;
        const ZapisMeze& m = zapis.vmax;
        v.nadpis(Vyraz(QStringLiteral("Nejvyšší bezpečná rychlost ") + vMax));
        if (z.sklonVen()) {
            nejvyssiSklonVen(v, z, zapis);
            return;
        }

        v.odstavec(Vyraz(
            QStringLiteral("Při nejvyšší rychlosti se auto snaží vyletět ven; tření působí dovnitř zatáčky "
                           "a spolu se šikmou silnicí dodává dostředivou sílu:")));
        v.vzorec(vzorecMeze(vMax, QStringLiteral("+"), QStringLiteral("−")));
        if (meze.druh == DruhMeze::BezOmezeni) {
            // f·tg β rounded like every other step, and 1 − f·tg β from it.
            const bool ftPresny = zapis.ft == zapis.f * zapis.tg;
            v.odstavec(Retez(Vyraz(fI + QStringLiteral("·") + tgB))
                           .dal(zapis.tgPresny, cislo(zapis.f) + QStringLiteral("·") + cislo(zapis.tg))
                           .dal(zapis.tgPresny && ftPresny, cislo(zapis.ft))
                + QStringLiteral(" ≥ 1, takže jmenovatel ")
                + Retez(Vyraz(QStringLiteral("1 − ") + fI + QStringLiteral("·") + tgB))
                      .dal(zapis.tgPresny && ftPresny, cislo(Desetinne::cele(1) - zapis.ft))
                + QStringLiteral(" není kladný. Tření a klopení udrží auto v zatáčce při jakkoli vysoké "
                                 "rychlosti: horní mez není. Hra počítá s nejvyšší rychlostí, kterou lze "
                                 "zadat: ")
                + meznaRychlost(vMax, m));
            return;
        }
        dosazeni(v, z, zapis, m, vMax, zapis.tg, QStringLiteral("+"), zapis.f, QStringLiteral("−"));
        vysledek(v, zapis, vMax, meze, m);
    }

    void nejnizsiRychlost(Vypocet& v, const ReseniZatacky& z, const Zapis& zapis)
    {
        const KrokyMeze& meze = z.vmin;
        const ZapisMeze& m = zapis.vmin;
        v.nadpis(Vyraz(QStringLiteral("Nejnižší bezpečná rychlost ") + vMin));
        if (meze.druh == DruhMeze::SklonVen) {
            v.odstavec(
                QStringLiteral("Na silnici skloněné ven nic netáhne auto dovnitř zatáčky, takže dovnitř "
                               "nesklouzne při žádné rychlosti: ")
                + meznaRychlost(vMin, m));
            return;
        }
        v.odstavec(Vyraz(
            QStringLiteral("Při nízké rychlosti auto sjíždí po šikmé silnici dovnitř; tření působí ven ze "
                           "zatáčky a brání mu v tom:")));
        v.vzorec(vzorecMeze(vMin, QStringLiteral("−"), QStringLiteral("+")));
        if (meze.druh == DruhMeze::Nulova) {
            v.odstavec(Retez(Vyraz(tgB)).dal(zapis.tgPresny, cislo(zapis.tg)) + QStringLiteral(" ≤ ")
                + Retez(Vyraz(fI)).dal(true, cislo(zapis.f)) + QStringLiteral(", takže čitatel ")
                + Retez(Vyraz(tgB + QStringLiteral(" − ") + fI))
                      .dal(zapis.tgPresny, cislo(zapis.tg) + QStringLiteral(" − ") + cislo(zapis.f))
                      .dal(zapis.tgPresny, cislo(m.citatel))
                + QStringLiteral(" není kladný. Tření udrží auto na klopené silnici i v klidu, dovnitř "
                                 "nesklouzne při žádné rychlosti: ")
                + meznaRychlost(vMin, m));
            return;
        }
        dosazeni(v, z, zapis, m, vMin, zapis.tg, QStringLiteral("−"), zapis.f, QStringLiteral("+"));
        vysledek(v, zapis, vMin, meze, m);
    }

    QString jmenoHrace(const JizdaHrace& jizda)
    {
        if (!jizda.jmeno.trimmed().isEmpty())
            return jizda.jmeno.toHtmlEscaped();
        // The board shows an empty row; its number is what the class sees.
        if (jizda.cislo > 0)
            return QStringLiteral("hráč ") + QString::number(jizda.cislo);
        return QStringLiteral("hráč bez jména");
    }

    // "t = 1800 / v = … s" of a capped numerator. 1800 / v may end exactly
    // on a half hundredth (v = 64, 192, 320), which the board rounds to the
    // even neighbour: then the exact time and the board's are both given.
    Vyraz casStropu(const JizdaHrace& jizda)
    {
        const Desetinne strop = Desetinne::cele(static_cast<std::int64_t>(stropCitatele));
        const Desetinne v = rychlostJizdy(jizda);
        const Desetinne naTabuli = casNaTabuli(jizda);
        Retez t { Vyraz(tI) };
        t.dal(true, cele(static_cast<std::int64_t>(stropCitatele)) + QStringLiteral(" / ") + cislo(v));
        if (Desetinne::podil(strop, v, mistCasu, Smer::Nejblizsi) == naTabuli)
            return t.dal(naTabuli * v == strop, tucne(cas(naTabuli) + sekund));
        const Desetinne presne = Desetinne::podil(strop, v, mistCasu + 1, Smer::Nejblizsi);
        return t.dal(presne * v == strop, cislo(presne) + sekund) + QStringLiteral("; tabule ukazuje ")
            + tucne(cas(naTabuli) + sekund)
            + QStringLiteral(", protože pětku na konci zaokrouhluje k sudé číslici");
    }

    // "t = 5·vmax / v" or "t = 1800 / v", and which vmax the times take.
    Vyraz pravidloCasu(const ReseniZatacky& z, const QList<JizdaHrace>& jizdy, const Desetinne& vmaxCasu)
    {
        if (casSeStropem(z.vmax.kmh)) {
            return Vyraz(
                QStringLiteral("Kdo jede v bezpečném rozmezí, dostane čas <i>t</i> = 1800 / <i>v</i> "
                               "(<i>v</i> v km/&#8288;h), protože 5·")
                + vMax + QStringLiteral(" ≥ 1800. Čím rychleji, tím kratší čas."));
        }
        Vyraz text(QStringLiteral("Kdo jede v bezpečném rozmezí, dostane čas <i>t</i> = 5·") + vMax
            + QStringLiteral(" / <i>v</i> (obě rychlosti v km/&#8288;h). Čím blíž k ") + vMax
            + QStringLiteral(", tím kratší čas; přesně při ") + vMax + QStringLiteral(" je to 5") + sekund
            + QStringLiteral("."));
        const bool nekdoProjel = std::any_of(jizdy.begin(), jizdy.end(),
            [](const JizdaHrace& jizda) { return druhJizdy(jizda) == DruhJizdy::Projel; });
        if (nekdoProjel && vmaxCasu.mist() > mistMeze) {
            text += QStringLiteral(" Hra počítá časy z nezaokrouhlené ") + vMax
                + QStringLiteral(", tady stačí ") + vMax + QStringLiteral(" ≐ ") + cislo(vmaxCasu) + kmh
                + QStringLiteral(".");
        }
        return text;
    }

    // One player's line: his speed, and his time or his crash.
    Vyraz jizdaHrace(
        const ReseniZatacky& z, const Zapis& zapis, const JizdaHrace& jizda, const Desetinne& vmaxCasu)
    {
        Vyraz radek(tucne(jmenoHrace(jizda)) + QStringLiteral(": "));
        const Vyraz v = vI + QStringLiteral(" = ") + cele(platforma::zaokrouhli(jizda.rychlost)) + kmh;
        switch (druhJizdy(jizda)) {
        case DruhJizdy::Projel:
            radek += v + QStringLiteral(", ");
            if (casSeStropem(z.vmax.kmh)) {
                radek += casStropu(jizda);
            } else {
                const Desetinne naTabuli = casNaTabuli(jizda);
                radek += Retez(Vyraz(tI))
                             .dal(false,
                                 QStringLiteral("5·") + cislo(vmaxCasu) + QStringLiteral(" / ")
                                     + cislo(rychlostJizdy(jizda)))
                             .dal(presnaMez(z.vmax, zapis, zapis.vmax) && vmaxCasu == zapis.vmax.kmh
                                     && naTabuli * rychlostJizdy(jizda) == Desetinne::cele(5) * vmaxCasu,
                                 tucne(cas(naTabuli) + sekund));
            }
            break;
        case DruhJizdy::PrilisRychle:
            radek += v + QStringLiteral(" &gt; ")
                + Retez(Vyraz(vMax)).dal(presnaMez(z.vmax, zapis, zapis.vmax), cislo(zapis.vmax.kmh) + kmh)
                + QStringLiteral(": havárie, auto vyletělo ze zatáčky ven.");
            break;
        case DruhJizdy::PrilisPomale:
            radek += v + QStringLiteral(" &lt; ")
                + Retez(Vyraz(vMin)).dal(presnaMez(z.vmin, zapis, zapis.vmin), cislo(zapis.vmin.kmh) + kmh)
                + QStringLiteral(": havárie, auto sklouzlo dovnitř zatáčky.");
            break;
        case DruhJizdy::BezRychlosti:
            radek += QStringLiteral("rychlost nezadal: havárie, jako by jel příliš pomalu.");
            break;
        }
        return radek;
    }

    void casyHracu(Vypocet& v, const ReseniZatacky& z, const Zapis& zapis, const QList<JizdaHrace>& jizdy)
    {
        v.nadpis(Vyraz(QStringLiteral("Čas v zatáčce")));
        const Desetinne vmaxCasu = vmaxProCasy(z, jizdy);
        v.odstavec(pravidloCasu(z, jizdy, vmaxCasu));
        for (const JizdaHrace& jizda : jizdy)
            v.polozka(jizdaHrace(z, zapis, jizda, vmaxCasu));
    }

    Vyraz zadani(const ReseniZatacky& reseni, const Zapis& zapis)
    {
        return tucne(QStringLiteral("Zadáno: ")) + QStringLiteral("<i>r</i> = ") + cele(reseni.r)
            + QStringLiteral("&nbsp;m, ") + fI + QStringLiteral(" = ") + obecne(reseni.f)
            + QStringLiteral(", β = ") + cele(reseni.stupne) + QStringLiteral("°, ")
            + Retez(Vyraz(reseni.sklonVen() ? tgAbsB : tgB)).dal(zapis.tgPresny, cislo(zapis.tg))
            + QStringLiteral("; <i>g</i> = ") + obecne(tihoveZrychleni) + ms2 + QStringLiteral(", 1") + ms
            + QStringLiteral("&nbsp;=&nbsp;") + obecne(msNaKmh) + kmh + QStringLiteral(".");
    }

} // namespace

QString textVypoctu(const ReseniZatacky& reseni, int n, const QList<JizdaHrace>& jizdy, QChar oddelovac)
{
    const Zapis zapis = vyberZapis(reseni);
    Vypocet v;
    v.titulek(QStringLiteral("Zatáčka č. ") + cele(n));
    v.odstavec(zadani(reseni, zapis));
    nejvyssiRychlost(v, reseni, zapis);
    nejnizsiRychlost(v, reseni, zapis);
    casyHracu(v, reseni, zapis, jizdy);
    return platforma::sazbaVypoctu(v, oddelovac);
}

} // namespace serpentik
