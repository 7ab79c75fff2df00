// SPDX-License-Identifier: MIT
// "Zadané zatáčky" through the real windows: a wrong line named in a message
// while nothing is applied, whole races on the given curves with scripted
// speeds, the file "zatacky.txt" written by OK and removed by "Vymazat", and
// cancelling. The safe speeds are worked out here from r, the angle and f.
#include "Unit14.h"
#include "Unit15.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "obrazek.h"
#include "platno.h"
#include "prostredihry.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <cmath>
#include <numbers>

using namespace testhry;

namespace {

constexpr double g = 9.81;

const QString titulek = QStringLiteral("Serpentik");
const QString titulekSeZadanymi = QStringLiteral("Serpentik – zadané zatáčky");

// Nobody's average gets near these, so no race ends in "TOP 10".
QByteArray nedosazitelnaSinSlavy()
{
    QByteArray obsah;
    for (int i = 0; i < 10; ++i)
        obsah += "Mistr\r\n 1.00000000000000E+0000\r\n";
    return obsah;
}

// Safe speeds in km/h of a banked curve, from the forces on the car.
struct Meze {
    double vmax;
    double vmin;
};

Meze meze(int r, int stupne, double f)
{
    const double tg = std::tan(stupne * std::numbers::pi / 180.0);
    const double vmax = std::sqrt(r * g * (tg + f) / (1.0 - f * tg)) * 3.6;
    const double vmin = tg > f ? std::sqrt(r * g * (tg - f) / (1.0 + f * tg)) * 3.6 : 0.0;
    return { vmax, vmin };
}

QString sOddelovacem(const QString& cislo)
{
    QString text = cislo;
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

QImage obrazSouboru(const QString& jmeno)
{
    return QImage(cestaObrazku(jmeno)).convertToFormat(QImage::Format_RGB32);
}

// One step in "Zadané zatáčky": types the text, then does `akce`.
ModalniScenar::Krok napisA(const QString& text, std::function<void()> akce)
{
    return [text, akce](platforma::Formular&) {
        Form15->Memo1->setPlainText(text);
        akce();
    };
}

void zadejPresOkno(const QString& text)
{
    ModalniScenar scenar;
    scenar.potom(oknaHry().zadani, napisA(text, [] { Form15->OK->click(); }));
    Form1->Zadanzatky1->trigger();
    overScenar(scenar);
}

void vymazPresOkno()
{
    ModalniScenar scenar;
    scenar.potom(oknaHry().zadani, [](platforma::Formular&) { Form15->Vymazat->click(); });
    Form1->Zadanzatky1->trigger();
    overScenar(scenar);
}

} // namespace

class TestZadaneZatacky : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void polozkaNabidky();
    void spatnyRadekNicNeprovede_data();
    void spatnyRadekNicNeprovede();
    void zavodJedeZadaneZatacky();
    void novyZavodBezOtazkyNaPocetKol();
    void soubor();
    void nelzeZapsatANiSmazat();
    void zruseniNicNeprovede_data();
    void zruseniNicNeprovede();

private:
    QString souborZatacek() const { return m_hra.cesta(QStringLiteral("zatacky.txt")); }
    ProstrediHry m_hra;
};

void TestZadaneZatacky::initTestCase() { m_hra.priprav(nedosazitelnaSinSlavy()); }

void TestZadaneZatacky::init()
{
    m_hra.chyby.clear();
    QVERIFY(!QFileInfo::exists(souborZatacek()));
    QVERIFY(!Form1->zavod.maZadaneZatacky());
}

void TestZadaneZatacky::cleanup()
{
    // Every case starts from drawn curves and no file.
    QDir(souborZatacek()).removeRecursively();
    vymazPresOkno();
    nastavZatacky(3);
}

