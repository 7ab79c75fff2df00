// SPDX-License-Identifier: MIT
#include "kresbasil.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor barvaTihy(0, 70, 200);
const QColor barvaNormalove(0, 128, 0);
const QColor barvaTreni(200, 0, 0);
const QColor barvaVysledne(0, 0, 0);
const QColor barvaSilnice(90, 90, 90);
const QColor barvaVozovky(205, 205, 205);
const QColor barvaAuta(255, 214, 110);
const QColor barvaObrysu(60, 60, 60);
const QColor barvaPoznamky(110, 110, 110);
constexpr double pomerAuta = 0.42; // the car's height to its length

// The rich text of a heading or a reason, in the widget's font, black.
struct Text {
    QTextDocument dokument;
    bool prazdny = true;

    Text(const QString& html, const QFont& pismo, double sirka, Qt::Alignment zarovnani)
    {
        dokument.setDefaultFont(pismo);
        dokument.setDocumentMargin(0);
        QTextOption volby = dokument.defaultTextOption();
        volby.setAlignment(zarovnani);
        volby.setWrapMode(QTextOption::WordWrap);
        dokument.setDefaultTextOption(volby);
        prazdny = html.isEmpty();
        dokument.setHtml(html);
        dokument.setTextWidth(std::max(sirka, 1.0));
    }
    double vyska() const { return prazdny ? 0.0 : dokument.size().height(); }
    void kresli(QPainter& p, const QPointF& kde)
    {
        p.save();
        p.translate(kde);
        QAbstractTextDocumentLayout::PaintContext kontext;
        kontext.palette.setColor(QPalette::Text, Qt::black);
        dokument.documentLayout()->draw(&p, kontext);
        p.restore();
    }
};

QString prosty(const QString& html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText().remove(QChar(0x2060));
}

// Screen vector of a force: x to the right (away from the centre of the
// curve), y downwards.
QPointF naObrazovce(const serpentik::Sila& sila, double beta)
{
    const QPointF v = sila.vRezu(beta);
    return { v.x(), -v.y() };
}

const serpentik::Sila& silaSipky(const serpentik::SilyPriRychlosti& s, KresbaSil::Sipka ktera)
{
    switch (ktera) {
    case KresbaSil::Sipka::Tiha:
        return s.tiha;
    case KresbaSil::Sipka::Normalova:
        return s.normalova;
    case KresbaSil::Sipka::Treni:
        return s.treni;
    case KresbaSil::Sipka::Vysledna:
        break;
    }
    return s.vysledna;
}

constexpr KresbaSil::Sipka vsechnySipky[] = { KresbaSil::Sipka::Tiha, KresbaSil::Sipka::Normalova,
    KresbaSil::Sipka::Treni, KresbaSil::Sipka::Vysledna };

// A letter with a subscript ("F" and "t"), centred on `stred`.
void kresliZnacku(QPainter& p, const QPointF& stred, const QString& znak, const QString& index)
{
    const QFont pismo = p.font();
    QFont mensi = pismo;
    mensi.setPixelSize(std::max(
        1, int(std::lround(pismo.pixelSize() > 0 ? pismo.pixelSize() * 0.7 : pismo.pointSizeF() * 0.93))));
    mensi.setItalic(false);
    QFont kurziva = pismo;
    kurziva.setItalic(true);
    const QFontMetricsF mz(kurziva);
    const QFontMetricsF mi(mensi);
    const double sirka
        = mz.horizontalAdvance(znak) + (index.isEmpty() ? 0.0 : mi.horizontalAdvance(index) + 1);
    const double zaklad = stred.y() + (mz.ascent() - mz.descent()) / 2;
    double x = stred.x() - sirka / 2;
    p.setFont(kurziva);
    p.drawText(QPointF(x, zaklad), znak);
    x += mz.horizontalAdvance(znak) + 1;
    if (!index.isEmpty()) {
        p.setFont(mensi);
        p.drawText(QPointF(x, zaklad + mi.ascent() * 0.35), index);
    }
    p.setFont(pismo);
}

