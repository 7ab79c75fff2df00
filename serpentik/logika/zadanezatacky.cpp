// SPDX-License-Identifier: MIT
#include "zadanezatacky.h"

#include "zapissouboru.h"
#include "zavod.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <optional>
#include <utility>

namespace serpentik {

namespace {

    // The limits of a given curve, the same ranges Zatacka states for a drawn one; the friction
    // pair is in hundredths, so 5 and 64 stand for 0,05 and 0,64.
    constexpr int nejmensiPolomer = 20;
    constexpr int nejvetsiPolomer = 419;
    constexpr int nejmensiUhel = -10;
    constexpr int nejvetsiUhel = 45;
    constexpr int nejmensiTreni = 5; // hundredths
    constexpr int nejvetsiTreni = 64;

    // The sample line quoted by the messages, written with a decimal comma as the Czech text
    // around it expects.
    const QString priklad = QStringLiteral("120 15 0,3");

    bool jeCislice(QChar znak) { return znak >= QLatin1Char('0') && znak <= QLatin1Char('9'); }

    // A whole number of at most `nejviceCislic` digits (longer ones lie
    // outside every range here anyway).
    std::optional<int> cifry(QStringView text, int nejviceCislic)
    {
        // Length is checked before any arithmetic, so six digits give at most 999999 and the int
        // cannot overflow; an empty text is never a number.
        if (text.isEmpty() || text.size() > nejviceCislic)
            return std::nullopt;
        int hodnota = 0;
        for (QChar znak : text) {
            if (!jeCislice(znak))
                return std::nullopt;
            hodnota = hodnota * 10 + (znak.unicode() - '0');
        }
        return hodnota;
    }

    std::optional<int> celeCislo(QStringView text)
    {
        int znamenko = 1;
        // A sign is taken off the front once only: "--5" leaves "-5", which cifry rejects, and a
        // lone "-" leaves an empty text, rejected as well.
        if (!text.isEmpty()) {
            const QChar prvni = text.front();
            // The minus of a word processor (U+2212) counts as "-".
            if (prvni == QLatin1Char('-') || prvni == QChar(0x2212)) {
                znamenko = -1;
                text = text.mid(1);
            } else if (prvni == QLatin1Char('+')) {
                text = text.mid(1);
            }
        }
        const std::optional<int> hodnota = cifry(text, 6);
        if (!hodnota)
            return std::nullopt;
        return znamenko * *hodnota;
    }

    // Cislo is a usable value, Necislo no number at all, MocMist a number with a non-zero digit
    // past the hundredths, which gets a message of its own.
    enum class Treni { Cislo, Necislo, MocMist };

    // f in hundredths: digits, then a comma or a point and digits; digits
    // past the hundredths must be zeros.
    Treni setinyTreni(QStringView text, int& setiny)
    {
        // The comma is looked for first, so in "0,3.5" the comma splits the text and the point
        // then fails the places as a non-digit; "0,3" splits into "0" and "3".
        qsizetype oddelovac = text.indexOf(QLatin1Char(','));
        if (oddelovac < 0)
            oddelovac = text.indexOf(QLatin1Char('.'));
        const QStringView cela = oddelovac < 0 ? text : text.left(oddelovac);
        const QStringView mista = oddelovac < 0 ? QStringView() : text.mid(oddelovac + 1);
        // A separator with nothing after it, such as "0,", is not a number.
        if (oddelovac >= 0 && mista.isEmpty())
            return Treni::Necislo;
        int celaCast = 0;
        // The whole part may be missing only beside a separator, so ",35" reads as 0,35 while an
        // empty text still goes to cifry and is rejected.
        if (!cela.isEmpty() || oddelovac < 0) {
            const std::optional<int> hodnota = cifry(cela, 6);
            if (!hodnota)
                return Treni::Necislo;
            celaCast = *hodnota;
        }
        int zlomek = 0;
        for (qsizetype i = 0; i < mista.size(); ++i) {
            if (!jeCislice(mista[i]))
                return Treni::Necislo;
            const int cislice = mista[i].unicode() - '0';
            // Only the first two places are added up; any later place must be 0, so "0,350" gives
            // 35 and "0,355" gives MocMist.
            if (i < 2)
                zlomek = zlomek * 10 + cislice;
            else if (cislice != 0)
                return Treni::MocMist;
        }
        // A single place is tenths: "0,3" gives zlomek 3, scaled here to 30 hundredths.
        if (mista.size() == 1)
            zlomek *= 10;
        // E.g. "1,05" gives 100 + 5 = 105 hundredths, which the range check of the caller then
        // rejects.
        setiny = celaCast * 100 + zlomek;
        return Treni::Cislo;
    }

    // A number with a decimal comma, as the messages are written in Czech.
    QString sCarkou(double hodnota, int mist)
    {
        // QString::number writes a point, turned into a comma so the numbers read as Czech.
        return QString::number(hodnota, 'f', mist).replace(QLatin1Char('.'), QLatin1Char(','));
    }

