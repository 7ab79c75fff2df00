// SPDX-License-Identifier: MIT
// "Průběh závodu" on the results board: a whole three-curve race through the
// real windows with scripted speeds and one crash, the log opened over the
// board, its rows checked against limits and curve times worked out here
// from r, β and f with g = 9.81, then "Kopírovat" and "Uložit…" read back
// byte for byte. Run in English and in Czech (decimal comma).

#include "Unit16.h"
#include "Unit7.h"
#include "mezezvzorcu.h"
#include "priblizeni.h"
#include "prostredihry.h"
#include "rozvrzeni.h"
#include "ukladani.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <cmath>
#include <numbers>

using namespace testhry;

namespace {

// The decimal separator the run expects (CTest sets it for the Czech run).
QChar oddelovac()
{
    const QByteArray ocekavany = qgetenv("OCEKAVANY_ODDELOVAC");
    return ocekavany.isEmpty() ? QChar(u'.') : QChar(QLatin1Char(ocekavany.at(0)));
}

QString sOddelovacem(QString cislo) { return cislo.replace(u'.', oddelovac()); }

// Towards safety: vmax down, vmin up, one decimal.
QString dolu(double x) { return sOddelovacem(QString::number(std::floor(x * 10) / 10, 'f', 1)); }
QString nahoru(double x) { return sOddelovacem(QString::number(std::ceil(x * 10) / 10, 'f', 1)); }
// 5·vmax / v to hundredths, as short as it goes.
QString cas(double vmax, int v)
{
    return sOddelovacem(QString::number(std::round(5 * vmax / v * 100) / 100, 'g', 15));
}

const QString ota = QStringLiteral("Ota; \"Blesk\"");
const QString vzorec = QStringLiteral("=1+1");
const QString eva = QStringLiteral("Eva");
const QString hlaska = QStringLiteral("Skončil na poli mezi květákem a mrkví");

// The log of the race below, row by row, as its cells read.
QList<QStringList> ocekavaneRadky()
{
    const Meze m1 = mezeZVzorcu(200, 30, 0.10);
    const Meze m2 = mezeZVzorcu(100, 0, 0.30);
    const Meze m3 = mezeZVzorcu(100, -10, 0.18);
    const QString f1 = sOddelovacem(QStringLiteral("0.1"));
    const QString f2 = sOddelovacem(QStringLiteral("0.3"));
    const QString f3 = sOddelovacem(QStringLiteral("0.18"));
    const QString nula = sOddelovacem(QStringLiteral("0.0"));
    return {
        // Curve 1 in the order of its board: 130 km/h leads, then 120, 110.
        { "1", "200", "30", f1, nahoru(m1.vmin), dolu(m1.vmax), vzorec, "130", cas(m1.vmax, 130), "" },
        { "1", "200", "30", f1, nahoru(m1.vmin), dolu(m1.vmax), ota, "120", cas(m1.vmax, 120), "" },
        { "1", "200", "30", f1, nahoru(m1.vmin), dolu(m1.vmax), eva, "110", cas(m1.vmax, 110), "" },
        { "2", "100", "0", f2, nula, dolu(m2.vmax), ota, "60", cas(m2.vmax, 60), "" },
        { "2", "100", "0", f2, nula, dolu(m2.vmax), eva, "50", cas(m2.vmax, 50), "" },
        { "2", "100", "0", f2, nula, dolu(m2.vmax), vzorec, "70", "havárie, příliš rychle", hlaska },
        // "=1+1" crashed in curve 2 and is not asked in curve 3.
        { "3", "100", "-10", f3, nula, dolu(m3.vmax), ota, "6", cas(m3.vmax, 6), "" },
        { "3", "100", "-10", f3, nula, dolu(m3.vmax), eva, "5", cas(m3.vmax, 5), "" },
    };
}

QList<QStringList> radkyOkna()
{
    QList<QStringList> radky;
    for (int i = 0; i < Form16->Tabulka->rowCount(); ++i) {
        QStringList bunky;
        for (int j = 0; j < Form16->Tabulka->columnCount(); ++j)
            bunky << Form16->Tabulka->item(i, j)->text();
        radky << bunky;
    }
    return radky;
}

const QStringList zahlavi = { "Zatáčka", "r (m)", "β (°)", "f", "vmin (km/h)", "vmax (km/h)", "Hráč",
    "Rychlost (km/h)", "Čas v zatáčce (s)", "Hláška" };

} // namespace

class TestPrubehZavodu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup()
    {
        platforma::nastavVolbuSouboru({});
        platforma::nastavVydaniSouboru({});
    }
    void tlacitkoNaTabuli();
    void celyZavod();
    void priPriblizeni();
    void ulozeni_data();
    void ulozeni();
    void escZavre();
    void zNabidky();

