// SPDX-License-Identifier: MIT
// Every character either program can show has a glyph in the fonts the
// browser build carries: a browser has none of the system's fonts, and a
// character neither font holds comes out as a box. The texts are read three
// ways, each on its own:
// - the string and character literals of the programs' sources (the
//   windows' texts, the messages, the prose of the worked solutions), with
//   their HTML entities and the code points written as QChar(0x…);
// - the worked solutions as the programs build them, over the inputs their
//   property tests sweep (every curve's angle and friction at the smallest,
//   a middle and the largest radius, with drives on the road, too fast, too
//   slow and never asked; every angle and coefficient of the simulator at
//   several time steps), with both decimal separators;
// - every character "hs.txt" can hold (Windows-1250), which the hall of fame
//   shows as the names typed into it.
// Control and format characters (the word joiner inside the worked
// solutions' units among them) are never drawn and are left out.

#include "bodovani.h"
#include "kodovani.h"
#include "reseni.h"
#include "rychlosti.h"
#include "vypocet.h"
#include "vypocetskluzu.h"
#include "zatacka.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRawFont>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

// Where each character was first seen, by code point.
using Znaky = QMap<char32_t, QString>;

void pridej(Znaky& znaky, const QString& text, const QString& odkud)
{
    for (const char32_t znak : text.toUcs4()) {
        if (!znaky.contains(znak))
            znaky.insert(znak, odkud);
    }
}

char32_t entita(const QString& nazev)
{
    if (nazev.startsWith(QLatin1String("#x")))
        return char32_t(nazev.mid(2).toUInt(nullptr, 16));
    if (nazev.startsWith(QLatin1Char('#')))
        return char32_t(nazev.mid(1).toUInt());
    static const QMap<QString, char32_t> nazvy { { QStringLiteral("nbsp"), 0xa0 },
        { QStringLiteral("lt"), '<' }, { QStringLiteral("gt"), '>' }, { QStringLiteral("amp"), '&' },
        { QStringLiteral("quot"), '"' } };
    return nazvy.value(nazev, 0);
}

// The text a rich text shows: its tags gone, its entities read.
QString zobrazeny(const QString& html)
{
    static const QRegularExpression znacka(QStringLiteral("<[^>]*>"));
    static const QRegularExpression ent(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);"));
    QString text = html;
    text.remove(znacka);
    QString vysledek;
    qsizetype od = 0;
    for (const QRegularExpressionMatch& m : ent.globalMatch(text)) {
        vysledek += text.mid(od, m.capturedStart() - od);
        const char32_t z = entita(m.captured(1));
        vysledek += z ? QString::fromUcs4(&z, 1) : m.captured(0);
        od = m.capturedEnd();
    }
    return vysledek + text.mid(od);
}

// The literals of a C++ source, comments skipped, escapes and entities read.
QStringList literaly(const QString& zdroj)
{
    QStringList vysledek;
    const qsizetype n = zdroj.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = zdroj[i];
        if (c == u'/' && i + 1 < n && zdroj[i + 1] == u'/') {
            i = zdroj.indexOf(u'\n', i);
            if (i < 0)
                break;
        } else if (c == u'/' && i + 1 < n && zdroj[i + 1] == u'*') {
            i = zdroj.indexOf(QLatin1String("*/"), i + 2);
            if (i < 0)
                break;
            ++i;
        } else if (c == u'"' || (c == u'\'' && !(i > 0 && zdroj[i - 1].isDigit()))) {
            QString obsah;
            qsizetype j = i + 1;
            for (; j < n && zdroj[j] != c; ++j) {
                if (zdroj[j] == u'\\' && j + 1 < n) {
                    const QChar e = zdroj[++j];
                    if (e == u'u' || e == u'x') {
                        qsizetype k = j + 1;
                        while (k < n && k < j + (e == u'u' ? 5 : 9)
                            && QStringLiteral("0123456789abcdefABCDEF").contains(zdroj[k]))
                            ++k;
                        obsah += QChar(zdroj.mid(j + 1, k - j - 1).toUShort(nullptr, 16));
                        j = k - 1;
                    } else if (e == u'n' || e == u't' || e == u'r' || e == u'0') {
                        obsah += QLatin1Char('\n');
                    } else {
                        obsah += e;
                    }
                } else {
                    obsah += zdroj[j];
                }
            }
            vysledek << zobrazeny(obsah);
            i = j;
        }
    }
    static const QRegularExpression kod(QStringLiteral("QChar\\((0x[0-9a-fA-F]+)\\)"));
    for (const QRegularExpressionMatch& m : kod.globalMatch(zdroj))
        vysledek << QChar(m.captured(1).toUShort(nullptr, 16));
    return vysledek;
}

bool kresleny(char32_t znak)
{
    switch (QChar::category(znak)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return true;
    }
}

