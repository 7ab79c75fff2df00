// SPDX-License-Identifier: MIT
#include "kresbasil.h"

#include "sazba.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The four force colours also index barvy, in the order weight, normal, friction, resultant.
const QColor barvaTihy(0, 70, 200);
const QColor barvaNormalove(0, 128, 0);
const QColor barvaTreni(200, 0, 0);
const QColor barvaVysledne(0, 0, 0);
const QColor barvaSilnice(90, 90, 90);
const QColor barvaVozovky(205, 205, 205);
const QColor barvaAuta(255, 214, 110);
// Brown rather than grey: no outline mistaken for the black resultant.
const QColor barvaObrysu(130, 90, 20);
const QColor barvaPoznamky(110, 110, 110);

// The rich text of a heading or a reason, in the widget's font, black.
struct Text {
    // A heading or reason laid out at a given width, with word wrap and no document margin.
    QTextDocument dokument;
    // An empty text reports height 0, so the layout reserves no gap for it.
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
        // A width of at least 1 keeps a zero or negative width from breaking the layout.
        dokument.setTextWidth(std::max(sirka, 1.0));
    }
    double vyska() const { return prazdny ? 0.0 : dokument.size().height(); }
    // Draws with its top-left at kde, in black whatever the widget's palette is.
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

// The plain text of an HTML fragment, without U+2060 word-joiner characters.
QString prosty(const QString& html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText().remove(QChar(0x2060));
}

// A label: a letter with a subscript ("F" and "t"), in the widget's font,
// the letter italic. Its box runs from the letter's ascent to the lowest of
// the descents.
struct Znacka {
    QString znak;
    QString index;
    QFont kurziva;
    QFont mensi;

    Znacka(const QFont& pismo, QString z, QString i)
        : znak(std::move(z))
        , index(std::move(i))
        , kurziva(pismo)
        , mensi(pismo)
    {
        kurziva.setItalic(true);
        // Uses the pixel size if one is set, else points × 4/3. Example: 12 pt gives 16 px, and
        // the subscript is then 11 px (16 × 0.7 = 11.2, rounded).
        const double velikost = pismo.pixelSize() > 0 ? pismo.pixelSize() : pismo.pointSizeF() * 4 / 3;
        mensi.setPixelSize(std::max(1, int(std::lround(velikost * 0.7))));
        mensi.setItalic(false);
    }
    // The subscript's baseline is dropped by 35 % of its own ascent.
    double posunIndexu() const { return QFontMetricsF(mensi).ascent() * 0.35; }
    // The subscript starts 1 px past the italic letter's advance.
    double odsazeniIndexu() const { return QFontMetricsF(kurziva).horizontalAdvance(znak) + 1; }
    // The ink of the label around its pen's start on the baseline; italic
    // letters reach beyond their advance.
    QRectF inkoust() const
    {
        QRectF r = QFontMetricsF(kurziva).tightBoundingRect(znak);
        if (!index.isEmpty())
            r |= QFontMetricsF(mensi).tightBoundingRect(index).translated(odsazeniIndexu(), posunIndexu());
        // One pixel of slack on every side, so antialiased edges are not clipped.
        return r.adjusted(-1, -1, 1, 1);
    }
    QSizeF velikost() const { return inkoust().size(); }
    void kresli(QPainter& p, const QRectF& misto) const
    {
        // Places the pen so that the ink's top-left lands on the top-left of misto.
        const QPointF pero = misto.topLeft() - inkoust().topLeft();
        p.setFont(kurziva);
        p.drawText(pero, znak);
        if (!index.isEmpty()) {
            p.setFont(mensi);
            p.drawText(pero + QPointF(odsazeniIndexu(), posunIndexu()), index);
        }
    }
};

// The same order as barvy and the arrow indices, so index i pairs a label, its colour and its
// arrow.
std::array<Znacka, 4> znacky(const QFont& pismo)
{
    return { Znacka(pismo, QStringLiteral("G"), QString()), Znacka(pismo, QStringLiteral("N"), QString()),
        Znacka(pismo, QStringLiteral("F"), QStringLiteral("t")),
        Znacka(pismo, QStringLiteral("F"), QStringLiteral("d")) };
}

const QColor barvy[4] = { barvaTihy, barvaNormalove, barvaTreni, barvaVysledne };

const QString textStredu = QStringLiteral("← střed zatáčky");

