// SPDX-License-Identifier: MIT
// Every line of the worked solution holds for the numbers it prints. The
// text is rendered as the window renders it, each line is read back, and
// each result is worked out again here from the numbers printed before it,
// with this file's own exact decimal arithmetic, and compared to the last
// digit shown: "=" only where the result is exact, "≐" only where it was
// rounded, the limits rounded towards safety, the times equal to the board's.
// Each printed result is also checked against the true value (from r, β, f
// and g = 9,81, nothing rounded), which this file works out on its own: the
// figure must be the true value rounded to the places it shows, and "="
// stands only where the true value is the figure itself. The curves are
// drawn the way the game draws them, every special case has its own row, and
// a sweep takes every curve the game can draw.

#include "bodovani.h"
#include "kontrolavypoctu.h"
#include "reseni.h"
#include "tabule.h"
#include "vypocet.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using namespace kontrolavypoctu;

// A player as the test makes him up: the name printed in his line and the whole speed he enters.
// An empty or blank name is printed as "hráč" with his row number instead.
struct Hrac {
    QString jmeno;
    int rychlost; // km/h; 0 when never asked
};

// One curve to check. r is in metres. stupne is β in whole degrees, negative for a road tilted
// outwards. k is f in hundredths, so k 30 means f = 0,30. hraci are the drives scored on it, in
// row order.
struct Krivka {
    int r;
    int stupne;
    int k;
    QList<Hrac> hraci;
};

// Builds the game's curve from the same three integers, so the board, the solution and this test
// all start from one value.
serpentik::Zatacka zatacka(const Krivka& k) { return serpentik::zatackaZHodnot(k.r, k.stupne, k.k); }

// tg |β| as this test works it out, and whether it is exact (0° and 45°).
double tangens(int stupne) { return std::tan(std::abs(stupne) * std::numbers::pi / 180.0); }
// overZadani demands "=" before tg exactly where this is true; every other angle must print tg
// with "≐".
bool tangensPresny(int stupne) { return stupne == 0 || std::abs(stupne) == 45; }

// The true values of a curve, worked out in long double with this file's own
// sine, cosine and square root, in the textbook's order. Each value carries
// a bound of its error, grown through every step; a printed figure whose
// rounding boundary lies within that bound of the true value is not judged.
namespace pravda {

    using Realne = long double;
    constexpr Realne pi = 3.14159265358979323846264338327950288L;
    // Far above the rounding of a few dozen steps.
    const Realne epsilon = 4096 * std::numeric_limits<Realne>::epsilon();

    // A value and a bound on its error: the true quantity lies within chyba of x. Every step below
    // returns a bound at least as wide as its inputs' bounds.
    struct Hodnota {
        Realne x = 0;
        Realne chyba = 0;
    };

    // Taylor series for sin x with 30 terms, each got from the one before by the factor
    // −x²/((2n)(2n+1)). The angles here reach 80° ≈ 1,4 rad, where the last terms lie far below
    // long double's precision.
    Realne sinus(Realne x)
    {
        Realne clen = x;
        Realne soucet = x;
        for (int n = 1; n < 30; ++n) {
            clen *= -x * x / ((2 * n) * (2 * n + 1));
            soucet += clen;
        }
        return soucet;
    }

    // The same series for cos x, each term multiplied by −x²/((2n−1)(2n)).
    Realne kosinus(Realne x)
    {
        Realne clen = 1;
        Realne soucet = 1;
        for (int n = 1; n < 30; ++n) {
            clen *= -x * x / ((2 * n - 1) * (2 * n));
            soucet += clen;
        }
        return soucet;
    }

    // Newton's steps from above, down to where they stop falling.
    Realne odmocnina(Realne a)
    {
        // Zero and negative inputs give 0. This also serves the lower end of a Hodnota whose error
        // interval reaches below zero.
        if (a <= 0)
            return 0;
        // Starting at max(a, 1) puts the start at or above √a. For a = 0,25 the start is 1 and not
        // 0,25, which lies below the root 0,5. So every Newton step falls towards the root.
        Realne x = std::max<Realne>(a, 1);
        for (int i = 0; i < 400; ++i) {
            const Realne dalsi = (x + a / x) / 2;
            // Once a step no longer falls, rounding has reached the root; stopping there keeps x
            // from swinging between two neighbouring values.
            if (!(dalsi < x))
                break;
            x = dalsi;
        }
        return x;
    }

    // 0° and 45° give 0 and 1 with no error; other angles take sin/cos of |β| with an error of one
    // epsilon relative to the result. Only |β| enters; hodnoty handles the sign of an outward tilt
    // by choosing the formula.
    Hodnota tangens(int stupne)
    {
        if (stupne == 0 || std::abs(stupne) == 45)
            return { Realne(stupne == 0 ? 0 : 1), 0 };
        const Realne x = std::abs(stupne) * pi / 180;
        const Realne t = sinus(x) / kosinus(x);
        return { t, t * epsilon };
    }

    // Error of a sum: both inputs' errors plus one rounding of the result.
    Hodnota soucet(Hodnota a, Hodnota b)
    {
        return { a.x + b.x, a.chyba + b.chyba + std::abs(a.x + b.x) * epsilon };
    }
    Hodnota zaporna(Hodnota a) { return { -a.x, a.chyba }; }
    // Error of a product, from (a+δa)(b+δb) − ab = aδb + bδa + δaδb, plus the rounding of x.
    Hodnota soucin(Hodnota a, Hodnota b)
    {
        const Realne x = a.x * b.x;
        return { x,
            std::abs(a.x) * b.chyba + std::abs(b.x) * a.chyba + a.chyba * b.chyba + std::abs(x) * epsilon };
    }
    // b far from 0.
    Hodnota podil(Hodnota a, Hodnota b)
    {
        // Shrinking the denominator by its own error gives the worst case. The bound grows without
        // limit as b.chyba nears |b.x|, hence the precondition.
        const Realne x = a.x / b.x;
        return { x, (a.chyba + std::abs(x) * b.chyba) / (std::abs(b.x) - b.chyba) + std::abs(x) * epsilon };
    }
    // √ is increasing, so the true root lies between the roots of the interval's two ends; the
    // error is the larger distance from x to them. A lower end below zero is clamped to 0.
    Hodnota odmocnina(Hodnota a)
    {
        const Realne x = odmocnina(a.x);
        const Realne dolni = odmocnina(std::max<Realne>(a.x - a.chyba, 0));
        return { x, std::max(x - dolni, odmocnina(a.x + a.chyba) - x) + x * epsilon };
    }
    Hodnota presna(Realne x) { return { x, 0 }; }

    // A limit's steps: numerator, denominator, v² in m²/s², v in m/s and km/h.
    struct Mez {
        Hodnota citatel;
        Hodnota jmenovatel;
        Hodnota kvadrat;
        Hodnota ms;
        Hodnota kmh;
    };

    // For a road tilted outwards, hodnoty fills only vmax, so vmin stays all zero.
    struct Hodnoty {
        Hodnota tg; // tg |β|
        Hodnota ft; // f·tg |β|
        Mez vmax;
        Mez vmin;
    };

    // Works v² = r·g·citatel/jmenovatel, then v = √v², then km/h = v·3,6, each step carrying its
    // bound. For r 200, β 30°, f 0,10, vmax has numerator ≈ 0,67735 and denominator ≈ 0,942265.
    // That gives v² ≈ 1410,4 m²/s², v ≈ 37,555 m/s and ≈ 135,2 km/h.
    Mez mez(Hodnota rg, Hodnota citatel, Hodnota jmenovatel)
    {
        Mez m { citatel, jmenovatel, {}, {}, {} };
        m.kvadrat = podil(soucin(rg, citatel), jmenovatel);
        m.ms = odmocnina(m.kvadrat);
        m.kmh = soucin(m.ms, presna(Realne(36) / 10));
        return m;
    }

