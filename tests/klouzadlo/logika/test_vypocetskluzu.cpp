// SPDX-License-Identifier: MIT
// Every line of the plane's worked solution holds for the numbers it prints.
// For every angle the buttons reach, every coefficient from 0,05 to 2 as the
// buttons reach it (upwards from 0,2, and downwards, whose sums carry other
// binary errors) and several time steps, the text is rendered, each line is
// read back and each result worked out again here from the numbers printed
// before it with this file's own exact decimal arithmetic: "=" only where
// exact, "≐" only where rounded. The decision, the critical angle, the
// labels of the main window and the animation's step count are computed
// here with this file's own formulas and its own run of the step rule.
// Every printed result is also held against the true value: the real angle
// and the coefficient the buttons show, worked out here in long double
// with its own sine and cosine, so that a last digit that only the rounded
// numbers before it give is caught; "=" then also means that the true
// value is that number exactly.

#include "kontrolavypoctu.h"
#include "vypocetskluzu.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace kontrolavypoctu;

// The coefficients as the buttons make them: up from 0,2 in steps of 0,05 to
// 2, then down to 0,05; and down from 0,2. Each with its hundredths.
struct Soucinitel {
    // The coefficient as the double that repeated adding or subtracting of 0.05 gives, with the
    // binary error of those sums.
    double f;
    // The same coefficient exactly, in hundredths; the exact decimal checks and the true values
    // use this, not f.
    int setiny;
};

// Lists 79 settings: 0,2, then 36 steps up to 2 (index 36 is 2), 39 steps down to 0,05, then 3
// steps down again from 0,2; 0,15, 0,1 and 0,05 thus appear twice, reached by different sums.
QList<Soucinitel> soucinitele()
{
    QList<Soucinitel> vysledek;
    double f = 0.2;
    vysledek.append({ f, 20 });
    for (int k = 25; k <= 200; k += 5) {
        f = f + 0.05;
        vysledek.append({ f, k });
    }
    for (int k = 195; k >= 5; k -= 5) {
        f = f - 0.05;
        vysledek.append({ f, k });
    }
    // Restarting from 0.2 rather than continuing, because the downward path from 0,2 is a separate
    // button sequence whose sums differ from those coming down from 2.
    f = 0.2;
    for (int k = 15; k >= 5; k -= 5) {
        f = f - 0.05;
        vysledek.append({ f, k });
    }
    return vysledek;
}

// The model as this test works it out: α in radians, the main window's labels.
struct Ocekavani {
    int stupne = 0;
    double alfa = 0.0;
    double f = 0.0;
    int setiny = 0;
    int dt = 0;
    // Slides only when tan α is strictly greater than f; equality stays at rest.
    bool klouze = false;
    double a = 0.0;
    Cislo popisekF1;
    Cislo popisekFt;
    Cislo popisekA;
    // Counts steps whose distance, rounded to centimetres, is still at most 200; zero when the
    // first step already passes the foot.
    int kroku = 0; // steps drawn
};

// Fixed places with a decimal comma, so the value compares as a Cislo with the numbers read from
// the text.
Cislo popisek(double x, int mist) { return Cislo::z(QString::number(x, 'f', mist).replace('.', ',')); }

Ocekavani ocekavani(int stupne, const Soucinitel& s, int dt)
{
    Ocekavani o;
    o.stupne = stupne;
    o.alfa = (stupne / 180.0) * std::numbers::pi;
    o.f = s.f;
    o.setiny = s.setiny;
    o.dt = dt;
    const double sinus = std::sin(o.alfa);
    const double kosinus = std::cos(o.alfa);
    o.klouze = sinus / kosinus > o.f;
    o.a = o.klouze ? (sinus - kosinus * o.f) * 9.81 : 0.0;
    // Forces in tenths of a newton, labels in newtons to hundredths.
    o.popisekF1 = popisek(std::nearbyint(sinus * 98 * 10) / 100, 2);
    o.popisekFt = popisek(std::nearbyint(kosinus * 98 * o.f * 10) / 100, 2);
    o.popisekA = popisek(std::nearbyint(o.a * 1000) / 1000, 3);
    if (o.klouze) {
        // The animation's step: the speed first, then the distance with it.
        const double d = dt / 1000.0;
        double v = 0;
        double s = 0;
        // Speed first, then distance, so after n steps s = ½·a·d²·n·(n + 2); with a = 1 and dt
        // 1000: step 1 gives 1.5 m (counted), step 2 gives 4 m, past 200 cm, so kroku is 1.
        for (;;) {
            v += o.a * d;
            s += v * d + 0.5 * o.a * d * d;
            // The foot is passed only when the distance in whole centimetres exceeds 200; exactly
            // 200 cm still counts as a drawn step.
            if (200 - std::nearbyint(100 * s) < 0)
                break;
            ++o.kroku;
        }
    }
    return o;
}

// The true values of a setting, in long double, from the real α (sin 30° and
// cos 60° are exactly ½) and the hundredths of f.
struct Pravda {
    long double sin = 0;
    long double cos = 0;
    long double f = 0;
    long double a = 0;
};

Pravda pravda(int stupne, int setiny)
{
    Pravda p;
    // Computed in long double from the integer angle, independent of the double α the model used.
    const long double alfa = std::numbers::pi_v<long double> * stupne / 180;
    // Exact halves because the long double sine of π/6 is not exactly 0.5, and the "=" checks need
    // the true value itself there.
    p.sin = stupne == 30 ? 0.5L : std::sin(alfa);
    p.cos = stupne == 60 ? 0.5L : std::cos(alfa);
    // From hundredths, so the truth carries none of the buttons' binary error.
    p.f = setiny / 100.0L;
    p.a = 9.81L * (p.sin - p.f * p.cos);
    return p;
}

