// SPDX-License-Identifier: MIT
// A whole race on the race model alone, without a window: two players over
// three curves, one of them crashing in the first, the other entering the
// hall of fame, which is then saved to "hs.txt".

#include "zavod.h"

#include "bodovani.h"
#include "hlasky.h"
#include "hracitestu.h"
#include "nahoda.h"
#include "rychlosti.h"
#include "sinslavy.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using serpentik::Zavod;

namespace {

// Every curve is r = 100 m, 0°, f = 0.5 (the draws 80, 10 and 45), and a
// crash message is the 4th of its list (the draw 3).
int skriptovanaNahoda(int m)
{
    switch (m) {
    case 400:
        return 80;
    case 56:
        return 10;
    case 60:
        return 45;
    case 15:
        return 3;
    default:
        return 0;
    }
}

// The hall of fame before the race: ten entries from 5.0 to 5.9.
serpentik::SinSlavy puvodniSin()
{
    serpentik::SinSlavy sin;
    for (int i = 1; i <= 10; ++i) {
        sin.jmena[i] = QStringLiteral("Hráč %1").arg(i);
        sin.vysledky[i] = 5.0 + (i - 1) / 10.0;
    }
    return sin;
}

// One player through a race of one given curve (100 m, 0°, f 0.5), timed,
// up to its final board.
void dojedNaKonecnouTabuli(Zavod& zavod)
{
    QVERIFY(zavod.nastavZadaneZatacky({ serpentik::zatackaZHodnot(100, 0, 50) }));
    QVERIFY(zavod.zacniZavod());
    QVERIFY(zavod.zacniZatacku(1));
    QVERIFY(zavod.zacniPtaniNaRychlosti());
    QVERIFY(!zavod.zadejRychlost(50));
    QVERIFY(zavod.obodujZatacku());
    QCOMPARE(zavod.faze(), serpentik::FazeZavodu::KonecZavodu);
}

} // namespace

