// SPDX-License-Identifier: MIT
// The choice of how many digits a worked solution prints. First the rule on
// its own, on tries whose outcome a table gives: the first try that fits,
// holds and is true wins and nothing further is tried; a try that does not
// fit ends the variants of its count only; without a winner the last try
// that holds, else the last that fits. Then on numbers: a line
// "x ≐ p ≐ q" whose q must be the label (x to hundredths) and whose p must
// be x rounded, with x known to some digits only.

#include "desetinne.h"
#include "nejmenecislic.h"

#include <QtTest>

using platforma::Desetinne;
using platforma::Smer;
using platforma::ZkouskaCislic;

namespace {

// "VSP": fits, holds, true; a lower-case letter where it does not.
ZkouskaCislic zkouska(const QString& kod) { return { kod[0] == u'V', kod[1] == u'S', kod[2] == u'P' }; }

// x given by its digits, as a Desetinne: "1.2449999".
Desetinne zTextu(const QString& text)
{
    const qsizetype tecka = text.indexOf(u'.');
    const int mist = tecka < 0 ? 0 : int(text.size() - tecka - 1);
    QString cislice = text;
    cislice.remove(u'.');
    return Desetinne(cislice.toLongLong(), mist);
}

} // namespace

class TestNejmeneCislic : public QObject {
    Q_OBJECT

private slots:
    void pravidlo_data();
    void pravidlo();
    void cisla_data();
    void cisla();
};

void TestNejmeneCislic::pravidlo_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("zkousky"); // in the order of the tries, counts from 4
    QTest::addColumn<int>("vybrana"); // index into zkousky
    QTest::addColumn<int>("zkouseno"); // how many tries were made

    QTest::addRow("the fewest that do all") << 1 << QStringList { "VSP", "VSP" } << 0 << 1;
    QTest::addRow("more digits until it holds") << 1 << QStringList { "VsP", "VsP", "VSP", "VSP" } << 2 << 3;
    QTest::addRow("more digits until it is true")
        << 1 << QStringList { "VSp", "VSp", "VSP", "VSP" } << 2 << 3;
    QTest::addRow("no try is made past the winner")
        << 2 << QStringList { "Vsp", "VSP", "VSP", "VSP" } << 1 << 2;
    QTest::addRow("none does all: the last that holds")
        << 1 << QStringList { "VSp", "Vsp", "VSp", "Vsp" } << 2 << 4;
    QTest::addRow("none holds: the last that fits")
        << 1 << QStringList { "Vsp", "Vsp", "Vsp", "vsp" } << 2 << 4;
    QTest::addRow("none fits: the first") << 1 << QStringList { "vsp", "vsp", "vsp" } << 0 << 3;
    // Counts 4 and 5 with two variants each: 4/0, 4/1, 5/0, 5/1.
    QTest::addRow("a variant that does not fit ends its count only")
        << 2 << QStringList { "Vsp", "vSP", "VSP", "VSP" } << 2 << 3;
    QTest::addRow("an unfitting try never displaces one that fits")
        << 1 << QStringList { "Vsp", "vSP", "vSP" } << 0 << 3;
}

void TestNejmeneCislic::pravidlo()
{
    QFETCH(int, variant);
    QFETCH(QStringList, zkousky);
    QFETCH(int, vybrana);
    QFETCH(int, zkouseno);
    int pokusu = 0;
    const int po = 4 + int(zkousky.size()) / variant - 1;
    const int vysledek = platforma::nejmeneCislic(4, po, variant, [&](int cislic, int varianta) {
        const int i = (cislic - 4) * variant + varianta;
        ++pokusu;
        return std::pair(i, zkouska(zkousky[i]));
    });
    QCOMPARE(vysledek, vybrana);
    QCOMPARE(pokusu, zkouseno);
}

void TestNejmeneCislic::cisla_data()
{
    QTest::addColumn<QString>("x"); // every digit that is known of it
    QTest::addColumn<QString>("p"); // the printed x
    QTest::addRow("four digits do") << "0.123456789"
                                    << "0.1235";
    QTest::addRow("an exact half of the label stays a half") << "2.995"
                                                             << "2.995";
    QTest::addRow("a tie of four digits would round the label up") << "1.2449999"
                                                                   << "1.2449999";
    QTest::addRow("a hair below a half, far right") << "0.0049999999"
                                                    << "0.0049999999";
    QTest::addRow("a hair above a half") << "-0.12500001"
                                         << "−0.1250";
    QTest::addRow("a trailing zero is a digit") << "7.00049"
                                                << "7.000";
}

// p has `cislic` significant digits; the line holds where p to hundredths
// is the label, x to hundredths; p is true where it has no more digits than
// x is known to.
void TestNejmeneCislic::cisla()
{
    QFETCH(QString, x);
    QFETCH(QString, p);
    const Desetinne pravda = zTextu(x);
    const int znamych = pravda.mist() + pravda.rad() + 1;
    const Desetinne popisek = pravda.naMista(2, Smer::Nejblizsi);
    const Desetinne vytistene = platforma::nejmeneCislic(4, 12, 1, [&](int cislic, int) {
        const Desetinne tisk
            = pravda.naMista(platforma::mistProPlatna(cislic, pravda.rad()), Smer::Nejblizsi);
        return std::pair(tisk,
            ZkouskaCislic { tisk.platne(), tisk.naMista(2, Smer::Nejblizsi) == popisek, cislic <= znamych });
    });
    QCOMPARE(vytistene.text(QLatin1Char('.')), p);
}

QTEST_GUILESS_MAIN(TestNejmeneCislic)
#include "test_nejmenecislic.moc"
