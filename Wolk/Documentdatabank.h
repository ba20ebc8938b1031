#pragma once

#include "Wolk/Bron.h"
#include "Wolk/Collectieverwijzing.h"
#include "Wolk/Documentverwijzing.h"
#include "Wolk/Schrijfbatch.h"
#include "Wolk/Voltooiing.h"
#include "Wolk/Wolkbackend.h"

#include <QFuture>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <QCoro/QCoroTask>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class Aanmeldclient;
class Documentopslag;
class QFileSystemWatcher;
class QThreadPool;

// The document database client. It works for the account signed in with `aanmelding`: one SQLite
// file per account under the data folder, and one file beside them for the shared top-level
// collections. Completions and snapshots arrive on the main thread, from the event loop, never from
// inside the call that caused them. With the embedded backend a colleague's works that the account
// reads along in are read from the colleague's file, and listeners follow what other connections
// commit to that file and to the shared one.
class Documentdatabank : public QObject {
    Q_OBJECT
public:
    Documentdatabank(QString map, Aanmeldclient* aanmelding, std::unique_ptr<Wolkbackend> backend = {},
                     QObject* ouder = nullptr);
    ~Documentdatabank() override;

    // The files under the data folder `map`: the documents of account `uid`, and the shared
    // top-level collections.
    static QString accountbestand(const QString& map, const QString& uid);
    static QString gedeeldbestand(const QString& map);

    // Throw Wolkfout (invalid argument) for a refused path.
    Collectieverwijzing collectie(const QString& pad);
    Documentverwijzing document(const QString& pad);
    Schrijfbatch batch();

    // Whether a write is acknowledged as soon as this computer stored it (the embedded backend), not only
    // once a server answered.
    bool bevestigtMeteen() const;
    // Holds back what listeners are told until the matching `laatAfleveringenGaan`: a write of many
    // batches reaches each listener once, as its newest state. Holds nest.
    void houdAfleveringenVast();
    void laatAfleveringenGaan();

    // Names fields that the caller's queries filter on in collection `collectiepad`: an index the
    // store lacks for one is built in the background, in short steps, now, when the store opens and
    // after writes that fill it (an import, a first sync), so that the first query finds it ready.
    // Throws Wolkfout (invalid argument) for a refused path.
    void indexeerVooraf(const QString& collectiepad, const QStringList& velden);

    // Calls `klaar` once every write made so far is acknowledged.
    void wachtOpOpenstaandeWijzigingen(Voltooiing klaar);
    QCoro::Task<> openstaandeWijzigingenVerzonden();

    // Stops every listener and closes the files; the instance is of no use afterwards. A write that
    // still waits for another program's lock then is kept beside the store and goes in at its next
    // opening; its completion hears no error. The destructor ends it the same way.
    QCoro::Task<> beeindig();
    bool isBeeindigd() const { return m_beeindigd; }
    // For a backend that acknowledges later: the server took batch `nummer` (no error) or refused it.
    void bevestig(qint64 nummer, const std::optional<Wolkfout>& fout);
    // For a backend that follows the server: the documents (by id) now matching listener `nummer`,
    // which become the cache's, with those that left its result as they are now (none: deleted);
    // or the error that ended the listener.
    using Buiten = QMap<QString, std::optional<QCborMap>>;
    void ontvang(qint64 nummer, const QMap<QString, QCborMap>& documenten, const Buiten& buiten = {});
    void volgenMislukt(qint64 nummer, const Wolkfout& fout);

    // After ending: removes the cached file of account `uid` (by then signed out). With the embedded backend
    // the local files are the data itself and stay; a cache of a remote server goes, unless it still holds
    // writes the server never acknowledged (refused with "voorwaardeNietVervuld", the file untouched).
    QCoro::Task<> wisPersistentie(QString uid);

    // A write that waits for another program's lock, as the store keeps it: its row in the file
    // beside the store (0: in memory only) and its batch.
    struct Wachtend {
        qint64 rij;
        Mutatiebatch batch;
    };

signals:
    // A stored document (its path) that is damaged and left out; from the event loop, once per path.
    void onleesbaarGevonden(const QString& pad);
    // A write that waits for another program's lock on the store (its path) could not be kept on disk
    // beside it: it is in memory only until the lock goes. From the event loop.
    void nietApartBewaard(const QString& pad);

private:
    friend class Zoekvraag;
    friend class Collectieverwijzing;
    friend class Documentverwijzing;
    friend class Schrijfbatch;
    friend class Luisterregistratie;

