// SPDX-License-Identifier: MIT
#include "nahoda.h"

#include <QTime>
#include <algorithm>
#include <random>

namespace serpentik {

namespace {

    // Seeded once, on first use, from casDneMs. So a test clock set before the first draw also
    // decides the first seed.
    std::mt19937& generator()
    {
        static std::mt19937 instance(static_cast<std::mt19937::result_type>(casDneMs()));
        return instance;
    }

    std::function<int()>& hodinyTestu()
    {
        // Empty until a test sets it. While it is empty, casDneMs reads the real clock.
        static std::function<int()> hodiny;
        return hodiny;
    }

    std::function<int(int)>& zdrojTestu()
    {
        static std::function<int(int)> zdroj;
        return zdroj;
    }

} // namespace

int casDneMs()
{
    // A clock set by a test replaces the real time of day for the seed too.
    if (hodinyTestu())
        return hodinyTestu()();
    return QTime::currentTime().msecsSinceStartOfDay();
}

void znovuZasej() { generator().seed(static_cast<std::mt19937::result_type>(casDneMs())); }

int nahodne(int m)
{
    // Returns before drawing, so the generator's state is left unchanged.
    if (m < 1)
        return 0;
    if (zdrojTestu())
        return std::clamp(zdrojTestu()(m), 0, m - 1);
    std::uniform_int_distribution<int> rozdeleni(0, m - 1);
    // The distribution's bounds are inclusive, hence m - 1.
    return rozdeleni(generator());
}

void nastavHodiny(std::function<int()> hodiny) { hodinyTestu() = std::move(hodiny); }

void nastavZdroj(std::function<int(int)> zdroj) { zdrojTestu() = std::move(zdroj); }

} // namespace serpentik
