// SPDX-License-Identifier: MIT
// The forces on the car at the safe speeds of a curve, against the physics
// worked out here on its own: at a limit speed G, N and F_t = f·N add up to
// m·v²/r horizontally towards the centre and to nothing vertically; at rest
// they add up to nothing and the friction holds below f·N.

#include "reseni.h"
#include "silyzatacky.h"
#include "zatacka.h"

#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <numbers>

namespace {

constexpr double g = 9.81;
constexpr double m = 1000.0; // kg

enum class Mez { Vypoctena, VKlidu, Zadna, Neudrzi };

// v² at vmax or vmin from the textbook formulas, β signed (negative tilts
// outwards, where the vmax formula reads (f − tg |β|) / (1 + f·tg |β|)).
double kvadratMeze(int r, double beta, double f, bool nejvyssi)
{
    const double t = std::tan(beta);
    return nejvyssi ? r * g * (t + f) / (1 - f * t) : r * g * (t - f) / (1 + f * t);
}

QString prosty(const QString& html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText().remove(QChar(0x2060)).replace(QChar(0xa0), QLatin1Char(' '));
}

// The printed limit: one place, vmax rounded down and vmin up.
QString rychlostNaMisto(double kmh, bool nejvyssi)
{
    const double desetiny = nejvyssi ? std::floor(kmh * 10) : std::ceil(kmh * 10);
    return QString::number(desetiny / 10, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool blizko(double a, double b, double relativne = 1e-9)
{
    return std::abs(a - b) <= relativne * (1 + std::abs(b));
}

QString bod(const QPointF& v)
{
    return QStringLiteral("(%1, %2)").arg(v.x(), 0, 'g', 10).arg(v.y(), 0, 'g', 10);
}

} // namespace

Q_DECLARE_METATYPE(Mez)

class TestSilyZatacky : public QObject {
    Q_OBJECT

private slots:
    void sily_data();
    void sily();
    void texty_data();
    void texty();
    void spolecneMeritko();
};

void TestSilyZatacky::sily_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<Mez>("priVmax");
    QTest::addColumn<Mez>("priVmin");

    QTest::addRow("20 deg, f 0.32: both limits") << 260 << 20 << 32 << Mez::Vypoctena << Mez::Vypoctena;
    QTest::addRow("30 deg, f 0.10: both limits") << 200 << 30 << 10 << Mez::Vypoctena << Mez::Vypoctena;
    QTest::addRow("45 deg, f 0.64: the steepest") << 419 << 45 << 64 << Mez::Vypoctena << Mez::Vypoctena;
    QTest::addRow("flat, f 0.30") << 100 << 0 << 30 << Mez::Vypoctena << Mez::VKlidu;
    QTest::addRow("5 deg, f 0.30: tg below f") << 100 << 5 << 30 << Mez::Vypoctena << Mez::VKlidu;
    QTest::addRow("14 deg, f 0.25: tg just below f") << 377 << 14 << 25 << Mez::Vypoctena << Mez::VKlidu;
    QTest::addRow("14 deg, f 0.24: tg just above f") << 377 << 14 << 24 << Mez::Vypoctena << Mez::Vypoctena;
    QTest::addRow("-10 deg, f 0.18: tilted outwards") << 100 << -10 << 18 << Mez::Vypoctena << Mez::VKlidu;
    QTest::addRow("-4 deg, f 0.40: tilted outwards") << 300 << -4 << 40 << Mez::Vypoctena << Mez::VKlidu;
    QTest::addRow("60 deg, f 0.64: no upper limit") << 100 << 60 << 64 << Mez::Zadna << Mez::Vypoctena;
    QTest::addRow("-10 deg, f 0.17: cannot be driven") << 100 << -10 << 17 << Mez::Neudrzi << Mez::Neudrzi;
}

void TestSilyZatacky::sily()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(Mez, priVmax);
    QFETCH(Mez, priVmin);

    const double beta = stupne * std::numbers::pi / 180;
    const double f = k / 100.0;
    const serpentik::SilyZatacky sily
        = serpentik::silyZatacky(serpentik::vyresZatacku(serpentik::zatackaZHodnot(r, stupne, k)));
    QVERIFY(blizko(sily.beta, beta));

