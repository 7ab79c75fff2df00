// SPDX-License-Identifier: MIT
// The forces drawn above the worked solution: the arrows in proportion and
// in their directions, read from the drawing's geometry against the physics
// worked out here; the road's tilt and the reasons read from its pixels; and
// the drawing in the window opened from the results board.

#include "Unit14.h"
#include "Unit6.h"
#include "Unit7.h"
#include "cisla.h"
#include "kresbasil.h"
#include "nastaveniprojektoru.h"
#include "pisma.h"
#include "priblizeni.h"
#include "prostredihry.h"
#include "reseni.h"
#include "vypocet.h"
#include "zatacka.h"

#include <QImage>
#include <QLayout>
#include <QTextBrowser>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

using namespace testhry;
using Sipka = KresbaSil::Sipka;

namespace {

constexpr double g = 9.81;
const QColor barvaSilnice(90, 90, 90);

struct Ocekavane {
    double n = 0; // |N| / |G|
    double ft = 0; // |F_t| / |G|
    double fd = 0; // |m·v²/r| / |G|
};

// The forces in units of the weight m·g, from the textbook: at the limit
// a = v²/r with v² = r·g·(tg β ± f) / (1 ∓ f·tg β), N = m·(g·cos β + a·sin β),
// F_t = f·N; at rest N = m·g·cos β and F_t = m·g·|sin β|.
Ocekavane ocekavane(int stupne, double f, bool nejvyssi)
{
    const double beta = stupne * std::numbers::pi / 180;
    const double t = std::tan(beta);
    const double a = nejvyssi ? g * (t + f) / (1 - f * t) : g * (t - f) / (1 + f * t);
    if (a <= 0)
        return { std::cos(beta), std::abs(std::sin(beta)), 0 };
    const double n = std::cos(beta) + a / g * std::sin(beta);
    return { n, f * n, a / g };
}

KresbaSil* kresba(int r, int stupne, int k, QSize velikost = { 860, 300 })
{
    auto* w = new KresbaSil(nullptr);
    w->setFont(platforma::pismo(QStringLiteral("Trebuchet MS"), 20));
    w->resize(velikost);
    w->nastav(serpentik::vyresZatacku(serpentik::zatackaZHodnot(r, stupne, k)), QLatin1Char(','));
    // At least as high as it asks.
    w->resize(velikost.width(), std::max(velikost.height(), w->sizeHint().height()));
    return w;
}

double uhelMezi(const QLineF& a, const QLineF& b)
{
    const double u = std::fmod(a.angleTo(b), 180.0);
    return std::min(u, 180.0 - u);
}

// The topmost pixel of the road's colour in column x, or -1.
int horniSilnice(const QImage& obraz, int x)
{
    for (int y = 0; y < obraz.height(); ++y) {
        if (obraz.pixelColor(x, y) == barvaSilnice)
            return y;
    }
    return -1;
}

bool maTmavePixely(const QImage& obraz, const QRect& kde)
{
    for (int y = kde.top(); y <= kde.bottom(); ++y) {
        for (int x = kde.left(); x <= kde.right(); ++x) {
            if (qGray(obraz.pixel(x, y)) < 80)
                return true;
        }
    }
    return false;
}

// Pixels read by colour: an arrow and its label are drawn in the colour of
// their force, antialiased on white. A pixel is ink of a colour when it lies
// on the way from white to that colour, at least `kolik` of the way.
bool inkoust(QRgb pixel, const QColor& barva, double kolik)
{
    const double bila[3] = { 255, 255, 255 };
    const double c[3] = { double(barva.red()), double(barva.green()), double(barva.blue()) };
    const double p[3] = { double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel)) };
    // The share a of the colour that best explains the pixel, and what is left.
    double citatel = 0;
    double jmenovatel = 0;
    for (int i = 0; i < 3; ++i) {
        citatel += (bila[i] - p[i]) * (bila[i] - c[i]);
        jmenovatel += (bila[i] - c[i]) * (bila[i] - c[i]);
    }
    const double a = citatel / jmenovatel;
    double zbytek = 0;
    for (int i = 0; i < 3; ++i)
        zbytek = std::max(zbytek, std::abs(bila[i] + a * (c[i] - bila[i]) - p[i]));
    return a >= kolik && a <= 1.05 && zbytek <= 14;
}

