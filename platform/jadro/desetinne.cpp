// SPDX-License-Identifier: MIT
#include "desetinne.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace platforma {

namespace {

    using Cislo = std::optional<std::int64_t>;

    // An unsigned 128-bit whole number for the products of two mantissas and
    // the numerators and squares built from them. Written out rather than the
    // compilers' own 128-bit type, which 32-bit targets lack.
    struct Velke {
        // The value is vyssi·2^64 + nizsi.
        std::uint64_t vyssi = 0;
        std::uint64_t nizsi = 0;
    };
    using VelkeCislo = std::optional<Velke>;

    constexpr std::uint64_t nizsich32 = 0xFFFFFFFFu;
    // The largest magnitude a result may have, so that negating it still fits int64.
    constexpr std::int64_t nejvetsiMantisa = std::numeric_limits<std::int64_t>::max();

    // Gives the full 128-bit product by multiplying on 32-bit halves, where each partial product
    // fits 64 bits. stred gathers the three pieces that land on bits 32–63; it is at most
    // 3·(2^32−1), so it cannot overflow, and its carry goes into the high word. For example, a = b
    // = 2^32 gives a1 = b1 = 1 and yields vyssi 1, nizsi 0, which is 2^64.
    Velke soucin64(std::uint64_t a, std::uint64_t b)
    {
        const std::uint64_t a0 = a & nizsich32;
        const std::uint64_t a1 = a >> 32;
        const std::uint64_t b0 = b & nizsich32;
        const std::uint64_t b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0;
        const std::uint64_t p01 = a0 * b1;
        const std::uint64_t p10 = a1 * b0;
        const std::uint64_t stred = (p00 >> 32) + (p01 & nizsich32) + (p10 & nizsich32);
        return { a1 * b1 + (p01 >> 32) + (p10 >> 32) + (stred >> 32), (stred << 32) | (p00 & nizsich32) };
    }

    // Returns empty when the product needs more than 128 bits: either the high half of the high
    // product is set, or adding the middle words wrapped. An empty input stays empty, so a chain
    // of steps needs one check at the end.
    VelkeCislo krat(VelkeCislo a, std::uint64_t b)
    {
        if (!a)
            return std::nullopt;
        const Velke dolni = soucin64(a->nizsi, b);
        const Velke horni = soucin64(a->vyssi, b);
        const std::uint64_t vyssi = dolni.vyssi + horni.nizsi;
        if (horni.vyssi != 0 || vyssi < dolni.vyssi)
            return std::nullopt;
        return Velke { vyssi, dolni.nizsi };
    }

    int porovnej(const Velke& a, const Velke& b)
    {
        if (a.vyssi != b.vyssi)
            return a.vyssi < b.vyssi ? -1 : 1;
        if (a.nizsi != b.nizsi)
            return a.nizsi < b.nizsi ? -1 : 1;
        return 0;
    }

    bool nulove(const Velke& a) { return a.vyssi == 0 && a.nizsi == 0; }

    // a − b for a >= b.
    Velke minus(const Velke& a, const Velke& b)
    {
        // Borrows from the high word when the low word wraps. Requires a >= b.
        return { a.vyssi - b.vyssi - (a.nizsi < b.nizsi ? 1 : 0), a.nizsi - b.nizsi };
    }

    long double priblizne(const Velke& a)
    {
        // This value only seeds an estimate. Callers settle the exact result with exact products,
        // since the long double mantissa may be narrower than 128 bits.
        return std::ldexp(static_cast<long double>(a.vyssi), 64) + static_cast<long double>(a.nizsi);
    }

    // Subtracting from 0 in unsigned arithmetic also covers the int64 minimum, whose magnitude
    // 2^63 has no int64 negation.
    std::uint64_t velikost(std::int64_t m) { return m < 0 ? 0 - static_cast<std::uint64_t>(m) : m; }

