// SPDX-License-Identifier: MIT
// The end of a race through the real windows: the final board's OK merges
// the finishers into the hall of fame, saves "hs.txt", opens "TOP 10" when
// someone beat the tenth entry, and leads through the new-race prompts,
// whose answers end the program, reopen a settings dialog or start the next
// race once the finished one has returned.

#include "Unit10.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "prostredihry.h"
#include "sinslavy.h"

#include <algorithm>

using namespace testhry;

namespace {

// Wraps a button click as a scenario step, so a prompt is answered by pressing that button once
// its window comes up modally. The pointer is captured by value and is read only when the step
// runs.
ModalniScenar::Krok klikni(QAbstractButton* tlacitko)
{
    return [tlacitko](platforma::Formular&) { tlacitko->click(); };
}

// The fixture's table with some entries replaced, as "hs.txt" holds it.
QByteArray sinSlavy(std::initializer_list<QPair<QByteArray, QByteArray>> radky)
{
    return souborSineSlavy(radky);
}

} // namespace

// Each slot starts a race from the main window's new-race action, queues the modal windows it
// expects in a ModalniScenar, and then checks three things: the hall-of-fame file, the race state,
// and how many times the environment recorded the program ending.
class TestKonecZavodu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void kvalifikace_data();
    void kvalifikace();
    void neUlozIUkonci();
    void anoNeOteviraPocetHracu();
    void anoAnoNeOteviraPocetZatacek();
    void anoAnoAnoZacneDalsiZavodPoZavreniTabule();
    void krizekVyzvyKonciRetez_data();
    void krizekVyzvyKonciRetez();

private:
    // A race of three equal curves (r = 100 m, flat, f = 0.30: vmax
    // 61.76 km/h) in which every player drives his own speed in every curve;
    // above 61 km/h all crash in the first. The scenario goes on to the
    // new-race prompt.
    void zavod(const QList<int>& rychlostiHracu, bool top10, Losovani& losovani, ModalniScenar& scenar);

    // The game environment is prepared once in initTestCase. Its error list and exit counter are
    // reset before every slot in init.
    ProstrediHry m_hra;
};

void TestKonecZavodu::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

void TestKonecZavodu::init()
{
    // Before each slot, three curves and a fresh "hs.txt" with the usual table are restored, and
    // that file is loaded into the race. Every slot then starts with the same hall of fame on disk
    // and in memory; without the reload, the entries merged by one slot would stay for the next.
    m_hra.chyby.clear();
    m_hra.ukonceni = 0;
    nastavZatacky(3);
    zapisSoubor(m_hra.cesta(QStringLiteral("hs.txt")), beznaSinSlavy());
    serpentik::SinSlavy sinSlavy;
    QVERIFY(serpentik::nactiSinSlavy(m_hra.cesta(QStringLiteral("hs.txt")), sinSlavy));
    Form1->zavod.nastavSinSlavy(sinSlavy);
}

void TestKonecZavodu::zavod(
    const QList<int>& rychlostiHracu, bool top10, Losovani& losovani, ModalniScenar& scenar)
{
    // With speeds {62, 70}, every v is above 61, so both players crash in the first curve and only
    // that curve is drawn. With {60, 45}, the race goes on through all three curves.
    const bool vsichniHavaruji
        = std::all_of(rychlostiHracu.begin(), rychlostiHracu.end(), [](int v) { return v > 61; });
    // Queues the draw of the first curve with the radius, slope and friction given in the comment
    // on zavod.
    losovani.zatacka(100, 0, 30);
    scenar.potom(Form5, rychlosti(rychlostiHracu)).potom(Form6, tabule());
    if (vsichniHavaruji) {
        // Each crashing player takes one message draw, numbered from 1 in the order the speeds are
        // given.
        for (int i = 0; i < rychlostiHracu.size(); ++i)
            losovani.hlaska(i + 1);
    } else {
        // From the second curve on, the faster players are asked first.
        QList<int> podlePoradi = rychlostiHracu;
        // The speeds are sorted in descending order, so the value typed for each player in curves
        // 2 and 3 stays his own. For example, {45, 50} becomes {50, 45}: Bob is asked first and
        // types 50, then Anna types 45.
        std::sort(podlePoradi.begin(), podlePoradi.end(), std::greater<int>());
        for (int n = 2; n <= 3; ++n) {
            losovani.zatacka(100, 0, 30);
            scenar.potom(Form5, rychlosti(podlePoradi)).potom(Form6, tabule());
        }
    }
    // When the caller expects "TOP 10", a click on its OK is queued after the last board.
    // kvalifikace passes false here and queues its own step instead.
    if (top10)
        scenar.potom(Form10, klikni(Form10->Button1));
}

