#pragma once

#include "Wolk/Documentdatabank.h"
#include "Wolk/Wolkbackend.h"
#include "Wolk/Wolkconfiguratie.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class Aanmeldclient;
class QThreadPool;

// The backend of the cloud's document database, spoken to over its gRPC protocol. Queued batches
// go out one at a time and in order with Commit; a batch that fails for a passing reason (no
// connection, a busy server, an expired token) is sent again after a growing pause, one the server
// refuses is handed back with its code. Reads use BatchGetDocuments, RunQuery and
// RunAggregationQuery; each listener follows its document or query with a Listen stream of its own,
// started again after a pause when the connection drops. Every call carries the signed-in account's
// ID token as bearer.
class Netwerkbackend : public QObject, public Wolkbackend {
    Q_OBJECT
public:
    Netwerkbackend(Wolkconfiguratie wolk, Aanmeldclient* aanmelding, QObject* ouder = nullptr);
    ~Netwerkbackend() override;

    // The longest pause between two attempts; tests may shorten it.
    void zetMaximalePauze(int milliseconden) { m_maximalePauze = milliseconden; }

    QList<Wijziging> verwerk(Documentopslag& opslag, const QString& uid, const Mutatiebatch& batch,
                             const QDateTime& nu) override;
    // The server's rules decide.
    void controleerLezen(const QString&, const QString&, const QString&,
                         const std::optional<QCborMap>&) override {}
    void controleerZoeken(const QString&, const QString&, const QList<Zoekfilter>&) override {}
    bool bevestigtMeteen() const override { return false; }
    void verstuur(qint64 nummer, const Mutatiebatch& batch) override;
    bool isEnigeKopie() const override { return false; }

    bool isExtern() const override { return true; }
    void verbind(Documentdatabank* databank) override { m_databank = databank; }
    void wisVerzending() override;
    QCoro::Task<std::optional<QCborMap>> haalDocument(QString collectie, QString id) override;
    QCoro::Task<QMap<QString, QCborMap>> haalZoekvraag(QString collectie, QList<Zoekfilter> filters) override;
    QCoro::Task<qint64> haalTelling(QString collectie, QList<Zoekfilter> filters) override;
    void volg(qint64 nummer, const QString& collectie, const QString& id,
              const QList<Zoekfilter>& filters) override;
    void stopVolgen(qint64 nummer) override;

private:
    struct Kanaal;
    struct Stroom;

    QCoro::Task<QString> token();
    // One read on a worker thread with the account's token (the call's status code and message); a
    // token the server no longer takes is refreshed once and the read tried again.
    QCoro::Task<> lees(std::function<std::pair<int, QString>(const QString&)> oproep);
    // Each goes on after a pause of `pauze` milliseconds through a timer of this backend.
    QCoro::Task<> verzendLus(int pauze);
    QCoro::Task<> volgLus(std::shared_ptr<Stroom> stroom, int pauze);

    Wolkconfiguratie m_wolk;
    QPointer<Aanmeldclient> m_aanmelding;
    QPointer<Documentdatabank> m_databank;
    std::shared_ptr<Kanaal> m_kanaal;
    // Short calls, and the Listen streams that each hold a thread while they run.
    std::unique_ptr<QThreadPool> m_poel;
    std::unique_ptr<QThreadPool> m_stroompoel;
    QList<QPair<qint64, Mutatiebatch>> m_teVersturen;
    bool m_verzendt = false;
    // Raised when the queue is forgotten, so that an answer to an older batch is dropped.
    quint64 m_generatie = 0;
    std::map<qint64, std::shared_ptr<Stroom>> m_stromen;
    int m_maximalePauze = 30000;
};