    // f and r·g each carry one relative rounding. For β < 0 the only limit is (f − tg|β|)/(1 +
    // f·tg|β|). For β ≥ 0, vmax is (tg β + f)/(1 − f·tg β) and vmin is (tg β − f)/(1 + f·tg β).
    // With 30° and 0,10, vmin is 1962·0,47735/1,057735 ≈ 885,4 m²/s², about 107,1 km/h.
    Hodnoty hodnoty(int r, int stupne, int k)
    {
        Hodnoty h;
        h.tg = tangens(stupne);
        const Hodnota f = { Realne(k) / 100, Realne(k) / 100 * epsilon };
        const Hodnota rg = { Realne(r) * 981 / 100, Realne(r) * 981 / 100 * epsilon };
        const Hodnota jedna = presna(1);
        h.ft = soucin(f, h.tg);
        if (stupne < 0) {
            h.vmax = mez(rg, soucet(f, zaporna(h.tg)), soucet(jedna, h.ft));
        } else {
            h.vmax = mez(rg, soucet(h.tg, f), soucet(jedna, zaporna(h.ft)));
            h.vmin = mez(rg, soucet(h.tg, zaporna(f)), soucet(jedna, h.ft));
        }
        return h;
    }

    // The printed figure's value, exactly as far as long double goes.
    // "−0,2125" as printed (a hyphen for the minus sign, too): its places,
    // and its value exactly as far as long double goes.
    struct Vytistene {
        Realne hodnota = 0;
        int mist = 0;
    };
    Vytistene vytistene(QString text)
    {
        text.replace(QChar(0x2212), QLatin1Char('-'));
        const qsizetype carka = text.indexOf(QLatin1Char(','));
        // The places are the characters after the comma. A figure with no comma has 0 places and
        // is read as a whole number.
        const int mist = carka < 0 ? 0 : int(text.size() - carka - 1);
        text.remove(QLatin1Char(','));
        return { Realne(text.toLongLong()) / std::pow(Realne(10), mist), mist };
    }

    // Whether `vytisteno` is the true value rounded to its places (to the
    // nearest, down or up); also where the true value lies too near a
    // rounding boundary to tell.
    bool zaokrouhleno(const Hodnota& pravda, const QString& vytisteno, Smer smer)
    {
        // A figure p with mist places stands for an interval one unit u = 10⁻mist wide. Rounded to
        // the nearest, the interval is centred on p; rounded down it is [p, p+u]; rounded up it is
        // [p−u, p]. A vmax "135,2" rounded down therefore claims a true value between 135,2 and
        // 135,3.
        const auto [p, mist] = vytistene(vytisteno);
        const Realne u = 1 / std::pow(Realne(10), mist);
        const Realne dolni = smer == Smer::Nejblizsi ? p - u / 2 : (smer == Smer::Dolu ? p : p - u);
        const Realne horni = dolni + u;
        // The slack is the true value's error bound plus a few epsilons of p itself. Within it of
        // either end the figure cannot be judged and counts as right.
        const Realne okraj = pravda.chyba + (std::abs(p) + u) * epsilon;
        if (std::abs(pravda.x - dolni) <= okraj || std::abs(pravda.x - horni) <= okraj)
            return true;
        // Otherwise the true value must lie strictly inside the interval.
        return dolni < pravda.x && pravda.x < horni;
    }
    bool zaokrouhleno(const Hodnota& pravda, const Cislo& vytisteno, Smer smer)
    {
        return zaokrouhleno(pravda, vytisteno.text(), smer);
    }

    // Twenty significant digits, so a failure message shows how far the true value lies from the
    // printed figure.
    QString text(const Hodnota& h) { return QString::asprintf("%.20Lg", h.x); }

} // namespace pravda

// The lines whose numbers are results, for both checks below.
namespace radky {

    // A player's line: his name, a colon, then either his speed or the sentence saying he never
    // entered one.
    const QRegularExpression& hrac()
    {
        static const QRegularExpression v = vzor("(.+?): (v = .*|rychlost nezadal.*)");
        return v;
    }
    // As the indices used with these patterns show, each # and each ~ is a group of its own. Here
    // 1 is r, 2 is f, 3 is β, 4 says which tangent, 5 is the sign tying tg to its value, and 6 is
    // tg.
    const QRegularExpression& zadano()
    {
        static const QRegularExpression v = vzor(
            "Zadáno: r = (\\d+) m, f = #, β = #°, tg (\\|β\\||β) ~ #; g = 9,81 m/s², 1 m/s = 3,6 km/h\\.");
        return v;
    }
    // Groups: 1 max or min, 2 the sign after v, 3 r, 4 and 6 the numerator's terms, 5 and 7 the
    // numerator's and denominator's signs, 8 f, 9 tg. Then 10 is the sign before the reduced
    // fraction, 11 r·g, 12 the numerator (which may stand in parentheses) and 13 the denominator.
    const QRegularExpression& dosazeni()
    {
        static const QRegularExpression v = vzor("v(max|min) ~ √\\( (\\d+)·9,81·\\(# ([+-]) #\\) / "
                                                 "\\(1 ([+-]) #·#\\) \\) ~ √\\( #·\\(?#\\)? / # \\)");
        return v;
    }
    // Groups: v² is 3, m/s is 6 and km/h is 8, with their signs in 2, 5 and 7. Group 9 holds the
    // direction of a safety rounding and is empty when the conversion to km/h was exact.
    const QRegularExpression& vysledek()
    {
        static const QRegularExpression v = vzor("v(max|min)2 ~ # m²/s²,\\s+v(max|min) ~ # m/s ~ # km/h"
                                                 "(?: \\(zaokrouhleno (dolů|nahoru), aby byla ještě "
                                                 "bezpečná\\))?");
        return v;
    }
    // The line giving vmin = 0 because the numerator tg β − f is not positive.
    const QRegularExpression& nulova()
    {
        static const QRegularExpression v = vzor("tg β ~ # ≤ f = #, takže čitatel tg β - f ~ # - # ~ # "
                                                 "není kladný\\. .* vmin = # km/h\\.");
        return v;
    }
    // The optional tail's # is group 1: the vmax to the places the times need, absent when the
    // printed limit suffices.
    const QRegularExpression& pravidlo()
    {
        static const QRegularExpression v
            = vzor("Kdo jede v bezpečném rozmezí, dostane čas t = 5·vmax / v \\(obě rychlosti v km/h\\)\\. "
                   "Čím blíž k vmax, tím kratší čas; přesně při vmax je to 5 s\\.(?: Hra počítá časy z "
                   "nezaokrouhlené vmax, tady stačí vmax ≐ # km/h\\.)?");
        return v;
    }
    // A timed player's line, after his name.
    const QRegularExpression& cas()
    {
        static const QRegularExpression v = vzor("v = (\\d+) km/h, t ~ 5·# / (\\d+) ~ # s");
        return v;
    }

} // namespace radky

// A limit as the text gives it: the printed figure, whether printed as exact.
struct Mez {
    Cislo kmh;
    bool presna = false;
    bool nalezena = false;
};

// Reads one curve's text and checks every line; the failures, one a line.
class Kontrola : public KontrolaRadku {
public:
    // m_meze and m_pravda are built before any line is read, since every line is checked against
    // them. The checks after projdiRadky use what the lines left in the members.
    Kontrola(const Krivka& krivka, const QList<serpentik::JizdaHrace>& jizdy, const QString& html)
        : m_krivka(krivka)
        , m_jizdy(jizdy)
        , m_meze(serpentik::bezpecneRychlosti(zatacka(krivka)))
        , m_pravda(pravda::hodnoty(krivka.r, krivka.stupne, krivka.k))
    {
        overMinus(html);
        projdiRadky(html);
        if (!m_tg.nalezena)
            chyba(QStringLiteral("no line gives tg β"));
        if (!m_vmax.nalezena || !m_vmin.nalezena)
            chyba(QStringLiteral("a limit is missing"));
        // A board sentence must appear exactly when the board's whole km/h differs from the
        // printed limit. A printed vmax 135,2 against the board's 135 needs one; a limit printed
        // as a whole number that equals the board's must have none.
        for (const bool max : { true, false }) {
            const Mez& mez = max ? m_vmax : m_vmin;
            const double hra = max ? m_meze.vmax : m_meze.vmin;
            const bool ruzne = !(mez.kmh == Cislo::cele(naTabuli(max, hra)));
            over(!mez.nalezena || m_vetaTabule[max] == ruzne,
                QStringLiteral("the board's whole km/h differs from the printed %1 with no sentence why, or "
                               "agrees with one")
                    .arg(max ? "vmax" : "vmin"));
        }
        // Each drive must be printed exactly once.
        if (m_hracu != m_jizdy.size())
            chyba(QStringLiteral("%1 player lines for %2 players").arg(m_hracu).arg(m_jizdy.size()));
    }

private:
    // tg as printed among the given values; presny marks 0° and 45°, where "=" is due.
    struct Tg {
        Cislo hodnota;
        bool presny = false;
        bool nalezena = false;
    };