void kresliSipku(QPainter& p, const QLineF& cara, const QColor& barva, double tloustka, bool carkovane)
{
    if (cara.length() < 0.5)
        return;
    const double hrot = std::min(cara.length() * 0.6, tloustka * 4.5);
    const QPointF smer = (cara.p2() - cara.p1()) / cara.length();
    const QPointF kolmo(-smer.y(), smer.x());
    const QPointF zaklad = cara.p2() - smer * hrot;
    QPen pero(barva, tloustka, carkovane ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
    p.setPen(pero);
    p.drawLine(cara.p1(), zaklad);
    QPainterPath trojuhelnik;
    trojuhelnik.moveTo(cara.p2());
    trojuhelnik.lineTo(zaklad + kolmo * hrot * 0.42);
    trojuhelnik.lineTo(zaklad - kolmo * hrot * 0.42);
    trojuhelnik.closeSubpath();
    p.fillPath(trojuhelnik, barva);
}

} // namespace

KresbaSil::KresbaSil(QWidget* rodic)
    : QWidget(rodic)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KresbaSil::nastav(const serpentik::ReseniZatacky& reseni, QChar oddelovac)
{
    m_sily = serpentik::silyZatacky(reseni);
    for (int i = 0; i < 2; ++i) {
        m_nadpisy[i] = serpentik::nadpisKresby(reseni, i == 0, oddelovac);
        m_duvody[i] = serpentik::duvodKresby(reseni, i == 0);
    }
    update();
}

const serpentik::SilyPriRychlosti& KresbaSil::silyKresby(int kresba) const
{
    return kresba == 0 ? m_sily.priVmax : m_sily.priVmin;
}

QString KresbaSil::nadpis(int kresba) const { return prosty(m_nadpisy[kresba]); }

QString KresbaSil::duvod(int kresba) const { return prosty(m_duvody[kresba]); }

QRectF KresbaSil::plocha(int kresba) const { return rozvrzeni(kresba).plocha; }

QRectF KresbaSil::mistoDuvodu(int kresba) const { return rozvrzeni(kresba).duvod; }

double KresbaSil::sirkaAuta(const Rozvrzeni& r) const
{
    return 0.15 * std::min(r.obrazek.width(), 1.6 * r.obrazek.height());
}

// Where each part of a drawing lies, before the scale: the texts from the
// font, the rest from the widget's size. The car's centre is placed where
// the box around its arrows, at the common scale, sits in the middle of the
// picture.
KresbaSil::Rozvrzeni KresbaSil::rozvrzeni(int kresba) const
{
    const double vyskaPisma = QFontMetricsF(font()).height();
    const double okraj = std::round(vyskaPisma * 0.3);
    const double pulka = width() / 2.0;
    Rozvrzeni r;
    r.plocha = QRectF(kresba * pulka + okraj, okraj, pulka - 2 * okraj, height() - 2 * okraj);
    const Text nadpis(m_nadpisy[kresba], font(), r.plocha.width(), Qt::AlignHCenter);
    const Text duvod(m_duvody[kresba], font(), r.plocha.width(), Qt::AlignLeft);
    r.nadpis = QRectF(r.plocha.topLeft(), QSizeF(r.plocha.width(), nadpis.vyska()));
    r.duvod = QRectF(r.plocha.left(), r.plocha.bottom() - duvod.vyska(), r.plocha.width(), duvod.vyska());
    r.obrazek = QRectF(QPointF(r.plocha.left(), r.nadpis.bottom() + okraj),
        QPointF(r.plocha.right(), r.duvod.top() - (duvod.vyska() > 0 ? okraj : 0)));
    r.stredAuta = r.obrazek.center();
    return r;
}