    struct Luisteraar;
    struct Openstaand {
        qint64 nummer; // in the queue; 0 while it waits for the store
        Mutatiebatch batch;
        Voltooiing voltooiing;
        qint64 volgorde = 0; // of the writes of this connection
        // Its row in the store's file of writes kept for the next opening; 0 while not kept there.
        qint64 uitgesteldRij = 0;
        // Whether the window heard that it could not be kept there.
        bool nietApartGemeld = false;
    };
    enum class Bewaring : quint8 { bewaard, bezet, mislukt };

    Documentopslag& opslag();
    static QByteArray batchbytes(const Mutatiebatch& batch);
    static QString eigenBestandVan(const Mutatiebatch& batch);
    void volgGebruiker();
    QCoro::Task<Documentmomentopname> leesDocument(QString pad, Bron bron);
    QCoro::Task<Zoekresultaat> zoek(QString collectie, QList<Zoekfilter> filters, Bron bron);
    QCoro::Task<> wachtOpIndex(QString collectie, QList<Zoekfilter> filters);
    // Whether it was built, or stopped as asked; false when it failed.
    QCoro::Task<bool> bouwIndex(QMap<QString, QStringList> velden, bool opAchtergrond);
    void planIndexbouw();
    QCoro::Task<> bouwIndexenOpAchtergrond();
    std::optional<std::pair<QString, QStringList>> volgendeIndexbouw();
    QCoro::Task<qint64> tel(QString collectie, QList<Zoekfilter> filters);
    void schrijf(Mutatiebatch batch, Voltooiing voltooiing);
    Bewaring bewaar(Openstaand& batch, int wachtMs);
    void planUitgesteld();
    // `elders`: many at once may go in off the window's thread.
    void bewaarUitgesteld(int wachtMs, bool elders = true);
    struct Uitkomst {
        QList<Wolkbackend::Wijziging> wijzigingen;
        std::optional<Wolkfout> fout;
    };
    struct Opnameuitslag {
        std::optional<QList<Uitkomst>> uitkomsten; // none: the lock stayed taken
        std::optional<Wolkfout> fout;              // the commit failed
    };
    static std::optional<QList<Uitkomst>> bewaarInEen(Documentopslag& o, Wolkbackend& backend,
                                                      const QString& uid, const QList<Wachtend>& wachtend,
                                                      const QString& alleen, int wachtMs);
    QList<Wachtend> wachtende(QString& alleen) const;
    std::optional<qsizetype> bewaarSamen(int wachtMs);
    void meldUitkomsten(QList<Uitkomst>& uitkomsten);
    bool beginOpname(int wachtMs);
    // Takes the outcome of the writes stored off the window's thread, waiting for it if need be.
    void neemOpnameOp();
    void stelApart();
    bool herstelBestandErnaast();
    // When the store closes: what still waits for it is kept beside it and has its last try.
    void rondUitgesteldAf();
    // When the store opens: what an earlier end kept beside it goes in first.
    void laadUitgesteld();
    void vergeetApartGezette(Documentopslag& o, const Openstaand& batch, const Wolkfout& fout);
    void sluit();
    // Those in the queue first, then those waiting for the store: the order they were made in.
    QList<const Openstaand*> alleOpenstaande() const;
    bool heeftOpenstaande() const { return !m_openstaand.isEmpty() || !m_uitgesteld.isEmpty(); }
    qint64 luisterNaarZoekvraag(const QString& collectie, const QList<Zoekfilter>& filters,
                                Zoekvraag::Luisteraar luisteraar);
    qint64 luisterNaarDocument(const QString& pad, Documentverwijzing::Luisteraar luisteraar);
    qint64 luister(std::shared_ptr<Luisteraar> luisteraar);
    void verwijderLuisteraar(qint64 id);
    bool heeftNieuwereMomentopname(qint64 id) const;

