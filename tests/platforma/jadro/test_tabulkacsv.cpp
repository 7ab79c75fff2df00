// SPDX-License-Identifier: MIT
// The tables written for spreadsheets, byte for byte: the CSV with its
// byte-order mark, separators and quoting, the clipboard's tab-separated
// text, the decimal separator of numbers, and names that a spreadsheet
// would otherwise run as formulas.
#include "tabulkacsv.h"

#include <QtTest>

using platforma::Bunka;
using platforma::TabulkaBunek;

namespace {

// Names as pupils type them, beside a negative bank angle and a speed with
// decimals: the number columns must stay numbers.
TabulkaBunek tabulkaJmen()
{
    // A header and eight rows, each row one text cell and two number cells whose numbers are
    // written with a point.
    TabulkaBunek t;
    t.zahlavi = QStringList { QStringLiteral("Hráč"), QStringLiteral("β (°)"), QStringLiteral("v (km/h)") };
    // Captures the table by reference, so each call appends one row in call order.
    const auto radek = [&](const QString& jmeno, const QString& uhel, const QString& v) {
        t.radky.append({ Bunka::text(jmeno), Bunka::cislo(uhel), Bunka::cislo(v) });
    };
    // Semicolon and quotes in a name force quoting, with each inner quote doubled; the "-5" is a
    // number cell and keeps its minus.
    radek(QStringLiteral("Ota; \"Blesk\""), QStringLiteral("-5"), QStringLiteral("135.1"));
    // The next five names start with "=", "-", "+", "@" and the true minus sign, and each is given
    // a leading apostrophe.
    radek(QStringLiteral("=1+1"), QStringLiteral("30"), QStringLiteral("0.0"));
    radek(QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("360.0"));
    radek(QStringLiteral("+x"), QStringLiteral("45"), QStringLiteral("6.15"));
    radek(QStringLiteral("@a"), QStringLiteral("-10"), QStringLiteral("5"));
    radek(QStringLiteral("−2"), QStringLiteral("1"), QStringLiteral("107.2"));
    // Blanks at both ends make the CSV field quoted, while the clipboard text leaves it bare.
    radek(QStringLiteral(" Bob "), QStringLiteral("2"), QStringLiteral("1"));
    radek(QStringLiteral("Žofie"), QStringLiteral("3"), QStringLiteral("2"));
    return t;
}

} // namespace

// Checks the CSV bytes and clipboard text of whole tables, the formula guard on single texts, and
// which characters force quoting in each format.
class TestTabulkaCsv : public QObject {
    Q_OBJECT

private slots:
    void csv_data();
    void csv();
    void schranka_data();
    void schranka();
    void vzorce_data();
    void vzorce();
    void zalomeniVeJmenu_data();
    void zalomeniVeJmenu();
    void radkyNadZahlavim();
};

// The field separator stays ";" and lines end in CR LF for both decimal separators; only number
// cells change, so "135.1" becomes "135,1" while "5" and "-10" have no point and stay as they are.
void TestTabulkaCsv::csv_data()
{
    QTest::addColumn<QChar>("oddelovac");
    QTest::addColumn<QByteArray>("ocekavane");
    // Written out by hand: what a Czech and an English spreadsheet open.
    QTest::addRow("Czech decimal comma") << QChar(u',')
                                         << QByteArray("\xEF\xBB\xBF"
                                                       "Hr\xC3\xA1\xC4\x8D;\xCE\xB2 (\xC2\xB0);v (km/h)\r\n"
                                                       "\"Ota; \"\"Blesk\"\"\";-5;135,1\r\n"
                                                       "'=1+1;30;0,0\r\n"
                                                       "'-1;0;360,0\r\n"
                                                       "'+x;45;6,15\r\n"
                                                       "'@a;-10;5\r\n"
                                                       "'\xE2\x88\x92"
                                                       "2;1;107,2\r\n"
                                                       "\" Bob \";2;1\r\n"
                                                       "\xC5\xBD"
                                                       "ofie;3;2\r\n");
    // With the point, numbers keep their written form while fields are still separated by ";".
    QTest::addRow("English decimal point") << QChar(u'.')
                                           << QByteArray("\xEF\xBB\xBF"
                                                         "Hr\xC3\xA1\xC4\x8D;\xCE\xB2 (\xC2\xB0);v (km/h)\r\n"
                                                         "\"Ota; \"\"Blesk\"\"\";-5;135.1\r\n"
                                                         "'=1+1;30;0.0\r\n"
                                                         "'-1;0;360.0\r\n"
                                                         "'+x;45;6.15\r\n"
                                                         "'@a;-10;5\r\n"
                                                         "'\xE2\x88\x92"
                                                         "2;1;107.2\r\n"
                                                         "\" Bob \";2;1\r\n"
                                                         "\xC5\xBD"
                                                         "ofie;3;2\r\n");
}

