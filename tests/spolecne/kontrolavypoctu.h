// SPDX-License-Identifier: MIT
#pragma once
// The tests' own checker of a worked solution: exact decimal numbers read
// from the digits a line prints, whether a printed figure is a sum, product,
// quotient or root of the figures before it rounded to its own places, and
// a reader that renders the solution's markup and hands it over line by
// line, collecting the failures. It works from the printed text alone and
// with its own arithmetic, so that it never agrees with the code it checks
// by sharing that code's rounding.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace kontrolavypoctu {

// An exact decimal number: digits (least significant first) / 10^mist.
class Cislo {
public:
    Cislo() = default;

    // "−12,50", "3", "0,0045": the digits as printed; false if it is not a number.
    static bool precti(QString text, Cislo& cislo)
    {
        text.replace(QChar(0x2212), QLatin1Char('-'));
        static const QRegularExpression tvar(QStringLiteral("^(-?)(\\d+)(?:,(\\d+))?$"));
        const QRegularExpressionMatch m = tvar.match(text);
        if (!m.hasMatch())
            return false;
        cislo = Cislo();
        cislo.m_zaporne = !m.captured(1).isEmpty();
        const QString cislice = m.captured(2) + m.captured(3);
        cislo.m_mist = int(m.captured(3).size());
        for (qsizetype i = cislice.size() - 1; i >= 0; --i)
            cislo.m_cislice.push_back(cislice[i].digitValue());
        cislo.uprav();
        return true;
    }

    static Cislo z(const QString& text)
    {
        Cislo c;
        if (!precti(text, c))
            qFatal("not a number: %s", qPrintable(text));
        return c;
    }

    static Cislo cele(long long n) { return z(QString::number(n)); }

    // The exact binary value of a double (glibc prints it digit for digit).
    static Cislo zDouble(double x)
    {
        return z(QString::asprintf("%.90f", x).replace(QLatin1Char('.'), QLatin1Char(',')));
    }

    int mist() const { return m_mist; }
    bool jeNula() const { return m_cislice.empty(); }
    bool zaporne() const { return m_zaporne && !jeNula(); }

    friend Cislo operator-(Cislo a)
    {
        a.m_zaporne = !a.m_zaporne;
        a.uprav();
        return a;
    }
    friend Cislo operator+(const Cislo& a, const Cislo& b)
    {
        const int mist = std::max(a.m_mist, b.m_mist);
        std::vector<int> x = a.naMista(mist);
        std::vector<int> y = b.naMista(mist);
        Cislo c;
        c.m_mist = mist;
        if (a.zaporne() == b.zaporne()) {
            c.m_zaporne = a.zaporne();
            c.m_cislice = secti(x, y);
        } else if (porovnejVelikost(x, y) >= 0) {
            c.m_zaporne = a.zaporne();
            c.m_cislice = odecti(x, y);
        } else {
            c.m_zaporne = b.zaporne();
            c.m_cislice = odecti(y, x);
        }
        c.uprav();
        return c;
    }
    friend Cislo operator-(const Cislo& a, const Cislo& b) { return a + (-b); }
    friend Cislo operator*(const Cislo& a, const Cislo& b)
    {
        Cislo c;
        c.m_mist = a.m_mist + b.m_mist;
        c.m_zaporne = a.zaporne() != b.zaporne();
        c.m_cislice.assign(a.m_cislice.size() + b.m_cislice.size() + 1, 0);
        for (size_t i = 0; i < a.m_cislice.size(); ++i) {
            int prenos = 0;
            for (size_t j = 0; j < b.m_cislice.size() || prenos; ++j) {
                const int soucin = c.m_cislice[i + j] + prenos
                    + (j < b.m_cislice.size() ? a.m_cislice[i] * b.m_cislice[j] : 0);
                c.m_cislice[i + j] = soucin % 10;
                prenos = soucin / 10;
            }
        }
        c.uprav();
        return c;
    }
    friend int porovnej(const Cislo& a, const Cislo& b)
    {
        const Cislo rozdil = a - b;
        return rozdil.jeNula() ? 0 : (rozdil.zaporne() ? -1 : 1);
    }
    friend bool operator==(const Cislo& a, const Cislo& b) { return porovnej(a, b) == 0; }
    friend bool operator<(const Cislo& a, const Cislo& b) { return porovnej(a, b) < 0; }
    friend bool operator<=(const Cislo& a, const Cislo& b) { return porovnej(a, b) <= 0; }

    // A unit of the last place, and half of it.
    static Cislo jednotka(int mist)
    {
        return z(mist == 0 ? QStringLiteral("1") : "0," + QString(mist - 1, '0') + "1");
    }
    static Cislo pulJednotky(int mist) { return z("0," + QString(mist, '0') + "5"); }

