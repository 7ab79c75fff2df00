// SPDX-License-Identifier: MIT
// "Nastavení → Pro projektor": the menu item shows the state read at the
// start and saves each change at once; the worked solution opens at 100 %
// of its own zoom either way (the projector's factor enlarges the whole
// program, zvetseni.h) and zooms with Ctrl++, Ctrl+- and Ctrl+0; and
// on a real board every text then has a contrast of at least 4.5 : 1
// (WCAG 2, worked out here from the colours the labels paint with), where
// without it the board is the very picture it always was.

#include "Unit10.h"
#include "Unit14.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit7.h"
#include "nabidkazvetseni.h"
#include "nastaveniprojektoru.h"
#include "obrazovka.h"
#include "prepnutiprojektoru.h"
#include "priblizeni.h"
#include "prostredihry.h"
#include "reseni.h"
#include "rozvrzeni.h"
#include "vypocet.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <cmath>

using namespace testhry;
using platforma::NastaveniProjektoru;

namespace {

// WCAG 2 relative luminance: sRGB channels made linear, then weighted.
double jas(const QColor& barva)
{
    const auto linearni = [](int slozka) {
        const double c = slozka / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linearni(barva.red()) + 0.7152 * linearni(barva.green())
        + 0.0722 * linearni(barva.blue());
}

double kontrast(const QColor& a, const QColor& b)
{
    const double ja = jas(a);
    const double jb = jas(b);
    return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

const QColor kastanova(128, 0, 0);

// A text of the board and what it is painted with.
struct TextTabule {
    QString popis;
    QWidget* ovladac;
    QColor text;
    QColor pozadi;
};

// Every text showing on the board, with the colours of the group it paints
// with now and, for the check, of both groups a window can be in.
QList<TextTabule> textyTabule()
{
    QList<TextTabule> texty;
    for (QLabel* popisek : Form6->klient()->findChildren<QLabel*>()) {
        if (!popisek->isVisible() || popisek->text().isEmpty())
            continue;
        for (QPalette::ColorGroup skupina : { QPalette::Active, QPalette::Inactive }) {
            const QPalette& p = popisek->palette();
            texty.append({ QStringLiteral("label \"%1\" at %2,%3")
                               .arg(popisek->text())
                               .arg(popisek->x())
                               .arg(popisek->y()),
                popisek, p.color(skupina, popisek->foregroundRole()),
                p.color(skupina, popisek->backgroundRole()) });
        }
    }
    for (QPushButton* tlacitko : Form6->klient()->findChildren<QPushButton*>()) {
        const QPalette& p = tlacitko->palette();
        texty.append({ QStringLiteral("button \"%1\"").arg(tlacitko->text()), tlacitko,
            p.color(QPalette::ButtonText), p.color(QPalette::Button) });
    }
    return texty;
}

// The pixel of a label's picture that stands out most from its background
// (the label's top-left pixel, which no glyph reaches): the core of its
// letters, as the label really painted them.
QColor nejvyraznejsiPixel(QWidget* popisek)
{
    const QImage obraz = popisek->grab().toImage();
    const QColor pozadi = obraz.pixelColor(0, 0);
    QColor nej = pozadi;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (kontrast(obraz.pixelColor(x, y), pozadi) > kontrast(nej, pozadi))
                nej = obraz.pixelColor(x, y);
    return nej;
}

QImage obrazTabule() { return Form6->grab().toImage(); }

} // namespace

class TestProjektor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void kontrastniPomer_data();
    void kontrastniPomer();
    void polozkaNaStartu();
    void prepnuti_data();
    void prepnuti();
    void vypocet_data();
    void vypocet();
    void kontrastTabule_data();
    void kontrastTabule();
    void oknaPriPromitani_data();
    void oknaPriPromitani();
    void nabidkaZvetseni_data();
    void nabidkaZvetseni();

private:
    // Checks the board's texts for the setting as it is now; returns the
    // labels on maroon.
    QList<QWidget*> overTexty(bool projektor, const QString& kde);

    ProstrediHry m_hra;
    QTemporaryDir m_konfigurace;
    QString m_soubor;
};

void TestProjektor::initTestCase()
{
    QVERIFY(m_konfigurace.isValid());
    m_soubor = m_konfigurace.filePath(QStringLiteral("serpentik/serpentik.ini"));
    // The previous run left the setting on.
    QVERIFY(QDir(m_konfigurace.path()).mkdir(QStringLiteral("serpentik")));
    zapisSoubor(m_soubor, "[General]\nprojektor=true\n");
    m_hra.priprav(beznaSinSlavy(), [this] { NastaveniProjektoru::programu().nacti(m_soubor); });
}

void TestProjektor::init()
{
    m_hra.chyby.clear();
    serpentik::SinSlavy sin { Form1->zavod.jmenaHs(), Form1->zavod.vysledkyHs() };
    sin.vysledky[1] = 5.0;
    sin.vysledky[10] = 5.6;
    Form1->zavod.nastavSinSlavy(sin);
}

void TestProjektor::kontrastniPomer_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("pomer");
    // Published figures of the formula.
    QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::addRow("black on maroon") << QColor(Qt::black) << kastanova << 1.92;
    QTest::addRow("white on maroon") << QColor(Qt::white) << kastanova << 10.95;
    QTest::addRow("black on olive") << QColor(Qt::black) << QColor(128, 128, 0) << 5.00;
    QTest::addRow("black on fuchsia") << QColor(Qt::black) << QColor(255, 0, 255) << 6.70;
    QTest::addRow("black on yellow") << QColor(Qt::black) << QColor(255, 255, 0) << 19.56;
}

