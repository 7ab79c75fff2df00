// SPDX-License-Identifier: MIT
// "Výpočet" on the results board: it opens the worked solution of the curve
// just driven over the board, the solution closes back to the board, and
// the board's OK then goes on with the race as it always did. The window at
// the keyboard, and its units at every width it may be given.

#include "Unit14.h"
#include "Unit7.h"
#include "bodovani.h"
#include "prostredihry.h"
#include "reseni.h"
#include "vypocet.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <algorithm>

using namespace testhry;

namespace {

// The worked solution of a curve with fifteen players, long enough to
// scroll several pages.
QString dlouhyVypocet(int r, int stupne, int k)
{
    const serpentik::Zatacka z = serpentik::zatackaZHodnot(r, stupne, k);
    const serpentik::BezpecneRychlosti meze = serpentik::bezpecneRychlosti(z);
    QList<serpentik::JizdaHrace> jizdy;
    for (int i = 1; i <= 15; ++i) {
        const double v = 8.0 * i + 20;
        jizdy.append({ i % 4 == 0 ? QString() : QStringLiteral("Hráč číslo %1").arg(i), v,
            serpentik::vysledekZatacky(v, 1, meze), i });
    }
    return serpentik::textVypoctu(serpentik::vyresZatacku(z), 1, jizdy, QLatin1Char(','));
}

// Units split across two lines of the text as laid out now: "km/" at the
// end of one line and "h" at the start of the next, and the like.
QStringList roztrzeneJednotky(QTextDocument* dokument)
{
    static const QRegularExpression jednotka(QStringLiteral("(?:km|m²|m)/\\x{2060}?(?:h|s²|s)"));
    QStringList roztrzene;
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next()) {
        dokument->documentLayout()->blockBoundingRect(blok); // lays the block out
        const QTextLayout* rozvrzeni = blok.layout();
        QRegularExpressionMatchIterator shody = jednotka.globalMatch(blok.text());
        while (shody.hasNext()) {
            const QRegularExpressionMatch shoda = shody.next();
            const int zacatek = rozvrzeni->lineForTextPosition(int(shoda.capturedStart())).lineNumber();
            const int konec = rozvrzeni->lineForTextPosition(int(shoda.capturedEnd()) - 1).lineNumber();
            if (zacatek != konec)
                roztrzene << shoda.captured();
        }
    }
    return roztrzene;
}

} // namespace

class TestVypocetTabule : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tlacitko();
    void zTabuleATamZpet_data();
    void zTabuleATamZpet();
    void hracBezJmena();
    void klavesnice_data();
    void klavesnice();
    void escZavre_data();
    void escZavre();
    void jednotkyVcelku_data();
    void jednotkyVcelku();

private:
    ProstrediHry m_hra;
};

void TestVypocetTabule::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

void TestVypocetTabule::tlacitko()
{
    QCOMPARE(Form6->Button2->text(), QStringLiteral("Výpočet"));
    QCOMPARE(Form6->Button2->geometry(), QRect(441, 576, 65, 41));
    QCOMPARE(Form6->Button2->size(), Form6->Button1->size());
    QCOMPARE(Form6->Button2->font(), Form6->Button1->font());
    // OK keeps the focus when the board opens, so Enter still accepts it.
    QWidget* dalsi = Form6->Button1->nextInFocusChain();
    while (!(dalsi->focusPolicy() & Qt::TabFocus))
        dalsi = dalsi->nextInFocusChain();
    QCOMPARE(dalsi, static_cast<QWidget*>(Form6->Button2));
    QCOMPARE(oknaHry().vypocet->windowTitle(), QStringLiteral("Výpočet zatáčky"));
    QVERIFY(oknaHry().vypocet->Memo1->font().pixelSize() >= 20);
}

void TestVypocetTabule::zTabuleATamZpet_data()
{
    QTest::addColumn<int>("otevreni");
    QTest::addColumn<bool>("krizkem");
    QTest::addRow("opened once, closed with its button") << 1 << false;
    QTest::addRow("opened twice") << 2 << false;
    QTest::addRow("closed with the close box") << 1 << true;
}