    for (bool nejvyssi : { true, false }) {
        const serpentik::SilyPriRychlosti& s = nejvyssi ? sily.priVmax : sily.priVmin;
        const Mez mez = nejvyssi ? priVmax : priVmin;
        const QString kde = nejvyssi ? QStringLiteral("at vmax") : QStringLiteral("at vmin");
        switch (mez) {
        case Mez::Vypoctena:
            QCOMPARE(s.stav, serpentik::StavSil::NaMezi);
            break;
        case Mez::VKlidu:
            QCOMPARE(s.stav, serpentik::StavSil::VKlidu);
            break;
        case Mez::Zadna:
            QCOMPARE(s.stav, serpentik::StavSil::BezMeze);
            QVERIFY(!s.kresliSily());
            continue;
        case Mez::Neudrzi:
            QCOMPARE(s.stav, serpentik::StavSil::Neudrzi);
            QVERIFY(!s.kresliSily());
            continue;
        }
        QVERIFY(s.kresliSily());

        const double kvadrat = mez == Mez::Vypoctena ? kvadratMeze(r, beta, f, nejvyssi) : 0.0;
        QVERIFY2(kvadrat >= 0, qPrintable(kde));
        QVERIFY2(blizko(s.rychlost, std::sqrt(kvadrat)), qPrintable(kde));
        const double dostrediva = m * kvadrat / r;

        // In the cross-section, x away from the centre, y up.
        const QPointF G = s.tiha.vRezu(beta);
        const QPointF N = s.normalova.vRezu(beta);
        const QPointF Ft = s.treni.vRezu(beta);
        const QPointF Fd = s.vysledna.vRezu(beta);
        QVERIFY2(blizko(G.x(), 0, 1e-12) && blizko(G.y(), -m * g), qPrintable(kde + bod(G)));
        // Newton: the sum is m·v²/r towards the centre, nothing vertically.
        const QPointF soucet = G + N + Ft;
        QVERIFY2(std::abs(soucet.x() + dostrediva) <= 1e-6 && std::abs(soucet.y()) <= 1e-6,
            qPrintable(kde + bod(soucet)));
        QVERIFY2(
            std::abs(Fd.x() + dostrediva) <= 1e-6 && std::abs(Fd.y()) <= 1e-6, qPrintable(kde + bod(Fd)));

        // N stands on the road: perpendicular to it, away from it, and as
        // large as the balance across the road asks.
        const QPointF podelSilnice(std::cos(beta), std::sin(beta)); // towards the outer edge
        const double nOcekavana = m * (g * std::cos(beta) + kvadrat / r * std::sin(beta));
        QVERIFY2(std::abs(QPointF::dotProduct(N, podelSilnice)) <= 1e-6, qPrintable(kde + bod(N)));
        QVERIFY2(blizko(s.normalova.velikost(), nOcekavana), qPrintable(kde));
        QVERIFY2(N.y() > 0, qPrintable(kde + bod(N)));

        // The friction lies along the road.
        const QPointF kolmoNaSilnici(-std::sin(beta), std::cos(beta));
        QVERIFY2(std::abs(QPointF::dotProduct(Ft, kolmoNaSilnici)) <= 1e-6, qPrintable(kde + bod(Ft)));
        if (mez == Mez::Vypoctena) {
            QVERIFY2(blizko(s.treni.velikost(), f * nOcekavana), qPrintable(kde));
            // At vmax the car tends to fly out: friction points to the centre,
            // down the slope of a road banked inwards, up that of one tilted
            // outwards. At vmin it tends to slide in: friction points up the
            // slope, away from the centre.
            if (nejvyssi) {
                QVERIFY2(Ft.x() < 0, qPrintable(kde + bod(Ft)));
                QVERIFY2(stupne > 0  ? Ft.y() < 0
                        : stupne < 0 ? Ft.y() > 0
                                     : Ft.y() == 0,
                    qPrintable(kde + bod(Ft)));
            } else {
                QVERIFY2(Ft.x() > 0 && Ft.y() > 0, qPrintable(kde + bod(Ft)));
            }
        } else {
            // At rest friction holds what the weight pulls down the slope,
            // no more than f·N: up the slope, to the centre on a road tilted
            // outwards; nothing on a flat road.
            const double treni = m * g * std::abs(std::sin(beta));
            QVERIFY2(blizko(s.treni.velikost(), treni), qPrintable(kde));
            QVERIFY2(s.treni.velikost() <= f * s.normalova.velikost(), qPrintable(kde));
            if (stupne != 0)
                QVERIFY2(Ft.y() > 0, qPrintable(kde + bod(Ft)));
            if (stupne < 0)
                QVERIFY2(Ft.x() < 0, qPrintable(kde + bod(Ft)));
            QCOMPARE(s.vysledna.velikost(), 0.0);
        }
    }
}

