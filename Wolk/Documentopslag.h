#pragma once

#include "Wolk/Zoekfilter.h"

#include <QByteArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class Wolkfout;

struct sqlite3;
struct sqlite3_stmt;

// The SQLite file of one account, with the file of the shared top-level collections attached: the
// documents as known (CBOR maps), an index of the top-level fields that queries filter on, and the
// queue of writes not yet acknowledged. Every path, id and value is a bound parameter.
class Documentopslag {
public:
    struct Document {
        QString id;
        // Empty from zoekOpgeslagen.
        QCborMap inhoud;
        QByteArray cbor = {}; // as stored
    };

    // Throws Wolkfout (unavailable) when a file cannot be opened.
    Documentopslag(const QString& accountbestand, const QString& gedeeldbestand)
        : Documentopslag(accountbestand, gedeeldbestand, false) {}
    ~Documentopslag();
    Documentopslag(const Documentopslag&) = delete;
    Documentopslag& operator=(const Documentopslag&) = delete;

    // Whether a collection lies in the shared file.
    static bool isGedeeld(const QString& collectie);
    // The attached database that holds a collection: "gedeeld" or "main".
    static QString schemaVan(const QString& collectie);

    // Gives the page caches of the open stores back to the allocator, from the thread that uses them:
    // at rest they only hold what the last load read, and later reads fill them again from the file.
    static void laatCachesLos();

    // A stored row that does not decode to a whole map is damaged: reading it throws Wolkfout (data
    // loss), so that nothing builds on it or writes over it, and a query leaves it out. Either way it
    // is reported once on the console and to the melder.
    std::optional<QCborMap> lees(const QString& collectie, const QString& id);
    // Hears the path ("collection/id") of each damaged document, once.
    void zetMelder(std::function<void(const QString& pad)> melder) { m_melder = std::move(melder); }
    // Whether `lees` failed on a damaged row.
    static bool isBeschadigd(const Wolkfout& fout);
    // Reports a damaged document once (console and melder).
    void meldOnleesbaar(const QString& collectie, const QString& id);

    // Whether a query of `collectie` with `filters` would first index a field: read every document of
    // the collection, which for a large one takes long.
    bool mistIndex(const QString& collectie, const QList<Zoekfilter>& filters);
    // The fields of `velden` (collection to field names) whose index is neither complete nor being
    // built.
    QMap<QString, QStringList> ontbrekendeIndexen(const QMap<QString, QStringList>& velden);
    // The collections with a field whose index is being built: begun here or by another connection,
    // or cut off when a program ended.
    QStringList collectiesInOpbouw();
    // Builds the index of the fields in `velden` (collection to field names), and completes every
    // build begun before in those collections, on a connection of its own, opened and closed in the
    // calling thread, so that a query can wait for it without holding the thread that asked (see
    // `Documentdatabank::zoek`). In steps, each a transaction that ends after a quarter of a second
    // or three quarters of the page cache, so that writes of other connections pass in between and
    // none of it reaches the file before its commit; one that a writer of this process meets ends at
    // once, and rolls back unless its commit costs about a plain one (a megabyte of pages); none
    // begins while a writer of this process waits. A write meanwhile keeps the entries of a field
    // being built, and a query takes the field only once it is complete. Gives the paths of the
    // damaged documents it met, for the asking store to report. Stops within its step once `stop` is
    // set, or `voorrang` is above zero (a query waits for another build), its progress kept. Throws
    // Wolkfout.
    static QStringList indexeerApart(const QString& accountbestand, const QString& gedeeldbestand,
                                     const QMap<QString, QStringList>& velden,
                                     const std::atomic<bool>* stop = nullptr,
                                     const std::atomic<int>* voorrang = nullptr);
    // The most documents one step of a build reads (tests make it small; 0: as many as its time allows).
    static void zetIndexstap(int documenten);
    // Ordered by document id. A large answer of a read is kept for a listener of the same query, and
    // given once (`voorLuisteraar`): a load reads a school year and then starts
    // following the very same queries. A write here or a commit of another connection voids it;
    // `vergeetAntwoorden` lets go of what no listener took. A read always asks SQLite.
    QList<Document> zoek(const QString& collectie, const QList<Zoekfilter>& filters,
                         bool voorLuisteraar = false);
    // The same with the bytes only, each read back strictly (damage left out and reported) but not kept
    // decoded: for a caller that decodes them into what it keeps.
    QList<Document> zoekOpgeslagen(const QString& collectie, const QList<Zoekfilter>& filters,
                                   bool voorLuisteraar = false);
    void vergeetAntwoorden() { m_antwoorden.clear(); }
    bool heeftAntwoorden() const { return !m_antwoorden.isEmpty(); }
    qint64 tel(const QString& collectie, const QList<Zoekfilter>& filters);
    // Gives the bytes stored for `nieuw` (none for a delete), so that nobody encodes it a second time.
    QByteArray schrijf(const QString& collectie, const QString& id, const std::optional<QCborMap>& oud,
                       const std::optional<QCborMap>& nieuw);
    // Removes a document with its index without reading it (a damaged copy in a cache).
    void vergeet(const QString& collectie, const QString& id);

