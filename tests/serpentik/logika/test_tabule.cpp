// SPDX-License-Identifier: MIT
#include "bodovani.h"
#include "hlasky.h"
#include "poradi.h"
#include "tabule.h"
#include "zatacka.h"

#include "kodovani.h"
#include "mezezvzorcu.h"
#include "nahoda.h"

#include <QtTest>

using serpentik::BarvaPrumeru;
using serpentik::Tcisla;
using serpentik::Thlasky;

// Registers BarvaPrumeru with Qt's meta-type system, so QTest::addColumn and QFETCH can carry it
// in the colour rows.
Q_DECLARE_METATYPE(BarvaPrumeru)

namespace {

// Makes every nahodne() call return `tah` while it lives.
class PevnyTah {
public:
    // Installs a source through nastavZdroj whose lambda ignores its int argument and returns tah,
    // so every draw while the object lives gives the same value. A row's tah then picks a fixed
    // message slot.
    explicit PevnyTah(int tah)
    {
        serpentik::nastavZdroj([tah](int) { return tah; });
    }
    // Passing an empty source restores the default when the object leaves scope. This also happens
    // when a failing QCOMPARE returns early from the test, so no fixed draw leaks into the next
    // row.
    ~PevnyTah() { serpentik::nastavZdroj({}); }
    // Copying is deleted, so only one destructor resets the source for each installed lambda.
    PevnyTah(const PevnyTah&) = delete;
    PevnyTah& operator=(const PevnyTah&) = delete;
};

// Fills slots 1..10 on a straight line from prvni to desaty: slot i = prvni + (desaty − prvni)·(i
// − 1)/9. With 5.5 and 40, slot 1 is 5.5, slot 10 is 40 and each step is 34.5/9 ≈ 3.83. Every
// other slot keeps the zero from value-initialisation.
Tcisla tabulkaSlavy(double prvni, double desaty)
{
    Tcisla vysledky {};
    for (int i = 1; i <= 10; ++i)
        vysledky[i] = prvni + (desaty - prvni) * (i - 1) / 9;
    return vysledky;
}

} // namespace

class TestTabule : public QObject {
    Q_OBJECT

private slots:
    void barvaPrumeru_data();
    void barvaPrumeru();
    void rgbBarev();
    void popisekPrumeru_data();
    void popisekPrumeru();
    void vysledekZatacky_data();
    void vysledekZatacky();
    void celkovyCas_data();
    void celkovyCas();
    void rychlostAMeze_data();
    void rychlostAMeze();
    void nejnizsiRychlostNaTabuli_data();
    void nejnizsiRychlostNaTabuli();
    void konecnyStav_data();
    void konecnyStav();
    void hlaskyKazdeHavarie();
    void havarieVeDruheZatacce();
};

// The rows pin both boundaries. Strictly below slot 1 is Zluta. From slot 1 up to just under slot
// 10 is Kastanova. Slot 10 and anything above it, the crash value 10000 included, is Olivova.
void TestTabule::barvaPrumeru_data()
{
    QTest::addColumn<double>("prumer");
    QTest::addColumn<BarvaPrumeru>("barva");

    // The table runs from 5.5 (first) to 40 (tenth).
    QTest::addRow("below the best") << 5.49 << BarvaPrumeru::Zluta;
    QTest::addRow("equal to the best") << 5.5 << BarvaPrumeru::Kastanova;
    QTest::addRow("between") << 20.0 << BarvaPrumeru::Kastanova;
    QTest::addRow("just below the tenth") << 39.99 << BarvaPrumeru::Kastanova;
    QTest::addRow("equal to the tenth") << 40.0 << BarvaPrumeru::Olivova;
    QTest::addRow("crashed") << 10000.0 << BarvaPrumeru::Olivova;
}

void TestTabule::barvaPrumeru()
{
    QFETCH(double, prumer);
    QFETCH(BarvaPrumeru, barva);

    // Always compares against the table from 5.5 to 40, which the row values are chosen around.
    QCOMPARE(serpentik::barvaPrumeru(prumer, tabulkaSlavy(5.5, 40)), barva);
}