void TestProjektor::kontrastniPomer()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, pomer);
    QVERIFY2(std::abs(kontrast(a, b) - pomer) < 0.01, qPrintable(QString::number(kontrast(a, b))));
}

void TestProjektor::polozkaNaStartu()
{
    QCOMPARE(Form1->Proprojektor1->text(), QStringLiteral("Pro projektor"));
    QVERIFY(Form1->Nastaven1->actions().contains(Form1->Proprojektor1));
    QVERIFY(Form1->Proprojektor1->isCheckable());
    // As the file of the previous run says.
    QVERIFY(Form1->Proprojektor1->isChecked());
    QVERIFY(NastaveniProjektoru::programu().zapnuto());
}

void TestProjektor::prepnuti_data()
{
    QTest::addColumn<bool>("predtim");
    QTest::addRow("on, switched off") << true;
    QTest::addRow("off, switched on") << false;
}

void TestProjektor::prepnuti()
{
    QFETCH(bool, predtim);
    NastaveniProjektoru::programu().nastav(predtim);
    overPrepnutiProjektoru(*Form1->Proprojektor1, m_soubor, predtim);
}

void TestProjektor::vypocet_data()
{
    QTest::addColumn<bool>("projektor");
    QTest::addColumn<QString>("klavesy"); // + - 0 with Ctrl; "|" closes and opens again
    // px of the 24 px text and the 16 px button, worked out by hand.
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("tlacitko");
    QTest::addRow("off") << false << "" << 24 << 16;
    QTest::addRow("off, Ctrl++") << false << "+" << 26 << 18;
    QTest::addRow("off, Ctrl++ three times") << false << "+++" << 36 << 24;
    QTest::addRow("off, Ctrl+- three times") << false << "---" << 17 << 11;
    QTest::addRow("off, Ctrl++ twice, Ctrl+0") << false << "++0" << 24 << 16;
    QTest::addRow("off, Ctrl++, opened again") << false << "+|" << 26 << 18;
    QTest::addRow("on") << true << "" << 24 << 16;
    QTest::addRow("on, Ctrl++") << true << "+" << 26 << 18;
    QTest::addRow("on, Ctrl++ four times") << true << "++++" << 42 << 28;
    QTest::addRow("on, Ctrl+- twice") << true << "--" << 19 << 13;
    QTest::addRow("on, Ctrl+-, Ctrl+0") << true << "-0" << 24 << 16;
}