void TestZadaneZatacky::polozkaNabidky()
{
    QVERIFY(Form1->Nastaven1->actions().contains(Form1->Zadanzatky1));
    QCOMPARE(Form1->Zadanzatky1->text(), QStringLiteral("Zadané zatáčky"));
    QCOMPARE(oknaHry().zadani->windowTitle(), QStringLiteral("Zadané zatáčky"));
    QCOMPARE(Form1->windowTitle(), titulek);
    ModalniScenar scenar;
    scenar.potom(oknaHry().zadani, [](platforma::Formular& okno) {
        QVERIFY(okno.jeModalni());
        QCOMPARE(Form15->Memo1->toPlainText(), QString());
        Form15->Zrusit->click();
    });
    Form1->Zadanzatky1->trigger();
    overScenar(scenar);
}

void TestZadaneZatacky::spatnyRadekNicNeprovede_data()
{
    QTest::addColumn<QString>("predtim"); // curves given before, or none
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("radek"); // the line selected for correcting
    // As the error box shows it: no line ends in a one-letter word.
    QTest::addColumn<QString>("zprava");
    QTest::addRow("radius 19 on line 3") << ""
                                         << "# Okruh\n120 15 0,3\n19 15 0,3\n200 5 0,2"
                                         << "19 15 0,3"
                                         << "Řádek 3: poloměr musí být celé číslo od 20 do 419 m.";
    QTest::addRow("angle 46, curves given before")
        << "100 0 0,4"
        << "100 46 0,3"
        << "100 46 0,3"
        << "Řádek 1: úhel klopení musí být celé číslo od -10 do 45°.";
    QTest::addRow("three decimals") << ""
                                    << "100 10 0,305"
                                    << "100 10 0,305"
                                    << "Řádek 1: součinitel tření se zadává v\u00A0setinách, nejvýše na dvě "
                                       "desetinná místa (například 0,35).";
    QTest::addRow("outward tilt, f not above tan 10 deg")
        << "300 20 0,5"
        << "\n300 -10 0,17"
        << "300 -10 0,17"
        << "Řádek 2: u\u00A0silnice skloněné ven musí být součinitel tření větší než tg 10° ≐ 0,1763, tedy "
           "aspoň 0,18.";
    QTest::addRow("empty text") << "150 0 0,3"
                                << ""
                                << ""
                                << "Zadejte aspoň jednu zatáčku: na každý řádek poloměr, úhel klopení a\u00A0"
                                   "součinitel tření (například 120 15 0,3).";
}

void TestZadaneZatacky::spatnyRadekNicNeprovede()
{
    QFETCH(QString, predtim);
    QFETCH(QString, text);
    QFETCH(QString, radek);
    QFETCH(QString, zprava);
    if (!predtim.isEmpty())
        zadejPresOkno(predtim);
    const QList<serpentik::Zatacka> zadanePredtim = Form1->zavod.zadaneZatacky();
    const QByteArray souborPredtim = obsahSouboru(souborZatacek());
    const QString titulekPredtim = Form1->windowTitle();
    QCOMPARE(titulekPredtim, predtim.isEmpty() ? titulek : titulekSeZadanymi);
    m_hra.chyby.clear();

    bool otevreno = false;
    ModalniScenar scenar;
    scenar.potom(oknaHry().zadani, napisA(text, [&] {
        Form15->OK->click();
        QCOMPARE(m_hra.chyby, QStringList { zprava });
        // The window stays open with the text, the wrong line selected.
        otevreno = !Form15->konciModalni();
        QCOMPARE(Form15->Memo1->toPlainText(), text);
        QCOMPARE(Form15->Memo1->textCursor().selectedText(), radek);
        Form15->Zrusit->click();
    }));
    Form1->Zadanzatky1->trigger();
    overScenar(scenar);
    QVERIFY(otevreno);
    // Nothing applied: the race, the file and the caption are as before.
    QCOMPARE(Form1->zavod.zadaneZatacky().size(), zadanePredtim.size());
    for (qsizetype i = 0; i < zadanePredtim.size(); ++i) {
        QCOMPARE(Form1->zavod.zadaneZatacky()[i].r, zadanePredtim[i].r);
        QCOMPARE(Form1->zavod.zadaneZatacky()[i].k, zadanePredtim[i].k);
    }
    QCOMPARE(obsahSouboru(souborZatacek()), souborPredtim);
    QCOMPARE(QFileInfo::exists(souborZatacek()), !predtim.isEmpty());
    QCOMPARE(Form1->windowTitle(), titulekPredtim);
}

