// SPDX-License-Identifier: MIT
#pragma once
// A table of cells written out for a spreadsheet: tab-separated text for the
// clipboard, and CSV the way a Czech spreadsheet opens it (UTF-8 with a
// byte-order mark, ";" between fields, CR LF line ends).
//
// Cells are numbers or texts, decided by the column that makes them. A
// number is given in plain form ("-5", "12.5": ASCII minus, a dot) and is
// written with the decimal separator asked for, so that the spreadsheet
// reads it as a number. A text may be anybody's input (a pupil's name): one
// that starts with a character a spreadsheet takes for the start of a
// formula (= + - − @, also after leading blanks, or a tab or CR) is written
// with a leading apostrophe, so that it is shown as text and never run.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platforma {

struct Bunka {
    enum class Druh { Text, Cislo };
    Druh druh = Druh::Text;
    QString hodnota; // a number: digits, an optional leading "-" and "." before the decimals

    static Bunka text(const QString& text) { return { Druh::Text, text }; }
    static Bunka cislo(const QString& prosteCislo) { return { Druh::Cislo, prosteCislo }; }
    friend bool operator==(const Bunka&, const Bunka&) = default;
};

struct TabulkaBunek {
    // Lines above the header, one text each in the first column (what the
    // table was made from), so that the table below keeps its columns.
    QStringList uvod;
    QStringList zahlavi; // the header row, texts
    QList<QList<Bunka>> radky;
};

// The text of a cell as it goes out: a number with `oddelovac` for its
// decimal point, a text guarded against being read as a formula.
QString textBunky(const Bunka& bunka, QChar oddelovac);

// A text with the apostrophe in front where a spreadsheet would take it for
// a formula; any other text as it is.
QString chranPredVzorcem(const QString& text);

// For the clipboard: the lines above the header, the header and the rows,
// cells separated by tabs, each row ended by "\n". A cell holding a tab, a
// line end or a quote is enclosed in quotes with its quotes doubled, as
// spreadsheets copy such cells.
QString textProSchranku(const TabulkaBunek& tabulka, QChar oddelovac);

// The CSV file's bytes: the byte-order mark, then the lines above the
// header, the header and the rows, fields separated by ";", each row ended
// by CR LF. A field holding ";", a quote, CR, LF or a tab, or beginning or
// ending with a blank, is enclosed in quotes with its quotes doubled.
QByteArray textCsv(const TabulkaBunek& tabulka, QChar oddelovac);

} // namespace platforma
