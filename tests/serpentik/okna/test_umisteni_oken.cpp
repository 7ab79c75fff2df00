// SPDX-License-Identifier: MIT
// The game's windows shown on screens of the sizes found in classrooms: each
// frame lies within the screen less its panels, and where the laid-out frame
// fits, the window stands exactly where it was laid out. (The main window has
// no laid-out position: the window system places it, and there is none here.)
// Every window, the main window too, opened a second and a third time stands
// where it stood the first time.

#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit14.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "obrazovka.h"
#include "prostredihry.h"

using namespace testhry;

class TestUmisteniOken : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void okna_data();
    void okna();
    void znovuNaStejnemMiste_data();
    void znovuNaStejnemMiste();
    void tlacitkoTabuleNaNotebooku();

private:
    QList<platforma::Formular*> vsechnaOkna() const;

    ProstrediHry m_hra;
    QHash<platforma::Formular*, QPoint> m_rozlozeni;
};

QList<platforma::Formular*> TestUmisteniOken::vsechnaOkna() const
{
    return { Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11, Form12, Form13 };
}

void TestUmisteniOken::initTestCase()
{
    m_hra.priprav(beznaSinSlavy());
    for (platforma::Formular* okno : vsechnaOkna())
        m_rozlozeni.insert(okno, okno->pos());
}

void TestUmisteniOken::cleanup()
{
    for (platforma::Formular* okno : vsechnaOkna())
        okno->Hide();
    if (Form14)
        Form14->Hide();
    platforma::nastavDostupnouPlochu(std::nullopt);
}

void TestUmisteniOken::okna_data()
{
    QTest::addColumn<QRect>("plocha");
    QTest::addRow("1366 x 768 less a 40 px panel") << QRect(0, 0, 1366, 728);
    QTest::addRow("1280 x 1024") << QRect(0, 0, 1280, 1024);
    QTest::addRow("1920 x 1080 less a 40 px panel") << QRect(0, 0, 1920, 1040);
    QTest::addRow("1366 x 768, panel at the top") << QRect(0, 32, 1366, 736);
}

void TestUmisteniOken::okna()
{
    QFETCH(QRect, plocha);
    platforma::nastavDostupnouPlochu(plocha);
    for (platforma::Formular* okno : vsechnaOkna()) {
        okno->Show();
        const QRect ram(okno->pos(), okno->vnejsiVelikost());
        QVERIFY2(plocha.contains(ram), qPrintable(okno->windowTitle()));
        const QRect rozlozeny(m_rozlozeni.value(okno), okno->vnejsiVelikost());
        if (plocha.contains(rozlozeny))
            QCOMPARE(okno->pos(), rozlozeny.topLeft());
        okno->Hide();
    }
}

void TestUmisteniOken::znovuNaStejnemMiste_data() { okna_data(); }

void TestUmisteniOken::znovuNaStejnemMiste()
{
    QFETCH(QRect, plocha);
    platforma::nastavDostupnouPlochu(plocha);
    const QList<platforma::Formular*> okna
        = QList<platforma::Formular*> { Form1, oknaHry().vypocet.ziskej() } + vsechnaOkna();
    for (platforma::Formular* okno : okna) {
        QList<QPoint> mista;
        for (int otevreni = 0; otevreni < 3; ++otevreni) {
            okno->Show();
            mista << okno->pos();
            okno->Hide();
        }
        const QString nazev = okno->windowTitle();
        QVERIFY2(mista[1] == mista[0], qPrintable(nazev));
        QVERIFY2(mista[2] == mista[0], qPrintable(nazev));
    }
}

void TestUmisteniOken::tlacitkoTabuleNaNotebooku()
{
    const QRect plocha(0, 0, 1366, 728);
    platforma::nastavDostupnouPlochu(plocha);
    Form6->Show();
    // Moved just enough: up to fit the height, and right by the 12 px its
    // laid-out frame stands left of the screen.
    QCOMPARE(Form6->pos(), QPoint(0, 4));
    const QPoint klient = Form6->pos()
        + QPoint(platforma::RamecekOkna::promenlivyOkraj,
            platforma::RamecekOkna::titulek + platforma::RamecekOkna::promenlivyOkraj);
    const QRect ok = Form6->Button1->geometry().translated(klient);
    QVERIFY(plocha.contains(ok));
}

QTEST_MAIN(TestUmisteniOken)
#include "test_umisteni_oken.moc"