const QColor barvySil[4] = { QColor(0, 70, 200), QColor(0, 128, 0), QColor(200, 0, 0), QColor(0, 0, 0) };
const QColor barvaAuta(255, 214, 110);

QList<QPoint> pixely(const QImage& obraz, const QRect& kde, const QColor& barva, double kolik)
{
    QList<QPoint> vysledek;
    for (int y = std::max(kde.top(), 0); y <= std::min(kde.bottom(), obraz.height() - 1); ++y) {
        for (int x = std::max(kde.left(), 0); x <= std::min(kde.right(), obraz.width() - 1); ++x) {
            if (inkoust(obraz.pixel(x, y), barva, kolik))
                vysledek << QPoint(x, y);
        }
    }
    return vysledek;
}

QRect ohraniceni(const QList<QPoint>& body)
{
    QRect r;
    for (const QPoint& b : body)
        r |= QRect(b, QSize(1, 1));
    return r;
}

double vzdalenost(const QRect& box, const QList<QPoint>& body)
{
    double d = std::numeric_limits<double>::infinity();
    for (const QPoint& b : body) {
        const double dx = std::max({ box.left() - b.x(), 0, b.x() - box.right() });
        const double dy = std::max({ box.top() - b.y(), 0, b.y() - box.bottom() });
        d = std::min(d, std::hypot(dx, dy));
    }
    return d;
}

// The extent of points projected on a direction: the least and the most.
std::pair<double, double> rozsah(const QList<QPoint>& body, const QPointF& smer)
{
    double od = std::numeric_limits<double>::infinity();
    double po = -od;
    for (const QPoint& b : body) {
        const double t = QPointF::dotProduct(QPointF(b) + QPointF(0.5, 0.5), smer);
        od = std::min(od, t);
        po = std::max(po, t);
    }
    return { od, po };
}

// One window, opened from the board's "Výpočet" at a zoom, as painted.
struct Snimek {
    int priblizeni = 0;
    QRect kresba; // the drawing's widget in the window
    QRect text;
    double radek = 0; // the drawing's line height
    QImage vse;
    QImage bezPopisku;
    QImage jenPopisky;
    QRect obrazky[2];
    QString poznamky[2];
    double dnoTextu = 0; // of the texts under the pictures
    int potreba = 0; // the height the drawing asks for
};

Snimek vyfot(KresbaSil& w)
{
    Snimek s;
    s.radek = QFontMetricsF(w.font()).height();
    s.kresba = w.geometry();
    s.potreba = w.sizeHint().height();
    const auto obraz = [&](KresbaSil::Vrstvy v) {
        w.nastavVrstvy(v);
        return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    s.bezPopisku = obraz(KresbaSil::Vrstvy::BezPopisku);
    s.jenPopisky = obraz(KresbaSil::Vrstvy::JenPopisky);
    s.vse = obraz(KresbaSil::Vrstvy::Vse);
    for (int i = 0; i < 2; ++i) {
        s.obrazky[i] = w.obrazek(i).toAlignedRect();
        s.poznamky[i] = w.poznamka(i);
        s.dnoTextu = std::max({ s.dnoTextu, w.mistoDuvodu(i).bottom(), w.mistoPoznamky(i).bottom() });
    }
    return s;
}

} // namespace

class TestVypocetSily : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sipky_data();
    void sipky();
    void sklonSilnice_data();
    void sklonSilnice();
    void duvod_data();
    void duvod();
    void roste();
    void vOkne_data();
    void vOkne();
    void nadTextemOknaZTabule();
    void bezZatackyBezKresby();

private:
    ProstrediHry m_hra;
};

void TestVypocetSily::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

void TestVypocetSily::sipky_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("vKliduPriVmin");

    QTest::addRow("20 deg, f 0.32") << 260 << 20 << 32 << false;
    QTest::addRow("30 deg, f 0.10") << 200 << 30 << 10 << false;
    QTest::addRow("45 deg, f 0.64") << 419 << 45 << 64 << false;
    QTest::addRow("flat, f 0.30") << 100 << 0 << 30 << true;
    QTest::addRow("14 deg, f 0.25: tg just below f") << 377 << 14 << 25 << true;
    QTest::addRow("14 deg, f 0.24: tg just above f") << 377 << 14 << 24 << false;
    QTest::addRow("-10 deg, f 0.18: tilted outwards") << 100 << -10 << 18 << true;
}