    void verstuurWachtrij();
    bool isHuidig(const Documentopslag* opslag, const QString& uid) const;
    QStringList bewaarVanServer(const QString& collectie, const std::optional<QString>& id,
                                const QList<Zoekfilter>& filters, const QMap<QString, QCborMap>& documenten,
                                const Buiten& buiten = {});
    QCoro::Task<> zoekOnbekende(QString collectie, QStringList ids);
    void volgOpServer(qint64 id, const Luisteraar& l);
    std::optional<QCborMap> metOpenstaande(const QString& collectie, const QString& id,
                                           std::optional<QCborMap> basis) const;
    bool isOpenstaand(const QString& collectie, const QString& id) const;
    QMap<QString, QByteArray> lokaalResultaat(const QString& collectie, const QList<Zoekfilter>& filters,
                                              QSet<QString>& openstaand);
    // Only those `welke` names, when given.
    void vernieuwLuisteraars(const std::function<bool(const Luisteraar&)>& welke = {});
    void meldWachters();
    void laadLuisteraar(Luisteraar& l);
    bool wachtEerstOpIndex(qint64 id, Luisteraar& l);
    QCoro::Task<> laadNaIndex(qint64 id, QString collectie, QList<Zoekfilter> filters);
    void bewaarAntwoordenKort();
    void verwerkWijzigingen(const QList<Wolkbackend::Wijziging>& wijzigingen);
    void planAflevering();
    void leverAf();
    void meldLater(Voltooiing voltooiing, std::optional<Wolkfout> fout);
    void controleerOpen() const;
    // The embedded server's part of reading along: the owner whose file answers this query, or nothing
    // for a query of the account's own file.
    std::optional<QString> meeleesEigenaar(const QString& collectie, const QList<Zoekfilter>& filters) const;
    QMap<QString, QByteArray> leesBijEigenaar(const QString& eigenaar, const QString& collectie,
                                              const QList<Zoekfilter>& filters) const;
    // Files other connections write: the shared one, and the owners' that listeners read along in.
    void volgBestanden();
    void bestandGewijzigd();
    void vernieuwVanElders();

    QString m_map;
    QPointer<Aanmeldclient> m_aanmelding;
    std::unique_ptr<Wolkbackend> m_backend;
    std::unique_ptr<Documentopslag> m_opslag;
    QString m_uid;
    bool m_beeindigd = false;
    std::map<qint64, std::shared_ptr<Luisteraar>> m_luisteraars;
    // Batches queued but not yet acknowledged, oldest first (only with a backend that answers later).
    QList<Openstaand> m_openstaand;
    // Writes that met the store busy (another program holding its write lock), in order, tried again
    // until stored; reads see them as pending writes meanwhile.
    QList<Openstaand> m_uitgesteld;
    bool m_uitstelGepland = false;
    // The writes that waited, stored on a thread of their own while the window answers; one such
    // commit at a time.
    QThreadPool* m_opnamepoel = nullptr;
    QFuture<Opnameuitslag> m_opname;
    bool m_opnameLoopt = false;
    qint64 m_opnamenummer = 0;
    std::shared_ptr<std::atomic<bool>> m_opnameStop = std::make_shared<std::atomic<bool>>(false);
    bool m_opnameMislukt = false;
    // The listeners read again once that outcome is in.
    bool m_vernieuwNaOpname = false;
    // While those writes have their last try: the store they met stays, whoever signs in meanwhile.
    bool m_rondtAf = false;
    qint64 m_volgorde = 0;
    // By the `volgorde` of the newest write when each began waiting.
    QList<QPair<qint64, Voltooiing>> m_wachters;
    qint64 m_volgendeLuisteraar = 1;
    bool m_afleveringGepland = false;
    int m_vastgehouden = 0;
    bool m_aanHetAfleveren = false;
    QFileSystemWatcher* m_bestandswachter = nullptr;
    // Builds the field index of a query on a thread of its own, one build at a time: two would wait for
    // each other's write lock.
    QThreadPool* m_indexpoel = nullptr;
    QFuture<void> m_indexbouw;
    // Set when the database ends: a build stops at its next step.
    std::shared_ptr<std::atomic<bool>> m_indexbouwStop = std::make_shared<std::atomic<bool>>(false);
    // The builds that queries wait for, queued or under way: the background's gives way to them.
    std::shared_ptr<std::atomic<int>> m_wachtendeVragen = std::make_shared<std::atomic<int>>(0);
    // The fields named by `indexeerVooraf`, per collection, in the order they were first named.
    QList<std::pair<QString, QStringList>> m_indexwensen;
    bool m_indexbouwLoopt = false;
    bool m_vanEldersGepland = false;
    // The shared file's version as other connections left it when the listeners last read it.
    qint64 m_gedeeldeVersie = -1;
};
