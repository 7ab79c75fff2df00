// SPDX-License-Identifier: MIT
// The teacher's curves without windows: the lines read into curves or the
// first wrong line named with its rule, the file "zatacky.txt" written,
// read and removed, and a race model driving exactly the given curves.
#include "zadanezatacky.h"

#include "nahoda.h"
#include "zavod.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

using serpentik::RozborZatacek;
using serpentik::StavSouboruZatacek;
using serpentik::ZadaneZatacky;
using serpentik::Zatacka;

namespace {

// r, degrees and hundredths of each curve, one triple after another.
QList<int> hodnoty(const QList<Zatacka>& zatacky)
{
    // Flattening each curve into a triple lets one QCOMPARE check whole lists and print the
    // differing values. r and degrees are whole numbers, and k is the friction in hundredths, so
    // "0,3" gives 30.
    QList<int> vysledek;
    for (const Zatacka& z : zatacky)
        vysledek << z.r << z.stupne << z.k;
    return vysledek;
}

// Builds pocet right lines with radius 20 + 10·i, angle i % 45 and friction 0,3. For example, i =
// 29 gives "310 29 0,3". Angles are never negative, so the outward-tilt rule never applies. Radii
// stay within 20 to 419 up to i = 39, so 30 lines pass and a 31st fails only on the count.
QString radkyZatacek(int pocet)
{
    QString text;
    for (int i = 0; i < pocet; ++i)
        text += QStringLiteral("%1 %2 0,3\n").arg(20 + 10 * i).arg(i % 45);
    return text;
}

// A file that cannot be opened reads as an empty array. A test comparing contents therefore needs
// the file to exist, which callers check separately.
QByteArray obsah(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return QByteArray();
    return soubor.readAll();
}

// True only when the file opens and every byte is written. Truncate keeps a longer earlier content
// from surviving past the new bytes.
bool zapis(const QString& cesta, const QByteArray& bajty)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) && soubor.write(bajty) == bajty.size();
}

// Every line-bound message is this prefix with the line number followed by one rule text. The
// tests below build expected messages the same way.
const QString radkyPravidla = QStringLiteral("Řádek %1: ");
const QString pravidloPolomeru = QStringLiteral("poloměr musí být celé číslo od 20 do 419 m.");
const QString pravidloUhlu = QStringLiteral("úhel klopení musí být celé číslo od -10 do 45°.");
const QString pravidloTreni = QStringLiteral("součinitel tření musí být číslo od 0,05 do 0,64.");
const QString pravidloSetin = QStringLiteral(
    "součinitel tření se zadává v setinách, nejvýše na dvě desetinná místa (například 0,35).");
const QString pravidloTriCisel = QStringLiteral("zatáčka se zadává třemi čísly oddělenými mezerou: "
                                                "poloměr v metrech, úhel klopení ve stupních a součinitel "
                                                "tření (například 120 15 0,3).");
const QString zadnaZatacka = QStringLiteral("Zadejte aspoň jednu zatáčku: na každý řádek poloměr, úhel "
                                            "klopení a součinitel tření (například 120 15 0,3).");

// Counts the draws of the random source while it lives.
class PocitaniTahu {
public:
    // Swaps the random source for one that counts each call and always answers m - 1. A test can
    // then see whether any draw happened, not just what came out.
    PocitaniTahu()
    {
        serpentik::nastavZdroj([this](int m) {
            ++tahu;
            return m - 1;
        });
    }
    // Passes an empty function on destruction, so the lambda that captures this is not left
    // installed after the counter is gone.
    ~PocitaniTahu() { serpentik::nastavZdroj({}); }
    // Copying is forbidden because the installed lambda points at this object. A copy's count
    // would never change.
    PocitaniTahu(const PocitaniTahu&) = delete;
    PocitaniTahu& operator=(const PocitaniTahu&) = delete;
    int tahu = 0;
};

} // namespace

