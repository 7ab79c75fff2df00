// SPDX-License-Identifier: MIT
// The main window: program start, its controls and menu, the curve display
// (captions, bank sketch, curve drawing, pictures by band) and the race
// frame's start and error path.

#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "obrazek.h"
#include "pasmatreni.h"
#include "pisma.h"
#include "prostredihry.h"
#include "zatacka.h"

#include <QMenu>
#include <QMenuBar>
#include <cmath>

using namespace testhry;
using platforma::Popisek;

namespace {

// Maps each data row's name to its label on Form1, so popisky can look a label up by string. It
// must be built after initTestCase has created the windows.
QHash<QString, Popisek*> popiskyHlavnihoOkna()
{
    return {
        { QStringLiteral("Label1"), Form1->Label1 },
        { QStringLiteral("cisloZ"), Form1->cisloZ },
        { QStringLiteral("Label3"), Form1->Label3 },
        { QStringLiteral("polomer"), Form1->polomer },
        { QStringLiteral("Label4"), Form1->Label4 },
        { QStringLiteral("Labe2"), Form1->Labe2 },
        { QStringLiteral("soucinitel"), Form1->soucinitel },
        { QStringLiteral("Label2"), Form1->Label2 },
        { QStringLiteral("uhelS"), Form1->uhelS },
        { QStringLiteral("Label6"), Form1->Label6 },
    };
}

// The same lookup for the main window's pictures, used by obrazky.
QHash<QString, platforma::Obrazek*> obrazkyHlavnihoOkna()
{
    return {
        { QStringLiteral("Image1"), Form1->Image1 },
        { QStringLiteral("Pocasi"), Form1->Pocasi },
        { QStringLiteral("Gumy"), Form1->Gumy },
        { QStringLiteral("kruh"), Form1->kruh },
        { QStringLiteral("sklon"), Form1->sklon },
    };
}

bool jeBarvy(const platforma::Platno& platno, int x, int y, const QColor& barva)
{
    return platno.pixel(x, y) == barva;
}

// The pixels of a surface that are neither white nor `krome`.
int pocetCernych(const platforma::Platno& platno, const QRect& oblast)
{
    // Counts only pixels that are exactly black. The loops run up to right() and bottom()
    // inclusive, which covers the rectangle's full width and height.
    int pocet = 0;
    for (int y = oblast.top(); y <= oblast.bottom(); ++y) {
        for (int x = oblast.left(); x <= oblast.right(); ++x)
            pocet += platno.pixel(x, y) == QColor(Qt::black) ? 1 : 0;
    }
    return pocet;
}

// Brings the file's image to a fixed 32-bit RGB format before pasmaObrazku compares it with a
// picture's surface.
QImage obrazSouboru(const QString& jmeno)
{
    return QImage(cestaObrazku(jmeno)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// All slots share one set of windows that lives for the whole program, so they run in declaration
// order and some rely on what earlier ones left behind.
class TestHlavniOkno : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // First: no player dialog has been used yet in this program.
    void startBezNastaveniHracu();

    void oknaVPoradi();
    void hlavniOkno();
    void popisky_data();
    void popisky();
    void obrazky_data();
    void obrazky();
    void menu();
    void vytvoreni();
    void popiskyZatacky_data();
    void popiskyZatacky();
    void zapornyUhelLosujeTreniZnovu();
    void posledniZatacka_data();
    void posledniZatacka();
    void sklon_data();
    void sklon();
    void kruh_data();
    void kruh();
    void pasmaObrazku_data();
    void pasmaObrazku();
    void chybejiciObrazekOpustiZavod();
    void poOpustenemZavoduJedouVsichni();
    void tabuleZavrenaKrizkemNevyradiHrace();

private:
    // A private helper rather than a slot, so QtTest does not run it on its own; two tests call it
    // after a race that left Ota behind Eva.
    void dalsiZavodPtaSeObou();
    // One working directory and one set of windows for the whole test object.
    ProstrediHry m_hra;
};

// The ten file entries run from 5.00 to 5.60, so a result can land at the top, in the middle or
// outside the list.
void TestHlavniOkno::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

// The curve count is reset to 3 before every test, because tests such as posledniZatacka change
// it.
void TestHlavniOkno::init()
{
    m_hra.chyby.clear();
    nastavZatacky(3);
}

// No player dialog has run, so the race goes with one nameless player. Three flat curves of 100 m
// with f 0.30 allow up to about 61.76 km/h, so 60 never crashes and no crash message is drawn.
void TestHlavniOkno::startBezNastaveniHracu()
{
    QCOMPARE(Form1->zavod.pocetHracu(), 0);
    QStringList dotazani;
    QStringList jmenaNaTabuli;
    QStringList cislaZatacek;
    // Runs while each board is up, capturing the first board name and the curve number shown on
    // the main window.
    const auto tabuleSJmenem = tabule([&] {
        jmenaNaTabuli << text(0, 1);
        cislaZatacek << Form1->cisloZ->text();
    });
    Losovani losovani;
    losovani.zatacka(100, 0, 30).zatacka(100, 0, 30).zatacka(100, 0, 30);
    ModalniScenar scenar;
    // The windows in the order the race opens them: speed dialog and board per curve, then the
    // hall of fame confirmed with its button, then the new-game dialog closed with its close box.
    scenar.potom(Form5, rychlosti({ 60 }, &dotazani))
        .potom(Form6, tabuleSJmenem)
        .potom(Form5, rychlosti({ 60 }, &dotazani))
        .potom(Form6, tabuleSJmenem)
        .potom(Form5, rychlosti({ 60 }, &dotazani))
        .potom(Form6, tabuleSJmenem)
        .potom(Form10, [](platforma::Formular&) { Form10->Button1->click(); })
        .potom(Form7, zavriKrizkem());
    // Starting the race runs the whole scenario: each modal window is answered by its step as it
    // opens.
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    QCOMPARE(dotazani, QStringList({ QString(), QString(), QString() }));
    QCOMPARE(jmenaNaTabuli, QStringList({ QString(), QString(), QString() }));
    QCOMPARE(cislaZatacek, QStringList({ "1", "2", "3-POSLEDNÍ" }));
    QCOMPARE(Form1->zavod.pocetHracu(), 1);
    QVERIFY(Form1->zavod.konecHry());
    // The nameless finisher entered the hall of fame under the empty name.
    QCOMPARE(Form1->zavod.jmenaHs()[1], QString());
    // 4.89 beats Ema's 5.00, so the entry takes first place and pushes the file's entries down by
    // one; vytvoreni relies on this with Ema at 2 and Marie at 10.
    QCOMPARE(Form1->zavod.vysledkyHs()[1], 4.89);
    QVERIFY(m_hra.chyby.isEmpty());
}

// Form1 to Form13 must all exist, each with its title in this order; Form1 must be the
// application's main form.
void TestHlavniOkno::oknaVPoradi()
{
    const QList<platforma::Formular*> okna
        = { Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11, Form12, Form13 };
    const QStringList titulky
        = { "Serpentik", "Počet Hráčů", "Players", "Počet zatáček", "Rychlost", "VYSLEDKY", "Nová hra",
              "Stejní hráči", "Stejný počet kol", "TOP 10", "Autoři", "Nápověda", "Form13" };
    for (int i = 0; i < okna.size(); ++i) {
        QVERIFY(okna[i]);
        QCOMPARE(okna[i]->windowTitle(), titulky[i]);
    }
    QCOMPARE(platforma::Aplikace::hlavniFormular(), Form1);
    // The game's icon on the main window and the settings dialogs only.
    for (platforma::Formular* okno :
        { static_cast<platforma::Formular*>(Form1), static_cast<platforma::Formular*>(Form2),
            static_cast<platforma::Formular*>(Form3), static_cast<platforma::Formular*>(Form4) })
        QVERIFY(!okno->windowIcon().isNull());
}

// Equal minimum and maximum sizes make the main window fixed at its 1024 × 678 client area.
void TestHlavniOkno::hlavniOkno()
{
    QCOMPARE(Form1->velikostKlienta(), QSize(1024, 678));
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QCOMPARE(Form1->barva(), QColor(166, 202, 240));
    QCOMPARE(Form1->font().pixelSize(), 11);
}

// Only Label1 and cisloZ have a yellow background; the other rows expect the default QColor() from
// barvaPozadi.
void TestHlavniOkno::popisky_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QPoint>("pozice");
    QTest::addColumn<QString>("popisek");
    QTest::addColumn<int>("vyskaPisma");
    QTest::addColumn<bool>("tucne");
    QTest::addColumn<QColor>("pozadi");
    const QColor zluta(255, 255, 0);
    QTest::addRow("Label1") << "Label1" << QPoint(8, 104) << "Zatáčka č." << 16 << true << zluta;
    QTest::addRow("cisloZ") << "cisloZ" << QPoint(96, 104) << "0" << 19 << false << zluta;
    QTest::addRow("Label3") << "Label3" << QPoint(40, 144) << "r =" << 19 << false << QColor();
    QTest::addRow("polomer") << "polomer" << QPoint(72, 144) << "0" << 19 << false << QColor();
    QTest::addRow("Label4") << "Label4" << QPoint(112, 144) << "m" << 19 << false << QColor();
    QTest::addRow("Labe2") << "Labe2" << QPoint(40, 240) << "f =" << 19 << false << QColor();
    QTest::addRow("soucinitel") << "soucinitel" << QPoint(72, 240) << "0" << 19 << false << QColor();
    QTest::addRow("Label2") << "Label2" << QPoint(40, 328) << "ß =" << 19 << false << QColor();
    QTest::addRow("uhelS") << "uhelS" << QPoint(72, 328) << "0" << 19 << false << QColor();
    QTest::addRow("Label6") << "Label6" << QPoint(104, 328) << "°" << 19 << false << QColor();
}

void TestHlavniOkno::popisky()
{
    QFETCH(QString, jmeno);
    QFETCH(QPoint, pozice);
    QFETCH(QString, popisek);
    QFETCH(int, vyskaPisma);
    QFETCH(bool, tucne);
    QFETCH(QColor, pozadi);
    Popisek* ovladac = popiskyHlavnihoOkna().value(jmeno);
    QVERIFY(ovladac);
    QCOMPARE(ovladac->parentWidget(), Form1->klient());
    QCOMPARE(ovladac->pos(), pozice);
    // The four value labels are not checked for text, since earlier tests have already shown
    // curves and left their values on them.
    if (jmeno != QLatin1String("cisloZ") && jmeno != QLatin1String("polomer")
        && jmeno != QLatin1String("soucinitel") && jmeno != QLatin1String("uhelS"))
        QCOMPARE(ovladac->text(), popisek);
    // The family is compared with whatever pismo resolves for that name, not with the literal
    // name.
    QCOMPARE(ovladac->font().family(), platforma::pismo(QStringLiteral("MS Sans Serif"), 11).family());
    QCOMPARE(ovladac->font().pixelSize(), vyskaPisma);
    QCOMPARE(ovladac->font().bold(), tucne);
    QCOMPARE(ovladac->barvaPozadi(), pozadi);
}

// misto is the widget's geometry and bitmapa the size of its surface; an invalid size skips the
// surface check for the weather and tyre pictures.
void TestHlavniOkno::obrazky_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QRect>("misto");
    QTest::addColumn<QSize>("bitmapa");
    QTest::addRow("title") << "Image1" << QRect(0, 0, 305, 105) << QSize(300, 100);
    QTest::addRow("weather") << "Pocasi" << QRect(136, 240, 50, 50) << QSize();
    QTest::addRow("tyres") << "Gumy" << QRect(200, 240, 50, 50) << QSize();
    QTest::addRow("curve") << "kruh" << QRect(256, 112, 225, 217) << QSize(220, 220);
    QTest::addRow("bank") << "sklon" << QRect(256, 336, 153, 153) << QSize(150, 150);
}