double KresbaSil::meritko() const
{
    // Each drawing leaves room for the labels and the car around its arrows;
    // the scale is the largest at which the arrows of both fit.
    const double vyskaPisma = QFontMetricsF(font()).height();
    double meritko = -1.0;
    for (int i = 0; i < 2; ++i) {
        const serpentik::SilyPriRychlosti& s = silyKresby(i);
        if (!s.kresliSily())
            continue;
        const Rozvrzeni r = rozvrzeni(i);
        const double auto_ = sirkaAuta(r);
        const double zboku = std::max(1.6 * vyskaPisma, 0.5 * auto_ + 0.8 * vyskaPisma);
        const double shora = std::max(1.1 * vyskaPisma, 0.5 * pomerAuta * auto_ + 0.6 * vyskaPisma);
        const QRectF volno = r.obrazek.adjusted(zboku, shora, -zboku, -shora);
        double vlevo = 0, vpravo = 0, nahore = 0, dole = 0;
        for (Sipka ktera : vsechnySipky) {
            const QPointF v = naObrazovce(silaSipky(s, ktera), m_sily.beta);
            vlevo = std::min(vlevo, v.x());
            vpravo = std::max(vpravo, v.x());
            nahore = std::min(nahore, v.y());
            dole = std::max(dole, v.y());
        }
        const double sirka = vpravo - vlevo;
        const double vyska = dole - nahore;
        double m = std::numeric_limits<double>::infinity();
        if (sirka > 0)
            m = std::min(m, std::max(volno.width(), 1.0) / sirka);
        if (vyska > 0)
            m = std::min(m, std::max(volno.height(), 1.0) / vyska);
        if (std::isfinite(m) && (meritko < 0 || m < meritko))
            meritko = m;
    }
    return std::max(meritko, 0.0);
}

QLineF KresbaSil::sipka(int kresba, Sipka ktera) const
{
    const serpentik::SilyPriRychlosti& s = silyKresby(kresba);
    const Rozvrzeni r = rozvrzeni(kresba);
    if (!s.kresliSily())
        return { r.stredAuta, r.stredAuta };
    const double m = meritko();
    // The arrows' box centred in the picture.
    double vlevo = 0, vpravo = 0, nahore = 0, dole = 0;
    for (Sipka k : vsechnySipky) {
        const QPointF v = naObrazovce(silaSipky(s, k), m_sily.beta);
        vlevo = std::min(vlevo, v.x());
        vpravo = std::max(vpravo, v.x());
        nahore = std::min(nahore, v.y());
        dole = std::max(dole, v.y());
    }
    const QPointF stred = r.obrazek.center() - QPointF(vlevo + vpravo, nahore + dole) * (m / 2);
    return { stred, stred + naObrazovce(silaSipky(s, ktera), m_sily.beta) * m };
}

QLineF KresbaSil::silnice(int kresba) const
{
    const Rozvrzeni r = rozvrzeni(kresba);
    const QPointF stred = sipka(kresba, Sipka::Tiha).p1();
    const double vyskaAuta = pomerAuta * sirkaAuta(r);
    const double beta = m_sily.beta;
    // The car stands on the road: its contact point half its height below
    // its centre, across the road.
    const QPointF dotyk = stred + QPointF(std::sin(beta), std::cos(beta)) * (vyskaAuta / 2);
    const double t = std::tan(beta);
    const double xl = r.obrazek.left();
    const double xp = r.obrazek.right();
    return { QPointF(xl, dotyk.y() + (dotyk.x() - xl) * t), QPointF(xp, dotyk.y() - (xp - dotyk.x()) * t) };
}

void KresbaSil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font());
    for (int i = 0; i < 2; ++i)
        kresli(p, i);
    // Between the two drawings.
    p.setPen(QPen(barvaVozovky, 1));
    p.drawLine(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height()));
}