// Parses the decimal comma text into long double for comparison with the true values.
long double dlouhe(const Cislo& c) { return std::strtold(qPrintable(c.text().replace(',', '.')), nullptr); }

// How a printed number stands to the true value: its rounding, the true
// value exactly, another number, or so close to a rounding boundary (or to
// itself) that long double cannot tell.
enum class Vztah { Zaokrouhleni, Presne, Jine, Nerozhodne };

// Classifies a printed number by its distance from x, with tolerance 1e-15 relative (absolute
// below 1): printed 4,90 against 4.9 is Presne; 1,70 against the true Ft 1.69741 is 0.0026 off,
// under the half-hundredth 0.005, so Zaokrouhleni; 1,69 is 0.0074 off, so Jine.
Vztah vztah(const Cislo& vytisteno, long double x)
{
    const long double v = dlouhe(vytisteno);
    const long double odchylka = std::fabs(x - v);
    const long double presnost = 1e-15L * std::max(1.0L, std::fabs(x));
    if (odchylka <= presnost)
        return Vztah::Presne;
    // Half a unit in the last printed place: 0.005 for two decimal places.
    const long double pul = 0.5L * std::pow(10.0L, -vytisteno.mist());
    // A distance this close to the half means long double cannot say which way the rounding goes,
    // so no verdict is given.
    if (std::fabs(odchylka - pul) <= presnost)
        return Vztah::Nerozhodne;
    return odchylka < pul ? Vztah::Zaokrouhleni : Vztah::Jine;
}

// Plain double, only for the loose 0.2 % comparison with the model's a.
double cislo(const Cislo& c) { return c.text().replace(',', '.').toDouble(); }

// Checks one rendered text against one setting; the constructor does all the work and the failures
// are then read with chyby(). Lines are checked in text order and later lines use values stored
// from earlier ones, so FN must come before Ft, sin and cos before a, a before t, v and the steps,
// and the last drawn step before the comparison line.
class Kontrola : public KontrolaRadku {
public:
    Kontrola(const Ocekavani& o, const QString& html)
        : m_o(o)
        , m_p(pravda(o.stupne, o.setiny))
    {
        // Reported when a unit follows an ordinary space, or when km/h appears at all.
        overMinus(html);
        if (html.contains(QStringLiteral("km/h")) || html.contains(QStringLiteral(" m/s")))
            chyba(QStringLiteral("a unit without its no-break space or joiner"));
        projdiRadky(html);
        // Every setting, sliding or not, must print these seven sections.
        over(m_zadano && m_tg && m_uhel && m_Fn && m_F1 && m_Ft && m_a,
            QStringLiteral("a section is missing"));
        if (m_o.klouze) {
            over(m_t && m_v, QStringLiteral("the exact motion is missing"));
            // A last drawn step line exactly when the model draws at least one step; the line past
            // the foot always.
            over(m_posledni == (m_o.kroku > 0) && m_zaPatou, QStringLiteral("a step line is missing"));
        } else {
            over(m_vKlidu, QStringLiteral("no word that the animation has no steps"));
        }
    }

private:
    // Names the case in failure messages; f with 17 significant digits shows the binary error of
    // its sum.
    QString pripad() const override
    {
        return QStringLiteral("%1°, f %2 (%3), dt %4")
            .arg(m_o.stupne)
            .arg(m_o.setiny)
            .arg(m_o.f, 0, 'g', 17)
            .arg(m_o.dt);
    }
    // Exact f from hundredths: 20 gives 0,20.
    Cislo f() const { return Cislo::cele(m_o.setiny) * Cislo::z(QStringLiteral("0,01")); }
    // Δt in seconds from milliseconds: 200 gives 0,200.
    Cislo delta() const { return Cislo::cele(m_o.dt) * Cislo::z(QStringLiteral("0,001")); }

    // "= x N" or "= x N ≐ y N": the product, and its rounding to the places of y.
    Cislo vysledek(const Cislo& soucin, const QString& presne, const QString& zaokrouhlene, const QString& co)
    {
        const Cislo x = Cislo::z(presne);
        over(x == soucin, co + QStringLiteral(" is not the product of the printed numbers"));
        if (zaokrouhlene.isEmpty())
            return x;
        const Cislo y = Cislo::z(zaokrouhlene);
        over(
            !(x == y) && jeZaokrouhleni(x, y, Smer::Nejblizsi), co + QStringLiteral(" is not rounded right"));
        return y;
    }

