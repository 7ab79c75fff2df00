#include "platno.h"

#include "pisma.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace platforma {

namespace {

    // Texts are drawn in the font colour only, never blended into the box.
    QFont bezVyhlazeni(QFont pismo)
    {
        pismo.setStyleStrategy(QFont::NoAntialias);
        return pismo;
    }

    // floor(a / b) for b > 0.
    std::int64_t podilDolu(std::int64_t a, std::int64_t b)
    {
        std::int64_t q = a / b;
        if ((a % b != 0) && (a < 0))
            --q;
        return q;
    }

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

    // The footprints of the usual pens, built once per thread.
    const TvarPera& tvarPera(int sirkaPera)
    {
        constexpr int beznych = 8;
        thread_local std::array<std::optional<TvarPera>, beznych + 1> bezne;
        thread_local std::optional<TvarPera> jiny;
        if (sirkaPera <= beznych) {
            if (!bezne[sirkaPera])
                bezne[sirkaPera].emplace(sirkaPera);
            return *bezne[sirkaPera];
        }
        jiny.emplace(sirkaPera);
        return *jiny;
    }

    // The rows of a 32-bit bitmap, reached without QImage's per-call checks
    // and copy-on-write test; taken once per figure.
    class Radky {
    public:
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
        uchar* m_bity;
        qsizetype m_radek;
        int m_sirka;
        int m_vyska;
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
        }

        // Adds the pixel (x, y) when its row is kept and levaMez <= x <= pravaMez.
        void pridej(int x, int y, int levaMez, int pravaMez)
        {
            const unsigned radek = unsigned(y - m_prvni);
            if (radek >= unsigned(m_pocet) || x < levaMez || x > pravaMez)
                return;
            m_od[radek] = std::min(m_od[radek], x);
            m_po[radek] = std::max(m_po[radek], x);
        }

        // Fills every row the pen reaches from the line and gives the box
        // of what it filled. In a row of the wide line the footprints of
        // neighbouring steps overlap and hold neighbouring columns, so they
        // cover one run, filled once.
        QRect nakresliPerem(const Radky& radky, const TvarPera& tvar, QRgb barva) const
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
                return QRect();
            int posledni = m_pocet - 1;
            while (od[posledni] > po[posledni])
                --posledni;

            const int dolni = tvar.dolni();
            const int horni = tvar.horni();
            const int* const vlevo = tvar.vlevo();
            const int* const vpravo = tvar.vpravo();
            const bool ctvercove = tvar.ctvercove();
            const int radekOd = std::max(m_prvni + prvni - dolni, 0);
            const int radekPo = std::min(m_prvni + posledni + horni, radky.vyska() - 1);
            int levyOkraj = radky.sirka();
            int pravyOkraj = -1;
            int horniOkraj = radekPo + 1;
            int dolniOkraj = -1;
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
                zacatek = std::max(zacatek, 0);
                konec = std::min(konec, radky.sirka() - 1);
                if (zacatek > konec)
                    continue;
                radky.vypln(radek, zacatek, konec, barva);
                levyOkraj = std::min(levyOkraj, zacatek);
                pravyOkraj = std::max(pravyOkraj, konec);
                horniOkraj = std::min(horniOkraj, radek);
                dolniOkraj = radek;
            }
            if (levyOkraj > pravyOkraj)
                return QRect();
            return QRect(QPoint(levyOkraj, horniOkraj), QPoint(pravyOkraj, dolniOkraj));
        }

    private:
        int m_prvni;
        int m_pocet;
        std::vector<int>& m_od;
        std::vector<int>& m_po;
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