void TestHlavniOkno::obrazky()
{
    QFETCH(QString, jmeno);
    QFETCH(QRect, misto);
    QFETCH(QSize, bitmapa);
    platforma::Obrazek* obrazek = obrazkyHlavnihoOkna().value(jmeno);
    QVERIFY(obrazek);
    QCOMPARE(obrazek->geometry(), misto);
    // The weather and tyre pictures are empty until the first curve.
    if (bitmapa.isValid())
        QCOMPARE(obrazek->platno().obraz().size(), bitmapa);
}

// The top-level menu has four entries; the hall-of-fame entry has no submenu and acts directly.
void TestHlavniOkno::menu()
{
    QStringList hlavni;
    for (QAction* polozka : Form1->menu()->actions())
        hlavni << polozka->text();
    QCOMPARE(hlavni, QStringList({ "Závod", "Nastavení", "Nejlepší výsledky", "O hře" }));
    const auto texty = [](QMenu* nabidka) {
        QStringList vysledek;
        for (QAction* polozka : nabidka->actions())
            vysledek << polozka->text();
        return vysledek;
    };
    QCOMPARE(texty(Form1->H1), QStringList({ "Start", "Průběh závodu" }));
    QCOMPARE(texty(Form1->Nastaven1),
        QStringList(
            { "Hráči", "Počet zatáček", "Zadané zatáčky", "Pro projektor", "Zvětšení pro projektor" }));
    QCOMPARE(texty(Form1->Ohe1), QStringList({ "Nápověda", "Pravidla", "Autoři" }));
    QVERIFY(Form1->Nejlepvsledky1->menu() == nullptr);
    // The race Start entry carries a 16 × 16 flag icon.
    const QPixmap vlajka = Form1->Nov1->icon().pixmap(16, 16);
    QCOMPARE(vlajka.size(), QSize(16, 16));
}