// The columns are: desata, the tenth result written to the file before the race; top10, whether
// "TOP 10" should open; and soubor, the exact bytes "hs.txt" must hold after the merge.
void TestKonecZavodu::kvalifikace_data()
{
    QTest::addColumn<QStringList>("hraci");
    QTest::addColumn<QList<int>>("rychlostiHracu");
    QTest::addColumn<double>("desata");
    QTest::addColumn<bool>("top10");
    QTest::addColumn<QByteArray>("soubor");
    // At 50 km/h every curve takes 6.18: an average of 5.87.
    QTest::addRow("equal to the tenth")
        << QStringList { "Cecil" } << QList<int> { 50 } << 5.87 << false
        << sinSlavy({ { "Ema", " 5.00000000000000E+0000" }, { "Filip", " 5.10000000000000E+0000" },
               { "Gita", " 5.20000000000000E+0000" }, { "Hugo", " 5.25000000000000E+0000" },
               { "Ivana", " 5.30000000000000E+0000" }, { "Jakub", " 5.35000000000000E+0000" },
               { "Kl\xE1ra", " 5.40000000000000E+0000" }, { "Luk\xE1\x9A", " 5.45000000000000E+0000" },
               { "Marie", " 5.50000000000000E+0000" }, { "Nikola", " 5.87000000000000E+0000" } });
    // At 55 km/h: 5.33.
    QTest::addRow("below the tenth")
        << QStringList { "Šimon" } << QList<int> { 55 } << 5.6 << true
        << sinSlavy({ { "Ema", " 5.00000000000000E+0000" }, { "Filip", " 5.10000000000000E+0000" },
               { "Gita", " 5.20000000000000E+0000" }, { "Hugo", " 5.25000000000000E+0000" },
               { "Ivana", " 5.30000000000000E+0000" }, { "\x8Aimon", " 5.33000000000000E+0000" },
               { "Jakub", " 5.35000000000000E+0000" }, { "Kl\xE1ra", " 5.40000000000000E+0000" },
               { "Luk\xE1\x9A", " 5.45000000000000E+0000" }, { "Marie", " 5.50000000000000E+0000" } });
    // 60 and 58 km/h: 4.89 and 5.06; Marie and Nikola drop out.
    QTest::addRow("two below the ninth")
        << QStringList { "Olga", "Pavel Novák" } << QList<int> { 58, 60 } << 5.6 << true
        << sinSlavy({ { "Pavel Nov\xE1k", " 4.89000000000000E+0000" }, { "Ema", " 5.00000000000000E+0000" },
               { "Olga", " 5.06000000000000E+0000" }, { "Filip", " 5.10000000000000E+0000" },
               { "Gita", " 5.20000000000000E+0000" }, { "Hugo", " 5.25000000000000E+0000" },
               { "Ivana", " 5.30000000000000E+0000" }, { "Jakub", " 5.35000000000000E+0000" },
               { "Kl\xE1ra", " 5.40000000000000E+0000" }, { "Luk\xE1\x9A", " 5.45000000000000E+0000" } });
    // 62 and 70 km/h are both above the 61 km/h limit, so nobody finishes and the file keeps the
    // usual table.
    QTest::addRow("everyone crashed")
        << QStringList { "Rita", "Saša" } << QList<int> { 62, 70 } << 5.6 << false << beznaSinSlavy();
}