void TestVypocetSily::sipky()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(bool, vKliduPriVmin);

    std::unique_ptr<KresbaSil> w(kresba(r, stupne, k));
    const double f = k / 100.0;
    const double delkaTihy = w->sipka(0, Sipka::Tiha).length();
    QVERIFY(delkaTihy > 5);
    // The largest force of both drawings and its arrow.
    double nejvetsiSila = 0;
    double nejvetsiSipka = 0;
    for (int i = 0; i < 2; ++i) {
        const Ocekavane o = ocekavane(stupne, f, i == 0);
        const std::pair<double, Sipka> sily[4] = { { 1.0, Sipka::Tiha }, { o.n, Sipka::Normalova },
            { o.ft, Sipka::Treni }, { o.fd, Sipka::Vysledna } };
        for (const auto& [sila, ktera] : sily) {
            if (sila > nejvetsiSila) {
                nejvetsiSila = sila;
                nejvetsiSipka = w->sipka(i, ktera).length();
            }
        }
    }
    for (int i = 0; i < 2; ++i) {
        const QString kde = i == 0 ? QStringLiteral("at vmax") : QStringLiteral("at vmin");
        const Ocekavane o = ocekavane(stupne, f, i == 0);
        const QLineF G = w->sipka(i, Sipka::Tiha);
        const QLineF N = w->sipka(i, Sipka::Normalova);
        const QLineF Ft = w->sipka(i, Sipka::Treni);
        const QLineF Fd = w->sipka(i, Sipka::Vysledna);
        const QLineF silnice = w->silnice(i);

        // One scale for both drawings: the weight is as long in each, and
        // no arrow shorter than its force at the scale of the largest one;
        // one drawn longer is named under its drawing.
        QVERIFY2(std::abs(G.length() - delkaTihy) < 1e-6, qPrintable(kde));
        const double sily[3] = { o.n, o.ft, o.fd };
        const QLineF* ostatni[3] = { &N, &Ft, &Fd };
        const QString znacky[3] = { QStringLiteral("N"), QStringLiteral("Ft"), QStringLiteral("Fd") };
        for (int j = 0; j < 3; ++j) {
            const double vMeritku = sily[j] * nejvetsiSipka / nejvetsiSila;
            QVERIFY2(ostatni[j]->length() >= vMeritku - 1e-6, qPrintable(kde + znacky[j]));
            if (ostatni[j]->length() > vMeritku + 1e-6)
                QVERIFY2(w->poznamka(i).contains(znacky[j]), qPrintable(kde + znacky[j] + w->poznamka(i)));
        }

        // G straight down, N across the road, away from it, F_t along it.
        QVERIFY2(std::abs(G.dx()) < 1e-9 && G.dy() > 0, qPrintable(kde));
        QVERIFY2(std::abs(uhelMezi(N, silnice) - 90) < 1e-6 && N.dy() < 0, qPrintable(kde));
        if (Ft.length() > 0)
            QVERIFY2(uhelMezi(Ft, silnice) < 1e-6, qPrintable(kde));
        // The road tilted at the bank angle, rising to the right for a road
        // banked inwards (the centre of the curve is to the left).
        QVERIFY2(std::abs(-silnice.dy() / silnice.dx() - std::tan(stupne * std::numbers::pi / 180)) < 1e-9,
            qPrintable(kde));

        if (i == 1 && vKliduPriVmin) {
            QVERIFY2(Fd.length() == 0, qPrintable(kde));
            // The car at rest is held up the slope (y grows downwards).
            if (stupne != 0)
                QVERIFY2(Ft.dy() < 0, qPrintable(kde));
        } else {
            // The resultant points horizontally to the centre, on the left.
            QVERIFY2(std::abs(Fd.dy()) < 1e-9 && Fd.dx() < 0, qPrintable(kde));
            // At vmax the friction points to the centre side, at vmin away
            // from it.
            QVERIFY2(i == 0 ? Ft.dx() < 0 : Ft.dx() > 0, qPrintable(kde));
        }
        // Every arrow within its own half.
        for (const QLineF& sipka : { G, N, Ft, Fd }) {
            if (sipka.length() > 0)
                QVERIFY2(
                    w->plocha(i).contains(sipka.p1()) && w->plocha(i).contains(sipka.p2()), qPrintable(kde));
        }
    }
}