class TestModelZavodu : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { serpentik::nastavZdroj({}); }

    void celyZavodDvouHracu()
    {
        QTemporaryDir adresar;
        QVERIFY(adresar.isValid());
        const QString soubor = adresar.filePath(QStringLiteral("hs.txt"));
        QVERIFY(serpentik::ulozSinSlavy(soubor, puvodniSin()));
        serpentik::nastavZdroj(skriptovanaNahoda);

        Zavod zavod(soubor);
        zavod.nactiNaStartu();
        QCOMPARE(zavod.pocetZatacek(), 3);
        QCOMPARE(zavod.vysledkyHs()[1], 5.0);
        // The player dialogs' OK.
        QVERIFY(zavod.prevezmiHrace(hraciTestu({ QStringLiteral("Bob"), QStringLiteral("Ada") })));
        QCOMPARE(zavod.pocetHracu(), 2);

        // r g (tg 0 + f) / (1 - f tg 0), in km/h; the car is timed at 79 km/h.
        const double vmax = std::sqrt(100 * 9.81 * 0.5) * 3.6;
        const double casZatacky = 5 * vmax / 79;

        QVERIFY(zavod.zacniZavod());
        for (int n = 1; n <= zavod.pocetZatacek(); ++n) {
            QVERIFY(zavod.pokracuje());
            QVERIFY(zavod.zacniZatacku(n));
            const serpentik::Zatacka& zatacka = zavod.zatacka();
            QCOMPARE(zatacka.r, 100);
            QCOMPARE(zatacka.stupne, 0);
            QCOMPARE(zatacka.f, 0.5);
            QCOMPARE(zavod.meze().vmax, vmax);

            zavod.zacniPtaniNaRychlosti();
            if (n == 1) {
                // Bob, still first, overshoots; Ada is asked next.
                QCOMPARE(zavod.jmeno(zavod.aktualniHrac()), QStringLiteral("Bob"));
                QVERIFY(zavod.zadejRychlost(100));
                QCOMPARE(zavod.jmeno(zavod.aktualniHrac()), QStringLiteral("Ada"));
            }
            // After the crash only Ada races, so she is the last one asked.
            QVERIFY(!zavod.zadejRychlost(79));
            QVERIFY(zavod.obodujZatacku());

            // Ada now leads; Bob, out of the race, stands behind her with
            // his name.
            QCOMPARE(zavod.pocetHracu(), 1);
            QCOMPARE(zavod.jmeno(1), QStringLiteral("Ada"));
            QCOMPARE(zavod.jmeno(2), QStringLiteral("Bob"));
            QCOMPARE(zavod.celkoveCasy()[1], n * casZatacky);
            QCOMPARE(zavod.prumery()[1], std::round(0.95 * casZatacky * 100) / 100);

            const serpentik::Thlasky& vysledky = zavod.vysledkyTabule();
            QCOMPARE(vysledky[1], QLocale::c().toString(std::round(casZatacky * 100) / 100));
            if (n == 1) {
                QCOMPARE(zavod.casyZatacky()[2], 49000.0 - 100);
                QCOMPARE(vysledky[2], serpentik::hlaskyRychle()[4]);
                QCOMPARE(zavod.hlaskyHracu()[2], serpentik::hlaskyRychle()[4]);
                QCOMPARE(zavod.celkoveCasy()[2], 50001.0);
                QCOMPARE(zavod.prumery()[2], 10000.0);
            }
            QCOMPARE(zavod.konecHry(), n == 3);
            QCOMPARE(
                zavod.faze(), n == 3 ? serpentik::FazeZavodu::KonecZavodu : serpentik::FazeZavodu::Tabule);
            if (n < 3)
                QVERIFY(zavod.uzavriZatacku());
        }
        QVERIFY(!zavod.pokracuje());

        // 0.95 of 5.046 s beats the best entry of 5.0.
        QVERIFY(zavod.konecZavodu());
        QVERIFY(zavod.kvalifikace());
        QCOMPARE(zavod.jmenaHs()[1], QStringLiteral("Ada"));
        QCOMPARE(zavod.vysledkyHs()[1], 4.79);
        QCOMPARE(zavod.jmenaHs()[2], QStringLiteral("Hráč 1"));
        QCOMPARE(zavod.jmenaHs()[10], QStringLiteral("Hráč 9"));

        serpentik::SinSlavy naDisku;
        QVERIFY(serpentik::nactiSinSlavy(soubor, naDisku));
        QCOMPARE(naDisku.jmena[1], QStringLiteral("Ada"));
        QCOMPARE(naDisku.vysledky[1], 4.79);
        QCOMPARE(naDisku.jmena[10], QStringLiteral("Hráč 9"));

        // The next race has both players again, from nothing, once the
        // final board has closed.
        QCOMPARE(zavod.pocetHracu(), 2);
        QCOMPARE(zavod.celkoveCasy()[1], 0.0);
        QVERIFY(zavod.uzavriZatacku());
        QCOMPARE(zavod.rychlosti()[1], 0.0);
        QCOMPARE(zavod.casyZatacky()[2], 0.0);
        QCOMPARE(zavod.faze(), serpentik::FazeZavodu::PredZavodem);
        QVERIFY(zavod.zacniZavod());
        QVERIFY(zavod.pokracuje());
    }

    // A request for a new race holds until the next race starts.
    void pozadavekNovehoZavodu()
    {
        QTemporaryDir adresar;
        Zavod zavod(adresar.filePath(QStringLiteral("hs.txt")));
        zavod.nactiNaStartu();
        QVERIFY(!zavod.novyZavodPozadovan());
        // Asked for on the final board.
        dojedNaKonecnouTabuli(zavod);
        QVERIFY(zavod.pozadejNovyZavod());
        QVERIFY(zavod.novyZavodPozadovan());
        zavod.uzavriZatacku();
        QVERIFY(zavod.novyZavodPozadovan());
        zavod.zacniZavod();
        QVERIFY(!zavod.novyZavodPozadovan());
    }
};

QTEST_GUILESS_MAIN(TestModelZavodu)
#include "test_model_zavodu.moc"
