#include "platno.h"

#include "pisma.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platforma {

namespace {

// floor(a / b) for b > 0.
std::int64_t podilDolu(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}

// The pen's square stamped straight into the rows of the 32-bit bitmap.
// QImage::setPixel checks and detaches on every pixel; a line with a wide pen
// touches each pixel several times, and an animation step of the simulator
// draws thousands of them.
class Razitko {
public:
    Razitko(QImage& obraz, int sirkaPera, QRgb barva)
        : m_bity(obraz.isNull() ? nullptr : obraz.bits())
        , m_radek(obraz.bytesPerLine())
        , m_sirka(obraz.width())
        , m_vyska(obraz.height())
        , m_dolni((sirkaPera - 1) / 2)
        , m_horni(sirkaPera / 2)
        , m_barva(barva)
    {
        // A pen of width w covers the pixels (dx, dy) around the point with
        // -(w-1)/2 <= dx, dy <= w/2 and dx² + dy² <= w²/4 + 1: in each row a
        // run of pixels, kept here as its half-width.
        const std::int64_t mez4 = std::int64_t(sirkaPera) * sirkaPera + 4;
        for (std::int64_t dy = -m_dolni; dy <= m_horni; ++dy) {
            std::int64_t dx = m_horni;
            while (dx >= 0 && 4 * (dx * dx + dy * dy) > mez4)
                --dx;
            m_radky.append(int(dx));
        }
    }

    void operator()(int x, int y) const
    {
        if (!m_bity)
            return;
        for (int i = 0; i < m_radky.size(); ++i) {
            const int py = y - m_dolni + i;
            const int dosah = m_radky[i];
            if (py < 0 || py >= m_vyska || dosah < 0)
                continue;
            const int od = std::max(x - std::min(dosah, m_dolni), 0);
            const int po = std::min(x + dosah, m_sirka - 1);
            if (od > po)
                continue;
            auto* const pixely = reinterpret_cast<QRgb*>(m_bity + py * m_radek);
            std::fill(pixely + od, pixely + po + 1, m_barva);
        }
    }

private:
    uchar* m_bity;
    qsizetype m_radek;
    int m_sirka;
    int m_vyska;
    int m_dolni;
    int m_horni;
    QRgb m_barva;
    QVarLengthArray<int, 8> m_radky;
};

} // namespace

Platno::Platno(int sirka, int vyska)
    : m_pismo(vychoziPismo())
{
    m_pismo.setStyleStrategy(QFont::NoAntialias);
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

void Platno::nastavPero(const QColor& barva)
{
    m_barvaPera = barva;
}

void Platno::nastavPero(const QColor& barva, int sirka)
{
    m_barvaPera = barva;
    nastavSirkuPera(sirka);
}

void Platno::nastavSirkuPera(int sirka)
{
    m_sirkaPera = std::max(sirka, 1);
}

void Platno::nastavPismo(const QFont& pismo)
{
    m_pismo = pismo;
    m_pismo.setStyleStrategy(QFont::NoAntialias);
}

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

void Platno::presunNa(int x, int y)
{
    m_bod = QPoint(x, y);
}

void Platno::bodPera(int x, int y, QRgb barva)
{
    Razitko(m_obraz, m_sirkaPera, barva)(x, y);
}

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

    const Razitko razitko(m_obraz, m_sirkaPera, m_barvaPera.rgb());
    const std::int64_t sirkaObrazu = m_obraz.width();
    const std::int64_t vyskaObrazu = m_obraz.height();
    // A straight line: the box of the first and the last pixel drawn holds
    // every pixel between them.
    bool nakresleno = false;
    QPoint prvni;
    QPoint posledni;
    // Bresenham's choice: the minor coordinate nearest the ideal line, halves
    // rounded up, floor((2·i·vedlejsiDelka + kroku) / (2·kroku)); computed
    // once for the first step and then carried on by its remainder.
    std::int64_t posun = podilDolu(2 * odKroku * vedlejsiDelka + kroku, 2 * kroku);
    std::int64_t zbytek = 2 * odKroku * vedlejsiDelka + kroku - posun * 2 * kroku;
    for (std::int64_t i = odKroku; i < poKrok; ++i) {
        if (i > odKroku) {
            zbytek += 2 * vedlejsiDelka;
            if (zbytek >= 2 * kroku) {
                zbytek -= 2 * kroku;
                ++posun;
            }
        }
        const std::int64_t hlavni = hlavni0 + smerHlavni * i;
        const std::int64_t vedlejsi = vedlejsi0 + smerVedlejsi * posun;
        const std::int64_t px = vodorovne ? hlavni : vedlejsi;
        const std::int64_t py = vodorovne ? vedlejsi : hlavni;
        if (px < -presah || py < -presah || px > sirkaObrazu + presah || py > vyskaObrazu + presah)
            continue;
        razitko(int(px), int(py));
        posledni = QPoint(int(px), int(py));
        if (!nakresleno)
            prvni = posledni;
        nakresleno = true;
    }
    if (nakresleno) {
        const int p = int(presah);
        ohlas(QRect(prvni, posledni).normalized().adjusted(-p, -p, p, p));
    }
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
                bodPera(x, y, obrys);
        }
    }
    ohlas(QRect(odX - m_sirkaPera, odY - m_sirkaPera, poX - odX + 2 * m_sirkaPera + 1,
        poY - odY + 2 * m_sirkaPera + 1));
}

void Platno::vyplnObdelnik(int x1, int y1, int x2, int y2)
{
    const QRect oblast = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
        QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1))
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

void Platno::vyplnCele()
{
    vyplnObdelnik(0, 0, m_obraz.width(), m_obraz.height());
}

QSize Platno::rozmerTextu(const QString& text) const
{
    const QFontMetrics miry(m_pismo);
    return QSize(miry.horizontalAdvance(text), miry.height());
}

void Platno::text(int x, int y, const QString& text)
{
    const QSize rozmer = rozmerTextu(text);
    vyplnObdelnik(x, y, x + rozmer.width(), y + rozmer.height());
    if (text.isEmpty() || m_obraz.isNull())
        return;
    {
        QPainter malir(&m_obraz);
        malir.setRenderHint(QPainter::TextAntialiasing, false);
        malir.setRenderHint(QPainter::Antialiasing, false);
        malir.setClipRect(QRect(QPoint(x, y), rozmer));
        malir.setFont(m_pismo);
        malir.setPen(m_barvaPisma);
        malir.drawText(x, y + QFontMetrics(m_pismo).ascent(), text);
    }
    ohlas(QRect(QPoint(x, y), rozmer));
}

void Platno::ohlas(const QRect& oblast)
{
    if (m_priZmene && !oblast.isEmpty())
        m_priZmene(oblast);
}

} // namespace platforma