    void zkontrolujRadek(const QString& r) override
    {
        static const QRegularExpression cislice(QStringLiteral("\\d"));
        // Lines without digits carry nothing to check except the no-steps sentence, which is
        // allowed only at rest.
        if (!cislice.match(r).hasMatch()) {
            if (r == QStringLiteral("Těleso zůstane v klidu, a tak animace po Startu žádný krok neudělá.")) {
                over(!m_o.klouze, QStringLiteral("no steps, but the block slides"));
                m_vKlidu = true;
            }
            return;
        }
        // Compiled once; in these patterns each # is read back as a number capture and each ~ as a
        // capture holding "=" or "≐", as the capture numbers used below show.
        static const QRegularExpression zadano
            = vzor("Zadáno: α = (\\d+)°, f = #, krok animace Δt = # s; těleso "
                   "o hmotnosti 1 kg, jeho tíha FG = 9,8 N, se kterou počítá "
                   "hlavní okno; g = 9,81 m/s²; k patě roviny je s = 2 m\\.");
        static const QRegularExpression tg
            = vzor("tg α = tg (\\d+)° ~ # (>|≤) f = #, takže těleso (klouže|zůstane v klidu)\\.");
        static const QRegularExpression uhel
            = vzor("Mezní úhel: α0 = arctg f = arctg # ~ #°; α = (\\d+)° (>|≤) α0\\.");
        static const QRegularExpression sila
            = vzor("F(N|1) = FG·(cos|sin) α = 9,8·(cos|sin) (\\d+)° ~ 9,8·#(?: = # N)?(?: ≐ # N)?");
        static const QRegularExpression treni = vzor(
            "Těleso (?<stav>klouže, a tak ho brzdí|je v klidu, a tak ho drží) třecí síla (?:stejně velká "
            "jako "
            "F1, tedy (?<klid>#) N; (?<uvod>hlavní okno ukazuje |tření může dát nejvýš ))?Ft = f·FN "
            "(?<dosazeni>[=≐]) (?<f>#)·"
            "(?<Fn>#)(?: = (?<presne>#) N)?(?: ≐ (?<Ft>#) N)?(?<konec>, největší, jakou tření může "
            "dát(?<okno>; "
            "tu "
            "ukazuje i hlavní okno)?, a protože F1 je větší, těleso zrychluje\\.|, nejvíc, co tření může "
            "dát\\.|"
            "\\.)(?: Hlavní okno ukazuje Ft = (?<popisek>#) N: počítá ve dvojkové soustavě, kde mu vyjde "
            "nepatrně (?<smer>méně|více) než (?<opakovane>#) N, a tak zaokrouhlí "
            "(?<zaokrouhli>dolů|nahoru)\\.)?");
        static const QRegularExpression zrychleni
            = vzor("a = g·\\(sin α - f·cos α\\) ~ 9,81·\\(# - #·#\\) ~ 9,81·\\(?#\\)? ~ # m/s²");
        static const QRegularExpression naTisiciny = vzor("Hlavní okno ukazuje a na tisíciny: # m/s²\\.");
        static const QRegularExpression klid
            = vzor("Tření těleso udrží, takže a = 0 m/s² jako v hlavním okně\\. "
                   "\\(Vzorec a = g·\\(sin α - f·cos α\\) platí jen pro "
                   "klouzající těleso\\.\\)");
        static const QRegularExpression cas
            = vzor("t = √\\( 2s / a \\) ~ √\\( 2·2 / # \\) ~ √\\( # \\) ~ # s");
        static const QRegularExpression rychlost
            = vzor("v = √\\( 2as \\) ~ √\\( 2·#·2 \\) ~ √\\( # \\) ~ # m/s");
        static const QRegularExpression krok
            = vzor("po n = (\\d+) (kroku|krocích) \\(t = # s\\): s ~ ½·#·#²·(\\d+)·"
                   "(\\d+)(?: = # m)?(?: ≐ # m)? (≤|>) 2 m, (poslední nakreslený "
                   "krok;|těleso je za patou roviny\\.)");
        static const QRegularExpression presnejsi = vzor(
            "(Kroky tu leží těsně u paty, a tak|Aby vyšla správně i poslední místa,) počítáme(?: tu)? s "
            "přesnějším a ≐ # m/s²:");
        static const QRegularExpression srovnani = vzor(
            "Přesný pohyb by za t = # s ujel jen ½·a·t² ~ ½·#·#² ~ # m; kroky ho předbíhají o a·Δt·t ~ "
            "#·#·# ~ # m\\. K patě dojede přesně za t ≐ # s, animace ukáže poslední krok v čase # s a za "
            "patu se dostane v čase # s\\.");
        static const QRegularExpression prvni
            = vzor("Už první krok dostane těleso za patu roviny, a tak animace "
                   "žádný krok nenakreslí; menší Δt \\(Možnosti → Nastavení dt\\) "
                   "ukáže pohyb po krocích\\. Přesný pohyb dojede k patě za t ≐ # "
                   "s\\.");
        static const QRegularExpression nadpisKroku = vzor("Kroky animace s Δt = # s");
        static const QRegularExpression pravidlo = vzor(
            "Animace počítá po krocích Δt: každý krok přidá k rychlosti a·Δt a ujede tolik, kolik by ujel "
            "rovnoměrně zrychlený pohyb, který by už na začátku kroku měl rychlost v, jakou má až na jeho "
            "konci, tedy v·Δt \\+ ½·a·Δt²\\. Po k krocích je v = k·a·Δt, takže po n krocích je "
            "s = ½·a·Δt²·n·\\(n \\+ 2\\)\\. Těleso se "
            "kreslí, dokud dráha zaokrouhlená na centimetry \\(1 cm je 1 pixel\\) nepřesáhne 2 m\\.");
        static const QRegularExpression podminka = vzor(
            "Těleso se rozjede, když složka tíhy podél roviny F1 = FG·sin α přemůže největší třecí sílu "
            "f·FN = f·FG·cos α, tedy když tg α > f:");
        static const QRegularExpression uvodPohybu
            = vzor("Z klidu rovnoměrně zrychleným pohybem po dráze s = 2 m:");

        QRegularExpressionMatch m;
        // The given values must be the setting's own: angle, exact f and Δt.
        if ((m = zadano.match(r)).hasMatch()) {
            m_zadano = true;
            over(m.captured(1).toInt() == m_o.stupne, QStringLiteral("α"));
            over(Cislo::z(m.captured(2)) == f(), QStringLiteral("f"));
            over(Cislo::z(m.captured(3)) == delta(), QStringLiteral("Δt"));
        } else if ((m = tg.match(r)).hasMatch()) {
            m_tg = true;
            const Cislo t = Cislo::z(m.captured(3));
            const bool vetsi = m.captured(4) == QStringLiteral(">");
            over(m.captured(1).toInt() == m_o.stupne, QStringLiteral("α"));
            // "=" only at 45°, where tan α is exactly 1; elsewhere the printed tangent must be the
            // true one rounded.
            overRovnitko(m.captured(2), m_o.stupne == 45, QStringLiteral("tg α"));
            if (m_o.stupne == 45)
                over(t == Cislo::cele(1), QStringLiteral("tg 45°"));
            else
                overPravdu(t, m_p.sin / m_p.cos, QStringLiteral("tg α"));
            over(Cislo::z(m.captured(5)) == f(), QStringLiteral("f"));
            // The printed comparison must hold for the printed numbers, match the model's
            // decision, and the verb must agree with it.
            over(vetsi ? f() < t : t <= f(),
                QStringLiteral("the comparison does not hold for the printed numbers"));
            over(vetsi == m_o.klouze, QStringLiteral("not the animation's decision"));
            over((m.captured(6) == QStringLiteral("klouže")) == m_o.klouze, QStringLiteral("the words"));
        } else if ((m = uhel.match(r)).hasMatch()) {
            m_uhel = true;
            const Cislo u = Cislo::z(m.captured(3));
            const bool vetsi = m.captured(5) == QStringLiteral(">");
            // arctg f is exact only for f 1,00, giving 45°.
            const bool presny = m_o.setiny == 100;
            over(Cislo::z(m.captured(1)) == f(), QStringLiteral("f"));
            overRovnitko(m.captured(2), presny, QStringLiteral("arctg f"));
            overPravdu(u, std::atan(m_p.f) * 180 / std::numbers::pi_v<long double>, QStringLiteral("α0"));
            const Cislo a = Cislo::cele(m.captured(4).toInt());
            over(m.captured(4).toInt() == m_o.stupne, QStringLiteral("α"));
            over(vetsi ? u < a : a <= u,
                QStringLiteral("the comparison does not hold for the printed numbers"));
            over(vetsi == m_o.klouze, QStringLiteral("not the animation's decision"));
        } else if ((m = sila.match(r)).hasMatch()) {
            // The FN line must use cos and the F1 line sin, in both places of the formula.
            const bool normala = m.captured(1) == QStringLiteral("N");
            const bool kos = normala;
            over(m.captured(2) == (kos ? "cos" : "sin") && m.captured(3) == m.captured(2),
                QStringLiteral("the formula"));
            over(m.captured(4).toInt() == m_o.stupne, QStringLiteral("α"));
            // The factor is exact only where it is ½: cos 60° for FN, sin 30° for F1.
            const bool presny = kos ? m_o.stupne == 60 : m_o.stupne == 30;
            const Cislo g = Cislo::z(m.captured(6));
            overRovnitko(m.captured(5), presny, kos ? QStringLiteral("cos α") : QStringLiteral("sin α"));
            if (presny)
                over(g == Cislo::z(QStringLiteral("0,5")), QStringLiteral("½"));
            else
                overPravdu(
                    g, kos ? m_p.cos : m_p.sin, kos ? QStringLiteral("cos α") : QStringLiteral("sin α"));
            // The result is 9,8 times the printed rounded factor, checked both as that product and
            // against the true force.
            const Cislo F = vysledekPravdy(Cislo::z(QStringLiteral("9,8")) * g, m.captured(7), m.captured(8),
                9.8L * (kos ? m_p.cos : m_p.sin), normala ? QStringLiteral("FN") : QStringLiteral("F1"));
            // FN and cos are kept for the Ft and a lines; F1 must also match the main window's
            // label.
            if (normala) {
                m_Fn = true;
                m_cos = g;
                m_FnHodnota = F;
            } else {
                m_F1 = true;
                m_sin = g;
                over(F == m_o.popisekF1, QStringLiteral("F1 is not the main window's"));
                m_F1Hodnota = F;
            }
        } else if ((m = treni.match(r)).hasMatch()) {
            m_Ft = true;
            const bool klouze = m.captured("stav").startsWith(QStringLiteral("klouže"));
            const QString konec = m.captured("konec");
            // Sliding goes with the ending about the largest friction, rest with the other
            // endings.
            over(klouze == m_o.klouze && konec.startsWith(QStringLiteral(", největší")) == klouze,
                QStringLiteral("not the animation's decision"));
            // At rest the friction printed first must equal the F1 printed earlier.
            if (!klouze)
                over(Cislo::z(m.captured("klid")) == m_F1Hodnota,
                    QStringLiteral("the friction at rest is not F1"));
            over(Cislo::z(m.captured("f")) == f() && Cislo::z(m.captured("Fn")) == m_FnHodnota,
                QStringLiteral("not the printed f and FN"));
            // "=" before the substituted FN only where the printed FN is the true value.
            overRovnitkoPravdy(
                m.captured("dosazeni"), m_FnHodnota, 9.8L * m_p.cos, QStringLiteral("FN put in"));
            const Cislo Ft = vysledekPravdy(f() * m_FnHodnota, m.captured("presne"), m.captured("Ft"),
                9.8L * m_p.cos * m_p.f, QStringLiteral("Ft"));
            const bool poznamka = !m.captured("popisek").isEmpty();
            // The sentence says the main window shows Ft exactly where it does.
            const bool tvrdi = klouze ? !m.captured("okno").isEmpty()
                                      : m.captured("uvod") == QStringLiteral("hlavní okno ukazuje ");
            // The sentence claims the window's Ft exactly when no note follows; at rest a bare "."
            // ending goes with the note.
            over(tvrdi == !poznamka && (klouze || (konec == QStringLiteral(".")) == poznamka),
                QStringLiteral("the sentence claims the main window's Ft where the note says otherwise"));
            if (!poznamka) {
                over(Ft == m_o.popisekFt, QStringLiteral("Ft is not the main window's"));
            } else {
                // The main window's binary numbers lie a hair off an exact half.
                const Cislo okno = Cislo::z(m.captured("popisek"));
                const bool niz = m.captured("smer") == QStringLiteral("méně");
                over(okno == m_o.popisekFt && !(okno == Ft), QStringLiteral("not the main window's Ft"));
                const Cislo presne
                    = Cislo::z(m.captured("presne").isEmpty() ? QStringLiteral("0") : m.captured("presne"));
                over(Cislo::z(m.captured("opakovane")) == presne && (niz ? okno < presne : presne < okno)
                        && (m.captured("zaokrouhli") == QStringLiteral("dolů")) == niz,
                    QStringLiteral("the reason for the main window's Ft"));
                // Only at 60°, where cos α is exactly ½.
                over(m_o.stupne == 60, QStringLiteral("a note where cos α is not exact"));
            }
        } else if ((m = zrychleni.match(r)).hasMatch()) {
            m_a = true;
            over(m_o.klouze, QStringLiteral("an acceleration for a block at rest"));
            // Captures: 2 sin, 3 f, 4 cos, 6 the difference, 8 a; the substitution always uses
            // rounded sin and cos, so "≐".
            overRovnitko(m.captured(1), false, QStringLiteral("sin and cos put in"));
            over(Cislo::z(m.captured(2)) == m_sin && Cislo::z(m.captured(3)) == f()
                    && Cislo::z(m.captured(4)) == m_cos,
                QStringLiteral("not the printed sin, f and cos"));
            const Cislo rozdil = Cislo::z(m.captured(6));
            const Cislo presnyRozdil = m_sin - f() * m_cos;
            const long double rozdilPravda = m_p.sin - m_p.f * m_p.cos;
            // The difference may be rounded, but only to the nearest of the exact difference of
            // the printed numbers.
            over(rozdil == presnyRozdil || jeZaokrouhleni(presnyRozdil, rozdil, Smer::Nejblizsi),
                QStringLiteral("sin α − f·cos α"));
            overPravdu(rozdil, rozdilPravda, QStringLiteral("sin α − f·cos α"));
            overRovnitko(m.captured(5),
                rozdil == presnyRozdil && vztah(rozdil, rozdilPravda) == Vztah::Presne,
                QStringLiteral("sin α − f·cos α"));
            m_aHodnota = Cislo::z(m.captured(8));
            const Cislo presneA = Cislo::z(QStringLiteral("9,81")) * rozdil;
            over(m_aHodnota == presneA || jeZaokrouhleni(presneA, m_aHodnota, Smer::Nejblizsi),
                QStringLiteral("a is not 9,81·(sin α − f·cos α) rounded"));
            overPravdu(m_aHodnota, m_p.a, QStringLiteral("a"));
            overRovnitko(m.captured(7), m_aHodnota == presneA && vztah(m_aHodnota, m_p.a) == Vztah::Presne,
                QStringLiteral("a"));
            // Close to the true acceleration, not just to its rounding.
            over(std::fabs(cislo(m_aHodnota) - m_o.a) <= 0.002 * m_o.a,
                QStringLiteral("a is more than 0.2 % off"));
            // Three places must be the label itself; more places must round to it, and the next
            // pattern then repeats the label.
            if (m_aHodnota.mist() == 3)
                over(m_aHodnota == m_o.popisekA, QStringLiteral("a is not the main window's"));
            else
                over(m_aHodnota.mist() > 3 && jeZaokrouhleni(m_aHodnota, m_o.popisekA, Smer::Nejblizsi),
                    QStringLiteral("a with more places does not round to the main window's"));
        } else if ((m = naTisiciny.match(r)).hasMatch()) {
            // The repeated label appears only when the text's a has more than three places.
            over(Cislo::z(m.captured(1)) == m_o.popisekA && m_aHodnota.mist() > 3,
                QStringLiteral("the main window's a"));
        } else if (klid.match(r).hasMatch()) {
            m_a = true;
            over(!m_o.klouze, QStringLiteral("no acceleration for a sliding block"));
        } else if ((m = cas.match(r)).hasMatch()) {
            m_t = true;
            const Cislo a = aKroku();
            over(Cislo::z(m.captured(2)) == a, QStringLiteral("not the printed a"));
            overRovnitkoPravdy(m.captured(1), a, m_p.a, QStringLiteral("a put in"));
            const Cislo q = Cislo::z(m.captured(4));
            m_tHodnota = Cislo::z(m.captured(6));
            over(jePodil(Cislo::cele(4), a, q, Smer::Nejblizsi), QStringLiteral("2s / a"));
            overPravdu(q, 4 / m_p.a, QStringLiteral("2s / a"));
            overRovnitko(m.captured(3), q * a == Cislo::cele(4) && vztah(q, 4 / m_p.a) == Vztah::Presne,
                QStringLiteral("2s / a"));
            over(jeOdmocnina(q, m_tHodnota), QStringLiteral("t"));
            overPravdu(m_tHodnota, std::sqrt(4 / m_p.a), QStringLiteral("t"));
            overRovnitko(m.captured(5),
                m_tHodnota * m_tHodnota == q && vztah(m_tHodnota, std::sqrt(4 / m_p.a)) == Vztah::Presne,
                QStringLiteral("t"));
        } else if ((m = rychlost.match(r)).hasMatch()) {
            // Here q is 4·a, possibly rounded, and v its square root, with the same "=" rule.
            m_v = true;
            const Cislo a = aKroku();
            over(Cislo::z(m.captured(2)) == a, QStringLiteral("not the printed a"));
            overRovnitkoPravdy(m.captured(1), a, m_p.a, QStringLiteral("a put in"));
            const Cislo q = Cislo::z(m.captured(4));
            const Cislo v = Cislo::z(m.captured(6));
            const Cislo soucin = Cislo::cele(4) * a;
            over(q == soucin || jeZaokrouhleni(soucin, q, Smer::Nejblizsi), QStringLiteral("2as"));
            overPravdu(q, 4 * m_p.a, QStringLiteral("2as"));
            overRovnitko(
                m.captured(3), q == soucin && vztah(q, 4 * m_p.a) == Vztah::Presne, QStringLiteral("2as"));
            over(jeOdmocnina(q, v), QStringLiteral("v"));
            overPravdu(v, std::sqrt(4 * m_p.a), QStringLiteral("v"));
            overRovnitko(m.captured(5), v * v == q && vztah(v, std::sqrt(4 * m_p.a)) == Vztah::Presne,
                QStringLiteral("v"));
        } else if ((m = presnejsi.match(r)).hasMatch()) {
            // The finer a needs more places than the one in use; before the step heading it serves
            // the motion lines, after it the steps.
            const Cislo a = Cislo::z(m.captured(2));
            over(aKroku().mist() < a.mist(), QStringLiteral("the finer a"));
            overPravdu(a, m_p.a, QStringLiteral("the finer a"));
            if (m_vKrocich) {
                m_aKroku = a;
                m_presnejsi = true;
            } else {
                m_aPohybu = a;
            }
        } else if ((m = krok.match(r)).hasMatch()) {
            // The form "kroku" only for n 1; t is n·Δt; s = ½·a·Δt²·n·(n + 2): a 1, Δt 1 s, n 1
            // gives 1,5 m.
            const int n = m.captured(1).toInt();
            const Cislo a = aKroku();
            over(
                (m.captured(2) == QStringLiteral("kroku")) == (n == 1), QStringLiteral("the case of 'krok'"));
            over(Cislo::z(m.captured(3)) == Cislo::cele(n) * delta(), QStringLiteral("t = n·Δt"));
            over(Cislo::z(m.captured(5)) == a && Cislo::z(m.captured(6)) == delta()
                    && m.captured(7).toInt() == n && m.captured(8).toInt() == n + 2,
                QStringLiteral("not the printed a, Δt and n"));
            const Cislo s = Cislo::z(QStringLiteral("0,5")) * a * delta() * delta() * Cislo::cele(n)
                * Cislo::cele(n + 2);
            const long double d = m_o.dt / 1000.0L;
            const long double sPravda = 0.5L * m_p.a * d * d * n * (n + 2);
            overRovnitkoPravdy(m.captured(4), a, m_p.a, QStringLiteral("a put in"));
            const Cislo cm = vysledekPravdy(s, m.captured(9), m.captured(10), sPravda, QStringLiteral("s"));
            over(cm.mist() <= 2, QStringLiteral("s not to centimetres"));
            const bool za = m.captured(11) == QStringLiteral(">");
            over(za ? Cislo::cele(2) < cm : cm <= Cislo::cele(2),
                QStringLiteral("the comparison does not hold for the printed numbers"));
            over(m.captured(12).startsWith(QStringLiteral("těleso")) == za, QStringLiteral("the words"));
            // The line past the foot is step kroku + 1, the last drawn one is step kroku, and its
            // s is kept for the comparison line.
            if (za) {
                m_zaPatou = true;
                over(n == m_o.kroku + 1, QStringLiteral("not the animation's step count"));
            } else {
                m_posledni = true;
                m_sKroku = cm;
                over(n == m_o.kroku, QStringLiteral("not the animation's step count"));
            }
        } else if ((m = srovnani.match(r)).hasMatch()) {
            // t = nΔt gives ½·a·Δt²·n·(n + 2) = ½·a·t² + a·Δt·t exactly, so the two printed parts
            // must add up to the step's s.
            const Cislo a = aKroku();
            const Cislo t = Cislo::z(m.captured(1));
            const long double tPravda = dlouhe(t);
            over(t == Cislo::cele(m_o.kroku) * delta() && Cislo::z(m.captured(3)) == a
                    && Cislo::z(m.captured(4)) == t,
                QStringLiteral("not the last step's t and the printed a"));
            overRovnitkoPravdy(m.captured(2), a, m_p.a, QStringLiteral("a put in"));
            const Cislo presna = Cislo::z(m.captured(6));
            const Cislo polovina = Cislo::z(QStringLiteral("0,5")) * a * t * t;
            over(presna == polovina || jeZaokrouhleni(polovina, presna, Smer::Nejblizsi),
                QStringLiteral("½at²"));
            overPravdu(presna, 0.5L * m_p.a * tPravda * tPravda, QStringLiteral("½at²"));
            overRovnitkoPravdy(
                m.captured(5), presna, 0.5L * m_p.a * tPravda * tPravda, QStringLiteral("½at²"));
            over(Cislo::z(m.captured(8)) == a && Cislo::z(m.captured(9)) == delta()
                    && Cislo::z(m.captured(10)) == t,
                QStringLiteral("not a, Δt and t"));
            overRovnitkoPravdy(m.captured(7), a, m_p.a, QStringLiteral("a put in"));
            const Cislo naskok = Cislo::z(m.captured(12));
            const Cislo predstih = a * delta() * t;
            const long double naskokPravda = m_p.a * (m_o.dt / 1000.0L) * tPravda;
            over(naskok == predstih || jeZaokrouhleni(predstih, naskok, Smer::Nejblizsi),
                QStringLiteral("a·Δt·t"));
            overPravdu(naskok, naskokPravda, QStringLiteral("a·Δt·t"));
            overRovnitkoPravdy(m.captured(11), naskok, naskokPravda, QStringLiteral("a·Δt·t"));
            // Each is rounded to centimetres, so their sum may miss the step's by one.
            const Cislo soucet = presna + naskok - m_sKroku;
            over(Cislo::z(QStringLiteral("-0,01")) <= soucet && soucet <= Cislo::z(QStringLiteral("0,01")),
                QStringLiteral("the step's s is not ½at² + aΔt·t"));
            over(Cislo::z(m.captured(13)) == m_tHodnota, QStringLiteral("not the printed t"));
            // The last drawn step is at t and the foot is passed one Δt later.
            over(Cislo::z(m.captured(14)) == t
                    && Cislo::z(m.captured(15)) == Cislo::cele(m_o.kroku + 1) * delta(),
                QStringLiteral("the times of the steps"));
        } else if ((m = prvni.match(r)).hasMatch()) {
            // Only when even the first step passes the foot.
            over(m_o.kroku == 0, QStringLiteral("the first step is drawn"));
            over(Cislo::z(m.captured(1)) == m_tHodnota, QStringLiteral("not the printed t"));
        } else if ((m = nadpisKroku.match(r)).hasMatch()) {
            // From here on a finer a belongs to the steps.
            m_vKrocich = true;
            over(Cislo::z(m.captured(1)) == delta(), QStringLiteral("Δt"));
        } else if (podminka.match(r).hasMatch()) {
            return;
        } else if (pravidlo.match(r).hasMatch() || uvodPohybu.match(r).hasMatch()) {
            over(m_o.klouze, QStringLiteral("motion of a block at rest"));
        } else {
            chyba(QStringLiteral("a line with numbers that this test does not know"));
        }
    }