    // Transactions nest through savepoints; the outermost takes the write lock at once (waiting up
    // to five seconds for another connection's) and a commit is on disk when it returns.
    // `draaiTerug` after a `begin` that threw does nothing.
    void begin();
    // The same, waiting at most `wachtMs` for another connection's write lock: false when it stayed
    // taken (nothing begun). With `alleen` ("main" or "gedeeld") it takes the write lock of that file
    // alone: a commit of one file syncs less than one of two. Another file the transaction writes
    // takes its lock then, which is only safe for one no other connection writes (the file of writes
    // kept beside the account's).
    bool probeerBegin(int wachtMs, const QString& alleen = {});
    void bevestig();
    void draaiTerug();
    // Whether SQLite rolled the transaction back itself (a full disk, an I/O error): what still runs in it
    // would be committed on its own. The outermost `draaiTerug` ends it.
    bool transactieVerloren() const;

    // Changes with every commit of another connection to the shared file, not with this one's own.
    qint64 gedeeldeVersie();

    qint64 zetInWachtrij(const QByteArray& batch);
    void haalUitWachtrij(qint64 nummer);
    QList<QPair<qint64, QByteArray>> wachtrij();

    // The writes that wait for another connection's write lock, kept beside the account's file
    // (`uitgesteldbestand`, an SQLite file of its own) until the lock goes or the next opening.
    // Attached to this connection, each leaves it in the transaction that stores it: none is stored
    // twice, none lost.
    static QString uitgesteldbestand(const QString& accountbestand);
    // Oldest first; none without the file. A file that cannot be read whole is put aside beside it
    // (".beschadigd-<time>") and said on the console; what could be read of it comes with row 0.
    QList<QPair<qint64, QByteArray>> uitgesteld();
    // Adds the batches at its end in one synced transaction of that file alone, the account's file
    // being locked; gives their rows. Outside a transaction. Throws Wolkfout.
    QList<qint64> stelUit(const QList<QByteArray>& batches);
    // Inside a transaction: whether the row was there to take out (another connection on the account
    // may have stored it already, in a commit of its own). Throws Wolkfout when no such file is attached,
    // or it is no longer the one at its path: that says nothing of the row.
    bool haalUitUitgesteld(qint64 rij);
    // When the file attached here is no longer the one at its path (deleted, or another put in its
    // place, by a sync or clean-up tool): the rows still in it, and it is detached. None while it is, or
    // none is attached.
    std::optional<QSet<qint64>> verlorenUitgesteld();
    // Removes the file once it holds nothing; outside a transaction.
    void ruimUitgesteldOp();
    // A connection of its own for storing those writes on another thread, that file attached when it
    // exists; its waits for a lock end once `stop` is set. Throws Wolkfout.
    static std::unique_ptr<Documentopslag> voorUitgesteld(const QString& accountbestand,
                                                          const QString& gedeeldbestand,
                                                          const std::atomic<bool>* stop);

private:
    // `apart`: a connection of one thread, for one task; it reports nothing itself and is left out of
    // `laatCachesLos`, which runs on another thread.
    Documentopslag(const QString& accountbestand, const QString& gedeeldbestand, bool apart);
    // Made empty with mode 0600 before SQLite opens it; one made earlier is narrowed.
    static void maakPrive(const QString& pad);
    bool koppelUitgesteld(bool maken);
    bool ontkoppelUitgesteld();
    bool heeftUitgesteldeVorm();
    bool uitgesteldVerplaatst();
    bool zetUitgesteldApart(const QString& reden);
    sqlite3_stmt* opdracht(const QString& sql);
    void voerUit(const QString& sql);
    [[noreturn]] void faal(const QString& wat);
    void werkIndexBij(const QString& schema);
    // The fields of a collection whose index is complete (`klaar`, what queries may use) and those
    // whose entries writes keep: the complete ones and those being built.
    struct Indexvelden {
        QSet<QString> klaar;
        QSet<QString> bijgehouden;
    };
    const Indexvelden& geindexeerd(const QString& schema, const QString& collectie);
    QStringList ontbrekendeVelden(const QString& schema, const QString& collectie,
                                  const QList<Zoekfilter>& filters);
    void indexeer(const QString& schema, const QString& collectie, const QList<Zoekfilter>& filters);
    void meldIndexAan(const QString& schema, const QString& collectie, const QStringList& velden);
    // One step of the builds in `collectie`: whether any remains.
    bool indexeerStap(const QString& schema, const QString& collectie);
    // The pages of `schema`'s file with those the current transaction changed: what its commit writes
    // grows with the difference.
    qint64 paginas(const QString& schema);
    // The pages the page cache of `schema` holds.
    qint64 cachepaginas(const QString& schema);
    // A pragma of `schema` that gives a number.
    qint64 pragmagetal(const QString& schema, const QString& naam);
    void bouwAf(const QString& schema, const QString& collectie);
    void perVeld(const QString& sql, const QString& collectie, const QStringList& velden);
    static int wachtOpSlot(void* opslag, int keer);
    static bool schrijverWacht();
    // A write transaction of this process, not a build's, begins or ends: the build's steps stay small
    // for a while.
    void merkSchrijver() const;
    static qint64 sindsSchrijverNs();
    static void laatSchrijversVoor();
    void laatSlotLos();
    // Whether a build ends its step here: a writer of this process waits, or the build is to stop.
    bool stapVoorbij() const;
    bool bouwStopt() const;
    void stapIndexregel(sqlite3_stmt* st, const QString& collectie, const QString& veld,
                        const Zoekfilter::Sleutel& sleutel, const QString& id);
    void schrijfIndex(const QString& schema, const QString& collectie, const QString& id, const QCborMap* oud,
                      const QCborMap* nieuw);
    qint64 dataversie(const QString& schema);
    QList<Document> zoekIn(const QString& collectie, const QList<Zoekfilter>& filters, bool voorLuisteraar,
                           bool gedecodeerd);
    void vergeetAntwoordenVan(const QString& collectie);

