// SPDX-License-Identifier: MIT
// Start and the slide, tick by tick: the handlers of both timers are called
// directly and the drawing area is read back after every step.

#include "casovac.h"
#include "ciselnepole.h"
#include "modalniscenar.h"
#include "oknaklouzadla.h"
#include "rovina.h"

#include <QtTest>
#include <cmath>
#include <memory>

namespace {

constexpr double pi = 3.14159265358979323846;

double alfaOkna() { return (Form1->stupne->text().toInt() / 180.0) * pi; }

// One character per press: A / a angle + / -, F / f coefficient + / -.
void stiskni(const QString& tlacitka)
{
    for (const QChar znak : tlacitka) {
        switch (znak.toLatin1()) {
        case 'A':
            Form1->Button1->click();
            break;
        case 'a':
            Form1->Button3->click();
            break;
        case 'F':
            Form1->Button2->click();
            break;
        case 'f':
            Form1->Button4->click();
            break;
        default:
            QFAIL("unknown button");
        }
    }
}

// Where the red block lies along the slope: the smallest and largest
// distance from the foot over its red pixels (px), or nothing.
struct RozsahBloku {
    bool je = false;
    double od = 0.0;
    double po = 0.0;
};

RozsahBloku rozsahBloku(double alfa)
{
    RozsahBloku rozsah;
    for (const QPoint& bod : pixelyBarvy(barvy::cervena)) {
        const double u = (bod.x() - 100) * std::cos(alfa) - (bod.y() - 400) * std::sin(alfa);
        rozsah.od = rozsah.je ? std::min(rozsah.od, u) : u;
        rozsah.po = rozsah.je ? std::max(rozsah.po, u) : u;
        rozsah.je = true;
    }
    return rozsah;
}

// The block's 51 lines from p to p + 50: with the 3 px pen and the lines'
// rounding its red pixels reach about 2 px beyond on each side. Successive
// places of a slide lie at least 7 px apart.
bool blokNa(int p, double alfa)
{
    const RozsahBloku rozsah = rozsahBloku(alfa);
    const bool sedi
        = rozsah.je && std::abs(rozsah.od - (p - 2)) <= 1.0 && std::abs(rozsah.po - (p + 52)) <= 1.0;
    if (!sedi)
        qWarning("block expected at %d, red pixels from %.2f to %.2f", p, rozsah.od, rozsah.po);
    return sedi;
}

QString textCasu(const QString& sekundy) { return QStringLiteral("t (s) = ") + sekundy; }

// The time text's corner, and a box wide enough for any earlier time text.
constexpr QPoint mistoCasu { 20, 20 };
constexpr int sirkaCasu = 110;

int vyskaTextu() { return plocha().rozmerTextu(QStringLiteral("t")).height(); }

bool casUkazuje(const QString& sekundy)
{
    return jenText(mistoCasu.x(), mistoCasu.y(), textCasu(sekundy), barvy::cerna, sirkaCasu, vyskaTextu());
}

bool zadnyCas()
{
    for (int y = mistoCasu.y(); y < mistoCasu.y() + vyskaTextu(); ++y)
        for (int x = mistoCasu.x(); x < mistoCasu.x() + sirkaCasu; ++x)
            if (pixel(x, y) != barvy::bila)
                return false;
    return true;
}

const QStringList vypnuti { "Button1 off", "Button2 off", "Button3 off", "Button4 off", "Button5 off" };
const QStringList zapnuti { "Button1 on", "Button2 on", "Button3 on", "Button4 on", "Button5 on" };

} // namespace

class TestOknoSkluz : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void blokZustane();
    void skluz_data();
    void skluz();
    void novyStartZacinaZnovu();
    void zmenaDtBehemSkluzu();
    void krokyVUhluRoviny();
    void rovinaCelaPoKazdemKroku_data();
    void rovinaCelaPoKazdemKroku();

private:
    std::unique_ptr<OknaKlouzadla> m_okna;
};

void TestOknoSkluz::initTestCase() { platforma::Aplikace::pripravProstredi(); }

void TestOknoSkluz::init() { m_okna = std::make_unique<OknaKlouzadla>(); }

void TestOknoSkluz::cleanup()
{
    QVERIFY2(m_okna->chyby.isEmpty(), qPrintable(m_okna->chyby.join(", ")));
    m_okna.reset();
}

void TestOknoSkluz::blokZustane()
{
    ZaznamPovoleni zaznam(petTlacitek());
    Form1->Button5->click();

    QCOMPARE(zaznam.zmeny, vypnuti + zapnuti);
    QVERIFY(!Form1->Timer1->zapnuto());
    QVERIFY(!Form1->Timer2->zapnuto());
    QVERIFY(jenText(30, 350, QStringLiteral("V poradku."), barvy::zelena,
        plocha().rozmerTextu(QStringLiteral("V poradku.")).width(), vyskaTextu()));
    QVERIFY(blokNa(200, alfaOkna()));
    // The plane at 10 deg: base to (494, 400), right side up to (494, 331).
    QCOMPARE(pixel(300, 400), barvy::cerna);
    QCOMPARE(pixel(494, 360), barvy::cerna);
    QCOMPARE(pixel(494, 331), barvy::cerna);
    QCOMPARE(pixel(494, 328), barvy::bila);
    QCOMPARE(pixel(150, 391), barvy::cerna); // slope
    QVERIFY(zadnyCas());
}