void TestHlavniOkno::vytvoreni()
{
    QCOMPARE(Form1->zavod.hlaskyRychle()[1], QStringLiteral("Skončil ve výloze obchodu se spodním prádlem"));
    QCOMPARE(Form1->zavod.hlaskyRychle()[15], QStringLiteral("Nebruč, taky ses to (nena)učil"));
    QCOMPARE(Form1->zavod.hlaskyPomale()[1], QStringLiteral("Sjel do malebného údolí říčky Smědé"));
    QCOMPARE(Form1->zavod.hlaskyPomale()[15], QStringLiteral("Kdo to je? Jak tam leze ze hnoje?:)"));
    // Crash messages are indexed 1 to 15; index 0 stays empty.
    QVERIFY(Form1->zavod.hlaskyRychle()[0].isEmpty() && Form1->zavod.hlaskyPomale()[0].isEmpty());
    // The hall of fame came from the working directory's "hs.txt" (the first
    // test has since entered one race).
    QCOMPARE(Form1->zavod.jmenaHs()[2], QStringLiteral("Ema"));
    QCOMPARE(Form1->zavod.vysledkyHs()[2], 5.0);
    QCOMPARE(Form1->zavod.jmenaHs()[10], QStringLiteral("Marie"));
}

// The friction prints as short as it goes: 0.30 shows as 0.3, while 0.05 and 0.35 keep both
// digits.
void TestHlavniOkno::popiskyZatacky_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("polomer");
    QTest::addColumn<QString>("uhel");
    QTest::addColumn<QString>("treni");
    QTest::addRow("smallest") << 20 << -7 << 64 << "20"
                              << "-7"
                              << "0.64";
    QTest::addRow("flat") << 100 << 0 << 30 << "100"
                          << "0"
                          << "0.3";
    QTest::addRow("largest") << 419 << 45 << 5 << "419"
                             << "45"
                             << "0.05";
    QTest::addRow("tenths") << 250 << 12 << 35 << "250"
                            << "12"
                            << "0.35";
}

