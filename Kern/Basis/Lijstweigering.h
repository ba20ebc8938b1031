#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>

// Why the bytes of a file are no list to read: no text at all (a picture, a program), or lines in two
// encodings at once, which no reading spells right. Every import of a list reads its file through
// `lijsttekst`, so each refuses the same bytes in the same words.
struct Lijstweigering {
    bool geenTekst = false;
    // The lines (1-based) of both encodings, when there is text.
    QList<qsizetype> gemengdeRegels;

    // What the teacher reads: the file by its name where the caller knows it, else "Dit bestand".
    QString melding(const QString& bestandsnaam = {}) const;

    bool operator==(const Lijstweigering&) const = default;
};

// The text of a list file's bytes (`leesBestandstekst`), or why they are no list.
std::variant<QString, Lijstweigering> lijsttekst(const QByteArray& data);
