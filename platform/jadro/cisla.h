// SPDX-License-Identifier: MIT
#pragma once
// Number helpers shared by both programs: the rounding every displayed value
// and every pixel coordinate goes through, and the texts numbers are shown as.

#include <QString>
#include <cstdint>

namespace platforma {

// Nearest whole number; a value exactly halfway goes to the even neighbour
// (2.5 -> 2, 3.5 -> 4). NaN reads as 0; values beyond the 64-bit range are
// held at its ends, so no caller meets undefined behaviour.
std::int64_t zaokrouhli(double x);

// Drops the fractional part, towards zero, with the same guards.
std::int64_t orizni(double x);

// x rounded to `mist` decimal places with halves to even, computed as
// round(x * 10^mist) / 10^mist.
double zaokrouhliNa(double x, int mist);

// The general number format: the shortest decimal form with at most 15
// significant digits, no trailing zeros, no exponent for ordinary
// magnitudes, and the decimal separator of the system locale
// (QLocale::system(), so a Czech system writes 0,05).
QString obecnyFormat(double x);

// The same with a given decimal separator (used by tests and by callers that
// must not depend on the locale).
QString obecnyFormat(double x, QChar oddelovac);

// x with exactly `mist` decimal places (rounded halves to even, as
// zaokrouhliNa), for columns and worked computations: 0.2 with 3 places is
// "0,200" on a Czech system. No "-0" for a value that rounds to zero.
QString pevnyFormat(double x, int mist, QChar oddelovac);
QString pevnyFormat(double x, int mist);

// Whole numbers in plain decimal, with a minus sign where needed.
QString celeCislo(std::int64_t n);

// The decimal separator of the system locale.
QChar desetinnyOddelovac();

} // namespace platforma