    QString pripad() const override
    {
        return QStringLiteral("r %1, β %2, k %3").arg(m_krivka.r).arg(m_krivka.stupne).arg(m_krivka.k);
    }

    // f as an exact decimal: k 18 gives 0,18.
    Cislo f() const { return Cislo::cele(m_krivka.k) * Cislo::z(QStringLiteral("0,01")); }

    // The board's whole km/h: vmax cut down, vmin rounded up.
    static long long naTabuli(bool max, double hra)
    {
        // A board vmax of 135,2 shows 135; a vmin of 107,12 shows 108.
        return max ? (long long)std::trunc(hra) : (long long)std::ceil(hra);
    }

    const pravda::Mez& pravdaMeze(bool max) const { return max ? m_pravda.vmax : m_pravda.vmin; }

    // A printed result against its true value.
    void overPravdu(const pravda::Hodnota& h, const Cislo& vytisteno, Smer smer, const QString& co)
    {
        over(pravda::zaokrouhleno(h, vytisteno, smer),
            QStringLiteral("%1 %2 is not its true value %3 rounded")
                .arg(co, vytisteno.text(), pravda::text(h)));
    }
    bool sklonVen() const { return m_krivka.stupne < 0; }

    // Patterns are tried in a fixed order and the first match decides. A line with a digit that
    // none matches fails, so every number printed falls under some rule. Player lines are looked
    // for only once vmin has been read, so no earlier line containing a colon is taken for a
    // player.
    void zkontrolujRadek(const QString& r) override
    {
        using namespace radky;
        QRegularExpressionMatch m;
        if (m_vmin.nalezena && (m = hrac().match(r)).hasMatch())
            return overHrace(m.captured(1), m.captured(2));
        // Lines without a digit hold no result and are passed over.
        static const QRegularExpression cislice(QStringLiteral("\\d"));
        if (!cislice.match(r).hasMatch())
            return;
        static const QRegularExpression tabule = vzor("Tabule výsledků ukazuje (\\d+) km/h, protože "
                                                      "(desetinná místa usekne|mez zaokrouhlí nahoru na celé "
                                                      "km/h); (.*)");
        static const QRegularExpression bezOmezeni
            = vzor("f·tg β ~ #·# ~ # ≥ 1, takže jmenovatel 1 - f·tg β ~ "
                   "# není kladný\\. .* vmax = # km/h\\.");
        static const QRegularExpression nesjizdna = vzor("f ≤ tg \\|β\\|: .* vmax = 0 km/h\\.");
        static const QRegularExpression sklonVenMin = vzor("Na silnici skloněné ven .*: vmin = # km/h\\.");
        static const QRegularExpression sklonVenUvod
            = vzor("Silnice je skloněná ven \\(β = #°\\)\\. .* Počítáme s úhlem \\|β\\| = (\\d+)°:");
        static const QRegularExpression vzorec = vzor("v(max|min) = √\\( r·g·.* \\)");
        static const QRegularExpression nadpis = vzor("Zatáčka č\\. \\d+");
        static const QRegularExpression pravidloStrop
            = vzor("Kdo jede v bezpečném rozmezí, dostane čas t = 1800 / v \\(v v km/h\\), protože 5·vmax ≥ "
                   "1800\\. Čím rychleji, tím kratší čas\\.");

        if ((m = zadano().match(r)).hasMatch())
            return overZadani(m);
        if ((m = dosazeni().match(r)).hasMatch())
            return overDosazeni(m);
        if ((m = vysledek().match(r)).hasMatch())
            return overVysledek(m);
        if ((m = tabule.match(r)).hasMatch())
            return overTabuli(m);
        if ((m = bezOmezeni.match(r)).hasMatch())
            return overBezOmezeni(m);
        if ((m = nulova().match(r)).hasMatch())
            return overNulovou(m);
        // Unpassable: the board's vmax is 0 and f is not above the tg just substituted. For r 100,
        // β −10°, f 0,17, tg 10° ≈ 0,1763 ≥ 0,17, so no speed stays on the road. The pending
        // substitution is used up here instead of by a result line.
        if ((m = nesjizdna.match(r)).hasMatch()) {
            over(m_meze.vmax == 0.0, QStringLiteral("unpassable, but the board's vmax is not 0"));
            over(m_dosazeno && f() <= m_tg.hodnota, QStringLiteral("f ≤ tg |β| does not hold"));
            m_vmax = { Cislo(), true, true };
            m_dosazeno = false;
            return;
        }
        // A road tilted outwards never lets the car slide inwards, so the board's vmin must be 0
        // and the road must tilt outwards.
        if ((m = sklonVenMin.match(r)).hasMatch()) {
            over(sklonVen() && Cislo::z(m.captured(1)) == Cislo() && m_meze.vmin == 0.0,
                QStringLiteral("vmin of a road tilted outwards"));
            m_vmin = { Cislo::z(m.captured(1)), true, true };
            return;
        }
        // The intro repeats β with its minus sign and then works with |β|. Group 2 must be −β, for
        // example 10 for β = −10, and the raw line must keep the "−" sign.
        if ((m = sklonVenUvod.match(r)).hasMatch()) {
            over(Cislo::z(m.captured(1)) == Cislo::cele(m_krivka.stupne)
                    && m.captured(2).toInt() == -m_krivka.stupne && m_radek.contains(QStringLiteral("β = −")),
                QStringLiteral("the outward angle"));
            return;
        }
        // Formula lines, headings and the capped-time rule hold digits but no result.
        if (vzorec.match(r).hasMatch() || nadpis.match(r).hasMatch() || pravidloStrop.match(r).hasMatch())
            return;
        // When the times need vmax to more places than the printed limit has, that figure must be
        // the board's unrounded vmax rounded down, and also the true vmax rounded down. Later
        // timed lines use it in place of the printed limit.
        if ((m = pravidlo().match(r)).hasMatch()) {
            if (m.lastCapturedIndex() >= 1 && !m.captured(1).isEmpty()) {
                m_vmaxCasu = Cislo::z(m.captured(1));
                m_maVmaxCasu = true;
                over(jeZaokrouhleni(Cislo::zDouble(m_meze.vmax), m_vmaxCasu, Smer::Dolu),
                    QStringLiteral("vmax for the times is not the board's vmax rounded down"));
                overPravdu(m_pravda.vmax.kmh, m_vmaxCasu, Smer::Dolu, QStringLiteral("vmax for the times"));
            }
            return;
        }
        chyba(QStringLiteral("a line with numbers that this test does not know"));
    }

    void overZadani(const QRegularExpressionMatch& m)
    {
        over(m.captured(1).toInt() == m_krivka.r, QStringLiteral("r"));
        over(Cislo::z(m.captured(2)) == f(), QStringLiteral("f"));
        over(Cislo::z(m.captured(3)) == Cislo::cele(m_krivka.stupne), QStringLiteral("β"));
        over(
            m_krivka.stupne >= 0 || m_radek.contains(QStringLiteral("β = −")), QStringLiteral("β without −"));
        // "tg |β|" is written exactly on a road tilted outwards, and "tg β" otherwise.
        over((m.captured(4) == QStringLiteral("|β|")) == sklonVen(), QStringLiteral("tg β or tg |β|"));
        m_tg.hodnota = Cislo::z(m.captured(6));
        m_tg.presny = tangensPresny(m_krivka.stupne);
        m_tg.nalezena = true;
        // Away from 0° and 45°, tg must be the double tangent rounded to the nearest at its
        // printed places, and the true tangent too. For 30° printed to three places, both must lie
        // between 0,5765 and 0,5775.
        overRovnitko(m.captured(5), m_tg.presny, QStringLiteral("tg β"));
        if (m_tg.presny)
            over(m_tg.hodnota == Cislo::cele(m_krivka.stupne == 0 ? 0 : 1), QStringLiteral("tg 0° or 45°"));
        else
            over(jeZaokrouhleni(Cislo::zDouble(tangens(m_krivka.stupne)), m_tg.hodnota, Smer::Nejblizsi),
                QStringLiteral("tg β is not tan β rounded"));
        overPravdu(m_pravda.tg, m_tg.hodnota, Smer::Nejblizsi, QStringLiteral("tg β"));
    }

