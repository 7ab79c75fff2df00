// SPDX-License-Identifier: MIT
#pragma once
// A worked solution as data: a list of lines (a heading, a sentence, a
// formula with its numbers and its result, an item of a list), each a
// sequence of rich-text pieces and numbers. The numbers stay numbers until
// the text is set (sazbaVypoctu), so the solutions say what they print and
// the typography says how: the decimal separator, the places, the minus
// sign, a negative factor in brackets.

#include "desetinne.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <type_traits>
#include <variant>

namespace platforma {

class SazbaVypoctu;

// A number in the general format (QString::number's shortest), as the given
// values are printed.
struct Obecne {
    double x = 0.0;
};
struct Cele {
    std::int64_t x = 0;
};
// A factor after a multiplication sign: a negative one in brackets.
struct Cinitel {
    Desetinne x;
};

// A piece of a line: rich text, and numbers in it.
class Vyraz {
public:
    Vyraz() = default;
    // Text alone, as a line or the start of one.
    Vyraz(const QString& text) { *this += text; }

    Vyraz& operator+=(const QString& text);
    Vyraz& operator+=(const Vyraz& dalsi);
    Vyraz& operator+=(const Desetinne& x);
    Vyraz& operator+=(Obecne x);
    Vyraz& operator+=(Cele x);
    Vyraz& operator+=(Cinitel x);

    bool jePrazdny() const { return m_casti.isEmpty(); }
    // The rich text, its numbers set by `t`.
    QString text(const SazbaVypoctu& t) const;

private:
    using Cast = std::variant<QString, Desetinne, Obecne, Cele, Cinitel>;
    QList<Cast> m_casti;
};

// Text and pieces joined: a piece on either side makes a piece. A piece on
// the left that is a temporary is extended in place, so that a long sum
// a + b + c + … copies nothing twice.
template <typename A, typename B>
requires std::is_base_of_v<Vyraz, std::decay_t<A>> || std::is_base_of_v<Vyraz, std::decay_t<B>>
    Vyraz operator+(A&& a, const B& b)
{
    if constexpr (std::is_same_v<std::remove_cvref_t<A>, Vyraz> && !std::is_lvalue_reference_v<A>) {
        Vyraz v(std::move(a));
        v += b;
        return v;
    } else {
        Vyraz v;
        v += a;
        v += b;
        return v;
    }
}

// A number as a piece of a line.
Vyraz cislo(const Desetinne& x); // all its places, trailing zeros included
Vyraz cinitel(const Desetinne& x);
Vyraz obecne(double x);
Vyraz cele(std::int64_t x);

// The typography of sazba.h for pieces with numbers.
Vyraz tucne(const Vyraz& v);
Vyraz odmocnina(const Vyraz& v);

// A chain of equal values, "v = √(…) ≐ √(…) ≐ 3,2 m/s": each further member
// after " = " where it is exactly the one before and " ≐ " where it was
// rounded.
class Retez : public Vyraz {
public:
    explicit Retez(const Vyraz& prvni)
        : Vyraz(prvni)
    {
    }
    Retez& dal(bool presne, const Vyraz& clen);
};

struct RadekVypoctu {
    enum class Druh {
        Titulek, // the solution's title, <h2>
        Nadpis, // <h3>
        Odstavec, // <p>
        Vzorec, // an indented <p>
        Polozka, // an item of a list; items in a row make one list
    };
    Druh druh = Druh::Odstavec;
    Vyraz obsah;
};

// The lines of a worked solution, appended in reading order.
class Vypocet {
public:
    void titulek(const Vyraz& v) { m_radky.append({ RadekVypoctu::Druh::Titulek, v }); }
    void nadpis(const Vyraz& v) { m_radky.append({ RadekVypoctu::Druh::Nadpis, v }); }
    void odstavec(const Vyraz& v) { m_radky.append({ RadekVypoctu::Druh::Odstavec, v }); }
    void vzorec(const Vyraz& v) { m_radky.append({ RadekVypoctu::Druh::Vzorec, v }); }
    void polozka(const Vyraz& v) { m_radky.append({ RadekVypoctu::Druh::Polozka, v }); }
    const QList<RadekVypoctu>& radky() const { return m_radky; }

private:
    QList<RadekVypoctu> m_radky;
};

// The window's rich text of the lines, through SazbaVypoctu: no line ends in
// a one-letter word.
QString sazbaVypoctu(const Vypocet& vypocet, QChar oddelovac);

} // namespace platforma
