// SPDX-License-Identifier: MIT
// The "TOP 10" window: its fixed contents, the twenty row labels filled from
// the hall of fame, OK and the close box, and showings repeated without
// labels piling up.

#include "Unit1.h"
#include "Unit10.h"
#include "cisla.h"
#include "oknahry.h"
#include "ovladace.h"

#include <QtTest>

using platforma::Formular;
using platforma::Popisek;

namespace {

// Tests the TOP 10 window against a hall of fame that init restores before every test. It covers
// the fixed labels with their fonts and places, the window's size and colour, and the twenty row
// labels that a showing fills with names and values. zobrazAPotvrd opens the window from the main
// menu through a modal scenario, runs a check while it is open and clicks OK. Later showings must
// reuse the same labels, so the window holds 13 fixed labels plus 20 row labels each time. The
// closing tests tell OK, which empties the rows, from the close box, which leaves them filled.
// These two groups index Form10->popisky for names and values.
constexpr int skupinaJmen = 4;
constexpr int skupinaHodnot = 5;
// Label1 to Label12 and Label16, the thirteen fixed labels checked in pevnyObsah.
constexpr int pevnychPopisku = 13;

struct Zapis {
    QString jmeno;
    double hodnota;
    QString popisek; // the value's caption, "," standing for the separator
};

// Names with spaces, Czech letters and an empty one; values with and without
// decimals.
const Zapis pripravenaSin[11] = {
    {},
    { QStringLiteral("Žluťoučký kůň"), 0.5, QStringLiteral("0,5") },
    { QStringLiteral("Ema"), 4.75, QStringLiteral("4,75") },
    { QStringLiteral("  dvě  mezery "), 5, QStringLiteral("5") },
    { QString(), 7.05, QStringLiteral("7,05") },
    { QStringLiteral("Filip"), 12.35, QStringLiteral("12,35") },
    { QStringLiteral("Gita"), 33.33, QStringLiteral("33,33") },
    { QStringLiteral("Hugo"), 100, QStringLiteral("100") },
    { QStringLiteral("Ivana Š."), 123.45, QStringLiteral("123,45") },
    { QStringLiteral("Jakub"), 999.99, QStringLiteral("999,99") },
    { QStringLiteral("Klára"), 10000, QStringLiteral("10000") },
};

// The separator the tests expect: the system's, given by the test's
// environment so that the Czech run checks for a comma.
QChar oddelovac()
{
    // An unset or empty variable means '.'; otherwise only its first byte counts.
    const QByteArray ocekavany = qgetenv("OCEKAVANY_ODDELOVAC");
    return ocekavany.isEmpty() ? QLatin1Char('.') : QChar::fromLatin1(ocekavany.at(0));
}

// Replaces every comma, so "4,75" becomes "4.75" when the expected separator is a dot.
QString sOddelovacem(QString text) { return text.replace(QLatin1Char(','), oddelovac()); }

void nastavSin()
{
    // Starts from the race's current hall of fame and overwrites ranks 1 to 10, leaving entry 0 as
    // it was.
    serpentik::SinSlavy sin { Form1->zavod.jmenaHs(), Form1->zavod.vysledkyHs() };
    for (int i = 1; i <= 10; ++i) {
        sin.jmena[i] = pripravenaSin[i].jmeno;
        sin.vysledky[i] = pripravenaSin[i].hodnota;
    }
    Form1->zavod.nastavSinSlavy(sin);
}

Popisek* radek(int skupina, int i) { return Form10->popisky[skupina][i]; }

QStringList texty()
{
    QStringList vysledek;
    for (int i = 1; i <= 10; ++i) {
        for (int skupina : { skupinaJmen, skupinaHodnot })
            vysledek << (radek(skupina, i) ? radek(skupina, i)->text() : QStringLiteral("<none>"));
    }
    return vysledek;
}

// The rank numbers "1" .. "10".
QList<Popisek*> cislaPoradi()
{
    return { Form10->Label1, Form10->Label2, Form10->Label3, Form10->Label4, Form10->Label5, Form10->Label6,
        Form10->Label7, Form10->Label8, Form10->Label9, Form10->Label10 };
}

// Counts every QLabel below the window at any depth, fixed and row labels alike.
int popiskuNaOkne() { return int(Form10->findChildren<QLabel*>().size()); }

// Shows the table; `vOkne` runs while it is open, then OK is clicked.
void zobrazAPotvrd(const std::function<void()>& vOkne = {})
{
    ModalniScenar scenar;
    // Capturing vOkne by reference holds because the showing and its check both end before this
    // function returns.
    scenar.potom(Form10, [&](Formular&) {
        // A failing QVERIFY in vOkne returns only from vOkne, so OK is still clicked and the modal
        // window does not stay open.
        if (vOkne)
            vOkne();
        Form10->Button1->click();
    });
    Form1->Nejlepvsledky1->trigger();
    overScenar(scenar);
}

} // namespace