void TestTabule::rgbBarev()
{
    // Each colour is an unsigned 32-bit value whose top byte is 0xFF and whose lower three bytes
    // are the red, green and blue parts.
    QCOMPARE(serpentik::rgbBarvy(BarvaPrumeru::Zluta), 0xFFFFFF00u);
    QCOMPARE(serpentik::rgbBarvy(BarvaPrumeru::Kastanova), 0xFF800000u);
    QCOMPARE(serpentik::rgbBarvy(BarvaPrumeru::Olivova), 0xFF808000u);
}

void TestTabule::popisekPrumeru_data()
{
    QTest::addColumn<double>("prumer");
    QTest::addColumn<QChar>("oddelovac");
    QTest::addColumn<QString>("popisek");

    // The separator passed in replaces the decimal point, and trailing zeros are dropped (5.1
    // gives "5,1", 12.0 gives "12"). 1000 is still printed, while 1710 and 10000 both become
    // "DNF".
    QTest::addRow("4.87, full stop") << 4.87 << QChar('.') << "4.87";
    QTest::addRow("4.87, Czech comma") << 4.87 << QChar(',') << "4,87";
    QTest::addRow("5.10 without trailing zero") << 5.1 << QChar(',') << "5,1";
    QTest::addRow("whole") << 12.0 << QChar(',') << "12";
    QTest::addRow("1000 is still shown") << 1000.0 << QChar('.') << "1000";
    QTest::addRow("racing but above 1000") << 1710.0 << QChar('.') << "DNF";
    QTest::addRow("crashed") << 10000.0 << QChar('.') << "DNF";
}

void TestTabule::popisekPrumeru()
{
    QFETCH(double, prumer);
    QFETCH(QChar, oddelovac);
    QFETCH(QString, popisek);

    QCOMPARE(serpentik::popisekPrumeru(prumer, oddelovac), popisek);
    // jeDnf must agree with the label in every row: true only where the label is "DNF". So the cut
    // lies between 1000 and 1710.
    QCOMPARE(serpentik::jeDnf(prumer), popisek == QLatin1String("DNF"));
}

void TestTabule::vysledekZatacky_data()
{
    QTest::addColumn<double>("vysledek");
    QTest::addColumn<int>("tah");
    QTest::addColumn<QString>("popisek");
    QTest::addColumn<double>("celkem");

    // References to the two message tables, so each row can name the exact slot it expects.
    const Thlasky& rychle = serpentik::hlaskyRychle();
    const Thlasky& pomale = serpentik::hlaskyPomale();
    // The total before the board: 6.2 plus the curve result.
    QTest::addRow("timed, rounded to hundredths") << 5.1466 << 0 << "5,15" << 11.3466;
    // 0.125 is exact in binary, so rounding to hundredths hits a true tie; the row expects "0,12",
    // the even neighbour.
    QTest::addRow("timed, half to even") << 0.125 << 0 << "0,12" << 6.325;
    // A zero result prints "0" and leaves the total at 6.2.
    QTest::addRow("out of the race") << 0.0 << 0 << "0" << 6.2;
    // 48800 counts as too fast and 48801 as too slow. The two rows with tah 0 and 14 show that the
    // message slot is tah + 1, so draws 0..14 cover slots 1..15. In every crash row the total
    // becomes 50001, whatever it held before.
    QTest::addRow("too fast, first message") << 48800.0 << 0 << rychle[1] << 50001.0;
    QTest::addRow("too fast, last message") << 48800.0 << 14 << rychle[15] << 50001.0;
    QTest::addRow("too slow, first message") << 48801.0 << 0 << pomale[1] << 50001.0;
    QTest::addRow("too slow in curve 30, eighth message") << 46001.0 << 7 << pomale[8] << 50001.0;
}

void TestTabule::vysledekZatacky()
{
    QFETCH(double, vysledek);
    QFETCH(int, tah);
    QFETCH(QString, popisek);
    QFETCH(double, celkem);

    // Only player 2 is filled in. His message slot starts as "stará", so the test can see whether
    // the call overwrote it.
    Tcisla casyZatacky {};
    casyZatacky[2] = vysledek;
    Tcisla celkoveCasy {};
    celkoveCasy[2] = 6.2 + vysledek;
    Thlasky hlaskyHracu;
    hlaskyHracu[2] = QStringLiteral("stará");

    // The draw is fixed before the call, because zapisVysledekZatacky picks the crash message from
    // it.
    PevnyTah pevny(tah);
    const QString text = serpentik::zapisVysledekZatacky(2, casyZatacky, celkoveCasy, hlaskyHracu,
        serpentik::hlaskyRychle(), serpentik::hlaskyPomale(), QChar(','));
    QCOMPARE(text, popisek);
    // The total is a floating sum such as 6.2 + 5.1466, so it is checked within 1e-9 rather than
    // for exact equality.
    QVERIFY(std::abs(celkoveCasy[2] - celkem) < 1e-9);
    // Only a result above hraniceHavarie stores the shown message in the player's slot. Timed and
    // zero rows must leave "stará" in place.
    const bool havarie = vysledek > serpentik::hraniceHavarie;
    QCOMPARE(hlaskyHracu[2], havarie ? popisek : QStringLiteral("stará"));
}

