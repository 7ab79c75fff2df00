// SPDX-License-Identifier: MIT
#include "rozmisteni.h"

#include <algorithm>

namespace klouzadlo {

namespace {

    // The smallest part of the main window's empty corner worth holding the
    // graph; below it the graph keeps its own size and covers what it must.
    constexpr int nejmensiRohSirka = 300;
    constexpr int nejmensiRohVyska = 300;

    HlavniOkno posunute(const HlavniOkno& hlavni, QPoint kam)
    {
        const QPoint o = kam - hlavni.ram.topLeft();
        return { hlavni.ram.translated(o), hlavni.kresba.translated(o), hlavni.ovladani.translated(o) };
    }

} // namespace

RozmisteniGrafu rozmistiGraf(const std::optional<QRect>& plocha, const HlavniOkno& hlavni, QSize graf)
{
    const QRect& ram = hlavni.ram;
    const QRect vpravo(ram.right() + 1, ram.top(), graf.width(), ram.height());
    if (!plocha || vpravo.right() <= plocha->right())
        return { ram.topLeft(), vpravo };
    const QRect vlevo(ram.left() - graf.width(), ram.top(), graf.width(), ram.height());
    if (vlevo.left() >= plocha->left())
        return { ram.topLeft(), vlevo };

    // The main window makes room at the left edge of the work area.
    const HlavniOkno u = posunute(hlavni, QPoint(plocha->left(), ram.top()));
    const int zbyva = plocha->right() - u.ram.right();
    if (zbyva >= nejuzsiGraf) {
        return { u.ram.topLeft(),
            QRect(u.ram.right() + 1, u.ram.top(), std::min(graf.width(), zbyva), u.ram.height()) };
    }

    // Too narrow beside it: the main window goes on to the top left corner,
    // and the graph takes its empty part right of the drawing and below the
    // controls, on to the edges of the work area.
    const HlavniOkno r = posunute(hlavni, plocha->topLeft());
    QRect roh(QPoint(r.kresba.right() + 1 + mezeraGrafu,
                  std::max(r.kresba.top(), r.ovladani.bottom() + 1 + mezeraGrafu)),
        QPoint(plocha->right(), plocha->bottom()));
    roh.setWidth(std::min(roh.width(), graf.width()));
    roh.setHeight(std::min(roh.height(), graf.height()));
    if (roh.width() >= nejmensiRohSirka && roh.height() >= nejmensiRohVyska)
        return { r.ram.topLeft(), roh };
    // No room anywhere: at the right edge, over the main window.
    return { u.ram.topLeft(),
        QRect(std::max(plocha->left(), plocha->right() + 1 - graf.width()), u.ram.top(), graf.width(),
            u.ram.height()) };
}

} // namespace klouzadlo