    // A printed result against its true value: the true value rounded to
    // its places (or that value exactly).
    void overPravdu(const Cislo& vytisteno, long double x, const QString& co)
    {
        // Accepts the true value rounded, the true value itself, or a case long double cannot
        // decide.
        const Vztah v = vztah(vytisteno, x);
        over(v != Vztah::Jine,
            co
                + QStringLiteral(" %1 is not the true value %2 rounded")
                      .arg(vytisteno.text(), QString::number(double(x), 'g', 15)));
    }
    // "=" before a printed result exactly where it is the true value itself.
    void overRovnitkoPravdy(const QString& znak, const Cislo& vytisteno, long double x, const QString& co)
    {
        const Vztah v = vztah(vytisteno, x);
        // Undecidable cases leave the sign unchecked.
        if (v != Vztah::Nerozhodne)
            overRovnitko(znak, v == Vztah::Presne, co);
    }
    // "= x" and/or "≐ y": x the exact product of the printed numbers, where
    // it is the true value; y its rounding, the true value rounded.
    Cislo vysledekPravdy(const Cislo& soucin, const QString& presne, const QString& zaokrouhlene,
        long double x, const QString& co)
    {
        // At least one of "= x" and "≐ y" must be printed; x must be the product and exactly true.
        over(!presne.isEmpty() || !zaokrouhlene.isEmpty(), co + QStringLiteral(" is missing"));
        if (!presne.isEmpty()) {
            over(Cislo::z(presne) == soucin,
                co + QStringLiteral(" is not the product of the printed numbers"));
            over(vztah(Cislo::z(presne), x) != Vztah::Jine
                    && vztah(Cislo::z(presne), x) != Vztah::Zaokrouhleni,
                co + QStringLiteral(" printed as exact is not the true value"));
        }
        if (zaokrouhlene.isEmpty())
            return Cislo::z(presne);
        const Cislo y = Cislo::z(zaokrouhlene);
        // "≐" speaks of the true value: the printed numbers may give y exactly.
        over((presne.isEmpty() || !(soucin == y)) && jeZaokrouhleni(soucin, y, Smer::Nejblizsi),
            co + QStringLiteral(" is not rounded right"));
        overPravdu(y, x, co);
        // With only "≐", the product must not already be exactly the true value.
        if (presne.isEmpty())
            over(vztah(soucin, x) != Vztah::Presne, co + QStringLiteral(" is exact but printed as rounded"));
        return y;
    }
    // The a the motion or the steps work with.
    Cislo aKroku() const { return m_presnejsi ? m_aKroku : (m_aPohybu.jeNula() ? m_aHodnota : m_aPohybu); }