void TestVypocetSily::sklonSilnice_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addRow("20 deg: rises to the right") << 20 << 32;
    QTest::addRow("10 deg: rises to the right") << 10 << 30;
    QTest::addRow("flat") << 0 << 30;
    QTest::addRow("-4 deg, tilted outwards: rises to the left") << -4 << 40;
    QTest::addRow("-10 deg, tilted outwards: rises to the left") << -10 << 18;
}

// Read from the pixels: the road's surface line, left and right of the car.
void TestVypocetSily::sklonSilnice()
{
    QFETCH(int, stupne);
    QFETCH(int, k);

    std::unique_ptr<KresbaSil> w(kresba(150, stupne, k));
    const QImage obraz = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 2; ++i) {
        const double stred = w->sipka(i, Sipka::Tiha).p1().x();
        const int odstup = int(w->plocha(i).width() * 0.35);
        const int vlevo = horniSilnice(obraz, int(stred) - odstup);
        const int vpravo = horniSilnice(obraz, int(stred) + odstup);
        QVERIFY2(vlevo >= 0 && vpravo >= 0, qPrintable(QStringLiteral("drawing %1").arg(i)));
        // Screen y grows downwards: the higher end has the smaller y.
        const double ocekavany = 2 * odstup * std::tan(stupne * std::numbers::pi / 180);
        QVERIFY2(std::abs((vlevo - vpravo) - ocekavany) <= 2.0,
            qPrintable(QStringLiteral("drawing %1: left %2, right %3").arg(i).arg(vlevo).arg(vpravo)));
        if (stupne > 0)
            QVERIFY(vpravo < vlevo);
        else if (stupne < 0)
            QVERIFY(vlevo < vpravo);
    }
}

void TestVypocetSily::duvod_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("duvodVmin"); // empty: the drawing at vmin has none
    QTest::addRow("30 deg, f 0.10: computed") << 200 << 30 << 10 << QString();
    QTest::addRow("5 deg, f 0.30: tg below f") << 100 << 5 << 30 << QStringLiteral("tg β ≤ f");
    QTest::addRow("flat") << 100 << 0 << 30 << QStringLiteral("není klopená");
    QTest::addRow("-10 deg: tilted outwards") << 100 << -10 << 18 << QStringLiteral("skloněná ven");
}

// Where vmin is 0, the drawing at vmin says why, in its own lines under the
// picture; the drawing at vmax has no such lines.
void TestVypocetSily::duvod()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(QString, duvodVmin);

    std::unique_ptr<KresbaSil> w(kresba(r, stupne, k));
    const QImage obraz = w->grab().toImage();
    QVERIFY(w->duvod(0).isEmpty());
    QVERIFY(w->mistoDuvodu(0).height() == 0);
    if (duvodVmin.isEmpty()) {
        QVERIFY(w->duvod(1).isEmpty());
        QVERIFY(w->mistoDuvodu(1).height() == 0);
        return;
    }
    QVERIFY2(w->duvod(1).contains(duvodVmin), qPrintable(w->duvod(1)));
    const QRect misto = w->mistoDuvodu(1).toAlignedRect();
    QVERIFY(QRect(QPoint(), w->size()).contains(misto));
    // Under the picture: below the car and every arrow.
    for (Sipka ktera : { Sipka::Tiha, Sipka::Normalova, Sipka::Treni, Sipka::Vysledna }) {
        const QLineF sipka = w->sipka(1, ktera);
        QVERIFY(std::max(sipka.p1().y(), sipka.p2().y()) < misto.top());
    }
    QVERIFY2(maTmavePixely(obraz, misto), "the reason is not drawn");
    QVERIFY(w->nadpis(1).contains(QStringLiteral("auto stojí")));
}

