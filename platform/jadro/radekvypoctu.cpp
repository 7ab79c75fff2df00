// SPDX-License-Identifier: MIT
#include "radekvypoctu.h"

#include "sazba.h"

namespace platforma {

// Text after text is one piece: fewer pieces to keep and to join.
Vyraz& Vyraz::operator+=(const QString& text)
{
    // An empty text adds no piece, so a Vyraz built from empty strings alone stays jePrazdny.
    if (text.isEmpty())
        return *this;
    if (!m_casti.isEmpty()) {
        // Text after text joins the last piece: adding "a" then "b" leaves one piece "ab", while a
        // number in between keeps three pieces.
        if (auto* posledni = std::get_if<QString>(&m_casti.last())) {
            *posledni += text;
            return *this;
        }
    }
    m_casti.append(text);
    return *this;
}

Vyraz& Vyraz::operator+=(const Vyraz& dalsi)
{
    // For a += a the loop would walk the very list it appends to; appending a copy instead doubles
    // the pieces.
    if (&dalsi == this) {
        const Vyraz kopie = dalsi;
        return *this += kopie;
    }
    for (const Cast& c : dalsi.m_casti) {
        // Texts go through the text overload, so the first text of `dalsi` joins a text this one
        // ends with; numbers are appended unchanged.
        if (const auto* text = std::get_if<QString>(&c))
            *this += *text;
        else
            m_casti.append(c);
    }
    return *this;
}

Vyraz& Vyraz::operator+=(const Desetinne& x)
{
    m_casti.append(x);
    return *this;
}

Vyraz& Vyraz::operator+=(Obecne x)
{
    m_casti.append(x);
    return *this;
}

Vyraz& Vyraz::operator+=(Cele x)
{
    m_casti.append(x);
    return *this;
}

Vyraz& Vyraz::operator+=(Cinitel x)
{
    m_casti.append(x);
    return *this;
}

QString Vyraz::text(const SazbaVypoctu& t) const
{
    QString vysledek;
    // Numbers become text only here, through `t`, so one Vyraz prints with whatever separator the
    // SazbaVypoctu holds; Cinitel is the only alternative left for the last branch, so std::get
    // there cannot throw.
    for (const Cast& c : m_casti) {
        if (const auto* text = std::get_if<QString>(&c))
            vysledek += *text;
        else if (const auto* x = std::get_if<Desetinne>(&c))
            vysledek += t.cislo(*x);
        else if (const auto* o = std::get_if<Obecne>(&c))
            vysledek += t.obecne(o->x);
        else if (const auto* n = std::get_if<Cele>(&c))
            vysledek += t.cele(n->x);
        else
            vysledek += t.cinitel(std::get<Cinitel>(c).x);
    }
    return vysledek;
}

Vyraz cislo(const Desetinne& x)
{
    Vyraz v;
    v += x;
    return v;
}

Vyraz cinitel(const Desetinne& x)
{
    Vyraz v;
    v += Cinitel { x };
    return v;
}

Vyraz obecne(double x)
{
    Vyraz v;
    v += Obecne { x };
    return v;
}

Vyraz cele(std::int64_t x)
{
    Vyraz v;
    v += Cele { x };
    return v;
}

Vyraz tucne(const Vyraz& v) { return QStringLiteral("<b>") + v + QStringLiteral("</b>"); }

Vyraz odmocnina(const Vyraz& v) { return QStringLiteral("√(&nbsp;") + v + QStringLiteral("&nbsp;)"); }

// Appends the sign from rovno, " = " exact or " ≐ " rounded, then the member, and returns the
// chain so calls can follow one another.
Retez& Retez::dal(bool presne, const Vyraz& clen)
{
    *this += rovno(presne);
    *this += clen;
    return *this;
}

QString sazbaVypoctu(const Vypocet& vypocet, QChar oddelovac)
{
    using Druh = RadekVypoctu::Druh;
    SazbaVypoctu t(oddelovac);
    const QList<RadekVypoctu>& radky = vypocet.radky();
    for (qsizetype i = 0; i < radky.size(); ++i) {
        // Each line's numbers are set first, then the line is wrapped by its kind; every branch
        // passes through SazbaVypoctu, which joins one-letter words.
        const QString text = radky[i].obsah.text(t);
        switch (radky[i].druh) {
        case Druh::Titulek:
            t.pridej(QStringLiteral("<h2>") + text + QStringLiteral("</h2>"));
            break;
        case Druh::Nadpis:
            t.nadpis(text);
            break;
        case Druh::Odstavec:
            t.odstavec(text);
            break;
        case Druh::Vzorec:
            t.vzorec(text);
            break;
        case Druh::Polozka:
            // Items in a row share one list: <ul> before the first of the run and </ul> after the
            // last, so Odstavec, Polozka, Polozka, Vzorec gives <p>, <ul><li><li></ul>, then the
            // indented <p>.
            if (i == 0 || radky[i - 1].druh != Druh::Polozka)
                t.pridej(QStringLiteral("<ul>"));
            t.pridej(QStringLiteral("<li>") + text + QStringLiteral("</li>"));
            if (i + 1 == radky.size() || radky[i + 1].druh != Druh::Polozka)
                t.pridej(QStringLiteral("</ul>"));
            break;
        }
    }
    return t.html();
}

} // namespace platforma