    // v = √(r·9,81·(a ± b) / (1 ∓ f·tg)) ≐ √(rg·c / j)
    void overDosazeni(const QRegularExpressionMatch& m)
    {
        const bool max = m.captured(1) == QStringLiteral("max");
        const Cislo a = Cislo::z(m.captured(4));
        const Cislo b = Cislo::z(m.captured(6));
        const Cislo fJ = Cislo::z(m.captured(8));
        const Cislo tgJ = Cislo::z(m.captured(9));
        over(m.captured(3).toInt() == m_krivka.r, QStringLiteral("r"));
        // The sign right after v is "=" only when tg itself was exact.
        overRovnitko(m.captured(2), m_tg.presny, QStringLiteral("tg β put in"));
        // Which formula: (tg β + f)/(1 − f tg β), (tg β − f)/(1 + f tg β), or
        // (f − tg |β|)/(1 + f tg |β|) on a road tilted outwards.
        const QString citatel
            = sklonVen() ? QStringLiteral("-") : (max ? QStringLiteral("+") : QStringLiteral("-"));
        const QString jmenovatel = sklonVen() || !max ? QStringLiteral("+") : QStringLiteral("-");
        // Outward roads swap the terms: f comes first and tg |β| second, so β = −10° with f = 0,18
        // puts in 0,18 − 0,1763.
        const Cislo prvni = sklonVen() ? f() : m_tg.hodnota;
        const Cislo druhy = sklonVen() ? m_tg.hodnota : f();
        over(m.captured(5) == citatel && m.captured(7) == jmenovatel,
            QStringLiteral("the signs of the formula"));
        over(a == prvni && b == druhy && fJ == f() && tgJ == m_tg.hodnota,
            QStringLiteral("not the f and tg β of the given values"));

        const Cislo rg = Cislo::z(m.captured(11));
        const Cislo c = Cislo::z(m.captured(12));
        const Cislo j = Cislo::z(m.captured(13));
        // The exact numerator and denominator from the printed operands. The printed c and j must
        // be them rounded to the nearest, and "=" before the fraction is due only when tg is exact
        // and neither was rounded.
        const Cislo presnyCitatel = citatel == QStringLiteral("+") ? a + b : a - b;
        const Cislo presnyJmenovatel
            = jmenovatel == QStringLiteral("+") ? Cislo::cele(1) + fJ * tgJ : Cislo::cele(1) - fJ * tgJ;
        over(rg == Cislo::cele(m_krivka.r) * Cislo::z(QStringLiteral("9,81")), QStringLiteral("r·g"));
        over(jeZaokrouhleni(presnyCitatel, c, Smer::Nejblizsi), QStringLiteral("the numerator"));
        over(jeZaokrouhleni(presnyJmenovatel, j, Smer::Nejblizsi), QStringLiteral("the denominator"));
        overRovnitko(m.captured(10), m_tg.presny && c == presnyCitatel && j == presnyJmenovatel,
            QStringLiteral("the fraction"));
        overPravdu(pravdaMeze(max).citatel, c, Smer::Nejblizsi, QStringLiteral("the numerator"));
        overPravdu(pravdaMeze(max).jmenovatel, j, Smer::Nejblizsi, QStringLiteral("the denominator"));
        // Kept for the result line that must follow, which works v² out again from these printed
        // figures.
        m_rg = rg;
        m_c = c;
        m_j = j;
        // The chain from the given values to the fraction is exact only if tg was exact and the
        // fraction carried "=".
        m_presnyRetez = m_tg.presny && m.captured(10) == QStringLiteral("=");
        m_dosazeno = true;
        m_dosazenoMax = max;
    }

    // v² ≐ q m²/s², v ≐ x m/s ≐ y km/h (rounded down / up)
    void overVysledek(const QRegularExpressionMatch& m)
    {
        const bool max = m.captured(1) == QStringLiteral("max");
        // The result must belong to the limit substituted just before it, and both v names in the
        // line must agree.
        over(m_dosazeno && m_dosazenoMax == max && m.captured(4) == m.captured(1),
            QStringLiteral("a result with no numbers put in before it"));
        const Cislo q = Cislo::z(m.captured(3));
        const Cislo v = Cislo::z(m.captured(6));
        const Cislo kmh = Cislo::z(m.captured(8));
        over(
            !m_c.zaporne() && !m_j.zaporne() && !m_j.jeNula(), QStringLiteral("a root of a negative number"));
        // v² must be r·g·c / j of the printed figures rounded to the nearest; "=" only when the
        // chain was exact and the division left nothing over.
        over(jePodil(m_rg * m_c, m_j, q, Smer::Nejblizsi), QStringLiteral("v² is not r·g·c / j rounded"));
        const bool presnyKvadrat = m_presnyRetez && q * m_j == m_rg * m_c;
        overRovnitko(m.captured(2), presnyKvadrat, QStringLiteral("v²"));
        // v must be √q rounded; "=" only if v·v gives q exactly and q itself was exact.
        over(jeOdmocnina(q, v), QStringLiteral("v is not √v² rounded"));
        overRovnitko(m.captured(5), presnyKvadrat && v * v == q, QStringLiteral("v in m/s"));

        // The conversion works from the printed m/s figure. If v·3,6 = 135,198 and the limit has
        // two places, a vmax reads 135,19 "dolů" and a vmin would read 135,20 "nahoru".
        const Cislo prevod = v * Cislo::z(QStringLiteral("3,6"));
        const bool presnyPrevod = prevod == kmh;
        const bool presnaMez = presnyKvadrat && v * v == q && presnyPrevod;
        overRovnitko(m.captured(7), presnaMez, QStringLiteral("v in km/h"));
        overPravdu(pravdaMeze(max).kvadrat, q, Smer::Nejblizsi, QStringLiteral("v²"));
        overPravdu(pravdaMeze(max).ms, v, Smer::Nejblizsi, QStringLiteral("v in m/s"));
        overPravdu(pravdaMeze(max).kmh, kmh, max ? Smer::Dolu : Smer::Nahoru, QStringLiteral("the limit"));
        // The bracketed remark appears exactly when v·3,6 was not exact, and must name the safe
        // direction.
        over(m.captured(9).isEmpty() == presnyPrevod,
            QStringLiteral("rounding named where none is, or not named"));
        if (!presnyPrevod) {
            over(m.captured(9) == (max ? QStringLiteral("dolů") : QStringLiteral("nahoru")),
                QStringLiteral("the limit is not rounded towards safety"));
            over(jeZaokrouhleni(prevod, kmh, max ? Smer::Dolu : Smer::Nahoru),
                QStringLiteral("km/h is not v·3,6 rounded as the text says"));
        }
        overMez(max, kmh, presnaMez);
        // A second result needs a substitution line of its own.
        m_dosazeno = false;
    }