    Ocekavani m_o;
    Pravda m_p;
    bool m_vKrocich = false;
    // Zero until a finer a for the motion is read.
    Cislo m_aPohybu;
    bool m_zadano = false;
    bool m_tg = false;
    bool m_uhel = false;
    bool m_Fn = false;
    bool m_F1 = false;
    bool m_Ft = false;
    bool m_a = false;
    bool m_t = false;
    bool m_v = false;
    bool m_vKlidu = false;
    bool m_posledni = false;
    bool m_zaPatou = false;
    bool m_presnejsi = false;
    Cislo m_sin;
    Cislo m_cos;
    Cislo m_FnHodnota;
    Cislo m_F1Hodnota;
    Cislo m_aHodnota;
    Cislo m_aKroku;
    Cislo m_tHodnota;
    Cislo m_sKroku;
};

} // namespace

class TestVypocetSkluzu : public QObject {
    Q_OBJECT

private slots:
    void kazdyRadekPlati_data();
    void kazdyRadekPlati();
    void kazdyKrok_data();
    void kazdyKrok();
    void velkeSoucinitele();
    void posledniCislice_data();
    void posledniCislice();
};

void TestVypocetSkluzu::kazdyRadekPlati_data()
{
    QTest::addColumn<int>("dt"); // ms
    QTest::addRow("dt 0.01 s") << 10;
    QTest::addRow("dt 0.02 s") << 20;
    QTest::addRow("dt 0.2 s, the default") << 200;
    QTest::addRow("dt 0.5 s") << 500;
    QTest::addRow("dt 1 s: often past the foot in the first step") << 1000;
}

