// SPDX-License-Identifier: MIT
// A detail of the drawing surface, included only inside kresleni/ (scripts/kontrola-zdroju.sh checks):
// platno.h includes it for the members Platno holds by value, so its names are seen where platno.h is, but
// no code outside kresleni/ uses them.
#pragma once
// Which pixels of a 1-pixel line a wide pen draws from: the steps from which
// the pen can reach the bitmap, and nothing of a line running far outside.

#include "tvarpera.h"

#include <QPoint>
#include <QRect>
#include <cstdint>

namespace platforma {

// floor(a / b) for b > 0.
inline std::int64_t podilDolu(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}

// The steps of the 1-pixel line from od to kam, its end pixel left out,
// from which a pen can touch the area okno (the bitmap, or a part of it):
// only these are visited, so a line running far outside costs nothing.
class KrokyCary {
public:
    KrokyCary(QPoint od, QPoint kam, const TvarPera& tvar, const QRect& okno);

    bool prazdne() const { return m_prvniRadek > m_posledniRadek; }
    // The rows the kept pixels may lie in.
    int prvniRadek() const { return m_prvniRadek; }
    int posledniRadek() const { return m_posledniRadek; }
    // The columns they may lie in.
    int levaMez() const { return m_levaMez; }
    int pravaMez() const { return m_pravaMez; }

    // Calls bod(x, y) for the pixel of every kept step whose column lies
    // between the limits; its row may lie outside the rows given above.
    template <class Bod> void projdi(Bod&& bod) const
    {
        if (prazdne())
            return;
        std::int64_t posun = m_posunPrvni;
        std::int64_t zbytek = 2 * m_odKroku * m_vedlejsiDelka + m_kroku - posun * 2 * m_kroku;
        const std::int64_t pridavek = 2 * m_vedlejsiDelka;
        const std::int64_t mez = 2 * m_kroku;
        int hlavni = int(m_hlavni0 + m_smerHlavni * m_odKroku);
        for (std::int64_t i = m_odKroku; i < m_poKrok; ++i, hlavni += m_smerHlavni) {
            const int vedlejsi = int(m_vedlejsi0 + m_smerVedlejsi * posun);
            const int x = m_vodorovne ? hlavni : vedlejsi;
            const int y = m_vodorovne ? vedlejsi : hlavni;
            if (x >= m_levaMez && x <= m_pravaMez)
                bod(x, y);
            zbytek += pridavek;
            if (zbytek >= mez) {
                zbytek -= mez;
                ++posun;
            }
        }
    }

private:
    // Bresenham's choice: the minor coordinate nearest the ideal line,
    // halves rounded up, floor((2·i·vedlejsiDelka + kroku) / (2·kroku));
    // computed once for the first step and then carried on by its
    // remainder.
    std::int64_t posunKroku(std::int64_t i) const
    {
        return podilDolu(2 * i * m_vedlejsiDelka + m_kroku, 2 * m_kroku);
    }

    std::int64_t m_kroku = 0;
    bool m_vodorovne = true;
    std::int64_t m_hlavni0 = 0;
    std::int64_t m_vedlejsi0 = 0;
    int m_smerHlavni = 1;
    int m_smerVedlejsi = 1;
    std::int64_t m_vedlejsiDelka = 0;
    std::int64_t m_odKroku = 0;
    std::int64_t m_poKrok = 0;
    std::int64_t m_posunPrvni = 0;
    int m_prvniRadek = 0;
    int m_posledniRadek = -1;
    int m_levaMez = 0;
    int m_pravaMez = -1;
};

} // namespace platforma