    // x·10^k, k >= 0.
    VelkeCislo skaluj(VelkeCislo x, int k)
    {
        // Multiplies by at most 10^18 at a time, the largest power of ten that fits a 64-bit word.
        // For example, k = 40 multiplies by 10^18, 10^18 and then 10^4. The loop stops once the
        // value has overflowed.
        for (; x && k > 0; k -= std::min(k, 18)) {
            std::uint64_t p = 1;
            for (int i = 0; i < std::min(k, 18); ++i)
                p *= 10;
            x = krat(x, p);
        }
        return x;
    }

    // floor(n / d) with its remainder, while the quotient fits a mantissa. A
    // floating estimate, settled by exact products.
    std::optional<std::uint64_t> celyPodil(const Velke& n, const Velke& d, Velke& zbytek)
    {
        // The estimate may be off by a few units either way. Written as !(odhad < …), the test
        // also rejects a non-finite estimate, and it keeps q below 2^63.
        const long double odhad = std::floor(priblizne(n) / priblizne(d));
        if (!(odhad < 9.0e18L))
            return std::nullopt;
        std::uint64_t q = odhad > 0 ? static_cast<std::uint64_t>(odhad) : 0;
        // q is moved down while d·q exceeds n or overflows, then up while d·(q+1) still fits under
        // n. This leaves the exact floor, and d·q is then known to fit for the remainder below.
        for (VelkeCislo p = krat(d, q); q > 0 && (!p || porovnej(*p, n) > 0); p = krat(d, q))
            --q;
        for (VelkeCislo p = krat(d, q + 1); p && porovnej(*p, n) <= 0; p = krat(d, q + 1))
            ++q;
        // The remainder lies in [0, d) and feeds the rounding decision.
        zbytek = minus(n, *krat(d, q));
        return q;
    }

    // floor(√x), and whether it is exact.
    std::optional<std::uint64_t> celaOdmocnina(const Velke& x, bool& presne)
    {
        // The same method as celyPodil: correct the floating estimate down while s² > x, then up
        // while (s+1)² <= x. s stays below 9e18, so soucin64 can square it.
        const long double odhad = std::floor(std::sqrt(priblizne(x)));
        if (!(odhad < 9.0e18L))
            return std::nullopt;
        std::uint64_t s = odhad > 0 ? static_cast<std::uint64_t>(odhad) : 0;
        while (s > 0 && porovnej(soucin64(s, s), x) > 0)
            --s;
        while (porovnej(soucin64(s + 1, s + 1), x) <= 0)
            ++s;
        presne = porovnej(soucin64(s, s), x) == 0;
        return s;
    }

    // q + r/d (0 <= r < d), the magnitude of a number of the given sign,
    // rounded to a whole number.
    std::uint64_t zaokrouhli(std::uint64_t q, const Velke& r, const Velke& d, bool zaporne, Smer smer)
    {
        // Works on the magnitude with the sign given separately. A zero remainder leaves q
        // unchanged in every direction.
        switch (smer) {
        case Smer::Nejblizsi:
            // 2r >= d, as r >= d − r: a half goes away from zero.
            return !nulove(r) && porovnej(r, minus(d, r)) >= 0 ? q + 1 : q;
        case Smer::Dolu:
            // Towards minus infinity means away from zero for a negative number. For example, -2.3
            // has magnitude 2 with remainder 0.3, which becomes 3, giving -3.
            return !nulove(r) && zaporne ? q + 1 : q;
        case Smer::Nahoru:
            return !nulove(r) && !zaporne ? q + 1 : q;
        }
        return q;
    }

    // The int64 product with an overflow check; an empty operand or an overflow gives empty.
    Cislo krat(Cislo a, Cislo b)
    {
        std::int64_t vysledek = 0;
        if (!a || !b || __builtin_mul_overflow(*a, *b, &vysledek))
            return std::nullopt;
        return vysledek;
    }

    // Only 10^0 to 10^18 fit a signed mantissa factor; any other k gives empty.
    Cislo mocninaDeseti(int k)
    {
        if (k < 0 || k > 18)
            return std::nullopt;
        std::int64_t p = 1;
        for (int i = 0; i < k; ++i)
            p *= 10;
        return p;
    }