private:
    // The race below, with `vTabuli` run in the log window opened from the
    // board of curve `zatacka`.
    void odjedZavod(int zatacka, const std::function<void()>& vTabuli);

    ProstrediHry m_hra;
};

void TestPrubehZavodu::initTestCase() { m_hra.priprav(beznaSinSlavy()); }

void TestPrubehZavodu::tlacitkoNaTabuli()
{
    QCOMPARE(Form6->Button3->text(), QStringLiteral("Průběh závodu"));
    QCOMPARE(Form6->Button3->geometry(), QRect(522, 576, 121, 41));
    QCOMPARE(Form6->Button3->font(), Form6->Button1->font());
    QVERIFY(!Form6->Button3->geometry().intersects(Form6->Button2->geometry()));
    QVERIFY(Form6->klient()->rect().contains(Form6->Button3->geometry()));
    QCOMPARE(oknaHry().prubehZavodu->windowTitle(), QStringLiteral("Průběh závodu"));
    QCOMPARE(oknaHry().prubehZavodu->Button1->text(), QStringLiteral("Kopírovat"));
    QCOMPARE(oknaHry().prubehZavodu->Button2->text(), QStringLiteral("Uložit…"));
    QStringList nadpisy;
    for (int j = 0; j < oknaHry().prubehZavodu->Tabulka->columnCount(); ++j)
        nadpisy << oknaHry().prubehZavodu->Tabulka->horizontalHeaderItem(j)->text();
    QCOMPARE(nadpisy, zahlavi);
    QVERIFY(oknaHry().prubehZavodu->Label1->text().contains(QStringLiteral("havaroval")));
}

void TestPrubehZavodu::odjedZavod(int zatacka, const std::function<void()>& vTabuli)
{
    m_hra.chyby.clear();
    nastavZatacky(3);
    nastavHrace({ ota, vzorec, eva });
    // 200 m, 30°, f 0.10; 100 m, 0°, f 0.30; 100 m, −10°, f 0.18 (the angle
    // keeps the first friction draw). "=1+1" goes too fast in curve 2 and
    // gets the third message.
    Losovani losovani;
    losovani.zatacka(200, 30, 10).zatacka(100, 0, 30).hlaska(3).zatacka(100, -10, 18);

    const auto tabuleSLogem = [&](int n) -> ModalniScenar::Krok {
        return [&, n](platforma::Formular&) {
            if (n == zatacka)
                Form6->Button3->click();
            Form6->Button1->click();
        };
    };
    ModalniScenar scenar;
    const auto log = [&](int n) {
        if (n == zatacka) {
            scenar.potom(oknaHry().prubehZavodu, [&](platforma::Formular&) {
                QVERIFY(Form6->jeModalni());
                vTabuli();
                if (!Form16->konciModalni())
                    Form16->Button3->click();
            });
        }
    };
    scenar.potom(Form5, rychlosti({ 120, 130, 110 })).potom(Form6, tabuleSLogem(1));
    log(1);
    scenar.potom(Form5, rychlosti({ 70, 60, 50 })).potom(Form6, tabuleSLogem(2));
    log(2);
    scenar.potom(Form5, rychlosti({ 6, 5 })).potom(Form6, tabuleSLogem(3));
    log(3);
    scenar.potom(Form10, [](platforma::Formular&) { Form10->Button1->click(); }).potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
}

