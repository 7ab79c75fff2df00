// SPDX-License-Identifier: MIT
#include "sinslavy.h"

#include "cislavsouboru.h"
#include "poradi.h"
#include "zapissouboru.h"

#include "kodovani.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace serpentik {

namespace {

    // The block grows from the first size to the largest one as a long file
    // is read: the usual file of a few hundred bytes costs one small buffer.
    constexpr qsizetype prvniBlok = 1024;
    constexpr qsizetype velikostBloku = 256 * 1024;
    constexpr qsizetype nejdelsiCislo = 64;
    // A value at or above 100000 is no result of the game (a hand-edited file).
    // The bound is the largest value below it that the file's 15 significant
    // digits hold: a value above it would be saved as 1.00000000000000E+0005
    // and read back as 0 at the next start.
    constexpr double nejvetsiHodnota = 99999.9999999999;
    // The most negative value whose 15 digits still read back as a double:
    // -1.7976931348623157e308 would be saved as -1.79769313486232E+0308,
    // beyond every double, and read back as 0.
    constexpr double nejmensiHodnota = -1.79769313486231e308;
    constexpr char konecRadku[] = "\r\n";

    // Reads a device in blocks through one growing buffer, line by line, in one
    // pass: a line of any length costs time and memory in proportion to its
    // length, and reading stops with the block that holds the last line needed.
    class CteniRadku {
    public:
        explicit CteniRadku(QIODevice& zdroj)
            : m_zdroj(&zdroj)
        {
        }

        // Bytes already in memory are read in place as one block, without a copy.
        explicit CteniRadku(QByteArrayView bajty)
            : m_data(bajty.data())
            , m_delka(bajty.size())
        {
        }

        // The next byte, not consumed; -1 at the end or after a read error.
        int nahled()
        {
            if (m_pozice >= m_delka && !dopln())
                return -1;
            return static_cast<unsigned char>(m_data[m_pozice]);
        }

        void posun() { ++m_pozice; }

        // The rest of the current line, decoded from the code page, without its
        // line end (LF, or CR LF); the line end is consumed.
        QString radek()
        {
            QString text;
            const bool celyRadek = projdiRadek([&text](const char* bajty, qsizetype pocet) {
                text.append(platforma::zCp1250(QByteArray::fromRawData(bajty, pocet)));
            });
            if (celyRadek && text.endsWith(QLatin1Char('\r')))
                text.chop(1);
            return text;
        }

        void preskocRadek()
        {
            projdiRadek([](const char*, qsizetype) {});
        }

    private:
        bool dopln()
        {
            if (!m_zdroj)
                return false;
            // A device that filled the whole block may have more: the next
            // block is twice as large. Its content is not kept, so not copied.
            if (m_blok.isEmpty() || (m_delka == m_blok.size() && m_blok.size() < velikostBloku))
                m_blok
                    = QByteArray(std::clamp(2 * m_blok.size(), prvniBlok, velikostBloku), Qt::Uninitialized);
            m_delka = std::max<qint64>(m_zdroj->read(m_blok.data(), m_blok.size()), 0);
            m_data = m_blok.constData();
            m_pozice = 0;
            return m_delka > 0;
        }

        // Hands the rest of the line to `useku` in pieces; whether a line end
        // ended it (rather than the end of the file).
        template <typename Usek> bool projdiRadek(Usek useku)
        {
            while (m_pozice < m_delka || dopln()) {
                const char* zacatek = m_data + m_pozice;
                const auto* lf = static_cast<const char*>(std::memchr(zacatek, '\n', m_delka - m_pozice));
                const qsizetype pocet = lf ? lf - zacatek : m_delka - m_pozice;
                if (pocet > 0)
                    useku(zacatek, pocet);
                m_pozice += lf ? pocet + 1 : pocet;
                if (lf)
                    return true;
            }
            return false;
        }

        QIODevice* m_zdroj = nullptr; // none for bytes in memory
        QByteArray m_blok;
        const char* m_data = nullptr;
        qsizetype m_delka = 0;
        qsizetype m_pozice = 0;
    };

    bool jeOddelovac(int bajt) { return bajt <= 0x20 || bajt == 0x7F; }

    bool jeCislice(char znak) { return znak >= '0' && znak <= '9'; }

    qsizetype preskocCislice(const QByteArray& text, qsizetype i)
    {
        while (i < text.size() && jeCislice(text.at(i)))
            ++i;
        return i;
    }

    // Optional sign, digits, optional "." and digits (at least one digit in
    // all), optional E or e with an optional sign and at least one digit.
    bool jeDesetinneCislo(const QByteArray& text)
    {
        qsizetype i = 0;
        if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-'))
            ++i;
        const qsizetype zacatek = i;
        i = preskocCislice(text, i);
        qsizetype cislic = i - zacatek;
        if (i < text.size() && text.at(i) == '.') {
            const qsizetype zaTeckou = ++i;
            i = preskocCislice(text, i);
            cislic += i - zaTeckou;
        }
        if (cislic == 0)
            return false;
        if (i < text.size() && (text.at(i) == 'E' || text.at(i) == 'e')) {
            ++i;
            if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-'))
                ++i;
            const qsizetype exponent = i;
            i = preskocCislice(text, i);
            if (i == exponent)
                return false;
        }
        return i == text.size();
    }