void TestZadaneZatacky::zavodJedeZadaneZatacky()
{
    struct Krivka {
        int r;
        int stupne;
        QString f; // as the main window writes it with a decimal point
        QString pocasi;
        QString gumy;
    };
    // One curve per band kind: rain, outward tilt at its edge, snow with a
    // lower limit, sun on good tyres; pictures from the game's table of bands.
    const QList<Krivka> krivky = {
        { 120, 15, QStringLiteral("0.3"), QStringLiteral("slunce.bmp"),
            QStringLiteral("sjetenaasfaltu.bmp") },
        { 60, -10, QStringLiteral("0.18"), QStringLiteral("dest.bmp"), QStringLiteral("sjetenaasfaltu.bmp") },
        { 250, 30, QStringLiteral("0.12"), QStringLiteral("snih.bmp"), QStringLiteral("sjetenaasfaltu.bmp") },
        { 400, 0, QStringLiteral("0.55"), QStringLiteral("slunce.bmp"),
            QStringLiteral("kvalitninagume.bmp") },
    };
    nastavHrace({ QStringLiteral("Anna"), QStringLiteral("Bára") });
    // The number-of-curves setting says 5; the four lines decide.
    nastavZatacky(5);
    zadejPresOkno(QStringLiteral("# Zkouška 2.A\n120 15 0,3\n60 -10 0,18\n\n250 30 0.12\n\t400 0 0,55\n"));
    QCOMPARE(m_hra.chyby, QStringList());
    QCOMPARE(Form1->windowTitle(), titulekSeZadanymi);

    Losovani losovani; // nothing scripted: a given curve draws nothing
    ModalniScenar scenar;
    QStringList vypocty;
    for (int i = 0; i < krivky.size(); ++i) {
        const Krivka krivka = krivky[i];
        const int n = i + 1;
        const bool posledni = n == krivky.size();
        const Meze m = meze(krivka.r, krivka.stupne, krivka.f.toDouble());
        // Halfway into the safe range, in whole km/h.
        const int v = int(std::floor((m.vmin + m.vmax) / 2.0));
        QVERIFY(v > m.vmin && v < m.vmax);
        scenar.potom(Form5, [=](platforma::Formular& okno) {
            QCOMPARE(
                Form1->cisloZ->text(), posledni ? QStringLiteral("%1-POSLEDNÍ").arg(n) : QString::number(n));
            QCOMPARE(Form1->polomer->text(), QString::number(krivka.r));
            QCOMPARE(Form1->uhelS->text(), QString::number(krivka.stupne));
            QCOMPARE(Form1->soucinitel->text(), sOddelovacem(krivka.f));
            QCOMPARE(Form1->Pocasi->platno().obraz(), obrazSouboru(krivka.pocasi));
            QCOMPARE(Form1->Gumy->platno().obraz(), obrazSouboru(krivka.gumy));
            rychlosti({ v, v })(okno);
        });
        scenar.potom(Form6, [=, &vypocty](platforma::Formular&) {
            QCOMPARE(Form6->zatacC->text(),
                posledni ? QStringLiteral("%1 -Konečný stav").arg(n) : QString::number(n));
            QCOMPARE(Form6->MaxV->text(), QString::number(int(std::trunc(m.vmax))));
            QCOMPARE(Form6->MinV->text(), QString::number(int(std::ceil(m.vmin))));
            Form6->Button2->click();
            Form6->Button1->click();
        });
        scenar.potom(oknaHry().vypocet, [&vypocty](platforma::Formular&) {
            vypocty << Form14->text();
            Form14->Button1->click();
        });
    }
    scenar.potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    QCOMPARE(m_hra.chyby, QStringList());
    // "Výpočet" worked with the teacher's curves.
    QCOMPARE(vypocty.size(), krivky.size());
    for (int i = 0; i < krivky.size(); ++i) {
        const QString zadano
            = QStringLiteral("r = %1 m, f = %2").arg(krivky[i].r).arg(sOddelovacem(krivky[i].f));
        QVERIFY2(
            vypocty[i].contains(zadano), qPrintable(zadano + QStringLiteral(" in ") + vypocty[i].left(200)));
    }
}

