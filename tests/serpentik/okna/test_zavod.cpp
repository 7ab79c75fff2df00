// SPDX-License-Identifier: MIT
// Whole races through the real speed dialog and results board: speeds
// entered in standings order, crashes and their messages, the ordering, the
// board's captions and colours, the final state, and the board's labels
// staying bounded over many boards.

#include "Unit10.h"
#include "Unit7.h"
#include "hlasky.h"
#include "pisma.h"
#include "prostredihry.h"

using namespace testhry;
using platforma::Popisek;

namespace {

// Fixed colours the board rows are compared against. The average column takes yellow, maroon or
// olive by position or crash, and the total column is always fuchsia.
const QColor zluta(255, 255, 0);
const QColor kastanova(128, 0, 0);
const QColor olivova(128, 128, 0);
const QColor fuchsiova(255, 0, 255);

// One row of the board as shown: name, total, average and its colour,
// speed, time in the curve.
struct Radek {
    // Each field is the text or colour of one board cell as shown. A crashed player's total and
    // time can hold a message rather than a number.
    QString jmeno;
    QString celkem;
    QString prumer;
    QColor barvaPrumeru;
    QString rychlost;
    QString cas;
};

// Reads board position `i` (1-based) through the column indices: 0 name, 1 total, 6 average, 2
// speed, 3 time in the curve. The field order matches the struct, not the column numbers.
Radek radek(int i) { return { text(0, i), text(1, i), text(6, i), barva(6, i), text(2, i), text(3, i) }; }

// Checks field by field with QVERIFY2, so a failure names the position and the value actually
// shown instead of only reporting unequal structs.
void porovnej(const Radek& skutecny, const Radek& ocekavany, int i)
{
    const QString kde = QStringLiteral("position %1").arg(i);
    QVERIFY2(skutecny.jmeno == ocekavany.jmeno, qPrintable(kde + ": " + skutecny.jmeno));
    QVERIFY2(skutecny.celkem == ocekavany.celkem, qPrintable(kde + ": " + skutecny.celkem));
    QVERIFY2(skutecny.prumer == ocekavany.prumer, qPrintable(kde + ": " + skutecny.prumer));
    QVERIFY2(skutecny.barvaPrumeru == ocekavany.barvaPrumeru,
        qPrintable(kde + ": " + skutecny.barvaPrumeru.name()));
    QVERIFY2(skutecny.rychlost == ocekavany.rychlost, qPrintable(kde + ": " + skutecny.rychlost));
    QVERIFY2(skutecny.cas == ocekavany.cas, qPrintable(kde + ": " + skutecny.cas));
}

// A board step that checks the header, the speed range and the rows, and
// that the total column stands on fuchsia in every row.
ModalniScenar::Krok tabuleS(QString hlavicka, QString maxV, QString minV, QList<Radek> radky)
{
    // The check runs inside the `tabule` step. Rows are compared from position 1 up to
    // `radky.size()`, so positions past the expected rows are not looked at.
    return tabule([=] {
        QCOMPARE(Form6->zatacC->text(), hlavicka);
        QCOMPARE(Form6->MaxV->text(), maxV);
        QCOMPARE(Form6->MinV->text(), minV);
        for (int i = 1; i <= radky.size(); ++i) {
            porovnej(radek(i), radky[i - 1], i);
            QCOMPARE(barva(1, i), fuchsiova);
        }
    });
}

// Counts every QLabel under the board's client area, recursively, so labels added for rows are
// included alongside the fixed captions.
int popiskuNaTabuli() { return int(Form6->klient()->findChildren<QLabel*>().size()); }

} // namespace

// Runs races through the real dialogs, driven by a modal scenario and scripted draws. Every case
// starts from three curves and the fixture's hall of fame.
class TestZavod : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rychlostniOkno();
    void tabuleRozlozeni_data();
    void tabuleRozlozeni();
    void celyZavod();
    void vsichniHavarujiVPrvniZatacce();
    void havarieZaJezdciAHlaskySHracem();
    void predcasneZavreniRychlosti_data();
    void predcasneZavreniRychlosti();
    void enterPrijmeAPoleDrziHodnotu();
    void krizekTabuleNechaCasyZatacky();
    void popiskyTabuleNepribyvaji();