class TestTop10 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pevnyObsah_data();
    void pevnyObsah();
    void okno();
    void radky_data();
    void radky();
    void okVyprazdniRadky();
    void opakovaneZobrazeni();
    void zaviraciPolickoNechaPopisky();

private:
    OknaHry m_hra;
};

void TestTop10::initTestCase() { m_hra.vytvor(); }

void TestTop10::init() { nastavSin(); }

void TestTop10::cleanupTestCase()
{
    QVERIFY2(m_hra.chyby.isEmpty(), qPrintable(m_hra.chyby.join(QLatin1Char('\n'))));
}

void TestTop10::pevnyObsah_data()
{
    QTest::addColumn<Popisek*>("popisek");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("poloha");
    QTest::addColumn<int>("vyska");
    QTest::addColumn<bool>("tucne");
    QTest::addColumn<bool>("kurziva");
    QTest::addRow("title") << Form10->Label12 << "Nejlepší výsledky" << QPoint(128, 8) << 16 << true << false;
    QTest::addRow("name column") << Form10->Label16 << "Jméno" << QPoint(48, 40) << 13 << false << true;
    QTest::addRow("value column") << Form10->Label11 << "Průměr včetně koeficientu" << QPoint(248, 40) << 13
                                  << false << true;
    // Rank labels stand 32 pixels apart from y 64, so rank 1 is at 64 and rank 10 at 352.
    for (int r = 1; r <= 10; ++r) {
        QTest::addRow("rank %d", r) << cislaPoradi()[r - 1] << QString::number(r)
                                    << QPoint(16, 64 + 32 * (r - 1)) << 16 << false << false;
    }
}

void TestTop10::pevnyObsah()
{
    QFETCH(Popisek*, popisek);
    QFETCH(QString, text);
    QFETCH(QPoint, poloha);
    QFETCH(int, vyska);
    QFETCH(bool, tucne);
    QFETCH(bool, kurziva);
    QCOMPARE(popisek->parentWidget(), Form10->klient());
    QCOMPARE(popisek->text(), text);
    QCOMPARE(popisek->pos(), poloha);
    QCOMPARE(popisek->font().pixelSize(), vyska);
    QCOMPARE(popisek->font().bold(), tucne);
    QCOMPARE(popisek->font().italic(), kurziva);
}

void TestTop10::okno()
{
    QCOMPARE(Form10->windowTitle(), QStringLiteral("TOP 10"));
    QCOMPARE(Form10->pos(), QPoint(272, 92));
    QCOMPARE(Form10->vnejsiVelikost(), QSize(434, 611));
    QCOMPARE(Form10->barva(), QColor(255, 255, 0));
    // Different minimum and maximum sizes leave the window resizable.
    QVERIFY(Form10->minimumSize() != Form10->maximumSize());
    QCOMPARE(Form10->Button1->text(), QStringLiteral("OK"));
    QCOMPARE(Form10->Button1->geometry(), QRect(152, 544, 89, 33));
    // Shown modally with OK focused, so Enter closes it.
    bool fokusNaOK = false;
    bool modalni = false;
    zobrazAPotvrd([&] {
        fokusNaOK = Form10->focusWidget() == Form10->Button1;
        modalni = Form10->windowModality() == Qt::ApplicationModal;
    });
    QVERIFY(fokusNaOK);
    QVERIFY(modalni);
    QVERIFY(!Form10->isVisible());
}

void TestTop10::radky_data()
{
    QTest::addColumn<int>("i");
    for (int i = 1; i <= 10; ++i)
        QTest::addRow("rank %d", i) << i;
}

