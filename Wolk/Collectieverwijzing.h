#pragma once

#include "Wolk/Voltooiing.h"
#include "Wolk/Zoekvraag.h"

class Documentverwijzing;

// A collection: all its documents as a query, and the way to its documents.
class Collectieverwijzing : public Zoekvraag {
public:
    // Throws Wolkfout (invalid argument) for a path that is no collection or has a refused segment.
    Collectieverwijzing(Documentdatabank* databank, const QString& pad);

    const QString& pad() const { return m_collectie; }
    QString collectieId() const { return m_collectie.section(u'/', -1); }

    Documentverwijzing document(const QString& id) const;
    // A new document with an automatic id.
    Documentverwijzing document() const;
    // Writes a new document with an automatic id and returns its reference.
    Documentverwijzing voegToe(const QCborMap& gegevens, Voltooiing voltooiing = {}) const;
};