void TestProjektor::vypocet()
{
    QFETCH(bool, projektor);
    QFETCH(QString, klavesy);
    QFETCH(int, text);
    QFETCH(int, tlacitko);
    const QString html = QStringLiteral("<p>v<sub>max</sub> = 61,7 km/h</p>");
    const auto zavri = [](platforma::Formular&) { Form14->Button1->click(); };
    {
        // An opening with the other setting first, so that this row's
        // opening starts from the size the setting gives.
        NastaveniProjektoru::programu().nastav(!projektor);
        ModalniScenar scenar;
        scenar.potom(oknaHry().vypocet, zavri);
        oknaHry().vypocet->naplnAZobraz(html);
        overScenar(scenar);
    }
    NastaveniProjektoru::programu().nastav(projektor);
    const QStringList otevreni = klavesy.split(QLatin1Char('|'));
    ModalniScenar scenar;
    int pismoTextu = 0;
    int pismoDokumentu = 0;
    int pismoTlacitka = 0;
    for (int i = 0; i < otevreni.size(); ++i) {
        scenar.potom(oknaHry().vypocet, [&, i](platforma::Formular&) {
            for (QChar k : otevreni[i]) {
                // Keys go to the text, which has the focus.
                QTest::keyClick(Form14->Memo1,
                    k == QLatin1Char('+')       ? Qt::Key_Plus
                        : k == QLatin1Char('-') ? Qt::Key_Minus
                                                : Qt::Key_0,
                    Qt::ControlModifier);
            }
            pismoTextu = Form14->Memo1->font().pixelSize();
            pismoDokumentu = Form14->Memo1->document()->defaultFont().pixelSize();
            pismoTlacitka = Form14->Button1->font().pixelSize();
            Form14->Button1->click();
        });
    }
    for (int i = 0; i < otevreni.size(); ++i)
        oknaHry().vypocet->naplnAZobraz(html);
    overScenar(scenar);
    QCOMPARE(pismoTextu, text);
    QCOMPARE(pismoDokumentu, text);
    QCOMPARE(pismoTlacitka, tlacitko);
}

QList<QWidget*> TestProjektor::overTexty(bool projektor, const QString& kde)
{
    QList<QWidget*> naKastanove;
    QList<QWidget*> slabe; // texts below 4.5 : 1
    QStringList nalezy;
    for (const TextTabule& t : textyTabule()) {
        const double pomer = kontrast(t.text, t.pozadi);
        if (t.pozadi == kastanova && !naKastanove.contains(t.ovladac))
            naKastanove << t.ovladac;
        if (pomer < 4.5 && !slabe.contains(t.ovladac)) {
            slabe << t.ovladac;
            nalezy << QStringLiteral("%1: %2 on %3, %4 : 1")
                          .arg(t.popis, t.text.name(), t.pozadi.name())
                          .arg(pomer, 0, 'f', 2);
        }
        // Without the setting the board keeps its black text everywhere.
        if (!projektor && t.text != QColor(Qt::black))
            nalezy << t.popis + QStringLiteral(" is not black");
    }
    // With the setting no text falls short; without it only the maroon
    // averages do, black on maroon at 1.9 : 1, as the board always was.
    const QList<QWidget*> ocekavaneSlabe = projektor ? QList<QWidget*> {} : naKastanove;
    if (slabe != ocekavaneSlabe || nalezy.size() != slabe.size())
        QTest::qFail(
            qPrintable(kde + QStringLiteral(": ") + nalezy.join(QStringLiteral("; "))), __FILE__, __LINE__);
    // The letters of the maroon averages as really painted.
    const QColor barvaPisma = projektor ? QColor(Qt::white) : QColor(Qt::black);
    for (QWidget* prumer : naKastanove) {
        const QColor pixel = nejvyraznejsiPixel(prumer);
        if (pixel != barvaPisma)
            QTest::qFail(qPrintable(kde + QStringLiteral(": a maroon average painted ") + pixel.name()),
                __FILE__, __LINE__);
    }
    return naKastanove;
}

void TestProjektor::kontrastTabule_data()
{
    QTest::addColumn<bool>("projektor"); // when the boards are filled
    QTest::addRow("filled with the setting off") << false;
    QTest::addRow("filled with the setting on") << true;
}

