// SPDX-License-Identifier: MIT
// Where the forces drawing puts the car, the arrows and their labels, for
// type of three sizes, against the geometry worked out here: each arrow from
// where its force acts and in its direction, all in one scale except those
// drawn longer, which keep the order of the forces; each label beside its
// own arrow and on nothing else.

#include "nakressil.h"
#include "reseni.h"
#include "silyzatacky.h"
#include "zatacka.h"

#include <QTextDocument>
#include <QtTest>

#include <array>
#include <cmath>
#include <numbers>

using serpentik::SipkaSily;

namespace {

constexpr double g = 9.81;

QString prosty(const QString& html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText().replace(QChar(0xa0), QLatin1Char(' '));
}

double odUsecky(const QPointF& p, const QLineF& s)
{
    const QPointF v = s.p2() - s.p1();
    const double d2 = QPointF::dotProduct(v, v);
    const double t = d2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), v) / d2, 0.0, 1.0) : 0.0;
    const QPointF r = p - (s.p1() + v * t);
    return std::hypot(r.x(), r.y());
}

// Between a segment and a rectangle, sampled finely along both.
double usekaOdObdelniku(const QLineF& s, const QRectF& r)
{
    double d = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= 200; ++i) {
        const QPointF p = s.pointAt(i / 200.0);
        const double dx = std::max({ r.left() - p.x(), 0.0, p.x() - r.right() });
        const double dy = std::max({ r.top() - p.y(), 0.0, p.y() - r.bottom() });
        d = std::min(d, std::hypot(dx, dy));
    }
    return d;
}

// Whether a rectangle meets the car: a grid of its points inside the car's
// rectangle, tilted with the road.
bool naAutu(const QRectF& r, const QPointF& stred, const QPointF& u, const QPointF& n, const QSizeF& velikost)
{
    for (int i = 0; i <= 20; ++i) {
        for (int j = 0; j <= 20; ++j) {
            const QPointF p = QPointF(r.left() + r.width() * i / 20, r.top() + r.height() * j / 20) - stred;
            if (std::abs(QPointF::dotProduct(p, u)) < velikost.width() / 2
                && std::abs(QPointF::dotProduct(p, n)) < velikost.height() / 2)
                return true;
        }
    }
    return false;
}

} // namespace

class TestNakresSil : public QObject {
    Q_OBJECT

private slots:
    void rozmisteni_data();
    void rozmisteni();
    void rosteSPismem();
    void poznamka();
};

void TestNakresSil::rozmisteni_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("radek");
    struct Zatacka {
        const char* jmeno;
        int r;
        int stupne;
        int k;
    };
    const Zatacka zatacky[] = {
        { "200 m, 40 deg, f 0.10", 200, 40, 10 },
        { "120 m, 15 deg, f 0.30: vmin 0", 120, 15, 30 },
        { "100 m, -10 deg, f 0.18: tilted outwards", 100, -10, 18 },
        { "419 m, 45 deg, f 0.64", 419, 45, 64 },
        { "100 m, flat, f 0.30", 100, 0, 30 },
        { "377 m, 14 deg, f 0.24", 377, 14, 24 },
        { "20 m, 45 deg, f 0.05: the smallest curve", 20, 45, 5 },
        { "260 m, 5 deg, f 0.30: vmin 0", 260, 5, 30 },
        { "20 m, -4 deg, f 0.07: vmax below 1 km/h", 20, -4, 7 },
        { "377 m, 31 deg, f 0.60: tg beta near f", 377, 31, 60 },
        { "419 m, -10 deg, f 0.64", 419, -10, 64 },
        { "50 m, 30 deg, f 0.64", 50, 30, 64 },
    };
    // The drawing's line height at 100, 150 and 200 %.
    for (const Zatacka& z : zatacky) {
        for (double radek : { 23.0, 34.5, 46.0 })
            QTest::addRow("%s, line %g px", z.jmeno, radek) << z.r << z.stupne << z.k << radek;
    }
}