void TestKonecZavodu::kvalifikace()
{
    QFETCH(QStringList, hraci);
    QFETCH(QList<int>, rychlostiHracu);
    QFETCH(double, desata);
    QFETCH(bool, top10);
    QFETCH(QByteArray, soubor);
    // The tenth entry as the file holds it, which a save merges into.
    serpentik::SinSlavy naDisku { Form1->zavod.jmenaHs(), Form1->zavod.vysledkyHs() };
    naDisku.vysledky[10] = desata;
    Form1->zavod.nastavSinSlavy(naDisku);
    // The changed table is written to disk as well as set in memory, because the save after the
    // race merges the finishers into the file's table.
    QVERIFY(serpentik::ulozSinSlavy(m_hra.cesta(QStringLiteral("hs.txt")), naDisku));
    nastavHrace(hraci);
    Losovani losovani;
    ModalniScenar scenar;
    // false is passed here so that this test's own step below handles "TOP 10" and records what it
    // sees before closing.
    zavod(rychlostiHracu, false, losovani, scenar);
    QByteArray ulozenoPredTop10;
    bool tabulePrazdna = false;
    if (top10) {
        scenar.potom(Form10, [&](platforma::Formular&) {
            // The file and three cells of the board are read at the moment "TOP 10" opens. This
            // shows the save happened before the board shows anything.
            ulozenoPredTop10 = obsahSouboru(m_hra.cesta(QStringLiteral("hs.txt")));
            tabulePrazdna = text(0, 1).isEmpty() && text(1, 1).isEmpty() && text(3, 1).isEmpty();
            Form10->Button1->click();
        });
    }
    QByteArray ulozenoPredVyzvou;
    // The new-race prompt is closed by its close box, which ends the chain after the save.
    scenar.potom(Form7, [&](platforma::Formular& okno) {
        ulozenoPredVyzvou = obsahSouboru(m_hra.cesta(QStringLiteral("hs.txt")));
        okno.close();
    });
    // The whole chain of modal windows runs inside this call and is finished when it returns.
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    // Saved right after the merge, before anything is shown.
    QCOMPARE(ulozenoPredVyzvou, soubor);
    if (top10) {
        QCOMPARE(ulozenoPredTop10, soubor);
        QVERIFY(tabulePrazdna);
    }
    // A finisher equal to the tenth waits in slot 11.
    if (!top10 && rychlostiHracu.first() <= 61) {
        QCOMPARE(Form1->zavod.jmenaHs()[11], hraci.first());
        QCOMPARE(Form1->zavod.vysledkyHs()[11], desata);
    }
    QVERIFY(m_hra.chyby.isEmpty());
    QCOMPARE(m_hra.ukonceni, 0);
}