void TestVypocetTabule::zTabuleATamZpet()
{
    QFETCH(int, otevreni);
    QFETCH(bool, krizkem);

    m_hra.chyby.clear();
    nastavZatacky(3);
    nastavHrace({ QStringLiteral("Dan"), QStringLiteral("Eva") });
    // Three times r = 200 m, 30 deg, f = 0.10: vmin 107.15, vmax 135.19 km/h.
    // Dan's 110 km/h keeps him out of the hall of fame.
    Losovani losovani;
    losovani.zatacka(200, 30, 10).hlaska(2).zatacka(200, 30, 10).zatacka(200, 30, 10);

    QStringList texty;
    QString casDanaNaTabuli;
    const ModalniScenar::Krok vypocet = [&](platforma::Formular&) {
        QVERIFY(Form6->jeModalni());
        texty << Form14->text();
        if (krizkem)
            Form14->close();
        else
            Form14->Button1->click();
    };
    ModalniScenar scenar;
    scenar.potom(Form5, rychlosti({ 110, 200 }));
    scenar.potom(Form6, [&](platforma::Formular&) {
        casDanaNaTabuli = text(3, 1);
        for (int i = 0; i < otevreni; ++i)
            Form6->Button2->click();
        // Back on the board, which is still open and unchanged.
        QVERIFY(Form6->jeModalni() && !Form6->konciModalni());
        QCOMPARE(text(3, 1), casDanaNaTabuli);
        Form6->Button1->click();
    });
    for (int i = 0; i < otevreni; ++i)
        scenar.potom(oknaHry().vypocet, vypocet);
    scenar.potom(Form5, rychlosti({ 110 }))
        .potom(Form6, tabule([] { QCOMPARE(Form6->zatacC->text(), QStringLiteral("2")); }))
        .potom(Form5, rychlosti({ 110 }))
        .potom(Form6, tabule([] { QCOMPARE(Form6->zatacC->text(), QStringLiteral("3 -Konečný stav")); }))
        .potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);

    QCOMPARE(texty.size(), otevreni);
    const QString& vypocetText = texty.first();
    QVERIFY2(vypocetText.contains(QStringLiteral("Zatáčka č. 1")), qPrintable(vypocetText));
    // The limits rounded towards safety: vmax down, vmin up.
    QVERIFY2(vypocetText.contains(QStringLiteral("135.1 km/h")), qPrintable(vypocetText));
    QVERIFY2(vypocetText.contains(QStringLiteral("107.2 km/h")), qPrintable(vypocetText));
    // Dan's time as the board showed it; Eva's crash as too fast.
    QCOMPARE(casDanaNaTabuli, QStringLiteral("6.15"));
    QVERIFY2(vypocetText.contains(QStringLiteral("t ≐ 5·135.19 / 110 ≐ 6.15 s")), qPrintable(vypocetText));
    QVERIFY2(vypocetText.contains(QStringLiteral("Eva: v = 200 km/h > vmax")), qPrintable(vypocetText));
    for (const QString& znovu : texty)
        QCOMPARE(znovu, vypocetText);

    // The race went on to its end as without the solution.
    QVERIFY(Form1->zavod.konecHry());
    QVERIFY(!Form1->zavodBezi());
    QVERIFY(!Form14->isVisible());
    QVERIFY(text(0, 1).isEmpty() && text(3, 1).isEmpty());
    QVERIFY(m_hra.chyby.isEmpty());
}

void TestVypocetTabule::hracBezJmena()
{
    m_hra.chyby.clear();
    nastavZatacky(3);
    // The first player has no name; he crashes and drops to row 2 of the
    // board, which is the number the worked solution gives him.
    nastavHrace({ QString(), QStringLiteral("Eva") });
    Losovani losovani;
    losovani.zatacka(200, 30, 10).hlaska(2).zatacka(200, 30, 10).zatacka(200, 30, 10);

    QString radekTabule;
    QString vypocetText;
    ModalniScenar scenar;
    scenar.potom(Form5, rychlosti({ 200, 110 }));
    scenar.potom(Form6, [&](platforma::Formular&) {
        radekTabule = Form6->Label2->text() + QLatin1Char('|') + text(0, 2);
        Form6->Button2->click();
        Form6->Button1->click();
    });
    scenar.potom(oknaHry().vypocet, [&](platforma::Formular&) {
        vypocetText = Form14->text();
        Form14->Button1->click();
    });
    scenar.potom(Form5, rychlosti({ 110 }))
        .potom(Form6, tabule())
        .potom(Form5, rychlosti({ 110 }))
        .potom(Form6, tabule())
        .potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);

    QCOMPARE(radekTabule, QStringLiteral("2|"));
    QVERIFY2(vypocetText.contains(QStringLiteral("Eva: v = 110 km/h")), qPrintable(vypocetText));
    QVERIFY2(vypocetText.contains(QStringLiteral("hráč 2: v = 200 km/h > vmax")), qPrintable(vypocetText));
    QVERIFY(m_hra.chyby.isEmpty());
}

void TestVypocetTabule::klavesnice_data()
{
    QTest::addColumn<QList<int>>("klavesy");
    QTest::addRow("Page Down: a page on") << QList<int> { Qt::Key_PageDown };
    QTest::addRow("Page Down to the end, Page Up a page back")
        << QList<int> { Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp };
    QTest::addRow("arrow down: a line on") << QList<int> { Qt::Key_Down, Qt::Key_Down };
    QTest::addRow("arrow up: a line back") << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Up };
    QTest::addRow("End: to the end") << QList<int> { Qt::Key_End };
    QTest::addRow("arrow up from the end") << QList<int> { Qt::Key_End, Qt::Key_Up };
    QTest::addRow("Home: back to the top") << QList<int> { Qt::Key_End, Qt::Key_Home };
    QTest::addRow("Home from the middle") << QList<int> { Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Home };
}