void TestNakresSil::rozmisteni()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(double, radek);

    const serpentik::SilyZatacky sily
        = serpentik::silyZatacky(serpentik::vyresZatacku(serpentik::zatackaZHodnot(r, stupne, k)));
    serpentik::MeritkaNakresu m;
    m.sirka = 420;
    m.radek = radek;
    m.popisky = { QSizeF(0.75 * radek, 0.75 * radek), QSizeF(0.8 * radek, 0.75 * radek),
        QSizeF(1.0 * radek, 1.0 * radek), QSizeF(1.05 * radek, 1.0 * radek) };
    m.stredZatacky = QSizeF(6.5 * radek, radek);
    const serpentik::NakresSil nakres = serpentik::nakresSil(sily, m);

    const double beta = stupne * std::numbers::pi / 180;
    const double f = k / 100.0;
    const QPointF podel(std::cos(beta), -std::sin(beta)); // on the screen, to the outer edge
    const QPointF kolmo(-std::sin(beta), -std::cos(beta)); // away from the road
    const double vyskaPopisku = radek; // the tallest label

    struct Sipka {
        double sila = 0; // N
        double delka = 0;
        bool prodlouzena = false;
    };
    std::vector<Sipka> vse;
    for (int i = 0; i < 2; ++i) {
        const bool nejvyssi = i == 0;
        const QString kde = nejvyssi ? QStringLiteral("at vmax: ") : QStringLiteral("at vmin: ");
        const serpentik::RezNakresu& rez = nakres.rezy[i];
        const QRectF obrazek(QPointF(), rez.velikost);
        // The forces from the textbook, in units of the weight.
        const double t = std::tan(beta);
        const double a = nejvyssi ? g * (t + f) / (1 - f * t) : g * (t - f) / (1 + f * t);
        const bool vKlidu = a <= 0;
        const double n = vKlidu ? std::cos(beta) : std::cos(beta) + a / g * std::sin(beta);
        const double sila[4] = { 1.0, n, vKlidu ? std::abs(std::sin(beta)) : f * n, vKlidu ? 0.0 : a / g };

        const QPointF stred = rez.stredAuta;
        const QSizeF velikost = rez.auto_;
        const QPointF dotyk = stred - kolmo * (velikost.height() / 2);
        QPointF smerTreni = nejvyssi ? -podel : podel;
        if (vKlidu && stupne < 0)
            smerTreni = -podel;
        const QPointF pocatky[4] = { stred, dotyk, dotyk + smerTreni * (velikost.width() / 2), stred };
        const QPointF smery[4] = { QPointF(0, 1), kolmo, smerTreni, QPointF(-1, 0) };
        // The road's surface through the car's underside, at the bank angle.
        QVERIFY2(odUsecky(dotyk,
                     QLineF(rez.povrch.p1() - (rez.povrch.p2() - rez.povrch.p1()) * 10,
                         rez.povrch.p2() + (rez.povrch.p2() - rez.povrch.p1()) * 10))
                < 1e-6,
            qPrintable(kde));
        QVERIFY(std::abs(-rez.povrch.dy() / rez.povrch.dx() - t) < 1e-9);

        for (int j = 0; j < 4; ++j) {
            const QString ktera = kde + QStringLiteral("arrow %1: ").arg(j);
            const QLineF& s = rez.sipky[j];
            const QRectF& popisek = rez.popisky[j];
            if (sila[j] <= 1e-12) {
                QVERIFY2(s.length() == 0 && popisek.isEmpty(), qPrintable(ktera));
                continue;
            }
            // From where it acts, in its direction.
            QVERIFY2(std::hypot(s.p1().x() - pocatky[j].x(), s.p1().y() - pocatky[j].y()) < 1e-6,
                qPrintable(ktera));
            const QPointF smer = (s.p2() - s.p1()) / s.length();
            QVERIFY2(std::hypot(smer.x() - smery[j].x(), smer.y() - smery[j].y()) < 1e-9, qPrintable(ktera));
            // What of it lies outside the car, at least as long as a label is tall.
            double vAutu = 0;
            for (double d = 0; d <= s.length(); d += 0.05) {
                const QPointF p = s.p1() + smer * d - stred;
                if (std::abs(QPointF::dotProduct(p, podel)) <= velikost.width() / 2 + 1e-9
                    && std::abs(QPointF::dotProduct(p, kolmo)) <= velikost.height() / 2 + 1e-9)
                    vAutu = d;
            }
            QVERIFY2(s.length() - vAutu >= vyskaPopisku - 0.1,
                qPrintable(ktera + QStringLiteral("%1 outside the car").arg(s.length() - vAutu)));
            vse.push_back({ sila[j], s.length(), rez.prodlouzena[j] });

            // Its label beside it, nearer to it than to any other arrow, on
            // no arrow, not on the car, not on the road, on no other label.
            QVERIFY2(!popisek.isEmpty() && obrazek.contains(popisek), qPrintable(ktera));
            const double odSve = usekaOdObdelniku(s, popisek);
            QVERIFY2(odSve >= rez.tloustkaSipky && odSve <= 0.8 * radek,
                qPrintable(ktera + QStringLiteral("%1 px from its arrow").arg(odSve)));
            for (int jina = 0; jina < 4; ++jina) {
                if (jina != j && rez.sipky[jina].length() > 0)
                    QVERIFY2(usekaOdObdelniku(rez.sipky[jina], popisek) > odSve,
                        qPrintable(ktera + QString::number(jina)));
                if (jina != j && !rez.popisky[jina].isEmpty())
                    QVERIFY2(
                        !popisek.intersects(rez.popisky[jina]), qPrintable(ktera + QString::number(jina)));
            }
            QVERIFY2(!naAutu(popisek, stred, podel, kolmo, velikost),
                qPrintable(ktera + QStringLiteral("on the car")));
            double nejnize = std::numeric_limits<double>::infinity();
            double podDnem = -nejnize;
            for (const QPointF& roh :
                { popisek.topLeft(), popisek.topRight(), popisek.bottomLeft(), popisek.bottomRight() }) {
                nejnize = std::min(nejnize, QPointF::dotProduct(roh - dotyk, kolmo));
                podDnem = std::max(
                    podDnem, QPointF::dotProduct(roh - dotyk - QPointF(0, rez.hloubkaSilnice), kolmo));
            }
            QVERIFY2(nejnize >= rez.tloustkaSilnice / 2 || podDnem <= 0,
                qPrintable(ktera + QStringLiteral("on the road")));
        }
        // The note on the centre: in the picture, off the road, on no
        // arrow and no label.
        const QRectF& stredZatacky = rez.stredZatacky;
        QVERIFY2(obrazek.contains(stredZatacky), qPrintable(kde));
        double nejnize = std::numeric_limits<double>::infinity();
        double podDnem = -nejnize;
        for (const QPointF& roh : { stredZatacky.topLeft(), stredZatacky.topRight(),
                 stredZatacky.bottomLeft(), stredZatacky.bottomRight() }) {
            nejnize = std::min(nejnize, QPointF::dotProduct(roh - dotyk, kolmo));
            podDnem
                = std::max(podDnem, QPointF::dotProduct(roh - dotyk - QPointF(0, rez.hloubkaSilnice), kolmo));
        }
        QVERIFY2(nejnize >= rez.tloustkaSilnice / 2 || podDnem <= 0,
            qPrintable(kde + QStringLiteral("note on the road")));
        for (int j = 0; j < 4; ++j) {
            if (rez.sipky[j].length() > 0)
                QVERIFY2(usekaOdObdelniku(rez.sipky[j], stredZatacky) >= rez.tloustkaSipky, qPrintable(kde));
            QVERIFY2(!stredZatacky.intersects(rez.popisky[j]), qPrintable(kde));
        }
    }

    // One scale, that of the largest force; an arrow drawn longer says so
    // and is never longer than that of a larger force.
    const auto nejvetsi = std::max_element(
        vse.begin(), vse.end(), [](const Sipka& a, const Sipka& b) { return a.sila < b.sila; });
    const double meritko = nejvetsi->delka / nejvetsi->sila;
    for (const Sipka& s : vse) {
        QVERIFY2(s.delka >= meritko * s.sila - 1e-6, qPrintable(QString::number(s.sila)));
        QCOMPARE(s.prodlouzena, s.delka > meritko * s.sila + 1e-6);
        for (const Sipka& vetsi : vse) {
            if (vetsi.sila > s.sila)
                QVERIFY(s.delka <= vetsi.delka + 1e-9);
        }
    }
}

