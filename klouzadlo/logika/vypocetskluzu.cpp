// SPDX-License-Identifier: MIT
#include "vypocetskluzu.h"

#include "desetinne.h"
#include "nejmenecislic.h"
#include "pohyb.h"
#include "radekvypoctu.h"
#include "rovina.h"
#include "sazba.h"

#include <cmath>
#include <numbers>

namespace klouzadlo {

namespace {

    using platforma::cele;
    using platforma::cinitel;
    using platforma::cislo;
    using platforma::Desetinne;
    using platforma::jednotka;
    using platforma::mistProPlatna;
    using platforma::odmocnina;
    using platforma::radCisla;
    using platforma::Retez;
    using platforma::rovno;
    using platforma::Smer;
    using platforma::tucne;
    using platforma::Vyraz;

    // Significant digits of sin α, cos α and FN, tried from the fewest: the
    // first count with which the printed forces and acceleration round to the
    // main window's labels is printed.
    constexpr int nejmeneCislic = 4;
    constexpr int nejviceCislic = 12;
    // Places of the labels: forces in N to hundredths, a and tg α to thousandths.
    constexpr int mistSil = 2;
    constexpr int mistZrychleni = 3;
    constexpr int mistTangenty = 3;
    // The critical angle in degrees, and the exact motion's t and v.
    constexpr int mistUhlu = 1;
    constexpr int mistPohybu = 3;
    // Beyond this many steps the animation is not followed (a block that
    // barely slides); the slowest slide the buttons reach takes about 5000.
    constexpr int nejvicKroku = 1000000;
    // A hundredth of a metre is a pixel of the drawing.
    constexpr int mistPoloh = 2;

    const QString newtonu = jednotka(QStringLiteral("N"));
    const QString metru = jednotka(QStringLiteral("m"));
    const QString sekund = jednotka(QStringLiteral("s"));
    const QString ms = jednotka(QStringLiteral("m/s"));
    const QString ms2 = jednotka(QStringLiteral("m/s²"));
    const QString stupnu = QStringLiteral("°");

    const QString alfaI = QStringLiteral("<i>α</i>");
    const QString alfa0 = QStringLiteral("<i>α</i><sub>0</sub>");
    const QString fI = QStringLiteral("<i>f</i>");
    const QString gI = QStringLiteral("<i>g</i>");
    const QString aI = QStringLiteral("<i>a</i>");
    const QString sI = QStringLiteral("<i>s</i>");
    const QString tI = QStringLiteral("<i>t</i>");
    const QString vI = QStringLiteral("<i>v</i>");
    const QString nI = QStringLiteral("<i>n</i>");
    const QString kI = QStringLiteral("<i>k</i>");
    const QString dtI = QStringLiteral("Δ<i>t</i>");
    const QString FG = QStringLiteral("<i>F</i><sub>G</sub>");
    const QString FN = QStringLiteral("<i>F</i><sub>N</sub>");
    const QString F1 = QStringLiteral("<i>F</i><sub>1</sub>");
    const QString Ft = QStringLiteral("<i>F</i><sub>t</sub>");

    bool mensi(const Desetinne& a, const Desetinne& b) { return (a - b).jeZaporne(); }

    // A product of printed numbers, exact, and rounded to `mist` places
    // where it has more. The exact product is printed only where it is the
    // true value itself (pravdive): a product of rounded sines is not, and
    // its digits beyond the rounding would be wrong ones.
    struct Vysledek {
        Desetinne presne;
        Desetinne zaokrouhlene;
        bool zaokrouhleno = false;
        bool pravdive = false;
    };

    Vysledek naMista(const Desetinne& presne, int mist, bool pravdive = false)
    {
        Vysledek v;
        v.presne = presne.bezNul();
        v.pravdive = pravdive;
        v.zaokrouhleno = !pravdive || v.presne.mist() > mist;
        v.zaokrouhlene = v.presne.mist() > mist ? v.presne.naMista(mist, Smer::Nejblizsi) : v.presne;
        return v;
    }

    // Whether a printed number is the true value rounded to its places. The
    // true values come from the real angle and the coefficient the buttons
    // show; the doubles carry them to some 15 digits, far more than printed.
    bool pravda(const Desetinne& vytisteno, double hodnota)
    {
        return vytisteno == Desetinne::zDouble(hodnota, vytisteno.mist(), Smer::Nejblizsi);
    }

    bool pravda(const Vysledek& v, double hodnota) { return v.pravdive || pravda(v.zaokrouhlene, hodnota); }

    // The plane as the solution reads it: the plane's own numbers, which the
    // main window shows, with its labels as decimals and the true values
    // beside them.
    struct Rozbor : StavRoviny {
        Desetinne popisekF1; // the labels, as numbers
        Desetinne popisekFt;
        Desetinne popisekA;
        // The true values, from the real α and the coefficient the buttons
        // show (its hundredths, not the binary sum of the steps).
        double fPravda = 0.0;
        double sinPravda = 0.0;
        double cosPravda = 0.0;
        double aPravda = 0.0;
    };