    // The printed limit against the board's: rounded down (vmax) or up
    // (vmin) to its places, so that a pupil who enters it does not crash.
    void overMez(bool max, const Cislo& kmh, bool presna)
    {
        // Example: a printed vmax 135,19 is typed as 135 and a vmin 107,12 as 108. Driven, that
        // speed must not crash on the same side as the limit. This is only tried within the
        // input's range 1..360 and where the safe range is not empty.
        const double hra = max ? m_meze.vmax : m_meze.vmin;
        over(jeZaokrouhleni(Cislo::zDouble(hra), kmh, max ? Smer::Dolu : Smer::Nahoru),
            QStringLiteral("the printed limit is not the board's rounded towards safety"));
        // The whole km/h a pupil types when he reads the printed limit.
        const int zadana = max ? int(std::floor(kmh.text().replace(',', '.').toDouble()))
                               : int(std::ceil(kmh.text().replace(',', '.').toDouble()));
        if (zadana >= 1 && zadana <= 360 && m_meze.vmin <= m_meze.vmax) {
            const double vysledek = serpentik::vysledekZatacky(zadana, 1, m_meze);
            const bool havarie = serpentik::jeHavarie(vysledek);
            const bool odpovidajiciHavarie = havarie && serpentik::jePrilisRychle(vysledek) == max;
            over(!odpovidajiciHavarie,
                QStringLiteral("%1 km/h typed from the printed limit crashes").arg(zadana));
        }
        (max ? m_vmax : m_vmin) = { kmh, presna, true };
        m_posledniMax = max;
    }

    // True for a speed that crashes by flying out.
    bool prilisRychle(int v) const
    {
        const double vysledek = serpentik::vysledekZatacky(v, 1, m_meze);
        return serpentik::jeHavarie(vysledek) && serpentik::jePrilisRychle(vysledek);
    }
    // True for a speed that crashes by sliding inwards.
    bool prilisPomale(int v) const
    {
        const double vysledek = serpentik::vysledekZatacky(v, 1, m_meze);
        return serpentik::jeHavarie(vysledek) && !serpentik::jePrilisRychle(vysledek);
    }

    // Why the board shows another whole number: what it says must be true.
    void overTabuli(const QRegularExpressionMatch& m)
    {
        // The sentence speaks of the limit printed last, so it must follow that limit's result
        // line.
        const bool max = m_posledniMax;
        const Mez& mez = max ? m_vmax : m_vmin;
        const double hra = max ? m_meze.vmax : m_meze.vmin;
        const int naTabuli = m.captured(1).toInt();
        // The figure must match both the whole number naTabuli gives and the label the board's
        // functions format.
        over(naTabuli == this->naTabuli(max, hra)
                && QString::number(naTabuli)
                    == (max ? serpentik::popisekMeze(hra) : serpentik::popisekNejnizsiRychlosti(hra)),
            QStringLiteral("not the board's figure"));
        over(!(mez.kmh == Cislo::cele(naTabuli)), QStringLiteral("a sentence where the figures agree"));
        // "desetinná místa usekne" (cuts off the decimals) goes with vmax and rounding up goes
        // with vmin, as in naTabuli.
        over((m.captured(2) == QStringLiteral("desetinná místa usekne")) == max,
            QStringLiteral("the board cuts vmin or rounds vmax up"));
        m_vetaTabule[max] = true;
        const QString proc = m.captured(3);
        static const QRegularExpression nejvyssi = vzor("rychlost se zadává v celých km/h a (\\d+) km/h je "
                                                        "nejvyšší, při které auto ještě nevyletí ven\\.");
        static const QRegularExpression nikdo
            = vzor("rychlost se zadává v celých km/h, nejméně 1 km/h, a tak tuto "
                   "zatáčku neprojede nikdo\\.");
        static const QRegularExpression nikdoVen
            = vzor("zadat lze nejvýš 360 km/h, a tak ven nevyletí nikdo\\.");
        static const QRegularExpression nejnizsi
            = vzor("rychlost se zadává v celých km/h a (\\d+) km/h je "
                   "nejnižší, při které auto ještě nesklouzne dovnitř\\.");
        QRegularExpressionMatch d;
        // For vmax 135,2: 135 must stay on the road and 136 must fly out. At 360 the input's cap
        // ends the search.
        if (max && (d = nejvyssi.match(proc)).hasMatch()) {
            const int v = d.captured(1).toInt();
            over(v == naTabuli && !prilisRychle(v) && (v == 360 || prilisRychle(v + 1)),
                QStringLiteral("not the highest safe whole speed"));
        } else if (max && nikdo.match(proc).hasMatch()) {
            // For an outward road with r 20, β −4°, f 0,07, vmax is below 1 km/h; the board shows
            // 0 and even 1 km/h flies out.
            over(naTabuli == 0 && prilisRychle(1), QStringLiteral("somebody can pass"));
        } else if (max && nikdoVen.match(proc).hasMatch()) {
            // The board's vmax lies above 360 and the fastest speed that can be entered stays on
            // the road.
            over(naTabuli > 360 && !prilisRychle(360), QStringLiteral("360 km/h flies out"));
        } else if (!max && (d = nejnizsi.match(proc)).hasMatch()) {
            const int v = d.captured(1).toInt();
            // For vmin 107,12: 108 must stay on the road and 107 must slide inwards.
            over(v == naTabuli && !prilisPomale(v) && prilisPomale(v - 1),
                QStringLiteral("not the lowest safe whole speed"));
        } else {
            chyba(QStringLiteral("an unknown reason for the board's figure"));
        }
    }

    // f·tg β ≐ f·t = x ≥ 1, takže jmenovatel 1 − f·tg β ≐ j není kladný … vmax = 360,0 km/h.
    void overBezOmezeni(const QRegularExpressionMatch& m)
    {
        const Cislo fJ = Cislo::z(m.captured(2));
        const Cislo tgJ = Cislo::z(m.captured(3));
        const Cislo x = Cislo::z(m.captured(5));
        const Cislo j = Cislo::z(m.captured(7));
        overRovnitko(m.captured(1), m_tg.presny, QStringLiteral("f·tg β"));
        over(fJ == f() && tgJ == m_tg.hodnota, QStringLiteral("not the given f and tg β"));
        over(jeZaokrouhleni(fJ * tgJ, x, Smer::Nejblizsi), QStringLiteral("f·tg β"));
        overRovnitko(m.captured(4), m_tg.presny && x == fJ * tgJ, QStringLiteral("f·tg β worked out"));
        overPravdu(m_pravda.ft, x, Smer::Nejblizsi, QStringLiteral("f·tg β"));
        overPravdu(m_pravda.vmax.jmenovatel, j, Smer::Nejblizsi, QStringLiteral("1 − f·tg β"));
        // Example with β 80°, f 0,64: tg ≈ 5,671 and f·tg ≈ 3,63 ≥ 1, so the denominator ≈ −2,63
        // and nothing flies out.
        over(Cislo::cele(1) <= x, QStringLiteral("f·tg β below 1"));
        overRovnitko(m.captured(6), m_tg.presny && x == fJ * tgJ, QStringLiteral("the denominator"));
        over(jeZaokrouhleni(Cislo::cele(1) - x, j, Smer::Nejblizsi) && (j.zaporne() || j.jeNula()),
            QStringLiteral("the denominator"));
        // The board's vmax must be the game's no-limit speed; the printed vmax is then taken as
        // exact.
        over(m_meze.vmax == serpentik::rychlostBezOmezeni, QStringLiteral("the board has a highest speed"));
        overMez(true, Cislo::z(m.captured(8)), true);
    }

    // tg β ≐ t ≤ f = f, takže čitatel tg β − f ≐ t − f = c není kladný … vmin = 0,0 km/h.
    void overNulovou(const QRegularExpressionMatch& m)
    {
        const Cislo tgJ = Cislo::z(m.captured(2));
        const Cislo fJ = Cislo::z(m.captured(3));
        const Cislo tg2 = Cislo::z(m.captured(5));
        const Cislo f2 = Cislo::z(m.captured(6));
        const Cislo c = Cislo::z(m.captured(8));
        overRovnitko(m.captured(1), m_tg.presny, QStringLiteral("tg β"));
        overRovnitko(m.captured(4), m_tg.presny, QStringLiteral("tg β − f"));
        over(tgJ == m_tg.hodnota && tg2 == m_tg.hodnota && fJ == f() && f2 == f(),
            QStringLiteral("not the given f and tg β"));
        // Example with β 5°, f 0,30: tg ≈ 0,0875 ≤ 0,30 and the numerator is ≈ −0,2125, so nothing
        // slides inwards and vmin is 0.
        over(tgJ <= fJ, QStringLiteral("tg β ≤ f does not hold"));
        over(jeZaokrouhleni(tg2 - f2, c, Smer::Nejblizsi), QStringLiteral("tg β − f"));
        overRovnitko(m.captured(7), m_tg.presny && c == tg2 - f2, QStringLiteral("tg β − f worked out"));
        overPravdu(m_pravda.vmin.citatel, c, Smer::Nejblizsi, QStringLiteral("tg β − f"));
        over(c.zaporne() || c.jeNula(), QStringLiteral("the numerator is positive"));
        over(m_meze.vmin == 0.0, QStringLiteral("the board's vmin is not 0"));
        overMez(false, Cislo::z(m.captured(9)), true);
    }

