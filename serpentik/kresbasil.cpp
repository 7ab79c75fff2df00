// SPDX-License-Identifier: MIT
#include "kresbasil.h"

#include "sazba.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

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
        // No line of the drawing ends in a one-letter word.
        dokument.setHtml(platforma::spojJednopismennaHtml(html));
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

QRectF KresbaSil::plocha(int kresba) const { return geometrie().kresby[kresba].plocha; }

QRectF KresbaSil::mistoDuvodu(int kresba) const { return geometrie().kresby[kresba].duvod; }

QLineF KresbaSil::sipka(int kresba, Sipka ktera) const
{
    return geometrie().kresby[kresba].sipky[static_cast<int>(ktera)];
}

QLineF KresbaSil::silnice(int kresba) const { return geometrie().kresby[kresba].silnice; }

double KresbaSil::meritko() const { return geometrie().meritko; }

// The texts take the height their font needs; the picture takes the rest.
// The arrows of each drawing, at the scale common to both, are centred in
// its picture with room around them for their labels and the car; the
// scale is the largest at which the arrows of both fit.
KresbaSil::Geometrie KresbaSil::geometrie() const
{
    const double vyskaPisma = QFontMetricsF(font()).height();
    const double okraj = std::round(vyskaPisma * 0.3);
    const double pulka = width() / 2.0;
    Geometrie g;
    // The box around the arrows of each drawing, in newtons, screen directions.
    QRectF ramecky[2];
    QRectF volno[2];
    double meritko = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 2; ++i) {
        Kresba& k = g.kresby[i];
        k.plocha = QRectF(i * pulka + okraj, okraj, pulka - 2 * okraj, height() - 2 * okraj);
        const Text nadpis(m_nadpisy[i], font(), k.plocha.width(), Qt::AlignHCenter);
        const Text duvod(m_duvody[i], font(), k.plocha.width(), Qt::AlignLeft);
        k.nadpis = QRectF(k.plocha.topLeft(), QSizeF(k.plocha.width(), nadpis.vyska()));
        k.duvod = QRectF(k.plocha.left(), k.plocha.bottom() - duvod.vyska(), k.plocha.width(), duvod.vyska());
        k.obrazek = QRectF(QPointF(k.plocha.left(), k.nadpis.bottom() + okraj),
            QPointF(k.plocha.right(), k.duvod.top() - (duvod.vyska() > 0 ? okraj : 0)));
        k.stredAuta = k.obrazek.center();
        k.sirkaAuta = 0.15 * std::min(k.obrazek.width(), 1.6 * k.obrazek.height());

        const serpentik::SilyPriRychlosti& s = silyKresby(i);
        if (!s.kresliSily())
            continue;
        QRectF& r = ramecky[i];
        for (Sipka ktera : vsechnySipky) {
            const QPointF v = naObrazovce(silaSipky(s, ktera), m_sily.beta);
            r.setLeft(std::min(r.left(), v.x()));
            r.setRight(std::max(r.right(), v.x()));
            r.setTop(std::min(r.top(), v.y()));
            r.setBottom(std::max(r.bottom(), v.y()));
        }
        const double zboku = std::max(1.6 * vyskaPisma, 0.5 * k.sirkaAuta + 0.8 * vyskaPisma);
        const double shora = std::max(1.1 * vyskaPisma, 0.5 * pomerAuta * k.sirkaAuta + 0.6 * vyskaPisma);
        volno[i] = k.obrazek.adjusted(zboku, shora, -zboku, -shora);
        if (r.width() > 0)
            meritko = std::min(meritko, std::max(volno[i].width(), 1.0) / r.width());
        if (r.height() > 0)
            meritko = std::min(meritko, std::max(volno[i].height(), 1.0) / r.height());
    }
    g.meritko = std::isfinite(meritko) ? meritko : 0.0;

    for (int i = 0; i < 2; ++i) {
        Kresba& k = g.kresby[i];
        const serpentik::SilyPriRychlosti& s = silyKresby(i);
        if (s.kresliSily())
            k.stredAuta = k.obrazek.center() - ramecky[i].center() * g.meritko;
        for (Sipka ktera : vsechnySipky) {
            const QPointF v = s.kresliSily() ? naObrazovce(silaSipky(s, ktera), m_sily.beta) : QPointF();
            k.sipky[static_cast<int>(ktera)] = QLineF(k.stredAuta, k.stredAuta + v * g.meritko);
        }
        // The car stands on the road: its contact point lies half its height
        // below its centre, across the road.
        const double beta = m_sily.beta;
        const QPointF dotyk
            = k.stredAuta + QPointF(std::sin(beta), std::cos(beta)) * (pomerAuta * k.sirkaAuta / 2);
        const double t = std::tan(beta);
        const double xl = k.obrazek.left();
        const double xp = k.obrazek.right();
        k.silnice = QLineF(
            QPointF(xl, dotyk.y() + (dotyk.x() - xl) * t), QPointF(xp, dotyk.y() - (xp - dotyk.x()) * t));
    }
    return g;
}

void KresbaSil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font());
    const Geometrie g = geometrie();
    for (int i = 0; i < 2; ++i)
        kresli(p, i, g.kresby[i]);
    // Between the two drawings.
    p.setPen(QPen(barvaVozovky, 1));
    p.drawLine(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height()));
}

void KresbaSil::kresli(QPainter& p, int kresba, const Kresba& r) const
{
    const serpentik::SilyPriRychlosti& s = silyKresby(kresba);
    const double vyskaPisma = QFontMetricsF(font()).height();
    Text nadpis(m_nadpisy[kresba], font(), r.plocha.width(), Qt::AlignHCenter);
    nadpis.kresli(p, r.nadpis.topLeft());
    Text duvod(m_duvody[kresba], font(), r.plocha.width(), Qt::AlignLeft);
    duvod.kresli(p, r.duvod.topLeft());

    p.save();
    p.setClipRect(r.obrazek);
    const double sirka = r.sirkaAuta;
    const double vyska = pomerAuta * sirka;
    const QLineF povrch = r.silnice;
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
    p.save();
    p.translate(r.stredAuta);
    p.rotate(-m_sily.beta * 180 / std::numbers::pi);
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
            kresliSipku(p, r.sipky[static_cast<int>(popis.ktera)], popis.barva, tloustka,
                popis.ktera == Sipka::Vysledna);
        // The labels' subscripts may reach a little below the picture.
        p.setClipping(false);
        for (const Popis& popis : popisy) {
            // A force too small to show as an arrow at this scale keeps its
            // label, which says that it is there.
            const serpentik::Sila& sila = silaSipky(s, popis.ktera);
            if (sila.velikost() <= 0)
                continue;
            const QLineF& cara = r.sipky[static_cast<int>(popis.ktera)];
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