    Rozbor rozbor(const StavRoviny& rovina)
    {
        Rozbor m;
        static_cast<StavRoviny&>(m) = rovina;
        // The labels hold round(x·10^k) / 10^k; these are their decimals.
        m.popisekF1 = Desetinne::zDouble(silaVNewtonech(m.F1), mistSil, Smer::Nejblizsi);
        m.popisekFt = Desetinne::zDouble(silaVNewtonech(m.Ft), mistSil, Smer::Nejblizsi);
        m.popisekA = Desetinne::zDouble(zobrazeneZrychleni(m.a), mistZrychleni, Smer::Nejblizsi);
        m.fPravda = zobrazenySoucinitel(m.f);
        m.sinPravda = m.alfaStupne == 30 ? 0.5 : std::sin(m.alfa);
        m.cosPravda = m.alfaStupne == 60 ? 0.5 : std::cos(m.alfa);
        m.aPravda = m.klouze ? tihoveZrychleni * (m.sinPravda - m.fPravda * m.cosPravda) : 0.0;
        return m;
    }

    // The printed numbers of the forces and the acceleration.
    struct Zapis {
        Desetinne f;
        Desetinne tiha = Desetinne(98, 1); // 9,8 N
        Desetinne g = Desetinne(981, 2); // 9,81 m/s²
        bool sinPresny = false;
        bool cosPresny = false;
        Desetinne sin;
        Desetinne cos;
        Vysledek Fn;
        Vysledek F1;
        Vysledek Ft; // f·FN from the printed FN
        Vysledek rozdil; // sin α − f·cos α from the printed numbers, rounded to their places
        Vysledek a;
        bool seditF1 = true;
        bool seditFt = true;
        bool seditA = true;
        bool pravdive = true; // every printed result is its true value rounded
    };

    // The printing with `cislic` significant digits of sin α, cos α and FN.
    Zapis zapisCislic(const Rozbor& m, Zapis z, int cislic)
    {
        const double sinus = std::sin(m.alfa);
        const double kosinus = std::cos(m.alfa);
        const Desetinne pul(5, 1);
        int mist = std::max(mistProPlatna(cislic, radCisla(sinus)), mistProPlatna(cislic, radCisla(kosinus)));
        // Near tg α ≈ f the difference sin α − f·cos α keeps its digits
        // only if sin and cos have many places.
        if (m.klouze)
            mist = std::max(mist, mistProPlatna(cislic, radCisla(sinus - m.f * kosinus)));
        z.sin = z.sinPresny ? pul : Desetinne::zDouble(sinus, mist, Smer::Nejblizsi);
        z.cos = z.cosPresny ? pul : Desetinne::zDouble(kosinus, mist, Smer::Nejblizsi);
        const Desetinne fn = z.tiha * z.cos;
        const double fnPravda = tihaBloku / 10 * m.cosPravda; // N
        // A result keeps a digit fewer than the rounded numbers it comes
        // from: their last digits are not its.
        z.Fn = naMista(fn, std::max(mistSil, mistProPlatna(cislic - 1, radCisla(m.Fn / 10))), z.cosPresny);
        z.F1 = naMista(z.tiha * z.sin, mistSil, z.sinPresny);
        z.Ft = naMista(z.f * z.Fn.zaokrouhlene, mistSil, z.Fn.pravdive);
        z.rozdil = naMista(z.sin - z.f * z.cos, mist - 1);
        const Desetinne a = z.g * z.rozdil.zaokrouhlene;
        const double aPravda = m.aPravda;
        // Four significant digits at least, and where those round to
        // another thousandth than a itself (0,40346 ≐ 0,4035 ≐ 0,404), one
        // place more, so that the printed a rounds to the label.
        const Desetinne naTisiciny = Desetinne::zDouble(aPravda, mistZrychleni, Smer::Nejblizsi);
        int mistA = std::max(mistZrychleni, mistProPlatna(nejmeneCislic, radCisla(aPravda)));
        z.a = naMista(a, mistA);
        while (mistA < mistZrychleni + nejmeneCislic
            && !(z.a.zaokrouhlene.naMista(mistZrychleni, Smer::Nejblizsi) == naTisiciny))
            z.a = naMista(a, ++mistA);
        z.seditF1 = z.F1.zaokrouhlene == m.popisekF1;
        z.seditFt = z.Ft.zaokrouhlene == m.popisekFt;
        z.seditA = !m.klouze || naTisiciny == m.popisekA;
        z.pravdive = (z.sinPresny || pravda(z.sin, m.sinPravda))
            && (z.cosPresny || pravda(z.cos, m.cosPravda)) && pravda(z.Fn, fnPravda)
            && pravda(z.F1, tihaBloku / 10 * m.sinPravda) && pravda(z.Ft, m.fPravda * fnPravda)
            && (!m.klouze
                || (pravda(z.rozdil, m.sinPravda - m.fPravda * m.cosPravda) && pravda(z.a, aPravda)));
        return z;
    }

