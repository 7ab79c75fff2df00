// SPDX-License-Identifier: MIT
#include "vypocet.h"

#include "bodovani.h"

#include <cmath>

// &#8288; (word joiner) after a slash keeps a unit such as m/s on one line.

namespace serpentik {

namespace {

    // Builds the text; every number goes through one of the formatters so that
    // the separator and the places are the same everywhere.
    class Tabule {
    public:
        explicit Tabule(QChar oddelovac)
            : m_oddelovac(oddelovac)
        {
        }

        QString rychlost(double kmh) const { return platforma::pevnyFormat(kmh, 1, m_oddelovac); }
        QString cinitel(double x) const { return platforma::pevnyFormat(x, 3, m_oddelovac); }
        QString obecne(double x) const { return platforma::obecnyFormat(x, m_oddelovac); }
        QString cas(double t) const
        {
            return platforma::obecnyFormat(platforma::zaokrouhliNa(t, 2), m_oddelovac);
        }
        QString cele(double x) const { return platforma::celeCislo(platforma::zaokrouhli(x)); }

        void nadpis(const QString& text)
        {
            m_html += QStringLiteral("<h3>") + text + QStringLiteral("</h3>");
        }
        void odstavec(const QString& text)
        {
            m_html += QStringLiteral("<p>") + text + QStringLiteral("</p>");
        }
        void vzorec(const QString& text)
        {
            m_html += QStringLiteral("<p style=\"margin-left:24px\">") + text + QStringLiteral("</p>");
        }
        void pridej(const QString& html) { m_html += html; }
        QString html() const { return m_html; }

    private:
        QChar m_oddelovac;
        QString m_html;
    };

    const QString vMax = QStringLiteral("<i>v</i><sub>max</sub>");
    const QString vMin = QStringLiteral("<i>v</i><sub>min</sub>");
    const QString tgB = QStringLiteral("tg&nbsp;β");
    const QString tgAbsB = QStringLiteral("tg&nbsp;|β|");
    const QString rg = QStringLiteral("<i>r</i>·<i>g</i>");
    const QString fI = QStringLiteral("<i>f</i>");

    QString tucne(const QString& text) { return QStringLiteral("<b>") + text + QStringLiteral("</b>"); }

    QString odmocnina(const QString& uvnitr)
    {
        return QStringLiteral("√(&nbsp;") + uvnitr + QStringLiteral("&nbsp;)");
    }

    // "v² ≐ q m²/s², v ≐ x m/s ≐ y km/h" for a limit that has a root.
    // The formula of a limit: v = √(r·g·(tg β ± f) / (1 ∓ f·tg β)).
    QString vzorecMeze(const QString& v, const QString& nahore, const QString& dole)
    {
        return v + QStringLiteral(" = ")
            + odmocnina(rg + QStringLiteral("·(") + tgB + QStringLiteral(" ") + nahore + QStringLiteral(" ")
                + fI + QStringLiteral(") / (1 ") + dole + QStringLiteral(" ") + fI + QStringLiteral("·") + tgB
                + QStringLiteral(")"));
    }

    // "v = <b>… km/h</b>." closing a special case.
    QString meznaRychlost(const Tabule& t, const QString& v, const KrokyMeze& m)
    {
        return v + QStringLiteral(" = ") + tucne(t.rychlost(m.kmh) + QStringLiteral(" km/h"))
            + QStringLiteral(".");
    }

    void vysledek(Tabule& t, const QString& v, const KrokyMeze& m)
    {
        t.vzorec(v + QStringLiteral("<sup>2</sup> ≐ ") + t.rychlost(m.kvadrat)
            + QStringLiteral(" m²/s²,&nbsp;&nbsp; ") + v + QStringLiteral(" ≐ ") + t.rychlost(m.ms)
            + QStringLiteral(" m/s ≐ ") + tucne(t.rychlost(m.kmh) + QStringLiteral(" km/h"))
            + QStringLiteral(" (tabule ji usekne na celé km/h: ")
            + t.cele(static_cast<double>(platforma::orizni(m.kmh))) + QStringLiteral(")"));
    }

    // The limit's formula with the curve's numbers put in, and then with its
    // numerator (tg β ± f) and denominator (1 ∓ f·tg β) worked out.
    void dosazeni(Tabule& t, const ReseniZatacky& z, const KrokyMeze& m, const QString& v,
        const QString& znamenkoCitatele, const QString& znamenkoJmenovatele)
    {
        t.vzorec(v + QStringLiteral(" = ")
            + odmocnina(t.obecne(z.r) + QStringLiteral("·") + t.obecne(tihoveZrychleni) + QStringLiteral("·(")
                + t.cinitel(z.tg) + QStringLiteral(" ") + znamenkoCitatele + QStringLiteral(" ")
                + t.obecne(z.f) + QStringLiteral(") / (1 ") + znamenkoJmenovatele + QStringLiteral(" ")
                + t.obecne(z.f) + QStringLiteral("·") + t.cinitel(z.tg) + QStringLiteral(")"))
            + QStringLiteral(" ≐ ")
            + odmocnina(t.obecne(platforma::zaokrouhliNa(z.rg, 2)) + QStringLiteral("·")
                + t.cinitel(m.citatel) + QStringLiteral(" / ") + t.cinitel(m.jmenovatel)));
    }