void Platno::caraNa(int x, int y)
{
    const std::int64_t x0 = m_bod.x();
    const std::int64_t y0 = m_bod.y();
    const std::int64_t dx = std::int64_t(x) - x0;
    const std::int64_t dy = std::int64_t(y) - y0;
    m_bod = QPoint(x, y);
    const std::int64_t adx = std::llabs(dx);
    const std::int64_t ady = std::llabs(dy);
    const std::int64_t kroku = std::max(adx, ady);
    if (kroku == 0)
        return;

    const bool vodorovne = adx >= ady;
    const std::int64_t hlavni0 = vodorovne ? x0 : y0;
    const std::int64_t vedlejsi0 = vodorovne ? y0 : x0;
    const int smerHlavni = (vodorovne ? dx : dy) > 0 ? 1 : -1;
    const int smerVedlejsi = (vodorovne ? dy : dx) >= 0 ? 1 : -1;
    const std::int64_t vedlejsiDelka = vodorovne ? ady : adx;

    // Only the steps whose major coordinate can touch the bitmap matter; the
    // pixel of every step is computed directly, so a line running far
    // outside costs nothing.
    const std::int64_t presah = m_sirkaPera;
    const std::int64_t rozmer = vodorovne ? m_obraz.width() : m_obraz.height();
    std::int64_t odKroku = 0;
    std::int64_t poKrok = kroku; // exclusive: the target pixel is left out
    if (smerHlavni > 0) {
        odKroku = std::max<std::int64_t>(odKroku, -presah - hlavni0);
        poKrok = std::min<std::int64_t>(poKrok, rozmer + presah - hlavni0);
    } else {
        odKroku = std::max<std::int64_t>(odKroku, hlavni0 - (rozmer + presah));
        poKrok = std::min<std::int64_t>(poKrok, hlavni0 + presah + 1);
    }
    if (odKroku >= poKrok)
        return;

    const TvarPera& tvar = tvarPera(m_sirkaPera);
    const Radky radky(m_obraz);

    // Bresenham's choice: the minor coordinate nearest the ideal line, halves
    // rounded up, floor((2·i·vedlejsiDelka + kroku) / (2·kroku)); computed
    // once for the first step and then carried on by its remainder.
    const auto posunKroku
        = [&](std::int64_t i) { return podilDolu(2 * i * vedlejsiDelka + kroku, 2 * kroku); };
    const std::int64_t posunPrvni = posunKroku(odKroku);
    const std::int64_t posunPosledni = posunKroku(poKrok - 1);

    // First the 1-pixel line, as one run of pixels per row: only its rows
    // from which the pen reaches the bitmap are kept. Every pixel of the
    // line lies between its ends, so from here on coordinates fit an int.
    const std::int64_t yPrvni = vodorovne ? y0 + smerVedlejsi * posunPrvni : y0 + smerHlavni * odKroku;
    const std::int64_t yPosledni
        = vodorovne ? y0 + smerVedlejsi * posunPosledni : y0 + smerHlavni * (poKrok - 1);
    const int prvniRadek = int(std::max<std::int64_t>(std::min(yPrvni, yPosledni), -tvar.horni()));
    const int posledniRadek
        = int(std::min<std::int64_t>(std::max(yPrvni, yPosledni), radky.vyska() - 1 + tvar.dolni()));
    if (prvniRadek > posledniRadek)
        return;
    const int levaMez = int(-presah);
    const int pravaMez = int(radky.sirka() + presah);
    TenkaCara tenka(prvniRadek, posledniRadek, m_radkyOd, m_radkyPo);

    std::int64_t posun = posunPrvni;
    std::int64_t zbytek = 2 * odKroku * vedlejsiDelka + kroku - posun * 2 * kroku;
    const std::int64_t pridavek = 2 * vedlejsiDelka;
    const std::int64_t mez = 2 * kroku;
    int hlavni = int(hlavni0 + smerHlavni * odKroku);
    if (vodorovne) {
        for (std::int64_t i = odKroku; i < poKrok; ++i, hlavni += smerHlavni) {
            const int py = int(vedlejsi0 + smerVedlejsi * posun);
            tenka.pridej(hlavni, py, levaMez, pravaMez);
            zbytek += pridavek;
            if (zbytek >= mez) {
                zbytek -= mez;
                ++posun;
            }
        }
    } else {
        for (std::int64_t i = odKroku; i < poKrok; ++i, hlavni += smerHlavni) {
            const int px = int(vedlejsi0 + smerVedlejsi * posun);
            tenka.pridej(px, hlavni, levaMez, pravaMez);
            zbytek += pridavek;
            if (zbytek >= mez) {
                zbytek -= mez;
                ++posun;
            }
        }
    }

    const QRect zmena = tenka.nakresliPerem(radky, tvar, m_barvaPera.rgb());
    if (!zmena.isEmpty())
        ohlas(zmena);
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

void Platno::ohlas(const QRect& oblast)
{
    if (m_priZmene && !oblast.isEmpty())
        m_priZmene(oblast);
}

} // namespace platforma
