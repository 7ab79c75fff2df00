// SPDX-License-Identifier: MIT
// The course of a slide behind the graph window: the predicted last step
// that fixes the axes, the tick spacing, the table's number format, the line
// above the table and the note below it, and the change notice the window
// follows.

#include "prubeh.h"
#include "rovina.h"

#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <numbers>

using klouzadlo::PrubehPohybu;

class TestPrubeh : public QObject {
    Q_OBJECT

private slots:
    void posledniKrok_data();
    void posledniKrok();
    void krokOsy_data();
    void krokOsy();
    void radky();
    void radekStavu();
    void poznamka_data();
    void poznamka();
    void pravidloKroku_data();
    void pravidloKroku();
    void osyBezKroku();
    void zmenyHlasi();
};

void TestPrubeh::posledniKrok_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<double>("f");
    QTest::addColumn<int>("dt");
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("poloha");

    // The slides the animation draws: at 30 deg the block is last drawn at
    // 46 px from the foot, at 10 deg with f 0.05 at 5 px.
    QTest::addRow("30 deg, f 0.2, 200 ms") << 30 << 0.2 << 200 << 0.8 << 154;
    QTest::addRow("10 deg, f 0.05, 200 ms") << 10 << 0.05 << 200 << 1.6 << 195;
    QTest::addRow("30 deg, 1000 ms: first step past the foot") << 30 << 0.2 << 1000 << 0.0 << 0;
    QTest::addRow("at rest: nothing") << 10 << 0.2 << 200 << 0.0 << 0;
}

void TestPrubeh::posledniKrok()
{
    QFETCH(int, stupne);
    QFETCH(double, f);
    QFETCH(int, dt);
    QFETCH(double, t);
    QFETCH(int, poloha);

    const double a = klouzadlo::zrychleni(klouzadlo::uhelVRadianech(stupne), f);
    const klouzadlo::RadekPrubehu posledni = klouzadlo::posledniVykreslenyKrok(a, dt);
    QCOMPARE(posledni.t, t);
    QCOMPARE(int(std::lround(100 * posledni.s)), poloha);
}

void TestPrubeh::krokOsy_data()
{
    QTest::addColumn<double>("konec");
    QTest::addColumn<int>("dilku");
    QTest::addColumn<double>("krok");
    QTest::addRow("0.8 s in at most 8") << 0.8 << 8 << 0.1;
    QTest::addRow("0.6 in at most 3: exact fit") << 0.6 << 3 << 0.2;
    QTest::addRow("2 m in at most 5") << 2.0 << 5 << 0.5;
    QTest::addRow("2.005 m in at most 5: the end tick 2.5") << 2.005 << 5 << 0.5;
    QTest::addRow("2.6 m in at most 5") << 2.6 << 5 << 1.0;
    QTest::addRow("5.13 m/s in at most 5") << 5.13 << 5 << 2.0;
    QTest::addRow("long slide, 19.8 s") << 19.8 << 8 << 5.0;
    QTest::addRow("nothing yet") << 0.0 << 5 << 1.0;
}

void TestPrubeh::krokOsy()
{
    QFETCH(double, konec);
    QFETCH(int, dilku);
    QFETCH(double, krok);
    QCOMPARE(klouzadlo::krokOsy(konec, dilku), krok);
}

void TestPrubeh::radky()
{
    PrubehPohybu prubeh;
    QCOMPARE(prubeh.stav(), PrubehPohybu::Stav::PredStartem);
    const double a = 3.2;
    prubeh.zacniSkluz(a, 200);
    klouzadlo::StavPohybu stav;
    for (int n = 1; n <= 3; ++n) {
        stav = klouzadlo::dalsiKrok(stav, a, 200);
        prubeh.pridej(stav);
    }
    QCOMPARE(prubeh.radky().size(), 3);
    QCOMPARE(prubeh.radky().last().t, 0.6);
    QCOMPARE(prubeh.radky().last().s, stav.s);
    QCOMPARE(prubeh.radky().last().v, stav.v);
    // The axes hold the whole slide to the foot from the first step on.
    QVERIFY(prubeh.konecDrahy() >= 2.0);
    QVERIFY(prubeh.konecCasu() >= 0.8);

    // A new Start, at rest this time, forgets the rows.
    prubeh.zustalVKlidu(0.176, 0.2);
    QVERIFY(prubeh.radky().isEmpty());
    QCOMPARE(prubeh.konecCasu(), 0.0);
}

