// SPDX-License-Identifier: MIT
// Soak of the simulator: every angle from 5 to 85 degrees (step 5) with
// every coefficient from 0.05 to 2 (step 0.05), set with the +/- buttons as
// a user would, started, and slid to the end tick by tick by calling the
// timers' handlers directly. Every slide must end within the number of
// steps its acceleration allows, with both timers off and all five buttons
// enabled again; no value of the model and no caption may be NaN or
// infinite; a block that stays says so at once.
//
//   ODOLNOST_KROKY_DT  the time steps in ms, comma-separated (default
//                      "200,1000": the default and the largest step;
//                      scripts/vytrvalost.sh adds the smallest, 10)

#include "modalniscenar.h"
#include "oknaklouzadla.h"

#include "casovac.h"
#include "ciselnepole.h"

#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int nejmensiUhel = 5;
constexpr int nejvetsiUhel = 85;
constexpr int krokUhlu = 5;
constexpr int soucinitelu = 40; // 0.05 .. 2.00
// The block's lower end starts 2 m up the slope; a step ends the slide once
// round(100 s) exceeds 200 px.
constexpr double drahaM = 2.01;
// A slide of a block that barely moves would take billions of ticks: the
// loop gives up far earlier than that and reports it.
constexpr int nejviceTiku = 200000;

QList<int> krokyDt()
{
    QList<int> kroky;
    const QString text = qEnvironmentVariable("ODOLNOST_KROKY_DT", QStringLiteral("200,1000"));
    for (const QString& cast : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        kroky << cast.trimmed().toInt();
    return kroky;
}

// The steps a slide needs: with n steps of d seconds the block has slid
// s = a·d²·n·(n + 2) / 2, so n(n + 2) >= 2·drahaM / (a·d²) suffices; one
// tick more shows the block on the ground, one of Timer2 ends the crash.
int mezTiku(double a, int dt)
{
    const double d = dt / 1000.0;
    const double kroku = std::ceil(std::sqrt(2 * drahaM / (a * d * d) + 1));
    return kroku < nejviceTiku ? int(kroku) + 3 : nejviceTiku;
}

bool ciselnyPopisek(const platforma::Popisek* popisek)
{
    bool ok = false;
    const double hodnota = popisek->text().toDouble(&ok);
    return ok && std::isfinite(hodnota);
}

bool tlacitkaPovolena()
{
    const std::array<QWidget*, 5> tlacitka
        = { Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button5 };
    return std::all_of(
        tlacitka.begin(), tlacitka.end(), [](QWidget* tlacitko) { return tlacitko->isEnabled(); });
}

} // namespace

class TestSkluzy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void kazdyUhelKazdySoucinitel_data();
    void kazdyUhelKazdySoucinitel();

private:
    // One Start and its slide to the end.
    void jedenPokus(int uhel, int k, int dt);
    int m_klouzalo = 0;
    int m_stalo = 0;
};

void TestSkluzy::initTestCase() { platforma::Aplikace::pripravProstredi(); }

void TestSkluzy::kazdyUhelKazdySoucinitel_data()
{
    QTest::addColumn<int>("dt");
    for (int dt : krokyDt())
        QTest::addRow("dt %d ms", dt) << dt;
}