    QString text() const
    {
        QString s;
        for (int i = int(std::max<size_t>(m_cislice.size(), size_t(m_mist) + 1)) - 1; i >= 0; --i) {
            s += QChar('0' + (size_t(i) < m_cislice.size() ? m_cislice[size_t(i)] : 0));
            if (i == m_mist && m_mist > 0)
                s += QLatin1Char(',');
        }
        return (zaporne() ? QStringLiteral("-") : QString()) + s;
    }

private:
    std::vector<int> naMista(int mist) const
    {
        std::vector<int> v(size_t(mist - m_mist), 0);
        v.insert(v.end(), m_cislice.begin(), m_cislice.end());
        return v;
    }
    static std::vector<int> secti(std::vector<int> x, const std::vector<int>& y)
    {
        x.resize(std::max(x.size(), y.size()) + 1, 0);
        int prenos = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            const int s = x[i] + (i < y.size() ? y[i] : 0) + prenos;
            x[i] = s % 10;
            prenos = s / 10;
        }
        return x;
    }
    // x - y for |x| >= |y|.
    static std::vector<int> odecti(std::vector<int> x, const std::vector<int>& y)
    {
        int vypujcka = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            int s = x[i] - (i < y.size() ? y[i] : 0) - vypujcka;
            vypujcka = s < 0;
            x[i] = s < 0 ? s + 10 : s;
        }
        return x;
    }
    static int porovnejVelikost(std::vector<int> x, std::vector<int> y)
    {
        while (!x.empty() && x.back() == 0)
            x.pop_back();
        while (!y.empty() && y.back() == 0)
            y.pop_back();
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        for (size_t i = x.size(); i-- > 0;) {
            if (x[i] != y[i])
                return x[i] < y[i] ? -1 : 1;
        }
        return 0;
    }
    void uprav()
    {
        while (!m_cislice.empty() && m_cislice.back() == 0)
            m_cislice.pop_back();
    }

    bool m_zaporne = false;
    std::vector<int> m_cislice;
    int m_mist = 0;
};

enum class Smer { Nejblizsi, Dolu, Nahoru };

// Whether `vytisteno` is x rounded to its own places: to the nearest with a
// half away from zero, as at school, or towards minus or plus infinity.
inline bool jeZaokrouhleni(const Cislo& x, const Cislo& vytisteno, Smer smer)
{
    const int mist = vytisteno.mist();
    switch (smer) {
    case Smer::Dolu:
        return vytisteno <= x && x < vytisteno + Cislo::jednotka(mist);
    case Smer::Nahoru:
        return vytisteno - Cislo::jednotka(mist) < x && x <= vytisteno;
    case Smer::Nejblizsi:
        break;
    }
    const Cislo pul = Cislo::pulJednotky(mist);
    if (x.zaporne())
        return vytisteno - pul < x && x <= vytisteno + pul;
    return vytisteno - pul <= x && x < vytisteno + pul;
}

// The same for a / b (a >= 0, b > 0), without dividing: c - ½ <= a/b < c + ½.
inline bool jePodil(const Cislo& a, const Cislo& b, const Cislo& c, Smer smer)
{
    const int mist = c.mist();
    const Cislo u = Cislo::jednotka(mist);
    const Cislo pul = Cislo::pulJednotky(mist);
    switch (smer) {
    case Smer::Dolu:
        return c * b <= a && a < (c + u) * b;
    case Smer::Nahoru:
        return (c - u) * b < a && a <= c * b;
    case Smer::Nejblizsi:
        break;
    }
    return (c - pul) * b <= a && a < (c + pul) * b;
}

// And for √a rounded to the nearest: (c - ½)² <= a < (c + ½)².
inline bool jeOdmocnina(const Cislo& a, const Cislo& c)
{
    const Cislo pul = Cislo::pulJednotky(c.mist());
    return (c - pul) * (c - pul) <= a && a < (c + pul) * (c + pul);
}

inline const QString N = QStringLiteral("(-?\\d+(?:,\\d+)?)");
inline const QString R = QStringLiteral("([=≐])");

// "#" stands for a number, "~" for "=" or "≐".
inline QRegularExpression vzor(QString text)
{
    text.replace(QLatin1Char('#'), N).replace(QLatin1Char('~'), R);
    return QRegularExpression(QLatin1Char('^') + text + QLatin1Char('$'));
}

// Reads a rendered worked solution back and checks it one line at a time;
// the failures, one a line, each headed by the case checked.
class KontrolaRadku {
public:
    virtual ~KontrolaRadku() = default;

    QStringList chyby() const { return m_chyby; }

protected:
    // The case checked, as the head of its failures ("30°, f 0.2").
    virtual QString pripad() const = 0;
    // One line, trimmed, its minus signs made hyphens; m_radek holds it as printed.
    virtual void zkontrolujRadek(const QString& r) = 0;

    // A hyphen for a minus sign, in the markup as the reader sees it.
    void overMinus(const QString& html)
    {
        static const QRegularExpression spojovnik(QStringLiteral("(^|[\\s(=≐·/])-\\s?\\d"));
        if (spojovnik.match(html).hasMatch())
            chyba(QStringLiteral("a hyphen stands for a minus sign"));
    }

    // Every line of the markup as a reader sees it: the word joiners inside
    // the units left out and the no-break spaces made ordinary ones.
    void projdiRadky(const QString& html)
    {
        QTextDocument dokument;
        dokument.setHtml(html);
        QString text = dokument.toPlainText();
        text.remove(QChar(0x2060));
        text.replace(QChar(0x00A0), QLatin1Char(' '));
        for (const QString& radek : text.split(QLatin1Char('\n'))) {
            m_radek = radek;
            QString r = radek;
            r.replace(QChar(0x2212), QLatin1Char('-'));
            zkontrolujRadek(r.trimmed());
        }
        m_radek.clear();
    }

    void chyba(const QString& co)
    {
        m_chyby << pripad() + QStringLiteral(": ") + co
                + (m_radek.isEmpty() ? QString() : QStringLiteral(" in „") + m_radek + "“");
    }
    void over(bool podminka, const QString& co)
    {
        if (!podminka)
            chyba(co);
    }
    // "=" exactly where exact.
    void overRovnitko(const QString& znak, bool presne, const QString& co)
    {
        over((znak == QStringLiteral("=")) == presne,
            QStringLiteral("'%1' but %2 is %3").arg(znak, co, presne ? "exact" : "rounded"));
    }

    QString m_radek; // the line being checked, as printed; empty after the last

private:
    QStringList m_chyby;
};

} // namespace kontrolavypoctu