void TestTabule::celkovyCas_data()
{
    QTest::addColumn<double>("celkem");
    QTest::addColumn<QString>("popisek");

    // 50001 and 50300 show the player's message. 40000 and 48806.2 give an empty string. 39999.99
    // is still printed as a number with the comma.
    QTest::addRow("racing") << 10.1466 << "10,15";
    QTest::addRow("whole") << 12.0 << "12";
    QTest::addRow("crash shown") << 50001.0 << "hláška hráče";
    QTest::addRow("crash after a crawl") << 50300.0 << "hláška hráče";
    QTest::addRow("fresh code not yet written") << 48806.2 << "";
    QTest::addRow("exactly 40000") << 40000.0 << "";
    QTest::addRow("just below 40000") << 39999.99 << "39999,99";
}

void TestTabule::celkovyCas()
{
    QFETCH(double, celkem);
    QFETCH(QString, popisek);

    QCOMPARE(serpentik::popisekCelkovehoCasu(celkem, QStringLiteral("hláška hráče"), QChar(',')), popisek);
}

void TestTabule::rychlostAMeze_data()
{
    QTest::addColumn<double>("rychlost");
    QTest::addColumn<QString>("popisekRychlosti");
    QTest::addColumn<QString>("popisekMeze");
    // MinV: the lowest whole speed at or above the limit.
    QTest::addColumn<QString>("popisekMinV");

    // Speed is rounded half to even, the limit is floored and MinV is ceiled. For 61.7586 that
    // gives 62, 61, 62; for 60.5 it gives 60, 60, 61. Even 60.000000000001 lifts MinV to 61.
    QTest::addRow("not asked") << 0.0 << "0"
                               << "0"
                               << "0";
    QTest::addRow("whole") << 60.0 << "60"
                           << "60"
                           << "60";
    QTest::addRow("61.76") << 61.7586 << "62"
                           << "61"
                           << "62";
    QTest::addRow("half to even, down") << 60.5 << "60"
                                        << "60"
                                        << "61";
    QTest::addRow("half to even, up") << 61.5 << "62"
                                      << "61"
                                      << "62";
    QTest::addRow("a hair above whole") << 60.000000000001 << "60"
                                        << "60"
                                        << "61";
    QTest::addRow("above 360") << 492.623 << "493"
                               << "492"
                               << "493";
}

void TestTabule::rychlostAMeze()
{
    QFETCH(double, rychlost);
    QFETCH(QString, popisekRychlosti);
    QFETCH(QString, popisekMeze);
    QFETCH(QString, popisekMinV);

    QCOMPARE(serpentik::popisekRychlosti(rychlost, QChar(',')), popisekRychlosti);
    QCOMPARE(serpentik::popisekMeze(rychlost), popisekMeze);
    QCOMPARE(serpentik::popisekNejnizsiRychlosti(rychlost), popisekMinV);
}

// The speed MinV shows is timed and 1 km/h less crashes as too slow: the
// board's lowest speed must be safe. vmin from the textbook formulas here.
void TestTabule::nejnizsiRychlostNaTabuli_data()
{
    // k is the friction coefficient in hundredths; the test divides it by 100 before passing it to
    // mezeZVzorcu.
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");

    QTest::addRow("vmin 131,68") << 200 << 40 << 10;
    QTest::addRow("vmin 107,15") << 200 << 30 << 10;
    QTest::addRow("vmin 28,94") << 30 << 45 << 64;
    QTest::addRow("vmin 20,54, tg β near f") << 377 << 14 << 24;
    QTest::addRow("highest vmin of the draw") << 419 << 45 << 5;
    QTest::addRow("vmin 0, flat road") << 100 << 0 << 30;
    QTest::addRow("vmin 0, tg β below f") << 100 << 5 << 30;
    QTest::addRow("vmin 0, tilted outwards") << 100 << -10 << 18;
}

