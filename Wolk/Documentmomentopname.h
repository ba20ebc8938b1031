#pragma once

#include "Wolk/Metagegevens.h"

#include <QCborMap>
#include <QCborValue>
#include <QPointer>
#include <QString>

class Documentdatabank;
class Documentverwijzing;

// One document as a read or a listener saw it; a missing document has no data.
class Documentmomentopname {
public:
    Documentmomentopname() = default;
    Documentmomentopname(Documentdatabank* databank, QString collectie, QString id,
                         std::optional<QCborMap> gegevens, Metagegevens metagegevens);

    QString pad() const { return m_collectie + u'/' + m_id; }
    const QString& documentId() const { return m_id; }
    Documentverwijzing verwijzing() const;
    bool bestaat() const { return m_gegevens.has_value(); }
    // Empty for a missing document.
    QCborMap gegevens() const { return m_gegevens.value_or(QCborMap()); }
    // Undefined when the field is absent.
    QCborValue waarde(const QString& veld) const { return gegevens().value(veld); }
    const Metagegevens& metagegevens() const { return m_metagegevens; }

private:
    QPointer<Documentdatabank> m_databank;
    // Kept apart: a snapshot of thousands of documents then shares these texts instead of joining them.
    QString m_collectie;
    QString m_id;
    std::optional<QCborMap> m_gegevens;
    Metagegevens m_metagegevens;
};