    platforma::ZkouskaCislic zkouska(const Zapis& z)
    {
        platforma::ZkouskaCislic p;
        p.vejdeSe = z.sin.platne() && z.cos.platne() && z.Fn.zaokrouhlene.platne()
            && z.Ft.zaokrouhlene.platne() && z.a.zaokrouhlene.platne();
        // With cos α = ½ exactly, Ft may end on an exact half, which the
        // main window's binary arithmetic shows either way: more digits
        // cannot help, and a note says what the window shows.
        p.sedi = z.seditF1 && (z.seditFt || z.cosPresny) && z.seditA;
        p.pravdiva = z.pravdive;
        return p;
    }

    Zapis vyberZapis(const Rozbor& m)
    {
        Zapis z;
        z.f = Desetinne::zDouble(zobrazenySoucinitel(m.f), 2, Smer::Nejblizsi).bezNul();
        // sin 30° and cos 60° are ½ exactly, whatever the last bit says.
        z.sinPresny = m.alfaStupne == 30;
        z.cosPresny = m.alfaStupne == 60;
        return platforma::nejmeneCislic(nejmeneCislic, nejviceCislic, 1, [&](int cislic, int) {
            const Zapis zapis = zapisCislic(m, z, cislic);
            return std::pair(zapis, zkouska(zapis));
        });
    }

    QString sinus(int stupne) { return QStringLiteral("sin&nbsp;") + QString::number(stupne) + stupnu; }
    QString kosinus(int stupne) { return QStringLiteral("cos&nbsp;") + QString::number(stupne) + stupnu; }

    // "= 1,225 N ≐ 1,23 N" or "= 4,9 N" where the product of the printed
    // numbers is the true value, "≐ 2,54 N" where it is not.
    Vyraz konecSily(const Vysledek& v)
    {
        Vyraz s;
        if (v.pravdive)
            s += QStringLiteral(" = ") + cislo(v.presne) + newtonu;
        if (v.zaokrouhleno)
            s += QStringLiteral(" ≐ ") + cislo(v.zaokrouhlene) + newtonu;
        return s;
    }

    // Why the main window shows another hundredth than the printed line
    // rounds to: its binary numbers land a hair beside the printed half.
    Vyraz jinakNaOkne(const QString& sila, const Vysledek& v, const Desetinne& popisek)
    {
        if (popisek == v.zaokrouhlene)
            return {};
        const bool niz = mensi(popisek, v.presne);
        return QStringLiteral(" Hlavní okno ukazuje ") + sila + QStringLiteral(" = ") + cislo(popisek)
            + newtonu + QStringLiteral(": počítá ve dvojkové soustavě, kde mu vyjde nepatrně ")
            + (niz ? QStringLiteral("méně") : QStringLiteral("více")) + QStringLiteral(" než ")
            + cislo(v.presne) + newtonu + QStringLiteral(", a tak zaokrouhlí ")
            + (niz ? QStringLiteral("dolů.") : QStringLiteral("nahoru."));
    }

    // "po n = 4 krocích (t = 0,8 s): s = ½·a·Δt²·4·6 = … m ≐ … m"
    struct Krok {
        int n = 0;
        Desetinne t; // s
        Desetinne s; // m, exact from the printed a and Δt
        Desetinne naPixely; // to hundredths of a metre
    };

    Krok krok(int n, const Desetinne& a, const Desetinne& delta)
    {
        Krok k;
        k.n = n;
        k.t = (Desetinne::cele(n) * delta).bezNul();
        k.s = (Desetinne(5, 1) * a * delta * delta * Desetinne::cele(n) * Desetinne::cele(n + 2)).bezNul();
        k.naPixely = k.s.naMista(mistPoloh, Smer::Nejblizsi);
        return k;
    }

    Vyraz radekKroku(const Krok& k, const Desetinne& a, const Desetinne& delta)
    {
        const QString kroku = k.n == 1 ? QStringLiteral(" kroku") : QStringLiteral(" krocích");
        // a is rounded, and so is every product of it.
        return QStringLiteral("po ") + nI + QStringLiteral(" = ") + cele(k.n) + kroku + QStringLiteral(" (")
            + tI + QStringLiteral(" = ") + cislo(k.t) + sekund + QStringLiteral("): ") + sI
            + QStringLiteral(" ≐ ½·") + cislo(a) + QStringLiteral("·") + cislo(delta) + QStringLiteral("²·")
            + cele(k.n) + QStringLiteral("·") + cele(k.n + 2) + QStringLiteral(" ≐ ") + cislo(k.naPixely)
            + metru;
    }