// Arrows shorter than half a pixel are not drawn at all.
void kresliSipku(QPainter& p, const QLineF& cara, const QColor& barva, double tloustka, bool carkovane)
{
    if (cara.length() < 0.5)
        return;
    // The head is 4.5 × the thickness, capped at 60 % of the length. Example: thickness 2 and
    // length 100 give 9; length 10 gives 6.
    const double hrot = std::min(cara.length() * 0.6, tloustka * 4.5);
    const QPointF smer = (cara.p2() - cara.p1()) / cara.length();
    const QPointF kolmo(-smer.y(), smer.x());
    const QPointF zaklad = cara.p2() - smer * hrot;
    QPen pero(barva, tloustka, carkovane ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
    p.setPen(pero);
    // The shaft stops at the head's base, so its flat cap never shows past the tip.
    p.drawLine(cara.p1(), zaklad);
    QPainterPath trojuhelnik;
    trojuhelnik.moveTo(cara.p2());
    // The head's half-width is 0.42 × its length.
    trojuhelnik.lineTo(zaklad + kolmo * hrot * 0.42);
    trojuhelnik.lineTo(zaklad - kolmo * hrot * 0.42);
    trojuhelnik.closeSubpath();
    p.fillPath(trojuhelnik, barva);
}

} // namespace

