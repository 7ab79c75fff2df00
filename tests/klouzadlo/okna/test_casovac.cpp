// SPDX-License-Identifier: MIT
// One slide end to end on the real timers, at the smallest time step: the
// ticks alone carry it from Start to "B U M !".

#include "casovac.h"
#include "oknaklouzadla.h"

#include <QtTest>
#include <memory>

class TestOknoCasovac : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void skluzNaSkutecnychCasovacich();
};

void TestOknoCasovac::initTestCase() { platforma::Aplikace::pripravProstredi(); }

void TestOknoCasovac::skluzNaSkutecnychCasovacich()
{
    OknaKlouzadla okna;
    for (int i = 0; i < 7; ++i)
        Form1->Button1->click(); // 45 deg
    Form1->nastavDt(10);

    Form1->Button5->click();
    QVERIFY(!Form1->Button5->isEnabled());
    QVERIFY(Form1->Timer1->zapnuto());

    // 84 steps of 10 ms on the plane, one past the foot, the ground picture
    // and the 500 ms crash effect: about 1.5 s.
    QTRY_VERIFY_WITH_TIMEOUT(Form1->Button5->isEnabled(), 20000);
    QCOMPARE(Form1->casMs(), 850.0);
    QCOMPARE(Form1->ujetoPx(), 205);
    QVERIFY(!Form1->Timer1->zapnuto());
    QVERIFY(!Form1->Timer2->zapnuto());
    QVERIFY(pixelyBarvy(barvy::cervena).isEmpty());
    const QString bum = QStringLiteral("B U M !");
    QVERIFY(jenText(
        30, 350, bum, barvy::cerna, plocha().rozmerTextu(bum).width(), plocha().rozmerTextu(bum).height()));
    QVERIFY(okna.chyby.isEmpty());
}

QTEST_MAIN(TestOknoCasovac)
#include "test_casovac.moc"