    // Whether the printed steps agree with the animation: the step n is
    // drawn, the step n + 1 is past the foot (n = 0: the first is past it).
    bool krokySedi(int n, const Desetinne& a, const Desetinne& delta)
    {
        const Desetinne paty = Desetinne::cele(startovniPoloha / pixeluNaMetr);
        const bool posledniNaRovine = n == 0 || !mensi(paty, krok(n, a, delta).naPixely);
        return posledniNaRovine && mensi(paty, krok(n + 1, a, delta).naPixely);
    }

    void zadani(platforma::Vypocet& vypocet, const Rozbor& m, const Zapis& z, const Desetinne& delta)
    {
        vypocet.odstavec(tucne(QStringLiteral("Zadáno: ")) + alfaI + QStringLiteral(" = ")
            + cele(m.alfaStupne) + stupnu + QStringLiteral(", ") + fI + QStringLiteral(" = ") + cislo(z.f)
            + QStringLiteral(", krok animace ") + dtI + QStringLiteral(" = ") + cislo(delta) + sekund
            + QStringLiteral("; těleso o hmotnosti 1&nbsp;kg, jeho tíha ") + FG + QStringLiteral(" = ")
            + cislo(z.tiha) + newtonu + QStringLiteral(", se kterou počítá hlavní okno; ") + gI
            + QStringLiteral(" = ") + cislo(z.g) + ms2 + QStringLiteral("; k patě roviny je ") + sI
            + QStringLiteral(" = ") + cele(startovniPoloha / pixeluNaMetr) + metru + QStringLiteral("."));
    }

    // tg α with as many places as it takes to stand clear of f.
    Desetinne tangenta(const Rozbor& m, const Zapis& z)
    {
        Desetinne tgZ = Desetinne::cele(1);
        if (m.alfaStupne == 45)
            return tgZ;
        const double tg = tan(m.alfa);
        for (int mist = mistTangenty; mist <= 15; ++mist) {
            tgZ = Desetinne::zDouble(tg, mist, Smer::Nejblizsi);
            if (m.klouze ? mensi(z.f, tgZ) : mensi(tgZ, z.f))
                break;
        }
        return tgZ;
    }

    // The critical angle, with as many places as it takes to stand clear of α.
    Desetinne mezniUhel(const Rozbor& m, const Zapis& z)
    {
        Desetinne uhel = Desetinne::cele(45);
        if (z.f == Desetinne::cele(1))
            return uhel;
        const double stupne = std::atan(z.f.priblizne()) * 180.0 / std::numbers::pi;
        for (int mist = mistUhlu; mist <= 12; ++mist) {
            uhel = Desetinne::zDouble(stupne, mist, Smer::Nejblizsi);
            if (!(uhel == Desetinne::cele(m.alfaStupne)))
                break;
        }
        return uhel;
    }

    void rozjedeSe(platforma::Vypocet& vypocet, const Rozbor& m, const Zapis& z)
    {
        vypocet.nadpis(QStringLiteral("Rozjede se těleso?"));
        vypocet.odstavec(QStringLiteral("Těleso se rozjede, když složka tíhy podél roviny ") + F1
            + QStringLiteral(" = ") + FG + QStringLiteral("·sin&nbsp;") + alfaI
            + QStringLiteral(" přemůže největší třecí sílu ") + fI + QStringLiteral("·") + FN
            + QStringLiteral(" = ") + fI + QStringLiteral("·") + FG + QStringLiteral("·cos&nbsp;") + alfaI
            + QStringLiteral(", tedy když tg&nbsp;") + alfaI + QStringLiteral(" > ") + fI
            + QStringLiteral(":"));

        const bool tgPresny = m.alfaStupne == 45;
        const Desetinne tgZ = tangenta(m, z);
        const Vyraz tgA = QStringLiteral("tg&nbsp;") + alfaI + QStringLiteral(" = tg&nbsp;")
            + cele(m.alfaStupne) + stupnu + rovno(tgPresny) + cislo(tgZ);
        const QString vztah = m.klouze ? QStringLiteral(" > ") : QStringLiteral(" ≤ ");
        Vyraz radek = tgA + vztah + fI + QStringLiteral(" = ") + cislo(z.f);
        radek += m.klouze ? QStringLiteral(", takže těleso klouže.")
                          : QStringLiteral(", takže těleso zůstane v klidu.");
        vypocet.vzorec(radek);
        if (tgPresny && (m.klouze == mensi(z.f, tgZ)) == false) {
            vypocet.odstavec(QStringLiteral("Program počítá ve dvojkové soustavě, kde mu tg&nbsp;") + alfaI
                + QStringLiteral(" vyjde nepatrně ")
                + (m.klouze ? QStringLiteral("větší než ") : QStringLiteral("menší než ")) + fI
                + QStringLiteral(", a podle toho těleso ")
                + (m.klouze ? QStringLiteral("klouže.") : QStringLiteral("zůstane v klidu.")));
        }

        const bool uhelPresny = z.f == Desetinne::cele(1);
        const Desetinne uhel = mezniUhel(m, z);
        const bool vetsi = mensi(uhel, Desetinne::cele(m.alfaStupne));
        vypocet.vzorec(QStringLiteral("Mezní úhel: ") + alfa0 + QStringLiteral(" = arctg&nbsp;") + fI
            + QStringLiteral(" = arctg&nbsp;") + cislo(z.f) + rovno(uhelPresny) + cislo(uhel) + stupnu
            + QStringLiteral("; ") + alfaI + QStringLiteral(" = ") + cele(m.alfaStupne) + stupnu
            + (vetsi ? QStringLiteral(" > ") : QStringLiteral(" ≤ ")) + alfa0 + QStringLiteral("."));
    }