void KresbaSil::kresli(QPainter& p, int kresba) const
{
    const Rozvrzeni r = rozvrzeni(kresba);
    const serpentik::SilyPriRychlosti& s = silyKresby(kresba);
    const double vyskaPisma = QFontMetricsF(font()).height();
    Text nadpis(m_nadpisy[kresba], font(), r.plocha.width(), Qt::AlignHCenter);
    nadpis.kresli(p, r.nadpis.topLeft());
    Text duvod(m_duvody[kresba], font(), r.plocha.width(), Qt::AlignLeft);
    duvod.kresli(p, r.duvod.topLeft());

    p.save();
    p.setClipRect(r.obrazek);
    const double sirka = sirkaAuta(r);
    const double vyska = pomerAuta * sirka;
    const QLineF povrch = silnice(kresba);
    const QPointF hloubka(0, vyska * 0.8);
    QPainterPath vozovka;
    vozovka.moveTo(povrch.p1());
    vozovka.lineTo(povrch.p2());
    vozovka.lineTo(povrch.p2() + hloubka);
    vozovka.lineTo(povrch.p1() + hloubka);
    vozovka.closeSubpath();
    p.fillPath(vozovka, barvaVozovky);
    p.setPen(QPen(barvaSilnice, std::max(3.0, sirka / 22), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(povrch);

    // The car, tilted with the road.
    const QPointF stredAuta = sipka(kresba, Sipka::Tiha).p1();
    p.save();
    p.translate(stredAuta);
    p.rotate(-m_sily.beta * 180 / M_PI);
    p.setPen(QPen(barvaObrysu, std::max(1.5, sirka / 45)));
    p.setBrush(barvaAuta);
    p.drawRoundedRect(QRectF(-sirka / 2, -vyska / 2, sirka, vyska), vyska * 0.2, vyska * 0.2);
    p.restore();

    const QString stred = QStringLiteral("← střed zatáčky");
    const QRectF mistoStredu(r.obrazek.topLeft() + QPointF(2, 0),
        QSizeF(QFontMetricsF(font()).horizontalAdvance(stred), vyskaPisma));
    p.setPen(barvaPoznamky);
    p.drawText(QPointF(mistoStredu.left(), mistoStredu.top() + QFontMetricsF(font()).ascent()), stred);

    if (s.kresliSily()) {
        const double tloustka = std::max(2.0, sirka / 30);
        struct Popis {
            Sipka ktera;
            QColor barva;
            QString znak;
            QString index;
        };
        const Popis popisy[] = {
            { Sipka::Vysledna, barvaVysledne, QStringLiteral("F"), QStringLiteral("d") },
            { Sipka::Tiha, barvaTihy, QStringLiteral("G"), QString() },
            { Sipka::Normalova, barvaNormalove, QStringLiteral("N"), QString() },
            { Sipka::Treni, barvaTreni, QStringLiteral("F"), QStringLiteral("t") },
        };
        // The car's axes on the screen, for keeping labels off it.
        const QPointF osaDelky(std::cos(m_sily.beta), -std::sin(m_sily.beta));
        const QPointF osaVysky(std::sin(m_sily.beta), std::cos(m_sily.beta));
        QList<QRectF> obsazeno { mistoStredu };
        for (const Popis& popis : popisy)
            kresliSipku(p, sipka(kresba, popis.ktera), popis.barva, tloustka, popis.ktera == Sipka::Vysledna);
        // The labels' subscripts may reach a little below the picture.
        p.setClipping(false);
        for (const Popis& popis : popisy) {
            // A force too small to show as an arrow at this scale keeps its
            // label, which says that it is there.
            const serpentik::Sila& sila = silaSipky(s, popis.ktera);
            if (sila.velikost() <= 0)
                continue;
            const QLineF cara = sipka(kresba, popis.ktera);
            // Beyond the tip, or beyond the car's edge for an arrow that ends
            // on the car; further out where it would cover another label;
            // never outside the picture.
            const QPointF vRezu = naObrazovce(sila, m_sily.beta);
            const QPointF smer = vRezu / std::hypot(vRezu.x(), vRezu.y());
            const double kraj = std::abs(QPointF::dotProduct(smer, osaDelky)) * sirka / 2
                + std::abs(QPointF::dotProduct(smer, osaVysky)) * vyska / 2;
            double vzdalenost = std::max(cara.length(), kraj) + vyskaPisma * 0.6;
            const QSizeF velikost(vyskaPisma * 1.2, vyskaPisma * 0.9);
            QRectF misto;
            for (int pokus = 0; pokus < 8; ++pokus) {
                misto = QRectF(QPointF(), velikost);
                misto.moveCenter(cara.p1() + smer * vzdalenost);
                misto.moveLeft(std::clamp(misto.left(), r.obrazek.left(), r.obrazek.right() - misto.width()));
                misto.moveTop(std::clamp(misto.top(), r.obrazek.top(), r.obrazek.bottom() - misto.height()));
                if (std::none_of(obsazeno.begin(), obsazeno.end(),
                        [&](const QRectF& o) { return o.intersects(misto); }))
                    break;
                vzdalenost += vyskaPisma * 0.35;
            }
            obsazeno << misto;
            p.setPen(popis.barva);
            kresliZnacku(p, misto.center(), popis.znak, popis.index);
        }
    }
    p.restore();
}