// textCsv returns bytes, so the byte-order mark, the encoding and the line ends are all compared.
void TestTabulkaCsv::csv()
{
    QFETCH(QChar, oddelovac);
    QFETCH(QByteArray, ocekavane);
    QCOMPARE(platforma::textCsv(tabulkaJmen(), oddelovac), ocekavane);
}

// The clipboard text has tabs between fields, "\n" line ends and no byte-order mark; the name with
// quotes is still quoted, but " Bob " is not.
void TestTabulkaCsv::schranka_data()
{
    QTest::addColumn<QChar>("oddelovac");
    QTest::addColumn<QString>("ocekavane");
    QTest::addRow("Czech decimal comma") << QChar(u',')
                                         << QStringLiteral("Hráč\tβ (°)\tv (km/h)\n"
                                                           "\"Ota; \"\"Blesk\"\"\"\t-5\t135,1\n"
                                                           "'=1+1\t30\t0,0\n"
                                                           "'-1\t0\t360,0\n"
                                                           "'+x\t45\t6,15\n"
                                                           "'@a\t-10\t5\n"
                                                           "'−2\t1\t107,2\n"
                                                           " Bob \t2\t1\n"
                                                           "Žofie\t3\t2\n");
    QTest::addRow("English decimal point") << QChar(u'.')
                                           << QStringLiteral("Hráč\tβ (°)\tv (km/h)\n"
                                                             "\"Ota; \"\"Blesk\"\"\"\t-5\t135.1\n"
                                                             "'=1+1\t30\t0.0\n"
                                                             "'-1\t0\t360.0\n"
                                                             "'+x\t45\t6.15\n"
                                                             "'@a\t-10\t5\n"
                                                             "'−2\t1\t107.2\n"
                                                             " Bob \t2\t1\n"
                                                             "Žofie\t3\t2\n");
}

void TestTabulkaCsv::schranka()
{
    QFETCH(QChar, oddelovac);
    QFETCH(QString, ocekavane);
    QCOMPARE(platforma::textProSchranku(tabulkaJmen(), oddelovac), ocekavane);
}

// A leading apostrophe is added when the first character, or the first after blanks, is "=", "+",
// "-", the true minus, "@", a tab or a CR; signs further in, blank-only and empty texts stay
// unchanged.
void TestTabulkaCsv::vzorce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ocekavany");
    QTest::addRow("equals") << "=SUM(A1:A9)"
                            << "'=SUM(A1:A9)";
    QTest::addRow("plus") << "+420 777"
                          << "'+420 777";
    QTest::addRow("hyphen minus") << "-1"
                                  << "'-1";
    QTest::addRow("true minus") << "−2"
                                << "'−2";
    QTest::addRow("at") << "@a"
                        << "'@a";
    QTest::addRow("after blanks") << "  =1+1"
                                  << "'  =1+1";
    QTest::addRow("leading tab") << "\tx"
                                 << "'\tx";
    QTest::addRow("leading CR") << "\rx"
                                << "'\rx";
    QTest::addRow("sign inside") << "Ana-Marie"
                                 << "Ana-Marie";
    QTest::addRow("equals inside") << "a=b"
                                   << "a=b";
    // A text already starting with an apostrophe gets no second one, though a formula sign follows
    // it.
    QTest::addRow("apostrophe already") << "'=1"
                                        << "'=1";
    QTest::addRow("blanks only") << "   "
                                 << "   ";
    QTest::addRow("empty") << ""
                           << "";
}

