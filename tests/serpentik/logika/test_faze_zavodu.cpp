// SPDX-License-Identifier: MIT
// The race's phases and the operations each allows: an operation in a phase
// that does not allow it changes nothing; the curve's solution is worked out
// once, when the curve begins, and is what the scoring, the board's limits
// and the log read; the players are taken only as the dialogs hand them over.

#include "zavod.h"

#include "hlasky.h"
#include "hracitestu.h"
#include "nahoda.h"
#include "tabule.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

using serpentik::FazeZavodu;
using serpentik::Zavod;

namespace {

// A curve drawn as r = 200 m, 30°, f = 0.10 (the draws 180, 40 and 5), and
// a crash message is the 3rd of its list (the draw 2).
int skriptovanaNahoda(int m)
{
    switch (m) {
    case 400:
        return 180;
    case 56:
        return 40;
    case 60:
        return 5;
    case 15:
        return 2;
    default:
        return 0;
    }
}

// What every state-changing operation returns in the phase of `zavod`, in
// the order of the list below.
QList<bool> povoleneOperace(const Zavod& zavod)
{
    QList<bool> povolene;
    const auto zkus = [&](auto operace) {
        Zavod kopie = zavod;
        povolene << operace(kopie);
    };
    zkus([](Zavod& z) { return z.zacniZavod(); });
    zkus([](Zavod& z) { return z.zacniZatacku(1); });
    zkus([](Zavod& z) { return z.zacniPtaniNaRychlosti(); });
    zkus([](Zavod& z) { return z.obodujZatacku(); });
    zkus([](Zavod& z) { return z.uzavriZatacku(); });
    zkus([](Zavod& z) { return z.konecZavodu(); });
    zkus([](Zavod& z) { return z.pozadejNovyZavod(); });
    zkus([](Zavod& z) { return z.prevezmiHrace(serpentik::Hraci::vychozi(2)); });
    zkus([](Zavod& z) { return z.nastavPocetZatacek(5); });
    zkus([](Zavod& z) { return z.nastavZadaneZatacky({}); });
    zkus([](Zavod& z) { return z.vsichniZnovu(); });
    return povolene;
}

// A state of the race as the board and the tests read it, to show that a
// refused operation left it alone.
QString stav(const Zavod& z)
{
    QStringList casti { QString::number(int(z.faze())), QString::number(z.pocetHracu()),
        QString::number(z.pocetHracuVNastaveni()), QString::number(z.pocetZatacek()),
        QString::number(z.cisloZatacky()), QString::number(z.aktualniHrac()), QString::number(z.konecHry()),
        QString::number(z.zaznam().radky().size()) };
    for (int i = 1; i <= 3; ++i)
        casti << z.jmeno(i) << QString::number(z.rychlosti()[i]) << QString::number(z.casyZatacky()[i])
              << QString::number(z.celkoveCasy()[i]) << z.hlaskyHracu()[i];
    return casti.join(u'|');
}

// Ada and Bob before their race, the hall of fame in `adresar`.
Zavod zavodDvou(const QTemporaryDir& adresar)
{
    Zavod zavod(adresar.filePath(QStringLiteral("hs.txt")));
    zavod.nactiNaStartu();
    zavod.prevezmiHrace(hraciTestu({ QStringLiteral("Ada"), QStringLiteral("Bob") }));
    return zavod;
}

} // namespace

class TestFazeZavodu : public QObject {
    Q_OBJECT

private slots:
    void init() { serpentik::nastavZdroj(skriptovanaNahoda); }
    void cleanup() { serpentik::nastavZdroj({}); }