// Sizes follow the type: in type half as large again the arrows are half as
// long again, and the drawing asks for half as much height again.
void TestVypocetSily::roste()
{
    std::unique_ptr<KresbaSil> mala(kresba(260, 20, 32, { 860, 300 }));
    std::unique_ptr<KresbaSil> velka(kresba(260, 20, 32, { 860, 300 }));
    velka->setFont(platforma::pismo(QStringLiteral("Trebuchet MS"), 30));
    const double pomerPisma = QFontMetricsF(velka->font()).height() / QFontMetricsF(mala->font()).height();
    velka->resize(860, velka->sizeHint().height());
    mala->resize(860, mala->sizeHint().height());
    const double pomer
        = velka->sipka(0, Sipka::Normalova).length() / mala->sipka(0, Sipka::Normalova).length();
    // About the type's factor, not exactly: the scale is searched in steps
    // until every label finds room, and how much room a label's ink takes
    // differs between font rasterisers (1.57 here on Linux, 1.71 under Wine
    // for a factor of 1.5).
    QVERIFY2(pomer > 0.9 * pomerPisma && pomer < 1.2 * pomerPisma, qPrintable(QString::number(pomer)));
    const double vyska = double(velka->sizeHint().height()) / mala->sizeHint().height();
    QVERIFY2(std::abs(vyska - pomerPisma) < 0.15 * pomerPisma, qPrintable(QString::number(vyska)));
}

void TestVypocetSily::vOkne_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("priblizeni"); // percent
    struct Zatacka {
        const char* jmeno;
        int r;
        int stupne;
        int k;
    };
    const Zatacka zatacky[] = {
        { "200 m, 40 deg, f 0.10: small friction", 200, 40, 10 },
        { "120 m, 15 deg, f 0.30: vmin 0", 120, 15, 30 },
        { "100 m, -10 deg, f 0.18: tilted outwards", 100, -10, 18 },
        { "419 m, 45 deg, f 0.64: the steepest", 419, 45, 64 },
        { "260 m, 20 deg, f 0.32", 260, 20, 32 },
        { "150 m, 5 deg, f 0.05", 150, 5, 5 },
    };
    for (const Zatacka& z : zatacky) {
        for (int priblizeni : { 100, 150, 200 })
            QTest::addRow("%s at %d %%", z.jmeno, priblizeni) << z.r << z.stupne << z.k << priblizeni;
    }
}

