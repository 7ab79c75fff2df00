// SPDX-License-Identifier: MIT
#include "bodovani.h"
#include "poradi.h"

#include <QtTest>

using serpentik::Tcisla;
using serpentik::Thlasky;

namespace {

// The data of standings positions 1..N as the windows hold it: the key
// (race totals) and everything the ordering swaps along with it. Each
// player's companions are made from his own letter, so a companion left
// behind by a swap shows up as a foreign letter on that row.
struct Stav {
    // Positions run from 1 to pocet and index 0 is never filled. The five data arrays are compared
    // field by field in cizi, so each one must follow its player through every swap.
    Thlasky jmena;
    Tcisla celkoveCasy {};
    Tcisla casyZatacky {};
    Tcisla rychlosti {};
    Tcisla prumery {};
    Thlasky hlaskyHracu;
    int pocet = 0;

    // "A:5 B:5 C:3": player A at position 1 with total 5, and so on.
    static Stav z(const QString& popis)
    {
        Stav stav;
        for (const QString& polozka : popis.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList casti = polozka.split(QLatin1Char(':'));
            // The count is raised before it is used as the index, so the first entry lands in slot
            // 1. "A:5 B:5" gives pocet 2 with A in slot 1 and B in slot 2.
            const int i = ++stav.pocet;
            const QString jmeno = casti[0];
            // The companions come from the first letter's code unit, so players need distinct
            // first letters for a misplaced value to be noticed. The fractions .25, .5 and .75
            // differ per array, so a value swapped into the wrong array does not match either.
            const double kod = jmeno.at(0).unicode();
            stav.jmena[i] = jmeno;
            stav.celkoveCasy[i] = casti[1].toDouble();
            stav.casyZatacky[i] = kod + 0.25;
            stav.rychlosti[i] = kod + 0.5;
            stav.prumery[i] = kod + 0.75;
            stav.hlaskyHracu[i] = QStringLiteral("hláška ") + jmeno;
        }
        return stav;
    }

    // The callback swaps every array except celkoveCasy. serpentik::serad therefore has to move
    // the totals itself; if it did not, cizi would report a row.
    void serad()
    {
        // For each exchange serad reports, positions i and m are swapped in the same step. This
        // keeps names, curve times, speeds, averages and messages attached to their total.
        serpentik::serad(celkoveCasy, pocet, [this](int i, int m) {
            std::swap(jmena[i], jmena[m]);
            std::swap(casyZatacky[i], casyZatacky[m]);
            std::swap(rychlosti[i], rychlosti[m]);
            std::swap(prumery[i], prumery[m]);
            std::swap(hlaskyHracu[i], hlaskyHracu[m]);
        });
    }

    // Names are joined in position order with single spaces, matching the expected strings of
    // razeni_data.
    QString poradi() const
    {
        QStringList radky;
        for (int i = 1; i <= pocet; ++i)
            radky << jmena[i];
        return radky.join(QLatin1Char(' '));
    }

    // The first row whose data does not belong to its player, or empty.
    QString cizi(const Stav& puvodni) const
    {
        // Each player's starting row p is found by name. This relies on every name of this state
        // also being in puvodni, and with duplicate names the first match would be taken.
        for (int i = 1; i <= pocet; ++i) {
            int p = 1;
            while (puvodni.jmena[p] != jmena[i])
                ++p;
            if (celkoveCasy[i] != puvodni.celkoveCasy[p] || casyZatacky[i] != puvodni.casyZatacky[p]
                || rychlosti[i] != puvodni.rychlosti[p] || prumery[i] != puvodni.prumery[p]
                || hlaskyHracu[i] != puvodni.hlaskyHracu[p])
                return jmena[i];
        }
        // An empty result means every row still carries its own player's data.
        return QString();
    }
};

} // namespace

class TestPoradi : public QObject {
    Q_OBJECT

private slots:
    void prumer_data();
    void prumer();
    void prumeryVsechPozic();
    void razeni_data();
    void razeni();
    void zatackaTriHracuPrvniHavaruje();
};

// The expected averages equal 0.95·celkem/n rounded to hundredths. For 10.26 after 2 curves:
// 10.26/2 = 5.13, 5.13·0.95 = 4.8735, giving 4.87.
void TestPoradi::prumer_data()
{
    QTest::addColumn<double>("celkem");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("prumer");

    QTest::addRow("10.26 after 2 curves") << 10.26 << 2 << 4.87;
    QTest::addRow("5 after 1 curve") << 5.0 << 1 << 4.75;
    // 1.5·0.95 = 1.425 sits halfway and goes to the even hundredth, 1.42. In the next row 0.095
    // goes up to 0.10.
    QTest::addRow("half to even, down: 1.5") << 1.5 << 1 << 1.42;
    QTest::addRow("half to even, up: 0.1") << 0.1 << 1 << 0.1;
    QTest::addRow("half to even, down: 5.1") << 5.1 << 1 << 4.84;
    QTest::addRow("just below a half: 0.3") << 0.3 << 1 << 0.28;
    QTest::addRow("40000 is still a total") << 40000.0 << 1 << 38000.0;
    // Both crash totals are expected to turn into the flat value 10000, whatever the number of
    // curves.
    QTest::addRow("fresh crash code") << 48806.2 << 2 << 10000.0;
    QTest::addRow("earlier crash") << 50001.0 << 3 << 10000.0;
    // 3600/2 = 1800 and 1800·0.95 = 1710, so an average above 1000 is still computed like any
    // other.
    QTest::addRow("a crawl of 1 km/h, above 1000") << 3600.0 << 2 << 1710.0;
    QTest::addRow("not raced yet") << 0.0 << 1 << 0.0;
}