void TestProjektor::kontrastTabule()
{
    QFETCH(bool, projektor);
    // No colour left from an earlier board, which the setting's change
    // below would recolour before the boards fill.
    for (platforma::Popisek* prumer : Form6->popisky[6])
        if (prumer)
            prumer->zrusBarvu();
    NastaveniProjektoru::programu().nastav(projektor);
    nastavHrace({ QStringLiteral("Anna"), QStringLiteral("Bára"), QStringLiteral("Cyril") });
    nastavZatacky(2);
    int tabuli = 0;
    int naKastanove = 0;
    const auto kontrola = [&] {
        const QString kde = QStringLiteral("board %1").arg(++tabuli);
        const QImage vyplnena = obrazTabule();
        const QList<QWidget*> prumery = overTexty(projektor, kde);
        naKastanove += int(prumery.size());
        // The other state, as the board follows the setting.
        NastaveniProjektoru::programu().nastav(!projektor);
        const QImage jina = obrazTabule();
        overTexty(!projektor, kde + QStringLiteral(", setting switched"));
        // What changes lies within the maroon averages.
        QRegion zmeny;
        for (QWidget* prumer : prumery)
            zmeny += QRect(prumer->mapTo(Form6, QPoint(0, 0)), prumer->size());
        QStringList mimo;
        for (int y = 0; y < vyplnena.height() && mimo.isEmpty(); ++y)
            for (int x = 0; x < vyplnena.width() && mimo.isEmpty(); ++x)
                if (vyplnena.pixel(x, y) != jina.pixel(x, y) && !zmeny.contains(QPoint(x, y)))
                    mimo << QStringLiteral("%1,%2").arg(x).arg(y);
        QVERIFY2(mimo.isEmpty(), qPrintable(kde + QStringLiteral(": pixel changed at ") + mimo.join(',')));
        QVERIFY(vyplnena != jina);
        // And back: the very same picture.
        NastaveniProjektoru::programu().nastav(projektor);
        QVERIFY(obrazTabule() == vyplnena);
    };
    // Both curves r = 100 m, flat, f = 0.30: averages on yellow, maroon and
    // olive, and a crash message on fuchsia.
    Losovani losovani;
    losovani.zatacka(100, 0, 30).zatacka(100, 0, 30).hlaska(4);
    ModalniScenar scenar;
    scenar.potom(Form5, rychlosti({ 60, 55, 50 }))
        .potom(Form6, tabule(kontrola))
        .potom(Form5, rychlosti({ 61, 62, 58 }))
        .potom(Form6, tabule(kontrola))
        .potom(Form10, [](platforma::Formular&) { Form10->Button1->click(); })
        .potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    // Both boards had a maroon average (Bára's 5.33, then Cyril's 5.46).
    QCOMPARE(naKastanove, 2);
    QVERIFY(m_hra.chyby.isEmpty());
}

QTEST_MAIN(TestProjektor)
// The new windows open at 100 % of their own zoom with the setting on, and
// zoom from there; their controls still fit then.
void TestProjektor::oknaPriPromitani_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<int>("procent"); // Ctrl++ pressed until the zoom is this
    for (const char* okno : { "Výpočet zatáčky", "Zadané zatáčky", "Průběh závodu" }) {
        for (int procent : { 100, 150, 200 })
            QTest::addRow("%s at %d %%", okno, procent) << okno << procent;
    }
}

