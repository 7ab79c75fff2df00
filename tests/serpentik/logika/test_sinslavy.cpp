// SPDX-License-Identifier: MIT
#include "sinslavy.h"

#include "kodovani.h"

#include <QtTest>

#include <cmath>
#include <limits>

using serpentik::SinSlavy;
using serpentik::Tcisla;
using serpentik::Thlasky;

namespace {

// File bytes in the game's code page, written here as text.
QByteArray cp(const QString& text) { return platforma::doCp1250(text); }

// The bytes are wrapped in a read-only QBuffer, so ctiSinSlavy reads them from memory, as from a
// file.
SinSlavy precti(const QByteArray& obsah)
{
    QBuffer buffer;
    buffer.setData(obsah);
    buffer.open(QIODevice::ReadOnly);
    return serpentik::ctiSinSlavy(buffer);
}

// An unused slot is an empty name line followed by the zero value line, each ended by CR LF.
QByteArray prazdnaMista(int pocet)
{
    QByteArray obsah;
    for (int i = 0; i < pocet; ++i)
        obsah += "\r\n 0.00000000000000E+0000\r\n";
    return obsah;
}

// A file that cannot be opened compares as empty bytes, not as an error.
QByteArray obsah(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return QByteArray();
    return soubor.readAll();
}

// The write must take every byte, so a short write fails the test.
void zapis(const QString& cesta, const QByteArray& bajty)
{
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    QCOMPARE(soubor.write(bajty), bajty.size());
}

// The table of a race-worn game: 5.5 (rank 1) up to 40 (rank 10), names
// "H1".."H10".
void vyplnTabulku(Tcisla& vysledky, Thlasky& jmena)
{
    // The ten values are strictly ascending, so H1 is the best entry and H10, at 40, is the one a
    // race must beat.
    const double hodnoty[] = { 5.5, 6.25, 7.1, 8.4, 10, 12.35, 15.8, 20, 27.5, 40 };
    for (int i = 1; i <= 10; ++i) {
        vysledky[i] = hodnoty[i - 1];
        jmena[i] = QStringLiteral("H%1").arg(i);
    }
}

// Both bounds are included: od 1 and po 10 give ten names.
QStringList jmenaMist(const Thlasky& jmena, int od, int po)
{
    QStringList seznam;
    for (int i = od; i <= po; ++i)
        seznam << jmena[i];
    return seznam;
}

} // namespace

class TestSinSlavy : public QObject {
    Q_OBJECT

private slots:
    void tvarHodnoty_data();
    void tvarHodnoty();
    void hodnotyHryProjdouBezeZmeny();
    void souborJednohoHrace();
    void kruhovaCestaBajtZaBajtem();
    void jmenaSeZnakyMimoRadek_data();
    void jmenaSeZnakyMimoRadek();
    void cteni_data();
    void cteni();
    void chybnaHodnota_data();
    void chybnaHodnota();
    void obriRadekSeNacteCely();
    void chybejiciSoubor();
    void ulozeniAPrecteniSouboru();
    void neuspesneUlozeni_data();
    void neuspesneUlozeni();
    void dodanySoubor();
    void razeniHs_data();
    void razeniHs();
    void konecZavodu_data();
    void konecZavodu();
};

