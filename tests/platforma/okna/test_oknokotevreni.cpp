// SPDX-License-Identifier: MIT
// The holder a window is handed for a window it opens: nothing is made
// before the first use, the recipe runs once however often the window is
// used, and a window deleted by someone else is made anew on the next use.

#include "aplikace.h"
#include "formular.h"
#include "oknokotevreni.h"

#include <QPointer>
#include <QtTest>

class TestOknoKOtevreni : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platforma::Aplikace::pripravProstredi(); }
    void vyrobiAzPriPouziti();
    void smazaneVyrobiZnovu();
};

void TestOknoKOtevreni::vyrobiAzPriPouziti()
{
    int vyrobeno = 0;
    platforma::OknoKOtevreni<platforma::Formular> okno;
    okno.vyrabej([&vyrobeno] {
        ++vyrobeno;
        return new platforma::Formular(QStringLiteral("Okno %1").arg(vyrobeno));
    });
    QCOMPARE(vyrobeno, 0);
    QVERIFY(!okno.vytvorene());

    platforma::Formular* prvni = okno.ziskej();
    QVERIFY(prvni);
    QCOMPARE(vyrobeno, 1);
    QCOMPARE(okno->windowTitle(), QStringLiteral("Okno 1"));
    QCOMPARE(&*okno, prvni);
    okno.vytvor();
    QCOMPARE(okno.vytvorene(), prvni);
    QCOMPARE(vyrobeno, 1);
    delete prvni;
}

void TestOknoKOtevreni::smazaneVyrobiZnovu()
{
    int vyrobeno = 0;
    platforma::OknoKOtevreni<platforma::Formular> okno;
    okno.vyrabej([&vyrobeno] {
        ++vyrobeno;
        return new platforma::Formular(QStringLiteral("Okno %1").arg(vyrobeno));
    });
    okno.vytvor();
    delete okno.vytvorene();
    QVERIFY(!okno.vytvorene());
    QCOMPARE(okno->windowTitle(), QStringLiteral("Okno 2"));
    QCOMPARE(vyrobeno, 2);
    delete okno.vytvorene();
}

QTEST_MAIN(TestOknoKOtevreni)
#include "test_oknokotevreni.moc"