void TestHlavniOkno::popiskyZatacky()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    QFETCH(QString, polomer);
    QFETCH(QString, uhel);
    QFETCH(QString, treni);
    Losovani losovani;
    losovani.zatacka(r, stupne, k);
    // Curve 2 is shown with one scripted curve's draws; the helper abandons the race when it goes
    // out of scope.
    const ZatackaZavodu zatackaZavodu(2);
    const serpentik::Zatacka& zatacka = zatackaZavodu.zatacka();
    overLosovani(losovani);
    QCOMPARE(Form1->cisloZ->text(), QStringLiteral("2"));
    QCOMPARE(Form1->polomer->text(), polomer);
    QCOMPARE(Form1->uhelS->text(), uhel);
    QCOMPARE(Form1->soucinitel->text(), treni);
    // The race keeps the angle in radians, converted from the drawn degrees.
    QCOMPARE(Form1->zavod.uhelKlopeni(), stupne / 180.0 * M_PI);
    QCOMPARE(zatacka.r, r);
}

void TestHlavniOkno::zapornyUhelLosujeTreniZnovu()
{
    // tan 10 deg is about 0.176: 0.05 and 0.17 are drawn again, 0.18 stands.
    Losovani losovani;
    // Each treni call scripts one more friction draw from 60, after the angle has rejected the one
    // before.
    losovani.zatacka(100, -10, 5).treni(17).treni(18);
    const ZatackaZavodu zatacka(1);
    overLosovani(losovani);
    QCOMPARE(Form1->soucinitel->text(), QStringLiteral("0.18"));
}