// The expected form is a sign column (a space or '-'), one digit, a point, 14 decimals, 'E', an
// exponent sign and four exponent digits, 15 significant digits in all.
void TestSinSlavy::tvarHodnoty_data()
{
    QTest::addColumn<double>("hodnota");
    QTest::addColumn<QByteArray>("text");

    QTest::addRow("4.75") << 4.75 << QByteArray(" 4.75000000000000E+0000");
    QTest::addRow("12.35") << 12.35 << QByteArray(" 1.23500000000000E+0001");
    QTest::addRow("0.5") << 0.5 << QByteArray(" 5.00000000000000E-0001");
    QTest::addRow("0") << 0.0 << QByteArray(" 0.00000000000000E+0000");
    QTest::addRow("-0 has no sign") << -0.0 << QByteArray(" 0.00000000000000E+0000");
    QTest::addRow("negative") << -3.25 << QByteArray("-3.25000000000000E+0000");
    QTest::addRow("99999.99") << 99999.99 << QByteArray(" 9.99999900000000E+0004");
    QTest::addRow("0.01") << 0.01 << QByteArray(" 1.00000000000000E-0002");
    QTest::addRow("0.1 + 0.2 rounds to 15 digits") << 0.1 + 0.2 << QByteArray(" 3.00000000000000E-0001");
    QTest::addRow("2/3 rounds up") << 2.0 / 3 << QByteArray(" 6.66666666666667E-0001");
    // Rounded to 15 significant digits this becomes 10.0000…, so the carry moves into the
    // exponent, E+0001.
    QTest::addRow("9.999999999999999 carries") << 9.999999999999999 << QByteArray(" 1.00000000000000E+0001");
    QTest::addRow("three exponent digits") << 1e-300 << QByteArray(" 1.00000000000000E-0300");
    // NaN and both infinities are written as the zero form, so the file never holds text that
    // cannot be read back.
    QTest::addRow("NaN as 0") << std::numeric_limits<double>::quiet_NaN()
                              << QByteArray(" 0.00000000000000E+0000");
    QTest::addRow("infinity as 0") << -std::numeric_limits<double>::infinity()
                                   << QByteArray(" 0.00000000000000E+0000");
}

void TestSinSlavy::tvarHodnoty()
{
    QFETCH(double, hodnota);
    QFETCH(QByteArray, text);

    QCOMPARE(serpentik::textHodnoty(hodnota), text);
}

// Every average the game makes (hundredths) is written and read back to
// the same double.
void TestSinSlavy::hodnotyHryProjdouBezeZmeny()
{
    SinSlavy sin;
    int misto = 0;
    // Every hundredth up to 2000.00 is tried, then steps of 0.97 up to 99999.99. The slots fill
    // ten at a time before each write and read.
    for (int setiny = 0; setiny < 10000000; setiny += (setiny < 200000 ? 1 : 97)) {
        sin.vysledky[++misto] = setiny / 100.0;
        if (misto < 10)
            continue;
        const SinSlavy zpet = precti(serpentik::obsahSouboru(sin));
        for (misto = 1; misto <= 10; ++misto) {
            // != is used instead of QCOMPARE because QCOMPARE compares doubles fuzzily, while this
            // check must be exact.
            if (zpet.vysledky[misto] != sin.vysledky[misto])
                QFAIL(qPrintable(QString::number(sin.vysledky[misto], 'g', 17)));
        }
        // The inner loop leaves misto at 11, so it is reset before the next batch of ten.
        misto = 0;
    }
}

void TestSinSlavy::souborJednohoHrace()
{
    SinSlavy sin;
    sin.jmena[1] = QStringLiteral("Player1");
    sin.vysledky[1] = 4.75;
    // The nine unused slots are still written, so a file always has 20 lines.
    const QByteArray ocekavany = "Player1\r\n 4.75000000000000E+0000\r\n" + prazdnaMista(9);
    QCOMPARE(serpentik::obsahSouboru(sin), ocekavany);
}

