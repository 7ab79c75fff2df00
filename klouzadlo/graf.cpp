// SPDX-License-Identifier: MIT
#include "graf.h"

#include "cisla.h"
#include "pisma.h"
#include "prubeh.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int nejvicDilkuX = 8;
constexpr int nejvicDilkuY = 5;
// Lengths in px at the plot's laid-out type of vyskaPisma px; a larger type, as
// the window's zoom gives it, takes them in proportion (Graf::px).
constexpr int vyskaPisma = 14;
constexpr int nejmensiDilekY = 26; // between two ticks of the quantity
constexpr int delkaZnacky = 5; // of a tick outside the axis
// Room around the plot area for the tick values and the axis captions.
constexpr int okrajVlevo = 64;
constexpr int okrajVpravo = 56;
constexpr int okrajNahore = 34;
constexpr int okrajDole = 44;
constexpr int nadPlochou = 20; // from the plot's top to the captions' base line
constexpr int presahOsy = 18; // of an axis beyond the plot, to its arrow's tip
constexpr int vzorkuPresne = 120; // segments of the exact line over the time axis
const QColor barvaPresne(0, 0, 0);
constexpr double tloustkaPresne = 1.2;
constexpr double tloustkaKroku = 2.5;
constexpr double polomerBodu = 3.5;

QString popisekKroku() { return QStringLiteral("kroky animace"); }

struct Osa {
    double konec = 1.0; // the last tick, at or beyond the data
    double krok = 1.0;
};

Osa osa(double konecDat, int nejvicDilku)
{
    const double konec = konecDat > 0 ? konecDat : 1.0;
    const double krok = klouzadlo::krokOsy(konec, nejvicDilku);
    return { std::ceil(konec / krok - 1e-9) * krok, krok };
}

QStringList popisky(const Osa& o)
{
    QStringList texty;
    const int dilku = int(std::lround(o.konec / o.krok));
    for (int i = 0; i <= dilku; ++i)
        texty << platforma::obecnyFormat(platforma::zaokrouhliNa(i * o.krok, 6));
    return texty;
}

} // namespace

Graf::Graf(
    QWidget* rodic, const QString& nazev, const QString& osaX, const QString& osaY, const QColor& barva)
    : QWidget(rodic)
    , m_nazev(nazev)
    , m_osaX(osaX)
    , m_osaY(osaY)
    , m_barva(barva)
{
    setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), vyskaPisma));
}

void Graf::nastav(double konecX, double konecY, const QList<QPointF>& body)
{
    m_konecX = konecX;
    m_konecY = konecY;
    m_body = body;
    update();
}

void Graf::nastavPresne(std::function<double(double)> funkce, const QString& popisek)
{
    m_presne = std::move(funkce);
    m_popisekPresne = popisek;
    update();
}

QStringList Graf::legenda() const
{
    if (!m_presne)
        return {};
    return { m_popisekPresne, popisekKroku() };
}

void Graf::changeEvent(QEvent* udalost)
{
    QWidget::changeEvent(udalost);
    // The sizes above follow the type.
    if (udalost->type() == QEvent::FontChange)
        updateGeometry();
}

int Graf::px(int delka) const
{
    const int vyska = font().pixelSize();
    if (vyska <= 0 || vyska == vyskaPisma)
        return delka;
    return int(std::lround(delka * double(vyska) / vyskaPisma));
}

QRect Graf::plochaGrafu() const
{
    return rect().adjusted(px(okrajVlevo), px(okrajNahore), -px(okrajVpravo), -px(okrajDole));
}

QPointF Graf::bodGrafu(double x, double y) const
{
    const QRect plocha = plochaGrafu();
    const Osa ox = osa(m_konecX, nejvicDilkuX);
    const Osa oy = osa(m_konecY, dilkuY());
    return QPointF(
        plocha.left() + x / ox.konec * plocha.width(), plocha.bottom() - y / oy.konec * plocha.height());
}

QStringList Graf::popiskyX() const { return popisky(osa(m_konecX, nejvicDilkuX)); }

QStringList Graf::popiskyY() const { return popisky(osa(m_konecY, dilkuY())); }

int Graf::dilkuY() const
{
    // A short plot gets fewer ticks, so that their values do not crowd.
    return std::clamp(plochaGrafu().height() / px(nejmensiDilekY), 2, nejvicDilkuY);
}

