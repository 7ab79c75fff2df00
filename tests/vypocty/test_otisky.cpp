// SPDX-License-Identifier: MIT
// Both worked solutions byte for byte: the SHA-256 of their texts, group by
// group, against otisky_vypoctu.txt beside this file. The texts' own checks
// (serpentik_logika_vypocet_radky, klouzadlo_logika_vypocetskluzu) read the
// numbers and the reasons a pupil sees; these fingerprints catch any other
// byte that moves, a space, a tag, an entity, when the code that builds the
// texts is rearranged.
// The file was written by this program ("--zapis FILE") from the texts as
// they stood before the worked solutions became lists of lines; a text that
// is meant to change writes it anew, and its diff names the groups.
//
// The game: every curve it can draw (r 20..419 m, β −10..45°, f 0,05..0,64
// where it exceeds tg |β| of an outward tilt), one group per angle, each
// curve with players at the edges of its safe range, at the capped times'
// halves, too fast, too slow, never asked, with and without names (one that
// needs escaping). The plane: every angle, every coefficient the buttons
// reach (up to 11,5 and down again, as the binary sums of their steps), one
// group per time step of the dialog. Both with the comma and the point.

#include "bodovani.h"
#include "rychlosti.h"
#include "vypocet.h"
#include "vypocetskluzu.h"
#include "zatacka.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QTextStream>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

QList<serpentik::JizdaHrace> hraci(const serpentik::BezpecneRychlosti& meze, int r)
{
    const int vmax = int(std::floor(meze.vmax));
    const int vmin = int(std::ceil(meze.vmin));
    const struct {
        const char* jmeno;
        int rychlost;
    } hraci[] = { { "Dan", vmax }, { "", vmax + 1 }, { "Eva", vmin }, { " ", vmin - 1 },
        { "Ema <&> Jan", 64 }, { "", 192 }, { "Ida", 320 }, { "Olga", 0 }, { "Petr", 1 + r % 360 } };
    QList<serpentik::JizdaHrace> jizdy;
    int cislo = 0;
    for (const auto& h : hraci) {
        const double v = std::clamp(h.rychlost, 0, 360);
        jizdy.append({ QString::fromUtf8(h.jmeno), v, serpentik::vysledekZatacky(v, 3, meze), ++cislo });
    }
    return jizdy;
}

void pridejZatacku(QCryptographicHash& hash, int r, int stupne, int k, bool sHraci)
{
    const serpentik::Zatacka z = serpentik::zatackaZHodnot(r, stupne, k);
    const QChar oddelovac = (r + k) % 2 ? QLatin1Char('.') : QLatin1Char(',');
    const QList<serpentik::JizdaHrace> jizdy
        = sHraci ? hraci(serpentik::bezpecneRychlosti(z), r) : QList<serpentik::JizdaHrace>();
    hash.addData(serpentik::textVypoctu(serpentik::vyresZatacku(z), 1 + r % 15, jizdy, oddelovac).toUtf8());
    hash.addData(QByteArrayView("\n"));
}

bool kresliHra(int stupne, int k) { return k / 100.0 > std::tan(-serpentik::uhelVRadianech(stupne)); }

// The fingerprint of every curve of one angle, players in every fifth
// solution (the rest with none, to keep the sweep within minutes).
QByteArray otiskZatacek(int stupne)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int r = 20; r <= 419; ++r) {
        for (int k = 5; k <= 64; ++k) {
            if (kresliHra(stupne, k))
                pridejZatacku(hash, r, stupne, k, (r + k) % 5 == 0);
        }
    }
    return hash.result().toHex();
}

// A sample of every angle and coefficient at a few radii, all with players.
QByteArray otiskVzorkuZatacek()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int stupne = -10; stupne <= 45; ++stupne) {
        for (int r = 20; r <= 419; r += 57) {
            for (int k = 5; k <= 64; ++k) {
                if (kresliHra(stupne, k))
                    pridejZatacku(hash, r, stupne, k, true);
            }
        }
    }
    return hash.result().toHex();
}

// The coefficients as the buttons make them: up from 0,2 in steps of 0,05
// to 11,5, down from there to 0,05, and down from 0,2.
QList<double> soucinitele()
{
    QList<double> vysledek;
    double f = 0.2;
    vysledek.append(f);
    for (int k = 25; k <= 1150; k += 5)
        vysledek.append(f = f + 0.05);
    for (int k = 1145; k >= 5; k -= 5)
        vysledek.append(f = f - 0.05);
    f = 0.2;
    for (int k = 15; k >= 5; k -= 5)
        vysledek.append(f = f - 0.05);
    return vysledek;
}

// The fingerprint of every setting of one time step.
QByteArray otiskSkluzu(int dt)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QChar oddelovac = dt % 20 ? QLatin1Char('.') : QLatin1Char(',');
    for (int stupne = 5; stupne <= 85; stupne += 5) {
        for (double f : soucinitele()) {
            hash.addData(klouzadlo::textVypoctuSkluzu(stupne, f, dt, oddelovac).toUtf8());
            hash.addData(QByteArrayView("\n"));
        }
    }
    return hash.result().toHex();
}

