// SPDX-License-Identifier: MIT
// The added windows, the worked solution "Výpočet zatáčky", the given
// curves "Zadané zatáčky" and the race log "Průběh závodu", are made when
// they are first opened, not at the start: before that no such window
// exists. Opened from the menu and the results board they work, and every
// later opening shows the same window.

#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit14.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "kresbasil.h"
#include "prostredihry.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace testhry;

namespace {

// The captions of the program's windows that exist, shown or not.
QStringList titulkyOken()
{
    QStringList titulky;
    for (const QWidget* okno : QApplication::topLevelWidgets()) {
        if (qobject_cast<const platforma::Formular*>(okno))
            titulky << okno->windowTitle();
    }
    return titulky;
}

} // namespace

class TestOknaPriOtevreni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // First: nothing has opened the added windows yet.
    void predOtevrenimNejsou();
    void zadaneZatackyZNabidky();
    void vypocetAPrubehZTabule();

private:
    ProstrediHry m_hra;
};

void TestOknaPriOtevreni::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

void TestOknaPriOtevreni::predOtevrenimNejsou()
{
    serpentik::Okna& okna = oknaHry();
    QCOMPARE(okna.hlavni, Form1);
    // The game's thirteen windows are all there from the start.
    const QList<platforma::Formular*> hry { okna.pocetHracu.vytvorene(), okna.jmenaHracu.vytvorene(),
        okna.pocetZatacek.vytvorene(), okna.rychlost.vytvorene(), okna.tabule.vytvorene(),
        okna.novaHra.vytvorene(), okna.stejniHraci.vytvorene(), okna.stejnyPocet.vytvorene(),
        okna.top10.vytvorene(), okna.autori.vytvorene(), okna.napoveda.vytvorene(),
        okna.pravidla.vytvorene() };
    const QList<platforma::Formular*> jmena { Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10,
        Form11, Form12, Form13 };
    QCOMPARE(hry, jmena);
    QVERIFY(!hry.contains(nullptr));

    QVERIFY(!okna.vypocet.vytvorene());
    QVERIFY(!okna.zadani.vytvorene());
    QVERIFY(!okna.prubehZavodu.vytvorene());
    QVERIFY(!Form14);
    QVERIFY(!Form15);
    QVERIFY(!Form16);
    const QStringList titulky = titulkyOken();
    QCOMPARE(titulky.size(), 13);
    for (const QString& pridane : { QStringLiteral("Výpočet zatáčky"), QStringLiteral("Zadané zatáčky"),
             QStringLiteral("Průběh závodu") })
        QVERIFY2(!titulky.contains(pridane), qPrintable(pridane));
}

void TestOknaPriOtevreni::zadaneZatackyZNabidky()
{
    QList<platforma::Formular*> otevrena;
    QString podruhe;
    ModalniScenar scenar;
    scenar
        .potom(oknaHry().zadani,
            [&](platforma::Formular& okno) {
                otevrena << &okno;
                QCOMPARE(okno.windowTitle(), QStringLiteral("Zadané zatáčky"));
                Form15->Memo1->setPlainText(QStringLiteral("150 20 0,4"));
                Form15->OK->click();
            })
        .potom(oknaHry().zadani, [&](platforma::Formular& okno) {
            otevrena << &okno;
            podruhe = Form15->Memo1->toPlainText();
            Form15->Vymazat->click();
        });
    Form1->Zadanzatky1->trigger();
    // OK handed the curve to the race.
    QVERIFY(Form1->zavod.maZadaneZatacky());
    Form1->Zadanzatky1->trigger();
    overScenar(scenar);
    QVERIFY(!Form1->zavod.maZadaneZatacky());

    QCOMPARE(otevrena.size(), 2);
    QCOMPARE(otevrena[0], otevrena[1]);
    QCOMPARE(otevrena[0], static_cast<platforma::Formular*>(Form15));
    QCOMPARE(oknaHry().zadani.vytvorene(), Form15);
    QCOMPARE(podruhe, QStringLiteral("150 20 0,4"));
    QVERIFY(!oknaHry().vypocet.vytvorene());
    QVERIFY(!oknaHry().prubehZavodu.vytvorene());
}

// One player crashing in the first curve ends the race on its board, where
// "Výpočet" and "Průběh závodu" are each opened twice; the menu's
// "Průběh závodu" then opens the same log.
void TestOknaPriOtevreni::vypocetAPrubehZTabule()
{
    nastavHrace({ QStringLiteral("Eva") });
    nastavZatacky(3);
    Losovani losovani;
    losovani.zatacka(100, 0, 30).hlaska(1);

    QList<platforma::Formular*> vypocty;
    QList<platforma::Formular*> prubehy;
    QStringList texty;
    QList<int> radky;
    const auto vypocet = [&](platforma::Formular& okno) {
        vypocty << &okno;
        texty << Form14->text();
        QVERIFY(Form14->PaintBox1->isVisible());
        Form14->Button1->click();
    };
    const auto prubeh = [&](platforma::Formular& okno) {
        prubehy << &okno;
        radky << Form16->Tabulka->rowCount();
        Form16->Button3->click();
    };
    ModalniScenar scenar;
    scenar.potom(Form5, rychlosti({ 200 }))
        .potom(Form6,
            [&](platforma::Formular&) {
                Form6->Button2->click();
                Form6->Button2->click();
                Form6->Button3->click();
                Form6->Button3->click();
                Form6->Button1->click();
            })
        .potom(oknaHry().vypocet, vypocet)
        .potom(oknaHry().vypocet, vypocet)
        .potom(oknaHry().prubehZavodu, prubeh)
        .potom(oknaHry().prubehZavodu, prubeh)
        .potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);

    QCOMPARE(vypocty.size(), 2);
    QCOMPARE(vypocty[0], vypocty[1]);
    QCOMPARE(vypocty[0], static_cast<platforma::Formular*>(Form14));
    QCOMPARE(oknaHry().vypocet.vytvorene(), Form14);
    QCOMPARE(texty[1], texty[0]);
    QVERIFY2(texty[0].contains(QStringLiteral("r = 100 m")), qPrintable(texty[0]));

    QCOMPARE(prubehy.size(), 2);
    QCOMPARE(prubehy[0], prubehy[1]);
    QCOMPARE(prubehy[0], static_cast<platforma::Formular*>(Form16));
    QCOMPARE(radky, QList<int>({ 1, 1 }));

    ModalniScenar zNabidky;
    zNabidky.potom(Form16, [](platforma::Formular&) { Form16->Button3->click(); });
    QVERIFY(Form1->Prbhzvodu1->isEnabled());
    Form1->Prbhzvodu1->trigger();
    overScenar(zNabidky);
    QCOMPARE(oknaHry().prubehZavodu.vytvorene(), Form16);
    QCOMPARE(titulkyOken().size(), 16);
}

QTEST_MAIN(TestOknaPriOtevreni)
#include "test_pri_otevreni.moc"