void TestKonecZavodu::neUlozIUkonci()
{
    // Anna's 60 km/h averages 4.89, which beats the tenth entry, so "TOP 10" opens. Bob's 45 km/h
    // does not get onto the table. Answering No to the new-race prompt ends the program.
    nastavHrace({ QStringLiteral("Anna"), QStringLiteral("Bob") });
    Losovani losovani;
    ModalniScenar scenar;
    zavod({ 60, 45 }, false, losovani, scenar);
    // The file saved after the merge goes; closing the main window writes
    // it again.
    scenar.potom(Form10, [&](platforma::Formular&) {
        // Removing the file while "TOP 10" is shown means the file compared at the end can only
        // come from the write done when the main window closes.
        QVERIFY(QFile::remove(m_hra.cesta(QStringLiteral("hs.txt"))));
        Form10->Button1->click();
    });
    scenar.potom(Form7, klikni(Form7->Ne));
    // The main window is shown first, so the later isVisible check proves it was closed rather
    // than never opened.
    Form1->Show();
    Form1->Nov1->trigger();
    overScenar(scenar);
    QCOMPARE(m_hra.ukonceni, 1);
    QVERIFY(!Form1->isVisible());
    QCOMPARE(obsahSouboru(m_hra.cesta(QStringLiteral("hs.txt"))),
        sinSlavy({ { "Anna", " 4.89000000000000E+0000" }, { "Ema", " 5.00000000000000E+0000" },
            { "Filip", " 5.10000000000000E+0000" }, { "Gita", " 5.20000000000000E+0000" },
            { "Hugo", " 5.25000000000000E+0000" }, { "Ivana", " 5.30000000000000E+0000" },
            { "Jakub", " 5.35000000000000E+0000" }, { "Kl\xE1ra", " 5.40000000000000E+0000" },
            { "Luk\xE1\x9A", " 5.45000000000000E+0000" }, { "Marie", " 5.50000000000000E+0000" } }));
    QVERIFY(!Form1->zavodBezi());
}

void TestKonecZavodu::anoNeOteviraPocetHracu()
{
    nastavHrace({ QStringLiteral("Anna"), QStringLiteral("Bob") });
    Losovani losovani;
    ModalniScenar scenar;
    zavod({ 45, 50 }, false, losovani, scenar);
    // The path is Yes to a new race, then Button2 of Form8, which leads to the player-count
    // dialog. There 4 is set and the names window is confirmed with its default names.
    scenar.potom(Form7, klikni(Form7->Ano))
        .potom(Form8, klikni(Form8->Button2))
        .potom(Form2,
            [](platforma::Formular&) {
                Form2->SpinEdit1->nastavHodnotu(4);
                Form2->Button1->click();
            })
        .potom(Form3, klikni(Form3->Button1));
    Form1->Nov1->trigger();
    // Nothing more: no question about the curves, no race.
    overScenar(scenar);
    overLosovani(losovani);
    // The new count reaches the race, but no race starts afterwards.
    QCOMPARE(Form1->zavod.pocetHracu(), 4);
    QVERIFY(!Form1->zavodBezi());
    QCOMPARE(m_hra.ukonceni, 0);
}

void TestKonecZavodu::anoAnoNeOteviraPocetZatacek()
{
    nastavHrace({ QStringLiteral("Anna"), QStringLiteral("Bob") });
    Losovani losovani;
    ModalniScenar scenar;
    zavod({ 45, 50 }, false, losovani, scenar);
    // The path is Yes, then Button1 of Form8, then Button2 of Form9, which opens the
    // number-of-curves dialog, where 4 is set.
    scenar.potom(Form7, klikni(Form7->Ano))
        .potom(Form8, klikni(Form8->Button1))
        .potom(Form9, klikni(Form9->Button2))
        .potom(Form4, [](platforma::Formular&) {
            Form4->SpinEdit1->nastavHodnotu(4);
            Form4->Button1->click();
        });
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    QCOMPARE(Form1->zavod.pocetZatacek(), 4);
    QVERIFY(!Form1->zavodBezi());
}

