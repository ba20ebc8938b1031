#pragma once

#include "Wolk/Bron.h"
#include "Wolk/Mutatie.h"
#include "Wolk/Zoekfilter.h"

#include <QCborMap>
#include <QList>
#include <QMap>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class Documentdatabank;
class Documentopslag;

// The server behind the document database client. The client keeps the known documents and the queue
// of writes in its local file; a backend acknowledges queued batches and answers what only the server
// may answer (counts, refusals). The embedded backend is its own server, on this computer.
class Wolkbackend {
public:
    struct Wijziging {
        QString collectie;
        QString id;
        std::optional<QCborMap> oud;
        std::optional<QCborMap> nieuw;
        QByteArray bytes = {}; // `nieuw` as stored, when the backend stored it
    };

    virtual ~Wolkbackend() = default;

    // Applies one queued batch to the known documents, all or nothing, and returns what changed;
    // throws Wolkfout when the batch is refused (then the caller rolls everything back).
    virtual QList<Wijziging> verwerk(Documentopslag& opslag, const QString& uid, const Mutatiebatch& batch,
                                     const QDateTime& nu) = 0;

    // Throws Wolkfout (permission denied) when the account may not read this.
    virtual void controleerLezen(const QString& uid, const QString& collectie, const QString& id,
                                 const std::optional<QCborMap>& bestaand) = 0;
    virtual void controleerZoeken(const QString& uid, const QString& collectie,
                                  const QList<Zoekfilter>& filters) = 0;
    // Every one-time read of a document or query in `collectie` names its source here first (counts
    // always ask the server). Throws Wolkfout (unavailable) when that source cannot answer, as a remote
    // server out of reach cannot answer `server`; the local files answer every source.
    virtual void controleerBron(const QString& collectie, Bron bron) {
        Q_UNUSED(collectie);
        Q_UNUSED(bron);
    }

    // Whether a batch is acknowledged the moment it is queued. A backend that answers later is handed
    // each queued batch with `verstuur` and reports the answer with Documentdatabank::bevestig; until
    // then reads show the batch over the known documents, as pending writes.
    virtual bool bevestigtMeteen() const { return true; }
    virtual void verstuur(qint64 nummer, const Mutatiebatch& batch) {
        Q_UNUSED(nummer);
        Q_UNUSED(batch);
    }

    // Whether the local file is the only copy of the data; then clearing the cache must keep it.
    virtual bool isEnigeKopie() const = 0;

    // A backend with a server elsewhere: reads ask the server first, listeners follow it, and the
    // local file is its cache. Such a backend reports to the database it is joined to.
    virtual bool isExtern() const { return false; }
    virtual void verbind(Documentdatabank* databank) { Q_UNUSED(databank); }
    // Forgets the batches handed over with `verstuur`: the queue of another account comes next.
    virtual void wisVerzending() {}
    // Reads on the server; throw Wolkfout, with the code unavailable when it cannot be reached.
    virtual QCoro::Task<std::optional<QCborMap>> haalDocument(QString collectie, QString id);
    // The matching documents by id.
    virtual QCoro::Task<QMap<QString, QCborMap>> haalZoekvraag(QString collectie, QList<Zoekfilter> filters);
    virtual QCoro::Task<qint64> haalTelling(QString collectie, QList<Zoekfilter> filters);
    // Follows one document (`id` given) or a query on the server; each consistent result goes to
    // Documentdatabank::ontvang under `nummer`, an error that ends it to Documentdatabank::volgenMislukt.
    virtual void volg(qint64 nummer, const QString& collectie, const QString& id,
                      const QList<Zoekfilter>& filters) {
        Q_UNUSED(nummer);
        Q_UNUSED(collectie);
        Q_UNUSED(id);
        Q_UNUSED(filters);
    }
    virtual void stopVolgen(qint64 nummer) { Q_UNUSED(nummer); }
};