    void sily(platforma::Vypocet& vypocet, const Rozbor& m, const Zapis& z)
    {
        vypocet.nadpis(QStringLiteral("Síly"));
        vypocet.vzorec(Retez(FN)
                           .dal(true, FG + QStringLiteral("·cos&nbsp;") + alfaI)
                           .dal(true, cislo(z.tiha) + QStringLiteral("·") + kosinus(m.alfaStupne))
                           .dal(z.cosPresny, cislo(z.tiha) + QStringLiteral("·") + cislo(z.cos))
            + konecSily(z.Fn));
        vypocet.vzorec(Retez(F1)
                           .dal(true, FG + QStringLiteral("·sin&nbsp;") + alfaI)
                           .dal(true, cislo(z.tiha) + QStringLiteral("·") + sinus(m.alfaStupne))
                           .dal(z.sinPresny, cislo(z.tiha) + QStringLiteral("·") + cislo(z.sin))
            + konecSily(z.F1));
        const Vyraz treni = Retez(Ft)
                                .dal(true, fI + QStringLiteral("·") + FN)
                                .dal(z.Fn.pravdive && !z.Fn.zaokrouhleno,
                                    cislo(z.f) + QStringLiteral("·") + cislo(z.Fn.zaokrouhlene))
            + konecSily(z.Ft);
        const Vyraz vOkne = z.seditF1 ? cislo(z.F1.zaokrouhlene) : cislo(m.popisekF1);
        // Where the main window shows another hundredth, the note after the
        // sentence says which and why, and the sentence does not claim it.
        const Vyraz poznamky = jinakNaOkne(Ft, z.Ft, m.popisekFt) + jinakNaOkne(F1, z.F1, m.popisekF1);
        if (m.klouze) {
            vypocet.odstavec(QStringLiteral("Těleso klouže, a tak ho brzdí třecí síla ") + treni
                + QStringLiteral(", největší, jakou tření může dát")
                + (z.seditFt ? QStringLiteral("; tu ukazuje i hlavní okno") : QString())
                + QStringLiteral(", a protože ") + F1 + QStringLiteral(" je větší, těleso zrychluje.")
                + poznamky);
        } else {
            vypocet.odstavec(QStringLiteral("Těleso je v klidu, a tak ho drží třecí síla stejně velká jako ")
                + F1 + QStringLiteral(", tedy ") + vOkne + newtonu + QStringLiteral("; ")
                + (z.seditFt ? QStringLiteral("hlavní okno ukazuje ") + treni
                            + QStringLiteral(", nejvíc, co tření může dát.")
                             : QStringLiteral("tření může dát nejvýš ") + treni + QStringLiteral("."))
                + poznamky);
        }
    }

    void zrychleniBloku(platforma::Vypocet& vypocet, const Rozbor& m, const Zapis& z)
    {
        vypocet.nadpis(QStringLiteral("Zrychlení"));
        if (!m.klouze) {
            vypocet.odstavec(QStringLiteral("Tření těleso udrží, takže ") + aI + QStringLiteral(" = 0") + ms2
                + QStringLiteral(" jako v hlavním okně. (Vzorec ") + aI + QStringLiteral(" = ") + gI
                + QStringLiteral("·(sin&nbsp;") + alfaI + QStringLiteral(" − ") + fI
                + QStringLiteral("·cos&nbsp;") + alfaI
                + QStringLiteral(") platí jen pro klouzající těleso.)"));
            return;
        }
        // sin α and cos α are never both exact here.
        const bool presne = z.sinPresny && z.cosPresny;
        vypocet.vzorec(Retez(aI)
                           .dal(true,
                               gI + QStringLiteral("·(sin&nbsp;") + alfaI + QStringLiteral(" − ") + fI
                                   + QStringLiteral("·cos&nbsp;") + alfaI + QStringLiteral(")"))
                           .dal(presne,
                               cislo(z.g) + QStringLiteral("·(") + cislo(z.sin) + QStringLiteral(" − ")
                                   + cislo(z.f) + QStringLiteral("·") + cislo(z.cos) + QStringLiteral(")"))
                           .dal(!z.rozdil.zaokrouhleno,
                               cislo(z.g) + QStringLiteral("·") + cinitel(z.rozdil.zaokrouhlene))
                           .dal(!z.a.zaokrouhleno, tucne(cislo(z.a.zaokrouhlene) + ms2)));
        if (z.a.zaokrouhlene.mist() > mistZrychleni) {
            vypocet.odstavec(QStringLiteral("Hlavní okno ukazuje ") + aI + QStringLiteral(" na tisíciny: ")
                + cislo(m.popisekA) + ms2 + QStringLiteral("."));
        }
    }

