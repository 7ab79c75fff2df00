// SPDX-License-Identifier: MIT
// "Možnosti → Pro projektor" in the simulator: the item shows the state of
// the previous run and saves each change at once, and the graph window
// opens at 100 % of its own zoom either way (the projector's factor
// enlarges the whole program) and zooms with Ctrl++, Ctrl+- and Ctrl+0:
// its lines, its table with rows and width to match, and its plots, whose
// room for the tick values and the axis captions grows with their type.

#include "Unit4.h"
#include "graf.h"
#include "nastaveniprojektoru.h"
#include "oknaklouzadla.h"
#include "prepnutiprojektoru.h"
#include "priblizeni.h"
#include "rozvrzeni.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

using platforma::NastaveniProjektoru;

class TestOknoProjektor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void polozka_data();
    void polozka();
    void graf_data();
    void graf();
    void vypocet_data();
    void vypocet();

private:
    void predchoziBeh(bool zapnuto);

    QTemporaryDir m_konfigurace;
    QString m_soubor;
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknoProjektor::initTestCase()
{
    QVERIFY(m_konfigurace.isValid());
    m_soubor = m_konfigurace.filePath(QStringLiteral("klouzadlo/klouzadlo.ini"));
}

void TestOknoProjektor::cleanup()
{
    if (m_okna)
        QVERIFY(m_okna->chyby.isEmpty());
    m_okna.reset();
}

// The file as a previous run left it, read at the start as main() does,
// then the windows.
void TestOknoProjektor::predchoziBeh(bool zapnuto)
{
    NastaveniProjektoru predtim;
    predtim.nacti(m_soubor);
    QVERIFY(predtim.nastav(zapnuto));
    NastaveniProjektoru::programu().nacti(m_soubor);
    m_okna = std::make_unique<OknaKlouzadla>();
}

void TestOknoProjektor::polozka_data()
{
    QTest::addColumn<bool>("predtim");
    QTest::addRow("on before, switched off") << true;
    QTest::addRow("off before, switched on") << false;
}

void TestOknoProjektor::polozka()
{
    QFETCH(bool, predtim);
    predchoziBeh(predtim);
    QCOMPARE(Form1->Proprojektor1->text(), QStringLiteral("Pro projektor"));
    QVERIFY(Form1->Monosti1->actions().contains(Form1->Proprojektor1));
    overPrepnutiProjektoru(*Form1->Proprojektor1, m_soubor, predtim);
}

void TestOknoProjektor::graf_data()
{
    QTest::addColumn<bool>("projektor");
    QTest::addColumn<QString>("klavesy"); // + - 0, each with Ctrl
    QTest::addColumn<int>("procent");
    // Worked out by hand: the laid-out 16 px (lines, table) and 14 px
    // (plots) at the percent, halves up; the plots' 64 px left and 44 px
    // bottom margins in proportion to their type (64 * 15 / 14 = 68.6 -> 69).
    QTest::addColumn<int>("tabulka");
    QTest::addColumn<int>("graf");
    QTest::addColumn<int>("vlevo");
    QTest::addColumn<int>("dole");
    // The table's 360 px beside the plots, and the 700 px of client area it
    // needs there, in proportion to its type (360 * 18 / 16 = 405).
    QTest::addColumn<int>("sirkaTabulky");
    QTest::addColumn<int>("sirkaVedle");
    QTest::addRow("off") << false << "" << 100 << 16 << 14 << 64 << 44 << 360 << 700;
    QTest::addRow("off, Ctrl++") << false << "+" << 110 << 18 << 15 << 69 << 47 << 405 << 788;
    QTest::addRow("off, Ctrl++ twice") << false << "++" << 125 << 20 << 18 << 82 << 57 << 450 << 875;
    QTest::addRow("off, Ctrl+- three times") << false << "---" << 70 << 11 << 10 << 46 << 31 << 248 << 481;
    QTest::addRow("off, Ctrl++, Ctrl+0") << false << "+0" << 100 << 16 << 14 << 64 << 44 << 360 << 700;
    QTest::addRow("on") << true << "" << 100 << 16 << 14 << 64 << 44 << 360 << 700;
    QTest::addRow("on, Ctrl++") << true << "+" << 110 << 18 << 15 << 69 << 47 << 405 << 788;
    QTest::addRow("on, Ctrl++ three times") << true << "+++" << 150 << 24 << 21 << 96 << 66 << 540 << 1050;
    QTest::addRow("on, Ctrl+-, Ctrl+0") << true << "-0" << 100 << 16 << 14 << 64 << 44 << 360 << 700;
}