void TestZadaneZatacky::novyZavodBezOtazkyNaPocetKol()
{
    // Two given curves: r 100 m flat with f 0.30 (vmax 61.76 km/h by hand)
    // and r 200 m at 30° with f 0.10 (vmin 107.15, vmax 135.19).
    nastavHrace({ QStringLiteral("Anna"), QStringLiteral("Bára") });
    nastavZatacky(5);
    zadejPresOkno(QStringLiteral("100 0 0,3\n200 30 0,1\n"));
    QCOMPARE(m_hra.chyby, QStringList());
    const auto zatacka = [](int n, int r, int stupne, QList<int> v) {
        return [=](platforma::Formular& okno) {
            QCOMPARE(Form1->cisloZ->text(), n == 2 ? QStringLiteral("2-POSLEDNÍ") : QString::number(n));
            QCOMPARE(Form1->polomer->text(), QString::number(r));
            QCOMPARE(Form1->uhelS->text(), QString::number(stupne));
            rychlosti(v)(okno);
        };
    };
    auto klikni
        = [](QAbstractButton* tlacitko) { return [tlacitko](platforma::Formular&) { tlacitko->click(); }; };
    Losovani losovani; // nothing scripted: a given curve draws nothing
    ModalniScenar scenar;
    scenar.potom(Form5, zatacka(1, 100, 0, { 50, 55 }))
        .potom(Form6, tabule())
        .potom(Form5, zatacka(2, 200, 30, { 120, 125 }))
        .potom(Form6, tabule())
        .potom(Form7, klikni(Form7->Ano))
        .potom(Form8, klikni(Form8->Button1));
    // No "Stejný počet kol?": the next race drives the two lines again.
    bool novyZacatek = false;
    scenar.potom(Form5, [&](platforma::Formular& okno) {
        novyZacatek = !Form1->zavod.konecHry() && Form1->zavod.celkoveCasy()[1] == 0.0 && !Form9->isVisible()
            && !Form6->jeModalni();
        zatacka(1, 100, 0, { 50, 55 })(okno);
    });
    scenar.potom(Form6, tabule())
        .potom(Form5, zatacka(2, 200, 30, { 120, 125 }))
        .potom(Form6, tabule())
        .potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(scenar);
    overLosovani(losovani);
    QVERIFY(novyZacatek);
    QVERIFY(!Form1->zavodBezi());
    QVERIFY(!Form1->zavod.novyZavodPozadovan());
    QCOMPARE(m_hra.chyby, QStringList());
}

void TestZadaneZatacky::soubor()
{
    const QString text = QStringLiteral("# Zatáčky pro 3.B\n150 20 0,4\n90 -8 0.2");
    zadejPresOkno(text);
    QCOMPARE(m_hra.chyby, QStringList());
    // UTF-8, the lines as typed, ended by a line end.
    QCOMPARE(obsahSouboru(souborZatacek()),
        QByteArray("# Zat\xC3\xA1\xC4\x8Dky pro 3.B\n150 20 0,4\n90 -8 0.2\n"));
    QCOMPARE(Form1->windowTitle(), titulekSeZadanymi);

    // Opened again, the window shows the curves in force; "Vymazat" removes them.
    ModalniScenar scenar;
    scenar.potom(oknaHry().zadani, [&](platforma::Formular&) {
        QCOMPARE(Form15->Memo1->toPlainText(), text);
        Form15->Vymazat->click();
    });
    Form1->Zadanzatky1->trigger();
    overScenar(scenar);
    QVERIFY(!QFileInfo::exists(souborZatacek()));
    QVERIFY(!Form1->zavod.maZadaneZatacky());
    QCOMPARE(Form1->windowTitle(), titulek);
    // "Vymazat" without a file is no error.
    vymazPresOkno();
    QCOMPARE(m_hra.chyby, QStringList());

    // Drawn curves again, three as the setting says.
    Losovani losovani;
    losovani.zatacka(100, 0, 30).zatacka(100, 0, 30).zatacka(100, 0, 30);
    ModalniScenar zavod;
    for (int n = 1; n <= 3; ++n)
        zavod.potom(Form5, rychlosti({ 50, 50 })).potom(Form6, tabule());
    zavod.potom(Form7, zavriKrizkem());
    Form1->Nov1->trigger();
    overScenar(zavod);
    overLosovani(losovani);
}

