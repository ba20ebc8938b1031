#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the repertoire chooser is given: the title line of the works, the parts that may be chosen
// instead of the whole work, the pupils and group lessons to choose from and the school year; `kies`
// takes the choice back (the chosen id, whether it is a group lesson, the chosen part names).
struct Repertoirekiezerinvoer {
    struct Deel {
        QString deel; // the part's name as the work holds it
        QString naam; // as shown: with the part's own grade when it has one
        bool operator==(const Deel&) const = default;
    };
    struct Doel {
        QString id;
        QString naam;
        bool operator==(const Doel&) const = default;
    };

    QString werken;
    QList<Deel> delen;
    QList<Doel> leerlingen;
    QList<Doel> groepen;
    QString schooljaar;
    std::function<void(const QString& id, bool groep, const QStringList& delen)> kies;
};