void TestVypocetSkluzu::kazdyRadekPlati()
{
    QFETCH(int, dt);
    QStringList chyby;
    // 17 angles times 79 coefficients per Δt; collecting stops after more than 20 failures to keep
    // the message readable.
    for (int stupne = 5; stupne <= 85; stupne += 5) {
        for (const Soucinitel& s : soucinitele()) {
            const QString html = klouzadlo::textVypoctuSkluzu(stupne, s.f, dt, QLatin1Char(','));
            chyby += Kontrola(ocekavani(stupne, s, dt), html).chyby();
            if (chyby.size() > 20)
                break;
        }
        if (chyby.size() > 20)
            break;
    }
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
}

// Every time step the dialog gives (10 to 1000 ms in steps of 10) for every
// sliding setting: the steps and the exact motion depend on Δt and on a; a
// block at rest prints the same whatever Δt. In ten groups, which CTest runs
// side by side.
void TestVypocetSkluzu::kazdyKrok_data()
{
    QTest::addColumn<int>("odDt"); // ms
    for (int skupina = 0; skupina < 10; ++skupina) {
        // Groups start at 10, 110, ..., 910 and each covers ten values, so all 100 steps from 10
        // to 1000 ms are run.
        const int od = 100 * skupina + 10;
        QTest::addRow("dt %d to %d ms", od, od + 90) << od;
    }
}