void TestZadaneZatacky::nelzeZapsatANiSmazat()
{
    // A folder of that name takes no file, for any user: the curves still
    // apply for this run, and the message says so.
    QVERIFY(QDir(m_hra.adresar.path()).mkdir(QStringLiteral("zatacky.txt")));
    const QString cesta = QDir::toNativeSeparators(souborZatacek());
    zadejPresOkno(QStringLiteral("100 5 0,3"));
    QCOMPARE(m_hra.chyby,
        QStringList { QStringLiteral("Zadané zatáčky platí, ale soubor „%1“ nelze zapsat, takže po příštím "
                                     "spuštění hry platit nebudou.")
                          .arg(cesta) });
    QVERIFY(Form1->zavod.maZadaneZatacky());
    QCOMPARE(Form1->windowTitle(), titulekSeZadanymi);
    QVERIFY(QFileInfo(souborZatacek()).isDir());

    m_hra.chyby.clear();
    vymazPresOkno();
    QCOMPARE(m_hra.chyby,
        QStringList { QStringLiteral("Hra zase zadává náhodné zatáčky, ale soubor „%1“ nelze smazat, takže "
                                     "po příštím spuštění hry budou jeho zatáčky platit znovu.")
                          .arg(cesta) });
    QVERIFY(!Form1->zavod.maZadaneZatacky());
    QCOMPARE(Form1->windowTitle(), titulek);
}

void TestZadaneZatacky::zruseniNicNeprovede_data()
{
    QTest::addColumn<int>("jak");
    QTest::addRow("Zrušit") << 0;
    QTest::addRow("close box") << 1;
    QTest::addRow("Esc") << 2;
}

void TestZadaneZatacky::zruseniNicNeprovede()
{
    QFETCH(int, jak);
    zadejPresOkno(QStringLiteral("200 10 0,4"));
    const QByteArray predtim = obsahSouboru(souborZatacek());
    ModalniScenar scenar;
    scenar.potom(oknaHry().zadani, napisA(QStringLiteral("300 20 0,5\n100 0 0,1"), [jak] {
        if (jak == 0)
            Form15->Zrusit->click();
        else if (jak == 1)
            Form15->close();
        else
            QTest::keyClick(Form15->Memo1, Qt::Key_Escape);
    }));
    // Opened again, the window shows the curves in force, not what was typed.
    scenar.potom(oknaHry().zadani, [](platforma::Formular&) {
        QCOMPARE(Form15->Memo1->toPlainText(), QStringLiteral("200 10 0,4"));
        Form15->Zrusit->click();
    });
    Form1->Zadanzatky1->trigger();
    Form1->Zadanzatky1->trigger();
    overScenar(scenar);
    QCOMPARE(obsahSouboru(souborZatacek()), predtim);
    QCOMPARE(Form1->zavod.zadaneZatacky().size(), 1);
    QCOMPARE(Form1->zavod.zadaneZatacky()[0].r, 200);
    QCOMPARE(m_hra.chyby, QStringList());
}

QTEST_MAIN(TestZadaneZatacky)
#include "test_zadane_zatacky.moc"