KresbaSil::KresbaSil(QWidget* rodic)
    : QWidget(rodic)
{
    // Opaque painting is allowed because paintEvent fills the whole rect with white first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // As high as the drawing at this width and type asks, no higher; lower
    // where the window has no more room.
    QSizePolicy zasady(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setSizePolicy(zasady);
}

// Clears the layout cache, since heights depend on these texts. Drawing 0 takes true for its flag
// and drawing 1 false.
void KresbaSil::nastav(const serpentik::ReseniZatacky& reseni, QChar oddelovac)
{
    m_sily = serpentik::silyZatacky(reseni);
    m_oddelovac = oddelovac;
    m_spocitane.clear();
    for (int i = 0; i < 2; ++i) {
        m_nadpisy[i] = serpentik::nadpisKresby(reseni, i == 0, oddelovac);
        m_duvody[i] = serpentik::duvodKresby(reseni, i == 0);
    }
    // Asks the layout again, as the new texts may need a different height.
    updateGeometry();
    update();
}

void KresbaSil::nastavVrstvy(Vrstvy vrstvy)
{
    m_vrstvy = vrstvy;
    update();
}

QString KresbaSil::nadpis(int kresba) const { return prosty(m_nadpisy[kresba]); }

QString KresbaSil::duvod(int kresba) const { return prosty(m_duvody[kresba]); }

// Built from the current layout's cut, since the note depends on where the picture was drawn.
QString KresbaSil::poznamka(int kresba) const
{
    return prosty(
        serpentik::poznamkaNakresu(m_sily, geometrie().kresby[kresba].rez, kresba == 0, m_oddelovac));
}

QRectF KresbaSil::plocha(int kresba) const { return geometrie().kresby[kresba].plocha; }

QRectF KresbaSil::obrazek(int kresba) const { return geometrie().kresby[kresba].obrazek; }

QRectF KresbaSil::mistoDuvodu(int kresba) const { return geometrie().kresby[kresba].duvod; }

QRectF KresbaSil::mistoPoznamky(int kresba) const { return geometrie().kresby[kresba].poznamka; }

// The arrow's line in widget pixels, indexed by the enum value.
QLineF KresbaSil::sipka(int kresba, Sipka ktera) const
{
    return geometrie().kresby[kresba].rez.sipky[static_cast<int>(ktera)];
}

QRectF KresbaSil::popisek(int kresba, Sipka ktera) const
{
    return geometrie().kresby[kresba].rez.popisky[static_cast<int>(ktera)];
}

QLineF KresbaSil::silnice(int kresba) const { return geometrie().kresby[kresba].rez.povrch; }

// The scale of the last layout, as set by the drawing for its size.
double KresbaSil::meritko() const { return geometrie().meritko; }

// No more than two thirds of the window's height, so that in a large
// type the text under the drawing keeps some lines; the drawing then takes
// a smaller scale. Its own texts are never cut short.
QSize KresbaSil::sizeHint() const
{
    // Before the first layout a widget is 100 px wide: as wide as it asks.
    const int sirka = width() >= 320 ? width() : 860;
    // Example: with a parent 900 px high the cap is 600. A natural height of 700 is laid out again
    // within 600; if the drawing still needs more, it keeps what it needs, so its texts are not
    // cut.
    int vyska = heightForWidth(sirka);
    if (parentWidget() && parentWidget()->height() > 0) {
        const int strop = parentWidget()->height() * 2 / 3;
        if (vyska > strop)
            vyska = std::max(strop, int(std::ceil(geometrie(sirka, strop).vyska)));
    }
    // The width hint is 860 whatever the current width.
    return { 860, vyska };
}

QSize KresbaSil::minimumSizeHint() const
{
    // Room for at least six lines of the current font, at least 320 px wide.
    const double radek = QFontMetricsF(font()).height();
    return { 320, int(std::ceil(radek * 6)) };
}

// A height of 0 means no limit, so this is the natural height at the given width.
int KresbaSil::heightForWidth(int sirka) const { return int(std::ceil(geometrie(sirka, 0).vyska)); }

void KresbaSil::changeEvent(QEvent* udalost)
{
    // The cached layouts are keyed on the font, but the layout must be told to ask again.
    if (udalost->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(udalost);
}

void KresbaSil::resizeEvent(QResizeEvent* udalost)
{
    // The height asked for follows the width.
    updateGeometry();
    QWidget::resizeEvent(udalost);
}

// Keeps at most four layouts, keyed on width, height and font; the oldest is dropped first.
KresbaSil::Geometrie KresbaSil::geometrie(double sirka, double vyska) const
{
    for (const Spocitana& s : m_spocitane) {
        if (s.sirka == sirka && s.vyska == vyska && s.pismo == font())
            return s.geometrie;
    }
    if (m_spocitane.size() >= 4)
        m_spocitane.removeFirst();
    m_spocitane.append({ sirka, vyska, font(), spocitejGeometrii(sirka, vyska) });
    return m_spocitane.constLast().geometrie;
}

// The texts take the height their font needs, the picture what nakresSil
// gives for the type, or, where the widget is lower, what is left.
KresbaSil::Geometrie KresbaSil::spocitejGeometrii(double sirka, double vyska) const
{
    // Example: a 20 px line gives a 6 px margin; a width of 860 gives halves of 430 and a drawing
    // width of 418.
    const QFontMetricsF metriky(font());
    const double radek = metriky.height();
    const double okraj = std::round(radek * 0.3);
    const double pulka = sirka / 2.0;
    serpentik::MeritkaNakresu m;
    m.sirka = std::max(pulka - 2 * okraj, 1.0);
    m.radek = radek;
    const std::array<Znacka, 4> z = znacky(font());
    for (int i = 0; i < 4; ++i)
        m.popisky[i] = z[i].velikost();
    m.stredZatacky = QSizeF(metriky.horizontalAdvance(textStredu), radek);

    Geometrie g;
    double nadpisy[2] = {};
    double duvody[2] = {};
    for (int i = 0; i < 2; ++i) {
        nadpisy[i] = Text(m_nadpisy[i], font(), m.sirka, Qt::AlignHCenter).vyska();
        duvody[i] = Text(m_duvody[i], font(), m.sirka, Qt::AlignLeft).vyska();
    }
    serpentik::NakresSil nakres;
    double poznamky[2] = {};
    QString textyPoznamek[2];
    for (int pokus = 0; pokus < 10; ++pokus) {
        nakres = serpentik::nakresSil(m_sily, m);
        double potreba = 0.0;
        for (int i = 0; i < 2; ++i) {
            textyPoznamek[i] = serpentik::poznamkaNakresu(m_sily, nakres.rezy[i], i == 0, m_oddelovac);
            poznamky[i] = Text(textyPoznamek[i], font(), m.sirka, Qt::AlignLeft).vyska();
            const double pod
                = (duvody[i] > 0 ? okraj + duvody[i] : 0.0) + (poznamky[i] > 0 ? okraj + poznamky[i] : 0.0);
            potreba = std::max(potreba, nadpisy[i] + okraj + nakres.rezy[i].velikost.height() + pod);
        }
        g.vyska = potreba + 2 * okraj;
        // A height of 0 or less means no limit, and half a pixel of overflow is tolerated.
        if (vyska <= 0 || g.vyska <= vyska + 0.5)
            break;
        // Lower by what is missing; the notes under it may change with it.
        const double obrazek = std::max(nakres.rezy[0].velikost.height(), nakres.rezy[1].velikost.height());
        m.vyskaMax = std::max(obrazek - (g.vyska - vyska) - (pokus + 1) * 0.25 * radek, radek);
    }
    g.meritko = nakres.meritko;

    for (int i = 0; i < 2; ++i) {
        Kresba& k = g.kresby[i];
        // Uses the larger of the given and needed heights, so the area never shrinks below what
        // its content takes.
        k.plocha = QRectF(i * pulka + okraj, okraj, pulka - 2 * okraj, std::max(vyska, g.vyska) - 2 * okraj);
        k.nadpis = QRectF(k.plocha.topLeft(), QSizeF(k.plocha.width(), nadpisy[i]));
        k.rez = nakres.rezy[i];
        k.obrazek = QRectF(QPointF(k.plocha.left(), k.nadpis.bottom() + okraj), k.rez.velikost);
        k.duvod = QRectF(
            k.plocha.left(), k.obrazek.bottom() + (duvody[i] > 0 ? okraj : 0), k.plocha.width(), duvody[i]);
        k.poznamka = QRectF(
            k.plocha.left(), k.duvod.bottom() + (poznamky[i] > 0 ? okraj : 0), k.plocha.width(), poznamky[i]);
        // Into the widget's pixels.
        const QPointF posun = k.obrazek.topLeft();
        serpentik::RezNakresu& r = k.rez;
        r.stredAuta += posun;
        r.povrch.translate(posun);
        for (QLineF& l : r.sipky) {
            if (l.length() > 0)
                l.translate(posun);
        }
        for (QRectF& p : r.popisky) {
            if (!p.isEmpty())
                p.translate(posun);
        }
        r.stredZatacky.translate(posun);
    }
    return g;
}

void KresbaSil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font());
    // One layout for both halves, taken from the cache.
    const Geometrie g = geometrie();
    for (int i = 0; i < 2; ++i)
        kresli(p, i, g.kresby[i]);
    // The divider is left out when only the labels are drawn.
    if (m_vrstvy != Vrstvy::JenPopisky) {
        // Between the two drawings.
        p.setPen(QPen(barvaVozovky, 1));
        p.drawLine(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height()));
    }
}

