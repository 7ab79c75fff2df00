// SPDX-License-Identifier: MIT
#include "platno.h"

#include "krokycary.h"
#include "pisma.h"
#include "tvarpera.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace platforma {

namespace {

    // Texts are drawn in the font colour only, never blended into the box.
    QFont bezVyhlazeni(QFont pismo)
    {
        pismo.setStyleStrategy(QFont::NoAntialias);
        return pismo;
    }

    // The rows of a 32-bit bitmap, reached without QImage's per-call checks
    // and copy-on-write test; taken once per figure.
    class Radky {
    public:
        Radky() = default;
        explicit Radky(QImage& obraz)
            : m_bity(obraz.isNull() ? nullptr : obraz.bits())
            , m_radek(obraz.bytesPerLine())
            , m_sirka(obraz.width())
            , m_vyska(obraz.height())
        {
        }

        int sirka() const { return m_sirka; }
        int vyska() const { return m_vyska; }

        // Fills the pixels [od, po] of row y (0 <= y < vyska), clipped to the
        // width.
        void vypln(int y, std::int64_t od, std::int64_t po, QRgb barva) const
        {
            const std::int64_t zacatek = std::max<std::int64_t>(od, 0);
            const std::int64_t konec = std::min<std::int64_t>(po, m_sirka - 1);
            if (zacatek > konec)
                return;
            auto* const pixely = reinterpret_cast<QRgb*>(m_bity + y * m_radek);
            std::fill(pixely + zacatek, pixely + konec + 1, barva);
        }

        // The pen's footprint around (x, y), clipped to the bitmap.
        void razitko(const TvarPera& tvar, int x, int y, QRgb barva) const
        {
            for (int i = 0; i < tvar.radku(); ++i) {
                const int py = y - tvar.dolni() + i;
                if (py >= 0 && py < m_vyska)
                    vypln(py, std::int64_t(x) - tvar.vlevo()[i], std::int64_t(x) + tvar.vpravo()[i], barva);
            }
        }

    private:
        uchar* m_bity = nullptr;
        qsizetype m_radek = 0;
        int m_sirka = 0;
        int m_vyska = 0;
    };

    // Fills runs of one colour, row by row from the top, and keeps the box
    // of what it filled. The bitmap's rows are taken at the first run, so
    // that a figure wholly outside does not detach a shared bitmap.
    class Vyplnovani {
    public:
        Vyplnovani(QImage& obraz, QRgb barva)
            : m_obraz(obraz)
            , m_barva(barva)
        {
        }

        void operator()(int radek, int zacatek, int konec)
        {
            if (!m_zacato) {
                m_radky = Radky(m_obraz);
                m_zacato = true;
                m_horni = radek;
            }
            m_radky.vypln(radek, zacatek, konec, m_barva);
            m_levy = std::min(m_levy, zacatek);
            m_pravy = std::max(m_pravy, konec);
            m_dolni = radek;
        }

        QRect zmena() const
        {
            return m_zacato ? QRect(QPoint(m_levy, m_horni), QPoint(m_pravy, m_dolni)) : QRect();
        }

    private:
        QImage& m_obraz;
        QRgb m_barva;
        Radky m_radky;
        bool m_zacato = false;
        int m_levy = std::numeric_limits<int>::max();
        int m_pravy = std::numeric_limits<int>::min();
        int m_horni = 0;
        int m_dolni = 0;
    };

    // A 1-pixel line kept as one run of pixels per row, for the rows
    // [prvniRadek, posledniRadek]; a row's run is empty while od > po. The
    // runs live in buffers the surface keeps, so that a line allocates
    // nothing.
    class TenkaCara {
    public:
        TenkaCara(int prvniRadek, int posledniRadek, std::vector<int>& od, std::vector<int>& po)
            : m_prvni(prvniRadek)
            , m_pocet(posledniRadek - prvniRadek + 1)
            , m_od(od)
            , m_po(po)
        {
            m_od.assign(std::size_t(m_pocet), std::numeric_limits<int>::max());
            m_po.assign(std::size_t(m_pocet), std::numeric_limits<int>::min());
            m_odData = m_od.data();
            m_poData = m_po.data();
        }