    double hodnotaSlova(const QByteArray& slovo)
    {
        if (!jeDesetinneCislo(slovo))
            return 0.0;
        // from_chars reads no leading "+" and, unlike strtod, ignores the locale.
        const char* zacatek = slovo.constData();
        const char* konec = zacatek + slovo.size();
        if (*zacatek == '+')
            ++zacatek;
        double hodnota = 0.0;
        if (!ctiCislo(zacatek, konec, hodnota) || !std::isfinite(hodnota) || hodnota > nejvetsiHodnota
            || hodnota < nejmensiHodnota)
            return 0.0;
        return hodnota;
    }

    // Skips blanks and control characters, line ends included, takes the next
    // word and skips the rest of the line it stands on.
    double ctiHodnotu(CteniRadku& cteni)
    {
        while (cteni.nahled() >= 0 && jeOddelovac(cteni.nahled()))
            cteni.posun();
        QByteArray slovo;
        while (slovo.size() < nejdelsiCislo && cteni.nahled() >= 0 && !jeOddelovac(cteni.nahled())) {
            slovo.append(static_cast<char>(cteni.nahled()));
            cteni.posun();
        }
        cteni.preskocRadek();
        return hodnotaSlova(slovo);
    }

    QByteArray jmenoDoSouboru(QString jmeno)
    {
        for (QChar& znak : jmeno) {
            if (znak.unicode() < 0x20 || znak.unicode() == 0x7F)
                znak = QLatin1Char(' ');
        }
        return platforma::doCp1250(jmeno);
    }

} // namespace

namespace {

    SinSlavy ctiTabulku(CteniRadku& cteni)
    {
        SinSlavy sinSlavy;
        for (int i = 1; i <= pocetMistSinSlavy; ++i) {
            sinSlavy.jmena[i] = cteni.radek();
            sinSlavy.vysledky[i] = ctiHodnotu(cteni);
        }
        return sinSlavy;
    }

} // namespace

SinSlavy ctiSinSlavy(QIODevice& zdroj)
{
    CteniRadku cteni(zdroj);
    return ctiTabulku(cteni);
}

SinSlavy ctiSinSlavy(QByteArrayView bajty)
{
    CteniRadku cteni(bajty);
    return ctiTabulku(cteni);
}

bool nactiSinSlavy(const QString& cesta, SinSlavy& sinSlavy)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        sinSlavy = SinSlavy();
        return false;
    }
    sinSlavy = ctiSinSlavy(soubor);
    return soubor.error() == QFileDevice::NoError;
}

QByteArray textHodnoty(double hodnota)
{
    if (!std::isfinite(hodnota) || hodnota == 0.0)
        hodnota = 0.0; // also drops the sign of -0
    // to_chars, unlike printf, rounds exactly and ignores the locale:
    // "4.75000000000000e+00".
    const QByteArray zapis = vedeckyZapis(std::fabs(hodnota), 14);
    const qsizetype e = zapis.indexOf('e');
    QByteArray text;
    text.reserve(23);
    text.append(hodnota < 0 ? '-' : ' ');
    text.append(zapis.left(e));
    text.append('E');
    text.append(zapis.at(e + 1));
    text.append(zapis.mid(e + 2).rightJustified(4, '0'));
    return text;
}

QByteArray obsahSouboru(const SinSlavy& sinSlavy)
{
    QByteArray obsah;
    for (int i = 1; i <= pocetMistSinSlavy; ++i) {
        obsah.append(jmenoDoSouboru(sinSlavy.jmena[i]));
        obsah.append(konecRadku);
        obsah.append(textHodnoty(sinSlavy.vysledky[i]));
        obsah.append(konecRadku);
    }
    return obsah;
}

bool ulozSinSlavy(const QString& cesta, const SinSlavy& sinSlavy)
{
    return zapisCelySoubor(cesta, obsahSouboru(sinSlavy));
}

void seradHs(Tcisla& vysledky, Thlasky& jmena, int n)
{
    serad(vysledky, n, [&jmena](int i, int m) { std::swap(jmena[i], jmena[m]); });
}

bool kvalifikace(const Tcisla& prumery, int pocetHracu, const Tcisla& vysledkyHs)
{
    const int posledni = std::min(pocetHracu, nejviceHracu);
    for (int j = 1; j <= posledni; ++j) {
        if (prumery[j] < vysledkyHs[pocetMistSinSlavy])
            return true;
    }
    return false;
}

bool zaradZavod(
    Tcisla& vysledkyHs, Thlasky& jmenaHs, const Tcisla& prumery, const Thlasky& jmenaHracu, int pocetHracu)
{
    const int finaliste = std::clamp(pocetHracu, 0, nejviceHracu);
    const bool kvalifikovan = kvalifikace(prumery, finaliste, vysledkyHs);
    for (int j = 1; j <= finaliste; ++j) {
        vysledkyHs[pocetMistSinSlavy + j] = prumery[j];
        jmenaHs[pocetMistSinSlavy + j] = jmenaHracu[j];
    }
    seradHs(vysledkyHs, jmenaHs, finaliste + pocetMistSinSlavy);
    return kvalifikovan;
}

} // namespace serpentik