void TestSinSlavy::kruhovaCestaBajtZaBajtem()
{
    SinSlavy sin;
    // The names include an empty one, surrounding blanks and characters that cp1250 holds (€, „“,
    // Ľ, Ĺ).
    const QStringList jmena = { QStringLiteral("Jiří Šťastný"), QStringLiteral("  mezery kolem  "), QString(),
        QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy"), QStringLiteral("Player1"),
        QStringLiteral("€ a „uvozovky“"), QStringLiteral("x"), QString(), QStringLiteral("Ľubo Ĺ"),
        QStringLiteral("poslední") };
    const double hodnoty[] = { 4.75, 12.35, 0.5, 0.0, 7.1, 8.4, 99999.99, 0.01, 1234.56, -2.5 };
    for (int i = 1; i <= 10; ++i) {
        sin.jmena[i] = jmena[i - 1];
        sin.vysledky[i] = hodnoty[i - 1];
    }
    const QByteArray bajty = serpentik::obsahSouboru(sin);
    // 20 line ends make two lines for each of the ten entries.
    QCOMPARE(bajty.count("\r\n"), 20);
    QVERIFY(bajty.endsWith("\r\n"));
    QVERIFY(bajty.contains(platforma::doCp1250(QStringLiteral("Jiří Šťastný\r\n"))));
    // With no '?' in the bytes, every character of these names had a cp1250 byte.
    QVERIFY(!bajty.contains('?'));

    const SinSlavy zpet = precti(bajty);
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(zpet.jmena[i], sin.jmena[i]);
        QCOMPARE(zpet.vysledky[i], sin.vysledky[i]);
    }
    // Writing back what was read must reproduce the same bytes.
    QCOMPARE(serpentik::obsahSouboru(zpet), bajty);
}

void TestSinSlavy::jmenaSeZnakyMimoRadek_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QByteArray>("radek");

    // Each control character in a name becomes one space, so CR LF turns into two spaces. A
    // character outside cp1250 becomes one '?', and an emoji, though two UTF-16 units, becomes a
    // single '?'.
    QTest::addRow("line feed") << QStringLiteral("Pepa\nNovák") << cp(QStringLiteral("Pepa Novák"));
    QTest::addRow("CR LF") << QStringLiteral("a\r\nb") << QByteArray("a  b");
    QTest::addRow("tab, bell, DEL") << QStringLiteral("a\tb\x07"
                                                      "c\x7f")
                                    << QByteArray("a b c ");
    QTest::addRow("Japanese") << QStringLiteral("Jan 日本") << QByteArray("Jan ??");
    QTest::addRow("emoji is one character") << QStringLiteral("Ema 😀") << QByteArray("Ema ?");
}

void TestSinSlavy::jmenaSeZnakyMimoRadek()
{
    QFETCH(QString, jmeno);
    QFETCH(QByteArray, radek);

    SinSlavy sin;
    sin.jmena[1] = jmeno;
    sin.vysledky[1] = 6.5;
    sin.jmena[2] = QStringLiteral("druhý");
    sin.vysledky[2] = 7.5;
    const QByteArray bajty = serpentik::obsahSouboru(sin);
    QVERIFY(bajty.startsWith(radek + "\r\n 6.50000000000000E+0000\r\n"));
    QCOMPARE(bajty.count('\n'), 20);
    const SinSlavy zpet = precti(bajty);
    QCOMPARE(zpet.jmena[2], QStringLiteral("druhý"));
    QCOMPARE(zpet.vysledky[2], 7.5);
}