        // Adds the pixel (x, y) when its row is kept.
        void pridej(int x, int y)
        {
            const unsigned radek = unsigned(y - m_prvni);
            if (radek >= unsigned(m_pocet))
                return;
            m_odData[radek] = std::min(m_odData[radek], x);
            m_poData[radek] = std::max(m_poData[radek], x);
        }

        // Hands every row the pen reaches from the line to
        // usek(radek, zacatek, konec), clipped to okno. In a row of the wide line the footprints of
        // neighbouring steps overlap and hold neighbouring columns, so they cover one run.
        template <class Usek> void projdiPerem(const TvarPera& tvar, const QRect& okno, Usek&& usek) const
        {
            const int* const od = m_od.data();
            const int* const po = m_po.data();
            // The rows holding pixels are consecutive (the steps left out lie
            // at the ends), and their runs move steadily to one side, so in
            // any band of them the outermost columns lie in its first or its
            // last row.
            int prvni = 0;
            while (prvni < m_pocet && od[prvni] > po[prvni])
                ++prvni;
            if (prvni == m_pocet)
                return;
            int posledni = m_pocet - 1;
            while (od[posledni] > po[posledni])
                --posledni;

            const int dolni = tvar.dolni();
            const int horni = tvar.horni();
            const int* const vlevo = tvar.vlevo();
            const int* const vpravo = tvar.vpravo();
            const bool ctvercove = tvar.ctvercove();
            const int radekOd = std::max(m_prvni + prvni - dolni, okno.top());
            const int radekPo = std::min(m_prvni + posledni + horni, okno.bottom());
            for (int radek = radekOd; radek <= radekPo; ++radek) {
                // The line's row t reaches this row with the pen's row
                // radek - t + dolni.
                const int tOd = std::max(radek - horni - m_prvni, prvni);
                const int tPo = std::min(radek + dolni - m_prvni, posledni);
                int zacatek;
                int konec;
                if (ctvercove) {
                    zacatek = std::min(od[tOd], od[tPo]) - dolni;
                    konec = std::max(po[tOd], po[tPo]) + horni;
                } else {
                    zacatek = std::numeric_limits<int>::max();
                    konec = std::numeric_limits<int>::min();
                    for (int t = tOd; t <= tPo; ++t) {
                        const int r = radek - m_prvni - t + dolni;
                        zacatek = std::min(zacatek, od[t] - vlevo[r]);
                        konec = std::max(konec, po[t] + vpravo[r]);
                    }
                }
                zacatek = std::max(zacatek, okno.left());
                konec = std::min(konec, okno.right());
                if (zacatek <= konec)
                    usek(radek, zacatek, konec);
            }
        }

    private:
        int m_prvni;
        int m_pocet;
        std::vector<int>& m_od;
        std::vector<int>& m_po;
        // Their data, held apart: a store through an int* could otherwise
        // change the vectors' own pointers, reloaded at every pixel.
        int* m_odData;
        int* m_poData;
    };

} // namespace

Platno::Platno(int sirka, int vyska)
    : m_texty(bezVyhlazeni(vychoziPismo()))
{
    zmenVelikost(sirka, vyska);
}

void Platno::zmenVelikost(int sirka, int vyska)
{
    m_obraz = QImage(std::max(sirka, 0), std::max(vyska, 0), QImage::Format_RGB32);
    m_obraz.fill(Qt::white);
    ohlas(m_obraz.rect());
}

void Platno::nastavObraz(const QImage& obraz)
{
    m_obraz = obraz.convertToFormat(QImage::Format_RGB32);
    ohlas(m_obraz.rect());
}

void Platno::nastavPero(const QColor& barva) { m_barvaPera = barva; }

void Platno::nastavPero(const QColor& barva, int sirka)
{
    m_barvaPera = barva;
    nastavSirkuPera(sirka);
}