    // Both mantissas on the larger number of places.
    struct Zarovnane {
        Cislo a;
        Cislo b;
        int mist;
    };

    // Pads the number with fewer places with zeros. For example, 1,5 (15, 1 place) and 0,25 (25, 2
    // places) become 150 and 25 on 2 places. The padded side is empty if it overflows.
    Zarovnane zarovnej(std::int64_t a, int mistA, std::int64_t b, int mistB)
    {
        if (mistA >= mistB)
            return { a, krat(b, mocninaDeseti(mistA - mistB)), mistA };
        return { krat(a, mocninaDeseti(mistB - mistA)), b, mistB };
    }

} // namespace

Desetinne::Desetinne(std::int64_t mantisa, int mist)
    : m_mantisa(mantisa)
    , m_mist(mist)
    , m_platne(mist >= 0)
{
}

Desetinne Desetinne::neplatne()
{
    Desetinne d;
    d.m_platne = false;
    return d;
}

Desetinne Desetinne::zDouble(double x, int mist, Smer smer)
{
    if (!std::isfinite(x) || mist < 0 || mist > 17)
        return neplatne();
    // Handled through -x with Dolu and Nahoru swapped, since rounding -x down is rounding x up;
    // Nejblizsi is symmetric. For example, -1.25 on 1 place with Dolu becomes 1.25 with Nahoru,
    // that is 13, giving -1,3.
    if (x < 0) {
        const Smer zrcadlo = smer == Smer::Dolu ? Smer::Nahoru : (smer == Smer::Nahoru ? Smer::Dolu : smer);
        const Desetinne kladne = zDouble(-x, mist, zrcadlo);
        return kladne.m_platne ? Desetinne(-kladne.m_mantisa, mist) : kladne;
    }
    const double p = std::pow(10.0, mist); // exact up to 10^22
    // Whole numbers stay exact in a double up to 2^53.
    if (x * p >= 9.0e15)
        return neplatne();
    // floor(x·p) of the exact product: fma gives the sign of x·p − c exactly.
    double c = std::floor(x * p);
    // x*p may round in doubles. fma forms x·p − c with a single rounding, so its sign is that of
    // the exact difference, and the two loops settle c as the floor of the exact product.
    while (std::fma(x, p, -c) < 0)
        c -= 1;
    while (std::fma(x, p, -(c + 1)) >= 0)
        c += 1;
    switch (smer) {
    case Smer::Dolu:
        break;
    case Smer::Nahoru:
        // Rounds up only when the exact product has a fractional part, so an exact value keeps c.
        if (std::fma(x, p, -c) > 0)
            c += 1;
        break;
    case Smer::Nejblizsi:
        // x·p − c against ½; a half goes up, away from zero.
        if (std::fma(x, 2 * p, -(2 * c + 1)) >= 0)
            c += 1;
        break;
    }
    // c is below 9e15 here, so the conversion to int64 is exact.
    return Desetinne(static_cast<std::int64_t>(c), mist);
}

int Desetinne::rad() const
{
    // Counts the decimal digits of the magnitude. For example, 0,0305 (305 on 4 places) has 3
    // digits, and 3 − 1 − 4 = −2, matching 3.05·10^−2.
    std::uint64_t m = velikost(m_mantisa);
    int cislic = 0;
    for (; m > 0; m /= 10)
        ++cislic;
    return cislic - 1 - m_mist;
}

double Desetinne::priblizne() const { return static_cast<double>(m_mantisa) / std::pow(10.0, m_mist); }

Desetinne Desetinne::naMista(int mist, Smer smer) const
{
    if (!m_platne || mist < 0)
        return neplatne();
    // More places only multiply the mantissa, and the result is invalid on overflow. Fewer places
    // are reached by dividing by 1 in podil, so the rounding uses the exact division code.
    if (mist >= m_mist) {
        const Cislo m = krat(Cislo(m_mantisa), mocninaDeseti(mist - m_mist));
        return m ? Desetinne(*m, mist) : neplatne();
    }
    return podil(*this, Desetinne::cele(1), mist, smer);
}

