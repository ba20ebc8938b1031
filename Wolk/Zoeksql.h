#pragma once

#include "Wolk/Zoekfilter.h"

#include <QCborValue>
#include <QList>
#include <QString>

#include <optional>

// A filtered query of the document store as SQL: the collection is ?1, `parameters` the rest in
// order. `nacontrole` holds the filters left to check on the decoded documents; while there are any,
// a count reads the documents.
struct Zoeksql {
    QString sql;
    QList<QCborValue> parameters;
    QList<Zoekfilter> nacontrole;
    bool telt = false;

    // The index drives every filtered query: one filter's entries give the ids (already in id order
    // for an equality), the other equalities and memberships are probed per id and a further range is
    // checked on the documents found, so the cost follows the result and not the collection. Nothing
    // when no document can match. `schema` is "main" or "gedeeld".
    static std::optional<Zoeksql> bouw(const QString& schema, const QList<Zoekfilter>& filters, bool tellen);
};
