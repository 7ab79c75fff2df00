// SPDX-License-Identifier: MIT
// The race log on the race model alone: one row per player and curve driven,
// none for a player after his crash, the safe speeds printed towards safety
// and the curve times as the board shows them, all checked against values
// worked out here from r, β and f with g = 9.81.

#include "zavod.h"

#include "bodovani.h"
#include "hlasky.h"
#include "hracitestu.h"
#include "mezezvzorcu.h"
#include "nahoda.h"
#include "rychlosti.h"
#include "tabulkacsv.h"
#include "zaznamzavodu.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

using platforma::Bunka;

namespace {

QString dolu(double x) { return QString::number(std::floor(x * 10) / 10, 'f', 1); }
QString nahoru(double x) { return QString::number(std::ceil(x * 10) / 10, 'f', 1); }

// The crash message j of the next crash.
int losovaniHlasky(int m) { return m == 15 ? 4 : 0; }

} // namespace

class TestZaznamZavodu : public QObject {
    Q_OBJECT

private slots:
    void init() { serpentik::nastavZdroj(losovaniHlasky); }
    void cleanup() { serpentik::nastavZdroj({}); }
    void meze_data();
    void meze();
    void zavodSHavarii();
    void bezJmena();
    void bezHorniMeze();
    void pricinaHavarie_data();
    void pricinaHavarie();
};

void TestZaznamZavodu::meze_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("vminRucne");
    QTest::addColumn<QString>("vmaxRucne");
    // By hand: vmin 107.15 and vmax 135.19 km/h; the flat road's vmax is
    // √(0.30 · 981) · 3.6 ≈ 61.76 and the outward tilt's about 6.73.
    QTest::addRow("30 deg, f 0.10") << 200 << 30 << 10 << "107.2"
                                    << "135.1";
    QTest::addRow("flat, f 0.30") << 100 << 0 << 30 << "0.0"
                                  << "61.7";
    QTest::addRow("tilted out 10 deg, f 0.18") << 100 << -10 << 18 << "0.0"
                                               << "6.7";
    QTest::addRow("45 deg, f 0.64") << 419 << 45 << 64 << QString() << QString();
    QTest::addRow("tg beta just below f") << 300 << 11 << 20 << "0.0" << QString();
    QTest::addRow("20 deg, f 0.05") << 57 << 20 << 5 << QString() << QString();
}

void TestZaznamZavodu::meze()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(QString, vminRucne);
    QFETCH(QString, vmaxRucne);

    const Meze m = mezeZVzorcu(r, stupne, k / 100.0);
    if (!vminRucne.isEmpty())
        QCOMPARE(nahoru(m.vmin), vminRucne);
    if (!vmaxRucne.isEmpty())
        QCOMPARE(dolu(m.vmax), vmaxRucne);

    QTemporaryDir adresar;
    serpentik::Zavod zavod(adresar.filePath(QStringLiteral("hs.txt")));
    zavod.nactiNaStartu();
    zavod.prevezmiHrace(hraciTestu({ QStringLiteral("Ada") }));
    zavod.nastavZadaneZatacky({ serpentik::zatackaZHodnot(r, stupne, k) });
    zavod.zacniZavod();
    zavod.zacniZatacku(1);
    zavod.zacniPtaniNaRychlosti();
    zavod.zadejRychlost(5);
    zavod.obodujZatacku();

    const platforma::TabulkaBunek t = serpentik::tabulkaZaznamu(zavod.zaznam());
    QCOMPARE(t.radky.size(), 1);
    const QList<Bunka>& radek = t.radky[0];
    QCOMPARE(radek[1], Bunka::cislo(QString::number(r)));
    QCOMPARE(radek[2], Bunka::cislo(QString::number(stupne)));
    QCOMPARE(radek[3], Bunka::cislo(QString::number(k / 100.0)));
    QCOMPARE(radek[4], Bunka::cislo(nahoru(m.vmin)));
    QCOMPARE(radek[5], Bunka::cislo(dolu(m.vmax)));
}