void Platno::nastavSirkuPera(int sirka) { m_sirkaPera = std::max(sirka, 1); }

void Platno::nastavPismo(const QFont& pismo) { m_texty.nastavPismo(bezVyhlazeni(pismo)); }

QColor Platno::pixel(int x, int y) const
{
    if (!m_obraz.valid(x, y))
        return QColor();
    return QColor::fromRgb(m_obraz.pixel(x, y));
}

void Platno::nastavPixel(int x, int y, const QColor& barva)
{
    if (!m_obraz.valid(x, y))
        return;
    m_obraz.setPixel(x, y, barva.rgb());
    ohlas(QRect(x, y, 1, 1));
}

void Platno::presunNa(int x, int y) { m_bod = QPoint(x, y); }

void Platno::caraNa(int x, int y) { castCary(x, y, m_obraz.rect()); }

void Platno::castCary(int x, int y, const QRect& oblast)
{
    const QPoint od = m_bod;
    m_bod = QPoint(x, y);
    const QRect okno = oblast.intersected(m_obraz.rect());
    if (okno.isEmpty())
        return;
    const TvarPera& tvar = tvarPera(m_sirkaPera);
    const KrokyCary kroky(od, m_bod, tvar, okno);
    if (kroky.prazdne())
        return;
    TenkaCara tenka(kroky.prvniRadek(), kroky.posledniRadek(), m_radkyOd, m_radkyPo);
    kroky.projdi([&tenka](int px, int py) { tenka.pridej(px, py); });

    Vyplnovani vyplnovani(m_obraz, m_barvaPera.rgb());
    tenka.projdiPerem(tvar, okno, vyplnovani);
    ohlas(vyplnovani.zmena());
}

void Platno::cary(std::span<const QLine> cary)
{
    if (cary.empty())
        return;
    m_bod = cary.back().p2();
    const QRect okno = m_obraz.rect();
    if (okno.isEmpty())
        return;
    const TvarPera& tvar = tvarPera(m_sirkaPera);

    // First the box of every 1-pixel line's kept pixels, then the pixels.
    m_krokyCar.clear();
    int levy = std::numeric_limits<int>::max();
    int pravy = std::numeric_limits<int>::min();
    int horni = std::numeric_limits<int>::max();
    int dolni = std::numeric_limits<int>::min();
    for (const QLine& cara : cary) {
        const KrokyCary& kroky = m_krokyCar.emplace_back(cara.p1(), cara.p2(), tvar, okno);
        if (kroky.prazdne())
            continue;
        levy = std::min(levy, std::max(std::min(cara.x1(), cara.x2()), kroky.levaMez()));
        pravy = std::max(pravy, std::min(std::max(cara.x1(), cara.x2()), kroky.pravaMez()));
        horni = std::min(horni, kroky.prvniRadek());
        dolni = std::max(dolni, kroky.posledniRadek());
    }
    if (levy > pravy || horni > dolni)
        return;
    m_pokryti.zacni(QRect(QPoint(levy, horni), QPoint(pravy, dolni)), tvar);
    for (const KrokyCary& kroky : m_krokyCar)
        kroky.projdi([this](int px, int py) { m_pokryti.pridej(px, py); });

    Vyplnovani vyplnovani(m_obraz, m_barvaPera.rgb());
    m_pokryti.projdiPerem(okno, vyplnovani);
    ohlas(vyplnovani.zmena());
}