// JenPopisky draws only the labels. Any other layer draws the texts, road, car and arrows, and Vse
// adds the labels on top.
void KresbaSil::kresli(QPainter& p, int kresba, const Kresba& k) const
{
    const serpentik::RezNakresu& r = k.rez;
    if (m_vrstvy == Vrstvy::JenPopisky) {
        const std::array<Znacka, 4> z = znacky(font());
        for (int i = 0; i < 4; ++i) {
            if (!r.popisky[i].isEmpty()) {
                p.setPen(barvy[i]);
                z[i].kresli(p, r.popisky[i]);
            }
        }
        return;
    }
    Text nadpis(m_nadpisy[kresba], font(), k.plocha.width(), Qt::AlignHCenter);
    nadpis.kresli(p, k.nadpis.topLeft());
    Text duvod(m_duvody[kresba], font(), k.plocha.width(), Qt::AlignLeft);
    duvod.kresli(p, k.duvod.topLeft());
    Text poznamka(serpentik::poznamkaNakresu(m_sily, r, kresba == 0, m_oddelovac), font(), k.plocha.width(),
        Qt::AlignLeft);
    poznamka.kresli(p, k.poznamka.topLeft());

    p.save();
    // Clipped to the picture, so nothing spills into the texts around it.
    p.setClipRect(k.obrazek);
    const double sirka = r.auto_.width();
    const double vyska = r.auto_.height();
    const QLineF povrch = r.povrch;
    const QPointF hloubka(0, r.hloubkaSilnice);
    // The road is a band from the surface line down by hloubkaSilnice, under the thick surface
    // stroke.
    QPainterPath vozovka;
    vozovka.moveTo(povrch.p1());
    vozovka.lineTo(povrch.p2());
    vozovka.lineTo(povrch.p2() + hloubka);
    vozovka.lineTo(povrch.p1() + hloubka);
    vozovka.closeSubpath();
    p.fillPath(vozovka, barvaVozovky);
    p.setPen(QPen(barvaSilnice, r.tloustkaSilnice, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(povrch);

    // The car, tilted with the road, standing on it.
    p.save();
    p.translate(r.stredAuta);
    // Negative because y points down on screen; beta is converted from radians to degrees.
    p.rotate(-r.beta * 180 / std::numbers::pi);
    p.setPen(QPen(barvaObrysu, std::max(1.5, sirka / 45)));
    p.setBrush(barvaAuta);
    p.drawRoundedRect(QRectF(-sirka / 2, -vyska / 2, sirka, vyska), vyska * 0.2, vyska * 0.2);
    p.restore();

    p.setPen(barvaPoznamky);
    // The rect's top plus the ascent gives the baseline for drawText.
    p.drawText(
        QPointF(r.stredZatacky.left(), r.stredZatacky.top() + QFontMetricsF(font()).ascent()), textStredu);

    // The resultant first, under the forces it sums.
    for (Sipka ktera : { Sipka::Vysledna, Sipka::Normalova, Sipka::Tiha, Sipka::Treni }) {
        const int i = static_cast<int>(ktera);
        kresliSipku(p, r.sipky[i], barvy[i], r.tloustkaSipky, ktera == Sipka::Vysledna);
    }
    if (m_vrstvy == Vrstvy::Vse) {
        const std::array<Znacka, 4> z = znacky(font());
        for (int i = 0; i < 4; ++i) {
            if (!r.popisky[i].isEmpty()) {
                p.setPen(barvy[i]);
                z[i].kresli(p, r.popisky[i]);
            }
        }
    }
    p.restore();
}