void TestPrubeh::radekStavu()
{
    const QChar carka = QLatin1Char(',');
    PrubehPohybu prubeh;
    QVERIFY(klouzadlo::radekStavu(prubeh, carka).contains(QStringLiteral("Start")));
    prubeh.zacniSkluz(3.2058, 200);
    QCOMPARE(klouzadlo::radekStavu(prubeh, carka),
        QStringLiteral("Těleso klouže se zrychlením a = 3,206 m/s², krok Δt = 0,2 s."));
    prubeh.zustalVKlidu(std::tan(klouzadlo::uhelVRadianech(10)), 0.2 + 1e-17);
    QCOMPARE(klouzadlo::radekStavu(prubeh, carka),
        QStringLiteral(
            "Těleso zůstává v klidu, protože tg α ≤ f (0,176 ≤ 0,2): tření udrží těleso na rovině."));
    QCOMPARE(klouzadlo::hodnotaTabulky(0.2, carka), QStringLiteral("0,200"));
}

void TestPrubeh::poznamka_data()
{
    QTest::addColumn<int>("dt");
    QTest::addColumn<int>("radku"); // rows listed before the block passed the foot; -1: at rest
    QTest::addColumn<bool>("zaPatou");
    QTest::addColumn<QString>("poznamka");
    const QString naskok = QStringLiteral(
        "Kroky animace předbíhají přesný pohyb s = ½at² o aΔt·t, protože každý krok ujede tolik, kolik by "
        "ujel rovnoměrně zrychlený pohyb, který by už na začátku kroku měl rychlost v, jakou má až na jeho "
        "konci: v·Δt + ½aΔt². Menší Δt (Možnosti → Nastavení dt) tento náskok zmenší.");
    QTest::addRow("sliding, no step yet") << 200 << 0 << false << naskok;
    QTest::addRow("sliding, steps listed") << 200 << 3 << false << naskok;
    QTest::addRow("past the foot after steps") << 200 << 4 << true << naskok;
    QTest::addRow("1 s: past the foot at the first step")
        << 1000 << 0 << true
        << QStringLiteral(
               "S krokem Δt = 1 s dojede těleso za patu roviny hned prvním krokem, a tak tabulka ani "
               "grafy nemají co ukázat. Zvolte menší Δt (Možnosti → Nastavení dt).");
    QTest::addRow("0,7 s: past the foot at the first step")
        << 700 << 0 << true
        << QStringLiteral(
               "S krokem Δt = 0,7 s dojede těleso za patu roviny hned prvním krokem, a tak tabulka "
               "ani grafy nemají co ukázat. Zvolte menší Δt (Možnosti → Nastavení dt).");
    QTest::addRow("at rest") << 200 << -1 << false << QString();
}

// The note below the line above the table: why the steps run ahead of the
// exact motion, or why a slide lists nothing.
void TestPrubeh::poznamka()
{
    QFETCH(int, dt);
    QFETCH(int, radku);
    QFETCH(bool, zaPatou);
    const QChar carka = QLatin1Char(',');
    PrubehPohybu prubeh;
    QCOMPARE(klouzadlo::poznamka(prubeh, carka), QString());
    if (radku < 0) {
        prubeh.zustalVKlidu(0.176, 0.2);
    } else {
        const double a = 3.2058;
        prubeh.zacniSkluz(a, dt);
        klouzadlo::StavPohybu stav;
        for (int n = 1; n <= radku; ++n) {
            stav = klouzadlo::dalsiKrok(stav, a, dt);
            prubeh.pridej(stav);
        }
        if (zaPatou)
            prubeh.dojelZaPatu();
    }
    QTEST(klouzadlo::poznamka(prubeh, carka), "poznamka");
    // The next Start forgets the step past the foot.
    prubeh.zacniSkluz(3.2058, 200);
    QVERIFY(!prubeh.zaPatou());
}

void TestPrubeh::pravidloKroku_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<double>("f");
    QTest::addColumn<int>("dt");
    QTest::addRow("30 deg, f 0.2, 200 ms: the first row 0.192 m") << 30 << 0.2 << 200;
    QTest::addRow("10 deg, f 0.05, 200 ms") << 10 << 0.05 << 200;
    QTest::addRow("45 deg, f 0.6, 100 ms") << 45 << 0.6 << 100;
    QTest::addRow("60 deg, f 0.35, 20 ms: many rows") << 60 << 0.35 << 20;
}