void Platno::elipsa(int x1, int y1, int x2, int y2)
{
    const double levo = std::min(x1, x2);
    const double pravo = std::max(x1, x2);
    const double horni = std::min(y1, y2);
    const double dolni = std::max(y1, y2);
    const double a = (pravo - levo) / 2.0;
    const double b = (dolni - horni) / 2.0;
    const double cx = (levo + pravo) / 2.0;
    const double cy = (horni + dolni) / 2.0;

    auto uvnitr = [&](int x, int y) {
        if (a == 0.0 || b == 0.0)
            return std::abs(x - cx) <= a && std::abs(y - cy) <= b;
        const double u = (x - cx) / a;
        const double v = (y - cy) / b;
        return u * u + v * v <= 1.0 + 1e-12;
    };

    // Only the part of the box that lies on the bitmap is visited, widened
    // by one pixel so that the outline's neighbours are known.
    const int odX = std::max<int>(int(std::floor(levo)), -1);
    const int poX = std::min<int>(int(std::ceil(pravo)), m_obraz.width());
    const int odY = std::max<int>(int(std::floor(horni)), -1);
    const int poY = std::min<int>(int(std::ceil(dolni)), m_obraz.height());
    const QRgb vypln = m_barvaStetce.rgb();
    const QRgb obrys = m_barvaPera.rgb();
    const TvarPera& tvar = tvarPera(m_sirkaPera);
    for (int y = odY; y <= poY; ++y) {
        for (int x = odX; x <= poX; ++x) {
            if (uvnitr(x, y) && m_obraz.valid(x, y))
                m_obraz.setPixel(x, y, vypln);
        }
    }
    // The outline: every pixel inside whose 4-neighbour lies outside.
    for (int y = odY; y <= poY; ++y) {
        for (int x = odX; x <= poX; ++x) {
            if (!uvnitr(x, y))
                continue;
            if (!uvnitr(x - 1, y) || !uvnitr(x + 1, y) || !uvnitr(x, y - 1) || !uvnitr(x, y + 1))
                Radky(m_obraz).razitko(tvar, x, y, obrys);
        }
    }
    ohlas(QRect(odX - m_sirkaPera, odY - m_sirkaPera, poX - odX + 2 * m_sirkaPera + 1,
        poY - odY + 2 * m_sirkaPera + 1));
}

void Platno::vyplnObdelnik(int x1, int y1, int x2, int y2)
{
    const QRect oblast = QRect(
        QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1))
                             .intersected(m_obraz.rect());
    if (oblast.isEmpty())
        return;
    const QRgb barva = m_barvaStetce.rgb();
    for (int y = oblast.top(); y <= oblast.bottom(); ++y) {
        auto* radek = reinterpret_cast<QRgb*>(m_obraz.scanLine(y));
        std::fill(radek + oblast.left(), radek + oblast.right() + 1, barva);
    }
    ohlas(oblast);
}

void Platno::vyplnCele() { vyplnObdelnik(0, 0, m_obraz.width(), m_obraz.height()); }

QSize Platno::rozmerTextu(const QString& text) const { return m_texty.rozmer(text); }

void Platno::text(int x, int y, const QString& text)
{
    if (text.isEmpty() || m_obraz.isNull())
        return;
    const QImage& box = m_texty.box(text, m_barvaPisma.rgba(), m_barvaStetce.rgb());
    if (box.isNull())
        return;
    const std::int64_t odX = std::max<std::int64_t>(x, 0);
    const std::int64_t poX = std::min<std::int64_t>(std::int64_t(x) + box.width(), m_obraz.width());
    const std::int64_t odY = std::max<std::int64_t>(y, 0);
    const std::int64_t poY = std::min<std::int64_t>(std::int64_t(y) + box.height(), m_obraz.height());
    if (odX < poX) {
        uchar* const bity = m_obraz.bits();
        const qsizetype radek = m_obraz.bytesPerLine();
        for (std::int64_t py = odY; py < poY; ++py) {
            const auto* zdroj = reinterpret_cast<const QRgb*>(box.constScanLine(int(py - y))) + (odX - x);
            std::copy(zdroj, zdroj + (poX - odX), reinterpret_cast<QRgb*>(bity + py * radek) + odX);
        }
    }
    ohlas(QRect(QPoint(x, y), box.size()));
}

QRect Platno::zmenenoOdMinule() { return std::exchange(m_zmeneno, QRect()); }

void Platno::ohlas(const QRect& oblast)
{
    if (oblast.isEmpty())
        return;
    m_zmeneno |= oblast;
    if (m_priZmene)
        m_priZmene(oblast);
}

} // namespace platforma