    void overHrace(const QString& jmeno, const QString& zbytek)
    {
        // Drives are matched to player lines in order; a surplus line fails without reading past
        // the list.
        if (m_hracu >= m_jizdy.size()) {
            chyba(QStringLiteral("more player lines than players"));
            return;
        }
        const serpentik::JizdaHrace& jizda = m_jizdy[m_hracu++];
        const QString ocekavane
            = jizda.jmeno.trimmed().isEmpty() ? QStringLiteral("hráč %1").arg(jizda.cislo) : jizda.jmeno;
        over(jmeno == ocekavane, QStringLiteral("the player is named „%1“").arg(jmeno));
        const int v = int(jizda.rychlost);
        // The time as the board's label shows it.
        Cislo naTabuli;
        // The time as the board's label shows it: rounded to 2 places with a decimal comma. A
        // crash has no time, and naTabuli stays a default Cislo.
        if (!serpentik::jeHavarie(jizda.vysledek))
            naTabuli = Cislo::z(platforma::obecnyFormat(platforma::zaokrouhliNa(jizda.vysledek, 2), ','));

        static const QRegularExpression strop = vzor("v = (\\d+) km/h, t = 1800 / (\\d+) ~ # s");
        static const QRegularExpression remiza
            = vzor("v = (\\d+) km/h, t = 1800 / (\\d+) = # s; tabule ukazuje # "
                   "s, protože pětku na konci zaokrouhluje k sudé číslici");
        static const QRegularExpression rychle
            = vzor("v = (\\d+) km/h > vmax ~ # km/h: havárie, auto vyletělo ze zatáčky ven\\.");
        static const QRegularExpression pomale
            = vzor("v = (\\d+) km/h < vmin ~ # km/h: havárie, auto sklouzlo dovnitř zatáčky\\.");
        static const QRegularExpression nezadal
            = vzor("rychlost nezadal: havárie, jako by jel příliš pomalu\\.");
        QRegularExpressionMatch m;
        const bool sCasem = !serpentik::jeHavarie(jizda.vysledek);
        // w is the vmax for the times when one was printed, and the printed vmax otherwise. t must
        // be 5·w / v rounded to the nearest, equal the board's label, and equal the true time so
        // rounded. With w 135,2 and v 100, t is 6,76 s.
        if ((m = radky::cas().match(zbytek)).hasMatch()) {
            const Cislo w = Cislo::z(m.captured(3));
            const Cislo t = Cislo::z(m.captured(6));
            const Cislo rychlost = Cislo::cele(m.captured(4).toInt());
            over(sCasem && m.captured(1).toInt() == v && m.captured(4).toInt() == v,
                QStringLiteral("a timed line"));
            over(
                w == (m_maVmaxCasu ? m_vmaxCasu : m_vmax.kmh), QStringLiteral("not the vmax printed before"));
            // The board times from the unrounded vmax, so the line always links t to 5·vmax with
            // "≐".
            overRovnitko(m.captured(2), false, QStringLiteral("vmax put in"));
            over(jePodil(Cislo::cele(5) * w, rychlost, t, Smer::Nejblizsi), QStringLiteral("5·vmax / v"));
            // "=" for the time only if vmax was exact, was put in as printed, and the division
            // left nothing over.
            overRovnitko(m.captured(5),
                m_vmax.presna && w == m_vmax.kmh && t * rychlost == Cislo::cele(5) * w,
                QStringLiteral("the time"));
            over(t == naTabuli, QStringLiteral("not the board's time"));
            const pravda::Hodnota pravyCas
                = pravda::podil(pravda::soucin(pravda::presna(5), m_pravda.vmax.kmh), pravda::presna(v));
            overPravdu(pravyCas, t, Smer::Nejblizsi, QStringLiteral("the time"));
        } else if ((m = strop.match(zbytek)).hasMatch()) {
            const Cislo t = Cislo::z(m.captured(4));
            const Cislo rychlost = Cislo::cele(m.captured(2).toInt());
            over(sCasem && m.captured(1).toInt() == v && m.captured(2).toInt() == v,
                QStringLiteral("a timed line"));
            over(5 * m_meze.vmax >= 1800, QStringLiteral("a capped time under the cap"));
            over(jePodil(Cislo::cele(1800), rychlost, t, Smer::Nejblizsi), QStringLiteral("1800 / v"));
            overRovnitko(m.captured(3), t * rychlost == Cislo::cele(1800), QStringLiteral("the time"));
            over(t == naTabuli, QStringLiteral("not the board's time"));
        } else if ((m = remiza.match(zbytek)).hasMatch()) {
            // Exact halves: 1800/64 = 28,125 shows 28,12; 1800/192 = 9,375 shows 9,38; 1800/320 =
            // 5,625 shows 5,62. The printed and shown times differ by 0,005 either way.
            const Cislo t = Cislo::z(m.captured(3));
            const Cislo tabule = Cislo::z(m.captured(4));
            over(sCasem && m.captured(1).toInt() == v && m.captured(2).toInt() == v,
                QStringLiteral("a timed line"));
            over(t * Cislo::cele(v) == Cislo::cele(1800), QStringLiteral("1800 / v is not exact"));
            // The board rounds an exact half to the even neighbour.
            over(tabule == naTabuli && (tabule - t == Cislo::z("0,005") || t - tabule == Cislo::z("0,005")),
                QStringLiteral("not the board's time"));
        } else if ((m = rychle.match(zbytek)).hasMatch()) {
            // The crash line quotes vmax as printed before; "=" only if that limit was exact.
            const Cislo mez = Cislo::z(m.captured(3));
            over(!sCasem && serpentik::jePrilisRychle(jizda.vysledek) && m.captured(1).toInt() == v,
                QStringLiteral("a crash as too fast"));
            over(mez == m_vmax.kmh && mez < Cislo::cele(v), QStringLiteral("v > vmax does not hold"));
            overRovnitko(m.captured(2), m_vmax.presna, QStringLiteral("vmax"));
        } else if ((m = pomale.match(zbytek)).hasMatch()) {
            const Cislo mez = Cislo::z(m.captured(3));
            // v > 0, because a speed of 0 is the "never asked" line.
            over(!sCasem && !serpentik::jePrilisRychle(jizda.vysledek) && m.captured(1).toInt() == v && v > 0,
                QStringLiteral("a crash as too slow"));
            over(mez == m_vmin.kmh && Cislo::cele(v) < mez, QStringLiteral("v < vmin does not hold"));
            overRovnitko(m.captured(2), m_vmin.presna, QStringLiteral("vmin"));
        } else if (nezadal.match(zbytek).hasMatch()) {
            // A speed of 0 stands for a player who never entered one.
            over(v == 0 && !sCasem, QStringLiteral("never asked"));
        } else {
            chyba(QStringLiteral("an unknown player line"));
        }
    }

    Krivka m_krivka;
    QList<serpentik::JizdaHrace> m_jizdy;
    serpentik::BezpecneRychlosti m_meze;
    pravda::Hodnoty m_pravda;
    Tg m_tg;
    // Printed r·g, numerator and denominator of the latest substitution, read by the result line
    // that follows it.
    Cislo m_rg;
    Cislo m_c;
    Cislo m_j;
    bool m_presnyRetez = false;
    // Set by a substitution and cleared by its result or by the unpassable line; a result line
    // without one fails.
    bool m_dosazeno = false;
    bool m_dosazenoMax = false;
    bool m_posledniMax = true;
    Mez m_vmax;
    Mez m_vmin;
    // Indexed by max: [0] is vmin and [1] is vmax. Each is set when a board sentence for that
    // limit appears.
    bool m_vetaTabule[2] = { false, false };
    Cislo m_vmaxCasu;
    bool m_maVmaxCasu = false;
    // The next drive's index and, at the end, the number of player lines read.
    qsizetype m_hracu = 0;
};