void TestPrubehZavodu::celyZavod()
{
    const QList<QStringList> ocekavane = ocekavaneRadky();
    // Numbers a pupil reads, by hand: the limits of curve 1 and a time.
    if (oddelovac() == u'.') {
        QCOMPARE(ocekavane[0][4], QStringLiteral("107.2"));
        QCOMPARE(ocekavane[0][5], QStringLiteral("135.1"));
        QCOMPARE(ocekavane[0][8], QStringLiteral("5.2"));
        QCOMPARE(ocekavane[6][5], QStringLiteral("6.7"));
    }

    // After curve 1 the log holds curve 1.
    QList<QStringList> poPrvni;
    odjedZavod(1, [&] { poPrvni = radkyOkna(); });
    QCOMPARE(poPrvni, ocekavane.mid(0, 3));

    QList<QStringList> vOkne;
    QString schranka;
    QString navrh;
    const QString soubor = m_hra.cesta(QStringLiteral("vystup.csv"));
    odjedZavod(3, [&] {
        vOkne = radkyOkna();
        Form16->Button1->click();
        schranka = QGuiApplication::clipboard()->text();
        platforma::nastavVolbuSouboru([&](const QString& n) {
            navrh = n;
            return soubor;
        });
        Form16->Button2->click();
    });
    QCOMPARE(vOkne, ocekavane);
    QVERIFY(m_hra.chyby.isEmpty());
    QVERIFY2(navrh.endsWith(QStringLiteral("/prubeh-zavodu.csv")), qPrintable(navrh));

    // The clipboard: tab-separated, the header first, the formula guarded
    // and the name with a quote enclosed.
    QString ocekavanaSchranka = zahlavi.join(u'\t') + u'\n';
    for (QStringList radek : ocekavane) {
        if (radek[6] == vzorec)
            radek[6] = QStringLiteral("'=1+1");
        else if (radek[6] == ota)
            radek[6] = QStringLiteral("\"Ota; \"\"Blesk\"\"\"");
        ocekavanaSchranka += radek.join(u'\t') + u'\n';
    }
    QCOMPARE(schranka, ocekavanaSchranka);

    // The file: the byte-order mark, ";" between fields, CR LF; the name
    // with ";" and a quote in quotes with the quote doubled.
    QByteArray ocekavanySoubor = "\xEF\xBB\xBF" + zahlavi.join(u';').toUtf8() + "\r\n";
    for (QStringList radek : ocekavane) {
        if (radek[6] == vzorec)
            radek[6] = QStringLiteral("'=1+1");
        else if (radek[6] == ota)
            radek[6] = QStringLiteral("\"Ota; \"\"Blesk\"\"\"");
        ocekavanySoubor += radek.join(u';').toUtf8() + "\r\n";
    }
    QCOMPARE(obsahSouboru(soubor), ocekavanySoubor);
    // One line of it written out in full.
    const QByteArray radekHavarie = oddelovac() == u','
        ? QByteArray("2;100;0;0,3;0,0;61,7;'=1+1;70;hav\xC3\xA1rie, p\xC5\x99\xC3\xADli\xC5\xA1 "
                     "rychle;Skon\xC4\x8Dil na poli mezi "
                     "kv\xC4\x9Bt\xC3\xA1kem a mrkv\xC3\xAD\r\n")
        : QByteArray("2;100;0;0.3;0.0;61.7;'=1+1;70;hav\xC3\xA1rie, p\xC5\x99\xC3\xADli\xC5\xA1 "
                     "rychle;Skon\xC4\x8Dil na poli mezi "
                     "kv\xC4\x9Bt\xC3\xA1kem a mrkv\xC3\xAD\r\n");
    QVERIFY2(obsahSouboru(soubor).contains(radekHavarie), obsahSouboru(soubor).constData());

    // After the race, until the next Start, the log still holds it.
    oknaHry().prubehZavodu->napln();
    QCOMPARE(radkyOkna(), ocekavane);
}

// Zoomed with Ctrl++, the columns widen with the type: no cell text and no
// header cut to "…", also in the crash message's long row. The log of the
// race celyZavod drove, which it holds until the next Start.
void TestPrubehZavodu::priPriblizeni()
{
    QStringList chyby;
    QList<int> priblizeni;
    ModalniScenar scenar;
    scenar.potom(oknaHry().prubehZavodu, [&](platforma::Formular&) {
        for (int procent : { 100, 150, 200 }) {
            for (int i = 0; i < 10 && platforma::priblizeni(*Form16) < procent; ++i)
                QTest::keyClick(Form16->Tabulka, Qt::Key_Plus, Qt::ControlModifier);
            QCoreApplication::sendPostedEvents();
            priblizeni << platforma::priblizeni(*Form16);
            const QString kde = QStringLiteral("%1 %: ").arg(procent);
            for (const QString& chyba :
                rozvrzeni::coNeseDoTabulky(*Form16->Tabulka) + rozvrzeni::coNeseDoOkna(*Form16->klient()))
                chyby << kde + chyba;
        }
        QTest::keyClick(Form16->Tabulka, Qt::Key_0, Qt::ControlModifier);
        Form16->Button3->click();
    });
    oknaHry().prubehZavodu->naplnAZobraz();
    overScenar(scenar);
    QCOMPARE(Form16->Tabulka->rowCount(), ocekavaneRadky().size());
    QCOMPARE(priblizeni, QList<int>({ 100, 150, 200 }));
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QStringLiteral("; "))));
}

void TestPrubehZavodu::ulozeni_data()
{
    QTest::addColumn<QString>("cil"); // relative to the working directory; empty: cancelled
    QTest::addColumn<bool>("zapsano");
    QTest::addRow("missing folder") << "neni/slozka/vystup.csv" << false;
    QTest::addRow("a folder under the name") << "slozka.csv" << false;
    QTest::addRow("cancelled") << "" << false;
    QTest::addRow("a longer old file replaced") << "stary.csv" << true;
}