    // Any run of whitespace, spaces and tabs alike, separates words and no empty word is kept, so
    // "120  15\t0,3" gives exactly three words.
    QStringList slova(const QString& radek)
    {
        QStringList vysledek;
        QString slovo;
        for (QChar znak : radek) {
            if (znak.isSpace()) {
                if (!slovo.isEmpty())
                    vysledek << std::exchange(slovo, QString());
            } else {
                slovo += znak;
            }
        }
        if (!slovo.isEmpty())
            vysledek << slovo;
        return vysledek;
    }

    // The curve of one line, or the rule it breaks (without the line's
    // number).
    std::optional<Zatacka> zatackaRadku(const QStringList& cisla, QString& chyba)
    {
        if (cisla.size() != 3) {
            chyba = QStringLiteral("zatáčka se zadává třemi čísly oddělenými mezerou: poloměr v metrech, "
                                   "úhel klopení ve stupních a součinitel tření (například %1).")
                        .arg(priklad);
            return std::nullopt;
        }
        // The radius goes straight to cifry, so it takes no sign: "+120" and "-120" are both
        // refused.
        const std::optional<int> r = cifry(cisla[0], 6);
        if (!r || *r < nejmensiPolomer || *r > nejvetsiPolomer) {
            chyba = QStringLiteral("poloměr musí být celé číslo od %1 do %2 m.")
                        .arg(nejmensiPolomer)
                        .arg(nejvetsiPolomer);
            return std::nullopt;
        }
        // Only the angle may carry a sign.
        const std::optional<int> stupne = celeCislo(cisla[1]);
        if (!stupne || *stupne < nejmensiUhel || *stupne > nejvetsiUhel) {
            chyba = QStringLiteral("úhel klopení musí být celé číslo od %1 do %2°.")
                        .arg(nejmensiUhel)
                        .arg(nejvetsiUhel);
            return std::nullopt;
        }
        int k = 0;
        const Treni treni = setinyTreni(cisla[2], k);
        // Too many places is reported before the range, so "0,305" names the format rather than
        // the limits.
        if (treni == Treni::MocMist) {
            chyba = QStringLiteral("součinitel tření se zadává v setinách, nejvýše na dvě desetinná místa "
                                   "(například 0,35).");
            return std::nullopt;
        }
        if (treni == Treni::Necislo || k < nejmensiTreni || k > nejvetsiTreni) {
            chyba = QStringLiteral("součinitel tření musí být číslo od %1 do %2.")
                        .arg(sCarkou(nejmensiTreni / 100.0, 2), sCarkou(nejvetsiTreni / 100.0, 2));
            return std::nullopt;
        }
        // The test a drawn friction passes, on the same values.
        const double vnejsiSklon = std::tan(-uhelVRadianech(*stupne));
        if (k / 100.0 <= vnejsiSklon) {
            // The loop finds the smallest whole hundredths above the tangent: for -10° tan 10° ≈
            // 0,1763, so k = 15 fails and nejmene climbs 16, 17, 18, the message ending "aspoň
            // 0,18".
            int nejmene = k;
            while (nejmene / 100.0 <= vnejsiSklon)
                ++nejmene;
            chyba = QStringLiteral("u silnice skloněné ven musí být součinitel tření větší než "
                                   "tg %1° ≐ %2, tedy aspoň %3.")
                        .arg(-*stupne)
                        .arg(sCarkou(vnejsiSklon, 4), sCarkou(nejmene / 100.0, 2));
            return std::nullopt;
        }
        // All three values passed, so the curve is built the same way as a drawn one.
        return zatackaZHodnot(*r, *stupne, k);
    }

    QString zpravaRadku(int radek, const QString& pravidlo)
    {
        return QStringLiteral("Řádek %1: %2").arg(radek).arg(pravidlo);
    }

} // namespace

RozborZatacek rozeberZatacky(const QString& text)
{
    QString jednotne = text;
    // CR LF is turned into LF before a lone CR is, otherwise each CR LF would become two line ends
    // and every later line number would be one too high.
    jednotne.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList radky = jednotne.split(QLatin1Char('\n'));

    RozborZatacek rozbor;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        // Numbers count from 1 and include skipped empty and comment lines, so they match the line
        // the teacher sees in an editor.
        const int cislo = int(i) + 1;
        // Trimmed first, so an indented "#" still marks a comment and a line of spaces counts as
        // empty.
        const QString radek = radky[i].trimmed();
        if (radek.isEmpty() || radek.startsWith(QLatin1Char('#')))
            continue;
        QString chyba;
        // The cap is tested only when one more curve line arrives, so 30 curves followed by empty
        // or comment lines still pass.
        if (rozbor.zatacky.size() == nejviceZadanychZatacek) {
            chyba = QStringLiteral("zatáček může být nejvýše %1, tento řádek by byl %2. zatáčkou.")
                        .arg(nejviceZadanychZatacek)
                        .arg(nejviceZadanychZatacek + 1);
        } else if (const std::optional<Zatacka> zatacka = zatackaRadku(slova(radek), chyba)) {
            rozbor.zatacky.append(*zatacka);
            continue;
        }
        // The first wrong line ends the parse and no curves are returned, so part of a wrong text
        // never reaches the race.
        return { {}, cislo, zpravaRadku(cislo, chyba) };
    }
    // Reached only when every line was skipped; radek stays 0 because no single line is at fault.
    if (rozbor.zatacky.isEmpty()) {
        rozbor.chyba = QStringLiteral("Zadejte aspoň jednu zatáčku: na každý řádek poloměr, úhel klopení "
                                      "a součinitel tření (například %1).")
                           .arg(priklad);
    }
    return rozbor;
}