// The window as the board opens it, at 100 % and zoomed with Ctrl++: every
// arrow and label read from the painted pixels by colour, against the
// physics worked out here.
void TestVypocetSily::vOkne()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(int, priblizeni);
    platforma::NastaveniProjektoru::programu().nastav(false);
    const serpentik::ReseniZatacky reseni = serpentik::vyresZatacku(serpentik::zatackaZHodnot(r, stupne, k));
    Snimek pri100;
    Snimek snimek;
    ModalniScenar scenar;
    scenar.potom(oknaHry().vypocet, [&](platforma::Formular& f) {
        QTest::keyClick(Form14->Memo1, Qt::Key_0, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents();
        f.klient()->layout()->activate();
        pri100 = vyfot(*Form14->PaintBox1);
        pri100.priblizeni = platforma::priblizeni(f);
        pri100.text = Form14->Memo1->geometry();
        while (platforma::priblizeni(f) < priblizeni) {
            QTest::keyClick(Form14->Memo1, Qt::Key_Plus, Qt::ControlModifier);
            QCoreApplication::sendPostedEvents();
        }
        f.klient()->layout()->activate();
        snimek = vyfot(*Form14->PaintBox1);
        snimek.priblizeni = platforma::priblizeni(f);
        snimek.text = Form14->Memo1->geometry();
        // The next opening at 100 % again.
        QTest::keyClick(Form14->Memo1, Qt::Key_0, Qt::ControlModifier);
        Form14->Button1->click();
    });
    oknaHry().vypocet->naplnAZobraz(reseni, serpentik::textVypoctu(reseni, 2, {}));
    overScenar(scenar);
    QCOMPARE(pri100.priblizeni, 100);
    QCOMPARE(snimek.priblizeni, priblizeni);

    // The drawing grows with its type, up to well over half of the room it
    // shares with the text, which keeps some lines under it.
    const double zvetseni = priblizeni / 100.0;
    QVERIFY2(snimek.kresba.height() >= std::min(0.85 * zvetseni * pri100.kresba.height(),
                 0.6 * (snimek.kresba.height() + snimek.text.height())),
        qPrintable(QStringLiteral("%1 at 100 %, %2 zoomed")
                       .arg(pri100.kresba.height())
                       .arg(snimek.kresba.height())));
    QVERIFY2(snimek.text.top() > snimek.kresba.bottom() && snimek.text.height() >= snimek.radek,
        qPrintable(QStringLiteral("text %1 high").arg(snimek.text.height())));
    // Its own texts whole, where the window gives it the height it asks for.
    for (const Snimek* s : { &pri100, &snimek }) {
        if (s->kresba.height() >= s->potreba)
            QVERIFY2(s->dnoTextu <= s->kresba.height(), "the notes under the drawing cut short");
    }

    const double beta = stupne * std::numbers::pi / 180;
    const double f = k / 100.0;
    const QPointF podel(std::cos(beta), -std::sin(beta)); // along the road, to its outer edge, on screen
    const QPointF kolmo(-std::sin(beta), -std::cos(beta)); // across it, away from it
    const QImage& a = snimek.bezPopisku;
    const QImage& b = snimek.jenPopisky;
    // The whole picture is the arrows' and the rest's, with the labels on top.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb ocekavany = b.pixel(x, y) != qRgb(255, 255, 255) ? b.pixel(x, y) : a.pixel(x, y);
            if (snimek.vse.pixel(x, y) != ocekavany)
                QFAIL(qPrintable(QStringLiteral("a label drawn over something at (%1, %2)").arg(x).arg(y)));
        }
    }

    struct Sipka {
        double sila = 0; // in units of the weight
        double delka = 0; // px, measured
        bool kreslena = false;
    };
    std::array<Sipka, 8> sipky; // both drawings, G N F_t F_d
    for (int i = 0; i < 2; ++i) {
        const bool nejvyssi = i == 0;
        const QString kde = nejvyssi ? QStringLiteral("at vmax: ") : QStringLiteral("at vmin: ");
        const QRect obrazek = snimek.obrazky[i];
        const Ocekavane o = ocekavane(stupne, f, nejvyssi);
        const bool vKlidu = o.fd == 0;
        const double sila[4] = { 1.0, o.n, o.ft, o.fd };
        // The car, from its yellow, in road coordinates.
        const QList<QPoint> auto_ = pixely(a, obrazek, barvaAuta, 0.9);
        QVERIFY2(auto_.size() > 50, qPrintable(kde + QStringLiteral("no car")));
        const auto [autoOd, autoPo] = rozsah(auto_, podel);
        const auto [autoDole, autoNahore] = rozsah(auto_, kolmo);
        const QPointF stredAuta = podel * ((autoOd + autoPo) / 2) + kolmo * ((autoDole + autoNahore) / 2);
        const auto vAutu = [&](const QPoint& p) {
            const double u = QPointF::dotProduct(QPointF(p) + QPointF(0.5, 0.5), podel);
            const double n = QPointF::dotProduct(QPointF(p) + QPointF(0.5, 0.5), kolmo);
            return u > autoOd - 1 && u < autoPo + 1 && n > autoDole - 1 && n < autoNahore + 1;
        };

        // Direction on the screen of each force, from the physics.
        QPointF smer[4];
        smer[0] = QPointF(0, 1);
        smer[1] = kolmo;
        // Friction at vmax down the slope, at vmin and at rest up it.
        smer[2] = nejvyssi ? -podel : podel;
        if (vKlidu && stupne < 0)
            smer[2] = -podel;
        smer[3] = QPointF(-1, 0);

        QRect popisky[4];
        QList<QPoint> inkousty[4];
        for (int j = 0; j < 4; ++j) {
            popisky[j] = ohraniceni(pixely(b, obrazek.adjusted(-2, -2, 2, 2), barvySil[j], 0.25));
            inkousty[j] = pixely(a, obrazek, barvySil[j], 0.75);
        }
        for (int j = 0; j < 4; ++j) {
            const bool ma = sila[j] > 0;
            QCOMPARE(!popisky[j].isEmpty(), ma);
            QCOMPARE(inkousty[j].size() > 5, ma);
            if (!ma)
                continue;
            const QString ktera = kde + QStringLiteral("arrow %1: ").arg(j);
            // Measured along its direction: its length, and what of it shows
            // outside the car.
            const auto [od, po] = rozsah(inkousty[j], smer[j]);
            QList<QPoint> venku;
            for (const QPoint& p : inkousty[j]) {
                if (!vAutu(p))
                    venku << p;
            }
            const auto [venkuOd, venkuPo] = rozsah(venku, smer[j]);
            const double vyskaPopisku = popisky[j].height();
            QVERIFY2(venkuPo - venkuOd >= vyskaPopisku - 2,
                qPrintable(ktera
                    + QStringLiteral("%1 px outside the car, label %2 px")
                          .arg(venkuPo - venkuOd)
                          .arg(vyskaPopisku)));
            double zacatekN = od;

            // Where it acts: G and F_d at the car's centre, N at the middle
            // of its underside, F_t at the end of the underside.
            const double zacatek = od;
            const double tol = 2 + snimek.radek * 0.1;
            if (j == 0 || j == 3) {
                QVERIFY2(
                    std::abs(zacatek - QPointF::dotProduct(stredAuta, smer[j])) <= tol, qPrintable(ktera));
            } else if (j == 1) {
                // On a road banked a little, the weight, drawn last, covers
                // the start of N.
                const QPointF patka
                    = stredAuta + kolmo * (autoDole - QPointF::dotProduct(stredAuta, kolmo) + 2);
                const bool podTihou = vzdalenost(QRect(patka.toPoint(), QSize(1, 1)), inkousty[0]) <= tol;
                QVERIFY2(std::abs(zacatek - autoDole) <= tol || podTihou,
                    qPrintable(ktera + QString::number(zacatek - autoDole)));
                if (podTihou)
                    zacatekN = autoDole;
            } else {
                const double kraj = QPointF::dotProduct(smer[2], podel) > 0 ? autoPo : -autoOd;
                QVERIFY2(
                    std::abs(zacatek - kraj) <= tol, qPrintable(ktera + QString::number(zacatek - kraj)));
                const auto [dole, nahore] = rozsah(inkousty[j], kolmo);
                QVERIFY2(dole <= autoDole + tol && nahore >= autoDole - tol,
                    qPrintable(ktera + QStringLiteral("not on the road")));
            }

            sipky[i * 4 + j] = { sila[j], po - (j == 1 ? zacatekN : od), true };

            // The label: by its arrow, no nearer to any other arrow (where
            // two arrows run side by side, about as near), and on nothing
            // else.
            const double odSve = vzdalenost(popisky[j], inkousty[j]);
            QVERIFY2(odSve >= 1 && odSve <= 0.8 * snimek.radek,
                qPrintable(ktera + QStringLiteral("label %1 px from its arrow").arg(odSve)));
            for (int jina = 0; jina < 4; ++jina) {
                if (jina == j)
                    continue;
                const QList<QPoint>& cizi = inkousty[jina];
                if (!cizi.isEmpty())
                    QVERIFY2(vzdalenost(popisky[j], cizi) > odSve - 0.25 * snimek.radek,
                        qPrintable(ktera + QStringLiteral("label nearer to arrow %1").arg(jina)));
            }
            for (int y = popisky[j].top(); y <= popisky[j].bottom(); ++y) {
                for (int x = popisky[j].left(); x <= popisky[j].right(); ++x) {
                    if (a.pixel(x, y) != qRgb(255, 255, 255))
                        QFAIL(qPrintable(ktera + QStringLiteral("label over (%1, %2)").arg(x).arg(y)));
                }
            }
        }
        for (int j = 0; j < 4; ++j) {
            for (int jina = j + 1; jina < 4; ++jina)
                QVERIFY2(!popisky[j].intersects(popisky[jina]),
                    qPrintable(kde + QStringLiteral("labels %1 and %2 overlap").arg(j).arg(jina)));
        }
    }

    // One scale: the largest force's arrow gives it. No arrow is shorter
    // than its force at that scale; one drawn longer is never longer than
    // that of a larger force, and the note under its drawing says so.
    double meritko = 0;
    double nejvetsi = 0;
    for (const Sipka& s : sipky) {
        if (s.kreslena && s.sila > nejvetsi) {
            nejvetsi = s.sila;
            meritko = s.delka / s.sila;
        }
    }
    static const QString znacky[4]
        = { QStringLiteral("G"), QStringLiteral("N"), QStringLiteral("Ft"), QStringLiteral("Fd") };
    for (int j = 0; j < 8; ++j) {
        const Sipka& s = sipky[j];
        if (!s.kreslena)
            continue;
        const QString kde = QStringLiteral("drawing %1, arrow %2: %3 px for %4 G at %5 px/G")
                                .arg(j / 4)
                                .arg(j % 4)
                                .arg(s.delka)
                                .arg(s.sila)
                                .arg(meritko);
        // Where the arrows cross, the one drawn over hides a little of
        // the other's start.
        const double tol = 3 + 0.12 * snimek.radek;
        QVERIFY2(s.delka >= meritko * s.sila - tol, qPrintable(kde));
        const QString& poznamka = snimek.poznamky[j / 4];
        if (s.delka > meritko * s.sila + tol) {
            // Two places, or two significant digits below a tenth.
            const QString pomer
                = (s.sila >= 0.1 ? QString::number(s.sila, 'f', 2) : QString::number(s.sila, 'g', 2))
                      .replace(QLatin1Char('.'), platforma::desetinnyOddelovac());
            QVERIFY2(poznamka.startsWith(QStringLiteral("Delší než v měřítku: "))
                    && poznamka.contains(znacky[j % 4]),
                qPrintable(kde + poznamka));
            if (j % 4 != 0)
                QVERIFY2(poznamka.contains(znacky[j % 4] + QStringLiteral(" ≐ ") + pomer),
                    qPrintable(kde + poznamka));
            for (const Sipka& vetsi : sipky) {
                if (vetsi.kreslena && vetsi.sila > s.sila)
                    QVERIFY2(s.delka <= vetsi.delka + tol, qPrintable(kde));
            }
        }
    }
    QVERIFY(m_hra.chyby.isEmpty());
}