    sqlite3* m_db = nullptr;
    bool m_apart = false;
    // Set once the database that asked for this build ends, or a query of it waits (`indexeerApart`).
    const std::atomic<bool>* m_stop = nullptr;
    const std::atomic<int>* m_voorrang = nullptr;
    // A build's connection that holds the write lock, counted for the writers that wait for it.
    bool m_houdtSlot = false;
    // The attached database a build's connection writes ("main" or "gedeeld"): its transactions take
    // the write lock of that file alone.
    QString m_bouwschema;
    // Whether the build's last step gave way to a writer before it began.
    bool m_geweken = false;
    // A build's connection (`indexeerApart`); the transactions of the others are this process's writes.
    bool m_bouwt = false;
    // The most pages the build's next step writes; 0 before its first.
    qint64 m_stapgrens = 0;
    // Since this connection began building.
    QElapsedTimer m_bouwSinds;
    QHash<QString, sqlite3_stmt*> m_opdrachten;
    int m_diepte = 0;
    bool m_uitgesteldGekoppeld = false;
    QSet<QString> m_onleesbaar;
    // The indexed fields per collection, as read in the current transaction.
    QHash<QString, Indexvelden> m_indexen;
    // How long a statement waits for another connection's lock, since when that one holds it, and
    // since when it waits at all.
    int m_wachttijd = 5000;
    QElapsedTimer m_bezetSinds;
    QElapsedTimer m_wachtSinds;
    std::function<void(const QString&)> m_melder;

    struct Antwoord {
        QString collectie;
        QList<Zoekfilter> filters;
        qint64 versie = 0; // of the file, as other connections leave it
        QList<Document> documenten;
    };
    QList<Antwoord> m_antwoorden;
};