void TestHlavniOkno::posledniZatacka_data()
{
    QTest::addColumn<int>("vPoli");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("popisek");
    QTest::addRow("3 of 3") << 3 << 3 << "3-POSLEDNÍ";
    QTest::addRow("2 of 3") << 3 << 2 << "2";
    QTest::addRow("5 of 5") << 5 << 5 << "5-POSLEDNÍ";
    QTest::addRow("4 of 5") << 5 << 4 << "4";
    QTest::addRow("1 of 5") << 5 << 1 << "1";
    QTest::addRow("30 of 30") << 30 << 30 << "30-POSLEDNÍ";
}

void TestHlavniOkno::posledniZatacka()
{
    QFETCH(int, vPoli);
    QFETCH(int, n);
    QFETCH(QString, popisek);
    // nastavZatacky sets both the spin box and the race; posledni is taken from this count.
    nastavZatacky(vPoli);
    Losovani losovani;
    losovani.zatacka(100, 0, 30);
    const ZatackaZavodu zatacka(n);
    QCOMPARE(Form1->cisloZ->text(), popisek);
}

// Each case lists points that must be black and points that must stay white on the 150 × 150 bank
// sketch.
void TestHlavniOkno::sklon_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<QList<QPoint>>("cerne");
    QTest::addColumn<QList<QPoint>>("bile");
    // Ground from (0, 130) to (150, 130) in every case.
    QTest::addRow("0 deg: road on the ground") << 0 << QList<QPoint> { { 0, 130 }, { 75, 130 }, { 149, 130 } }
                                               << QList<QPoint> { { 75, 129 }, { 75, 131 }, { 0, 129 } };
    // h = round(tan(-7 deg) * 150) = -18: from (150, 130) up to (0, 112),
    // whose end pixel is left out.
    QTest::addRow("-7 deg: rising to the left")
        << -7 << QList<QPoint> { { 149, 130 }, { 75, 121 }, { 1, 112 } }
        << QList<QPoint> { { 0, 112 }, { 75, 120 }, { 75, 122 }, { 149, 129 } };
    // h = 150: from (0, 130) towards (150, -20), leaving at the top edge.
    QTest::addRow("45 deg: clipped at the top")
        << 45 << QList<QPoint> { { 0, 130 }, { 65, 65 }, { 130, 0 }, { 149, 130 } }
        << QList<QPoint> { { 131, 0 }, { 65, 64 }, { 149, 0 } };
}

void TestHlavniOkno::sklon()
{
    QFETCH(int, stupne);
    QFETCH(QList<QPoint>, cerne);
    QFETCH(QList<QPoint>, bile);
    // Something left on the surface by an earlier sketch must go.
    Form1->sklon->platno().nastavPixel(10, 10, Qt::black);
    Losovani losovani;
    losovani.zatacka(100, stupne, 60);
    const ZatackaZavodu zatacka(1);
    const platforma::Platno& platno = Form1->sklon->platno();
    QCOMPARE(platno.obraz().size(), QSize(150, 150));
    for (const QPoint& bod : cerne)
        QVERIFY2(jeBarvy(platno, bod.x(), bod.y(), Qt::black),
            qPrintable(QStringLiteral("%1,%2").arg(bod.x()).arg(bod.y())));
    for (const QPoint& bod : bile)
        QVERIFY2(jeBarvy(platno, bod.x(), bod.y(), Qt::white),
            qPrintable(QStringLiteral("%1,%2").arg(bod.x()).arg(bod.y())));
    QVERIFY(jeBarvy(platno, 10, 10, Qt::white));
    // One pixel per column on the ground, one per column of the road where
    // it lies on the surface: nothing else is drawn.
    const int cernych = pocetCernych(platno, QRect(0, 0, 150, 150));
    // 150 ground pixels, at most 150 road pixels, plus one spare: anything more means something
    // extra was drawn.
    QVERIFY2(cernych <= 2 * 150 + 1, qPrintable(QString::number(cernych)));
}