void TestPoradi::prumer()
{
    QFETCH(double, celkem);
    QFETCH(int, n);
    QFETCH(double, prumer);

    QCOMPARE(serpentik::prepocitanyPrumer(celkem, n), prumer);
}

void TestPoradi::prumeryVsechPozic()
{
    Tcisla celkoveCasy {};
    celkoveCasy[1] = 10.26;
    celkoveCasy[2] = 48806.2;
    celkoveCasy[3] = 50001;
    celkoveCasy[4] = 99; // beyond N: not touched
    Tcisla prumery {};
    prumery[4] = -1;
    // With 2 curves and 3 positions only slots 1..3 are filled. The -1 in slot 4 and the 0 in slot
    // 0 must survive, which shows the range starts at 1 and stops at the count.
    serpentik::spocitejPrumery(celkoveCasy, 2, 3, prumery);
    QCOMPARE(prumery[1], 4.87);
    QCOMPARE(prumery[2], 10000.0);
    QCOMPARE(prumery[3], 10000.0);
    QCOMPARE(prumery[4], -1.0);
    QCOMPARE(prumery[0], 0.0);
}

void TestPoradi::razeni_data()
{
    QTest::addColumn<QString>("pred");
    QTest::addColumn<QString>("po");

    // A and B tie at 5 but come out as B A. Ties here are not kept in input order, while in the
    // later rows equal 50001 totals keep theirs.
    QTest::addRow("equal totals: nearest the top wins, not stable") << "A:5 B:5 C:3"
                                                                    << "C B A";
    QTest::addRow("already in order") << "A:3 B:4 C:4"
                                      << "A B C";
    // The expected orders are ascending by total, so the crash totals land behind every racer
    // simply by their size.
    QTest::addRow("fresh crashes behind the racers") << "A:48900 B:10.1 C:7.3 D:48901"
                                                     << "C B A D";
    QTest::addRow("earlier crashers stay last in their order") << "A:6 B:48805 C:5 D:50001 E:50001"
                                                               << "C A B D E";
    // 50300 is larger than 50001, so A sorts behind the two earlier crashers.
    QTest::addRow("a crash after a crawl sorts behind earlier crashers") << "A:50300 B:50001 C:50001"
                                                                         << "B C A";
    QTest::addRow("a single player") << "A:7"
                                     << "A";
    QTest::addRow("fifteen players, reversed")
        << "a:15 b:14 c:13 d:12 e:11 f:10 g:9 h:8 i:7 j:6 k:5 l:4 m:3 n:2 o:1"
        << "o n m l k j i h g f e d c b a";
}

void TestPoradi::razeni()
{
    QFETCH(QString, pred);
    QFETCH(QString, po);

    // The original is kept unchanged so that cizi can compare every row after sorting against each
    // player's starting data.
    const Stav puvodni = Stav::z(pred);
    Stav stav = puvodni;
    stav.serad();
    QCOMPARE(stav.poradi(), po);
    QCOMPARE(stav.cizi(puvodni), QString());
}

// Curve 1, flat, r 100, f 0.30 (vmax 61.76): A is too fast, B and C are
// timed. All three are scored although A's crash lowers pocetHracu at once;
// A then stands behind the two racers with his crash message.
void TestPoradi::zatackaTriHracuPrvniHavaruje()
{
    Stav stav = Stav::z("A:0 B:0 C:0");
    stav.rychlosti[1] = 62;
    stav.rychlosti[2] = 50;
    stav.rychlosti[3] = 60;
    int pocetHracu = 3;
    const auto meze = serpentik::bezpecneRychlosti(100, 0, 0.0, 0.30);

    // Curve number 1 is scored for all three slots, and pocetHracu is passed so the call can lower
    // it when A crashes.
    serpentik::obodujZatacku(1, meze, stav.rychlosti, stav.casyZatacky, stav.celkoveCasy, pocetHracu);
    // Averages use stav.pocet (3) and not the lowered pocetHracu (2), so A in slot 1 still gets
    // his average before sorting.
    serpentik::spocitejPrumery(stav.celkoveCasy, 1, stav.pocet, stav.prumery);
    stav.serad();

    QCOMPARE(pocetHracu, 2);
    QCOMPARE(stav.poradi(), QStringLiteral("C B A"));
    // After sorting, A sits in slot 3 and brings his crash time 48900 and speed 62 along, which
    // shows the companions moved with him.
    QCOMPARE(stav.casyZatacky[3], 48900.0);
    QCOMPARE(stav.rychlosti[3], 62.0);
    QCOMPARE(stav.prumery[3], 10000.0);
    QCOMPARE(stav.prumery[1], 4.89); // 0.95 * 5.1466
    QCOMPARE(stav.prumery[2], 5.87); // 0.95 * 6.1759
    QCOMPARE(stav.hlaskyHracu[3], QStringLiteral("hláška A"));
}

QTEST_GUILESS_MAIN(TestPoradi)
#include "test_poradi.moc"