void TestZaznamZavodu::zavodSHavarii()
{
    QTemporaryDir adresar;
    serpentik::Zavod zavod(adresar.filePath(QStringLiteral("hs.txt")));
    zavod.nactiNaStartu();
    zavod.prevezmiHrace(
        hraciTestu({ QStringLiteral("Ada"), QStringLiteral("=1+1"), QStringLiteral("Cyril") }));

    // Curve 1: 200 m, 30°, f 0.10 (107.15..135.19 km/h); "=1+1" goes too
    // fast and is not asked in curve 2: 100 m, 0°, f 0.30 (0..61.76 km/h).
    struct Zatacka {
        int r, stupne, k;
        QList<int> rychlosti; // by standings position as they stand
    };
    const QList<Zatacka> zatacky = {
        { 200, 30, 10, { 110, 200, 130 } },
        { 100, 0, 30, { 60, 50 } },
    };
    QList<serpentik::Zatacka> zadane;
    for (const Zatacka& z : zatacky)
        zadane << serpentik::zatackaZHodnot(z.r, z.stupne, z.k);
    zavod.nastavZadaneZatacky(zadane);
    zavod.zacniZavod();
    for (int n = 1; n <= zatacky.size(); ++n) {
        const Zatacka& z = zatacky[n - 1];
        zavod.zacniZatacku(n);
        zavod.zacniPtaniNaRychlosti();
        for (int v : z.rychlosti)
            zavod.zadejRychlost(v);
        zavod.obodujZatacku();
        // A curve scored twice adds no second set of rows.
        QVERIFY(!zavod.obodujZatacku());
        zavod.uzavriZatacku();
    }

    const Meze m1 = mezeZVzorcu(200, 30, 0.10);
    const Meze m2 = mezeZVzorcu(100, 0, 0.30);
    // 5·vmax / v to hundredths, as short as it goes (5.2, not 5.20).
    const auto cas
        = [](double vmax, int v) { return QString::number(std::round(5 * vmax / v * 100) / 100, 'g', 15); };
    QCOMPARE(cas(m1.vmax, 110), QStringLiteral("6.15"));
    QCOMPARE(cas(m1.vmax, 130), QStringLiteral("5.2"));
    // Each curve in the order of its board. Cyril leads after curve 1 and is
    // asked first in curve 2.
    const QStringList ocekavane = {
        QStringLiteral("1\t200\t30\t0.1\t%1\t%2\tCyril\t130\t%3\t")
            .arg(nahoru(m1.vmin), dolu(m1.vmax), cas(m1.vmax, 130)),
        QStringLiteral("1\t200\t30\t0.1\t%1\t%2\tAda\t110\t%3\t")
            .arg(nahoru(m1.vmin), dolu(m1.vmax), cas(m1.vmax, 110)),
        QStringLiteral("1\t200\t30\t0.1\t%1\t%2\t'=1+1\t200\thavárie, příliš rychle\t%3")
            .arg(nahoru(m1.vmin), dolu(m1.vmax), serpentik::hlaskyRychle()[5]),
        QStringLiteral("2\t100\t0\t0.3\t0.0\t%1\tCyril\t60\t%2\t").arg(dolu(m2.vmax), cas(m2.vmax, 60)),
        QStringLiteral("2\t100\t0\t0.3\t0.0\t%1\tAda\t50\t%2\t").arg(dolu(m2.vmax), cas(m2.vmax, 50)),
    };
    QStringList radky
        = platforma::textProSchranku(serpentik::tabulkaZaznamu(zavod.zaznam()), u'.').split(u'\n');
    QCOMPARE(radky.takeFirst(), serpentik::zahlaviZaznamu().join(u'\t'));
    QCOMPARE(radky.takeLast(), QString());
    QCOMPARE(radky, ocekavane);

    // The next Start begins a new log.
    zavod.zacniZavod();
    QVERIFY(zavod.zaznam().jePrazdny());
}

void TestZaznamZavodu::bezJmena()
{
    serpentik::ZaznamZavodu zaznam;
    serpentik::RadekZaznamu radek;
    radek.zatacka = 2;
    radek.pozice = 3;
    radek.jmeno = QStringLiteral("  ");
    radek.rychlost = 0;
    radek.vysledek = 48801; // too slow in curve 2: never asked
    radek.hlaska = QStringLiteral("Skutálel se jak sud");
    zaznam.pridej(radek);
    const platforma::TabulkaBunek t = serpentik::tabulkaZaznamu(zaznam);
    QCOMPARE(t.radky[0][6], Bunka::text(QStringLiteral("hráč 3")));
    QCOMPARE(t.radky[0][7], Bunka::cislo(QStringLiteral("0")));
    QCOMPARE(t.radky[0][8], Bunka::text(QStringLiteral("havárie, příliš pomalu")));
    QCOMPARE(t.radky[0][9], Bunka::text(QStringLiteral("Skutálel se jak sud")));
}

void TestZaznamZavodu::bezHorniMeze()
{
    // f·tg β >= 1: the game scores with the highest speed that can be
    // entered, as the worked solution prints it.
    serpentik::ZaznamZavodu zaznam;
    serpentik::RadekZaznamu radek;
    radek.vmax = serpentik::rychlostBezOmezeni;
    radek.rychlost = 360;
    radek.vysledek = 5;
    zaznam.pridej(radek);
    const platforma::TabulkaBunek t = serpentik::tabulkaZaznamu(zaznam);
    QCOMPARE(t.radky[0][5], Bunka::cislo(QStringLiteral("360.0")));
    QCOMPARE(t.radky[0][8], Bunka::cislo(QStringLiteral("5")));
    QCOMPARE(t.radky[0][9], Bunka::text(QString()));
}

void TestZaznamZavodu::pricinaHavarie_data()
{
    QTest::addColumn<int>("rychlost");
    QTest::addColumn<bool>("havarie");
    QTest::addColumn<QString>("cas");
    // r 200 m, 30°, f 0.10: vmin 107.15 and vmax 135.19 km/h by hand.
    QTest::addRow("above vmax") << 140 << true << "havárie, příliš rychle";
    QTest::addRow("below vmin") << 100 << true << "havárie, příliš pomalu";
    QTest::addRow("never asked") << 0 << true << "havárie, příliš pomalu";
    // 5 · 135.19 / 120 = 5.633
    QTest::addRow("within both") << 120 << false << "5.63";
}

void TestZaznamZavodu::pricinaHavarie()
{
    QFETCH(int, rychlost);
    QFETCH(bool, havarie);
    QFETCH(QString, cas);
    const serpentik::Zatacka z = serpentik::zatackaZHodnot(200, 30, 10);
    serpentik::RadekZaznamu radek;
    radek.zatacka = 4;
    radek.rychlost = rychlost;
    radek.vysledek = serpentik::vysledekZatacky(rychlost, 4, serpentik::bezpecneRychlosti(z));
    serpentik::ZaznamZavodu zaznam;
    zaznam.pridej(radek);
    QCOMPARE(serpentik::tabulkaZaznamu(zaznam).radky[0][8], havarie ? Bunka::text(cas) : Bunka::cislo(cas));
}

QTEST_GUILESS_MAIN(TestZaznamZavodu)
#include "test_zaznamzavodu.moc"