void TestVypocetTabule::klavesnice()
{
    QFETCH(QList<int>, klavesy);

    ModalniScenar scenar;
    scenar.potom(oknaHry().vypocet, [&](platforma::Formular&) {
        // The text has the focus as the window opens, at its top.
        QCOMPARE(Form14->focusWidget(), static_cast<QWidget*>(Form14->Memo1));
        const QScrollBar* posuvnik = Form14->Memo1->verticalScrollBar();
        QCOMPARE(posuvnik->value(), 0);
        QVERIFY(posuvnik->maximum() > posuvnik->pageStep() + 3 * posuvnik->singleStep());
        // Where each key must take the text: a page or a line at a time,
        // or to either end, never past them.
        int ocekavane = 0;
        for (int klavesa : klavesy) {
            QTest::keyClick(Form14->focusWidget(), Qt::Key(klavesa));
            switch (klavesa) {
            case Qt::Key_PageDown:
                ocekavane += posuvnik->pageStep();
                break;
            case Qt::Key_PageUp:
                ocekavane -= posuvnik->pageStep();
                break;
            case Qt::Key_Down:
                ocekavane += posuvnik->singleStep();
                break;
            case Qt::Key_Up:
                ocekavane -= posuvnik->singleStep();
                break;
            case Qt::Key_Home:
                ocekavane = 0;
                break;
            case Qt::Key_End:
                ocekavane = posuvnik->maximum();
                break;
            }
            ocekavane = std::clamp(ocekavane, 0, posuvnik->maximum());
            QCOMPARE(posuvnik->value(), ocekavane);
        }
        Form14->Button1->click();
    });
    oknaHry().vypocet->naplnAZobraz(dlouhyVypocet(200, 30, 10));
    overScenar(scenar);
}

void TestVypocetTabule::escZavre_data()
{
    QTest::addColumn<QList<int>>("klavesy"); // before Esc
    QTest::addColumn<bool>("naTlacitku"); // where the focus is then
    QTest::addRow("from the text") << QList<int> {} << false;
    QTest::addRow("from the text, scrolled") << QList<int> { Qt::Key_PageDown } << false;
    QTest::addRow("from the button, after Tab") << QList<int> { Qt::Key_Tab } << true;
}

void TestVypocetTabule::escZavre()
{
    QFETCH(QList<int>, klavesy);
    QFETCH(bool, naTlacitku);

    ModalniScenar scenar;
    scenar.potom(oknaHry().vypocet, [&](platforma::Formular&) {
        for (int klavesa : klavesy)
            QTest::keyClick(Form14->focusWidget(), Qt::Key(klavesa));
        QWidget* ocekavane = naTlacitku ? static_cast<QWidget*>(Form14->Button1) : Form14->Memo1;
        QCOMPARE(Form14->focusWidget(), ocekavane);
        QTest::keyClick(Form14->focusWidget(), Qt::Key_Escape);
        QVERIFY(Form14->konciModalni());
    });
    oknaHry().vypocet->naplnAZobraz(dlouhyVypocet(200, 30, 10));
    overScenar(scenar);
    QVERIFY(!Form14->isVisible());
}

void TestVypocetTabule::jednotkyVcelku_data()
{
    QTest::addColumn<QString>("html");
    QTest::addRow("both limits computed") << dlouhyVypocet(200, 30, 10);
    QTest::addRow("road tilted outwards") << dlouhyVypocet(100, -10, 18);
    QTest::addRow("tg β ≈ f") << dlouhyVypocet(377, 14, 25);
    QTest::addRow("capped curve time") << dlouhyVypocet(419, 45, 64);
}

void TestVypocetTabule::jednotkyVcelku()
{
    QFETCH(QString, html);

    QStringList roztrzene;
    const QSize puvodni = Form14->velikostKlienta();
    ModalniScenar scenar;
    scenar.potom(oknaHry().vypocet, [&](platforma::Formular&) {
        // From a narrow window to a wide projector screen, a few pixels apart.
        for (int sirka = 320; sirka <= 1600; sirka += 7) {
            Form14->nastavKlienta(sirka, puvodni.height());
            for (const QString& jednotka : roztrzeneJednotky(Form14->Memo1->document()))
                roztrzene << QStringLiteral("%1 px: %2").arg(sirka).arg(jednotka);
        }
        Form14->nastavKlienta(puvodni.width(), puvodni.height());
        Form14->Button1->click();
    });
    oknaHry().vypocet->naplnAZobraz(html);
    overScenar(scenar);
    QVERIFY2(roztrzene.isEmpty(), qPrintable(roztrzene.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestVypocetTabule)
#include "test_vypocet_tabule.moc"
