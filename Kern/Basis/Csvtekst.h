#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

// Every CSV file the application reads or writes passes here. Files written carry a UTF-8 byte-order
// mark, ";" between cells and CR LF between rows; the reader takes ";", "," or tab separated text, with
// or without a byte-order mark, in UTF-8, Windows-1252 (line by line) or UTF-16. Pure; nothing fails.

// The bytes of a file as text, and what speaks against reading them as a list.
struct Bestandstekst {
    QString tekst;
    // Eight control characters or more, and more than one character in twenty: a picture, a program
    // or random bytes, no text.
    bool geenTekst = false;
    // The lines (1-based; LF, CR and CR LF end one) read as Windows-1252 that yet hold a character in
    // UTF-8: two encodings in one line, which no reading gets right.
    QList<qsizetype> gemengdeRegels;
};

// UTF-16 by its byte-order mark, or without one by a NUL on every other byte (Latin letters) or by a
// few NULs all on one side of the pairs that read as UTF-16 without control characters (other
// scripts); else a UTF-8 byte-order mark dropped and each line on its own UTF-8, or Windows-1252 when
// UTF-8 fails on it or gives four or more replacement characters.
Bestandstekst leesBestandstekst(const QByteArray& data);
// The text of `leesBestandstekst`.
QString bestandstekst(const QByteArray& data);
// Tab, else ";", else ",", by presence outside quotes in the first line only; a line break inside quotes ends
// that line too. Two quotes inside quotes are one character. A quote that opens no quoting to the reader
// (never closed, or stray) counts as a plain character, as it does to the reader.
QChar scheidingsteken(QStringView tekst);
// The rows of a CSV text, and the quotes it read as plain characters.
struct Csvtabel {
    // Quoting that held a line break and began or ended in the middle of a cell: a stray quote that
    // took every line up to the next quote into one cell. Its lines of the text (1-based, blank ones
    // counted): the one of the quote, and the one of the quote that closed the quoting.
    struct Verdwaald {
        qsizetype opening = 0;
        qsizetype sluiting = 0;

        bool operator==(const Verdwaald&) const = default;
    };

    QList<QStringList> rijen;
    // Per row of `rijen`, the line of the text it begins on (1-based, blank lines counted).
    QList<qsizetype> regels;
    // The line of the text that holds a quote the rest of the text never closes. That quote is read as
    // a plain character, so the rows after it stay rows instead of vanishing into one cell.
    std::optional<qsizetype> openAanhalingsteken;
    // The first stray quote, read as a plain character too; the reading goes on from after it.
    std::optional<Verdwaald> verdwaaldAanhalingsteken;
};

// Rows of cells, walked by grapheme one line at a time (no list of the text's characters): a quote
// anywhere in a cell opens quoting, which holds separators and line breaks, two quotes in it are one;
// quoting that holds a line break must begin a cell and end one (RFC 4180), else its quote is stray;
// every line break ends a row (CR LF once); control characters other than the tab and line breaks
// dropped; cells trimmed of spaces and tabs only; rows of only empty cells left out.
Csvtabel leesCsvtabel(QStringView tekst);
// The rows of `leesCsvtabel`.
QList<QStringList> csvRijen(QStringView tekst);
// The first and last line of the text that cell `kolom` of a row beginning on line `regel` stands on:
// the line breaks of the cells before it and its own (CR LF once) moved it on.
std::pair<qsizetype, qsizetype> celregels(const QStringList& rij, qsizetype regel, qsizetype kolom);
// One cell as written: trimmed; a leading "=", "+", "-" or "@" gets a tab and quotes, so a spreadsheet
// keeps it as text; ";", ",", a quote or a line break quotes it.
QString csvCel(const QString& cel);
// The byte-order mark, the rows joined by CR LF (none after the last), their cells by ";".
QString csvTekst(const QList<QStringList>& tabel);
