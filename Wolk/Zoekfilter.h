#pragma once

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QString>

// One condition of a query on a top-level field of a document. Values of different kinds never match
// each other, except integers and numbers, which compare by value.
struct Zoekfilter {
    enum class Soort { gelijkAan, groterDan, in };

    QString veld;
    Soort soort = Soort::gelijkAan;
    QCborArray waarden; // one value, or the values of a membership filter

    bool past(const QCborMap& document) const;

    // How a value is kept in the field index: its kind and a value SQLite compares.
    struct Sleutel {
        int soort = -1; // -1: not indexed
        QCborValue waarde;
        bool operator==(const Sleutel&) const = default;
    };
    static Sleutel sleutel(const QCborValue& waarde);

    bool operator==(const Zoekfilter&) const = default;
};
