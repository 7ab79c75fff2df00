// SPDX-License-Identifier: MIT
// The stand-in for std::from_chars / std::to_chars that the browser build
// reads and writes "hs.txt" with must give the same bytes and the same
// values as the standard library does on the desktop: every rounding case,
// the exponent's ends and values that cannot be read.

#include "cislavsouboru.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <limits>

namespace {

// The value behind the standard library's answer: NaN where it refuses.
double standardni(const QByteArray& text)
{
    double hodnota = 0.0;
    const auto [kde, chyba] = std::from_chars(text.constData(), text.constData() + text.size(), hodnota);
    return chyba == std::errc() && kde == text.constData() + text.size()
        ? hodnota
        : std::numeric_limits<double>::quiet_NaN();
}

double nahradni(const QByteArray& text)
{
    double hodnota = 0.0;
    return serpentik::nahradni::ctiCislo(text.constData(), text.constData() + text.size(), hodnota)
        ? hodnota
        : std::numeric_limits<double>::quiet_NaN();
}

QByteArray standardniZapis(double hodnota, int mist)
{
    char vedecky[400];
    const auto vysledek
        = std::to_chars(vedecky, vedecky + sizeof vedecky, hodnota, std::chars_format::scientific, mist);
    return QByteArray(vedecky, vysledek.ptr - vedecky);
}

bool stejneBity(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

} // namespace

class TestCislaVSouboru : public QObject {
    Q_OBJECT

private slots:
    void cteni_data();
    void cteni();
    void zapis_data();
    void zapis();
    void nahodneHodnotyTamIZpet();
};

void TestCislaVSouboru::cteni_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addRow("file value") << QByteArray("4.75000000000000E+0000");
    QTest::addRow("lower-case exponent") << QByteArray("1.5e3");
    QTest::addRow("negative") << QByteArray("-12.125");
    QTest::addRow("no fraction") << QByteArray("42");
    QTest::addRow("leading dot") << QByteArray(".5");
    QTest::addRow("trailing dot") << QByteArray("5.");
    QTest::addRow("halfway between doubles, to even") << QByteArray("9007199254740993");
    QTest::addRow("just above halfway") << QByteArray("9007199254740993.0000000000000001");
    QTest::addRow("0.1 with 40 digits")
        << QByteArray("0.1000000000000000055511151231257827021181583404541015625");
    QTest::addRow("largest below 100000") << QByteArray("9.99999999999990E+0004");
    QTest::addRow("most negative kept") << QByteArray("-1.79769313486231E+0308");
    QTest::addRow("largest double") << QByteArray("1.7976931348623157e308");
    QTest::addRow("beyond double") << QByteArray("1.79769313486232E+0308");
    QTest::addRow("huge exponent") << QByteArray("1e99999");
    QTest::addRow("smallest normal") << QByteArray("2.2250738585072014e-308");
    QTest::addRow("underflow to zero") << QByteArray("1e-400");
    QTest::addRow("zero with exponent") << QByteArray("0.0e-400");
    QTest::addRow("negative zero") << QByteArray("-0.00000000000000E+0000");
    QTest::addRow("exponent without digits") << QByteArray("1e");
    QTest::addRow("trailing junk") << QByteArray("1.5x");
    QTest::addRow("comma") << QByteArray("1,5");
    QTest::addRow("two signs") << QByteArray("--1");
    QTest::addRow("empty") << QByteArray();
}

// Subnormal values are left out: the libraries differ there (one reads
// them, one refuses), and the loader has no use for either answer, since
// "hs.txt" never holds one that the game wrote.
void TestCislaVSouboru::cteni()
{
    QFETCH(QByteArray, text);
    const double ocekavano = standardni(text);
    const double precteno = nahradni(text);
    QVERIFY2(stejneBity(precteno, ocekavano),
        qPrintable(QStringLiteral("%1 != %2").arg(precteno, 0, 'g', 17).arg(ocekavano, 0, 'g', 17)));
}

void TestCislaVSouboru::zapis_data()
{
    QTest::addColumn<double>("hodnota");
    QTest::addRow("4.75") << 4.75;
    QTest::addRow("zero") << 0.0;
    QTest::addRow("rounds up into a new digit") << 9.999999999999995;
    QTest::addRow("0.1") << 0.1;
    QTest::addRow("one third") << 1.0 / 3.0;
    QTest::addRow("halfway in binary") << 1.000000000000005;
    QTest::addRow("largest below 100000") << 99999.9999999999;
    QTest::addRow("largest double") << std::numeric_limits<double>::max();
    QTest::addRow("smallest normal") << std::numeric_limits<double>::min();
    QTest::addRow("three-digit exponent") << 1.25e123;
}

void TestCislaVSouboru::zapis()
{
    QFETCH(double, hodnota);
    QCOMPARE(serpentik::nahradni::vedeckyZapis(hodnota, 14), standardniZapis(hodnota, 14));
}

// Random bit patterns (finite, not negative) and random values of the
// game's range, written with 14 digits and read back by both: the same
// bytes, the same double.
void TestCislaVSouboru::nahodneHodnotyTamIZpet()
{
    QRandomGenerator nahoda(24);
    for (int i = 0; i < 200000; ++i) {
        double hodnota = 0.0;
        if (i % 2 == 0) {
            const quint64 bity = nahoda.generate64() & ~(quint64(1) << 63);
            std::memcpy(&hodnota, &bity, sizeof hodnota);
            if (!std::isfinite(hodnota) || hodnota < std::numeric_limits<double>::min())
                continue;
        } else {
            hodnota = nahoda.bounded(100000.0);
        }
        const QByteArray text = standardniZapis(hodnota, 14);
        QCOMPARE(serpentik::nahradni::vedeckyZapis(hodnota, 14), text);
        const double zpet = nahradni(text);
        QVERIFY2(stejneBity(zpet, standardni(text)), text.constData());
    }
}

QTEST_GUILESS_MAIN(TestCislaVSouboru)
#include "test_cislavsouboru.moc"