void TestKonecZavodu::anoAnoAnoZacneDalsiZavodPoZavreniTabule()
{
    nastavHrace({ QStringLiteral("Anna"), QStringLiteral("Bob"), QStringLiteral("Cyril") });
    Losovani losovani;
    ModalniScenar scenar;
    // Cyril crashes in the first curve; Bob ends first, Anna second.
    losovani.zatacka(100, 0, 30).hlaska(1).zatacka(100, 0, 30).zatacka(100, 0, 30);
    scenar.potom(Form5, rychlosti({ 45, 50, 62 }))
        .potom(Form6, tabule())
        .potom(Form5, rychlosti({ 50, 45 }))
        .potom(Form6, tabule())
        .potom(Form5, rychlosti({ 50, 45 }))
        .potom(Form6, tabule())
        .potom(Form7, klikni(Form7->Ano))
        .potom(Form8, klikni(Form8->Button1))
        .potom(Form9, klikni(Form9->Button1));
    // The next race: everybody again, in the final order, once the finished
    // race's board has closed.
    QStringList dotazani;
    bool tabuleZavrena = false;
    bool novyZacatek = false;
    // The three curve draws of the next race are queued after those of the finished race.
    losovani.zatacka(100, 0, 30).zatacka(100, 0, 30).zatacka(100, 0, 30);
    scenar.potom(Form5, [&](platforma::Formular& okno) {
        // This is checked when the first speed dialog of the new race opens. The old board must be
        // neither modal nor visible, and Form9 must already be closed.
        tabuleZavrena = !Form6->jeModalni() && !Form6->isVisible() && !Form9->isVisible();
        // A fresh race shows: not over, no total time for player 1, all three players back, and
        // curve number 1.
        novyZacatek = !Form1->zavod.konecHry() && Form1->zavod.celkoveCasy()[1] == 0.0
            && Form1->zavod.pocetHracu() == 3 && Form1->cisloZ->text() == QLatin1String("1");
        // The step is built and run at once, so the speeds get typed and the players asked are
        // recorded into dotazani.
        rychlosti({ 50, 45, 40 }, &dotazani)(okno);
    });
    QString prvniHlavicka;
    scenar.potom(Form6, tabule([&] { prvniHlavicka = Form6->zatacC->text(); }));
    for (int n = 2; n <= 3; ++n)
        scenar.potom(Form5, rychlosti({ 50, 45, 40 })).potom(Form6, tabule());
    // The new-race prompt after the second race is closed by its close box, which ends the chain.
    scenar.potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    QVERIFY(tabuleZavrena);
    QVERIFY(novyZacatek);
    // Players are asked in the first race's final order: Bob, then Anna, with Cyril, who crashed,
    // last.
    QCOMPARE(dotazani, QStringList({ "Bob", "Anna", "Cyril" }));
    QCOMPARE(prvniHlavicka, QStringLiteral("1"));
    QVERIFY(!Form1->zavodBezi());
    QVERIFY(!Form1->zavod.novyZavodPozadovan());
}

void TestKonecZavodu::krizekVyzvyKonciRetez_data()
{
    // odpovediAno is the number of prompts answered Yes before the next prompt is closed by its
    // box. 0 closes the new-race prompt; 2 closes the same-curves prompt.
    QTest::addColumn<int>("odpovediAno");
    QTest::addRow("new-race prompt") << 0;
    QTest::addRow("same-players prompt") << 1;
    QTest::addRow("same-curves prompt") << 2;
}

void TestKonecZavodu::krizekVyzvyKonciRetez()
{
    QFETCH(int, odpovediAno);
    nastavHrace({ QStringLiteral("Anna"), QStringLiteral("Bob") });
    Losovani losovani;
    ModalniScenar scenar;
    zavod({ 45, 50 }, false, losovani, scenar);
    // The three prompts are listed in the order they appear, each with the button that answers Yes
    // and moves on.
    const QList<QPair<platforma::Formular*, QAbstractButton*>> vyzvy
        = { { Form7, Form7->Ano }, { Form8, Form8->Button1 }, { Form9, Form9->Button1 } };
    for (int i = 0; i < odpovediAno; ++i)
        scenar.potom(vyzvy[i].first, klikni(vyzvy[i].second));
    scenar.potom(vyzvy[odpovediAno].first, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    // Whichever prompt is closed, the board is gone, no race runs, the program does not end, and
    // the two players are kept.
    QVERIFY(!Form6->isVisible());
    QVERIFY(!Form1->zavodBezi());
    QCOMPARE(m_hra.ukonceni, 0);
    QCOMPARE(Form1->zavod.pocetHracu(), 2);
}

QTEST_MAIN(TestKonecZavodu)
#include "test_konec_zavodu.moc"
