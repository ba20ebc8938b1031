#pragma once

#include <QString>
#include <QStringList>

// The works to put on a repertoire, in the order the table showed them. Two selections of the same
// works are one, whatever their order.
struct Werkselectie {
    QStringList ids;

    // The ids sorted in plain text order and joined with ",".
    QString identiteit() const;

    bool operator==(const Werkselectie& ander) const { return identiteit() == ander.identiteit(); }
};