void TestSilyZatacky::texty_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("nadVmax"); // the speed, or the words of a heading without one
    QTest::addColumn<QString>("nadVmin");
    QTest::addColumn<QString>("podVmax"); // words the reason must hold; empty: no reason
    QTest::addColumn<QString>("podVmin");

    QTest::addRow("20 deg, f 0.32: both limits")
        << 260 << 20 << 32 << QString() << QString() << QString() << QString();
    QTest::addRow("30 deg, f 0.10") << 200 << 30 << 10 << QString() << QString() << QString() << QString();
    QTest::addRow("flat, f 0.30") << 100 << 0 << 30 << QString() << QStringLiteral("0,0 km/h (auto stojí)")
                                  << QString() << QStringLiteral("Silnice není klopená");
    QTest::addRow("14 deg, f 0.25: tg just below f")
        << 377 << 14 << 25 << QString() << QStringLiteral("0,0 km/h (auto stojí)") << QString()
        << QStringLiteral("tg β ≤ f: tření udrží auto na klopené silnici i v klidu, proto vmin = 0.");
    QTest::addRow("14 deg, f 0.24: tg just above f")
        << 377 << 14 << 24 << QString() << QString() << QString() << QString();
    QTest::addRow("-10 deg, f 0.18: tilted outwards")
        << 100 << -10 << 18 << QString() << QStringLiteral("0,0 km/h (auto stojí)") << QString()
        << QStringLiteral("skloněná ven: dovnitř auto nic netáhne");
    QTest::addRow("60 deg, f 0.64: no upper limit")
        << 100 << 60 << 64 << QStringLiteral("vmax: horní mez není") << QString()
        << QStringLiteral("f·tg β ≥ 1") << QString();
    QTest::addRow("-10 deg, f 0.17: cannot be driven")
        << 100 << -10 << 17 << QStringLiteral("při vmax = 0,0 km/h") << QStringLiteral("při vmin = 0,0 km/h")
        << QStringLiteral("nedá projet") << QStringLiteral("nedá projet");
}

// The headings give the limits as the worked solution prints them, worked
// out here from the formulas; a drawing without a car at its limit says why.
void TestSilyZatacky::texty()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(QString, nadVmax);
    QFETCH(QString, nadVmin);
    QFETCH(QString, podVmax);
    QFETCH(QString, podVmin);

    const serpentik::ReseniZatacky reseni = serpentik::vyresZatacku(serpentik::zatackaZHodnot(r, stupne, k));
    const double beta = stupne * std::numbers::pi / 180;
    const double f = k / 100.0;
    for (bool nejvyssi : { true, false }) {
        const QString nadpis = prosty(serpentik::nadpisKresby(reseni, nejvyssi, QLatin1Char(',')));
        const QString duvod = prosty(serpentik::duvodKresby(reseni, nejvyssi));
        const QString& ocekavanyNadpis = nejvyssi ? nadVmax : nadVmin;
        const QString& ocekavanyDuvod = nejvyssi ? podVmax : podVmin;
        const QString v = nejvyssi ? QStringLiteral("vmax") : QStringLiteral("vmin");
        if (ocekavanyNadpis.isEmpty() || ocekavanyNadpis.startsWith(QLatin1Char('0'))) {
            const QString rychlost = ocekavanyNadpis.isEmpty()
                ? rychlostNaMisto(std::sqrt(kvadratMeze(r, beta, f, nejvyssi)) * 3.6, nejvyssi)
                    + QStringLiteral(" km/h")
                : ocekavanyNadpis;
            // Only the limit 0 is exact; a computed one is rounded.
            const QString rovnitko
                = ocekavanyNadpis.isEmpty() ? QStringLiteral(" ≐ ") : QStringLiteral(" = ");
            QCOMPARE(nadpis, QStringLiteral("při ") + v + rovnitko + rychlost);
        } else {
            QCOMPARE(nadpis, ocekavanyNadpis);
        }
        if (ocekavanyDuvod.isEmpty())
            QVERIFY2(duvod.isEmpty(), qPrintable(duvod));
        else
            QVERIFY2(duvod.contains(ocekavanyDuvod), qPrintable(duvod));
    }
}

// The largest force of either drawing sets the common scale.
void TestSilyZatacky::spolecneMeritko()
{
    // 30 deg, f 0.10, r 200: at vmax a = g·(tg 30° + 0,1) / (1 − 0,1·tg 30°),
    // N = m·(g·cos 30° + a·sin 30°), larger than G and m·a.
    const double t = std::tan(std::numbers::pi / 6);
    const double a = g * (t + 0.1) / (1 - 0.1 * t);
    const double n = m * (g * std::cos(std::numbers::pi / 6) + a * std::sin(std::numbers::pi / 6));
    const serpentik::SilyZatacky sily
        = serpentik::silyZatacky(serpentik::vyresZatacku(serpentik::zatackaZHodnot(200, 30, 10)));
    QVERIFY(n > m * a && n > m * g);
    QVERIFY2(blizko(sily.nejvetsiSila(), n), qPrintable(QString::number(sily.nejvetsiSila(), 'g', 17)));
}

QTEST_GUILESS_MAIN(TestSilyZatacky)
#include "test_silyzatacky.moc"