private:
    // The game environment shared by all cases. `chyby` collects the error messages the game
    // shows, and the tests clear and check it.
    ProstrediHry m_hra;
};

// Prepares the game once with the ordinary hall of fame. Each case then resets the first and tenth
// results in `init`.
void TestZavod::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

void TestZavod::init()
{
    m_hra.chyby.clear();
    nastavZatacky(3);
    // The hall of fame of the fixture, whatever earlier races entered.
    serpentik::SinSlavy sin { Form1->zavod.jmenaHs(), Form1->zavod.vysledkyHs() };
    // `vysledky` is indexed from 1. Setting entries 1 and 10 fixes the best and the tenth result,
    // so races in earlier cases cannot change whether a later average enters the hall of fame.
    sin.vysledky[1] = 5.0;
    sin.vysledky[10] = 5.6;
    Form1->zavod.nastavSinSlavy(sin);
}

void TestZavod::rychlostniOkno()
{
    QCOMPARE(Form5->windowTitle(), QStringLiteral("Rychlost"));
    // Position and outer size are compared exactly, so moving or resizing the form in the dialog's
    // layout fails this case.
    QCOMPARE(Form5->pos(), QPoint(716, 201));
    QCOMPARE(Form5->vnejsiVelikost(), QSize(288, 276));
    // Only a close box in the title bar.
    QVERIFY(!(Form5->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(Form5->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form5->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(Form5->player->pos(), QPoint(16, 16));
    QCOMPARE(Form5->player->barvaPozadi(), QColor(255, 0, 0));
    QCOMPARE(Form5->player->font().pixelSize(), 16);
    QCOMPARE(Form5->Label1->pos(), QPoint(16, 56));
    QCOMPARE(Form5->Label1->text(), QStringLiteral("Zadej rychlost tvého auta v km/h:"));
    QCOMPARE(Form5->Label1->font().pixelSize(), 16);
    QCOMPARE(Form5->SpinEdit1->geometry(), QRect(104, 96, 89, 22));
    // The speed box accepts 1 to 360 km/h. Speeds outside that range cannot be typed, which is why
    // the crash cases use values such as 1 and 300.
    QCOMPARE(Form5->SpinEdit1->minimum(), 1);
    QCOMPARE(Form5->SpinEdit1->maximum(), 360);
    QCOMPARE(Form5->OK->geometry(), QRect(104, 144, 81, 49));
    QCOMPARE(Form5->OK->text(), QStringLiteral("OK"));
}

// One row per label: the name used as key, its position, caption, pixel font height, italics and
// background. `QColor()` means no background colour is set.
void TestZavod::tabuleRozlozeni_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QPoint>("pozice");
    QTest::addColumn<QString>("popisek");
    QTest::addColumn<int>("vyskaPisma");
    QTest::addColumn<bool>("kurziva");
    QTest::addColumn<QColor>("pozadi");
    const QColor limetova(0, 255, 0);
    QTest::addRow("stav") << "stav" << QPoint(48, 8) << "Stav po zatáčce č." << 16 << false << limetova;
    QTest::addRow("Label16") << "Label16" << QPoint(48, 40) << "Jméno" << 13 << true << QColor();
    QTest::addRow("Label17") << "Label17" << QPoint(184, 40) << "Celkový čas" << 13 << true << fuchsiova;
    QTest::addRow("Label22") << "Label22" << QPoint(512, 40) << "Přepočítávaný průměr" << 13 << true
                             << olivova;
    QTest::addRow("Label19") << "Label19" << QPoint(656, 40) << "Rychlost" << 13 << true
                             << QApplication::palette().color(QPalette::ToolTipBase);
    QTest::addRow("Label18") << "Label18" << QPoint(720, 40) << "Čas v zatáčce" << 13 << true << QColor();
    QTest::addRow("Label21") << "Label21" << QPoint(568, 0) << "Maximální Rychlost:" << 13 << true
                             << QColor(255, 0, 0);
    // MaxV and MinV pass a null QString, so the caption check below is skipped; their text depends
    // on the curve drawn.
    QTest::addRow("MaxV") << "MaxV" << QPoint(696, 0) << QString() << 13 << false << QColor(255, 0, 0);
    QTest::addRow("Label20") << "Label20" << QPoint(568, 16) << "Minimální rychlost:" << 13 << true
                             << QColor(0, 255, 255);
    QTest::addRow("MinV") << "MinV" << QPoint(696, 16) << QString() << 13 << false << QColor(0, 255, 255);
    QTest::addRow("Label1") << "Label1" << QPoint(16, 64) << "1" << 16 << false << QColor();
    QTest::addRow("Label9") << "Label9" << QPoint(16, 320) << "9" << 16 << false << QColor();
    QTest::addRow("Label15") << "Label15" << QPoint(16, 512) << "15" << 16 << false << QColor();
}

void TestZavod::tabuleRozlozeni()
{
    QFETCH(QString, jmeno);
    QFETCH(QPoint, pozice);
    QFETCH(QString, popisek);
    QFETCH(int, vyskaPisma);
    QFETCH(bool, kurziva);
    QFETCH(QColor, pozadi);
    // Maps each data row's name to the real label. An unknown name yields null, and the QVERIFY
    // below stops the case.
    const QHash<QString, Popisek*> popisky = {
        { "stav", Form6->stav },
        { "Label16", Form6->Label16 },
        { "Label17", Form6->Label17 },
        { "Label22", Form6->Label22 },
        { "Label19", Form6->Label19 },
        { "Label18", Form6->Label18 },
        { "Label21", Form6->Label21 },
        { "MaxV", Form6->MaxV },
        { "Label20", Form6->Label20 },
        { "MinV", Form6->MinV },
        { "Label1", Form6->Label1 },
        { "Label9", Form6->Label9 },
        { "Label15", Form6->Label15 },
    };
    Popisek* ovladac = popisky.value(jmeno);
    QVERIFY(ovladac);
    QCOMPARE(ovladac->pos(), pozice);
    // Only a null string skips the check; an empty but non-null caption would still be compared.
    if (!popisek.isNull())
        QCOMPARE(ovladac->text(), popisek);
    QCOMPARE(ovladac->font().pixelSize(), vyskaPisma);
    QCOMPARE(ovladac->font().italic(), kurziva);
    QCOMPARE(ovladac->barvaPozadi(), pozadi);
    // These window checks do not depend on the row and run once for each of the thirteen rows.
    QCOMPARE(Form6->windowTitle(), QStringLiteral("VYSLEDKY"));
    QCOMPARE(Form6->pos(), QPoint(-12, 154));
    QCOMPARE(Form6->vnejsiVelikost(), QSize(1032, 724));
    QCOMPARE(Form6->Button1->geometry(), QRect(360, 576, 65, 41));
    QCOMPARE(Form6->font().pixelSize(), 16);
}

void TestZavod::celyZavod()
{
    nastavHrace({ QStringLiteral("Anna"), QStringLiteral("Bára"), QStringLiteral("Cyril") });
    // Message 4 of the too-fast list. The scripted `hlaska(4)` makes the game pick it for Bára's
    // crash on curve 2, and it then stands in both her total and time cells.
    const QString hruska = serpentik::hlaskyRychle()[4];
    QStringList dotazani;
    // Three times the same curve: r = 100 m, flat, f = 0.30, vmax 61.76 km/h.
    Losovani losovani;
    // Draws are consumed in the game's order: the curve before its speeds, then a crash message
    // once speeds are known. The message therefore sits between the second and third curves.
    losovani.zatacka(100, 0, 30).zatacka(100, 0, 30).hlaska(4).zatacka(100, 0, 30);
    ModalniScenar scenar;
    // The `dotazani` list records the player name each speed dialog showed, in the order asked.
    scenar.potom(Form5, rychlosti({ 60, 55, 50 }, &dotazani))
        .potom(Form6,
            tabuleS("1", "61", "0",
                { { "Anna", "5.15", "4.89", zluta, "60", "5.15" },
                    { "Bára", "5.61", "5.33", kastanova, "55", "5.61" },
                    { "Cyril", "6.18", "5.87", olivova, "50", "6.18" } }))
        // Bára is too fast (code 48800) and drops to third.
        .potom(Form5, rychlosti({ 61, 62, 58 }, &dotazani))
        .potom(Form6,
            tabuleS("2", "61", "0",
                { { "Anna", "10.21", "4.85", zluta, "61", "5.06" },
                    { "Cyril", "11.5", "5.46", kastanova, "58", "5.32" },
                    { "Bára", hruska, "DNF", olivova, "62", hruska } }))
        .potom(Form5, rychlosti({ 60, 61 }, &dotazani))
        .potom(Form6,
            tabuleS("3 -Konečný stav", "61", "0",
                { { "Anna", "15.36", "4.86", zluta, "60", "5.15" },
                    { "Cyril", "16.56", "5.24", kastanova, "61", "5.06" },
                    { "Bára", hruska, "DNF", olivova, "0", "0" } }))
        .potom(Form10, [](platforma::Formular&) { Form10->Button1->click(); })
        .potom(Form7, zavriKrizkem());
    // Nov1 starts the race. The scenario answers each modal window as it opens, and overScenar
    // then checks that every step ran.
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    // Asked in the order of the standings after the previous curve; the
    // crashed player no more.
    QCOMPARE(dotazani, QStringList({ "Anna", "Bára", "Cyril", "Anna", "Bára", "Cyril", "Anna", "Cyril" }));
    QVERIFY(Form1->zavod.konecHry());
    QVERIFY(!Form1->zavodBezi());
    // The board's OK emptied it, and the next race counts everybody.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(text(0, i).isEmpty() && text(3, i).isEmpty() && text(1, i).isEmpty());
    QCOMPARE(Form1->zavod.pocetHracu(), 3);
    QCOMPARE(Form1->zavod.celkoveCasy()[1], 0.0);
    QCOMPARE(Form1->zavod.jmeno(3), QStringLiteral("Bára"));
    QVERIFY(m_hra.chyby.isEmpty());
}

void TestZavod::vsichniHavarujiVPrvniZatacce()
{
    nastavHrace({ QStringLiteral("Dan"), QStringLiteral("Eva") });
    // r = 200 m, 30 deg, f = 0.10: vmin 107.1 km/h, vmax 135.2 km/h.
    Losovani losovani;
    // One curve and two messages, one per crash. With both players out after curve 1, the first
    // board is already the final one.
    losovani.zatacka(200, 30, 10).hlaska(7).hlaska(3);
    ModalniScenar scenar;
    scenar
        .potom(Form5, rychlosti({ 100, 200 }))
        // Too fast (48900, even) ranks above too slow (48901).
        .potom(Form6,
            tabuleS("1 -Konečný stav", "135", "108",
                { { "Eva", serpentik::hlaskyRychle()[7], "DNF", olivova, "200",
                      serpentik::hlaskyRychle()[7] },
                    { "Dan", serpentik::hlaskyPomale()[3], "DNF", olivova, "100",
                        serpentik::hlaskyPomale()[3] } }))
        .potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    QVERIFY(Form1->zavod.konecHry());
}

void TestZavod::havarieZaJezdciAHlaskySHracem()
{
    nastavHrace({ QStringLiteral("Xenie"), QStringLiteral("Yvo") });
    // r = 419 m, 10 deg, f = 0.64: vmax 221.4 km/h, vmin 0. At 1 km/h a
    // curve takes 1107, an average above 1000: "DNF" while still racing.
    const QString yvo = serpentik::hlaskyRychle()[2];
    // Xenie's 1 km/h is timed and does not crash. Her average exceeds 1000, so the average column
    // already shows "DNF".
    const QString xenie = serpentik::hlaskyRychle()[5];
    Losovani losovani;
    // Message 2 is for Yvo's 300 km/h on curve 1 and message 5 for Xenie's 300 km/h on curve 3. No
    // message is drawn on curve 2.
    losovani.zatacka(419, 10, 64).hlaska(2).zatacka(419, 10, 64).zatacka(419, 10, 64).hlaska(5);
    ModalniScenar scenar;
    // 300 exceeds vmax 221.4, so Yvo crashes at once.
    scenar.potom(Form5, rychlosti({ 1, 300 }))
        .potom(Form6,
            tabuleS("1", "221", "0",
                { { "Xenie", "1107", "DNF", olivova, "1", "1107" },
                    { "Yvo", yvo, "DNF", olivova, "300", yvo } }))
        .potom(Form5, rychlosti({ 1 }))
        .potom(Form6,
            tabuleS("2", "221", "0",
                { { "Xenie", "2214", "DNF", olivova, "1", "1107" },
                    { "Yvo", yvo, "DNF", olivova, "0", "0" } }))
        // Xenie's total with the crash code (50914) passes Yvo's 50001: she
        // ends behind the earlier crasher, and Yvo's message moves with him.
        .potom(Form5, rychlosti({ 300 }))
        .potom(Form6,
            tabuleS("3 -Konečný stav", "221", "0",
                { { "Yvo", yvo, "DNF", olivova, "0", "0" },
                    { "Xenie", xenie, "DNF", olivova, "300", xenie } }))
        .potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
}

// Both rows enter 120 km/h for Petr and close the dialog early. The rows differ in whether 120
// lies inside the safe range of the drawn curve.
void TestZavod::predcasneZavreniRychlosti_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("minV");
    QTest::addColumn<bool>("prvniHavaruje");
    // Petr's 120 km/h is timed here...
    QTest::addRow("vmin 107 km/h") << 200 << 30 << 10 << "108" << false;
    // ...and too fast here, where a player never asked, who has not set
    // off, crashes as too slow although any low speed would hold the road.
    QTest::addRow("vmin 0") << 100 << 0 << 30 << "0" << true;
}

void TestZavod::predcasneZavreniRychlosti()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(QString, minV);
    QFETCH(bool, prvniHavaruje);
    nastavHrace({ QStringLiteral("Petr"), QStringLiteral("Radka"), QStringLiteral("Sára") });
    Losovani losovani;
    losovani.zatacka(r, stupne, k);
    // On a flat curve of r 100 m and f 0.30, vmax is 61.76 km/h, so Petr's 120 is a crash and
    // message 4 is drawn first.
    if (prvniHavaruje)
        losovani.hlaska(4);
    // Messages 1 and 9 go to Radka and Sára, who crash as too slow because the dialog was closed
    // before they were asked.
    losovani.hlaska(1).hlaska(9);
    ModalniScenar scenar;
    scenar
        .potom(Form5,
            [](platforma::Formular& okno) {
                // Petr's speed is accepted with OK. The dialog then shows the next player, and
                // closing it ends the curve for everyone still to enter.
                Form5->SpinEdit1->nastavHodnotu(120);
                Form5->OK->click();
                QCOMPARE(Form5->player->text(), QStringLiteral("Radka"));
                okno.close();
            })
        .potom(Form6, tabule([&] {
            QCOMPARE(Form6->MinV->text(), minV);
            QCOMPARE(text(0, 1), QStringLiteral("Petr"));
            QCOMPARE(text(2, 1), QStringLiteral("120"));
            QCOMPARE(text(3, 1) == serpentik::hlaskyRychle()[4], prvniHavaruje);
            QCOMPARE(text(0, 2), QStringLiteral("Radka"));
            QCOMPARE(text(2, 2), QStringLiteral("0"));
            QCOMPARE(text(3, 2), serpentik::hlaskyPomale()[1]);
            QCOMPARE(text(1, 2), serpentik::hlaskyPomale()[1]);
            QCOMPARE(text(3, 3), serpentik::hlaskyPomale()[9]);
            QCOMPARE(text(6, 3), QStringLiteral("DNF"));
        }));
    if (!prvniHavaruje) {
        // The next dialog closed at once: Petr crashes too, and the race is
        // over.
        losovani.zatacka(100, 0, 30).hlaska(2);
        scenar.potom(Form5, zavriKrizkem()).potom(Form6, tabule([] {
            QCOMPARE(Form6->zatacC->text(), QStringLiteral("2 -Konečný stav"));
            QCOMPARE(text(3, 1), serpentik::hlaskyPomale()[2]);
        }));
    }
    scenar.potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    QVERIFY(m_hra.chyby.isEmpty());
}

