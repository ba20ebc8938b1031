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
    Documentmomentopname(Documentdatabank* databank, QString pad, std::optional<QCborMap> gegevens,
                         Metagegevens metagegevens);

    const QString& pad() const { return m_pad; }
    QString documentId() const { return m_pad.section(u'/', -1); }
    Documentverwijzing verwijzing() const;
    bool bestaat() const { return m_gegevens.has_value(); }
    // Empty for a missing document.
    QCborMap gegevens() const { return m_gegevens.value_or(QCborMap()); }
    // Undefined when the field is absent.
    QCborValue waarde(const QString& veld) const { return gegevens().value(veld); }
    const Metagegevens& metagegevens() const { return m_metagegevens; }

private:
    QPointer<Documentdatabank> m_databank;
    QString m_pad;
    std::optional<QCborMap> m_gegevens;
    Metagegevens m_metagegevens;
};