SouborZatacek ctiSouborZatacek(const QString& cesta)
{
    const QFileInfo informace(cesta);
    // A missing path gives the default value, Chybi with an empty text.
    if (!informace.exists())
        return {};
    QFile soubor(cesta);
    // A directory is refused before it is opened, so it is reported as unreadable too.
    if (informace.isDir() || !soubor.open(QIODevice::ReadOnly))
        return { StavSouboruZatacek::Necitelny, {} };
    const QByteArray bajty = soubor.readAll();
    // The error is checked after readAll, so bytes of an interrupted read are never taken as the
    // file's text.
    if (soubor.error() != QFileDevice::NoError)
        return { StavSouboruZatacek::Necitelny, {} };
    QString text = QString::fromUtf8(bajty);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return { StavSouboruZatacek::Precten, text };
}

QByteArray bajtySouboruZatacek(const QString& text)
{
    QByteArray bajty = text.toUtf8();
    // An empty text stays empty, with no lone line end; a text already ending in CR counts as
    // ended, so no LF is appended after it.
    if (!bajty.isEmpty() && !bajty.endsWith('\n') && !bajty.endsWith('\r'))
        bajty.append('\n');
    return bajty;
}

ZadaneZatacky::ZadaneZatacky(Zavod& zavod, QString cesta)
    : m_zavod(zavod)
    , m_cesta(std::move(cesta))
{
}

bool ZadaneZatacky::jsouZadane() const { return m_zavod.maZadaneZatacky(); }

QString ZadaneZatacky::popisSouboru() const
{
    // The absolute path with the system's separators, so messages name the file wherever the
    // working folder is.
    return QDir::toNativeSeparators(QFileInfo(m_cesta).absoluteFilePath());
}

QString ZadaneZatacky::nactiNaStartu()
{
    const SouborZatacek soubor = ctiSouborZatacek(m_cesta);
    switch (soubor.stav) {
    case StavSouboruZatacek::Chybi:
        return {};
    case StavSouboruZatacek::Necitelny:
        return QStringLiteral("Soubor „%1“ se zadanými zatáčkami nelze přečíst.\n\n"
                              "Hra proto zadává náhodné zatáčky.")
            .arg(popisSouboru());
    case StavSouboruZatacek::Precten:
        break;
    }
    // The text is kept before it is parsed, so a wrong file's lines reach the window to be put
    // right; an unreadable file leaves m_text untouched.
    m_text = soubor.text;
    const RozborZatacek rozbor = rozeberZatacky(soubor.text);
    if (!rozbor.chyba.isEmpty()) {
        return QStringLiteral("Zadané zatáčky ze souboru „%1“ nelze použít.\n\n%2\n\n"
                              "Hra proto zadává náhodné zatáčky.")
            .arg(popisSouboru(), rozbor.chyba);
    }
    m_zavod.nastavZadaneZatacky(rozbor.zatacky);
    return {};
}

ZadaneZatacky::Potvrzeni ZadaneZatacky::potvrd(const QString& text)
{
    const RozborZatacek rozbor = rozeberZatacky(text);
    if (!rozbor.chyba.isEmpty())
        return { false, rozbor.radek, rozbor.chyba };
    // The race takes the curves before the file is written, so a failed write still returns
    // prijato true with radek 0 and only a warning.
    m_zavod.nastavZadaneZatacky(rozbor.zatacky);
    m_text = text;
    if (!zapisCelySoubor(m_cesta, bajtySouboruZatacek(text))) {
        return { true, 0,
            QStringLiteral("Zadané zatáčky platí, ale soubor „%1“ nelze zapsat, takže po příštím "
                           "spuštění hry platit nebudou.")
                .arg(popisSouboru()) };
    }
    return { true, 0, {} };
}

QString ZadaneZatacky::vymaz()
{
    // The race and the text are cleared first, whatever then happens to the file.
    m_zavod.nastavZadaneZatacky({});
    m_text.clear();
    const QFileInfo informace(m_cesta);
    // exists() follows a link; a link to nothing is removed as well.
    if (!informace.exists() && !informace.isSymLink())
        return {};
    // A directory at the path is never removed and ends in the message.
    if (!informace.isDir() && QFile::remove(m_cesta))
        return {};
    return QStringLiteral("Hra zase zadává náhodné zatáčky, ale soubor „%1“ nelze smazat, takže po "
                          "příštím spuštění hry budou jeho zatáčky platit znovu.")
        .arg(popisSouboru());
}

} // namespace serpentik
