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

    struct Moznost {
        QPoint hlavni;
        QRect prvni;
        QRect druhe;
        bool vejdeSe = false; // both at least nejuzsiGraf wide and their nejnizsi high
        bool pohodlne = false;
        qint64 mensiPlocha = 0;
    };

    // Two lengths out of delka, each at most what it asks: whole where both
    // fit, else halves, or each at least its least and the first the rest
    // where a half is too short.
    std::pair<int, int> rozdel(int delka, int prvni, int druhe, int nejmene1, int nejmene2)
    {
        if (prvni + druhe <= delka)
            return { prvni, druhe };
        const int a = std::min(prvni, std::max(std::min(delka / 2, delka - nejmene2), nejmene1));
        return { a, std::min(druhe, delka - a) };
    }

    Moznost vSloupci(QPoint hlavni, const QRect& sloupec, const VedlejsiOkno& prvni,
        const VedlejsiOkno& druhe, bool nadSebou)
    {
        Moznost m;
        m.hlavni = hlavni;
        if (sloupec.width() <= 0 || sloupec.height() <= 0)
            return m;
        const QSize a = prvni.velikost;
        const QSize b = druhe.velikost;
        if (nadSebou) {
            const int s1 = std::min(sloupec.width(), a.width());
            const int s2 = std::min(sloupec.width(), b.width());
            const auto [v1, v2] = rozdel(
                sloupec.height(), a.height(), b.height(), prvni.nejnizsiPri(s1), druhe.nejnizsiPri(s2));
            m.prvni = QRect(sloupec.left(), sloupec.top(), s1, v1);
            m.druhe = QRect(sloupec.left(), m.prvni.bottom() + 1, s2, v2);
        } else {
            const auto [s1, s2] = rozdel(sloupec.width(), a.width(), b.width(), nejuzsiGraf, nejuzsiGraf);
            m.prvni = QRect(sloupec.left(), sloupec.top(), s1, std::min(sloupec.height(), a.height()));
            m.druhe = QRect(m.prvni.right() + 1, sloupec.top(), s2, std::min(sloupec.height(), b.height()));
        }
        const auto alespon = [](const QRect& r, QSize chce, int vyska) {
            return r.width() >= std::min(chce.width(), nejuzsiGraf)
                && r.height() >= std::min(chce.height(), vyska);
        };
        const int n1 = prvni.nejnizsiPri(m.prvni.width());
        const int n2 = druhe.nejnizsiPri(m.druhe.width());
        m.vejdeSe = alespon(m.prvni, a, n1) && alespon(m.druhe, b, n2);
        m.pohodlne = alespon(m.prvni, a, std::max(n1, pohodlnaVyska))
            && alespon(m.druhe, b, std::max(n2, pohodlnaVyska));
        m.mensiPlocha = std::min(
            qint64(m.prvni.width()) * m.prvni.height(), qint64(m.druhe.width()) * m.druhe.height());
        return m;
    }

} // namespace

RozmisteniDvou rozmistiDve(const std::optional<QRect>& plocha, const HlavniOkno& hlavni,
    const VedlejsiOkno& prvni, const VedlejsiOkno& druhe)
{
    const QRect& ram = hlavni.ram;
    if (!plocha) {
        const QRect a(ram.right() + 1, ram.top(), prvni.velikost.width(), ram.height());
        return { ram.topLeft(), a, QRect(a.right() + 1, ram.top(), druhe.velikost.width(), ram.height()) };
    }
    const QRect& p = *plocha;
    const HlavniOkno u = posunute(hlavni, QPoint(p.left(), ram.top()));
    const HlavniOkno r = posunute(hlavni, p.topLeft());
    const QRect roh(
        QPoint(r.kresba.right() + 1 + mezeraGrafu, r.ovladani.bottom() + 1 + mezeraGrafu), p.bottomRight());
    const std::pair<QPoint, QRect> sloupce[] = {
        { ram.topLeft(), QRect(QPoint(ram.right() + 1, p.top()), p.bottomRight()) },
        { ram.topLeft(), QRect(p.topLeft(), QPoint(ram.left() - 1, p.bottom())) },
        { u.ram.topLeft(), QRect(QPoint(u.ram.right() + 1, p.top()), p.bottomRight()) },
        { r.ram.topLeft(), roh },
    };
    std::optional<Moznost> nejlepsi;
    for (const auto& [kam, sloupec] : sloupce) {
        for (const bool nadSebou : { true, false }) {
            const Moznost m = vSloupci(kam, sloupec, prvni, druhe, nadSebou);
            if (m.pohodlne)
                return { m.hlavni, m.prvni, m.druhe };
            if (m.vejdeSe && (!nejlepsi || m.mensiPlocha > nejlepsi->mensiPlocha))
                nejlepsi = m;
        }
    }
    if (!nejlepsi)
        nejlepsi = vSloupci(r.ram.topLeft(), roh, prvni, druhe, true);
    return { nejlepsi->hlavni, nejlepsi->prvni, nejlepsi->druhe };
}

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