// Each test gets a fresh temporary folder from init. Files are always addressed inside it, so the
// real game folder is never touched.
class TestZadaneZatacky : public QObject {
    Q_OBJECT

private slots:
    void init();
    void spravneRadky_data();
    void spravneRadky();
    void spatnyRadek_data();
    void spatnyRadek();
    void vnejsiSklonNaHrane_data();
    void vnejsiSklonNaHrane();
    void bajtySouboru_data();
    void bajtySouboru();
    void cteniSouboru_data();
    void cteniSouboru();
    void necitelnySoubor();
    void okZapiseSoubor();
    void spatnyTextNicNezmeni();
    void vymazaniOdstraniSoubor_data();
    void vymazaniOdstraniSoubor();
    void startZeSouboru_data();
    void startZeSouboru();
    void slozkaJenProCteni();
    void zavodJedeZadaneZatacky();

private:
    // The file name the game reads and writes, placed inside the current test's temporary folder.
    QString cesta() const { return m_adresar->filePath(QStringLiteral("zatacky.txt")); }
    // Owns the folder. Replacing it in init destroys the previous QTemporaryDir, which removes its
    // folder by default.
    QScopedPointer<QTemporaryDir> m_adresar;
};

// Qt calls init before each test function. A new empty folder means a file left by an earlier test
// cannot make a "missing file" case pass or fail.
void TestZadaneZatacky::init()
{
    m_adresar.reset(new QTemporaryDir);
    QVERIFY(m_adresar->isValid());
}

void TestZadaneZatacky::spravneRadky_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("zatacky");
    QTest::addRow("comma") << "120 15 0,3" << QList<int> { 120, 15, 30 };
    QTest::addRow("point") << "120 15 0.3" << QList<int> { 120, 15, 30 };
    // Hits both ends of every range: radius 20 and 419, angle -10 and 45, friction 0,64 and 0,05.
    // The -10° curve uses 0,64, which clears the outward-tilt rule.
    QTest::addRow("two decimals, both ends of every range")
        << "20 -10 0,64\n419 45 0.05\n20 45 0,05" << QList<int> { 20, -10, 64, 419, 45, 5, 20, 45, 5 };
    QTest::addRow("comments and blank lines")
        << "# Serpentina pod Sněžkou\n\n120 15 0,3\n   # odsazená poznámka\n\n60 -10 0,18\n"
        << QList<int> { 120, 15, 30, 60, -10, 18 };
    QTest::addRow("spaces and tabs around and between")
        << "  419\t45 \t 0,64  \n\t20   -1\t0.05\t" << QList<int> { 419, 45, 64, 20, -1, 5 };
    QTest::addRow("CR LF line ends") << "100 0 0,2\r\n200 10 0,35\r\n"
                                     << QList<int> { 100, 0, 20, 200, 10, 35 };
    QTest::addRow("CR line ends") << "100 0 0,2\r200 10 0,35" << QList<int> { 100, 0, 20, 200, 10, 35 };
    // Extra zeros after the hundredths are accepted: "0,500" gives 50. Compare "0,305", which is
    // rejected for its third nonzero decimal.
    QTest::addRow("zeros past the hundredths") << "100 0 0,500" << QList<int> { 100, 0, 50 };
    QTest::addRow("no leading zero") << "100 5 .35" << QList<int> { 100, 5, 35 };
    QTest::addRow("signs, the typographic minus too")
        << "100 +5 0,2\n100 \u22125 0,09" << QList<int> { 100, 5, 20, 100, -5, 9 };
    QTest::addRow("leading zeros") << "0120 05 00,30" << QList<int> { 120, 5, 30 };
    QTest::addRow("a minus zero angle") << "100 -0 0,05" << QList<int> { 100, 0, 5 };
    // Mirrors radkyZatacek(30) as triples. Thirty is the largest accepted count; the 31-curve rows
    // below fail.
    QList<int> tricet;
    for (int i = 0; i < 30; ++i)
        tricet << 20 + 10 * i << i % 45 << 30;
    QTest::addRow("thirty curves") << radkyZatacek(30) << tricet;
}