void TestSinSlavy::cteni_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QStringList>("jmena");
    QTest::addColumn<QList<double>>("hodnoty");

    const QStringList deset = { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" };
    const QList<double> hodnotyDeseti = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    QByteArray crlf;
    QByteArray lf;
    for (int i = 0; i < 10; ++i) {
        // textHodnoty(i + 1) gives the game's form of 1..10, so these rows read exactly that form.
        crlf += deset[i].toLatin1() + "\r\n" + serpentik::textHodnoty(i + 1) + "\r\n";
        lf += deset[i].toLatin1() + "\n" + serpentik::textHodnoty(i + 1) + "\n";
    }
    const QStringList prazdne(10);
    const QList<double> nuly(10, 0.0);

    QTest::addRow("CR LF") << crlf << deset << hodnotyDeseti;
    QTest::addRow("LF only") << lf << deset << hodnotyDeseti;
    // chopped(2) drops the final CR LF, so the last value line has no line end.
    QTest::addRow("no line end at the very end") << crlf.chopped(2) << deset << hodnotyDeseti;
    // Lines after the twentieth are ignored.
    QTest::addRow("more than 20 lines") << crlf + "extra\r\n 1.0E+0000\r\n" << deset << hodnotyDeseti;
    QTest::addRow("empty file") << QByteArray() << prazdne << nuly;
    QTest::addRow("three entries") << cp(
        QStringLiteral("Pepa\r\n 5.5E+0000\r\nMáňa\r\n 6.25E+0000\r\n\r\n 7.0E+0000\r\n"))
                                   << QStringList { "Pepa", "Máňa", "", "", "", "", "", "", "", "" }
                                   << QList<double> { 5.5, 6.25, 7, 0, 0, 0, 0, 0, 0, 0 };
    QTest::addRow("name without its value") << cp(QStringLiteral("Pepa\r\n 5.5E+0000\r\nSám"))
                                            << QStringList { "Pepa", "Sám", "", "", "", "", "", "", "", "" }
                                            << QList<double> { 5.5, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    // Names keep their blanks and tabs, and a lone CR stays inside a name; only LF and CR LF end a
    // line.
    QTest::addRow("blanks kept in names, lone CR kept")
        << QByteArray("  Pepa \t\r\n1\r\na\rb\r\n2\r\n")
        << QStringList { "  Pepa \t", "a\rb", "", "", "", "", "", "", "", "" }
        << QList<double> { 1, 2, 0, 0, 0, 0, 0, 0, 0, 0 };
    // A value is read like a number from a text file: blank lines before it
    // are skipped, so an empty value line takes the word of the next line.
    QTest::addRow("empty value line reads on")
        << cp(QStringLiteral("Pepa\r\n\r\n 5.5E+0000 ignored\r\nMáňa\r\n 6.0E+0000\r\n"))
        << QStringList { "Pepa", "Máňa", "", "", "", "", "", "", "", "" }
        << QList<double> { 5.5, 6, 0, 0, 0, 0, 0, 0, 0, 0 };
}

void TestSinSlavy::cteni()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QStringList, jmena);
    QFETCH(QList<double>, hodnoty);

    // Only slots 1..10 are filled. Names 11..25 are checked to stay empty.
    const SinSlavy sin = precti(obsah);
    QCOMPARE(jmenaMist(sin.jmena, 1, 10), jmena);
    QCOMPARE(QList<double>(sin.vysledky.begin() + 1, sin.vysledky.begin() + 11), hodnoty);
    QCOMPARE(jmenaMist(sin.jmena, 11, 25), QStringList(15));
}

void TestSinSlavy::chybnaHodnota_data()
{
    QTest::addColumn<QByteArray>("radek");
    QTest::addColumn<double>("hodnota");

    // Values are accepted with leading blanks, trailing words, a sign, lower-case e, or a point at
    // either end. Anything else, and any value not below 100000, reads as 0.
    QTest::addRow("the game's form") << QByteArray(" 1.23500000000000E+0001") << 12.35;
    QTest::addRow("tab before, words after") << QByteArray("\t12.35  and more") << 12.35;
    QTest::addRow("plain whole") << QByteArray("7") << 7.0;
    QTest::addRow("plus sign") << QByteArray("+7.5") << 7.5;
    QTest::addRow("negative") << QByteArray("-3") << -3.0;
    QTest::addRow("lower-case e") << QByteArray("4.75e0") << 4.75;
    QTest::addRow("trailing point") << QByteArray("5.") << 5.0;
    QTest::addRow("leading point") << QByteArray(".5") << 0.5;
    QTest::addRow("just below the bound") << QByteArray("99999.99") << 99999.99;
    // "4.75" and 60 zeros fill the 64 characters that are read, so the 65th character, '9', is
    // never seen.
    QTest::addRow("64 characters are read, the rest skipped")
        << QByteArray("4.75" + QByteArray(60, '0') + "9") << 4.75;
    QTest::addRow("letters") << QByteArray("abc") << 0.0;
    QTest::addRow("Czech comma") << QByteArray("12,35") << 0.0;
    QTest::addRow("two points") << QByteArray("1.2.3") << 0.0;
    QTest::addRow("digits then letters") << QByteArray("12abc") << 0.0;
    QTest::addRow("exponent without digits") << QByteArray("1E") << 0.0;
    QTest::addRow("exponent alone") << QByteArray("E5") << 0.0;
    QTest::addRow("sign alone") << QByteArray("-") << 0.0;
    QTest::addRow("hexadecimal") << QByteArray("0x10") << 0.0;
    QTest::addRow("infinity") << QByteArray("inf") << 0.0;
    QTest::addRow("nan") << QByteArray("nan") << 0.0;
    QTest::addRow("the bound itself") << QByteArray("1e5") << 0.0;
    // 99999.9999999999 still fits below 100000 in 15 digits and is kept. One more 9 rounds to
    // 1E+0005 when saved and is refused.
    QTest::addRow("largest the 15 digits hold") << QByteArray("99999.9999999999") << 99999.9999999999;
    QTest::addRow("saved as 1E+0005, so refused") << QByteArray("99999.99999999999") << 0.0;
    QTest::addRow("beyond double") << QByteArray("1e400") << 0.0;
    QTest::addRow("huge negative stays") << QByteArray("-1e300") << -1e300;
    QTest::addRow("most negative the 15 digits hold")
        << QByteArray("-1.79769313486231e308") << -1.79769313486231e308;
    QTest::addRow("most negative double, saved beyond double, so refused")
        << QByteArray("-1.7976931348623157e308") << 0.0;
}

