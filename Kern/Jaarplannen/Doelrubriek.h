#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Kern/Jaarplannen/Onderwijsdoelen.h"

#include <QList>
#include <QString>
#include <QStringList>

// The goals of one rubric (core competence), in code order.
struct Doelrubriek {
    // One part of a goal code between the dots: "3b" is 3 and "b", "D2" is 0 and "D2".
    struct Codedeel {
        qint64 getal = 0; // the digits the part begins with; 0 without digits or when too long
        QString rest;

        bool operator==(const Codedeel&) const = default;
    };

    qint64 rubriek = 0;
    QList<Onderwijsdoel> doelen;

    // One rubric per `rubriek` that occurs, ascending, each in code order (equal codes keep list
    // order); a position outside the rubric list still gets its own rubric.
    static QList<Doelrubriek> indeling(const QList<Onderwijsdoel>& doelen);

    bool operator==(const Doelrubriek&) const = default;
};

// The parts of a code, empty pieces dropped: "A..1" and "A.1." have the parts of "A.1".
QList<Doelrubriek::Codedeel> codedelen(const QString& code);
// The name at the position, first letter raised; "Andere" outside the list.
QString rubrieknaam(qint64 rubriek, const QStringList& namen = Onderwijsdoelen::rubrieknamen());
// Whether the list begins with a specific final attainment target.
bool eersteIsSpecifiek(const QList<Onderwijsdoel>& doelen);