void TestZadaneZatacky::spravneRadky()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, zatacky);
    const RozborZatacek rozbor = serpentik::rozeberZatacky(text);
    QCOMPARE(rozbor.chyba, QString());
    QCOMPARE(rozbor.radek, 0);
    QCOMPARE(hodnoty(rozbor.zatacky), zatacky);
    // Each curve as the race computes with it: the angle in radians, f = k / 100.
    for (const Zatacka& z : rozbor.zatacky) {
        // f and uhelKlopeni are the values the race computes with. They must agree with the
        // whole-number fields the text was read into.
        QCOMPARE(z.f, z.k / 100.0);
        // The tolerance allows for rounding in the degree-to-radian conversion. For example, 45°
        // must come out within 1e-15 of π/4 ≈ 0.7854.
        QVERIFY(std::fabs(z.uhelKlopeni - z.stupne * std::numbers::pi / 180.0) < 1e-15);
    }
}

void TestZadaneZatacky::spatnyRadek_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("radek");
    QTest::addColumn<QString>("zprava");
    // Builds the expected message for line n, e.g. "Řádek 1: " plus the radius rule.
    const auto radek = [](int n, const QString& pravidlo) { return radkyPravidla.arg(n) + pravidlo; };
    QTest::addRow("r 19") << "19 10 0,3" << 1 << radek(1, pravidloPolomeru);
    QTest::addRow("r 420") << "420 10 0,3" << 1 << radek(1, pravidloPolomeru);
    // "120,5" stays one token and fails as a radius; the comma does not split it into two numbers.
    QTest::addRow("r not whole") << "120,5 10 0,3" << 1 << radek(1, pravidloPolomeru);
    QTest::addRow("r negative") << "-120 10 0,3" << 1 << radek(1, pravidloPolomeru);
    QTest::addRow("r with its unit") << "120m 10 0,3" << 1 << radek(1, pravidloPolomeru);
    // Twenty digits exceed any int. The parser must still report the radius rule rather than
    // accept a wrapped value.
    QTest::addRow("r too long for any number")
        << "99999999999999999999 10 0,3" << 1 << radek(1, pravidloPolomeru);
    QTest::addRow("angle -11") << "100 -11 0,5" << 1 << radek(1, pravidloUhlu);
    QTest::addRow("angle 46") << "100 46 0,5" << 1 << radek(1, pravidloUhlu);
    QTest::addRow("angle not whole") << "100 10,5 0,3" << 1 << radek(1, pravidloUhlu);
    QTest::addRow("angle a sign alone") << "100 - 0,3" << 1 << radek(1, pravidloUhlu);
    QTest::addRow("f 0,04") << "100 10 0,04" << 1 << radek(1, pravidloTreni);
    QTest::addRow("f 0,65") << "100 10 0,65" << 1 << radek(1, pravidloTreni);
    QTest::addRow("f 1") << "100 10 1" << 1 << radek(1, pravidloTreni);
    // Three decimals give the hundredths rule, while a wrong value with two decimals (0,04, 0,65)
    // gives the range rule.
    QTest::addRow("f three decimals") << "100 10 0,305" << 1 << radek(1, pravidloSetin);
    // 0,1763 fails on its decimals before the outward-tilt check is reached.
    QTest::addRow("f the tangent typed out") << "100 -10 0,1763" << 1 << radek(1, pravidloSetin);
    QTest::addRow("f garbage") << "100 10 abc" << 1 << radek(1, pravidloTreni);
    QTest::addRow("f two separators") << "100 10 0,3,1" << 1 << radek(1, pravidloTreni);
    QTest::addRow("f without decimals after the comma") << "100 10 0," << 1 << radek(1, pravidloTreni);
    QTest::addRow("f a percentage") << "100 10 30%" << 1 << radek(1, pravidloTreni);
    // At -10° the road tilts outward, so friction must exceed tan 10° ≈ 0,1763. 0,17 is refused,
    // and the message names 0,18 as the least allowed.
    QTest::addRow("outward tilt, f at tan 10 deg")
        << "100 -10 0,17" << 1
        << radek(1,
               QStringLiteral("u silnice skloněné ven musí být součinitel tření větší než tg 10° ≐ 0,1763, "
                              "tedy aspoň 0,18."));
    QTest::addRow("two numbers") << "100 10" << 1 << radek(1, pravidloTriCisel);
    QTest::addRow("four numbers") << "100 10 0,3 5" << 1 << radek(1, pravidloTriCisel);
    // A trailing "#" comment makes more than three tokens, so comments must stand on their own
    // lines.
    QTest::addRow("a comment after the numbers")
        << "100 10 0,3 # vlásenka" << 1 << radek(1, pravidloTriCisel);
    // Commas are decimal separators, not field separators, so the whole line is one token.
    QTest::addRow("numbers run together by commas") << "100,10,0,3" << 1 << radek(1, pravidloTriCisel);
    QTest::addRow("third line, after a comment and a right line")
        << "# Zatáčky\n100 10 0,3\n19 10 0,3" << 3 << radek(3, pravidloPolomeru);
    QTest::addRow("blank lines count as lines") << "\n\n100 10 0,3\n\n100 50 0,3\n"
                                                << 5 << radek(5, pravidloUhlu);
    QTest::addRow("the first wrong line is named")
        << "19 0 0,3\n100 99 0,3" << 1 << radek(1, pravidloPolomeru);
    QTest::addRow("31 curves") << radkyZatacek(31) << 31
                               << radek(31,
                                      QStringLiteral(
                                          "zatáček může být nejvýše 30, tento řádek by byl 31. zatáčkou."));
    QTest::addRow("31 curves among comments")
        << QStringLiteral("# a\n") + radkyZatacek(30) + QStringLiteral("# b\n300 0 0,3\n") << 33
        << radek(33, QStringLiteral("zatáček může být nejvýše 30, tento řádek by byl 31. zatáčkou."));
    QTest::addRow("empty text") << "" << 0 << zadnaZatacka;
    QTest::addRow("only comments and blanks") << "# nic\n\n   \n\t\n" << 0 << zadnaZatacka;
}