// A curve drawn as the game draws it: r 20..419 m, β −10..45°, and f
// 0,05..0,64 drawn again while it does not exceed tg |β| of an outward tilt.
Krivka nahodnaKrivka(QRandomGenerator& nahoda)
{
    // bounded(400) gives 0..399, so r runs 20..419; β runs −10..45 and k runs 5..64.
    Krivka k;
    k.r = int(nahoda.bounded(400)) + 20;
    k.stupne = int(nahoda.bounded(56)) - 10;
    // f is drawn again while it does not exceed the tangent of −β. For β = −10° that tangent is ≈
    // 0,1763, so k must be at least 18. For β ≥ 0 the first f stands.
    do
        k.k = int(nahoda.bounded(60)) + 5;
    while (k.k / 100.0 <= std::tan(-serpentik::uhelVRadianech(k.stupne)));
    return k;
}

// Players at the edges of the safe range, at the capped times' halves, at
// random, one never asked, and some without a name.
QList<Hrac> nahodniHraci(QRandomGenerator& nahoda, const serpentik::BezpecneRychlosti& meze)
{
    // The floor of vmax and one above it, the ceiling of vmin and one below it, the input's ends 1
    // and 360, the capped times' exact halves 64, 192 and 320, 0 for never asked, and two random
    // speeds.
    const int vmax = int(std::floor(meze.vmax));
    const int vmin = int(std::ceil(meze.vmin));
    const int zajimave[] = { vmax, vmax + 1, vmin, vmin - 1, 1, 360, 64, 192, 320, 0,
        int(nahoda.bounded(360)) + 1, int(nahoda.bounded(360)) + 1 };
    const QString jmena[] = { QStringLiteral("Dan"), QString(), QStringLiteral("Eva"), QStringLiteral(" ") };
    QList<Hrac> hraci;
    // One to six players, each picked independently, so a speed or name may repeat.
    const int pocet = int(nahoda.bounded(6)) + 1;
    for (int i = 0; i < pocet; ++i) {
        // The clamp keeps edges such as vmax + 1 or vmin − 1 within 0..360.
        const int v = std::clamp(zajimave[nahoda.bounded(int(std::size(zajimave)))], 0, 360);
        hraci.append({ jmena[nahoda.bounded(int(std::size(jmena)))], v });
    }
    return hraci;
}

// The players' drives as the board scores them; row numbers from 1.
QList<serpentik::JizdaHrace> jizdy(const Krivka& krivka)
{
    const serpentik::BezpecneRychlosti meze = serpentik::bezpecneRychlosti(zatacka(krivka));
    QList<serpentik::JizdaHrace> vysledek;
    int cislo = 0;
    // Row numbers count from 1, the number a blank name is printed with.
    for (const Hrac& h : krivka.hraci) {
        vysledek.append(
            { h.jmeno, double(h.rychlost), serpentik::vysledekZatacky(h.rychlost, 2, meze), ++cislo });
    }
    return vysledek;
}

// The solution's lines the quick way: a block ends a line, tags go, and the
// four entities it uses are read. QTextDocument, which the line check reads
// with, would take half an hour over every curve.
QStringList prosteRadky(const QString& html)
{
    QStringList radky;
    QString radek;
    radek.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == QLatin1Char('<')) {
            const qsizetype konec = html.indexOf(QLatin1Char('>'), i);
            const QStringView znacka = QStringView(html).mid(i, konec - i + 1);
            // Only these closing tags and a line break end a line; any other tag is dropped with
            // its attributes.
            if (znacka == u"</p>" || znacka == u"</li>" || znacka == u"</h2>" || znacka.startsWith(u"<br")) {
                radky << radek.trimmed();
                radek.resize(0);
            }
            i = konec;
        } else if (c == QLatin1Char('&')) {
            const qsizetype konec = html.indexOf(QLatin1Char(';'), i);
            const QStringView entita = QStringView(html).mid(i, konec - i + 1);
            // Only the four named entities are read; the word joiner entity is dropped and any
            // other entity is kept as written.
            if (entita == u"&nbsp;")
                radek += QLatin1Char(' ');
            else if (entita == u"&gt;")
                radek += QLatin1Char('>');
            else if (entita == u"&lt;")
                radek += QLatin1Char('<');
            else if (entita == u"&amp;")
                radek += QLatin1Char('&');
            else if (entita != u"&#8288;")
                radek += entita;
            i = konec;
        } else if (c == QChar(0x2212)) {
            radek += QLatin1Char('-');
        } else if (c == QChar(0x00A0)) {
            radek += QLatin1Char(' ');
        } else if (c != QChar(0x2060)) {
            radek += c;
        }
    }
    radky << radek.trimmed();
    return radky;
}

// Every printed result of one curve against its true value, with the
// highest whole speed that stays on the road driven (its time is the one
// that needs vmax to the most places); the failures.
QStringList pravdaZatacky(int r, int stupne, int k)
{
    const serpentik::Zatacka z = serpentik::zatackaZHodnot(r, stupne, k);
    const serpentik::BezpecneRychlosti meze = serpentik::bezpecneRychlosti(z);
    const serpentik::ReseniZatacky reseni = serpentik::vyresZatacku(z);
    QList<serpentik::JizdaHrace> jizdy;
    int cislo = 0;
    // The floor of vmax is clamped to 1..360: a vmax below 1 km/h drives at 1, a curve with no
    // limit at 360.
    for (const int v : { int(std::floor(meze.vmax)) }) {
        const double rychlost = std::clamp(v, 1, 360);
        jizdy.append(
            { QStringLiteral("Dan"), rychlost, serpentik::vysledekZatacky(rychlost, 1, meze), ++cislo });
    }
    const pravda::Hodnoty h = pravda::hodnoty(r, stupne, k);
    QStringList chyby;
    QString radek;
    // Collects a failure, naming the curve, the quantity and the line it was read from.
    const auto over = [&](const pravda::Hodnota& p, const QString& vytisteno, Smer smer, const char* co) {
        if (!pravda::zaokrouhleno(p, vytisteno, smer)) {
            chyby << QStringLiteral("r %1, β %2, k %3: %4 %5 is not its true value %6 rounded in „%7“")
                         .arg(r)
                         .arg(stupne)
                         .arg(k)
                         .arg(QLatin1String(co), vytisteno, pravda::text(p), radek);
        }
    };
    bool tg = false;
    bool vysledky[2] = { false, false };
    for (const QString& r : prosteRadky(serpentik::textVypoctu(reseni, 1, jizdy, QLatin1Char(',')))) {
        radek = r;
        QRegularExpressionMatch m;
        // A cheap filter: only lines opening with these words can hold a result checked here, and
        // "Dan" is the one driver's name.
        if (!radek.startsWith(QStringLiteral("Zadáno")) && !radek.startsWith(QLatin1Char('v'))
            && !radek.startsWith(QStringLiteral("tg")) && !radek.startsWith(QStringLiteral("Kdo"))
            && !radek.startsWith(QStringLiteral("Dan")))
            continue;
        if ((m = radky::zadano().match(radek)).hasMatch()) {
            over(h.tg, m.captured(6), Smer::Nejblizsi, "tg β");
            tg = true;
        } else if ((m = radky::dosazeni().match(radek)).hasMatch()) {
            const pravda::Mez& mez = m.captured(1) == QStringLiteral("max") ? h.vmax : h.vmin;
            over(mez.citatel, m.captured(12), Smer::Nejblizsi, "the numerator");
            over(mez.jmenovatel, m.captured(13), Smer::Nejblizsi, "the denominator");
        } else if ((m = radky::vysledek().match(radek)).hasMatch()) {
            const bool max = m.captured(1) == QStringLiteral("max");
            const pravda::Mez& mez = max ? h.vmax : h.vmin;
            over(mez.kvadrat, m.captured(3), Smer::Nejblizsi, "v²");
            over(mez.ms, m.captured(6), Smer::Nejblizsi, "v in m/s");
            over(mez.kmh, m.captured(8), max ? Smer::Dolu : Smer::Nahoru, "the limit");
            vysledky[max] = true;
        } else if ((m = radky::nulova().match(radek)).hasMatch()) {
            over(h.vmin.citatel, m.captured(8), Smer::Nejblizsi, "tg β − f");
        } else if ((m = radky::pravidlo().match(radek)).hasMatch()) {
            if (!m.captured(1).isEmpty())
                over(h.vmax.kmh, m.captured(1), Smer::Dolu, "vmax for the times");
        } else if ((m = radky::hrac().match(radek)).hasMatch()) {
            const QRegularExpressionMatch c = radky::cas().match(m.captured(2));
            if (c.hasMatch()) {
                const pravda::Hodnota t = pravda::podil(
                    pravda::soucin(pravda::presna(5), h.vmax.kmh), pravda::presna(c.captured(4).toInt()));
                over(t, c.captured(6), Smer::Nejblizsi, "the time");
            }
        }
    }
    radek.clear();
    // Indexed like vysledky, [0] for vmin and [1] for vmax. A limit of the computed kind must have
    // its result line, and no other limit may have one.
    const bool vypocitane[2] = { reseni.vmin.druh == serpentik::DruhMeze::Vypocitana,
        reseni.vmax.druh == serpentik::DruhMeze::Vypocitana };
    if (!tg || vysledky[0] != vypocitane[0] || vysledky[1] != vypocitane[1])
        chyby << QStringLiteral("r %1, β %2, k %3: the given values or a limit's result not found")
                     .arg(r)
                     .arg(stupne)
                     .arg(k);
    return chyby;
}

} // namespace