QString klicZatacek(int stupne) { return QStringLiteral("zatacky %1").arg(stupne); }
QString klicSkluzu(int dt) { return QStringLiteral("skluz %1").arg(dt); }

QMap<QString, QByteArray> ulozene()
{
    QMap<QString, QByteArray> otisky;
    QFile soubor(QStringLiteral(CESTA_OTISKU));
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text))
        return otisky;
    while (!soubor.atEnd()) {
        const QByteArray radek = soubor.readLine().trimmed();
        const qsizetype mezera = radek.lastIndexOf(' ');
        if (mezera > 0)
            otisky.insert(QString::fromUtf8(radek.left(mezera)), radek.mid(mezera + 1));
    }
    return otisky;
}

// Every group on eight threads.
int zapis(const char* cesta)
{
    std::vector<std::pair<QString, std::function<QByteArray()>>> skupiny;
    for (int stupne = -10; stupne <= 45; ++stupne)
        skupiny.emplace_back(klicZatacek(stupne), [stupne] { return otiskZatacek(stupne); });
    for (int dt = 10; dt <= 1000; dt += 10)
        skupiny.emplace_back(klicSkluzu(dt), [dt] { return otiskSkluzu(dt); });
    skupiny.emplace_back(QStringLiteral("vzorek zatacek"), [] { return otiskVzorkuZatacek(); });
    std::vector<QByteArray> otisky(skupiny.size());
    std::atomic<std::size_t> dalsi = 0;
    std::vector<std::thread> vlakna;
    for (int i = 0; i < 8; ++i) {
        vlakna.emplace_back([&] {
            for (std::size_t j; (j = dalsi++) < skupiny.size();)
                otisky[j] = skupiny[j].second();
        });
    }
    for (std::thread& v : vlakna)
        v.join();
    QFile soubor(QString::fromLocal8Bit(cesta));
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return 1;
    QTextStream ven(&soubor);
    for (std::size_t j = 0; j < skupiny.size(); ++j)
        ven << skupiny[j].first << ' ' << otisky[j] << '\n';
    return 0;
}

} // namespace

class TestOtiskyVypoctu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void vzorek();
    void zatacky_data();
    void zatacky();
    void skluzy_data();
    void skluzy();

private:
    QMap<QString, QByteArray> m_ulozene;
};

void TestOtiskyVypoctu::initTestCase()
{
    m_ulozene = ulozene();
    QVERIFY2(m_ulozene.size() == 56 + 100 + 1, CESTA_OTISKU);
}

// A quick look, for every run: a sample of curves, and the plane at the
// default and the longest time step.
void TestOtiskyVypoctu::vzorek()
{
    QCOMPARE(otiskVzorkuZatacek(), m_ulozene.value(QStringLiteral("vzorek zatacek")));
    for (int dt : { 200, 1000 })
        QCOMPARE(otiskSkluzu(dt), m_ulozene.value(klicSkluzu(dt)));
}

// Groups of angles that CTest runs side by side.
void TestOtiskyVypoctu::zatacky_data()
{
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("az");
    for (int od = -10; od <= 45; od += 4)
        QTest::addRow("%d to %d deg", od, od + 3) << od << od + 3;
}

void TestOtiskyVypoctu::zatacky()
{
    QFETCH(int, od);
    QFETCH(int, az);
    QStringList jine;
    for (int stupne = od; stupne <= az; ++stupne) {
        if (otiskZatacek(stupne) != m_ulozene.value(klicZatacek(stupne)))
            jine << klicZatacek(stupne);
    }
    QVERIFY2(jine.isEmpty(), qPrintable(QStringLiteral("texts changed: ") + jine.join(QStringLiteral(", "))));
}

void TestOtiskyVypoctu::skluzy_data()
{
    QTest::addColumn<int>("odDt");
    QTest::addColumn<int>("doDt");
    for (int od = 10; od <= 1000; od += 100)
        QTest::addRow("dt %d to %d ms", od, od + 90) << od << od + 90;
}

void TestOtiskyVypoctu::skluzy()
{
    QFETCH(int, odDt);
    QFETCH(int, doDt);
    QStringList jine;
    for (int dt = odDt; dt <= doDt; dt += 10) {
        if (otiskSkluzu(dt) != m_ulozene.value(klicSkluzu(dt)))
            jine << klicSkluzu(dt);
    }
    QVERIFY2(jine.isEmpty(), qPrintable(QStringLiteral("texts changed: ") + jine.join(QStringLiteral(", "))));
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--zapis") == 0)
        return zapis(argv[2]);
    QCoreApplication aplikace(argc, argv);
    TestOtiskyVypoctu test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_otisky.moc"