void TestPrubehZavodu::ulozeni()
{
    QFETCH(QString, cil);
    QFETCH(bool, zapsano);
    QVERIFY(QDir(m_hra.adresar.path()).mkpath(QStringLiteral("slozka.csv")));
    const QByteArray stary(20000, 'x');
    zapisSoubor(m_hra.cesta(QStringLiteral("stary.csv")), stary);
    const QString cesta = cil.isEmpty() ? QString() : m_hra.cesta(cil);
    bool ptal = false;
    QByteArray ocekavany;
    QList<QPair<QString, QByteArray>> vydane;
    odjedZavod(1, [&] {
        platforma::nastavVolbuSouboru([&](const QString&) {
            ptal = true;
            return cesta;
        });
        Form16->Button2->click();
        // The same log saved where it can be, to compare with.
        platforma::nastavVolbuSouboru(
            [&](const QString&) { return m_hra.cesta(QStringLiteral("vzor.csv")); });
        Form16->Button2->click();
        ocekavany = obsahSouboru(m_hra.cesta(QStringLiteral("vzor.csv")));
        // Where the program hands the file out instead (a browser's
        // download), the same bytes go out under the suggested name, and
        // no file is written.
        platforma::nastavVolbuSouboru({});
        platforma::nastavVydaniSouboru([&](const QString& jmeno, const QByteArray& obsah) {
            vydane.append({ jmeno, obsah });
            return true;
        });
        const QStringList predtim = QDir(m_hra.adresar.path()).entryList(QDir::AllEntries);
        Form16->Button2->click();
        QCOMPARE(QDir(m_hra.adresar.path()).entryList(QDir::AllEntries), predtim);
    });
    QCOMPARE(
        vydane, (QList<QPair<QString, QByteArray>> { { QStringLiteral("prubeh-zavodu.csv"), ocekavany } }));
    QVERIFY(ptal);
    QVERIFY(ocekavany.startsWith("\xEF\xBB\xBF" + zahlavi.join(u';').toUtf8() + "\r\n"));
    if (zapsano) {
        QVERIFY(m_hra.chyby.isEmpty());
        QCOMPARE(obsahSouboru(cesta), ocekavany);
    } else if (cil.isEmpty()) {
        QVERIFY(m_hra.chyby.isEmpty());
    } else {
        QCOMPARE(m_hra.chyby.size(), 1);
        QVERIFY2(m_hra.chyby.first().startsWith(QStringLiteral("Soubor „")), qPrintable(m_hra.chyby.first()));
        QVERIFY2(m_hra.chyby.first().contains(QStringLiteral("se nepodařilo uložit")),
            qPrintable(m_hra.chyby.first()));
        QVERIFY(QFileInfo(m_hra.cesta(QStringLiteral("slozka.csv"))).isDir());
        QVERIFY(!QFile::exists(m_hra.cesta(QStringLiteral("neni"))));
    }
    // An old file elsewhere is never touched.
    if (cil != QStringLiteral("stary.csv"))
        QCOMPARE(obsahSouboru(m_hra.cesta(QStringLiteral("stary.csv"))), stary);
    // The race went on to its end.
    QVERIFY(Form1->zavod.konecHry());
    QVERIFY(!Form1->zavodBezi());
}

void TestPrubehZavodu::escZavre()
{
    bool otevreno = false;
    odjedZavod(2, [&] {
        otevreno = Form16->isVisible();
        QTest::keyClick(Form16->Tabulka, Qt::Key_Escape);
        QVERIFY(Form16->konciModalni());
    });
    QVERIFY(otevreno);
    QVERIFY(!Form16->isVisible());
    QVERIFY(m_hra.chyby.isEmpty());
}

void TestPrubehZavodu::zNabidky()
{
    // After a race, until the next Start, "Závod" → "Průběh závodu" shows it.
    odjedZavod(0, [] {});
    QVERIFY(Form1->Prbhzvodu1->isEnabled());
    QList<QStringList> poZavodu;
    ModalniScenar scenar;
    scenar.potom(oknaHry().prubehZavodu, [&](platforma::Formular&) {
        poZavodu = radkyOkna();
        Form16->Button3->click();
    });
    Form1->Prbhzvodu1->trigger();
    overScenar(scenar);
    QCOMPARE(poZavodu, ocekavaneRadky());

    // The next Start empties the log: disabled until its first curve is in.
    bool vZatacce = true;
    m_hra.chyby.clear();
    nastavZatacky(3);
    Losovani losovani;
    // Closed at once: all three crash as too slow, and that is the end.
    losovani.zatacka(200, 30, 10).hlaska(1).hlaska(2).hlaska(3);
    ModalniScenar dalsi;
    dalsi.potom(Form5, [&](platforma::Formular& okno) {
        vZatacce = Form1->Prbhzvodu1->isEnabled();
        okno.close();
    });
    dalsi.potom(Form6, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(dalsi);
    overLosovani(losovani);
    QVERIFY(!vZatacce);
    QVERIFY(Form1->Prbhzvodu1->isEnabled());
}

QTEST_MAIN(TestPrubehZavodu)
#include "test_prubeh_zavodu.moc"
