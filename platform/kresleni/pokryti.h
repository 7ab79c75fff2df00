// SPDX-License-Identifier: MIT
// A detail of the drawing surface, included only inside kresleni/ (scripts/kontrola-zdroju.sh checks):
// platno.h includes it for the members Platno holds by value, so its names are seen where platno.h is, but
// no code outside kresleni/ uses them.
#pragma once
// Lines of one pen drawn together: first the pixels of their 1-pixel lines
// are gathered in a bit mask, then the pen's footprint is laid around all of
// them at once, row by row. A pixel that several wide lines cover is thus
// found and written once, where drawing the lines one by one writes it once
// per line; the pixels are the same, since a wide line is its 1-pixel line
// with the footprint around every pixel.

#include "tvarpera.h"

#include <QRect>
#include <cstdint>
#include <vector>

namespace platforma {

class Pokryti {
public:
    // Starts empty, for 1-pixel lines within oblast, drawn with the pen tvar
    // (which must outlive the drawing); keeps the memory of earlier use.
    void zacni(const QRect& oblast, const TvarPera& tvar);

    // Adds a pixel of a 1-pixel line; pixels outside the area are left out.
    void pridej(int x, int y)
    {
        const unsigned sloupec = unsigned(x - m_levyOkraj);
        const unsigned radek = unsigned(y - m_oblast.top());
        if (sloupec >= unsigned(m_sloupcu) || radek >= unsigned(m_oblast.height()))
            return;
        m_bity[std::size_t(radek) * std::size_t(m_slov) + sloupec / 64] |= std::uint64_t(1) << (sloupec % 64);
    }

    // Calls usek(radek, od, po) for every run of pixels the pen covers around
    // the pixels added, clipped to okno: row by row from the top, in each
    // row from the left.
    template <class Usek> void projdiPerem(const QRect& okno, Usek&& usek)
    {
        const int radekOd = std::max(m_oblast.top() - m_tvar->dolni(), okno.top());
        const int radekPo = std::min(m_oblast.bottom() + m_tvar->horni(), okno.bottom());
        for (int radek = radekOd; radek <= radekPo; ++radek) {
            if (!sloucenyRadek(radek))
                continue;
            projdiUseky([&](int od, int po) {
                od = std::max(od, okno.left());
                po = std::min(po, okno.right());
                if (od <= po)
                    usek(radek, od, po);
            });
        }
    }

private:
    // Fills m_radek with what the pen covers in row radek of the bitmap;
    // false when that is nothing.
    bool sloucenyRadek(int radek);
    // Calls f(od, po) for every run of set bits of m_radek, in columns of
    // the bitmap.
    template <class F> void projdiUseky(F&& f) const
    {
        int slovo = 0;
        std::uint64_t bity = m_radek.empty() ? 0 : m_radek[0];
        while (true) {
            while (bity == 0) {
                if (++slovo == m_slov)
                    return;
                bity = m_radek[std::size_t(slovo)];
            }
            const int od = slovo * 64 + __builtin_ctzll(bity);
            // The run goes on while the bits stay set, across words.
            bity = ~bity & (~std::uint64_t(0) << (od % 64));
            while (bity == 0) {
                if (++slovo == m_slov) {
                    f(m_levyOkraj + od, m_levyOkraj + m_slov * 64 - 1);
                    return;
                }
                bity = ~m_radek[std::size_t(slovo)];
            }
            const int po = slovo * 64 + __builtin_ctzll(bity);
            f(m_levyOkraj + od, m_levyOkraj + po - 1);
            bity = m_radek[std::size_t(slovo)] & (~std::uint64_t(0) << (po % 64));
        }
    }

    const TvarPera* m_tvar = nullptr;
    QRect m_oblast; // the 1-pixel lines' pixels
    int m_levyOkraj = 0; // the mask's first column: the area widened by the pen
    int m_sloupcu = 0;
    int m_slov = 0; // per row
    std::vector<std::uint64_t> m_bity;
    std::vector<std::uint64_t> m_radek;
};

} // namespace platforma
