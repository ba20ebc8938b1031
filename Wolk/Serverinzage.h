#pragma once

#include "Wolk/Zoekfilter.h"

#include <QByteArray>
#include <QCborMap>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// What a server may read and no account may: any account's documents and stored files on this
// computer, past the access rules. The embedded default has no server, so a service that plays one
// checks the caller's right itself and then reads through this; the clients keep their rules. Only
// reads, and only in the accounts' trees leerkrachten/{id}/….
class Serverinzage {
public:
    // `datamap`: the embedded default's data folder (see Wolkapp::serverinzage).
    explicit Serverinzage(QString datamap) : m_map(std::move(datamap)) {}

    // The document at `pad` (leerkrachten/{id} or below), nothing when it or its account is missing.
    // Throws Wolkfout: invalid argument for another path or a refused segment, data loss for a
    // damaged document, unavailable when the account's file cannot be opened.
    std::optional<QCborMap> document(const QString& pad) const;
    // The stored file at `pad` (below leerkrachten/{id}/). Throws Wolkfout: invalid argument as above,
    // object not found, download size exceeded beyond `maximum` bytes.
    QByteArray bestand(const QString& pad, qint64 maximum) const;
    // The documents of a collection of an account's tree that match every filter, by id, each as
    // stored (its CBOR bytes; damaged ones left out); none when the account is missing. Throws as
    // `document` does.
    QMap<QString, QByteArray> zoek(const QString& collectie, const QList<Zoekfilter>& filters) const;
    // Whether `lezer` reads along in the library of `eigenaar`: the one right to read a colleague's
    // works and their files. It needs both the record leerkrachten/{eigenaar}/meelezers/{lezer}, which
    // only server code writes, and a share in `delingen` with that owner and that recipient, which
    // either side may delete. False for ids that are no path segment.
    bool leestMee(const QString& lezer, const QString& eigenaar) const;
    // The data folder, for server code that writes past the rules itself.
    const QString& datamap() const { return m_map; }

private:
    QString m_map;
};
