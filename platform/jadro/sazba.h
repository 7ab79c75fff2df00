// SPDX-License-Identifier: MIT
#pragma once
// The typography of the worked solutions both programs print as rich text
// (the HTML subset of Qt's text documents): units that never break from
// their number nor across their slash, "=" where a result is exact and "≐"
// where it was rounded, the true minus sign, a negative factor in brackets,
// and the headings, paragraphs and indented formula lines of the text. Every
// number goes through SazbaVypoctu, so that the separator, the places and
// the minus sign are the same everywhere in a text.

#include "desetinne.h"

#include <QString>
#include <cstdint>

namespace platforma {

// A unit after its number: a no-break space before it and a word joiner
// (U+2060) after each slash, so that no line ends in "km/" and the next
// begins with "h". jednotka("m/s²") gives "&nbsp;m/&#8288;s²".
QString jednotka(const QString& znacka);

// " = " where the right side is exactly the left one, " ≐ " where it was rounded.
QString rovno(bool presne);

QString tucne(const QString& text);

// "√( x )" with no-break spaces inside the brackets.
QString odmocnina(const QString& uvnitr);

// Hyphens replaced by the true minus sign U+2212.
QString minus(QString text);

// Czech typesetting: a one-letter preposition or conjunction (v k s z o u i
// a, also in capitals) never ends a line, so the ordinary space after it
// becomes a no-break one. A letter that ends a longer word ("síla a"),
// follows a digit, or is a unit (after a number and its no-break space,
// "0,2 s", or after a slash, "km/h") is not such a word.
// spojJednopismenna is for plain text (U+00A0); spojJednopismennaHtml for
// rich text, where it touches only the text between tags and entities
// ("&nbsp;"), never a tag, an attribute or an entity, and where a paragraph,
// heading, list item or line break starts a fresh word.
QString spojJednopismenna(const QString& text);
QString spojJednopismennaHtml(const QString& html);

// The text of a worked solution, built heading by heading and line by line.
class SazbaVypoctu {
public:
    explicit SazbaVypoctu(QChar oddelovac)
        : m_oddelovac(oddelovac)
    {
    }

    QChar oddelovac() const { return m_oddelovac; }

    // All its places, trailing zeros included.
    QString cislo(const Desetinne& x) const { return x.text(m_oddelovac); }
    // A factor after a multiplication sign: a negative one in brackets.
    QString cinitel(const Desetinne& x) const;
    // The general number format, with the minus sign.
    QString obecne(double x) const;
    QString cele(std::int64_t x) const;

    // Each of these keeps the one-letter words to their next word
    // (spojJednopismennaHtml), so no line of the text ends in one.
    void nadpis(const QString& text); // <h3>
    void odstavec(const QString& text); // <p>
    void vzorec(const QString& text); // an indented <p>
    void pridej(const QString& html);
    QString html() const { return m_html; }

private:
    QChar m_oddelovac;
    QString m_html;
};

} // namespace platforma
