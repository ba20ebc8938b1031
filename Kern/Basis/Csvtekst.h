#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Every CSV file the application reads or writes passes here. Files written carry a UTF-8 byte-order
// mark, ";" between cells and CR LF between rows; the reader takes ";", "," or tab separated text, with
// or without a byte-order mark, in UTF-8 or Windows-1252. Pure; nothing fails.

// The bytes of a file as text: a UTF-8 byte-order mark dropped; UTF-8, else Windows-1252 when UTF-8
// fails or gives four or more replacement characters.
QString bestandstekst(const QByteArray& data);
// Tab, else ";", else ",", by presence outside quotes in the first line only; a line break inside quotes ends
// that line too. A quote the rest of the text never closes counts as a plain character, as it does to the
// reader.
QChar scheidingsteken(QStringView tekst);
// The rows of a CSV text, and where a quote opened that nothing closes.
struct Csvtabel {
    QList<QStringList> rijen;
    // The row (1-based in `rijen`) that holds a quote the rest of the text never closes. That quote is
    // read as a plain character, so the rows after it stay rows instead of vanishing into one cell.
    std::optional<qsizetype> openAanhalingsteken;
};

// Rows of cells, walked by grapheme one line at a time (no list of the text's characters): a quote
// anywhere in a cell opens quoting, which holds separators and line breaks, two quotes in it are one;
// every line break ends a row (CR LF once); control characters other than the tab and line breaks
// dropped; cells trimmed of spaces and tabs only; rows of only empty cells left out.
Csvtabel leesCsvtabel(QStringView tekst);
// The rows of `leesCsvtabel`.
QList<QStringList> csvRijen(QStringView tekst);
// One cell as written: trimmed; a leading "=", "+", "-" or "@" gets a tab and quotes, so a spreadsheet
// keeps it as text; ";", ",", a quote or a line break quotes it.
QString csvCel(const QString& cel);
// The byte-order mark, the rows joined by CR LF (none after the last), their cells by ";".
QString csvTekst(const QList<QStringList>& tabel);