// On any error the curve list must be empty, so a caller never gets a partial set.
void TestZadaneZatacky::spatnyRadek()
{
    QFETCH(QString, text);
    QFETCH(int, radek);
    QFETCH(QString, zprava);
    const RozborZatacek rozbor = serpentik::rozeberZatacky(text);
    QCOMPARE(rozbor.chyba, zprava);
    QCOMPARE(rozbor.radek, radek);
    QVERIFY(rozbor.zatacky.isEmpty());
}

void TestZadaneZatacky::vnejsiSklonNaHrane_data()
{
    QTest::addColumn<int>("stupne");
    for (int stupne = -10; stupne <= -1; ++stupne)
        QTest::addRow("%d deg", stupne) << stupne;
}

// Checks the outward-tilt boundary for each negative angle. The least accepted friction is
// floor(tan|angle|·100) + 1 hundredths, but never below 5. For -10°, tan = 0.1763 gives 18. For
// -3°, tan = 0.0524 gives 6. For -2°, tan = 0.0349 gives 4, raised to 5.
void TestZadaneZatacky::vnejsiSklonNaHrane()
{
    QFETCH(int, stupne);
    // The smallest f of whole hundredths above tan |angle|, by hand.
    const double tangens = std::tan(-stupne * std::numbers::pi / 180.0);
    const int nejmene = std::max(5, int(std::floor(tangens * 100.0)) + 1);
    // The friction slot stays open as %2, so the same line is tried with two values. arg(double)
    // writes a decimal point, which the parser accepts.
    const QString text = QStringLiteral("200 %1 %2").arg(stupne);
    const RozborZatacek prijato = serpentik::rozeberZatacky(text.arg(nejmene / 100.0));
    QCOMPARE(prijato.chyba, QString());
    QCOMPARE(hodnoty(prijato.zatacky), (QList<int> { 200, stupne, nejmene }));
    if (nejmene == 5)
        return; // below 0.05 the range speaks first
    // One hundredth below the least accepted value must be refused with the tilt message.
    const RozborZatacek odmitnuto = serpentik::rozeberZatacky(text.arg((nejmene - 1) / 100.0));
    // The tangent is shown to four decimals with a comma, and the least friction is padded to two
    // digits, so 6 becomes "0,06".
    const QString ocekavana
        = QStringLiteral("Řádek 1: u silnice skloněné ven musí být součinitel tření větší než tg %1° ≐ %2, "
                         "tedy aspoň 0,%3.")
              .arg(-stupne)
              .arg(QString::number(tangens, 'f', 4).replace('.', ','))
              .arg(nejmene, 2, 10, QLatin1Char('0'));
    QCOMPARE(odmitnuto.chyba, ocekavana);
}

