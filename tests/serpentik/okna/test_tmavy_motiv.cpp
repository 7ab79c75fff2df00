// SPDX-License-Identifier: MIT
// The game's windows under the palette a dark desktop theme hands to Qt:
// every text keeps the colours it was laid out with and stays readable, and
// a long crash message on the board is covered, not overwritten, by the
// labels placed after it.

#include "Unit10.h"
#include "Unit7.h"
#include "hlasky.h"
#include "paleta.h"
#include "prostredihry.h"
#include "vzhled.h"

#include <QApplication>
#include <QMenuBar>

using namespace testhry;
using platforma::Popisek;

namespace {

// Checks the game under a dark desktop palette by playing one scripted round, photographing each
// window while it is open and judging the pictures in separate test functions. initTestCase
// installs the dark palette and drives four windows through a modal scenario: the speed prompt,
// the results board, the window after it (shut with its close box) and the TOP 10 table. For each
// named control it stores a readability measurement in m_ctenost, and it keeps the whole main and
// board pictures. The other tests only read what initTestCase captured, so it must run first.
// These colours are the backgrounds the game's own controls must keep whatever the palette.
const QColor nebeskaModr(166, 202, 240);
const QColor zluta(255, 255, 0);
const QColor limetova(0, 255, 0);
const QColor cervena(255, 0, 0);
const QColor olivova(128, 128, 0);
const QColor bila(255, 255, 255);

// Taken from the classic palette, not the installed one, so a plain control must keep the classic
// button colour rather than whatever the dark palette supplies.
QColor plocha() { return platforma::klasickaPaleta().color(QPalette::Button); }

// Grabs the widget with its children and converts to RGB32, so pictures taken by different paths
// compare pixel for pixel.
QImage obraz(QWidget* okno) { return okno->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Maps the control's top-left into its top-level window; a 40×20 label at (10, 5) inside a panel
// at (100, 50) gives (110, 55, 40, 20) in a picture from obraz.
QRect vOkne(const QWidget* ovladac)
{
    return QRect(ovladac->mapTo(ovladac->window(), QPoint(0, 0)), ovladac->size());
}

// The part of the window's picture that the control covers, next to the
// control's own picture, both cut to what the window shows.
QPair<QImage, QImage> vOkneASamotny(const QImage& okno, QWidget* ovladac)
{
    // Clipping to the window picture keeps copy() inside it. The control's own picture is then cut
    // from its top-left to the same size, so the pair compares directly.
    const QRect misto = vOkne(ovladac).intersected(okno.rect());
    const QImage samotny = ovladac->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return { okno.copy(misto), samotny.copy(QRect(QPoint(0, 0), misto.size())) };
}

// Searches entries 1 to 15 of hlaskyRychle(), skipping entry 0, and returns the index counted from
// the start. On a tie max_element keeps the first, so if entries 4 and 9 share the greatest length
// the result is 4.
int nejdelsiHlaska()
{
    const serpentik::Thlasky& hlasky = serpentik::hlaskyRychle();
    return int(std::max_element(hlasky.begin() + 1, hlasky.begin() + 16,
                   [](const QString& a, const QString& b) { return a.size() < b.size(); })
        - hlasky.begin());
}

} // namespace

class TestTmavyMotiv : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void citelnost_data();
    void citelnost();
    void menuMaBarvyMenu();
    void hlaskaPodDalsimiSloupci();

private:
    // Stores the readability of the control's area in the window picture under the given name,
    // replacing any earlier entry with that name.
    void zmer(const QString& nazev, const QImage& okno, const QWidget* ovladac);

    ProstrediHry m_hra;
    // Keyed by the names citelnost_data uses as row tags.
    QHash<QString, vzhled::Ctenost> m_ctenost;
    QImage m_hlavni;
    QImage m_tabule;
    QRect m_menu;
    // The crash-message row of the board: where the message and the three labels placed after it
    // stand, each later label's window picture paired with its own picture, and the message's own
    // picture.
    struct Radek {
        QRect hlaska, prumer, rychlost, cas;
        QPair<QImage, QImage> prumerVOkne, rychlostVOkne, casVOkne;
        QImage hlaskaSamotna;
    } m_radek;
};

void TestTmavyMotiv::zmer(const QString& nazev, const QImage& okno, const QWidget* ovladac)
{
    m_ctenost.insert(nazev, vzhled::ctenost(okno, vOkne(ovladac)));
}