void TestZavod::enterPrijmeAPoleDrziHodnotu()
{
    nastavHrace({ QStringLiteral("Tom"), QStringLiteral("Uma") });
    // The value set before the race must survive every dialog. The six entries of 44 below show
    // that each Return took it unchanged.
    Form5->SpinEdit1->nastavHodnotu(44);
    QList<double> ulozene;
    QWidget* zaostreno = nullptr;
    Losovani losovani;
    losovani.zatacka(100, 0, 30).zatacka(100, 0, 30).zatacka(100, 0, 30);
    const auto enterDvakrat = [&](platforma::Formular&) {
        zaostreno = Form5->focusWidget();
        // Each Return on OK accepts one player's speed: the first for Tom, the second for Uma,
        // which completes the curve.
        QTest::keyClick(Form5->OK, Qt::Key_Return);
        QTest::keyClick(Form5->OK, Qt::Key_Return);
    };
    ModalniScenar scenar;
    for (int n = 1; n <= 3; ++n) {
        scenar.potom(Form5, enterDvakrat).potom(Form6, tabule([&] {
            // Indices 1 and 2 are the two players' stored speeds, read while the board is open,
            // before they are cleared.
            ulozene << Form1->zavod.rychlosti()[1] << Form1->zavod.rychlosti()[2];
        }));
    }
    // Averages of 6.67 stay out of the hall of fame.
    scenar.potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    QCOMPARE(zaostreno, static_cast<QWidget*>(Form5->OK));
    QCOMPARE(ulozene, QList<double>({ 44, 44, 44, 44, 44, 44 }));
    // The speed box still holds 44 after the race, showing no step reset it.
    QCOMPARE(Form5->SpinEdit1->hodnota(), 44);
    // After each board the speeds are cleared.
    QCOMPARE(Form1->zavod.rychlosti()[1], 0.0);
    QCOMPARE(Form1->zavod.casyZatacky()[1], 0.0);
}