void TestVypocetSily::nadTextemOknaZTabule()
{
    m_hra.chyby.clear();
    nastavZatacky(3);
    nastavHrace({ QStringLiteral("Dan") });
    Losovani losovani;
    losovani.zatacka(200, 30, 10).zatacka(200, 30, 10).zatacka(200, 30, 10);

    QRect kresba;
    QRect text;
    QStringList nadpisy;
    bool nakresleno = false;
    ModalniScenar scenar;
    scenar.potom(Form5, rychlosti({ 110 }));
    scenar.potom(Form6, [&](platforma::Formular&) {
        Form6->Button2->click();
        Form6->Button1->click();
    });
    scenar.potom(oknaHry().vypocet, [&](platforma::Formular&) {
        QVERIFY(Form14->PaintBox1->isVisible());
        kresba = Form14->PaintBox1->geometry();
        text = Form14->Memo1->geometry();
        nadpisy << Form14->PaintBox1->nadpis(0) << Form14->PaintBox1->nadpis(1);
        const QImage obraz = Form14->PaintBox1->grab().toImage();
        // The weight's blue arrow is there.
        const QPoint tiha = Form14->PaintBox1->sipka(0, Sipka::Tiha).center().toPoint();
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx)
                nakresleno = nakresleno || obraz.pixelColor(tiha + QPoint(dx, dy)) == QColor(0, 70, 200);
        }
        Form14->Button1->click();
    });
    scenar.potom(Form5, rychlosti({ 110 }))
        .potom(Form6, tabule())
        .potom(Form5, rychlosti({ 110 }))
        .potom(Form6, tabule())
        .potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);

    // Above the text, as wide, taking a good share of the height and
    // leaving the text the larger part.
    QVERIFY2(kresba.bottom() < text.top(),
        qPrintable(QStringLiteral("%1 %2").arg(kresba.bottom()).arg(text.top())));
    QVERIFY(std::abs(kresba.width() - text.width()) <= 2);
    QVERIFY2(kresba.height() >= 200 && text.height() > kresba.height(),
        qPrintable(QStringLiteral("%1 %2").arg(kresba.height()).arg(text.height())));
    QVERIFY(nakresleno);
    // 200 m, 30°, f = 0.10: vmax = 135.19 km/h printed down, vmin = 107.15 up.
    QCOMPARE(nadpisy,
        (QStringList { QStringLiteral("při vmax ≐ 135.1 km/h"), QStringLiteral("při vmin ≐ 107.2 km/h") }));
    QVERIFY(m_hra.chyby.isEmpty());
}

// The text alone, as before the drawing: all of the window is the text's.
void TestVypocetSily::bezZatackyBezKresby()
{
    ModalniScenar scenar;
    bool videt = true;
    scenar.potom(oknaHry().vypocet, [&](platforma::Formular&) {
        videt = Form14->PaintBox1->isVisible();
        Form14->Button1->click();
    });
    oknaHry().vypocet->naplnAZobraz(QStringLiteral("<p>text</p>"));
    overScenar(scenar);
    QVERIFY(!videt);
}

QTEST_MAIN(TestVypocetSily)
#include "test_vypocet_sily.moc"
