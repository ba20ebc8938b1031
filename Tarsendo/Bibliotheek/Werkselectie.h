#pragma once

#include "Kern/Bibliotheek/Kastwerk.h"

#include <QList>
#include <QString>

// The works to put on a repertoire, in the order the table showed them, each with its owner: an own
// work and a colleague's with the same id are two works. Two selections of the same works are one,
// whatever their order.
struct Werkselectie {
    QList<Kastwerk> werken;

    // The row keys (`Kastwerk::sleutel`) sorted in plain text order and joined with ",".
    QString identiteit() const;

    bool operator==(const Werkselectie& ander) const { return identiteit() == ander.identiteit(); }
};