void TestTop10::radky()
{
    QFETCH(int, i);
    QString jmeno;
    QString hodnota;
    zobrazAPotvrd([&] {
        Popisek* j = radek(skupinaJmen, i);
        Popisek* h = radek(skupinaHodnot, i);
        QVERIFY(j && h);
        jmeno = j->text();
        hodnota = h->text();
        for (Popisek* p : { j, h }) {
            QCOMPARE(p->parentWidget(), Form10->klient());
            QVERIFY(p->isVisible());
            // The window's font and its yellow behind the text.
            QCOMPARE(p->font().pixelSize(), 11);
            QVERIFY(!p->font().bold() && !p->font().italic());
            QVERIFY(!p->maBarvu());
            // On the row of its rank number.
            QCOMPARE(p->y(), 32 * i + 32);
            QCOMPARE(p->y(), cislaPoradi()[i - 1]->y());
        }
        QCOMPARE(j->x(), 48);
        QCOMPARE(h->x(), 248);
    });
    // Compared only after OK has closed the window; the value carries the separator the
    // environment expects.
    QCOMPARE(jmeno, pripravenaSin[i].jmeno);
    QCOMPARE(hodnota, sOddelovacem(pripravenaSin[i].popisek));
}

void TestTop10::okVyprazdniRadky()
{
    zobrazAPotvrd();
    const int popisku = popiskuNaOkne();
    // After OK the 33 labels remain: the rows are emptied, not deleted.
    QCOMPARE(popisku, pevnychPopisku + 20);
    for (int i = 1; i <= 10; ++i) {
        for (int skupina : { skupinaJmen, skupinaHodnot }) {
            // Emptied, but still on the window.
            QVERIFY(radek(skupina, i));
            QCOMPARE(radek(skupina, i)->text(), QString());
            QCOMPARE(radek(skupina, i)->parentWidget(), Form10->klient());
        }
    }
    // The fixed labels are untouched.
    QCOMPARE(Form10->Label10->text(), QStringLiteral("10"));
    QCOMPARE(Form10->Label12->text(), QStringLiteral("Nejlepší výsledky"));
}

void TestTop10::opakovaneZobrazeni()
{
    QStringList prvni;
    QStringList druhe;
    zobrazAPotvrd([&] { prvni = texty(); });
    const int popisku = popiskuNaOkne();
    zobrazAPotvrd([&] { druhe = texty(); });
    // Two showings of the same hall of fame give the same twenty captions.
    QCOMPARE(druhe, prvni);
    QCOMPARE(prvni.at(2), pripravenaSin[2].jmeno);
    QCOMPARE(popiskuNaOkne(), popisku);
    // However often the table is shown, the same twenty labels serve.
    for (int n = 0; n < 200; ++n)
        zobrazAPotvrd();
    QCOMPARE(popiskuNaOkne(), pevnychPopisku + 20);
    // Nothing overlaps: the row labels of one showing stand at twenty
    // different places.
    QSet<QPoint> mista;
    // Every QLabel, fixed ones included, needs its own place; a row label created again over an
    // old one would share a position and drop the count below 33.
    for (QLabel* p : Form10->findChildren<QLabel*>())
        mista.insert(p->pos());
    QCOMPARE(int(mista.size()), pevnychPopisku + 20);
}

void TestTop10::zaviraciPolickoNechaPopisky()
{
    ModalniScenar scenar;
    scenar.potom(Form10, [](Formular& okno) { okno.close(); });
    Form1->Nejlepvsledky1->trigger();
    overScenar(scenar);
    QVERIFY(!Form10->isVisible());
    // The close box is no OK: the captions stay until the next showing.
    QCOMPARE(radek(skupinaJmen, 2)->text(), pripravenaSin[2].jmeno);
    QCOMPARE(radek(skupinaHodnot, 2)->text(), sOddelovacem(QStringLiteral("4,75")));
    const int popisku = popiskuNaOkne();

    // Only rank 2 changes, to show that the next showing rewrites the kept captions: 4.5 appears
    // as "4,5" with the expected separator, and the label count stays the same.
    serpentik::SinSlavy sin { Form1->zavod.jmenaHs(), Form1->zavod.vysledkyHs() };
    sin.jmena[2] = QStringLiteral("Nový");
    sin.vysledky[2] = 4.5;
    Form1->zavod.nastavSinSlavy(sin);
    QString jmeno;
    QString hodnota;
    zobrazAPotvrd([&] {
        jmeno = radek(skupinaJmen, 2)->text();
        hodnota = radek(skupinaHodnot, 2)->text();
    });
    QCOMPARE(jmeno, QStringLiteral("Nový"));
    QCOMPARE(hodnota, sOddelovacem(QStringLiteral("4,5")));
    QCOMPARE(popiskuNaOkne(), popisku);
}

QTEST_MAIN(TestTop10)
#include "test_top10.moc"