void TestTabulkaCsv::vzorce()
{
    QFETCH(QString, text);
    QFETCH(QString, ocekavany);
    QCOMPARE(platforma::chranPredVzorcem(text), ocekavany);
    // A number is never taken for pupils' text: its minus stays.
    QCOMPARE(platforma::textBunky(Bunka::cislo(QStringLiteral("-12.5")), u','), QStringLiteral("-12,5"));
}

// One name per row, checked in both formats: the CSV quotes on tab, line breaks, quote, trailing
// blank and semicolon, the clipboard text only on tab, line breaks and quote, and line breaks
// inside quotes are kept as written.
void TestTabulkaCsv::zalomeniVeJmenu_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QByteArray>("poleCsv");
    QTest::addColumn<QString>("poleSchranky");
    QTest::addRow("tab") << "a\tb" << QByteArray("\"a\tb\"") << "\"a\tb\"";
    QTest::addRow("line feed") << "a\nb" << QByteArray("\"a\nb\"") << "\"a\nb\"";
    QTest::addRow("CR LF") << "a\r\nb" << QByteArray("\"a\r\nb\"") << "\"a\r\nb\"";
    QTest::addRow("quote only") << "\"" << QByteArray("\"\"\"\"") << "\"\"\"\"";
    QTest::addRow("trailing blank") << "a " << QByteArray("\"a \"") << "a ";
    QTest::addRow("semicolon") << "a;b" << QByteArray("\"a;b\"") << "a;b";
    // An empty name writes no characters at all, so the line reads ";1" in the CSV and "\t1" on
    // the clipboard.
    QTest::addRow("empty") << "" << QByteArray("") << "";
}

void TestTabulkaCsv::zalomeniVeJmenu()
{
    QFETCH(QString, jmeno);
    QFETCH(QByteArray, poleCsv);
    QFETCH(QString, poleSchranky);
    TabulkaBunek t;
    t.zahlavi = QStringList { QStringLiteral("A"), QStringLiteral("B") };
    // The second column is a number cell holding "1", so every line ends in ";1" or "\t1" as the
    // expectations join them.
    t.radky.append({ Bunka::text(jmeno), Bunka::cislo(QStringLiteral("1")) });
    QCOMPARE(platforma::textCsv(t, u','),
        QByteArray("\xEF\xBB\xBF"
                   "A;B\r\n")
            + poleCsv + ";1\r\n");
    QCOMPARE(platforma::textProSchranku(t, u','),
        QStringLiteral("A\tB\n") + poleSchranky + QStringLiteral("\t1\n"));
}

// The introductory lines go before the header, one field per line; in the CSV the line with ";" is
// quoted and "=x" guarded, while on the clipboard only the guard applies.
void TestTabulkaCsv::radkyNadZahlavim()
{
    // What the table came from, a line each in the first column; quoted and
    // guarded as any text, so that the columns below stay clean.
    TabulkaBunek t;
    t.uvod = QStringList { QStringLiteral("α = 30°"), QStringLiteral("f = 0,2"), QStringLiteral("Δt; 0,2 s"),
        QStringLiteral("=x") };
    t.zahlavi = QStringList { QStringLiteral("t (s)"), QStringLiteral("v (m/s)") };
    t.radky.append({ Bunka::cislo(QStringLiteral("0.200")), Bunka::cislo(QStringLiteral("0.641")) });
    // Number cells keep their trailing zeros: "0.200" becomes "0,200", only the separator swapped;
    // the text "f = 0,2" keeps its comma even on the clipboard with the point.
    QCOMPARE(platforma::textCsv(t, u','),
        QByteArray("\xEF\xBB\xBF"
                   "\xCE\xB1 = 30\xC2\xB0\r\n"
                   "f = 0,2\r\n"
                   "\"\xCE\x94t; 0,2 s\"\r\n"
                   "'=x\r\n"
                   "t (s);v (m/s)\r\n"
                   "0,200;0,641\r\n"));
    QCOMPARE(platforma::textProSchranku(t, u'.'),
        QStringLiteral("α = 30°\nf = 0,2\nΔt; 0,2 s\n'=x\nt (s)\tv (m/s)\n0.200\t0.641\n"));
}

// Only text and bytes are produced, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestTabulkaCsv)
#include "test_tabulkacsv.moc"