Desetinne Desetinne::bezNul() const
{
    Desetinne d = *this;
    // The place count never drops below 0. For example, 1,500 becomes 1,5, while 20 on 0 places
    // stays 20.
    while (d.m_platne && d.m_mist > 0 && d.m_mantisa % 10 == 0) {
        d.m_mantisa /= 10;
        --d.m_mist;
    }
    return d;
}

Desetinne operator+(const Desetinne& a, const Desetinne& b)
{
    if (!a.m_platne || !b.m_platne)
        return Desetinne::neplatne();
    const Zarovnane z = zarovnej(a.m_mantisa, a.m_mist, b.m_mantisa, b.m_mist);
    std::int64_t soucet = 0;
    // Any invalid operand, a padding overflow or an overflowing sum gives an invalid result.
    if (!z.a || !z.b || __builtin_add_overflow(*z.a, *z.b, &soucet))
        return Desetinne::neplatne();
    return Desetinne(soucet, z.mist);
}

Desetinne operator-(const Desetinne& a, const Desetinne& b)
{
    // Subtracts by adding the negation. The int64 minimum has no negation, so it gives an invalid
    // result. The validity of a is checked by operator+.
    if (!b.m_platne || b.m_mantisa == std::numeric_limits<std::int64_t>::min())
        return Desetinne::neplatne();
    return a + Desetinne(-b.m_mantisa, b.m_mist);
}

Desetinne operator*(const Desetinne& a, const Desetinne& b)
{
    if (!a.m_platne || !b.m_platne)
        return Desetinne::neplatne();
    // The places add. For example, 1,5 · 0,25 is 15 · 25 = 375 on 3 places, which is 0,375.
    const Cislo soucin = krat(Cislo(a.m_mantisa), Cislo(b.m_mantisa));
    return soucin ? Desetinne(*soucin, a.m_mist + b.m_mist) : Desetinne::neplatne();
}

Desetinne Desetinne::podil(const Desetinne& a, const Desetinne& b, int mist, Smer smer)
{
    return podilSoucinu(a, Desetinne::cele(1), b, mist, smer);
}

Desetinne Desetinne::podilSoucinu(
    const Desetinne& a1, const Desetinne& a2, const Desetinne& b, int mist, Smer smer)
{
    if (!a1.m_platne || !a2.m_platne || !b.m_platne || b.m_mantisa == 0 || mist < 0)
        return neplatne();
    // a1·a2 / b · 10^mist = m1·m2·10^k / mb, k = mist + b.mist − a1.mist − a2.mist
    const int k = mist + b.m_mist - a1.m_mist - a2.m_mist;
    const VelkeCislo citatel
        = skaluj(soucin64(velikost(a1.m_mantisa), velikost(a2.m_mantisa)), std::max(k, 0));
    const VelkeCislo jmenovatel = skaluj(Velke { 0, velikost(b.m_mantisa) }, std::max(-k, 0));
    if (!citatel || !jmenovatel)
        return neplatne();
    // The sign is the exclusive-or of the three signs, and only the magnitudes are divided.
    const bool zaporne = ((a1.m_mantisa < 0) != (a2.m_mantisa < 0)) != (b.m_mantisa < 0);
    Velke zbytek;
    const std::optional<std::uint64_t> q = celyPodil(*citatel, *jmenovatel, zbytek);
    if (!q)
        return neplatne();
    const std::uint64_t vysledek = zaokrouhli(*q, zbytek, *jmenovatel, zaporne, smer);
    // The rounded magnitude must fit a positive int64, so that it can be negated.
    if (vysledek > static_cast<std::uint64_t>(nejvetsiMantisa))
        return neplatne();
    const auto mantisa = static_cast<std::int64_t>(vysledek);
    return Desetinne(zaporne ? -mantisa : mantisa, mist);
}