// Lets QList<Krivka> serve as a data column read back by QFETCH.
Q_DECLARE_METATYPE(QList<Krivka>)

class TestVypocetRadky : public QObject {
    Q_OBJECT

private slots:
    void kazdyRadekPlati_data();
    void kazdyRadekPlati();
    void kazdaZatackaPravdive_data();
    void kazdaZatackaPravdive();
};

void TestVypocetRadky::kazdyRadekPlati_data()
{
    QTest::addColumn<QList<Krivka>>("krivky");
    // Speeds across the input's range, with one blank name and a 0 for a player who never entered
    // a speed.
    const QList<Hrac> okraje
        = { { "Dan", 1 }, { "", 60 }, { "Eva", 120 }, { "Ema", 200 }, { "Jan", 360 }, { "", 0 } };
    // Adds the edges of the curve's own safe range, clamped into 0..360 like any entered speed.
    const auto jedna = [&](int r, int stupne, int k, QList<Hrac> hraci) {
        Krivka krivka { r, stupne, k, hraci };
        const serpentik::BezpecneRychlosti meze = serpentik::bezpecneRychlosti(zatacka(krivka));
        // The edges of its safe range, too.
        krivka.hraci.append({ "Ida", std::clamp(int(std::floor(meze.vmax)), 0, 360) });
        krivka.hraci.append({ "", std::clamp(int(std::floor(meze.vmax)) + 1, 0, 360) });
        krivka.hraci.append({ "Olga", std::clamp(int(std::ceil(meze.vmin)), 0, 360) });
        krivka.hraci.append({ "Petr", std::clamp(int(std::ceil(meze.vmin)) - 1, 0, 360) });
        return QList<Krivka> { krivka };
    };
    QTest::addRow("both limits computed") << jedna(200, 30, 10, okraje);
    QTest::addRow("printed vmax once above the board's: 66,96 km/h") << jedna(32, 25, 42, okraje);
    QTest::addRow("vmin 0 and 5 vmax / 1 km/h") << jedna(260, 5, 30, okraje);
    QTest::addRow("flat road: tg β = 0") << jedna(100, 0, 30, okraje);
    QTest::addRow("45°: tg β = 1") << jedna(150, 45, 20, okraje);
    QTest::addRow("no upper limit (beyond the draw)") << jedna(100, 80, 64, okraje);
    QTest::addRow("road tilted outwards") << jedna(100, -10, 18, okraje);
    QTest::addRow("tilted outwards, vmax below 1 km/h") << jedna(20, -4, 7, okraje);
    QTest::addRow("unpassable (beyond the draw)") << jedna(100, -10, 17, okraje);
    // tg 14° ≈ 0,2493 lies between 0,24 and 0,25, tg 31° ≈ 0,6009 just above 0,60, and tg 13° ≈
    // 0,2309 just below 0,24. These rows test vmin's numerator near zero.
    QTest::addRow("tg β ≈ f: 14°, 0,24") << jedna(377, 14, 24, okraje);
    QTest::addRow("tg β ≈ f: 14°, 0,25") << jedna(377, 14, 25, okraje);
    QTest::addRow("tg β ≈ f: 31°, 0,60") << jedna(377, 31, 60, okraje);
    QTest::addRow("tg β just below f: 13°, 0,24") << jedna(377, 13, 24, okraje);
    // Limits within 2·10⁻⁷ km/h of a tenth: the steps need a dozen digits.
    QTest::addRow("vmax a hair below 60,3 km/h") << jedna(68, -6, 55, okraje);
    QTest::addRow("vmax a hair below 120,6 km/h") << jedna(272, -6, 55, okraje);
    QTest::addRow("vmax a hair above 105,7 km/h") << jedna(203, 11, 22, okraje);
    QTest::addRow("vmax a hair below 113 km/h") << jedna(170, 16, 26, okraje);
    QTest::addRow("capped curve time, halves at 64, 192 and 320 km/h")
        << jedna(419, 45, 64, { { "Dan", 64 }, { "", 192 }, { "Eva", 320 }, { "Ema", 150 }, { "Jan", 7 } });

    // A fixed seed, so every run draws the same curves and a failure can be repeated.
    QRandomGenerator nahoda(20240522);
    QList<Krivka> nahodne;
    for (int i = 0; i < 4000; ++i) {
        Krivka krivka = nahodnaKrivka(nahoda);
        krivka.hraci = nahodniHraci(nahoda, serpentik::bezpecneRychlosti(zatacka(krivka)));
        nahodne.append(krivka);
    }
    QTest::addRow("4000 curves drawn as the game draws them") << nahodne;
}

// Every curve the game can draw: r 20..419 m, β −10..45° and every f the
// draw keeps, in groups of four angles that CTest runs side by side, each
// in a process of its own.
void TestVypocetRadky::kazdaZatackaPravdive_data()
{
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("az");
    // Fourteen rows from −10..−7 up to 42..45. Each sweeps 4 angles × 400 radii × up to 60 values
    // of f.
    for (int od = -10; od <= 45; od += 4)
        QTest::addRow("%d to %d deg", od, od + 3) << od << od + 3;
}

void TestVypocetRadky::kazdaZatackaPravdive()
{
    QFETCH(int, od);
    QFETCH(int, az);
    QStringList chyby;
    // The failure count is only checked per angle and radius, so a few more than 20 failures may
    // be reported.
    for (int stupne = od; stupne <= az && chyby.size() <= 20; ++stupne) {
        const double vnejsiSklon = std::tan(-serpentik::uhelVRadianech(stupne));
        for (int r = 20; r <= 419 && chyby.size() <= 20; ++r) {
            for (int k = 5; k <= 64; ++k) {
                // The same condition the game's draw keeps, so only curves it can produce are
                // swept.
                if (k / 100.0 > vnejsiSklon)
                    chyby += pravdaZatacky(r, stupne, k);
            }
        }
    }
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
}

void TestVypocetRadky::kazdyRadekPlati()
{
    QFETCH(QList<Krivka>, krivky);
    QStringList chyby;
    for (const Krivka& krivka : krivky) {
        const QList<serpentik::JizdaHrace> jedouci = jizdy(krivka);
        // The solution is rendered from the same curve and drives the board scored, so Kontrola
        // can compare each printed figure with the board's.
        const QString html
            = serpentik::textVypoctu(serpentik::vyresZatacku(zatacka(krivka)), 2, jedouci, QLatin1Char(','));
        chyby += Kontrola(krivka, jedouci, html).chyby();
        // Stops after more than 20 failures so the report stays readable.
        if (chyby.size() > 20)
            break;
    }
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestVypocetRadky)
#include "test_vypocet_radky.moc"
