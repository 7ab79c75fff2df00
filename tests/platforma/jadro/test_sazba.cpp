// SPDX-License-Identifier: MIT
// The one-letter words of Czech typesetting: v k s z o u i a never end a
// line. In plain text the space after such a word becomes U+00A0; in rich
// text "&nbsp;", and tags, their attributes and entities stay as they were.

#include "sazba.h"

#include <QtTest>

namespace {

// The expectations are written with "~" for the no-break space.
QString sNezlomitelnou(QString text, const QString& mezera) { return text.replace(QLatin1Char('~'), mezera); }

} // namespace

// Data-driven tests of joining one-letter words in plain and in rich text, plus one test of the
// builder that joins every block it is given.
class TestSazba : public QObject {
    Q_OBJECT

private slots:
    void prostyText_data();
    void prostyText();
    void html_data();
    void html();
    void sazbaVypoctu();
};

// Each row pins down one case of when the space after a one-letter word is swapped: the letter
// must stand alone after a start, a space, a bracket, a line end or a no-break space, and one
// ordinary space and more text on the same line must follow it.
void TestSazba::prostyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ocekavany");
    QTest::addRow("a at the start") << "a tak dál"
                                    << "a~tak dál";
    QTest::addRow("capital at the start") << "V zatáčce"
                                          << "V~zatáčce";
    QTest::addRow("inside a sentence") << "jede v zatáčce k cíli"
                                       << "jede v~zatáčce k~cíli";
    QTest::addRow("each of them") << "v k s z o u i a V K S Z O U I A x"
                                  << "v~k~s~z~o~u~i~a~V~K~S~Z~O~U~I~A~x";
    QTest::addRow("two in a row") << "a v lese"
                                  << "a~v~lese";
    QTest::addRow("word ending in one") << "síla a tíha"
                                        << "síla a~tíha";
    // Here each listed letter ends a longer word, so none of these spaces is replaced, although
    // the next word exists.
    QTest::addRow("word ending in one, no next") << "Fa Fs Fv"
                                                 << "Fa Fs Fv";
    QTest::addRow("other letters") << "b c d e x y"
                                   << "b c d e x y";
    // A digit before the letter makes "3a" one word, not a one-letter word.
    QTest::addRow("after a digit") << "3a b"
                                   << "3a b";
    QTest::addRow("after a bracket") << "(a b)"
                                     << "(a~b)";
    QTest::addRow("after a line end") << "x\na b"
                                      << "x\na~b";
    QTest::addRow("line end after it") << "x a\nb"
                                       << "x a\nb";
    // A no-break space before a letter starts a word, so the "v" joins; the "a" already has a
    // no-break space after it and is left as it is.
    QTest::addRow("after a no-break space") << "x\u00A0a\u00A0v x"
                                            << "x\u00A0a\u00A0v~x";
    // A unit after its number is no word, nor is a letter after a slash.
    QTest::addRow("unit after a number") << "0,2\u00A0s a t"
                                         << "0,2\u00A0s a~t";
    QTest::addRow("unit after a slash") << "20 km/h a m/\u2060s i x"
                                        << "20 km/h a~m/\u2060s i~x";
    QTest::addRow("after a number and a space") << "mezi 20 a 419"
                                                << "mezi 20 a~419";
    QTest::addRow("at the end") << "x a"
                                << "x a";
    // Only the first of two spaces becomes a no-break space; the second stays ordinary.
    QTest::addRow("second of two spaces kept") << "a  b"
                                               << "a~ b";
    // A letter with diacritics outside the list does not join, and the final "a" has no following
    // word.
    QTest::addRow("diacritics in the word") << "ů a"
                                            << "ů a";
    QTest::addRow("empty") << ""
                           << "";
}

void TestSazba::prostyText()
{
    QFETCH(QString, text);
    QFETCH(QString, ocekavany);
    // The "~" in the expectation becomes U+00A0 before comparing, so a failure shows the real
    // characters.
    QCOMPARE(platforma::spojJednopismenna(text), sNezlomitelnou(ocekavany, QString(QChar(0xA0))));
}