void TestSkluzy::kazdyUhelKazdySoucinitel()
{
    QFETCH(int, dt);
    QVERIFY2(dt >= 10 && dt <= 1000 && dt % 10 == 0, "a time step the dialog can set");
    OknaKlouzadla okna;
    {
        ModalniScenar scenar;
        scenar.potom(Form2, [dt](platforma::Formular&) {
            Form2->SpinEdit1->nastavHodnotu(dt / 10);
            Form2->Button1->click();
        });
        Form1->Nastavendt1->trigger();
        QVERIFY(scenar.hotovo() && scenar.chyby().isEmpty());
    }
    QCOMPARE(Form1->casovyKrok(), dt);

    // From the defaults (10 degrees, 0.2) down to 0.05 and 5 degrees.
    for (int i = 0; i < 3; ++i)
        Form1->Button4->click();
    m_klouzalo = m_stalo = 0;
    for (int k = 1; k <= soucinitelu; ++k) {
        while (Form1->stupne->text().toInt() > nejmensiUhel)
            Form1->Button3->click();
        for (int uhel = nejmensiUhel; uhel <= nejvetsiUhel; uhel += krokUhlu) {
            QCOMPARE(Form1->stupne->text().toInt(), uhel);
            QCOMPARE(Form1->soucinitel->text(), QString::number(k * 5 / 100.0, 'g', 15));
            jedenPokus(uhel, k, dt);
            if (QTest::currentTestFailed())
                return;
            Form1->Button1->click();
        }
        Form1->Button2->click();
    }
    QCOMPARE(m_klouzalo + m_stalo, 17 * soucinitelu);
    QVERIFY(okna.chyby.isEmpty());
    qInfo("dt %d ms: %d slides, %d blocks at rest", dt, m_klouzalo, m_stalo);
}

void TestSkluzy::jedenPokus(int uhel, int k, int dt)
{
    const QString pokus = QStringLiteral("%1 deg, f %2, dt %3: ").arg(uhel).arg(k * 0.05).arg(dt);
    const auto over = [&pokus](bool podminka, const char* co) {
        if (!podminka)
            QTest::qFail(qPrintable(pokus + QLatin1String(co)), __FILE__, __LINE__);
        return podminka;
    };

    Form1->Button5->click();
    const double a = Form1->zrychleniBloku();
    if (!over(std::isfinite(a) && a >= 0.0, "acceleration NaN, infinite or negative"))
        return;
    for (const platforma::Popisek* popisek :
        { Form1->tangens, Form1->sila1, Form1->treci_sila, Form1->zrychleni }) {
        if (!over(ciselnyPopisek(popisek), "a caption is no finite number"))
            return;
    }
    const double tangens = std::tan(uhel / 180.0 * pi);
    const double f = k * 0.05;

    if (!Form1->Timer1->zapnuto()) {
        ++m_stalo;
        over(!Form1->Timer2->zapnuto() && tlacitkaPovolena(),
            "a block at rest left a timer on or a button off");
        over(a == 0.0 && Form1->zrychleni->text() == QStringLiteral("0"), "a block at rest accelerates");
        over(tangens <= f + 1e-9, "the block stays although tan alfa exceeds f");
        return;
    }
    ++m_klouzalo;
    over(tangens > f - 1e-9, "the block slides although f exceeds tan alfa");
    if (!over(a > 0.0 && !tlacitkaPovolena(), "a slide without acceleration or with a button enabled"))
        return;

    const int mez = mezTiku(a, dt);
    int tiku = 0;
    int tikuTimer1 = 0;
    int predchoziPoloha = 0;
    while (Form1->Timer1->zapnuto() || Form1->Timer2->zapnuto()) {
        if (!over(++tiku <= mez, "the slide does not end within the steps its acceleration allows"))
            return;
        if (Form1->Timer1->zapnuto()) {
            ++tikuTimer1;
            Form1->Timer1Timer();
        } else {
            Form1->Timer2Timer();
        }
        if (!over(std::isfinite(Form1->casMs()) && Form1->ujetoPx() >= predchoziPoloha,
                "time NaN or the block went back"))
            return;
        predchoziPoloha = Form1->ujetoPx();
    }
    over(tlacitkaPovolena(), "the buttons did not come back");
    over(Form1->ujetoPx() > 200, "the slide ended on the plane");
    // Every Timer1 tick but the last one ran a step of dt.
    over(Form1->casMs() == double(tikuTimer1 - 1) * dt, "the time is not the steps times dt");
    over(tiku == tikuTimer1 + 1, "Timer2 did not tick exactly once");
}

QTEST_MAIN(TestSkluzy)
#include "test_skluzy.moc"