void TestSinSlavy::chybnaHodnota()
{
    QFETCH(QByteArray, radek);
    QFETCH(double, hodnota);

    // After a bad value the following entry must still be read in its own place, so a refused line
    // never shifts the pairs.
    const SinSlavy sin = precti("Pepa\r\n" + radek + cp(QStringLiteral("\r\nMáňa\r\n 6.25E+0000\r\n")));
    QCOMPARE(sin.vysledky[1], hodnota);
    QCOMPARE(sin.jmena[2], QStringLiteral("Máňa"));
    QCOMPARE(sin.vysledky[2], 6.25);
}

// A 20 MB name, a 20 MB value line and 20 MB of blank lines before a value
// are read in one pass, the name whole.
void TestSinSlavy::obriRadekSeNacteCely()
{
    QTemporaryDir adresar;
    QVERIFY(adresar.isValid());
    const QString cesta = adresar.filePath(QStringLiteral("hs.txt"));
    // 20 MiB per block, far beyond the 64 characters read from a value line.
    constexpr qsizetype velikost = 20 * 1024 * 1024;
    {
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        const auto opakuj = [&soubor](char znak) {
            const QByteArray mega(1024 * 1024, znak);
            for (qsizetype zapsano = 0; zapsano < velikost; zapsano += mega.size())
                soubor.write(mega);
        };
        opakuj('x');
        soubor.write("\r\n 5.5E+0000\r\ndruhy\r\n");
        // A value line of 20 MiB of '7's is read only as its first 64 sevens, about 7.8e63. That
        // is not below 100000, so the second entry's value is 0.
        opakuj('7');
        soubor.write("\r\ntreti\r\n");
        // The 20 MiB of empty lines are skipped before the third value, which is why it reads as
        // 7.0.
        opakuj('\n');
        soubor.write(" 7.0E+0000\r\nctvrty\r\n 8.0E+0000\r\n");
        QVERIFY(soubor.error() == QFileDevice::NoError);
    }

    SinSlavy sin;
    QVERIFY(serpentik::nactiSinSlavy(cesta, sin));
    QCOMPARE(sin.jmena[1].size(), velikost);
    QVERIFY(sin.jmena[1].startsWith(QStringLiteral("xxx")) && sin.jmena[1].endsWith(QStringLiteral("xxx")));
    QCOMPARE(sin.vysledky[1], 5.5);
    QCOMPARE(sin.jmena[2], QStringLiteral("druhy"));
    QCOMPARE(sin.vysledky[2], 0.0);
    QCOMPARE(sin.jmena[3], QStringLiteral("treti"));
    QCOMPARE(sin.vysledky[3], 7.0);
    QCOMPARE(sin.jmena[4], QStringLiteral("ctvrty"));
    QCOMPARE(sin.vysledky[4], 8.0);
}