void TestZadaneZatacky::bajtySouboru_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bajty");
    QTest::addRow("Czech comment in UTF-8, a line end added")
        << QStringLiteral("# Zatáčky\n120 15 0,3") << QByteArray("# Zat\xC3\xA1\xC4\x8Dky\n120 15 0,3\n");
    QTest::addRow("ending in a line end") << "120 15 0,3\n" << QByteArray("120 15 0,3\n");
    QTest::addRow("CR LF kept") << "120 15 0,3\r\n" << QByteArray("120 15 0,3\r\n");
}

// Writing must produce UTF-8, append a final line end when it is missing, and leave CR LF as
// typed.
void TestZadaneZatacky::bajtySouboru()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bajty);
    QCOMPARE(serpentik::bajtySouboruZatacek(text), bajty);
}

// An empty file still counts as read, with empty text, unlike a missing one.
void TestZadaneZatacky::cteniSouboru_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("text");
    QTest::addRow("UTF-8") << QByteArray("# Zat\xC3\xA1\xC4\x8Dky\n120 15 0,3\n")
                           << QStringLiteral("# Zatáčky\n120 15 0,3\n");
    QTest::addRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                           "120 15 0,3")
                                             << "120 15 0,3";
    QTest::addRow("empty") << QByteArray() << "";
}

void TestZadaneZatacky::cteniSouboru()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, text);
    QVERIFY(zapis(cesta(), bajty));
    const serpentik::SouborZatacek soubor = serpentik::ctiSouborZatacek(cesta());
    QCOMPARE(soubor.stav, StavSouboruZatacek::Precten);
    QCOMPARE(soubor.text, text);
}

// With no file the state is Chybi. A folder under the same name exists but cannot be read as text,
// which gives Necitelny.
void TestZadaneZatacky::necitelnySoubor()
{
    QCOMPARE(serpentik::ctiSouborZatacek(cesta()).stav, StavSouboruZatacek::Chybi);
    QVERIFY(QDir(m_adresar->path()).mkdir(QStringLiteral("zatacky.txt")));
    QCOMPARE(serpentik::ctiSouborZatacek(cesta()).stav, StavSouboruZatacek::Necitelny);
}

void TestZadaneZatacky::okZapiseSoubor()
{
    // The race gets its own file path in the same folder, kept apart from zatacky.txt.
    serpentik::Zavod zavod(m_adresar->filePath(QStringLiteral("hs.txt")));
    ZadaneZatacky zadane(zavod, cesta());
    const QString text = QStringLiteral("# Okruh\n120 15 0,3\n80 -5 0.25");
    const ZadaneZatacky::Potvrzeni potvrzeni = zadane.potvrd(text);
    QVERIFY(potvrzeni.prijato);
    QCOMPARE(potvrzeni.zprava, QString());
    // The file holds the text as typed, the point in "0.25" included, plus a closing line end.
    QCOMPARE(obsah(cesta()), QByteArray("# Okruh\n120 15 0,3\n80 -5 0.25\n"));
    QCOMPARE(hodnoty(zavod.zadaneZatacky()), (QList<int> { 120, 15, 30, 80, -5, 25 }));
    // text() keeps the typed text without the line end the file gained.
    QCOMPARE(zadane.text(), text);
    // The temporary file of the safe write is gone.
    QCOMPARE(QDir(m_adresar->path()).entryList(QDir::Files), QStringList { QStringLiteral("zatacky.txt") });
}