// The drawn radius is r / 2 px, the same halving polomerKruhu does: 20 gives 10, 419 gives 209,
// and 101 gives 50.
void TestHlavniOkno::kruh_data()
{
    QTest::addColumn<int>("r");
    QTest::addRow("r = 20: radius 10 px") << 20;
    QTest::addRow("r = 419: radius 209 px") << 419;
    QTest::addRow("r = 101: radius 50 px") << 101;
}

void TestHlavniOkno::kruh()
{
    QFETCH(int, r);
    Losovani losovani;
    losovani.zatacka(r, 0, 30);
    const ZatackaZavodu zatacka(1);
    const platforma::Platno& platno = Form1->kruh->platno();
    // The arc is a quarter circle centred at the surface's corner (0, 0), so it meets the top edge
    // at (h, 0) and the left edge at (0, h).
    const int h = r / 2;
    const QColor cervena(Qt::red);
    QCOMPARE(platno.pixel(h, 0), cervena);
    QCOMPARE(platno.pixel(0, h), cervena);
    // Just past the arc on the top edge, and well inside it at (h/2, h/2), the surface must stay
    // white.
    QCOMPARE(platno.pixel(h + 1, 0), QColor(Qt::white));
    QCOMPARE(platno.pixel(h / 2, h / 2), QColor(Qt::white));
    int cervenych = 0;
    for (int y = 0; y < platno.vyska(); ++y) {
        for (int x = 0; x < platno.sirka(); ++x) {
            if (platno.pixel(x, y) != cervena)
                continue;
            ++cervenych;
            const double vzdalenost = std::hypot(x, y);
            // Each red pixel must lie no farther than h from the corner and less than 1.5 px
            // inside it, so nothing red strays from the arc.
            QVERIFY2(
                vzdalenost > h - 1.5 && vzdalenost <= h, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(cervenych >= h);
    // The scale: black text on white boxes, every 50 px along both edges.
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(pocetCernych(platno, QRect(50 * i, 1, 25, 13)) > 10);
        QVERIFY(pocetCernych(platno, QRect(1, 50 * i, 25, 13)) > 10);
    }
    // A square away from the scale and the axes must hold no black at all.
    QCOMPARE(pocetCernych(platno, QRect(30, 30, 15, 15)), 0);
}

void TestHlavniOkno::pasmaObrazku_data() { pridejPasmaTreni(); }

void TestHlavniOkno::pasmaObrazku()
{
    QFETCH(int, k);
    QFETCH(QString, pocasi);
    QFETCH(QString, gumy);
    Losovani losovani;
    losovani.zatacka(100, 0, k);
    const ZatackaZavodu zatacka(1);
    // Each picture shows exactly the file of its band; the eight differ.
    QCOMPARE(Form1->Pocasi->platno().obraz(), obrazSouboru(pocasi));
    QCOMPARE(Form1->Gumy->platno().obraz(), obrazSouboru(gumy));
}

void TestHlavniOkno::chybejiciObrazekOpustiZavod()
{
    // Ota becomes the only player, so exactly one speed per curve is asked.
    nastavHrace({ QStringLiteral("Ota") });
    const QString dest = m_hra.cesta(QStringLiteral("dest.bmp"));
    QVERIFY(QFile::remove(dest));
    {
        Losovani losovani;
        // Friction 0.15 selects the rain picture that was just removed, so the first curve cannot
        // be shown.
        losovani.zatacka(100, 0, 15);
        ModalniScenar scenar; // no window may open
        Form1->Nov1->trigger();
        overScenar(scenar);
        // No modal window at all may open; the missing file ends the race before the speed dialog.
        QVERIFY(scenar.zobrazena().isEmpty());
    }
    QCOMPARE(m_hra.chyby.size(), 1);
    QVERIFY(m_hra.chyby.first().contains(QStringLiteral("dest.bmp")));
    QVERIFY(!Form1->zavodBezi());

    // The next Start begins a new race; with every picture there it runs.
    QVERIFY(QFile::copy(cestaObrazku(QStringLiteral("dest.bmp")), dest));
    m_hra.chyby.clear();
    QStringList hlavicky;
    Losovani losovani;
    losovani.zatacka(100, 0, 15).zatacka(100, 0, 30).zatacka(100, 0, 30);
    ModalniScenar scenar;
    // Speed 1 is always within 0 to 61.76 km/h on these flat curves, so Ota drives all three
    // curves and no crash message is drawn.
    for (int n = 1; n <= 3; ++n)
        scenar.potom(Form5, rychlosti({ 1 })).potom(Form6, tabule([&] {
            hlavicky << Form6->zatacC->text();
        }));
    scenar.potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    // The last board's caption carries the final-state suffix instead of the bare number.
    QCOMPARE(hlavicky, QStringList({ "1", "2", "3 -Konečný stav" }));
    QVERIFY(m_hra.chyby.isEmpty());
}

// The next race asks both players, Eva ahead of Ota who crashed in the
// race before; both crash in its first curve and the race ends there.
void TestHlavniOkno::dalsiZavodPtaSeObou()
{
    QStringList dotazani;
    Losovani losovani;
    // Both players crash at 100 km/h, above the flat curve's 61.76, so two crash messages are
    // drawn in the order the players are asked.
    losovani.zatacka(100, 0, 30).hlaska(2).hlaska(3);
    ModalniScenar scenar;
    scenar.potom(Form5, rychlosti({ 100, 100 }, &dotazani))
        .potom(Form6, tabule())
        .potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    QCOMPARE(dotazani, QStringList({ "Eva", "Ota" }));
    QVERIFY(m_hra.chyby.isEmpty());
}

void TestHlavniOkno::poOpustenemZavoduJedouVsichni()
{
    nastavHrace({ QStringLiteral("Ota"), QStringLiteral("Eva") });
    nastavZatacky(3);
    // The rain picture stays missing for the rest of this test; the helper's curve uses friction
    // 0.30 and does not need it.
    QVERIFY(QFile::remove(m_hra.cesta(QStringLiteral("dest.bmp"))));
    {
        // Curve 1 (sun): Ota crashes, Eva drives on; curve 2 needs the
        // missing rain picture, so the race is abandoned there.
        Losovani losovani;
        losovani.zatacka(100, 0, 30).hlaska(1).zatacka(100, 0, 15);
        ModalniScenar scenar;
        // Ota at 100 crashes and Eva at 50 stays in; curve 2 then fails on the missing picture
        // before its speed dialog.
        scenar.potom(Form5, rychlosti({ 100, 50 })).potom(Form6, tabule());
        Form1->Nov1->trigger();
        overScenar(scenar);
        overLosovani(losovani);
    }
    QCOMPARE(m_hra.chyby.size(), 1);
    m_hra.chyby.clear();
    // Abandoning the race keeps both players set, including the one who crashed.
    QCOMPARE(Form1->zavod.pocetHracu(), 2);

    dalsiZavodPtaSeObou();
}

void TestHlavniOkno::tabuleZavrenaKrizkemNevyradiHrace()
{
    nastavHrace({ QStringLiteral("Ota"), QStringLiteral("Eva") });
    nastavZatacky(3);
    {
        // Ota crashes in curve 1; the final board is closed with its close
        // box, which skips the end-of-race steps.
        Losovani losovani;
        // Ota crashes in curve 1, so curves 2 and 3 ask only Eva.
        losovani.zatacka(100, 0, 30).hlaska(1).zatacka(100, 0, 30).zatacka(100, 0, 30);
        ModalniScenar scenar;
        scenar.potom(Form5, rychlosti({ 100, 50 }))
            .potom(Form6, tabule())
            .potom(Form5, rychlosti({ 50 }))
            .potom(Form6, tabule())
            .potom(Form5, rychlosti({ 50 }))
            .potom(Form6, zavriKrizkem());
        Form1->Nov1->trigger();
        overScenar(scenar);
        overLosovani(losovani);
    }
    // Closing the final board this way must still leave both players set.
    QCOMPARE(Form1->zavod.pocetHracu(), 2);

    dalsiZavodPtaSeObou();
}

// The test shows real windows, so it needs a full application rather than a GUI-less one.
QTEST_MAIN(TestHlavniOkno)
#include "test_hlavni_okno.moc"