// Type twice as large: a picture about twice as high, arrows about twice as
// long (the note on the centre may take a line of its own in one of them).
void TestNakresSil::rosteSPismem()
{
    const serpentik::SilyZatacky sily
        = serpentik::silyZatacky(serpentik::vyresZatacku(serpentik::zatackaZHodnot(260, 20, 32)));
    const auto nakres = [&](double radek) {
        serpentik::MeritkaNakresu m;
        m.sirka = 1200;
        m.radek = radek;
        m.popisky.fill(QSizeF(0.9 * radek, radek));
        m.stredZatacky = QSizeF(6.5 * radek, radek);
        return serpentik::nakresSil(sily, m);
    };
    const serpentik::NakresSil mensi = nakres(23);
    const serpentik::NakresSil vetsi = nakres(46);
    const double vyska = vetsi.rezy[0].velikost.height() / mensi.rezy[0].velikost.height();
    QVERIFY2(std::abs(vyska - 2) < 0.1, qPrintable(QString::number(vyska)));
    const double delka = vetsi.rezy[0].sipky[1].length() / mensi.rezy[0].sipky[1].length();
    QVERIFY2(std::abs(delka - 2) < 0.1, qPrintable(QString::number(delka)));
}

// 200 m, 40°, f = 0.1 at vmax: F_t = f·N with N/G = cos 40° + a/g·sin 40°,
// a/g = (tg 40° + 0.1) / (1 − 0.1·tg 40°): F_t ≐ 0.1425 G, drawn longer.
void TestNakresSil::poznamka()
{
    const serpentik::SilyZatacky sily
        = serpentik::silyZatacky(serpentik::vyresZatacku(serpentik::zatackaZHodnot(200, 40, 10)));
    serpentik::MeritkaNakresu m;
    m.sirka = 420;
    m.radek = 23;
    m.popisky.fill(QSizeF(20, 23));
    m.stredZatacky = QSizeF(150, 23);
    const serpentik::NakresSil nakres = serpentik::nakresSil(sily, m);
    const double t = std::tan(40 * std::numbers::pi / 180);
    const double a = (t + 0.1) / (1 - 0.1 * t);
    const double ft
        = 0.1 * (std::cos(40 * std::numbers::pi / 180) + a * std::sin(40 * std::numbers::pi / 180));
    QVERIFY(std::abs(ft - 0.1425) < 5e-4);
    QVERIFY(nakres.rezy[0].prodlouzena[static_cast<int>(SipkaSily::Treni)]);
    const QString text = prosty(serpentik::poznamkaNakresu(sily, nakres.rezy[0], true, QLatin1Char(',')));
    QVERIFY2(text.startsWith(QStringLiteral("Delší než v měřítku: ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Ft ≐ 0,14 G")), qPrintable(text));
    // The weight, in the scale, is not named.
    QVERIFY2(!text.contains(QStringLiteral(": G")), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestNakresSil)
#include "test_nakressil.moc"
