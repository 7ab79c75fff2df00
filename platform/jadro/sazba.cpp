// SPDX-License-Identifier: MIT
#include "sazba.h"

#include "cisla.h"

#include <QStringList>

namespace platforma {

namespace {

    bool jeJednopismenne(QChar znak) { return QStringView(u"vkszouiaVKSZOUIA").contains(znak); }

    // Where the text goes on after a character: between words, inside a
    // word, inside a number, after a number and its no-break space (where a
    // unit follows, "0,2&nbsp;s"), or right after a one-letter word.
    enum class Misto { MeziSlovy, VeSlove, VCisle, ZaCislem, PoJednopismennem };

    constexpr QChar nezlomitelnaMezera(0xA0);
    constexpr QChar spojovac(0x2060); // the word joiner after a unit's slash

    Misto poZnaku(QChar znak, Misto predtim)
    {
        if (znak.isDigit())
            return Misto::VCisle;
        if (znak == nezlomitelnaMezera)
            return predtim == Misto::VCisle ? Misto::ZaCislem : Misto::MeziSlovy;
        // "km/h", "m/&#8288;s": the letter after the slash is no word.
        if (znak == u'/' || znak == spojovac)
            return Misto::VeSlove;
        if (predtim == Misto::MeziSlovy && jeJednopismenne(znak))
            return Misto::PoJednopismennem;
        return znak.isLetterOrNumber() || znak.isMark() ? Misto::VeSlove : Misto::MeziSlovy;
    }

    // The character an entity stands for, as far as words go: a no-break
    // space, the word joiner, or some sign.
    QChar znakEntity(QStringView entita)
    {
        if (entita == u"&nbsp;" || entita == u"&#160;" || entita == u"&#xA0;")
            return nezlomitelnaMezera;
        if (entita == u"&#8288;" || entita == u"&#x2060;")
            return spojovac;
        return QChar(u'&');
    }

    // The tags after which a new line of text starts.
    bool zacinaRadek(QStringView znacka)
    {
        static const QStringList bloky { QStringLiteral("p"), QStringLiteral("br"), QStringLiteral("li"),
            QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("h1"), QStringLiteral("h2"),
            QStringLiteral("h3"), QStringLiteral("h4"), QStringLiteral("div"), QStringLiteral("td"),
            QStringLiteral("th"), QStringLiteral("tr"), QStringLiteral("table") };
        qsizetype zacatek = 1;
        if (zacatek < znacka.size() && znacka[zacatek] == u'/')
            ++zacatek;
        qsizetype konec = zacatek;
        while (konec < znacka.size() && znacka[konec].isLetterOrNumber())
            ++konec;
        return bloky.contains(znacka.mid(zacatek, konec - zacatek).toString().toLower());
    }

    // The end of the tag that starts at `od` ("<"), past its ">"; a ">"
    // inside a quoted attribute value does not end it.
    qsizetype konecZnacky(const QString& html, qsizetype od)
    {
        QChar uvozovka;
        for (qsizetype i = od + 1; i < html.size(); ++i) {
            const QChar znak = html[i];
            if (!uvozovka.isNull()) {
                if (znak == uvozovka)
                    uvozovka = QChar();
            } else if (znak == u'"' || znak == u'\'') {
                uvozovka = znak;
            } else if (znak == u'>') {
                return i + 1;
            }
        }
        return html.size();
    }

    // The end of the entity that starts at `od` ("&"), past its ";", or `od`
    // where the "&" starts none.
    qsizetype konecEntity(const QString& html, qsizetype od)
    {
        for (qsizetype i = od + 1; i < html.size() && i <= od + 10; ++i) {
            const QChar znak = html[i];
            if (znak == u';')
                return i > od + 1 ? i + 1 : od;
            if (!znak.isLetterOrNumber() && znak != u'#')
                return od;
        }
        return od;
    }

} // namespace

QString spojJednopismenna(const QString& text)
{
    QString vysledek = text;
    Misto misto = Misto::MeziSlovy;
    for (QChar& znak : vysledek) {
        if (znak == u' ' && misto == Misto::PoJednopismennem) {
            znak = nezlomitelnaMezera;
            misto = Misto::MeziSlovy;
            continue;
        }
        misto = poZnaku(znak, misto);
    }
    return vysledek;
}

QString spojJednopismennaHtml(const QString& html)
{
    QString vysledek;
    vysledek.reserve(html.size() + 16);
    Misto misto = Misto::MeziSlovy;
    for (qsizetype i = 0; i < html.size();) {
        const QChar znak = html[i];
        if (znak == u'<') {
            // A letter in a tag of its own ("<i>v</i> = ") is a quantity,
            // not a word; other inline tags (<sub>) leave the word whole.
            const qsizetype konec = konecZnacky(html, i);
            const QStringView znacka = QStringView(html).mid(i, konec - i);
            if (zacinaRadek(znacka))
                misto = Misto::MeziSlovy;
            else if (misto == Misto::PoJednopismennem)
                misto = Misto::VeSlove;
            vysledek += znacka;
            i = konec;
            continue;
        }
        if (znak == u'&') {
            const qsizetype konec = konecEntity(html, i);
            if (konec > i) {
                const QStringView entita = QStringView(html).mid(i, konec - i);
                vysledek += entita;
                misto = poZnaku(znakEntity(entita), misto);
                i = konec;
                continue;
            }
        }
        if (znak == u' ' && misto == Misto::PoJednopismennem) {
            vysledek += QStringLiteral("&nbsp;");
            misto = Misto::MeziSlovy;
        } else {
            vysledek += znak;
            misto = poZnaku(znak, misto);
        }
        ++i;
    }
    return vysledek;
}

QString jednotka(const QString& znacka)
{
    QString s = znacka;
    s.replace(QLatin1Char('/'), QStringLiteral("/&#8288;"));
    return QStringLiteral("&nbsp;") + s;
}

QString rovno(bool presne) { return presne ? QStringLiteral(" = ") : QStringLiteral(" ≐ "); }

QString tucne(const QString& text) { return QStringLiteral("<b>") + text + QStringLiteral("</b>"); }

QString odmocnina(const QString& uvnitr)
{
    return QStringLiteral("√(&nbsp;") + uvnitr + QStringLiteral("&nbsp;)");
}

QString minus(QString text) { return text.replace(QLatin1Char('-'), QChar(0x2212)); }

QString SazbaVypoctu::cinitel(const Desetinne& x) const
{
    return x.jeZaporne() ? QStringLiteral("(") + cislo(x) + QStringLiteral(")") : cislo(x);
}

QString SazbaVypoctu::obecne(double x) const { return minus(obecnyFormat(x, m_oddelovac)); }

QString SazbaVypoctu::cele(std::int64_t x) const { return minus(celeCislo(x)); }

void SazbaVypoctu::nadpis(const QString& text)
{
    m_html += QStringLiteral("<h3>") + spojJednopismennaHtml(text) + QStringLiteral("</h3>");
}

void SazbaVypoctu::odstavec(const QString& text)
{
    m_html += QStringLiteral("<p>") + spojJednopismennaHtml(text) + QStringLiteral("</p>");
}

void SazbaVypoctu::vzorec(const QString& text)
{
    m_html += QStringLiteral("<p style=\"margin-left:24px\">") + spojJednopismennaHtml(text)
        + QStringLiteral("</p>");
}

void SazbaVypoctu::pridej(const QString& html) { m_html += spojJednopismennaHtml(html); }

} // namespace platforma
