// SPDX-License-Identifier: MIT
#pragma once
// Exact decimal numbers for the worked solutions. Every number they print is
// one of these, and each printed result is worked out exactly from the
// printed numbers it follows from, so that a pupil who redoes a line with
// the numbers he sees gets the result printed, to its last digit.

#include <QString>
#include <cstdint>

namespace platforma {

enum class Smer {
    Nejblizsi, // to the nearest; an exact half away from zero, as taught at school
    Dolu, // towards minus infinity
    Nahoru, // towards plus infinity
};

// mantisa / 10^mist, mist >= 0. The places are part of the number: 1,50 is
// printed with two places although it equals 1,5. Products, quotients and
// roots are worked out on 128 bits, so that a limit a hair's breadth below a
// tenth of a km/h can still be followed with a dozen significant digits. A
// step whose result would not fit the 64-bit mantissa gives an invalid
// number, and so does every step from an invalid one; callers check
// platne() at the end.
class Desetinne {
public:
    Desetinne() = default;
    Desetinne(std::int64_t mantisa, int mist);
    static Desetinne cele(std::int64_t n) { return Desetinne(n, 0); }

    // The exact binary value of x rounded to `mist` places (at most 17),
    // invalid where the mantissa would leave the doubles' whole numbers.
    static Desetinne zDouble(double x, int mist, Smer smer);

    bool platne() const { return m_platne; }
    bool jeNula() const { return m_platne && m_mantisa == 0; }
    bool jeZaporne() const { return m_platne && m_mantisa < 0; }
    int mist() const { return m_mist; }
    // floor(log10 |x|) for x != 0, from the digits (no floating point).
    int rad() const;
    // Near value, for choosing places only.
    double priblizne() const;

    // Rounded (or padded with zeros) to `mist` places.
    Desetinne naMista(int mist, Smer smer) const;
    // The same value without trailing zeros, for a number printed as exact.
    Desetinne bezNul() const;

    friend Desetinne operator+(const Desetinne& a, const Desetinne& b);
    friend Desetinne operator-(const Desetinne& a, const Desetinne& b);
    friend Desetinne operator*(const Desetinne& a, const Desetinne& b);
    // a / b rounded to `mist` places; b must not be 0.
    static Desetinne podil(const Desetinne& a, const Desetinne& b, int mist, Smer smer);
    // a1·a2 / b rounded to `mist` places, the product kept exact.
    static Desetinne podilSoucinu(
        const Desetinne& a1, const Desetinne& a2, const Desetinne& b, int mist, Smer smer);
    // √a rounded to `mist` places; a must not be negative.
    static Desetinne odmocnina(const Desetinne& a, int mist, Smer smer);

    // By value: 1,50 == 1,5. Invalid numbers equal nothing.
    friend bool operator==(const Desetinne& a, const Desetinne& b);
    // Whether a·b == c·d exactly: whether a printed step is exact.
    static bool soucinyRovny(const Desetinne& a, const Desetinne& b, const Desetinne& c, const Desetinne& d);

    // All its places, trailing zeros included; a negative number with the
    // true minus sign U+2212.
    QString text(QChar oddelovac) const;

private:
    static Desetinne neplatne();

    std::int64_t m_mantisa = 0;
    int m_mist = 0;
    bool m_platne = true;
};

// The number of places that gives `platna` significant digits to a number
// of order `rad` (floor(log10 |x|)), never rounding left of the decimal point.
int mistProPlatna(int platna, int rad);

// floor(log10 |x|) of a double, for choosing places; 0 where there is no
// order (0, NaN, infinities).
int radCisla(double x);

} // namespace platforma