void TestTabule::nejnizsiRychlostNaTabuli()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);

    // Reference vmin comes from mezeZVzorcu, computed apart from the game's own bezpecneRychlosti.
    const double vmin = mezeZVzorcu(r, stupne, k / 100.0).vmin;
    const double nejblizsiCela = std::round(vmin);
    // If vmin lay within 1e-6 of a whole number, the two computations could ceil to different
    // integers, so such a row is rejected instead of testing nothing.
    QVERIFY2(vmin == 0 || std::abs(vmin - nejblizsiCela) > 1e-6, "vmin too near a whole number to tell");
    // The board must show the ceiling of vmin, for example 131.68 becomes 132.
    const int ocekavana = int(std::ceil(vmin));

    const serpentik::BezpecneRychlosti meze
        = serpentik::bezpecneRychlosti(serpentik::zatackaZHodnot(r, stupne, k));
    QCOMPARE(serpentik::popisekNejnizsiRychlosti(meze.vmin), QString::number(ocekavana));
    // With vmin 0 there is no slower speed left to crash, so only the label is checked.
    if (vmin == 0)
        return;
    // Driving exactly at the shown speed must be timed. One km/h less must crash, and it must
    // crash as too slow, not as too fast.
    const double vysledek = serpentik::vysledekZatacky(ocekavana, 1, meze);
    QVERIFY2(!serpentik::jeHavarie(vysledek), qPrintable(QStringLiteral("%1 km/h crashes").arg(ocekavana)));
    const double pomalejsi = serpentik::vysledekZatacky(ocekavana - 1, 1, meze);
    QVERIFY(serpentik::jeHavarie(pomalejsi) && !serpentik::jePrilisRychle(pomalejsi));
}

void TestTabule::konecnyStav_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pocetZatacek");
    QTest::addColumn<int>("pocetHracu");
    QTest::addColumn<bool>("konec");

    // The end comes either on the last curve or when no player is left. One player still racing on
    // curve 1 of 30 is not the end.
    QTest::addRow("curve 2 of 3, two racing") << 2 << 3 << 2 << false;
    QTest::addRow("last curve, players racing") << 3 << 3 << 2 << true;
    QTest::addRow("all crashed in curve 1 of 3") << 1 << 3 << 0 << true;
    QTest::addRow("one left in curve 1 of 30") << 1 << 30 << 1 << false;
}

void TestTabule::konecnyStav()
{
    QFETCH(int, n);
    QFETCH(int, pocetZatacek);
    QFETCH(int, pocetHracu);
    QFETCH(bool, konec);

    QCOMPARE(serpentik::jeKonecnyStav(n, pocetZatacek, pocetHracu), konec);
    // The label is the curve number followed by " -Konečný stav", whatever the end condition.
    QCOMPARE(serpentik::popisekKonecnehoStavu(n), QString::number(n) + QStringLiteral(" -Konečný stav"));
}

// Fifteen different messages of each kind in slots 1..15, every one
// writable in the game's code page (no character becomes "?").
void TestTabule::hlaskyKazdeHavarie()
{
    // Both tables must keep slot 0 and slots 16..pocetSlotu−1 empty. Slots 1..15 must be non-empty
    // and survive a round trip through cp1250 unchanged. The set must reach exactly 15, so no two
    // messages are the same.
    for (const Thlasky* hlasky : { &serpentik::hlaskyRychle(), &serpentik::hlaskyPomale() }) {
        QVERIFY((*hlasky)[0].isEmpty());
        for (int i = 16; i < serpentik::pocetSlotu; ++i)
            QVERIFY((*hlasky)[i].isEmpty());
        QSet<QString> ruzne;
        for (int i = 1; i <= 15; ++i) {
            const QString& hlaska = (*hlasky)[i];
            QVERIFY(!hlaska.isEmpty());
            QCOMPARE(platforma::zCp1250(platforma::doCp1250(hlaska)), hlaska);
            ruzne.insert(hlaska);
        }
        QCOMPARE(ruzne.size(), 15);
    }
    // Spot checks tie specific slots to exact texts, so reordering either table fails here.
    QCOMPARE(serpentik::hlaskyRychle()[1], QStringLiteral("Skončil ve výloze obchodu se spodním prádlem"));
    QCOMPARE(serpentik::hlaskyRychle()[13],
        QStringLiteral("Přístě něž usedneš za volant (cca za 5 let), tak bez toho rumu predtim"));
    QCOMPARE(serpentik::hlaskyPomale()[2], QStringLiteral("Sklouzl do kopřiv v příkope"));
    QCOMPARE(serpentik::hlaskyPomale()[15], QStringLiteral("Kdo to je? Jak tam leze ze hnoje?:)"));
}