void TestVypocetSkluzu::kazdyKrok()
{
    QFETCH(int, odDt);
    QStringList chyby;
    for (int dt = odDt; dt <= odDt + 90 && chyby.size() <= 20; dt += 10) {
        for (int stupne = 5; stupne <= 85 && chyby.size() <= 20; stupne += 5) {
            for (const Soucinitel& s : soucinitele()) {
                const Ocekavani o = ocekavani(stupne, s, dt);
                if (!o.klouze)
                    continue;
                chyby += Kontrola(o, klouzadlo::textVypoctuSkluzu(stupne, s.f, dt, QLatin1Char(','))).chyby();
            }
        }
    }
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
}

// "+" has no limit: on from 2 to 11,5, just past tg 85°, where no angle
// slides any more, as the sums of the steps reach them.
void TestVypocetSkluzu::velkeSoucinitele()
{
    QStringList chyby;
    // Index 36 is the entry k 200, reached by 36 additions from 0,2.
    double f = soucinitele()[36].f; // 2, the sum of the steps up
    // 190 more coefficients, each sum carrying on the error of the ones before, at the default 200
    // ms.
    for (int k = 205; k <= 1150 && chyby.size() <= 20; k += 5) {
        f = f + 0.05;
        for (int stupne = 5; stupne <= 85; stupne += 5)
            chyby += Kontrola(ocekavani(stupne, { f, k }, 200),
                klouzadlo::textVypoctuSkluzu(stupne, f, 200, QLatin1Char(',')))
                         .chyby();
    }
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
}

