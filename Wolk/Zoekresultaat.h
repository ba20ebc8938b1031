#pragma once

#include "Wolk/Documentmomentopname.h"

#include <QList>

// The documents of one query, ordered by document id.
struct Zoekresultaat {
    QList<Documentmomentopname> documenten;
    Metagegevens metagegevens;

    bool isLeeg() const { return documenten.isEmpty(); }
    qsizetype aantal() const { return documenten.size(); }
};
