// SPDX-License-Identifier: MIT
// The forces drawn above the worked solution: the arrows in proportion and
// in their directions, read from the drawing's geometry against the physics
// worked out here; the road's tilt and the reasons read from its pixels; and
// the drawing in the window opened from the results board.

#include "Unit14.h"
#include "Unit6.h"
#include "Unit7.h"
#include "kresbasil.h"
#include "pisma.h"
#include "prostredihry.h"
#include "reseni.h"
#include "vypocet.h"
#include "zatacka.h"

#include <QImage>
#include <QTextBrowser>

#include <cmath>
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
    for (int i = 0; i < 2; ++i) {
        const QString kde = i == 0 ? QStringLiteral("at vmax") : QStringLiteral("at vmin");
        const Ocekavane o = ocekavane(stupne, f, i == 0);
        const QLineF G = w->sipka(i, Sipka::Tiha);
        const QLineF N = w->sipka(i, Sipka::Normalova);
        const QLineF Ft = w->sipka(i, Sipka::Treni);
        const QLineF Fd = w->sipka(i, Sipka::Vysledna);
        const QLineF silnice = w->silnice(i);

        // One scale for both drawings: the weight is as long in each.
        QVERIFY2(std::abs(G.length() - delkaTihy) < 1e-6, qPrintable(kde));
        QVERIFY2(std::abs(N.length() / G.length() - o.n) < 1e-6, qPrintable(kde));
        QVERIFY2(std::abs(Ft.length() / G.length() - o.ft) < 1e-6, qPrintable(kde));
        QVERIFY2(std::abs(Fd.length() / G.length() - o.fd) < 1e-6, qPrintable(kde));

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
            QVERIFY2(w->plocha(i).contains(sipka.p1()) && w->plocha(i).contains(sipka.p2()), qPrintable(kde));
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

// Sizes follow the widget and the texts its font.
void TestVypocetSily::roste()
{
    std::unique_ptr<KresbaSil> mala(kresba(260, 20, 32, { 860, 300 }));
    std::unique_ptr<KresbaSil> velka(kresba(260, 20, 32, { 1720, 600 }));
    const double pomer = velka->sipka(0, Sipka::Tiha).length() / mala->sipka(0, Sipka::Tiha).length();
    QVERIFY2(pomer > 1.5, qPrintable(QString::number(pomer)));
    const double sirkaNadpisu = QFontMetricsF(mala->font()).horizontalAdvance(mala->nadpis(0));
    QFont vetsi = mala->font();
    vetsi.setPixelSize(30);
    mala->setFont(vetsi);
    QVERIFY(QFontMetricsF(mala->font()).horizontalAdvance(mala->nadpis(0)) > sirkaNadpisu * 1.3);
    // The heading takes more of the height in the larger type: the picture
    // below it starts lower.
    std::unique_ptr<KresbaSil> stejna(kresba(260, 20, 32, { 860, 300 }));
    QVERIFY(mala->sipka(0, Sipka::Tiha).length() < stejna->sipka(0, Sipka::Tiha).length());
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
    scenar.potom(Form14, [&](platforma::Formular&) {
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
        (QStringList { QStringLiteral("při vmax = 135.1 km/h"), QStringLiteral("při vmin = 107.2 km/h") }));
    QVERIFY(m_hra.chyby.isEmpty());
}

// The text alone, as before the drawing: all of the window is the text's.
void TestVypocetSily::bezZatackyBezKresby()
{
    ModalniScenar scenar;
    bool videt = true;
    scenar.potom(Form14, [&](platforma::Formular&) {
        videt = Form14->PaintBox1->isVisible();
        Form14->Button1->click();
    });
    Form14->naplnAZobraz(QStringLiteral("<p>text</p>"));
    overScenar(scenar);
    QVERIFY(!videt);
}

QTEST_MAIN(TestVypocetSily)
#include "test_vypocet_sily.moc"
