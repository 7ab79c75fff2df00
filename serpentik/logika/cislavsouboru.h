// SPDX-License-Identifier: MIT
#pragma once
// The numbers of "hs.txt" as text: exactly rounded both ways and free of any
// locale, whatever the C library. std::from_chars and std::to_chars do that
// where the standard library has them for floating point; Emscripten's
// libc++ (the browser build) has neither. There Qt's double-conversion
// reads (exactly rounded, no locale) and printf writes. Both ways are always
// compiled, so the native tests compare them value by value.

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <version>

namespace serpentik {

namespace nahradni {

    // A whole decimal number in [zacatek, konec), without a leading "+"; false
    // when it is not one or lies beyond double (overflow, or underflow to 0).
    inline bool ctiCislo(const char* zacatek, const char* konec, double& hodnota)
    {
        bool platne = false;
        const double precteno = QByteArray::fromRawData(zacatek, konec - zacatek).toDouble(&platne);
        if (!platne || !std::isfinite(precteno))
            return false;
        hodnota = precteno;
        return true;
    }

    // `hodnota` (finite, not negative) with one digit, "." and `mist` digits,
    // then "e", the exponent's sign and at least two digits: "4.75000000000000e+00".
    // Not Qt's QByteArray::number: it rounds the shortest digits of the value
    // once more, and so 869419810204844.49… came out as …845e+14. printf's %e
    // rounds the exact value (glibc and musl alike); only its decimal point
    // follows the C locale, and goes back to ".".
    inline QByteArray vedeckyZapis(double hodnota, int mist)
    {
        char vedecky[64];
        const int delka = std::snprintf(vedecky, sizeof vedecky, "%.*e", mist, hodnota);
        QByteArray zapis(vedecky, delka > 0 ? std::min<int>(delka, sizeof vedecky - 1) : 0);
        const char* tecka = std::localeconv()->decimal_point;
        if (tecka && std::strcmp(tecka, ".") != 0)
            zapis.replace(tecka, ".");
        return zapis;
    }

} // namespace nahradni

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

inline bool ctiCislo(const char* zacatek, const char* konec, double& hodnota)
{
    const auto [kde, chyba] = std::from_chars(zacatek, konec, hodnota);
    return chyba == std::errc() && kde == konec;
}

inline QByteArray vedeckyZapis(double hodnota, int mist)
{
    char vedecky[32];
    const auto vysledek
        = std::to_chars(vedecky, vedecky + sizeof vedecky, hodnota, std::chars_format::scientific, mist);
    return QByteArray(vedecky, vysledek.ptr - vedecky);
}

#else

using nahradni::ctiCislo;
using nahradni::vedeckyZapis;

#endif

} // namespace serpentik