    // The exact motion from rest over the 2 m. Its a is the printed one
    // unless t or v need more of its places to come out as the true values
    // do; the quotient and the product keep as many digits as it takes.
    struct Dojezd {
        Desetinne a;
        Desetinne podil; // 2s / a, rounded
        Desetinne t;
        Desetinne soucin; // 2as, rounded
        Desetinne v;
    };

    int platnychCislic(const Desetinne& x) { return x.mist() + x.rad() + 1; }

    Dojezd dojezd(const Rozbor& m, const Desetinne& aVytistene)
    {
        const double dveS = 2.0 * startovniPoloha / pixeluNaMetr;
        const Desetinne dveSD = Desetinne::cele(2 * startovniPoloha / pixeluNaMetr);
        const double podilPravda = dveS / m.aPravda;
        const double soucinPravda = dveS * m.aPravda;
        Dojezd d;
        for (int mist = aVytistene.mist(); mist <= nejviceCislic; ++mist) {
            d.a = mist == aVytistene.mist() ? aVytistene
                                            : Desetinne::zDouble(m.aPravda, mist, Smer::Nejblizsi);
            bool tPlati = false;
            bool vPlati = false;
            for (int platna = platnychCislic(d.a) + 1; platna >= 3 && !tPlati; --platna) {
                d.podil = Desetinne::podil(
                    dveSD, d.a, mistProPlatna(platna, radCisla(podilPravda)), Smer::Nejblizsi);
                d.t = Desetinne::odmocnina(d.podil, mistPohybu, Smer::Nejblizsi);
                tPlati = pravda(d.podil, podilPravda) && pravda(d.t, std::sqrt(podilPravda));
            }
            const Desetinne soucin = (dveSD * d.a).bezNul();
            for (int platna = platnychCislic(d.a); platna >= 3 && !vPlati; --platna) {
                d.soucin = soucin.naMista(
                    std::min(soucin.mist(), mistProPlatna(platna, radCisla(soucinPravda))), Smer::Nejblizsi);
                d.v = Desetinne::odmocnina(d.soucin, mistPohybu, Smer::Nejblizsi);
                vPlati = pravda(d.soucin, soucinPravda) && pravda(d.v, std::sqrt(soucinPravda));
            }
            if (tPlati && vPlati)
                break;
        }
        return d;
    }

    void presnyPohyb(platforma::Vypocet& vypocet, const Zapis& z, const Dojezd& d)
    {
        const Desetinne& a = d.a;
        const Vyraz draha = cele(startovniPoloha / pixeluNaMetr);
        vypocet.nadpis(QStringLiteral("Přesný pohyb k patě roviny"));
        vypocet.odstavec(QStringLiteral("Z klidu rovnoměrně zrychleným pohybem po dráze ") + sI
            + QStringLiteral(" = ") + draha + metru + QStringLiteral(":"));
        if (!(a == z.a.zaokrouhlene)) {
            vypocet.odstavec(QStringLiteral("Aby vyšla správně i poslední místa, počítáme tu s přesnějším ")
                + aI + QStringLiteral(" ≐ ") + cislo(a) + ms2 + QStringLiteral(":"));
        }
        // a is rounded, so nothing after it is exact.
        vypocet.vzorec(
            Retez(tI)
                .dal(true, odmocnina(QStringLiteral("2") + sI + QStringLiteral(" / ") + aI))
                .dal(false, odmocnina(QStringLiteral("2·") + draha + QStringLiteral(" / ") + cislo(a)))
                .dal(false, odmocnina(cislo(d.podil)))
                .dal(false, tucne(cislo(d.t) + sekund)));
        vypocet.vzorec(
            Retez(vI)
                .dal(true, odmocnina(QStringLiteral("2") + aI + sI))
                .dal(false, odmocnina(QStringLiteral("2·") + cislo(a) + QStringLiteral("·") + draha))
                .dal(false, odmocnina(cislo(d.soucin)))
                .dal(false, tucne(cislo(d.v) + ms)));
    }