// What the note says each step moves, worked out by a pupil from the rows
// he reads: s_k - s_(k-1) = v_k·Δt + ½aΔt² with v_k the speed of row k, a
// from the line above the table. Only the printed places are allowed to
// differ; the speed at the step's start instead, or no ½aΔt², misses by
// aΔt² or ½aΔt², far more.
void TestPrubeh::pravidloKroku()
{
    QFETCH(int, stupne);
    QFETCH(double, f);
    QFETCH(int, dt);
    const double a = klouzadlo::zrychleni(klouzadlo::uhelVRadianech(stupne), f);
    PrubehPohybu prubeh;
    prubeh.zacniSkluz(a, dt);
    klouzadlo::StavPohybu stav;
    for (stav = klouzadlo::dalsiKrok(stav, a, dt); klouzadlo::naRovine(stav.poloha);
         stav = klouzadlo::dalsiKrok(stav, a, dt))
        prubeh.pridej(stav);
    const platforma::TabulkaBunek tabulka = klouzadlo::tabulkaPrubehu(prubeh);
    QVERIFY(tabulka.radky.size() >= 2);
    const QString stavText = klouzadlo::radekStavu(prubeh, QLatin1Char('.'));
    static const QRegularExpression zrychleni(QStringLiteral("a = (\\d+\\.\\d+) m/s²"));
    const QRegularExpressionMatch m = zrychleni.match(stavText);
    QVERIFY2(m.hasMatch(), qPrintable(stavText));
    const double aRadku = m.captured(1).toDouble();
    const double delta = dt / 1000.0;
    // Three places each: s_(k-1), v_k (times Δt), a (times ½Δt²) and s_k.
    const double tolerance = 0.0005 * (1 + delta + 0.5 * delta * delta + 1) + 1e-9;
    double predchozi = 0;
    for (qsizetype k = 0; k < tabulka.radky.size(); ++k) {
        const double s = tabulka.radky[k][1].hodnota.toDouble();
        const double v = tabulka.radky[k][3].hodnota.toDouble();
        const double podlePravidla = predchozi + v * delta + 0.5 * aRadku * delta * delta;
        QVERIFY2(std::fabs(podlePravidla - s) <= tolerance,
            qPrintable(QStringLiteral("row %1: %2 by the rule, %3 in the table")
                           .arg(k + 1)
                           .arg(podlePravidla, 0, 'f', 5)
                           .arg(tabulka.radky[k][1].hodnota)));
        predchozi = s;
    }
    if (stupne == 30 && dt == 200)
        QCOMPARE(tabulka.radky[0][1].hodnota, QStringLiteral("0.192"));
}

// Where not even the first step is drawn, the axes hold the exact motion
// down the 2 m to the foot: t = sqrt(2 s / a), v = a t.
void TestPrubeh::osyBezKroku()
{
    const double a = (std::sin(std::numbers::pi / 6) - 0.2 * std::cos(std::numbers::pi / 6)) * 9.81;
    PrubehPohybu prubeh;
    prubeh.zacniSkluz(a, 1000);
    const double tPaty = std::sqrt(2 * 2.0 / a);
    QCOMPARE(prubeh.konecCasu(), tPaty);
    QCOMPARE(prubeh.konecDrahy(), 2.0);
    QCOMPARE(prubeh.konecRychlosti(), a * tPaty);
    QVERIFY(std::abs(tPaty - 1.117) < 0.001);
}

// The graph window rereads the course on each notice: every change must send
// one, and only once the course holds it.
void TestPrubeh::zmenyHlasi()
{
    PrubehPohybu prubeh;
    QStringList videno;
    QObject::connect(&prubeh, &PrubehPohybu::zmenen,
        [&] { videno << QStringLiteral("%1:%2").arg(int(prubeh.stav())).arg(prubeh.radky().size()); });
    prubeh.zacniSkluz(3.2058, 200);
    prubeh.pridej({ 0.64, 0.128, 200, 13 });
    prubeh.pridej({ 1.28, 0.384, 400, 38 });
    prubeh.dojelZaPatu();
    prubeh.zustalVKlidu(0.176, 0.2);
    const int klouze = int(PrubehPohybu::Stav::Klouze);
    const int vKlidu = int(PrubehPohybu::Stav::VKlidu);
    QCOMPARE(videno,
        QStringList({ QStringLiteral("%1:0").arg(klouze), QStringLiteral("%1:1").arg(klouze),
            QStringLiteral("%1:2").arg(klouze), QStringLiteral("%1:2").arg(klouze),
            QStringLiteral("%1:0").arg(vKlidu) }));
}

QTEST_GUILESS_MAIN(TestPrubeh)
#include "test_prubeh.moc"