void TestTmavyMotiv::initTestCase()
{
    m_hra.priprav(beznaSinSlavy(), [] { QApplication::setPalette(vzhled::tmavaPaleta()); });
    nastavHrace({ QStringLiteral("Ada") });
    nastavZatacky(3);
    // Preset so the OK click in the scenario submits 150.
    Form5->SpinEdit1->nastavHodnotu(150);

    // r = 100 m, flat, f = 0.30: vmax 61.76 km/h, so 150 km/h crashes as too
    // fast with the longest message.
    Losovani losovani;
    // Fixes the single drawn curve and forces the longest message, so the board's message is long
    // enough to reach the later columns.
    losovani.zatacka(100, 0, 30).hlaska(nejdelsiHlaska());
    ModalniScenar scenar;
    scenar
        .potom(Form5,
            [this](platforma::Formular&) {
                // The main window is captured while the speed prompt is open; the menu bar's
                // rectangle is kept for menuMaBarvyMenu.
                m_hlavni = obraz(Form1);
                m_menu = Form1->menu()->geometry();
                for (auto [nazev, popisek] : { QPair<QString, Popisek*> { "main: Zatáčka č.", Form1->Label1 },
                         { "main: curve number", Form1->cisloZ }, { "main: r =", Form1->Label3 },
                         { "main: radius", Form1->polomer }, { "main: friction", Form1->soucinitel },
                         { "main: bank angle", Form1->uhelS }, { "main: degree sign", Form1->Label6 } })
                    zmer(nazev, m_hlavni, popisek);
                const QImage rychlost = obraz(Form5);
                zmer("speed: player", rychlost, Form5->player);
                zmer("speed: prompt", rychlost, Form5->Label1);
                zmer("speed: field", rychlost, Form5->SpinEdit1);
                zmer("speed: OK", rychlost, Form5->OK);
                Form5->OK->click();
            })
        .potom(Form6,
            [this](platforma::Formular&) {
                m_tabule = obraz(Form6);
                for (auto [nazev, ovladac] : { QPair<QString, QWidget*> { "board: header", Form6->stav },
                         { "board: Jméno", Form6->Label16 }, { "board: Rychlost", Form6->Label19 },
                         { "board: Čas v zatáčce", Form6->Label18 }, { "board: place 1", Form6->Label1 },
                         { "board: maximum", Form6->MaxV }, { "board: name", Form6->popisky[0][1] },
                         { "board: crash message", Form6->popisky[1][1] },
                         { "board: average", Form6->popisky[6][1] }, { "board: speed", Form6->popisky[2][1] },
                         { "board: OK", Form6->Button1 } })
                    zmer(nazev, m_tabule, ovladac);
                // Group 1 entry 1 holds the crash message; groups 6, 2 and 3 hold the average,
                // speed and time of the same player.
                Popisek* hlaska = Form6->popisky[1][1];
                Popisek* prumer = Form6->popisky[6][1];
                Popisek* rychlost = Form6->popisky[2][1];
                Popisek* cas = Form6->popisky[3][1];
                m_radek = { vOkne(hlaska), vOkne(prumer), vOkne(rychlost), vOkne(cas),
                    vOkneASamotny(m_tabule, prumer), vOkneASamotny(m_tabule, rychlost),
                    vOkneASamotny(m_tabule, cas),
                    hlaska->grab().toImage().convertToFormat(QImage::Format_RGB32) };
                // Everything hlaskaPodDalsimiSloupci needs is copied before this click closes the
                // board.
                Form6->Button1->click();
            })
        .potom(Form7, zavriKrizkem())
        .potom(Form10, [this](platforma::Formular&) {
            const QImage top = obraz(Form10);
            zmer("TOP 10: title", top, Form10->Label12);
            zmer("TOP 10: Jméno", top, Form10->Label16);
            zmer("TOP 10: rank 1", top, Form10->Label1);
            zmer("TOP 10: name 1", top, Form10->popisky[Form10->skupinaJmen][1]);
            zmer("TOP 10: value 1", top, Form10->popisky[Form10->skupinaHodnot][1]);
            zmer("TOP 10: OK", top, Form10->Button1);
            Form10->Button1->click();
        });
    // A new game runs through the first three scenario steps; the TOP 10 table is then opened from
    // the menu for the last step.
    Form1->Nov1->trigger();
    Form1->Nejlepvsledky1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    // Any error the environment collected during the round fails the whole case here.
    QVERIFY(m_hra.chyby.isEmpty());
}