    // Each phase allows exactly its operations; the rest are refused.
    void operaceVeFazich()
    {
        QTemporaryDir adresar;
        Zavod zavod = zavodDvou(adresar);
        zavod.nastavPocetZatacek(3);

        // zacniZavod, zacniZatacku, zacniPtani, oboduj, uzavri, konec,
        // pozadejNovy, prevezmiHrace, pocetZatacek, zadaneZatacky,
        // vsichniZnovu.
        using L = QList<bool>;
        QCOMPARE(zavod.faze(), FazeZavodu::PredZavodem);
        QCOMPARE(povoleneOperace(zavod), (L { 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1 }));

        QVERIFY(zavod.zacniZavod());
        QCOMPARE(zavod.faze(), FazeZavodu::MeziZatackami);
        QCOMPARE(povoleneOperace(zavod), (L { 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));

        QVERIFY(zavod.zacniZatacku(1));
        QCOMPARE(zavod.faze(), FazeZavodu::Zatacka);
        QCOMPARE(povoleneOperace(zavod), (L { 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0 }));

        zavod.zacniPtaniNaRychlosti();
        QVERIFY(zavod.zadejRychlost(120));
        QVERIFY(!zavod.zadejRychlost(130));
        QVERIFY(zavod.obodujZatacku());
        QCOMPARE(zavod.faze(), FazeZavodu::Tabule);
        QCOMPARE(povoleneOperace(zavod), (L { 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0 }));

        QVERIFY(zavod.uzavriZatacku());
        QCOMPARE(zavod.faze(), FazeZavodu::MeziZatackami);

        // Both crash in curve 2 (too slow): the race ends on its board.
        QVERIFY(zavod.zacniZatacku(2));
        zavod.zacniPtaniNaRychlosti();
        zavod.zadejRychlost(100);
        zavod.zadejRychlost(100);
        QVERIFY(zavod.obodujZatacku());
        QCOMPARE(zavod.faze(), FazeZavodu::KonecZavodu);
        QVERIFY(zavod.konecHry());
        QCOMPARE(povoleneOperace(zavod), (L { 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0 }));

        QVERIFY(zavod.konecZavodu());
        QVERIFY(!zavod.kvalifikace()); // nobody finished
        // The end is done once.
        QCOMPARE(povoleneOperace(zavod), (L { 0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0 }));
        QVERIFY(zavod.uzavriZatacku());
        QCOMPARE(zavod.faze(), FazeZavodu::PredZavodem);
        QVERIFY(!zavod.pokracuje());
    }

    // A refused operation leaves every value as it was.
    void odmitnutaOperaceNicNemeni()
    {
        QTemporaryDir adresar;
        Zavod zavod = zavodDvou(adresar);
        const QString predZavodem = stav(zavod);
        QVERIFY(!zavod.zacniZatacku(1));
        QVERIFY(!zavod.zadejRychlost(50));
        QVERIFY(!zavod.obodujZatacku());
        QVERIFY(!zavod.uzavriZatacku());
        QCOMPARE(stav(zavod), predZavodem);

        zavod.zacniZavod();
        // Curve 0 and curves past the race's count do not exist.
        QVERIFY(!zavod.zacniZatacku(0));
        QVERIFY(!zavod.zacniZatacku(4));
        QCOMPARE(zavod.faze(), FazeZavodu::MeziZatackami);
        zavod.zacniZatacku(1);
        // No speed before the dialog asks, none after the last player.
        QVERIFY(!zavod.zadejRychlost(50));
        zavod.zacniPtaniNaRychlosti();
        zavod.zadejRychlost(120);
        zavod.zadejRychlost(130);
        const QString poRychlostech = stav(zavod);
        QVERIFY(!zavod.zadejRychlost(1));
        QVERIFY(!zavod.prevezmiHrace(hraciTestu({ QStringLiteral("Cyril") })));
        QVERIFY(!zavod.nastavPocetZatacek(10));
        QVERIFY(!zavod.zacniZavod());
        QCOMPARE(stav(zavod), poRychlostech);
    }

    // The solution is worked out when the curve begins; the scoring, the
    // board's limits and the log read that one.
    void jednoReseniZatacky()
    {
        QTemporaryDir adresar;
        Zavod zavod = zavodDvou(adresar);
        zavod.zacniZavod();
        zavod.zacniZatacku(1);

        // r = 200, 30°, f = 0.10, by hand: vmax = √((tg 30° + 0.1) · 1962 /
        // (1 − 0.1 · tg 30°)) · 3.6 ≈ 135.19, vmin ≈ 107.15 km/h.
        const double tg = std::tan(30.0 / 180.0 * std::numbers::pi);
        const double vmax = std::sqrt((tg + 0.1) * 1962 / (1 - 0.1 * tg)) * 3.6;
        const double vmin = std::sqrt((tg - 0.1) * 1962 / (tg * 0.1 + 1)) * 3.6;
        QCOMPARE(zavod.zatacka().r, 200);
        QVERIFY(std::abs(zavod.reseni().vmax.kmh - vmax) < 1e-9);
        QVERIFY(std::abs(zavod.reseni().vmin.kmh - vmin) < 1e-9);
        QCOMPARE(zavod.meze().vmax, zavod.reseni().vmax.kmh);
        QCOMPARE(zavod.meze().vmin, zavod.reseni().vmin.kmh);
        QCOMPARE(serpentik::popisekMeze(zavod.meze().vmax), QStringLiteral("135"));
        QCOMPARE(serpentik::popisekNejnizsiRychlosti(zavod.meze().vmin), QStringLiteral("108"));

        // Ada drives 130 (timed), Bob 108, just above vmin.
        const serpentik::ReseniZatacky reseni = zavod.reseni();
        zavod.zacniPtaniNaRychlosti();
        zavod.zadejRychlost(130);
        zavod.zadejRychlost(108);
        zavod.obodujZatacku();
        // Scoring, the board and the log leave the solution as it was.
        QCOMPARE(zavod.reseni().vmax.kmh, reseni.vmax.kmh);
        QCOMPARE(zavod.reseni().vmin.kmh, reseni.vmin.kmh);
        QCOMPARE(zavod.reseni().vmax.kvadrat, reseni.vmax.kvadrat);
        // 5 · vmax / v: 5.20 for 130 km/h, 6.26 for 108 km/h; Ada leads.
        QCOMPARE(zavod.jmeno(1), QStringLiteral("Ada"));
        QVERIFY(std::abs(zavod.casyZatacky()[1] - 5 * vmax / 130) < 1e-9);
        QVERIFY(std::abs(zavod.casyZatacky()[2] - 5 * vmax / 108) < 1e-9);
        QCOMPARE(zavod.zaznam().radky().size(), 2);
        for (const serpentik::RadekZaznamu& radek : zavod.zaznam().radky()) {
            QCOMPARE(radek.vmax, reseni.vmax.kmh);
            QCOMPARE(radek.vmin, reseni.vmin.kmh);
        }
    }

    // The board's captions and the crash messages are written when the
    // curve is scored, before any board reads them.
    void havarieZapsanaPriBodovani()
    {
        QTemporaryDir adresar;
        Zavod zavod = zavodDvou(adresar);
        zavod.zacniZavod();
        zavod.zacniZatacku(1);
        zavod.zacniPtaniNaRychlosti();
        zavod.zadejRychlost(200); // too fast: 48900
        zavod.zadejRychlost(120);
        zavod.obodujZatacku();
        QCOMPARE(zavod.jmeno(1), QStringLiteral("Bob"));
        QCOMPARE(zavod.jmeno(2), QStringLiteral("Ada"));
        QCOMPARE(zavod.pocetHracu(), 1);
        QCOMPARE(zavod.hlaskyHracu()[2], serpentik::hlaskyRychle()[3]);
        QCOMPARE(zavod.vysledkyTabule()[2], serpentik::hlaskyRychle()[3]);
        QCOMPARE(zavod.celkoveCasy()[2], 50001.0);
        QCOMPARE(zavod.zaznam().radky().last().hlaska, serpentik::hlaskyRychle()[3]);
        QVERIFY(!zavod.konecHry());
        QCOMPARE(zavod.popisekCislaZatacky(), QStringLiteral("1"));
    }

    // The players are taken as handed over, and only then; the sort moves
    // the race's own names.
    void hraciJsouZavodu()
    {
        QTemporaryDir adresar;
        Zavod zavod(adresar.filePath(QStringLiteral("hs.txt")));
        zavod.nactiNaStartu();
        // Nobody set: one player without a name races alone.
        QCOMPARE(zavod.pocetHracuVNastaveni(), 1);
        QCOMPARE(zavod.jmeno(1), QString());
        zavod.zacniZavod();
        QCOMPARE(zavod.pocetHracu(), 1);
        zavod.prerusZavod();

        serpentik::Hraci kopie = serpentik::Hraci::vychozi(3);
        QCOMPARE(kopie.jmeno(3), QStringLiteral("Player3"));
        QVERIFY(zavod.prevezmiHrace(kopie));
        // The dialogs' copy changed afterwards is not the race's.
        kopie.jmena[1] = QStringLiteral("Ada");
        QCOMPARE(zavod.jmeno(1), QStringLiteral("Player1"));
        QCOMPARE(zavod.pocetHracu(), 3);
        QCOMPARE(zavod.jmeno(4), QString());

        // Fewer players: the names above N are gone.
        QVERIFY(zavod.prevezmiHrace(hraciTestu({ QStringLiteral("Ada") })));
        QCOMPARE(zavod.pocetHracuVNastaveni(), 1);
        QCOMPARE(zavod.jmeno(2), QString());
        QCOMPARE(zavod.hraci().jmena[2], QString());
    }

    // An abandoned race (a picture that cannot be loaded) lets the next one
    // start with every player of the settings.
    void prerusenyZavod()
    {
        QTemporaryDir adresar;
        Zavod zavod = zavodDvou(adresar);
        zavod.zacniZavod();
        zavod.zacniZatacku(1);
        zavod.zacniPtaniNaRychlosti();
        zavod.zadejRychlost(200);
        zavod.zadejRychlost(120);
        zavod.obodujZatacku();
        zavod.uzavriZatacku();
        zavod.zacniZatacku(2);
        QCOMPARE(zavod.pocetHracu(), 1);
        zavod.prerusZavod();
        QCOMPARE(zavod.faze(), FazeZavodu::PredZavodem);
        QCOMPARE(zavod.pocetHracu(), 2);
        QVERIFY(zavod.prevezmiHrace(hraciTestu({ QStringLiteral("Cyril") })));
        QVERIFY(zavod.zacniZavod());
        QVERIFY(zavod.zaznam().jePrazdny());
    }

    // The race counts its curves once, at its start: a count changed in the
    // end-of-race prompts is the next race's.
    void pocetZatacekZeStartu()
    {
        QTemporaryDir adresar;
        Zavod zavod(adresar.filePath(QStringLiteral("hs.txt")));
        zavod.nactiNaStartu();
        zavod.nastavPocetZatacek(3);
        zavod.zacniZavod();
        for (int n = 1; n <= 3; ++n) {
            zavod.zacniZatacku(n);
            QCOMPARE(zavod.popisekCislaZatacky(), n == 3 ? QStringLiteral("3-POSLEDNÍ") : QString::number(n));
            zavod.zacniPtaniNaRychlosti();
            zavod.zadejRychlost(120);
            zavod.obodujZatacku();
            if (n < 3)
                zavod.uzavriZatacku();
        }
        QVERIFY(zavod.konecHry());
        QVERIFY(zavod.nastavPocetZatacek(5));
        QCOMPARE(zavod.zatacekVZavodu(), 3);
        zavod.konecZavodu();
        zavod.uzavriZatacku();
        QCOMPARE(zavod.zatacekVZavodu(), 5);
        // At most 30, at least one.
        zavod.nastavPocetZatacek(31);
        QCOMPARE(zavod.pocetZatacek(), 30);
        zavod.nastavPocetZatacek(0);
        QCOMPARE(zavod.pocetZatacek(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFazeZavodu)
#include "test_faze_zavodu.moc"
