// SPDX-License-Identifier: MIT
#include "pokryti.h"

#include <algorithm>

namespace platforma {

namespace {

    // dil |= src moved by posun columns: to the right (higher columns) when
    // posun > 0, to the left when posun < 0; bits moved past either end are
    // lost.
    void pridejPosunute(std::uint64_t* dil, const std::uint64_t* src, int slov, int posun)
    {
        const int slova = std::abs(posun) / 64;
        const int bity = std::abs(posun) % 64;
        if (posun > 0) {
            for (int i = slov - 1; i >= slova; --i) {
                std::uint64_t v = src[i - slova] << bity;
                if (bity && i - slova - 1 >= 0)
                    v |= src[i - slova - 1] >> (64 - bity);
                dil[i] |= v;
            }
        } else {
            for (int i = 0; i + slova < slov; ++i) {
                std::uint64_t v = src[i + slova] >> bity;
                if (bity && i + slova + 1 < slov)
                    v |= src[i + slova + 1] << (64 - bity);
                dil[i] |= v;
            }
        }
    }

} // namespace

void Pokryti::zacni(const QRect& oblast, const TvarPera& tvar)
{
    m_tvar = &tvar;
    m_oblast = oblast;
    const int dosah = std::max(tvar.dolni(), tvar.horni());
    m_levyOkraj = oblast.left() - dosah;
    m_sloupcu = oblast.width() + 2 * dosah;
    m_slov = (m_sloupcu + 63) / 64;
    m_bity.assign(std::size_t(std::max(oblast.height(), 0)) * std::size_t(m_slov), 0);
    m_radek.assign(std::size_t(m_slov), 0);
}

bool Pokryti::sloucenyRadek(int radek)
{
    std::fill(m_radek.begin(), m_radek.end(), 0);
    std::uint64_t* const dil = m_radek.data();
    bool neco = false;
    for (int r = 0; r < m_tvar->radku(); ++r) {
        // The 1-pixel line's row t reaches this row with the pen's row r.
        const int t = radek + m_tvar->dolni() - r;
        if (t < m_oblast.top() || t > m_oblast.bottom())
            continue;
        const std::uint64_t* const src
            = m_bity.data() + std::size_t(t - m_oblast.top()) * std::size_t(m_slov);
        if (std::all_of(src, src + m_slov, [](std::uint64_t slovo) { return slovo == 0; }))
            continue;
        neco = true;
        // Every pixel covers vlevo[r] columns to its left and vpravo[r] to
        // its right.
        pridejPosunute(dil, src, m_slov, 0);
        for (int k = 1; k <= m_tvar->vpravo()[r]; ++k)
            pridejPosunute(dil, src, m_slov, k);
        for (int k = 1; k <= m_tvar->vlevo()[r]; ++k)
            pridejPosunute(dil, src, m_slov, -k);
    }
    return neco;
}

} // namespace platforma