void TestOknoProjektor::graf()
{
    QFETCH(bool, projektor);
    QFETCH(QString, klavesy);
    QFETCH(int, procent);
    QFETCH(int, tabulka);
    QFETCH(int, graf);
    QFETCH(int, vlevo);
    QFETCH(int, dole);
    QFETCH(int, sirkaTabulky);
    QFETCH(int, sirkaVedle);
    predchoziBeh(projektor);
    Form1->Grafpohybu1->trigger();
    QVERIFY(Form3->isVisible());
    for (QChar k : klavesy) {
        // The window has the keyboard; none of its controls takes the focus.
        QTest::keyClick(Form3,
            k == QLatin1Char('+')       ? Qt::Key_Plus
                : k == QLatin1Char('-') ? Qt::Key_Minus
                                        : Qt::Key_0,
            Qt::ControlModifier);
    }
    QCOMPARE(platforma::priblizeni(*Form3), procent);
    QCOMPARE(Form3->Label1->font().pixelSize(), tabulka);
    QCOMPARE(Form3->Tabulka->font().pixelSize(), tabulka);
    QCOMPARE(Form3->Tabulka->horizontalHeader()->font().pixelSize(), tabulka);
    // The rows hold a line of the table's type.
    QVERIFY(Form3->Tabulka->verticalHeader()->defaultSectionSize()
        >= QFontMetrics(Form3->Tabulka->font()).height());
    for (const Graf* g : { Form3->GrafDrahy, Form3->GrafRychlosti }) {
        QCOMPARE(g->font().pixelSize(), graf);
        const QPointF pocatek = g->bodGrafu(0, 0);
        QCOMPARE(pocatek.x(), double(vlevo));
        QCOMPARE(g->height() - 1 - pocatek.y(), double(dole));
    }
    QCOMPARE(Form3->tabulkaNad(), Form3->klient()->width() < sirkaVedle);
    if (!Form3->tabulkaNad())
        QCOMPARE(Form3->Tabulka->width(), sirkaTabulky);
    Form3->Close();
}

// "Výpočet skluzu" opens at 100 % of its zoom with the setting on as well,
// and zooms with Ctrl++; its controls still fit.
void TestOknoProjektor::vypocet_data()
{
    QTest::addColumn<bool>("projektor");
    QTest::addColumn<int>("plusu");
    QTest::addColumn<int>("procent");
    QTest::addRow("off") << false << 0 << 100;
    QTest::addRow("on") << true << 0 << 100;
    QTest::addRow("on, Ctrl++ three times") << true << 3 << 150;
    QTest::addRow("on, Ctrl++ five times") << true << 5 << 200;
}

void TestOknoProjektor::vypocet()
{
    QFETCH(bool, projektor);
    QFETCH(int, plusu);
    QFETCH(int, procent);
    predchoziBeh(projektor);
    Form1->Vpoet1->trigger();
    QVERIFY(Form4->isVisible());
    for (int i = 0; i < plusu; ++i)
        QTest::keyClick(Form4->Memo1, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(platforma::priblizeni(*Form4), procent);
    // 24 px text as laid out.
    QCOMPARE(Form4->Memo1->font().pixelSize(), qRound(24 * procent / 100.0));
    QCoreApplication::sendPostedEvents();
    const QStringList chyby = rozvrzeni::coNeseDoOkna(*Form4->klient());
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral("; "))));
    Form4->Close();
}

QTEST_MAIN(TestOknoProjektor)
#include "test_projektor.moc"