void TestOknoSkluz::skluz_data()
{
    QTest::addColumn<QString>("stisky");
    QTest::addColumn<int>("dt"); // ms
    QTest::addColumn<QList<int>>("odPaty");
    QTest::addColumn<QStringList>("casy");
    QTest::addColumn<int>("polohaZaPatou");

    QTest::addRow("30 deg, f 0.2, dt 200") << "AAAA" << 200 << QList<int> { 181, 149, 104, 46 }
                                           << QStringList { "0.2", "0.4", "0.6", "0.8" } << 224;
    // The time goes 0.8 -> 1: the shorter text must leave no tail behind.
    QTest::addRow("10 deg, f 0.05, dt 200")
        << "fff" << 200 << QList<int> { 193, 180, 163, 141, 115, 83, 46, 5 }
        << QStringList { "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6" } << 242;
    QTest::addRow("30 deg, f 0.2, dt 1000: past the foot at once")
        << "AAAA" << 1000 << QList<int> {} << QStringList {} << 481;
}

void TestOknoSkluz::skluz()
{
    QFETCH(QString, stisky);
    QFETCH(int, dt);
    QFETCH(QList<int>, odPaty);
    QFETCH(QStringList, casy);
    stiskni(stisky);
    Form1->nastavDt(dt);
    const double alfa = alfaOkna();

    ZaznamPovoleni zaznam(petTlacitek());
    Form1->Button5->click();
    QCOMPARE(zaznam.zmeny, vypnuti);
    QVERIFY(Form1->Timer1->zapnuto());
    QCOMPARE(Form1->Timer1->interval(), dt);
    QVERIFY(blokNa(200, alfa));

    for (int krok = 0; krok < odPaty.size(); ++krok) {
        Form1->Timer1Timer();
        QVERIFY2(blokNa(odPaty.at(krok), alfa), qPrintable(QStringLiteral("step %1").arg(krok + 1)));
        QVERIFY2(casUkazuje(casy.at(krok)), qPrintable(casy.at(krok)));
        QVERIFY(Form1->Timer1->zapnuto());
        QCOMPARE(Form1->Timer1->interval(), dt);
    }

    // The step past the foot: the old block erased, nothing drawn, the time
    // left as it was, and the next tick due at once.
    Form1->Timer1Timer();
    QTEST(Form1->ujetoPx(), "polohaZaPatou");
    QVERIFY(!rozsahBloku(alfa).je);
    QVERIFY(pixelyBarvy(barvy::seda).isEmpty());
    QVERIFY(casy.isEmpty() ? zadnyCas() : casUkazuje(casy.last()));
    QVERIFY(Form1->Timer1->zapnuto());
    QCOMPARE(Form1->Timer1->interval(), 1);
    QCOMPARE(pixel(100, 400), barvy::cerna); // slope and base mended at the foot

    // The block on the ground left of the foot.
    Form1->Timer1Timer();
    QVERIFY(!Form1->Timer1->zapnuto());
    QVERIFY(Form1->Timer2->zapnuto());
    QCOMPARE(Form1->Timer2->interval(), 500);
    const QList<QPoint> cervene = pixelyBarvy(barvy::cervena);
    // Drawn from y 400 up to 380 (379 itself left out), widened by the 3 px pen.
    QCOMPARE(cervene.size(), 53 * 23); // x 46..98, y 379..401
    QVERIFY(cervene.contains(QPoint(47, 400)));
    QVERIFY(cervene.contains(QPoint(97, 379)));
    QCOMPARE(zaznam.zmeny, vypnuti);

    // 500 ms later: the block vanishes, "B U M !" and the buttons come back.
    Form1->Timer2Timer();
    QVERIFY(!Form1->Timer2->zapnuto());
    QVERIFY(!Form1->Timer1->zapnuto());
    QVERIFY(pixelyBarvy(barvy::cervena).isEmpty());
    QVERIFY(jenText(30, 350, QStringLiteral("B U M !"), barvy::cerna,
        plocha().rozmerTextu(QStringLiteral("B U M !")).width(), vyskaTextu()));
    QCOMPARE(zaznam.zmeny, vypnuti + zapnuti);
    QCOMPARE(Form1->Timer1->interval(), 1); // stays until the next Start
}

