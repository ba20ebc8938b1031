#pragma once

#include "Wolk/Metagegevens.h"

#include <QByteArray>
#include <QCborMap>
#include <QCborValue>
#include <QPointer>
#include <QString>

#include <optional>

class Documentdatabank;
class Documentverwijzing;

// One document as a read or a listener saw it; a missing document has no data. It holds the document
// as stored (its CBOR, shared with the database's copy) and decodes it when asked: a listener's result
// at rest is bytes, not a second tree of every document.
class Documentmomentopname {
public:
    Documentmomentopname() = default;
    // `inhoud` is a whole map the database has checked.
    Documentmomentopname(Documentdatabank* databank, QString collectie, QString id,
                         std::optional<QByteArray> inhoud, Metagegevens metagegevens);

    QString pad() const { return m_collectie + u'/' + m_id; }
    const QString& documentId() const { return m_id; }
    Documentverwijzing verwijzing() const;
    bool bestaat() const { return m_inhoud.has_value(); }
    // The document as stored; empty for a missing one. Equal bytes are an equal document.
    QByteArray inhoud() const { return m_inhoud.value_or(QByteArray()); }
    // Decoded at each call; empty for a missing document.
    QCborMap gegevens() const;
    // Undefined when the field is absent.
    QCborValue waarde(const QString& veld) const { return gegevens().value(veld); }
    const Metagegevens& metagegevens() const { return m_metagegevens; }

private:
    QPointer<Documentdatabank> m_databank;
    // Kept apart: a snapshot of thousands of documents then shares these texts instead of joining them.
    QString m_collectie;
    QString m_id;
    std::optional<QByteArray> m_inhoud;
    Metagegevens m_metagegevens;
};