void TestTmavyMotiv::citelnost_data()
{
    QTest::addColumn<QColor>("pozadi"); // invalid: a control drawn by the style
    const QColor tooltip = platforma::klasickaPaleta().color(QPalette::ToolTipBase);
    // Each row tag names a control measured in initTestCase, paired with the background it must
    // keep. The three OK buttons get an invalid colour.
    const QList<QPair<const char*, QColor>> radky = {
        { "main: Zatáčka č.", zluta },
        { "main: curve number", zluta },
        { "main: r =", nebeskaModr },
        { "main: radius", nebeskaModr },
        { "main: friction", nebeskaModr },
        { "main: bank angle", nebeskaModr },
        { "main: degree sign", nebeskaModr },
        { "board: header", limetova },
        { "board: Jméno", plocha() },
        { "board: Rychlost", tooltip },
        { "board: Čas v zatáčce", plocha() },
        { "board: place 1", plocha() },
        { "board: maximum", cervena },
        { "board: name", plocha() },
        { "board: crash message", QColor(255, 0, 255) },
        { "board: average", olivova },
        { "board: speed", plocha() },
        { "board: OK", QColor() },
        { "speed: player", cervena },
        { "speed: prompt", plocha() },
        { "speed: field", bila },
        { "speed: OK", QColor() },
        { "TOP 10: title", zluta },
        { "TOP 10: Jméno", zluta },
        { "TOP 10: rank 1", zluta },
        { "TOP 10: name 1", zluta },
        { "TOP 10: value 1", zluta },
        { "TOP 10: OK", QColor() },
    };
    for (const auto& [nazev, pozadi] : radky)
        QTest::addRow("%s", nazev) << pozadi;
}

void TestTmavyMotiv::citelnost()
{
    QFETCH(QColor, pozadi);
    const QString nazev = QString::fromUtf8(QTest::currentDataTag());
    // A tag without a measurement means initTestCase never reached that control or its name is
    // spelt differently there.
    QVERIFY2(m_ctenost.contains(nazev), "the control was not measured");
    const vzhled::Ctenost ctenost = m_ctenost.value(nazev);
    vzhled::overCitelnost(ctenost, pozadi);
}

void TestTmavyMotiv::menuMaBarvyMenu()
{
    // Measured on the main window's picture, since the menu bar is part of it.
    const vzhled::Ctenost menu = vzhled::ctenost(m_hlavni, m_menu);
    QCOMPARE(menu.pozadi, plocha());
    QVERIFY(menu.kontrast >= vzhled::citelne);
}

void TestTmavyMotiv::hlaskaPodDalsimiSloupci()
{
    const Radek& r = m_radek;
    // The message runs on under the speed column.
    QVERIFY2(r.hlaska.right() > r.rychlost.left(), "the message is not long enough to test anything");
    // The average label must start left of the speed label, because the cut checked below ends at
    // the average's left edge.
    QVERIFY(r.prumer.left() < r.rychlost.left());
    // Within the average, speed and time labels only their own pictures
    // show: no letter of the message among their digits.
    QCOMPARE(r.prumerVOkne.first, r.prumerVOkne.second);
    QCOMPARE(r.rychlostVOkne.first, r.rychlostVOkne.second);
    QCOMPARE(r.casVOkne.first, r.casVOkne.second);
    // The message shows untouched up to the next label and is cut there.
    const QRect doDalsiho(r.hlaska.topLeft(), QSize(r.prumer.left() - r.hlaska.left(), r.hlaska.height()));
    QCOMPARE(m_tabule.copy(doDalsiho), r.hlaskaSamotna.copy(QRect(QPoint(0, 0), doDalsiho.size())));
    // Inside the average label the board must differ from the message's own picture at that spot,
    // shifted into the message's coordinates, so the message is really covered there.
    QVERIFY(m_tabule.copy(r.prumer) != r.hlaskaSamotna.copy(r.prumer.translated(-r.hlaska.topLeft())));
}

QTEST_MAIN(TestTmavyMotiv)
#include "test_tmavy_motiv.moc"