void TestOknoSkluz::novyStartZacinaZnovu()
{
    stiskni(QStringLiteral("AAAA"));
    Form1->Button5->click();
    for (int tik = 0; tik < 6; ++tik)
        Form1->Timer1Timer();
    Form1->Timer2Timer();
    QVERIFY(Form1->Button5->isEnabled());

    Form1->Button5->click();
    QCOMPARE(Form1->casMs(), 0.0);
    QCOMPARE(Form1->ujetoPx(), 0);
    QCOMPARE(Form1->Timer1->interval(), 200);
    QVERIFY(blokNa(200, alfaOkna()));
    QCOMPARE(pixel(32, 355), barvy::bila); // "B U M !" whitened away
    QVERIFY(pixelyBarvy(barvy::zelena).isEmpty());
    Form1->Timer1Timer();
    QVERIFY(blokNa(181, alfaOkna()));
    QVERIFY(casUkazuje(QStringLiteral("0.2")));
}

void TestOknoSkluz::zmenaDtBehemSkluzu()
{
    stiskni(QStringLiteral("AAAA"));
    Form1->Button5->click();
    Form1->Timer1Timer();
    QVERIFY(casUkazuje(QStringLiteral("0.2")));

    ModalniScenar scenar;
    scenar.potom(Form2, [](platforma::Formular&) {
        Form2->SpinEdit1->nastavHodnotu(5);
        Form2->Button1->click();
    });
    Form1->Nastavendt1->trigger();
    QVERIFY2(scenar.chyby().isEmpty(), qPrintable(scenar.chyby().join(", ")));
    QVERIFY(scenar.hotovo());
    QCOMPARE(Form1->casovyKrok(), 50);

    // The step and the time use the new dt at once; the ticks keep their pace.
    Form1->Timer1Timer();
    QCOMPARE(Form1->casMs(), 250.0);
    QVERIFY(casUkazuje(QStringLiteral("0.25")));
    QCOMPARE(Form1->Timer1->interval(), 200);
}

// A step draws the block at the angle Rovina was given, the one the start
// picture shows, not at the window's angle setting.
void TestOknoSkluz::krokyVUhluRoviny()
{
    // The setting stays 10 deg with f 0.2, where a = 0: the block slides
    // on the steeper plane but does not move, so a step must leave it where
    // the start picture has it.
    Form1->Rovina(200, klouzadlo::uhelVRadianech(30), 0.2);
    QVERIFY(Form1->Timer1->zapnuto());
    const QList<QPoint> naStartu = pixelyBarvy(barvy::cervena);
    QVERIFY(!naStartu.isEmpty());
    Form1->Timer1Timer();
    QCOMPARE(Form1->ujetoPx(), 0);
    QCOMPARE(pixelyBarvy(barvy::cervena), naStartu);
}

void TestOknoSkluz::rovinaCelaPoKazdemKroku_data()
{
    QTest::addColumn<QString>("stisky");
    QTest::addColumn<int>("dt"); // ms
    QTest::addRow("30 deg, f 0.2, dt 200") << "AAAA" << 200;
    QTest::addRow("10 deg, f 0.05, dt 50") << "fff" << 50;
    QTest::addRow("5 deg, f 0.05, dt 10") << "afff" << 10;
    QTest::addRow("60 deg, f 0.1, dt 20") << "AAAAAAAAAAf" << 20;
    QTest::addRow("85 deg, f 0.1, dt 100") << "AAAAAAAAAAAAAAAAf" << 100;
}

// Each step mends the slope and the base only where it changed the bitmap.
// Drawing both lines in full over the picture afterwards must change
// nothing, on every step down to the block on the ground.
void TestOknoSkluz::rovinaCelaPoKazdemKroku()
{
    QFETCH(QString, stisky);
    QFETCH(int, dt);
    stiskni(stisky);
    Form1->nastavDt(dt);
    Form1->Button5->click();
    QVERIFY(Form1->Timer1->zapnuto());
    const klouzadlo::Trojuhelnik rovina = klouzadlo::trojuhelnikRoviny(alfaOkna(), klouzadlo::zakladnaRoviny);

    for (int krok = 1; Form1->Timer1->zapnuto(); ++krok) {
        QVERIFY(krok < 2000);
        Form1->Timer1Timer();
        platforma::Platno vzor;
        vzor.nastavObraz(plocha().obraz());
        vzor.nastavPero(barvy::cerna, 3);
        for (const auto& [od, k] : { std::pair(rovina.levyRoh(), rovina.vrchol()),
                 std::pair(rovina.levyRoh(), rovina.pravyRoh()) }) {
            vzor.presunNa(od.x, od.y);
            vzor.caraNa(k.x, k.y);
        }
        QVERIFY2(vzor.obraz() == plocha().obraz(), qPrintable(QStringLiteral("step %1").arg(krok)));
    }
    QVERIFY(Form1->Timer2->zapnuto());
}

QTEST_MAIN(TestOknoSkluz)
#include "test_skluz.moc"
