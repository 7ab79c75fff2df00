// SPDX-License-Identifier: MIT
#include "cisla.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace platforma {

namespace {

    // Turns a whole-valued double into int64 without undefined conversion. NaN gives 0, values at
    // or above 2^63 give the maximum, and values below -2^63 give the minimum. -2^63 itself is
    // exact in a double and converts directly.
    std::int64_t doRozsahu(double x)
    {
        if (std::isnan(x))
            return 0;
        // 2^63 is exactly representable; anything at or past it saturates.
        constexpr double horni = 9223372036854775808.0;
        if (x >= horni)
            return std::numeric_limits<std::int64_t>::max();
        if (x < -horni)
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(x);
    }

} // namespace

std::int64_t zaokrouhli(double x)
{
    // Round half to even without depending on the current rounding mode.
    const double dolu = std::floor(x);
    // The remainder lies in [0, 1) because floor never exceeds x, so it alone decides. For -2.5,
    // the floor is -3 with remainder 0.5; fmod(-3, 2) is -1, not 0, so -3 counts as odd and the
    // result is -2.
    const double zbytek = x - dolu;
    double vysledek = dolu;
    if (zbytek > 0.5)
        vysledek = dolu + 1.0;
    else if (zbytek == 0.5)
        vysledek = std::fmod(dolu, 2.0) == 0.0 ? dolu : dolu + 1.0;
    return doRozsahu(vysledek);
}

std::int64_t orizni(double x) { return doRozsahu(std::trunc(x)); }

double zaokrouhliNa(double x, int mist)
{
    const double meritko = std::pow(10.0, mist);
    const double skalovano = x * meritko;
    // When scaling overflows, or leaves the range zaokrouhli can return (9e18 stays under 2^63), x
    // comes back unrounded. For example, 1e17 with 2 places scales to 1e19 and is returned as it
    // is.
    if (!std::isfinite(skalovano) || std::fabs(skalovano) >= 9.0e18)
        return x;
    return static_cast<double>(zaokrouhli(skalovano)) / meritko;
}

QString obecnyFormat(double x, QChar oddelovac)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // -0.0 compares equal to 0.0, so this assignment replaces a negative zero with a positive one
    // before printing.
    if (x == 0.0)
        x = 0.0; // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    QString text = QString::fromLatin1(buffer);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    // "%.15g" switches to an exponent only from 1e15 up and below 1e-4,
    // magnitudes neither program ever shows.
    text.replace(QLatin1Char('.'), oddelovac);
    return text;
}

QString obecnyFormat(double x) { return obecnyFormat(x, desetinnyOddelovac()); }

QString pevnyFormat(double x, int mist, QChar oddelovac)
{
    if (!std::isfinite(x))
        return obecnyFormat(x, oddelovac);
    double zaokrouhleno = zaokrouhliNa(x, mist);
    // A small negative value such as -0.0004 on 3 places rounds to -0.0. Without this step it
    // would print as "-0.000".
    if (zaokrouhleno == 0.0)
        zaokrouhleno = 0.0; // no "-0,0"
    QString text = QString::number(zaokrouhleno, 'f', mist);
    text.replace(QLatin1Char('.'), oddelovac);
    return text;
}

QString pevnyFormat(double x, int mist) { return pevnyFormat(x, mist, desetinnyOddelovac()); }

QString celeCislo(std::int64_t n) { return QString::number(n); }

QChar desetinnyOddelovac()
{
    const QString oddelovac = QLocale::system().decimalPoint();
    return oddelovac.isEmpty() ? QLatin1Char('.') : oddelovac.at(0);
}

} // namespace platforma