Desetinne Desetinne::odmocnina(const Desetinne& a, int mist, Smer smer)
{
    if (!a.m_platne || a.m_mantisa < 0 || mist < 0)
        return neplatne();
    // Worked out on at least one place more than asked and on places that
    // make a·10^(2·places) whole, then rounded from that floor: the floor
    // and whether it was exact decide any rounding.
    const int podrobne = std::max(mist + 1, (a.m_mist + 1) / 2);
    const VelkeCislo x = skaluj(Velke { 0, velikost(a.m_mantisa) }, 2 * podrobne - a.m_mist);
    const Cislo p = mocninaDeseti(podrobne - mist);
    bool presne = false;
    const std::optional<std::uint64_t> s = x ? celaOdmocnina(*x, presne) : std::nullopt;
    if (!s || !p)
        return neplatne();
    const auto delitel = static_cast<std::uint64_t>(*p);
    std::uint64_t q = *s / delitel;
    const std::uint64_t r = *s % delitel;
    switch (smer) {
    case Smer::Nejblizsi:
        // The divisor is even, so 2r >= it decides even with the rest below.
        if (2 * r >= delitel)
            ++q;
        break;
    case Smer::Dolu:
        break;
    case Smer::Nahoru:
        // Rounds up when the dropped digits are not zero or the floor itself was truncated. Only
        // an exact root with remainder 0 stays unchanged.
        if (r > 0 || !presne)
            ++q;
        break;
    }
    if (q > static_cast<std::uint64_t>(nejvetsiMantisa))
        return neplatne();
    return Desetinne(static_cast<std::int64_t>(q), mist);
}

bool operator==(const Desetinne& a, const Desetinne& b)
{
    // Compared as a·1 == b·1, so the places do not matter: 1,50 and 1,5 both become 150 on 2
    // places.
    return Desetinne::soucinyRovny(a, Desetinne::cele(1), b, Desetinne::cele(1));
}

bool Desetinne::soucinyRovny(const Desetinne& a, const Desetinne& b, const Desetinne& c, const Desetinne& d)
{
    if (!a.m_platne || !b.m_platne || !c.m_platne || !d.m_platne)
        return false;
    const int mist1 = a.m_mist + b.m_mist;
    const int mist2 = c.m_mist + d.m_mist;
    const int mist = std::max(mist1, mist2);
    // Both products are padded to the larger place count before their magnitudes are compared; a
    // padding overflow gives false.
    const VelkeCislo prvni = skaluj(soucin64(velikost(a.m_mantisa), velikost(b.m_mantisa)), mist - mist1);
    const VelkeCislo druhy = skaluj(soucin64(velikost(c.m_mantisa), velikost(d.m_mantisa)), mist - mist2);
    if (!prvni || !druhy || porovnej(*prvni, *druhy) != 0)
        return false;
    const bool zaporny1 = (a.m_mantisa < 0) != (b.m_mantisa < 0);
    const bool zaporny2 = (c.m_mantisa < 0) != (d.m_mantisa < 0);
    // Equal magnitudes mean equal values when the signs agree, or when both are zero, whatever the
    // signs of the factors.
    return nulove(*prvni) || zaporny1 == zaporny2;
}

QString Desetinne::text(QChar oddelovac) const
{
    if (!m_platne)
        return QStringLiteral("?");
    const bool zaporne = m_mantisa < 0;
    QString cislice = QString::number(velikost(m_mantisa));
    if (cislice.size() <= m_mist)
        cislice = QString(m_mist + 1 - cislice.size(), QLatin1Char('0')) + cislice;
    if (m_mist > 0)
        cislice.insert(cislice.size() - m_mist, oddelovac);
    return zaporne ? QChar(0x2212) + cislice : cislice;
}

// For example, 3 significant digits for order −2 (0,0305) give 4 places. Order 5 gives 0 places
// rather than a negative count.
int mistProPlatna(int platna, int rad) { return std::max(0, platna - 1 - rad); }

int radCisla(double x)
{
    if (x == 0 || !std::isfinite(x))
        return 0;
    // For example, 0.05 has log10 −1.30, whose floor is −2.
    return static_cast<int>(std::floor(std::log10(std::fabs(x))));
}

} // namespace platforma