void TestZavod::krizekTabuleNechaCasyZatacky()
{
    nastavHrace({ QStringLiteral("Vít") });
    nastavZatacky(3);
    Losovani losovani;
    // Vít's 50 km/h is below vmin 107.15 on the first curve, so he crashes with too-slow message
    // 6. As the only player, his race ends after that board.
    losovani.zatacka(200, 30, 10).hlaska(6).zatacka(100, 0, 30);
    QString casPoStartu;
    QString jmenoPoStartu;
    int sirkaJmenaPoStartu = -1;
    ModalniScenar scenar;
    // The final board closed by its close box: nothing is emptied, no hall
    // of fame, no prompt.
    scenar.potom(Form5, rychlosti({ 50 }))
        .potom(Form6, zavriKrizkem())
        .potom(Form5,
            [&](platforma::Formular& okno) {
                // Read while the next race's first dialog is open: the board still shows the
                // previous race's time cell.
                casPoStartu = text(3, 1);
                jmenoPoStartu = text(0, 1);
                // `popisky[0][1]` is the name label of position 1. After emptying, its width is
                // expected to be zero.
                sirkaJmenaPoStartu = Form6->popisky[0][1]->width();
                okno.close();
            })
        .potom(Form6, zavriKrizkem());
    Form1->Nov1->trigger();
    // The second trigger starts another race once the first one's modal windows have closed.
    Form1->Nov1->trigger();
    overScenar(scenar);
    // The race start empties every column but the time in the curve.
    QCOMPARE(casPoStartu, serpentik::hlaskyPomale()[6]);
    QCOMPARE(jmenoPoStartu, QString());
    // An emptied label shows nothing.
    QCOMPARE(sirkaJmenaPoStartu, 0);
}

void TestZavod::popiskyTabuleNepribyvaji()
{
    // Fifteen players fill all fifteen board positions.
    QStringList patnact;
    for (int k = 1; k <= 15; ++k)
        patnact << QStringLiteral("Hráč %1").arg(k);
    nastavHrace(patnact);
    QList<int> pocty;
    // Four races of three boards each give twelve counts.
    for (int zavod = 0; zavod < 4; ++zavod) {
        Losovani losovani;
        ModalniScenar scenar;
        for (int n = 1; n <= 3; ++n) {
            losovani.zatacka(100, 0, 30);
            scenar.potom(Form5, rychlosti(QList<int>(15, 40))).potom(Form6, tabule([&] {
                pocty << popiskuNaTabuli();
            }));
        }
        scenar.potom(Form7, zavriKrizkem());
        Form1->Nov1->trigger();
        overScenar(scenar);
    }
    // 26 fixed labels and five per position, whatever the number of boards.
    QCOMPARE(pocty.size(), 12);
    for (int pocet : pocty)
        QCOMPARE(pocet, 26 + 5 * 15);
}

QTEST_MAIN(TestZavod)
#include "test_zavod.moc"
