// SPDX-License-Identifier: MIT
// The settings and the speed dialog at the keyboard, through the real
// windows. In the speed and player-count dialogs OK holds the focus, the
// digits a player types go into the number field, and Enter stores them. The
// number-of-curves dialog opens with its number selected in the field, so
// what is typed replaces it, and Enter there confirms. In the player-names
// window Enter moves from name to name and confirms after the last one.

#include "klavesovyskript.h"
#include "prostredihry.h"

#include <QLineEdit>

using namespace testhry;

class TestKlavesnice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rychlosti_data();
    void rychlosti();
    void desetinnaRychlost_data();
    void desetinnaRychlost();
    void pocetHracu_data();
    void pocetHracu();
    void pocetZatacek_data();
    void pocetZatacek();
    void jmenaHracu_data();
    void jmenaHracu();

private:
    ProstrediHry m_hra;
};

void TestKlavesnice::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

void TestKlavesnice::rychlosti_data()
{
    QTest::addColumn<int>("zobrazeno"); // in the field when the dialog opens
    QTest::addColumn<QStringList>("klavesy"); // what each player types in turn
    QTest::addColumn<QList<int>>("ulozene");
    QTest::addRow("typed and Enter") << 1 << QStringList { "120<Enter>" } << QList<int> { 120 };
    QTest::addRow("Enter alone stores the speed shown")
        << 80 << QStringList { "<Enter>" } << QList<int> { 80 };
    QTest::addRow("three players type in turn")
        << 1 << QStringList { "120<Enter>", "95<Enter>", "60<Enter>" } << QList<int> { 120, 95, 60 };
    QTest::addRow("the next player keeps the speed shown")
        << 1 << QStringList { "55<Enter>", "<Enter>", "7<Enter>" } << QList<int> { 55, 55, 7 };
    QTest::addRow("corrected with backspace") << 1 << QStringList { "19<BS>20<Enter>" } << QList<int> { 120 };
    QTest::addRow("arrow up from the speed shown")
        << 99 << QStringList { "<U><Enter>" } << QList<int> { 100 };
    QTest::addRow("above 360 stores 360") << 1 << QStringList { "400<Enter>" } << QList<int> { 360 };
}

void TestKlavesnice::rychlosti()
{
    QFETCH(int, zobrazeno);
    QFETCH(QStringList, klavesy);
    QFETCH(QList<int>, ulozene);
    const QStringList jmena = QStringList { "Ada", "Bob", "Cyril" }.mid(0, klavesy.size());
    nastavHrace(jmena);
    Form5->SpinEdit1->nastavHodnotu(zobrazeno);

    QStringList dotazani;
    QList<int> ulozeno;
    ModalniScenar scenar;
    scenar.potom(Form5, [&](platforma::Formular&) {
        for (const QString& hrac : klavesy) {
            QCOMPARE(Form5->focusWidget(), Form5->OK);
            const int naRade = Form1->zavod.aktualniHrac();
            dotazani << Form5->player->text();
            napis(Form5, hrac);
            ulozeno << int(Form1->zavod.rychlosti()[naRade]);
        }
    });
    // The speed entry of a curve: the dialog asks from the first position on.
    ZatackaZavodu zatacka;
    Form5->zeptejSeHracu();
    overScenar(scenar);
    QCOMPARE(ulozeno, ulozene);
    QCOMPARE(dotazani, jmena);
}

void TestKlavesnice::desetinnaRychlost_data()
{
    QTest::addColumn<bool>("vPoli"); // typed in the field itself, reached by Tab, or at OK
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("videt"); // in the field before the entry is confirmed
    QTest::addColumn<int>("ulozeno");
    // Speeds are whole km/h: what stands before a separator is the speed, and
    // neither the separator nor the digits after it are taken. The field
    // shows 80 when the dialog opens.
    for (const bool vPoli : { false, true }) {
        const char* kde = vPoli ? "in the field" : "at OK";
        QTest::addRow("%s: 97,5", kde) << vPoli << "97,5"
                                       << "97" << 97;
        QTest::addRow("%s: 97.5", kde) << vPoli << "97.5"
                                       << "97" << 97;
        QTest::addRow("%s: ,5 empties the field, the minimum", kde) << vPoli << ",5"
                                                                    << "" << 1;
        QTest::addRow("%s: 120", kde) << vPoli << "120"
                                      << "120" << 120;
        QTest::addRow("%s: 1,,2", kde) << vPoli << "1,,2"
                                       << "1" << 1;
        QTest::addRow("%s: 360,9 stays in range", kde) << vPoli << "360,9"
                                                       << "360" << 360;
        QTest::addRow("%s: Shift before each digit", kde) << vPoli << "<Shift>9<Shift>7,<Shift>5"
                                                          << "97" << 97;
        QTest::addRow("%s: backspace ends the decimals", kde) << vPoli << "97,5<BS>8"
                                                              << "98" << 98;
    }
}