void TestZadaneZatacky::spatnyTextNicNezmeni()
{
    serpentik::Zavod zavod(m_adresar->filePath(QStringLiteral("hs.txt")));
    ZadaneZatacky zadane(zavod, cesta());
    QVERIFY(zadane.potvrd(QStringLiteral("100 0 0,2")).prijato);
    const QByteArray predtim = obsah(cesta());
    const ZadaneZatacky::Potvrzeni potvrzeni
        = zadane.potvrd(QStringLiteral("100 0 0,2\n300 0 0,2\n500 0 0,2"));
    QVERIFY(!potvrzeni.prijato);
    QCOMPARE(potvrzeni.radek, 3);
    QCOMPARE(potvrzeni.zprava, radkyPravidla.arg(3) + pravidloPolomeru);
    QCOMPARE(obsah(cesta()), predtim);
    QCOMPARE(hodnoty(zavod.zadaneZatacky()), (QList<int> { 100, 0, 20 }));
    QCOMPARE(zadane.text(), QStringLiteral("100 0 0,2"));
}

void TestZadaneZatacky::vymazaniOdstraniSoubor_data()
{
    QTest::addColumn<bool>("souborByl");
    QTest::addRow("file written by OK") << true;
    QTest::addRow("no file") << false;
}

// Erasing must succeed with an empty message both when OK wrote the file and when it is already
// gone. Either way the race is left without given curves.
void TestZadaneZatacky::vymazaniOdstraniSoubor()
{
    QFETCH(bool, souborByl);
    serpentik::Zavod zavod(m_adresar->filePath(QStringLiteral("hs.txt")));
    ZadaneZatacky zadane(zavod, cesta());
    QVERIFY(zadane.potvrd(QStringLiteral("100 0 0,2")).prijato);
    if (!souborByl)
        QVERIFY(QFile::remove(cesta()));
    QCOMPARE(zadane.vymaz(), QString());
    QVERIFY(!QFileInfo::exists(cesta()));
    QVERIFY(!zavod.maZadaneZatacky());
    QCOMPARE(zadane.text(), QString());
}

void TestZadaneZatacky::startZeSouboru_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<bool>("souborJe");
    QTest::addColumn<QList<int>>("zatacky");
    QTest::addColumn<QString>("zprava"); // %1: the file's full path
    QTest::addRow("no file") << QByteArray() << false << QList<int>() << QString();
    QTest::addRow("right lines") << QByteArray("# Hodina 5.B\n150 20 0,4\n\n90 -8 0,2\n") << true
                                 << QList<int> { 150, 20, 40, 90, -8, 20 } << QString();
    QTest::addRow("a wrong line") << QByteArray("150 20 0,4\n150 20 0,4\n19 20 0,4\n") << true << QList<int>()
                                  << QStringLiteral("Zadané zatáčky ze souboru „%1“ nelze použít.\n\n"
                                                    "Řádek 3: poloměr musí být celé číslo od 20 do 419 m.\n\n"
                                                    "Hra proto zadává náhodné zatáčky.");
    QTest::addRow("an empty file") << QByteArray("") << true << QList<int>()
                                   << QStringLiteral("Zadané zatáčky ze souboru „%1“ nelze použít.\n\n")
            + zadnaZatacka + QStringLiteral("\n\nHra proto zadává náhodné zatáčky.");
}

void TestZadaneZatacky::startZeSouboru()
{
    QFETCH(QByteArray, bajty);
    QFETCH(bool, souborJe);
    QFETCH(QList<int>, zatacky);
    QFETCH(QString, zprava);
    if (souborJe)
        QVERIFY(zapis(cesta(), bajty));
    serpentik::Zavod zavod(m_adresar->filePath(QStringLiteral("hs.txt")));
    ZadaneZatacky zadane(zavod, cesta());
    // The expected message names the file by its absolute path with native separators, filled into
    // %1.
    const QString ocekavana = zprava.isEmpty()
        ? QString()
        : zprava.arg(QDir::toNativeSeparators(QFileInfo(cesta()).absoluteFilePath()));
    QCOMPARE(zadane.nactiNaStartu(), ocekavana);
    QCOMPARE(hodnoty(zavod.zadaneZatacky()), zatacky);
    // A wrong file's text waits in the window, to be put right.
    QCOMPARE(zadane.text(), QString::fromUtf8(bajty));
    // Nothing at the start writes or removes the file.
    QCOMPARE(QFileInfo::exists(cesta()), souborJe);
    if (souborJe)
        QCOMPARE(obsah(cesta()), bajty);
}

