// SPDX-License-Identifier: MIT
// The graph window and the worked solution "Výpočet skluzu" are made when
// they are first opened from the menu, not at the start: before that no
// such window exists. Opened, they follow the main window, every later
// opening shows the same window, and they go with the main window.

#include "Unit3.h"
#include "Unit4.h"
#include "casovac.h"
#include "obrazovka.h"
#include "oknaklouzadla.h"

#include <QApplication>
#include <QPointer>
#include <QTableWidget>
#include <QtTest>
#include <memory>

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
    void init();
    void cleanup();

    void predOtevrenimNejsou();
    void grafPoOtevreniSleduje();
    void vypocetPoOtevreniSleduje();
    void grafPrvniAtSeOtevreKterekoli_data();
    void grafPrvniAtSeOtevreKterekoli();
    void odchaziSHlavnimOknem();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknaPriOtevreni::initTestCase() { platforma::Aplikace::pripravProstredi(); }

void TestOknaPriOtevreni::init() { m_okna = std::make_unique<OknaKlouzadla>(); }

void TestOknaPriOtevreni::cleanup()
{
    QVERIFY(m_okna->chyby.isEmpty());
    m_okna.reset();
}

void TestOknaPriOtevreni::predOtevrenimNejsou()
{
    const klouzadlo::Okna& okna = *m_okna->okna;
    QCOMPARE(okna.hlavni, Form1);
    QVERIFY(Form2);
    QCOMPARE(okna.casovyKrok.vytvorene(), Form2);
    QVERIFY(!okna.graf.vytvorene());
    QVERIFY(!okna.vypocet.vytvorene());
    QVERIFY(!Form3);
    QVERIFY(!Form4);
    const QStringList titulky = titulkyOken();
    QCOMPARE(titulky.size(), 2);
    QVERIFY(!titulky.contains(QStringLiteral("Graf pohybu")));
    QVERIFY(!titulky.contains(QStringLiteral("Výpočet skluzu")));
}

void TestOknaPriOtevreni::grafPoOtevreniSleduje()
{
    Form1->Grafpohybu1->trigger();
    TForm3* graf = Form3;
    QVERIFY(graf);
    QCOMPARE(m_okna->okna->graf.vytvorene(), graf);
    QVERIFY(graf->isVisible());
    QVERIFY(!m_okna->okna->vypocet.vytvorene());

    // At 30° the block slides: every drawn step is a row.
    while (Form1->stupne->text().toInt() < 30)
        Form1->Button1->click();
    Form1->Button5->click();
    Form1->Timer1Timer();
    Form1->Timer1Timer();
    QCOMPARE(graf->Tabulka->rowCount(), 2);

    graf->Close();
    QVERIFY(!graf->isVisible());
    Form1->Grafpohybu1->trigger();
    QCOMPARE(Form3, graf);
    QVERIFY(graf->isVisible());
    QCOMPARE(graf->Tabulka->rowCount(), 2);
    QCOMPARE(titulkyOken().count(QStringLiteral("Graf pohybu")), 1);
    graf->Close();
}

void TestOknaPriOtevreni::vypocetPoOtevreniSleduje()
{
    Form1->Vpoet1->trigger();
    TForm4* vypocet = Form4;
    QVERIFY(vypocet);
    QCOMPARE(m_okna->okna->vypocet.vytvorene(), vypocet);
    QVERIFY(vypocet->isVisible());
    QVERIFY(!m_okna->okna->graf.vytvorene());
    const auto uhel = [] { return QStringLiteral("α = %1°").arg(Form1->stupne->text()); };
    QCOMPARE(uhel(), QStringLiteral("α = 10°"));
    QVERIFY(vypocet->text().contains(uhel()));

    // It follows the angle while open, and shows the angle set while it was
    // closed when it opens again.
    Form1->Button1->click();
    QVERIFY(uhel() != QStringLiteral("α = 10°"));
    QVERIFY2(vypocet->text().contains(uhel()), qPrintable(vypocet->text()));
    vypocet->Close();
    Form1->Button1->click();
    Form1->Vpoet1->trigger();
    QCOMPARE(Form4, vypocet);
    QVERIFY2(vypocet->text().contains(uhel()), qPrintable(vypocet->text()));
    QCOMPARE(titulkyOken().count(QStringLiteral("Výpočet skluzu")), 1);
    vypocet->Close();
}

void TestOknaPriOtevreni::grafPrvniAtSeOtevreKterekoli_data()
{
    QTest::addColumn<QRect>("plocha");
    QTest::addRow("1366 x 728, one column for both") << QRect(0, 0, 1366, 728);
    QTest::addRow("1920 x 1040") << QRect(0, 0, 1920, 1040);
}

// Made in the other order, the two take the same places as when the graph
// was made first: the graph above or left of the worked solution.
void TestOknaPriOtevreni::grafPrvniAtSeOtevreKterekoli()
{
    QFETCH(QRect, plocha);
    platforma::nastavDostupnouPlochu(plocha);
    const auto otevri = [this](bool grafPrvni) {
        m_okna.reset();
        m_okna = std::make_unique<OknaKlouzadla>();
        (grafPrvni ? Form1->Grafpohybu1 : Form1->Vpoet1)->trigger();
        (grafPrvni ? Form1->Vpoet1 : Form1->Grafpohybu1)->trigger();
        QApplication::processEvents();
        return QList<QRect> { ramOkna(*Form1), ramOkna(*Form3), ramOkna(*Form4) };
    };
    const QList<QRect> grafPrvni = otevri(true);
    const QList<QRect> vypocetPrvni = otevri(false);
    platforma::nastavDostupnouPlochu(std::nullopt);
    QCOMPARE(vypocetPrvni, grafPrvni);
    const QRect graf = grafPrvni[1];
    const QRect vypocet = grafPrvni[2];
    QVERIFY(graf.bottom() < vypocet.top() || graf.right() < vypocet.left());
}

void TestOknaPriOtevreni::odchaziSHlavnimOknem()
{
    Form1->Grafpohybu1->trigger();
    Form1->Vpoet1->trigger();
    const QPointer<TForm3> graf = Form3;
    const QPointer<TForm4> vypocet = Form4;
    QVERIFY(graf && vypocet);
    m_okna.reset();
    QVERIFY(!graf);
    QVERIFY(!vypocet);
    QVERIFY(!Form3);
    QVERIFY(!Form4);
    m_okna = std::make_unique<OknaKlouzadla>();
}

QTEST_MAIN(TestOknaPriOtevreni)
#include "test_pri_otevreni.moc"