    // The number of steps the animation draws, by its own step rule; -1 beyond nejvicKroku.
    int vykreslenychKroku(double a, int dt)
    {
        StavPohybu stav;
        for (int n = 0; n < nejvicKroku; ++n) {
            stav = dalsiKrok(stav, a, dt);
            if (!naRovine(stav.poloha))
                return n;
        }
        return -1;
    }

    // The exact motion at the last step drawn and the steps' lead, to
    // centimetres as the steps are.
    struct Srovnani {
        Desetinne presna; // ½at²
        Desetinne naskok; // aΔt·t
    };

    Srovnani srovnani(const Krok& posledni, const Desetinne& a, const Desetinne& delta)
    {
        return { (Desetinne(5, 1) * a * posledni.t * posledni.t).naMista(mistPoloh, Smer::Nejblizsi),
            (a * delta * posledni.t).naMista(mistPoloh, Smer::Nejblizsi) };
    }

    // Whether the steps' distances printed with this a are the true ones rounded.
    bool krokyPravdive(const Rozbor& m, int n, const Desetinne& a, const Desetinne& delta)
    {
        const double d = delta.priblizne();
        const auto draha = [&](int k) { return 0.5 * m.aPravda * d * d * k * (k + 2); };
        if (!pravda(krok(n + 1, a, delta).naPixely, draha(n + 1)))
            return false;
        if (n == 0)
            return true;
        const Krok posledni = krok(n, a, delta);
        const Srovnani sr = srovnani(posledni, a, delta);
        const double t = posledni.t.priblizne();
        return pravda(posledni.naPixely, draha(n)) && pravda(sr.presna, 0.5 * m.aPravda * t * t)
            && pravda(sr.naskok, m.aPravda * d * t);
    }

    // How the animation steps: the rule that its lines follow.
    Vyraz pravidloKroku()
    {
        return QStringLiteral("Animace počítá po krocích ") + dtI
            + QStringLiteral(": každý krok přidá k rychlosti ") + aI + QStringLiteral("·") + dtI
            + QStringLiteral(" a ujede tolik, kolik by ujel rovnoměrně zrychlený pohyb, který by už na "
                             "začátku kroku měl rychlost ")
            + vI + QStringLiteral(", jakou má až na jeho konci, tedy ") + vI + QStringLiteral("·") + dtI
            + QStringLiteral(" + ½·") + aI + QStringLiteral("·") + dtI + QStringLiteral("². Po ") + kI
            + QStringLiteral(" krocích je ") + vI + QStringLiteral(" = ") + kI + QStringLiteral("·") + aI
            + QStringLiteral("·") + dtI + QStringLiteral(", takže po ") + nI + QStringLiteral(" krocích je ")
            + sI + QStringLiteral(" = ½·") + aI + QStringLiteral("·") + dtI + QStringLiteral("²·") + nI
            + QStringLiteral("·(") + nI
            + QStringLiteral(" + 2). Těleso se kreslí, dokud dráha zaokrouhlená na centimetry (1&nbsp;cm je "
                             "1&nbsp;pixel) nepřesáhne ")
            + cele(startovniPoloha / pixeluNaMetr) + metru + QStringLiteral(".");
    }

    // The a of the steps: the printed a, unless the steps lie so close to
    // the foot that it needs more places to decide as the animation
    // decides, or the distances need them to come out as the true ones do.
    Desetinne zrychleniKroku(const Rozbor& m, int n, const Desetinne& aPohybu, const Desetinne& delta)
    {
        Desetinne a = aPohybu;
        for (int mist = a.mist() + 1;
             !(krokySedi(n, a, delta) && krokyPravdive(m, n, a, delta)) && mist <= nejviceCislic; ++mist)
            a = Desetinne::zDouble(m.aPravda, mist, Smer::Nejblizsi);
        return a;
    }

    // The exact motion at the last step drawn against the steps, and when
    // the block reaches the foot.
    Vyraz srovnaniKroku(const Krok& posledni, const Krok& za, const Desetinne& aKroku, const Desetinne& delta,
        const Dojezd& d)
    {
        const Srovnani sr = srovnani(posledni, aKroku, delta);
        return QStringLiteral("Přesný pohyb by za ") + tI + QStringLiteral(" = ") + cislo(posledni.t) + sekund
            + QStringLiteral(" ujel jen ½·") + aI + QStringLiteral("·") + tI + QStringLiteral("² ≐ ½·")
            + cislo(aKroku) + QStringLiteral("·") + cislo(posledni.t) + QStringLiteral("² ≐ ")
            + cislo(sr.presna) + metru + QStringLiteral("; kroky ho předbíhají o ") + aI + QStringLiteral("·")
            + dtI + QStringLiteral("·") + tI + QStringLiteral(" ≐ ") + cislo(aKroku) + QStringLiteral("·")
            + cislo(delta) + QStringLiteral("·") + cislo(posledni.t) + QStringLiteral(" ≐ ")
            + cislo(sr.naskok) + metru + QStringLiteral(". K patě dojede přesně za ") + tI + rovno(false)
            + cislo(d.t) + sekund + QStringLiteral(", animace ukáže poslední krok v čase ")
            + cislo(posledni.t) + sekund + QStringLiteral(" a za patu se dostane v čase ") + cislo(za.t)
            + sekund + QStringLiteral(".");
    }