// In rich text, block tags such as p, li and br start a new word, while a letter inside or after
// inline tags such as b or sub belongs to the word around it.
void TestSazba::html_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("ocekavany");
    QTest::addRow("a at the start") << "a tak"
                                    << "a~tak";
    QTest::addRow("followed by a tag") << "v <i>r</i> metrech"
                                       << "v~<i>r</i> metrech";
    // A letter wrapped in its own tag is not a one-letter word, so the space after "</b>" stays.
    QTest::addRow("a quantity in its own tag") << "<b>a</b> x <i>v</i> = 3"
                                               << "<b>a</b> x <i>v</i> = 3";
    QTest::addRow("tag name untouched") << "<a href=\"x\">odkaz</a>"
                                        << "<a href=\"x\">odkaz</a>";
    QTest::addRow("attribute untouched") << "<p style=\"a b\" title='v x'>i z</p>"
                                         << "<p style=\"a b\" title='v x'>i~z</p>";
    // A ">" inside a quoted attribute value does not end the tag, so nothing in that value is
    // joined.
    QTest::addRow("quoted > in an attribute") << "<span title=\"a > v x\">k y</span>"
                                              << "<span title=\"a > v x\">k~y</span>";
    // An entity such as "&nbsp;" or "&amp;" acts as a separator before a letter, so both "a" and
    // "s" join to the next word.
    QTest::addRow("entity untouched") << "&nbsp;a b&amp;s x"
                                      << "&nbsp;a~b&amp;s~x";
    QTest::addRow("already joined") << "a&nbsp;b"
                                    << "a&nbsp;b";
    // The numeric word joiner entity keeps "s" part of the unit "m/s", so its space stays.
    QTest::addRow("after a word joiner") << "m/&#8288;s x"
                                         << "m/&#8288;s x";
    QTest::addRow("unit after a number") << "18,60&nbsp;m/&#8288;s ≐ 0,2&nbsp;s a v"
                                         << "18,60&nbsp;m/&#8288;s ≐ 0,2&nbsp;s a~v";
    QTest::addRow("other entity is a sign") << "x&gt;a b"
                                            << "x&gt;a~b";
    QTest::addRow("subscript after a letter") << "F<sub>s</sub> = 3"
                                              << "F<sub>s</sub> = 3";
    QTest::addRow("paragraph starts a word") << "<p>x</p><p>a b</p>"
                                             << "<p>x</p><p>a~b</p>";
    QTest::addRow("list item starts a word") << "<li>x</li><li>v y</li>"
                                             << "<li>x</li><li>v~y</li>";
    QTest::addRow("line break starts a word") << "x<br>a b"
                                              << "x<br>a~b";
    QTest::addRow("two in a row") << "a v lese"
                                  << "a~v~lese";
    QTest::addRow("word ending in one") << "síla a tíha"
                                        << "síla a~tíha";
    // A bare "&" that opens no entity is plain text; the "a" after its space still joins.
    QTest::addRow("lone ampersand") << "x & a b"
                                    << "x & a~b";
}

void TestSazba::html()
{
    QFETCH(QString, html);
    QFETCH(QString, ocekavany);
    QCOMPARE(platforma::spojJednopismennaHtml(html), sNezlomitelnou(ocekavany, QStringLiteral("&nbsp;")));
}

// Every block goes through the rich-text joining: headings become h3, formulas become paragraphs
// indented by 24 px, and markup handed to pridej is appended with its text joined as well.
void TestSazba::sazbaVypoctu()
{
    platforma::SazbaVypoctu t(u',');
    t.nadpis(QStringLiteral("Síla v zatáčce"));
    t.odstavec(QStringLiteral("Auto jede a zatáčí."));
    t.vzorec(QStringLiteral("<i>v</i> = 3 a více"));
    t.pridej(QStringLiteral("<ul><li>k cíli</li></ul>"));
    QCOMPARE(t.html(),
        QStringLiteral("<h3>Síla v&nbsp;zatáčce</h3><p>Auto jede a&nbsp;zatáčí.</p>"
                       "<p style=\"margin-left:24px\"><i>v</i> = 3 a&nbsp;více</p>"
                       "<ul><li>k&nbsp;cíli</li></ul>"));
}

// Only string functions are called, so no application object is created.
QTEST_APPLESS_MAIN(TestSazba)
#include "test_sazba.moc"
