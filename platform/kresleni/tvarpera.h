// SPDX-License-Identifier: MIT
// A detail of the drawing surface, included only inside kresleni/ (scripts/kontrola-zdroju.sh checks):
// platno.h includes it for the members Platno holds by value, so its names are seen where platno.h is, but
// no code outside kresleni/ uses them.
#pragma once
// The shape a pen of a given width stamps around every pixel of a line.

#include <QVarLengthArray>
#include <algorithm>
#include <cstdint>

namespace platforma {

// The pen's footprint: a pen of width w covers the pixels (dx, dy) around
// its point with -(w-1)/2 <= dx, dy <= w/2 and dx² + dy² <= w²/4 + 1, in
// each row a run of pixels from -min(dosah, dolni) to +dosah.
class TvarPera {
public:
    explicit TvarPera(int sirkaPera)
        : m_dolni((sirkaPera - 1) / 2)
        , m_horni(sirkaPera / 2)
    {
        const std::int64_t mez4 = std::int64_t(sirkaPera) * sirkaPera + 4;
        for (std::int64_t dy = -m_dolni; dy <= m_horni; ++dy) {
            std::int64_t dx = m_horni;
            while (dx >= 0 && 4 * (dx * dx + dy * dy) > mez4)
                --dx;
            m_vlevo.append(int(std::min<std::int64_t>(dx, m_dolni)));
            m_vpravo.append(int(dx));
            m_ctvercove = m_ctvercove && m_vlevo.back() == m_dolni && m_vpravo.back() == m_horni;
        }
    }

    // Rows above the point the pen reaches; the rows run from y - dolni()
    // to y + horni().
    int dolni() const { return m_dolni; }
    int horni() const { return m_horni; }
    // How far a 1-pixel line may lie outside a bitmap for the pen to be
    // thought able to reach into it, in any direction (its width: more
    // than it reaches).
    int presah() const { return m_dolni + m_horni + 1; }
    int radku() const { return int(m_vpravo.size()); }
    // Pixels left and right of the point in each row, from the top; never
    // negative, so every row's run holds the point's column.
    const int* vlevo() const { return m_vlevo.data(); }
    const int* vpravo() const { return m_vpravo.data(); }
    // Whether every row covers -dolni to +horni (pens up to width 3).
    bool ctvercove() const { return m_ctvercove; }

private:
    int m_dolni;
    int m_horni;
    bool m_ctvercove = true;
    QVarLengthArray<int, 8> m_vlevo;
    QVarLengthArray<int, 8> m_vpravo;
};

// The footprint of a pen of the given width (at least 1); those of the usual
// pens are built once per thread.
const TvarPera& tvarPera(int sirkaPera);

} // namespace platforma