// Through the real dialog: two players, the first types a decimal, the
// second's digits count again.
void TestKlavesnice::desetinnaRychlost()
{
    QFETCH(bool, vPoli);
    QFETCH(QString, napsano);
    QFETCH(QString, videt);
    QFETCH(int, ulozeno);
    nastavHrace({ "Ada", "Bob" });
    Form5->SpinEdit1->nastavHodnotu(80);

    QList<int> rychlosti;
    QString videno;
    ModalniScenar scenar;
    scenar.potom(Form5, [&](platforma::Formular&) {
        QCOMPARE(Form5->focusWidget(), Form5->OK);
        if (vPoli) {
            napis(Form5, QStringLiteral("<Tab>"));
            QCOMPARE(Form5->focusWidget(), Form5->SpinEdit1);
        }
        napis(Form5, napsano);
        videno = Form5->SpinEdit1->lineEdit()->text();
        napis(Form5, vPoli ? QStringLiteral("<Tab><Enter>") : QStringLiteral("<Enter>"));
        rychlosti << int(Form1->zavod.rychlosti()[1]);
        QCOMPARE(Form5->SpinEdit1->lineEdit()->text(), QString::number(ulozeno));
        napis(Form5, QStringLiteral("64<Enter>"));
        rychlosti << int(Form1->zavod.rychlosti()[2]);
    });
    ZatackaZavodu zatacka;
    Form5->zeptejSeHracu();
    overScenar(scenar);
    QCOMPARE(videno, videt);
    QCOMPARE(rychlosti, (QList<int> { ulozeno, 64 }));
}

void TestKlavesnice::pocetHracu_data()
{
    QTest::addColumn<int>("zobrazeno");
    QTest::addColumn<QString>("klavesy");
    QTest::addColumn<int>("hracu");
    QTest::addRow("typed and Enter") << 1 << "3<Enter>" << 3;
    QTest::addRow("two digits") << 1 << "12<Enter>" << 12;
    QTest::addRow("Enter alone keeps the count shown") << 4 << "<Enter>" << 4;
    QTest::addRow("above 15 stores 15") << 2 << "20<Enter>" << 15;
    QTest::addRow("arrow down") << 4 << "<D><Enter>" << 3;
    QTest::addRow("a decimal comma drops the decimals") << 1 << "3,5<Enter>" << 3;
}

void TestKlavesnice::pocetHracu()
{
    QFETCH(int, zobrazeno);
    QFETCH(QString, klavesy);
    QFETCH(int, hracu);
    Form2->SpinEdit1->nastavHodnotu(zobrazeno);
    ModalniScenar scenar;
    scenar
        .potom(Form2,
            [&](platforma::Formular&) {
                QCOMPARE(Form2->focusWidget(), Form2->Button1);
                napis(Form2, klavesy);
            })
        .potom(Form3, [](platforma::Formular&) { Form3->Button1->click(); });
    Form1->EditaceHr1->trigger();
    overScenar(scenar);
    QCOMPARE(Form2->pocetHracu(), hracu);
    QCOMPARE(Form1->zavod.pocetHracu(), hracu);
}

void TestKlavesnice::pocetZatacek_data()
{
    QTest::addColumn<int>("zobrazeno");
    QTest::addColumn<QString>("klavesy");
    QTest::addColumn<int>("zatacek");
    QTest::addRow("one digit replaces the number shown") << 3 << "4<Enter>" << 4;
    QTest::addRow("two digits") << 3 << "12<Enter>" << 12;
    QTest::addRow("Enter alone keeps the number shown") << 17 << "<Enter>" << 17;
    QTest::addRow("below 3 stores 3") << 10 << "2<Enter>" << 3;
    QTest::addRow("above 30 stores 30") << 10 << "45<Enter>" << 30;
    QTest::addRow("to OK and Enter") << 3 << "7<Tab><Enter>" << 7;
    QTest::addRow("back into the field selects it again") << 3 << "7<Tab><Tab>9<Enter>" << 9;
    QTest::addRow("a decimal point drops the decimals") << 3 << "12.5<Enter>" << 12;
}

void TestKlavesnice::pocetZatacek()
{
    QFETCH(int, zobrazeno);
    QFETCH(QString, klavesy);
    QFETCH(int, zatacek);
    Form4->SpinEdit1->nastavHodnotu(zobrazeno);
    Form1->zavod.nastavPocetZatacek(zobrazeno);
    ModalniScenar scenar;
    scenar.potom(Form4, [&](platforma::Formular&) {
        QCOMPARE(Form4->focusWidget(), Form4->SpinEdit1);
        napis(Form4, klavesy);
    });
    Form1->Poetzatek1->trigger();
    overScenar(scenar);
    QCOMPARE(Form1->zavod.pocetZatacek(), zatacek);
}

void TestKlavesnice::jmenaHracu_data()
{
    QTest::addColumn<QString>("klavesy"); // from the names window's OK on
    QTest::addColumn<QStringList>("jmena");
    QTest::addRow("three names, Enter after each")
        << "<Tab>Ada<Enter>Bob<Enter>Cyril<Enter>" << QStringList { "Ada", "Bob", "Cyril" };
    QTest::addRow("Enter keeps a name and moves on")
        << "<Tab>Ada<Enter><Enter>Cyril<Enter>" << QStringList { "Ada", "Player2", "Cyril" };
    QTest::addRow("one player") << "<Tab>Eva<Enter>" << QStringList { "Eva" };
    QTest::addRow("Enter at OK confirms too") << "<Enter>" << QStringList { "Player1", "Player2" };
}

void TestKlavesnice::jmenaHracu()
{
    QFETCH(QString, klavesy);
    QFETCH(QStringList, jmena);
    ModalniScenar scenar;
    scenar.potom(Form2, krokPoctuHracu(int(jmena.size()))).potom(Form3, [&](platforma::Formular&) {
        QCOMPARE(Form3->focusWidget(), Form3->Button1);
        napis(Form3, klavesy);
    });
    Form1->EditaceHr1->trigger();
    overScenar(scenar);
    QStringList napsana;
    for (int k = 1; k <= jmena.size(); ++k)
        napsana << Form1->zavod.jmeno(k);
    QCOMPARE(napsana, jmena);
}

QTEST_MAIN(TestKlavesnice)
#include "test_klavesnice.moc"