    void nejvyssiRychlost(Tabule& t, const ReseniZatacky& z)
    {
        const KrokyMeze& m = z.vmax;
        t.nadpis(QStringLiteral("Nejvyšší bezpečná rychlost ") + vMax);
        if (z.sklonVen()) {
            t.odstavec(QStringLiteral("Silnice je skloněná ven (β = ") + t.cele(z.stupne)
                + QStringLiteral("°). Složka tíhy táhne auto ze zatáčky ven, takže tření musí dodat "
                                 "dostředivou sílu a ještě přemoct tuto složku. Počítáme s úhlem |β| = ")
                + t.cele(-z.stupne) + QStringLiteral("°:"));
            t.vzorec(vMax + QStringLiteral(" = ")
                + odmocnina(rg + QStringLiteral("·(") + fI + QStringLiteral(" − ") + tgAbsB
                    + QStringLiteral(") / (1 + ") + fI + QStringLiteral("·") + tgAbsB + QStringLiteral(")")));
            const QString cisla = odmocnina(t.obecne(z.r) + QStringLiteral("·") + t.obecne(tihoveZrychleni)
                + QStringLiteral("·(") + t.obecne(z.f) + QStringLiteral(" − ") + t.cinitel(z.tg)
                + QStringLiteral(") / (1 + ") + t.obecne(z.f) + QStringLiteral("·") + t.cinitel(z.tg)
                + QStringLiteral(")"));
            t.vzorec(vMax + QStringLiteral(" = ") + cisla + QStringLiteral(" ≐ ")
                + odmocnina(t.obecne(platforma::zaokrouhliNa(z.rg, 2)) + QStringLiteral("·")
                    + t.cinitel(m.citatel) + QStringLiteral(" / ") + t.cinitel(m.jmenovatel)));
            if (m.druh == DruhMeze::Nesjizdna) {
                t.odstavec(fI + QStringLiteral(" ≤ ") + tgAbsB
                    + QStringLiteral(": tření neudrží auto ani v klidu, "
                                     "zatáčka se nedá projet žádnou rychlostí, ")
                    + vMax + QStringLiteral(" = ") + tucne(QStringLiteral("0 km/h")) + QStringLiteral("."));
                return;
            }
            vysledek(t, vMax, m);
            return;
        }

        t.odstavec(
            QStringLiteral("Při nejvyšší rychlosti se auto snaží vyletět ven; tření působí dovnitř zatáčky "
                           "a spolu se šikmou silnicí dodává dostředivou sílu:"));
        t.vzorec(vzorecMeze(vMax, QStringLiteral("+"), QStringLiteral("−")));
        if (m.druh == DruhMeze::BezOmezeni) {
            t.odstavec(fI + QStringLiteral("·") + tgB + QStringLiteral(" = ") + t.obecne(z.f)
                + QStringLiteral("·") + t.cinitel(z.tg) + QStringLiteral(" ≐ ") + t.cinitel(z.f * z.tg)
                + QStringLiteral(" ≥ 1, takže jmenovatel 1 − ") + fI + QStringLiteral("·") + tgB
                + QStringLiteral(" ≐ ") + t.cinitel(m.jmenovatel)
                + QStringLiteral(" není kladný. Tření a klopení udrží auto v zatáčce při jakkoli vysoké "
                                 "rychlosti: horní mez není. Hra počítá s nejvyšší rychlostí, kterou lze "
                                 "zadat: ")
                + meznaRychlost(t, vMax, m));
            return;
        }
        dosazeni(t, z, m, vMax, QStringLiteral("+"), QStringLiteral("−"));
        vysledek(t, vMax, m);
    }

    void nejnizsiRychlost(Tabule& t, const ReseniZatacky& z)
    {
        const KrokyMeze& m = z.vmin;
        t.nadpis(QStringLiteral("Nejnižší bezpečná rychlost ") + vMin);
        if (m.druh == DruhMeze::SklonVen) {
            t.odstavec(
                QStringLiteral("Na silnici skloněné ven nic netáhne auto dovnitř zatáčky, takže dovnitř "
                               "nesklouzne při žádné rychlosti: ")
                + meznaRychlost(t, vMin, m));
            return;
        }
        t.odstavec(
            QStringLiteral("Při nízké rychlosti auto sjíždí po šikmé silnici dovnitř; tření působí ven "
                           "zatáčky a brání mu v tom:"));
        t.vzorec(vzorecMeze(vMin, QStringLiteral("−"), QStringLiteral("+")));
        if (m.druh == DruhMeze::Nulova) {
            t.odstavec(tgB + QStringLiteral(" ≐ ") + t.cinitel(z.tg) + QStringLiteral(" ≤ ") + fI
                + QStringLiteral(" = ") + t.obecne(z.f) + QStringLiteral(", takže čitatel ") + tgB
                + QStringLiteral(" − ") + fI + QStringLiteral(" ≐ ") + t.cinitel(m.citatel)
                + QStringLiteral(" není kladný. Tření udrží auto na klopené silnici i v klidu, dovnitř "
                                 "nesklouzne při žádné rychlosti: ")
                + meznaRychlost(t, vMin, m));
            return;
        }
        dosazeni(t, z, m, vMin, QStringLiteral("−"), QStringLiteral("+"));
        vysledek(t, vMin, m);
    }

