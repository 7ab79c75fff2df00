// SPDX-License-Identifier: MIT
#include "krokycary.h"

#include <algorithm>
#include <cstdlib>

namespace platforma {

KrokyCary::KrokyCary(QPoint od, QPoint kam, const TvarPera& tvar, const QRect& okno)
{
    // Widened to 64 bits so the difference of ends far apart, one near INT_MIN and one near
    // INT_MAX, cannot overflow.
    const std::int64_t x0 = od.x();
    const std::int64_t y0 = od.y();
    const std::int64_t dx = std::int64_t(kam.x()) - x0;
    const std::int64_t dy = std::int64_t(kam.y()) - y0;
    const std::int64_t adx = std::llabs(dx);
    const std::int64_t ady = std::llabs(dy);
    // One step per pixel along the longer axis: (0,0) to (5,2) gives 5 steps, horizontal, both
    // directions +1, secondary length 2; equal ends give 0 and nothing more is set.
    m_kroku = std::max(adx, ady);
    if (m_kroku == 0)
        return;

    m_vodorovne = adx >= ady;
    m_hlavni0 = m_vodorovne ? x0 : y0;
    m_vedlejsi0 = m_vodorovne ? y0 : x0;
    m_smerHlavni = (m_vodorovne ? dx : dy) > 0 ? 1 : -1;
    // A zero secondary difference counts as +1; the main one is never zero here.
    m_smerVedlejsi = (m_vodorovne ? dy : dx) >= 0 ? 1 : -1;
    m_vedlejsiDelka = m_vodorovne ? ady : adx;

    const std::int64_t presah = tvar.presah();
    const std::int64_t prvni = m_vodorovne ? okno.left() : okno.top();
    const std::int64_t posledni = m_vodorovne ? okno.right() : okno.bottom();
    m_odKroku = 0;
    m_poKrok = m_kroku; // exclusive: the target pixel is left out
    // Clips the steps to the window's span on the main axis widened by presah on each side: a
    // 30-step line going right from x 0, window columns 10 to 19, presah 2, keeps steps 8 up to,
    // not including, 22.
    if (m_smerHlavni > 0) {
        m_odKroku = std::max<std::int64_t>(m_odKroku, prvni - presah - m_hlavni0);
        m_poKrok = std::min<std::int64_t>(m_poKrok, posledni + 1 + presah - m_hlavni0);
    } else {
        m_odKroku = std::max<std::int64_t>(m_odKroku, m_hlavni0 - (posledni + 1 + presah));
        m_poKrok = std::min<std::int64_t>(m_poKrok, m_hlavni0 - prvni + presah + 1);
    }
    // A line that misses the window ends here, with no rows or column bounds computed.
    if (m_odKroku >= m_poKrok)
        return;

    // Every pixel of the line lies between its ends, so from here on
    // coordinates fit an int.
    m_posunPrvni = posunKroku(m_odKroku);
    const std::int64_t posunPosledni = posunKroku(m_poKrok - 1);
    const std::int64_t yPrvni
        = m_vodorovne ? y0 + m_smerVedlejsi * m_posunPrvni : y0 + m_smerHlavni * m_odKroku;
    const std::int64_t yPosledni
        = m_vodorovne ? y0 + m_smerVedlejsi * posunPosledni : y0 + m_smerHlavni * (m_poKrok - 1);
    // The ends may run either way, so min and max order them before the rows are clamped to the
    // window's rows widened by horni above and dolni below.
    m_prvniRadek = int(std::max<std::int64_t>(std::min(yPrvni, yPosledni), okno.top() - tvar.horni()));
    m_posledniRadek = int(std::min<std::int64_t>(std::max(yPrvni, yPosledni), okno.bottom() + tvar.dolni()));
    m_levaMez = int(okno.left() - presah);
    m_pravaMez = int(okno.right() + presah);
}

} // namespace platforma