void Graf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect plocha = plochaGrafu();
    if (plocha.width() < 10 || plocha.height() < 10)
        return;
    const Osa x = osa(m_konecX, nejvicDilkuX);
    const Osa y = osa(m_konecY, dilkuY());
    const auto bod = [this](double hx, double hy) { return bodGrafu(hx, hy); };
    const QFontMetrics metrika(font());
    const int znacka = px(delkaZnacky);

    // Grid and ticks with their values.
    const QStringList textyX = popisky(x);
    for (int i = 0; i < textyX.size(); ++i) {
        const QPointF u = bod(i * x.krok, 0);
        p.setPen(QColor(225, 225, 225));
        p.drawLine(QPointF(u.x(), plocha.top()), u);
        p.setPen(Qt::black);
        p.drawLine(u, u + QPointF(0, znacka));
        const int sirka = metrika.horizontalAdvance(textyX[i]);
        p.drawText(QPointF(u.x() - sirka / 2.0, u.y() + znacka + metrika.ascent() + 2), textyX[i]);
    }
    const QStringList textyY = popisky(y);
    for (int i = 0; i < textyY.size(); ++i) {
        const QPointF u = bod(0, i * y.krok);
        p.setPen(QColor(225, 225, 225));
        p.drawLine(u, QPointF(plocha.right(), u.y()));
        p.setPen(Qt::black);
        p.drawLine(u - QPointF(znacka, 0), u);
        const int sirka = metrika.horizontalAdvance(textyY[i]);
        p.drawText(QPointF(u.x() - znacka - 3 - sirka, u.y() + metrika.ascent() / 2.0 - 1), textyY[i]);
    }

    // The axes with arrows and their quantities and units.
    p.setPen(QPen(Qt::black, 1.5));
    const QPointF pocatek = bod(0, 0);
    const QPointF konecX(plocha.right() + px(presahOsy), pocatek.y());
    const QPointF konecY(pocatek.x(), plocha.top() - px(presahOsy));
    p.drawLine(pocatek, konecX);
    p.drawLine(pocatek, konecY);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({ konecX, konecX + QPointF(-8, -4), konecX + QPointF(-8, 4) }));
    p.drawPolygon(QPolygonF({ konecY, konecY + QPointF(-4, 8), konecY + QPointF(4, 8) }));
    p.drawText(QPointF(plocha.right() - metrika.horizontalAdvance(m_osaX) + px(okrajVpravo) - 4,
                   pocatek.y() + znacka + 2 * metrika.height() + 2),
        m_osaX);
    p.drawText(QPointF(pocatek.x() + 8, plocha.top() - px(nadPlochou)), m_osaY);
    QFont tucne = font();
    tucne.setBold(true);
    p.setFont(tucne);
    p.drawText(QPointF(plocha.right() - QFontMetrics(tucne).horizontalAdvance(m_nazev),
                   plocha.top() - px(nadPlochou)),
        m_nazev);

    p.setFont(font());
    if (m_presne) {
        // Behind the steps, over the whole time axis, cut at the plot's edges.
        QPainterPath presna(pocatek);
        for (int i = 1; i <= vzorkuPresne; ++i) {
            const double hx = x.konec * i / vzorkuPresne;
            presna.lineTo(bod(hx, m_presne(hx)));
        }
        p.save();
        p.setClipRect(plocha.adjusted(0, -1, 1, 0));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(barvaPresne, tloustkaPresne));
        p.drawPath(presna);
        p.restore();
    }
    if (!m_body.isEmpty()) {
        // From the block at rest at Start through every step.
        QPainterPath cesta(pocatek);
        for (const QPointF& b : m_body)
            cesta.lineTo(bod(b.x(), b.y()));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(m_barva, tloustkaKroku));
        p.drawPath(cesta);
        p.setBrush(m_barva);
        p.setPen(Qt::NoPen);
        for (const QPointF& b : m_body)
            p.drawEllipse(bod(b.x(), b.y()), polomerBodu, polomerBodu);
    }
    if (m_presne)
        kresliLegendu(p, plocha);
}

void Graf::kresliLegendu(QPainter& p, const QRect& plocha) const
{
    const QFontMetrics metrika(font());
    const QStringList texty = legenda();
    const int ukazka = px(26); // a line sample
    const int zaUkazkou = px(5);
    const int mezi = px(18); // between two entries in a row
    const auto vzorek = [&](int i, QPointF od) {
        const QPointF k = od + QPointF(ukazka, 0);
        if (i == 0) {
            p.setPen(QPen(barvaPresne, tloustkaPresne));
            p.drawLine(od, k);
        } else {
            p.setPen(QPen(m_barva, tloustkaKroku));
            p.drawLine(od, k);
            p.setPen(Qt::NoPen);
            p.setBrush(m_barva);
            p.drawEllipse((od + k) / 2, polomerBodu, polomerBodu);
        }
        p.setPen(Qt::black);
        p.drawText(QPointF(k.x() + zaUkazkou, od.y() + metrika.ascent() / 2.0 - 2), texty[i]);
        return k.x() + zaUkazkou + metrika.horizontalAdvance(texty[i]);
    };

    // One row below the time axis, on the line of its caption, where it
    // fits left of that caption: so it covers nothing of the plot.
    int vRade = mezi * int(texty.size() - 1);
    for (const QString& text : texty)
        vRade += ukazka + zaUkazkou + metrika.horizontalAdvance(text);
    const int odkraje = px(8);
    const double radekOsy = bodGrafu(0, 0).y() + px(delkaZnacky) + 2 * metrika.height() + 2;
    const double popisekOsy = plocha.right() + px(okrajVpravo) - 4 - metrika.horizontalAdvance(m_osaX);
    if (odkraje + vRade + 12 <= popisekOsy) {
        double x = odkraje;
        const double stred = radekOsy - metrika.ascent() / 2.0 + 2;
        for (int i = 0; i < texty.size(); ++i)
            x = vzorek(i, QPointF(x, stred)) + mezi;
        return;
    }
    // Too narrow for that: in the top left corner of the plot, which the
    // rising curves leave free longest.
    int sirkaTextu = 0;
    for (const QString& text : texty)
        sirkaTextu = std::max(sirkaTextu, metrika.horizontalAdvance(text));
    const int radek = metrika.height() + 2;
    const QRect ramecek(plocha.left() + 8, plocha.top() + 4, ukazka + zaUkazkou + 12 + sirkaTextu,
        6 + radek * int(texty.size()));
    p.setPen(QColor(160, 160, 160));
    p.setBrush(Qt::white);
    p.drawRect(ramecek);
    for (int i = 0; i < texty.size(); ++i)
        vzorek(i, QPointF(ramecek.left() + 6, ramecek.top() + 3 + radek * i + radek / 2.0));
}