    void casyHracu(Tabule& t, const ReseniZatacky& z, const QList<JizdaHrace>& jizdy)
    {
        t.nadpis(QStringLiteral("Čas v zatáčce"));
        const bool strop = casSeStropem(z.vmax.kmh);
        const QString citatel
            = strop ? QStringLiteral("1800") : QStringLiteral("5·") + t.rychlost(z.vmax.kmh);
        if (strop)
            t.odstavec(QStringLiteral("Kdo jede v bezpečném rozmezí, dostane čas <i>t</i> = 1800 / <i>v</i> "
                                      "(<i>v</i> v km/h), protože 5·")
                + vMax + QStringLiteral(" ≥ 1800. Čím rychleji, tím kratší čas."));
        else
            t.odstavec(QStringLiteral("Kdo jede v bezpečném rozmezí, dostane čas <i>t</i> = 5·") + vMax
                + QStringLiteral(" / <i>v</i> (obě rychlosti v km/h). Čím blíž k ") + vMax
                + QStringLiteral(", tím kratší čas; přesně při ") + vMax + QStringLiteral(" je to 5."));
        if (jizdy.isEmpty())
            return;
        t.pridej(QStringLiteral("<ul>"));
        for (const JizdaHrace& jizda : jizdy) {
            QString radek = tucne(jizda.jmeno.toHtmlEscaped()) + QStringLiteral(": ");
            const QString v
                = QStringLiteral("<i>v</i> = ") + t.cele(jizda.rychlost) + QStringLiteral(" km/h");
            switch (druhJizdy(jizda)) {
            case DruhJizdy::Projel:
                radek += v + QStringLiteral(", <i>t</i> = ") + citatel + QStringLiteral(" / ")
                    + t.cele(jizda.rychlost) + QStringLiteral(" ≐ ") + tucne(t.cas(jizda.vysledek));
                break;
            case DruhJizdy::PrilisRychle:
                radek += v + QStringLiteral(" &gt; ") + vMax + QStringLiteral(" ≐ ") + t.rychlost(z.vmax.kmh)
                    + QStringLiteral(" km/h: havárie, auto vyletělo ze zatáčky ven.");
                break;
            case DruhJizdy::PrilisPomale:
                radek += v + QStringLiteral(" &lt; ") + vMin + QStringLiteral(" ≐ ") + t.rychlost(z.vmin.kmh)
                    + QStringLiteral(" km/h: havárie, auto sklouzlo dovnitř zatáčky.");
                break;
            case DruhJizdy::BezRychlosti:
                radek += QStringLiteral("rychlost nezadal: havárie, jako by jel příliš pomalu.");
                break;
            }
            t.pridej(QStringLiteral("<li>") + radek + QStringLiteral("</li>"));
        }
        t.pridej(QStringLiteral("</ul>"));
    }

} // namespace

QString textVypoctu(const ReseniZatacky& reseni, int n, const QList<JizdaHrace>& jizdy, QChar oddelovac)
{
    Tabule t(oddelovac);
    t.pridej(QStringLiteral("<h2>Zatáčka č. ") + t.cele(n) + QStringLiteral("</h2>"));
    t.odstavec(tucne(QStringLiteral("Zadáno: ")) + QStringLiteral("<i>r</i> = ") + t.obecne(reseni.r)
        + QStringLiteral(" m, ") + fI + QStringLiteral(" = ") + t.obecne(reseni.f) + QStringLiteral(", β = ")
        + t.cele(reseni.stupne) + QStringLiteral("°, ") + (reseni.sklonVen() ? tgAbsB : tgB)
        + QStringLiteral(" ≐ ") + t.cinitel(reseni.tg) + QStringLiteral("; <i>g</i> = ")
        + t.obecne(tihoveZrychleni) + QStringLiteral("&nbsp;m/s², 1&nbsp;m/&#8288;s&nbsp;=&nbsp;")
        + t.obecne(msNaKmh) + QStringLiteral("&nbsp;km/&#8288;h."));
    nejvyssiRychlost(t, reseni);
    nejnizsiRychlost(t, reseni);
    casyHracu(t, reseni, jizdy);
    return t.html();
}

} // namespace serpentik
