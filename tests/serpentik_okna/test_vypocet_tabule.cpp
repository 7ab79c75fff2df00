// SPDX-License-Identifier: MIT
// "Výpočet" on the results board: it opens the worked solution of the curve
// just driven over the board, the solution closes back to the board, and
// the board's OK then goes on with the race as it always did.

#include "Unit14.h"
#include "Unit7.h"
#include "prostredihry.h"

#include <QTextBrowser>

using namespace testhry;

class TestVypocetTabule : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tlacitko();
    void zTabuleATamZpet_data();
    void zTabuleATamZpet();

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
    QCOMPARE(Form14->windowTitle(), QStringLiteral("Výpočet zatáčky"));
    QVERIFY(Form14->Memo1->font().pixelSize() >= 20);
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
    // Three times r = 200 m, 30 deg, f = 0.10: vmin 107.1, vmax 135.2 km/h.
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
        scenar.potom(Form14, vypocet);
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
    QVERIFY2(vypocetText.contains(QStringLiteral("135.2 km/h")), qPrintable(vypocetText));
    QVERIFY2(vypocetText.contains(QStringLiteral("107.1 km/h")), qPrintable(vypocetText));
    // Dan's time as the board showed it; Eva's crash as too fast.
    QCOMPARE(casDanaNaTabuli, QStringLiteral("6.15"));
    QVERIFY2(vypocetText.contains(QStringLiteral("t = 5·135.2 / 110 ≐ 6.15")), qPrintable(vypocetText));
    QVERIFY2(vypocetText.contains(QStringLiteral("Eva: v = 200 km/h > vmax")), qPrintable(vypocetText));
    for (const QString& znovu : texty)
        QCOMPARE(znovu, vypocetText);

    // The race went on to its end as without the solution.
    QVERIFY(Form1->zavod.konecHry);
    QVERIFY(!Form1->zavodBezi());
    QVERIFY(!Form14->isVisible());
    QVERIFY(text(0, 1).isEmpty() && text(3, 1).isEmpty());
    QVERIFY(m_hra.chyby.isEmpty());
}

QTEST_MAIN(TestVypocetTabule)
#include "test_vypocet_tabule.moc"
