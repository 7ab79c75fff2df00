// SPDX-License-Identifier: MIT
// Both worked solutions as the windows show them: no one-letter preposition
// or conjunction is followed by an ordinary space anywhere in their text, for
// curves and slides that take every branch of the texts. The markup is read
// here on its own: a tag stands for no letter, "&nbsp;" for the no-break
// space, "&#8288;" for the word joiner, any other entity for a sign. A unit
// is no word: the letter after a number and its no-break space ("0,8 s"),
// or after a slash ("m/s").

#include "bodovani.h"
#include "rychlosti.h"
#include "vypocet.h"
#include "vypocetskluzu.h"
#include "zatacka.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

QString textBezZnacek(QString html)
{
    static const QRegularExpression znacka(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entita(QStringLiteral("&[#A-Za-z0-9]+;"));
    html.replace(znacka, QStringLiteral("\u0001"));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral("\u00A0"));
    html.replace(QStringLiteral("&#8288;"), QStringLiteral("\u2060"));
    html.replace(entita, QStringLiteral("\u0002"));
    return html;
}

// Each one-letter word followed by an ordinary space, with a little text
// around it.
QStringList zlomy(const QString& html)
{
    static const QRegularExpression slovo(
        QStringLiteral("(?<![\\p{L}\\p{N}\\p{M}/\\x{2060}])(?<!\\d\\x{A0})[vkszouiaVKSZOUIA] "));
    const QString text = textBezZnacek(html);
    QStringList nalezene;
    for (const QRegularExpressionMatch& m : slovo.globalMatch(text))
        nalezene << text.mid(std::max<qsizetype>(0, m.capturedStart() - 20), 40);
    return nalezene;
}

} // namespace

class TestSazbaVypoctu : public QObject {
    Q_OBJECT

private slots:
    void kontrolaNajde();
    void zatacka_data();
    void zatacka();
    void skluz_data();
    void skluz();
};

void TestSazbaVypoctu::kontrolaNajde()
{
    // The reader itself: a one-letter word before a plain space is found,
    // in the text and after a tag; units and joined words are not.
    QCOMPARE(zlomy(QStringLiteral("<p>jede v zatáčce</p><p>a tak 0,8&nbsp;s&nbsp;a&nbsp;x m/&#8288;s ≐ "
                                  "<i>v</i> = 1</p>"))
                 .size(),
        2);
}

void TestSazbaVypoctu::zatacka_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("k");
    QTest::addRow("flat") << 100 << 0 << 30;
    QTest::addRow("banked, with a lower limit") << 200 << 30 << 10;
    QTest::addRow("tilted outwards") << 60 << -10 << 18;
    QTest::addRow("no upper limit") << 100 << 45 << 64;
}

void TestSazbaVypoctu::zatacka()
{
    QFETCH(int, r);
    QFETCH(int, stupne);
    QFETCH(int, k);
    const serpentik::Zatacka z = serpentik::zatackaZHodnot(r, stupne, k);
    const serpentik::BezpecneRychlosti meze = serpentik::bezpecneRychlosti(z);
    QList<serpentik::JizdaHrace> jizdy;
    int cislo = 0;
    // Timed, too fast, too slow and never asked.
    for (double v : { 60.0, 400.0, 5.0, 0.0 }) {
        ++cislo;
        jizdy.append({ cislo == 1 ? QStringLiteral("Eva") : QString(), v,
            serpentik::vysledekZatacky(v, 2, meze), cislo });
    }
    for (QChar oddelovac : { QChar(u','), QChar(u'.') }) {
        const QString html = serpentik::textVypoctu(serpentik::vyresZatacku(z), 2, jizdy, oddelovac);
        QVERIFY(!html.isEmpty());
        const QStringList nalezene = zlomy(html);
        QVERIFY2(nalezene.isEmpty(), qPrintable(nalezene.join(QStringLiteral(" | "))));
    }
}

void TestSazbaVypoctu::skluz_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<double>("f");
    QTest::addColumn<int>("dt");
    QTest::addRow("at rest") << 10 << 0.2 << 200;
    QTest::addRow("slides") << 30 << 0.2 << 200;
    QTest::addRow("steep, small f") << 85 << 0.05 << 1000;
    QTest::addRow("past the foot at once") << 60 << 0.1 << 1000;
    QTest::addRow("just slides") << 45 << 0.95 << 10;
}

void TestSazbaVypoctu::skluz()
{
    QFETCH(int, stupne);
    QFETCH(double, f);
    QFETCH(int, dt);
    const QString html = klouzadlo::textVypoctuSkluzu(stupne, f, dt, QLatin1Char(','));
    QVERIFY(!html.isEmpty());
    const QStringList nalezene = zlomy(html);
    QVERIFY2(nalezene.isEmpty(), qPrintable(nalezene.join(QStringLiteral(" | "))));
}

QTEST_GUILESS_MAIN(TestSazbaVypoctu)
#include "test_sazba.moc"