void TestSinSlavy::chybejiciSoubor()
{
    QTemporaryDir adresar;
    SinSlavy sin;
    sin.jmena[1] = QStringLiteral("z minula");
    sin.vysledky[1] = 3;
    // A missing file makes the load return false and still clears the table passed in: the
    // leftover "z minula" and 3 are gone.
    QVERIFY(!serpentik::nactiSinSlavy(adresar.filePath(QStringLiteral("hs.txt")), sin));
    QCOMPARE(jmenaMist(sin.jmena, 1, 25), QStringList(25));
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(sin.vysledky[i], 0.0);
    // The cleared table writes out as ten empty slots.
    QCOMPARE(serpentik::obsahSouboru(sin), prazdnaMista(10));

    // A directory in the file's place reads the same.
    QVERIFY(QDir(adresar.path()).mkdir(QStringLiteral("hs.txt")));
    sin.jmena[1] = QStringLiteral("z minula");
    // The return value is not checked here; only the cleared names are.
    serpentik::nactiSinSlavy(adresar.filePath(QStringLiteral("hs.txt")), sin);
    QCOMPARE(jmenaMist(sin.jmena, 1, 10), QStringList(10));
}

void TestSinSlavy::ulozeniAPrecteniSouboru()
{
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("hs.txt"));
    // This 5000-byte file is longer than the new content. Equal bytes after saving show that
    // nothing of its tail is left.
    zapis(cesta, QByteArray(5000, 'o')); // an older, longer file is replaced whole

    SinSlavy sin;
    vyplnTabulku(sin.vysledky, sin.jmena);
    sin.jmena[3] = QStringLiteral("Jiří");
    QVERIFY(serpentik::ulozSinSlavy(cesta, sin));
    QCOMPARE(obsah(cesta), serpentik::obsahSouboru(sin));
    // Hidden files are listed too, so a temporary file left next to hs.txt would fail the test.
    QCOMPARE(QDir(adresar.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "hs.txt" });

    SinSlavy zpet;
    QVERIFY(serpentik::nactiSinSlavy(cesta, zpet));
    QCOMPARE(jmenaMist(zpet.jmena, 1, 10), jmenaMist(sin.jmena, 1, 10));
    // The whole arrays are compared, index 0 and the slots past 10 included.
    QCOMPARE(zpet.vysledky, sin.vysledky);
}

void TestSinSlavy::neuspesneUlozeni_data()
{
    QTest::addColumn<QString>("cesta");
    QTest::addColumn<bool>("adresarMisto");

    QTest::addRow("hs.txt is a directory") << "hs.txt" << true;
    QTest::addRow("no such directory") << "chybi/hs.txt" << false;
}

// A save that cannot be made returns false and leaves the directory as it
// was: no half-written file, no temporary file behind.
void TestSinSlavy::neuspesneUlozeni()
{
    QFETCH(QString, cesta);
    QFETCH(bool, adresarMisto);

    QTemporaryDir adresar;
    QDir dir(adresar.path());
    if (adresarMisto) {
        QVERIFY(dir.mkdir(cesta));
        // The file inside the directory lets the test check afterwards that the failed save left
        // its content alone.
        zapis(dir.filePath(cesta + QStringLiteral("/uvnitr.txt")), "obsah");
    }
    // Hidden entries are listed too, so any file the save leaves behind changes this list.
    const QStringList predtim = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    SinSlavy sin;
    vyplnTabulku(sin.vysledky, sin.jmena);
    QVERIFY(!serpentik::ulozSinSlavy(dir.filePath(cesta), sin));
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), predtim);
    if (adresarMisto) {
        QVERIFY(QFileInfo(dir.filePath(cesta)).isDir());
        QCOMPARE(obsah(dir.filePath(cesta + QStringLiteral("/uvnitr.txt"))), QByteArray("obsah"));
    }
}