Znaky zeZdroju()
{
    Znaky znaky;
    for (const char* slozka : { "serpentik", "klouzadlo", "platform" }) {
        QDirIterator soubory(QStringLiteral(ZDROJE "/") + QLatin1String(slozka),
            { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files, QDirIterator::Subdirectories);
        while (soubory.hasNext()) {
            const QString cesta = soubory.next();
            QFile soubor(cesta);
            if (!soubor.open(QIODevice::ReadOnly))
                continue;
            const QString jmeno = QDir(QStringLiteral(ZDROJE)).relativeFilePath(cesta);
            for (const QString& literal : literaly(QString::fromUtf8(soubor.readAll())))
                pridej(znaky, literal, jmeno);
        }
    }
    return znaky;
}

Znaky zVypoctu()
{
    Znaky znaky;
    for (const QChar oddelovac : { QLatin1Char(','), QLatin1Char('.') }) {
        for (const int r : { 20, 200, 419 }) {
            for (int stupne = -10; stupne <= 45; ++stupne) {
                for (int k = 5; k <= 64; ++k) {
                    const serpentik::Zatacka z = serpentik::zatackaZHodnot(r, stupne, k);
                    const serpentik::BezpecneRychlosti meze = serpentik::bezpecneRychlosti(z);
                    QList<serpentik::JizdaHrace> jizdy;
                    const double rychlosti[] = { std::clamp(std::floor(meze.vmax), 1.0, 360.0),
                        std::min(std::floor(meze.vmax) + 1, 360.0), std::max(std::ceil(meze.vmin) - 1, 1.0),
                        0.0 };
                    int cislo = 0;
                    for (const double v : rychlosti) {
                        jizdy.append({ QStringLiteral("Hráč"), v,
                            v > 0 ? serpentik::vysledekZatacky(v, 1, meze) : 0.0, ++cislo });
                    }
                    const QString text
                        = zobrazeny(serpentik::textVypoctu(serpentik::vyresZatacku(z), 1, jizdy, oddelovac));
                    pridej(znaky, text,
                        QStringLiteral("Výpočet r = %1, ß = %2, f = 0,%3").arg(r).arg(stupne).arg(k));
                }
            }
        }
        for (const int dt : { 10, 50, 200, 1000 }) {
            for (int stupne = 5; stupne <= 85; stupne += 5) {
                double f = 0.05;
                for (int k = 5; k <= 200; k += 5, f = f + 0.05) {
                    pridej(znaky, zobrazeny(klouzadlo::textVypoctuSkluzu(stupne, f, dt, oddelovac)),
                        QStringLiteral("Výpočet skluzu α = %1°, k = %2, Δt = %3").arg(stupne).arg(k).arg(dt));
                }
            }
        }
    }
    return znaky;
}

Znaky zeSineSlavy()
{
    Znaky znaky;
    for (int b = 0x20; b <= 0xff; ++b) {
        const QString znak = platforma::zCp1250(QByteArray(1, char(b)));
        if (znak != QChar(QChar::ReplacementCharacter))
            pridej(znaky, znak, QStringLiteral("hs.txt (Windows-1250)"));
    }
    return znaky;
}

} // namespace

class TestZnaky : public QObject {
    Q_OBJECT

private slots:
    void kazdyZnakMaGlyf_data();
    void kazdyZnakMaGlyf();
};

void TestZnaky::kazdyZnakMaGlyf_data()
{
    QTest::addColumn<int>("zdroj");
    QTest::newRow("literály zdrojů") << 0;
    QTest::newRow("výpočty") << 1;
    QTest::newRow("síň slávy") << 2;
}

void TestZnaky::kazdyZnakMaGlyf()
{
    QFETCH(int, zdroj);
    const QList<QRawFont> pisma
        = { QRawFont(QStringLiteral(PISMO_HLAVNI), 12), QRawFont(QStringLiteral(PISMO_ZNAKU), 12) };
    for (const QRawFont& pismo : pisma)
        QVERIFY(pismo.isValid());
    const Znaky znaky = zdroj == 0 ? zeZdroju() : zdroj == 1 ? zVypoctu() : zeSineSlavy();
    // A text without its special signs would say nothing.
    if (zdroj < 2)
        QVERIFY(znaky.contains(0x2250));
    QStringList chybi;
    for (auto i = znaky.cbegin(); i != znaky.cend(); ++i) {
        const char32_t z = i.key();
        if (!kresleny(z))
            continue;
        if (std::none_of(
                pisma.cbegin(), pisma.cend(), [z](const QRawFont& p) { return p.supportsCharacter(z); }))
            chybi << QStringLiteral("U+%1 „%2“ (%3)")
                         .arg(uint(z), 4, 16, QLatin1Char('0'))
                         .arg(QString::fromUcs4(&z, 1), i.value());
    }
    QVERIFY2(chybi.isEmpty(), qPrintable(chybi.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestZnaky)
#include "test_znaky.moc"