// Curve 2 of 3: A, B and C race; B, 6.2 in total so far, is too fast. He
// is ordered third, both his columns show the same too-fast message, his
// total becomes 50001 and his average "DNF"; the header stays the curve's.
void TestTabule::havarieVeDruheZatacce()
{
    Thlasky jmena;
    jmena[1] = QStringLiteral("A");
    jmena[2] = QStringLiteral("B");
    jmena[3] = QStringLiteral("C");
    Tcisla celkoveCasy {};
    celkoveCasy[1] = 5.0;
    celkoveCasy[2] = 6.2;
    celkoveCasy[3] = 7.0;
    Tcisla rychlosti {};
    rychlosti[1] = 60;
    rychlosti[2] = 70;
    rychlosti[3] = 60;
    Tcisla casyZatacky {};
    Tcisla prumery {};
    Thlasky hlaskyHracu;
    int pocetHracu = 3;
    const int n = 2;

    // B's 70 km/h is too fast for these limits, so 48800 is added to his total: 6.2 + 48800 =
    // 48806.2. A and C are timed.
    serpentik::obodujZatacku(
        n, serpentik::bezpecneRychlosti(100, 0, 0.0, 0.30), rychlosti, casyZatacky, celkoveCasy, pocetHracu);
    QCOMPARE(celkoveCasy[2], 48806.2);
    // Averages are computed before sorting, so the swap callback has to move them together with
    // the other columns.
    serpentik::spocitejPrumery(celkoveCasy, n, 3, prumery);
    // serad orders by total and calls the callback for every swap, so each column stays with its
    // player. B, with the largest total, ends in slot 3.
    serpentik::serad(celkoveCasy, 3, [&](int i, int m) {
        std::swap(jmena[i], jmena[m]);
        std::swap(casyZatacky[i], casyZatacky[m]);
        std::swap(rychlosti[i], rychlosti[m]);
        std::swap(prumery[i], prumery[m]);
        std::swap(hlaskyHracu[i], hlaskyHracu[m]);
    });
    QCOMPARE(jmena[3], QStringLiteral("B"));

    // Draw 4 selects message slot 5 for B's crash.
    PevnyTah pevny(4);
    const QString zatacka = serpentik::zapisVysledekZatacky(3, casyZatacky, celkoveCasy, hlaskyHracu,
        serpentik::hlaskyRychle(), serpentik::hlaskyPomale(), QChar('.'));
    // The total label reads the message that zapisVysledekZatacky has just stored in slot 3, so it
    // has to come after that call.
    const QString celkem = serpentik::popisekCelkovehoCasu(celkoveCasy[3], hlaskyHracu[3], QChar('.'));
    QCOMPARE(zatacka, serpentik::hlaskyRychle()[5]);
    QCOMPARE(celkem, zatacka);
    // Writing the crash result replaces the total 48806.2 with the crash marker 50001.
    QCOMPARE(celkoveCasy[3], 50001.0);
    QCOMPARE(serpentik::popisekPrumeru(prumery[3], QChar('.')), QStringLiteral("DNF"));
    // The speed column still shows what B entered.
    QCOMPARE(serpentik::popisekRychlosti(rychlosti[3], QChar('.')), QStringLiteral("70"));
    QVERIFY(!serpentik::jeKonecnyStav(n, 3, pocetHracu));
    // The header stays the curve number while the game is not at its end.
    QCOMPARE(serpentik::popisekCislaZatacky(n, 3), QStringLiteral("2"));
}

// Runs the tests without a GUI application. The .moc include is needed because a Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestTabule)
#include "test_tabule.moc"