    void krokyAnimace(
        platforma::Vypocet& vypocet, const Rozbor& m, const Zapis& z, const Desetinne& delta, const Dojezd& d)
    {
        vypocet.nadpis(
            QStringLiteral("Kroky animace s ") + dtI + QStringLiteral(" = ") + cislo(delta) + sekund);
        if (!m.klouze) {
            vypocet.odstavec(
                QStringLiteral("Těleso zůstane v klidu, a tak animace po Startu žádný krok neudělá."));
            return;
        }
        vypocet.odstavec(pravidloKroku());
        const int n = vykreslenychKroku(m.a, m.dt);
        if (n < 0) {
            vypocet.odstavec(
                QStringLiteral("Těleso klouže tak pomalu, že by animace potřebovala víc než milion kroků."));
            return;
        }
        const Desetinne aPohybu = d.a.platne() && d.a.mist() > 0 ? d.a : z.a.zaokrouhlene;
        const bool uPaty = !krokySedi(n, aPohybu, delta);
        const Desetinne aKroku = zrychleniKroku(m, n, aPohybu, delta);
        if (!(aKroku == aPohybu)) {
            vypocet.odstavec(
                (uPaty ? QStringLiteral("Kroky tu leží těsně u paty, a tak počítáme s přesnějším ")
                       : QStringLiteral("Aby vyšla správně i poslední místa, počítáme tu s přesnějším "))
                + aI + QStringLiteral(" ≐ ") + cislo(aKroku) + ms2 + QStringLiteral(":"));
        }
        const Desetinne paty = Desetinne::cele(startovniPoloha / pixeluNaMetr);
        const Krok za = krok(n + 1, aKroku, delta);
        if (n == 0) {
            vypocet.vzorec(radekKroku(za, aKroku, delta) + QStringLiteral(" > ") + cislo(paty) + metru
                + QStringLiteral(", těleso je za patou roviny."));
            vypocet.odstavec(
                QStringLiteral("Už první krok dostane těleso za patu roviny, a tak animace žádný krok "
                               "nenakreslí; menší ")
                + dtI
                + QStringLiteral(" (Možnosti → Nastavení dt) ukáže pohyb po krocích. Přesný pohyb dojede k "
                                 "patě za ")
                + tI + rovno(false) + cislo(d.t) + sekund + QStringLiteral("."));
            return;
        }
        const Krok posledni = krok(n, aKroku, delta);
        vypocet.vzorec(radekKroku(posledni, aKroku, delta) + QStringLiteral(" ≤ ") + cislo(paty) + metru
            + QStringLiteral(", poslední nakreslený krok;"));
        vypocet.vzorec(radekKroku(za, aKroku, delta) + QStringLiteral(" > ") + cislo(paty) + metru
            + QStringLiteral(", těleso je za patou roviny."));
        vypocet.odstavec(srovnaniKroku(posledni, za, aKroku, delta, d));
    }

} // namespace

QString textVypoctuSkluzu(int alfaStupne, double f, int dt, QChar oddelovac)
{
    return textVypoctuSkluzu(stavRoviny(alfaStupne, f, dt), oddelovac);
}

QString textVypoctuSkluzu(const StavRoviny& rovina, QChar oddelovac)
{
    const Rozbor m = rozbor(rovina);
    const Zapis z = vyberZapis(m);
    const Desetinne delta = Desetinne(m.dt, 3).bezNul();
    platforma::Vypocet vypocet;
    vypocet.titulek(QStringLiteral("Těleso na nakloněné rovině"));
    zadani(vypocet, m, z, delta);
    rozjedeSe(vypocet, m, z);
    sily(vypocet, m, z);
    zrychleniBloku(vypocet, m, z);
    if (m.klouze) {
        const Dojezd d = dojezd(m, z.a.zaokrouhlene);
        presnyPohyb(vypocet, z, d);
        krokyAnimace(vypocet, m, z, delta, d);
    } else {
        krokyAnimace(vypocet, m, z, delta, Dojezd());
    }
    return platforma::sazbaVypoctu(vypocet, oddelovac);
}

} // namespace klouzadlo
