// SPDX-License-Identifier: MIT
#include "tabulkacsv.h"

namespace platforma {

namespace {

    const QChar uvozovka(u'"');

    // Quotes inside are doubled and the whole is enclosed: a"b becomes "a""b".
    QString vUvozovkach(QString text)
    {
        text.replace(uvozovka, QStringLiteral("\"\""));
        return uvozovka + text + uvozovka;
    }

    // The typographic minus U+2212 counts as well as the ASCII one.
    bool zacinaVzorec(QChar znak)
    {
        return znak == u'=' || znak == u'+' || znak == u'-' || znak == QChar(0x2212) || znak == u'@';
    }

    template <class Zapis>
    QString radky(const TabulkaBunek& tabulka, QChar oddelovac, QChar mezi, const QString& konec, Zapis zapis)
    {
        QString vysledek;
        const auto radek = [&](const QList<Bunka>& bunky) {
            for (qsizetype i = 0; i < bunky.size(); ++i) {
                if (i > 0)
                    vysledek += mezi;
                vysledek += zapis(textBunky(bunky[i], oddelovac));
            }
            vysledek += konec;
        };
        // Each line above the header is a one-cell row of text, so it is guarded against formulas
        // too; the header row is written even when empty, as a bare line end.
        for (const QString& uvod : tabulka.uvod)
            radek({ Bunka::text(uvod) });
        QList<Bunka> zahlavi;
        for (const QString& nazev : tabulka.zahlavi)
            zahlavi.append(Bunka::text(nazev));
        radek(zahlavi);
        for (const QList<Bunka>& bunky : tabulka.radky)
            radek(bunky);
        return vysledek;
    }

} // namespace

QString chranPredVzorcem(const QString& text)
{
    // A tab or CR at the start also opens a formula in some spreadsheets;
    // blanks before "=" are skipped by others.
    if (text.startsWith(u'\t') || text.startsWith(u'\r'))
        return QLatin1Char('\'') + text;
    // Spaces and no-break spaces are skipped and the first other character decides: " =1" gets the
    // apostrophe, " a" does not; an empty or all-blank text is returned as it is.
    for (const QChar znak : text) {
        if (znak == u' ' || znak == QChar(0xA0))
            continue;
        return zacinaVzorec(znak) ? QLatin1Char('\'') + text : text;
    }
    return text;
}

QString textBunky(const Bunka& bunka, QChar oddelovac)
{
    // Numbers skip the formula guard, so "-5" stays "-5"; only the dot is swapped, "12.5" with ','
    // giving "12,5".
    if (bunka.druh == Bunka::Druh::Cislo) {
        QString cislo = bunka.hodnota;
        cislo.replace(u'.', oddelovac);
        return cislo;
    }
    return chranPredVzorcem(bunka.hodnota);
}

QString textProSchranku(const TabulkaBunek& tabulka, QChar oddelovac)
{
    return radky(tabulka, oddelovac, u'\t', QStringLiteral("\n"), [](const QString& text) {
        const bool uzavrit
            = text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r') || text.contains(uvozovka);
        return uzavrit ? vUvozovkach(text) : text;
    });
}

QByteArray textCsv(const TabulkaBunek& tabulka, QChar oddelovac)
{
    const QString text = radky(tabulka, oddelovac, u';', QStringLiteral("\r\n"), [](const QString& pole) {
        const bool uzavrit = pole.contains(u';') || pole.contains(uvozovka) || pole.contains(u'\r')
            || pole.contains(u'\n') || pole.contains(u'\t')
            || (!pole.isEmpty() && (pole.front().isSpace() || pole.back().isSpace()));
        return uzavrit ? vUvozovkach(pole) : pole;
    });
    // The byte-order mark goes in front of the UTF-8 bytes once, before the first line.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace platforma