// Last digits that only the rounded numbers before them gave, worked out by
// hand: at 45° and f 0,6 the true v = √(4·9,81·sin 45°·0,4) = 3,33148 m/s,
// where √(4·2,775) would give 3,332; at 20° and f 0,1 the true a =
// 9,81·(0,342020 − 0,093969) = 2,43338 m/s², not the 2,4331743 of the rounded
// sine and cosine, and the true FN = 9,8·0,939693 = 9,20899 N, not 9,20906.
void TestVypocetSkluzu::posledniCislice_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("setiny");
    QTest::addColumn<QString>("radek"); // the start of a line
    QTest::addColumn<QString>("konec"); // its true result
    QTest::addColumn<QString>("nikdy");
    QTest::addRow("45°, f 0,6: v") << 45 << 60 << QStringLiteral("v = √( 2as )")
                                   << QStringLiteral(" ≐ 3,331 m/s") << QStringLiteral("3,332");
    QTest::addRow("20°, f 0,1: a") << 20 << 10 << QStringLiteral("a = g·(sin α")
                                   << QStringLiteral(" ≐ 2,433 m/s²") << QStringLiteral("2,4331743");
    QTest::addRow("20°, f 0,1: FN") << 20 << 10 << QStringLiteral("FN = FG·cos α")
                                    << QStringLiteral(" ≐ 9,21 N") << QStringLiteral("9,20906");
}

void TestVypocetSkluzu::posledniCislice()
{
    QFETCH(int, stupne);
    QFETCH(int, setiny);
    QFETCH(QString, radek);
    QFETCH(QString, konec);
    QFETCH(QString, nikdy);
    // Takes the first entry in list order with those hundredths, so f carries that sum's binary
    // error.
    double f = 0.2;
    for (const Soucinitel& s : soucinitele()) {
        if (s.setiny == setiny) {
            f = s.f;
            break;
        }
    }
    QTextDocument dokument;
    dokument.setHtml(klouzadlo::textVypoctuSkluzu(stupne, f, 200, QLatin1Char(',')));
    // Drops the word joiner U+2060 and turns no-break spaces into spaces, so the plain strings in
    // the rows match.
    const QString text = dokument.toPlainText().replace(QChar(0x2060), QString()).replace(QChar(0xa0), ' ');
    // The digits that only the rounded inputs give must appear nowhere in the text.
    QVERIFY2(!text.contains(nikdy), qPrintable(text));
    const QStringList radky = text.split(QLatin1Char('\n'));
    // Finds the first line starting with the given text and demands it end with the true result.
    const auto nalezeny
        = std::find_if(radky.begin(), radky.end(), [&](const QString& r) { return r.startsWith(radek); });
    QVERIFY2(nalezeny != radky.end(), qPrintable(text));
    QVERIFY2(nalezeny->endsWith(konec), qPrintable(*nalezeny));
}

QTEST_MAIN(TestVypocetSkluzu)
#include "test_vypocetskluzu.moc"
