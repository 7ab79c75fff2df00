// SPDX-License-Identifier: MIT
#include "graf.h"

#include "cisla.h"
#include "pisma.h"
#include "prubeh.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int nejvicDilkuX = 8;
constexpr int nejvicDilkuY = 5;
constexpr int delkaZnacky = 5; // px of a tick outside the axis
// Room around the plot area for the tick values and the axis captions.
constexpr int okrajVlevo = 64;
constexpr int okrajVpravo = 56;
constexpr int okrajNahore = 34;
constexpr int okrajDole = 44;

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
    setFont(platforma::pismo(QStringLiteral("MS Sans Serif"), 14));
    setMinimumSize(240, 160);
}

void Graf::nastav(double konecX, double konecY, const QList<QPointF>& body)
{
    m_konecX = konecX;
    m_konecY = konecY;
    m_body = body;
    update();
}

QStringList Graf::popiskyX() const { return popisky(osa(m_konecX, nejvicDilkuX)); }

QStringList Graf::popiskyY() const { return popisky(osa(m_konecY, nejvicDilkuY)); }

void Graf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect plocha = rect().adjusted(okrajVlevo, okrajNahore, -okrajVpravo, -okrajDole);
    if (plocha.width() < 10 || plocha.height() < 10)
        return;
    const Osa x = osa(m_konecX, nejvicDilkuX);
    const Osa y = osa(m_konecY, nejvicDilkuY);
    const auto bod = [&](double hx, double hy) {
        return QPointF(
            plocha.left() + hx / x.konec * plocha.width(), plocha.bottom() - hy / y.konec * plocha.height());
    };
    const QFontMetrics metrika(font());

    // Grid and ticks with their values.
    const QStringList textyX = popisky(x);
    for (int i = 0; i < textyX.size(); ++i) {
        const QPointF u = bod(i * x.krok, 0);
        p.setPen(QColor(225, 225, 225));
        p.drawLine(QPointF(u.x(), plocha.top()), u);
        p.setPen(Qt::black);
        p.drawLine(u, u + QPointF(0, delkaZnacky));
        const int sirka = metrika.horizontalAdvance(textyX[i]);
        p.drawText(QPointF(u.x() - sirka / 2.0, u.y() + delkaZnacky + metrika.ascent() + 2), textyX[i]);
    }
    const QStringList textyY = popisky(y);
    for (int i = 0; i < textyY.size(); ++i) {
        const QPointF u = bod(0, i * y.krok);
        p.setPen(QColor(225, 225, 225));
        p.drawLine(u, QPointF(plocha.right(), u.y()));
        p.setPen(Qt::black);
        p.drawLine(u - QPointF(delkaZnacky, 0), u);
        const int sirka = metrika.horizontalAdvance(textyY[i]);
        p.drawText(QPointF(u.x() - delkaZnacky - 3 - sirka, u.y() + metrika.ascent() / 2.0 - 1), textyY[i]);
    }

    // The axes with arrows and their quantities and units.
    p.setPen(QPen(Qt::black, 1.5));
    const QPointF pocatek = bod(0, 0);
    const QPointF konecX(plocha.right() + 18, pocatek.y());
    const QPointF konecY(pocatek.x(), plocha.top() - 18);
    p.drawLine(pocatek, konecX);
    p.drawLine(pocatek, konecY);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({ konecX, konecX + QPointF(-8, -4), konecX + QPointF(-8, 4) }));
    p.drawPolygon(QPolygonF({ konecY, konecY + QPointF(-4, 8), konecY + QPointF(4, 8) }));
    p.drawText(QPointF(plocha.right() - metrika.horizontalAdvance(m_osaX) + okrajVpravo - 4,
                   pocatek.y() + delkaZnacky + 2 * metrika.height() + 2),
        m_osaX);
    p.drawText(QPointF(pocatek.x() + 8, plocha.top() - 20), m_osaY);
    QFont tucne = font();
    tucne.setBold(true);
    p.setFont(tucne);
    p.drawText(
        QPointF(plocha.right() - QFontMetrics(tucne).horizontalAdvance(m_nazev), plocha.top() - 20), m_nazev);

    if (m_body.isEmpty())
        return;
    // From the block at rest at Start through every step.
    QPainterPath cesta(pocatek);
    for (const QPointF& b : m_body)
        cesta.lineTo(bod(b.x(), b.y()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_barva, 2.5));
    p.drawPath(cesta);
    p.setBrush(m_barva);
    p.setPen(Qt::NoPen);
    for (const QPointF& b : m_body)
        p.drawEllipse(bod(b.x(), b.y()), 3.5, 3.5);
}