// The file shipped for the first start: ten named entries that races can
// beat, ascending, in exactly the form the game writes.
void TestSinSlavy::dodanySoubor()
{
    // CESTA_DODANEHO_HS is expected as a string macro from the build.
    const QString cesta = QStringLiteral(CESTA_DODANEHO_HS);
    SinSlavy sin;
    QVERIFY(serpentik::nactiSinSlavy(cesta, sin));
    for (int i = 1; i <= 10; ++i) {
        QVERIFY(!sin.jmena[i].trimmed().isEmpty());
        // The entries must lie strictly between 4.75 and 100000 and rise strictly, so no two are
        // equal.
        QVERIFY(sin.vysledky[i] > 4.75 && sin.vysledky[i] < 100000);
        if (i > 1)
            QVERIFY(sin.vysledky[i] > sin.vysledky[i - 1]);
    }
    // Writing the loaded table back must give the shipped file byte for byte.
    QCOMPARE(serpentik::obsahSouboru(sin), obsah(cesta));
}

void TestSinSlavy::razeniHs_data()
{
    QTest::addColumn<QList<double>>("hodnoty");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<double>>("serazene");
    QTest::addColumn<QStringList>("jmena");

    // Here equal values keep their input order: b before c.
    QTest::addRow("equal values: the one nearest the top first") << QList<double> { 3, 1, 1,
        2 } << 4 << QList<double> { 1, 1, 2, 3 } << QStringList { "b", "c", "d", "a" };
    QTest::addRow("new entry equal to an old one goes behind it") << QList<double> { 5, 7, 9,
        7 } << 4 << QList<double> { 5, 7, 7, 9 } << QStringList { "a", "b", "d", "c" };
    // 0 sorts first like any other small value.
    QTest::addRow("missing entries (0) go first") << QList<double> { 5, 6, 0,
        0 } << 4 << QList<double> { 0, 0, 5, 6 } << QStringList { "c", "d", "a", "b" };
    QTest::addRow("nothing below 100000: slot left as it is") << QList<double> { 100000, 5,
        200000 } << 3 << QList<double> { 5, 100000, 200000 } << QStringList { "b", "a", "c" };
    // With n 2 only slots 1 and 2 are sorted, and the 1 in slot 3 stays.
    QTest::addRow("slots past n untouched")
        << QList<double> { 3, 2, 1 } << 2 << QList<double> { 2, 3, 1 } << QStringList { "b", "a", "c" };
    QTest::addRow("negative values sort first")
        << QList<double> { 2, -1 } << 2 << QList<double> { -1, 2 } << QStringList { "b", "a" };
}

void TestSinSlavy::razeniHs()
{
    QFETCH(QList<double>, hodnoty);
    QFETCH(int, n);
    QFETCH(QList<double>, serazene);
    QFETCH(QStringList, jmena);

    Tcisla vysledky {};
    Thlasky jmenaHs;
    for (int i = 0; i < hodnoty.size(); ++i) {
        vysledky[i + 1] = hodnoty[i];
        // Each slot gets the letter of its starting position, so the expected names show where
        // each value moved.
        jmenaHs[i + 1] = QString(QChar('a' + i));
    }
    serpentik::seradHs(vysledky, jmenaHs, n);
    const int pocet = int(hodnoty.size());
    QCOMPARE(QList<double>(vysledky.begin() + 1, vysledky.begin() + 1 + pocet), serazene);
    QCOMPARE(jmenaMist(jmenaHs, 1, pocet), jmena);
}