void TestProjektor::oknaPriPromitani()
{
    QFETCH(QString, okno);
    QFETCH(int, procent);
    NastaveniProjektoru::programu().nastav(false);
    NastaveniProjektoru::programu().nastav(true);
    platforma::Formular* formular = okno == QStringLiteral("Výpočet zatáčky")
        ? static_cast<platforma::Formular*>(oknaHry().vypocet.ziskej())
        : okno == QStringLiteral("Zadané zatáčky")
        ? static_cast<platforma::Formular*>(oknaHry().zadani.ziskej())
        : static_cast<platforma::Formular*>(oknaHry().prubehZavodu.ziskej());
    int priOtevreni = 0;
    int priblizeni = 0;
    QStringList chyby;
    ModalniScenar scenar;
    scenar.potom(formular, [&](platforma::Formular& f) {
        priOtevreni = platforma::priblizeni(f);
        for (int i = 0; i < 10 && platforma::priblizeni(f) < procent; ++i)
            QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents();
        priblizeni = platforma::priblizeni(f);
        chyby = rozvrzeni::coNeseDoOkna(*f.klient());
        if (formular == Form16)
            chyby << rozvrzeni::coNeseDoTabulky(*Form16->Tabulka);
        else if (formular == Form15)
            chyby << rozvrzeni::coNeseDoPole(*Form15->Memo1, 8);
        // The next row opens at 100 % again.
        QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
        f.Close();
    });
    if (formular == Form14) {
        const serpentik::ReseniZatacky reseni
            = serpentik::vyresZatacku(serpentik::zatackaZHodnot(260, 20, 32));
        oknaHry().vypocet->naplnAZobraz(reseni, serpentik::textVypoctu(reseni, 2, {}));
    } else if (formular == Form15) {
        Form1->Zadanzatky1->trigger();
    } else {
        oknaHry().prubehZavodu->naplnAZobraz();
    }
    overScenar(scenar);
    QCOMPARE(priOtevreni, 100);
    QCOMPARE(priblizeni, procent);
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral("; "))));
    NastaveniProjektoru::programu().nastav(false);
}

// "Zvětšení pro projektor": the steps, checked as chosen and saved for the
// next start; "Podle obrazovky" takes the largest step at which the main
// window fits the work area (worked out here from the window's frame); the
// last item tells that the factor comes with the next start.
void TestProjektor::nabidkaZvetseni_data()
{
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<QSize>("plocha"); // the screen's work area
    QTest::addRow("175 %%") << "175 %" << QSize(1920, 1040);
    QTest::addRow("125 %%") << "125 %" << QSize(1920, 1040);
    QTest::addRow("by a full HD screen") << "Podle obrazovky" << QSize(1920, 1040);
    QTest::addRow("by a school laptop's screen") << "Podle obrazovky" << QSize(1366, 728);
    QTest::addRow("by a 4K screen") << "Podle obrazovky" << QSize(3840, 2120);
}

void TestProjektor::nabidkaZvetseni()
{
    QFETCH(QString, polozka);
    QFETCH(QSize, plocha);
    NastaveniProjektoru& nastaveni = NastaveniProjektoru::programu();
    nastaveni.nastav(false);
    nastaveni.zvol(150);
    platforma::nastavDostupnouPlochu(QRect(QPoint(0, 0), plocha));
    const QMenu* nabidka = Form1->Zvetseni1->menu();
    QVERIFY(nabidka);
    QStringList texty;
    QAction* zvolena = nullptr;
    QAction* zprava = nullptr;
    for (QAction* a : nabidka->actions()) {
        texty << a->text();
        if (a->text() == polozka)
            zvolena = a;
        if (a->text() == platforma::textPoSpusteni())
            zprava = a;
    }
    QCOMPARE(texty,
        QStringList({ "Podle obrazovky", "125 %", "150 %", "175 %", "200 %", "",
            "Projeví se po novém spuštění programu." }));
    QVERIFY(zvolena && zprava);
    QVERIFY(!zprava->isEnabled());
    // Off, the program runs as it was started.
    QVERIFY(!zprava->isVisible());
    Form1->Proprojektor1->trigger();
    QVERIFY(zprava->isVisible());
    zvolena->trigger();
    QVERIFY(zvolena->isChecked());
    int ocekavane = polozka.section(QLatin1Char(' '), 0, 0).toInt();
    if (ocekavane == 0) {
        const QSize ram = Form1->frameGeometry().size();
        ocekavane = 125;
        for (int procent : { 150, 175, 200 }) {
            if (ram.width() * procent <= plocha.width() * 100
                && ram.height() * procent <= plocha.height() * 100)
                ocekavane = procent;
        }
    }
    QCOMPARE(nastaveni.zvetseni(), ocekavane);
    NastaveniProjektoru dalsiStart;
    dalsiStart.nacti(m_soubor);
    QCOMPARE(dalsiStart.zvetseni(), ocekavane);
    Form1->Proprojektor1->trigger();
    QVERIFY(!zprava->isVisible());
    platforma::nastavDostupnouPlochu({});
    nastaveni.zvol(0);
}

#include "test_projektor.moc"