// A folder with owner read and execute rights only: the game can look in but cannot create
// zatacky.txt there.
void TestZadaneZatacky::slozkaJenProCteni()
{
    const QString slozka = m_adresar->filePath(QStringLiteral("jen-cteni"));
    QVERIFY(QDir().mkdir(slozka));
    const QString soubor = slozka + QStringLiteral("/zatacky.txt");
    QVERIFY(QFile::setPermissions(slozka, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Root writes anywhere; a folder that takes a file tests nothing.
    const bool zapisovatelna = zapis(slozka + QStringLiteral("/zkouska"), "x");
    if (zapisovatelna) {
        QFile::remove(slozka + QStringLiteral("/zkouska"));
        // Write rights are restored before skipping, so QTemporaryDir can still remove the folder.
        QFile::setPermissions(
            slozka, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSKIP("the folder takes files whatever its permissions (run as root)");
    }
    serpentik::Zavod zavod(m_adresar->filePath(QStringLiteral("hs.txt")));
    ZadaneZatacky zadane(zavod, soubor);
    const ZadaneZatacky::Potvrzeni potvrzeni = zadane.potvrd(QStringLiteral("100 0 0,2"));
    // Rights are restored before any check, since a failing check returns at once and would leave
    // an undeletable folder.
    QFile::setPermissions(slozka, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The curves apply for this run; the message says they are not kept.
    QVERIFY(potvrzeni.prijato);
    QCOMPARE(potvrzeni.zprava,
        QStringLiteral("Zadané zatáčky platí, ale soubor „%1“ nelze zapsat, takže po příštím spuštění hry "
                       "platit nebudou.")
            .arg(QDir::toNativeSeparators(QFileInfo(soubor).absoluteFilePath())));
    QCOMPARE(hodnoty(zavod.zadaneZatacky()), (QList<int> { 100, 0, 20 }));
    // The failed write must leave no file behind, partial or temporary.
    QVERIFY(!QFileInfo::exists(soubor));
}

// Given curves override both the configured count and the random draws for a whole race.
void TestZadaneZatacky::zavodJedeZadaneZatacky()
{
    serpentik::Zavod zavod(m_adresar->filePath(QStringLiteral("hs.txt")));
    // Five curves are configured, but only two are given; the given count must win.
    zavod.nastavPocetZatacek(5);
    zavod.prevezmiHrace(serpentik::Hraci::vychozi(1));
    zavod.nastavZadaneZatacky(serpentik::rozeberZatacky(QStringLiteral("50 5 0,1\n300 -3 0,6")).zatacky);
    QCOMPARE(zavod.zatacekVZavodu(), 2);
    // The counter starts after the curves are set and before the race, so any draw during the race
    // is counted.
    PocitaniTahu tahy;
    zavod.zacniZavod();
    QList<int> jete;
    QList<bool> konecne;
    for (int n = 1; n <= zavod.zatacekVZavodu(); ++n) {
        QVERIFY(zavod.zacniZatacku(n));
        const Zatacka& z = zavod.zatacka();
        jete << z.r << z.stupne << z.k;
        QCOMPARE(zavod.uhelKlopeni(), z.uhelKlopeni);
        // 20 km/h is safe on both.
        zavod.zacniPtaniNaRychlosti();
        zavod.zadejRychlost(20);
        zavod.obodujZatacku();
        konecne << zavod.konecHry();
        zavod.uzavriZatacku();
    }
    QCOMPARE(jete, (QList<int> { 50, 5, 10, 300, -3, 60 }));
    // No draw at all: each curve came from the given list.
    QCOMPARE(tahy.tahu, 0);
    // The second curve ends the race although pocetZatacek says 5.
    QCOMPARE(konecne, (QList<bool> { false, true }));
    // Emptied: the count and the draws are the settings' again.
    zavod.nastavZadaneZatacky({});
    QCOMPARE(zavod.zatacekVZavodu(), 5);
    zavod.zacniZavod();
    // With the list emptied, starting a curve must draw from the source again.
    zavod.zacniZatacku(1);
    QVERIFY(tahy.tahu > 0);
}

// Runs the tests without a GUI application object, so no window is needed.
QTEST_GUILESS_MAIN(TestZadaneZatacky)
#include "test_zadanezatacky.moc"