void TestSinSlavy::konecZavodu_data()
{
    QTest::addColumn<QList<double>>("prumery");
    QTest::addColumn<bool>("kvalifikace");
    QTest::addColumn<QStringList>("tabulka");
    QTest::addColumn<QStringList>("zaTabulkou");

    const QStringList stara = { "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10" };
    // The table holds 5.5, 6.25, 7.1, 8.4, 10, 12.35, 15.8, 20, 27.5, 40.
    QTest::addRow("nobody finished: only re-sorted") << QList<double> {} << false << stara << QStringList {};
    // A finisher equal to the tenth entry does not qualify: P1 stays in slot 11 behind the table.
    QTest::addRow("finisher equal to the tenth")
        << QList<double> { 40 } << false << stara << QStringList { "P1" };
    QTest::addRow("finisher just below the tenth")
        << QList<double> { 39.99 } << true << (stara.mid(0, 9) << "P1") << QStringList { "H10" };
    // 10.5 lands behind H5 (10) and 27.49 behind H8 (20). H9 and H10 move out to slots 11 and 12.
    QTest::addRow("two below the ninth")
        << QList<double> { 10.5, 27.49 } << true
        << QStringList { "H1", "H2", "H3", "H4", "H5", "P1", "H6", "H7", "H8", "P2" }
        << QStringList { "H9", "H10" };
    // 4.75 takes the top, and 10 goes behind the old 10 of H5.
    QTest::addRow("new best, equal to an old entry")
        << QList<double> { 4.75, 10 } << true
        << QStringList { "P1", "H1", "H2", "H3", "H4", "H5", "P2", "H6", "H7", "H8" }
        << QStringList { "H9", "H10" };
    // All twelve entries end in ascending order: 40 (H10) and 50 (P1) fill slots 11 and 12.
    QTest::addRow("second finisher qualifies, first does not")
        << QList<double> { 50, 6 } << true
        << QStringList { "H1", "P2", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9" }
        << QStringList { "H10", "P1" };
}

void TestSinSlavy::konecZavodu()
{
    QFETCH(QList<double>, prumery);
    QFETCH(bool, kvalifikace);
    QFETCH(QStringList, tabulka);
    QFETCH(QStringList, zaTabulkou);

    Tcisla vysledkyHs {};
    Thlasky jmenaHs;
    vyplnTabulku(vysledkyHs, jmenaHs);
    // Left-overs of an earlier race behind the table are overwritten or
    // left behind, never taken into it.
    vysledkyHs[11] = 1.0;
    jmenaHs[11] = QStringLiteral("stary kandidat");
    if (prumery.isEmpty()) {
        std::swap(vysledkyHs[1], vysledkyHs[10]); // a hand-edited, unsorted table
        std::swap(jmenaHs[1], jmenaHs[10]);
    }

    Tcisla prumeryHracu {};
    Thlasky jmenaHracu;
    const int pocetHracu = int(prumery.size());
    for (int j = 1; j <= pocetHracu; ++j) {
        prumeryHracu[j] = prumery[j - 1];
        jmenaHracu[j] = QStringLiteral("P%1").arg(j);
    }
    // A crashed player behind the finishers never enters.
    prumeryHracu[pocetHracu + 1] = 10000;
    jmenaHracu[pocetHracu + 1] = QStringLiteral("havarovany");

    // kvalifikace alone and zaradZavod are expected to give the same answer for the same data.
    QCOMPARE(serpentik::kvalifikace(prumeryHracu, pocetHracu, vysledkyHs), kvalifikace);
    QCOMPARE(serpentik::zaradZavod(vysledkyHs, jmenaHs, prumeryHracu, jmenaHracu, pocetHracu), kvalifikace);
    QCOMPARE(jmenaMist(jmenaHs, 1, 10), tabulka);
    // Slots 11..10+pocetHracu hold the entries pushed out of the table, in ascending order.
    QCOMPARE(jmenaMist(jmenaHs, 11, 10 + pocetHracu), zaTabulkou);
    // The first ten slots must end ascending, the unsorted table of the no-finisher row included.
    for (int i = 2; i <= 10; ++i)
        QVERIFY(vysledkyHs[i - 1] <= vysledkyHs[i]);
    if (pocetHracu > 0)
        QVERIFY(!jmenaMist(jmenaHs, 1, 25).contains(QStringLiteral("havarovany")));
}

QTEST_GUILESS_MAIN(TestSinSlavy)
#include "test_sinslavy.moc"
