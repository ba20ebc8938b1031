// Writes that wait for another program's write lock are kept in a small file beside the account's the
// moment they wait, and go in, in order and once, when the lock goes or at the next opening; a damaged or
// partly written such file costs only what it lost.
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Ingebouwdebackend.h"
#include "Wolk/Mutatie.h"
#include "Wolk/Veldwaarde.h"

#include "Bestandslaag.h"
#include "Stroomuitval.h"
#include "Wachten.h"

#include <QCborArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// A server that answers only when the test says so, as a remote one would.
class LaterBackend : public Ingebouwdebackend {
public:
    bool bevestigtMeteen() const override { return false; }
    void verstuur(qint64 nummer, const Mutatiebatch&) override { verstuurd.append(nummer); }
    QList<qint64> verstuurd;
};

// Another program's write transaction on a file, as a backup or sync tool holds one.
class Slot {
public:
    explicit Slot(const QString& bestand) {
        sqlite3_open(bestand.toUtf8().constData(), &m_db);
        sqlite3_busy_timeout(m_db, 5000);
        m_vast = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Slot() { laatLos(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    bool vast() const { return m_vast; }
    void laatLos() {
        if (m_db) {
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }

private:
    sqlite3* m_db = nullptr;
    bool m_vast = false;
};

// One statement on a file; the first column of its first row as an integer.
qint64 opBestand(const QString& bestand, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(bestand.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* st = nullptr;
    qint64 uit = -1;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        uit = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return uit;
}

} // namespace

class UitgesteldeWijzigingenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    QString m_uid;

    QString bestand() const { return Documentdatabank::accountbestand(m_map->path(), m_uid); }
    QString apart() const { return Documentopslag::uitgesteldbestand(bestand()); }
    QString les() const { return u"leerkrachten/"_s + m_uid + u"/lessen/L1"_s; }

    // The lesson's counter and whether pending writes of this connection show in it.
    static std::pair<qint64, bool> teller(Documentdatabank& db, const QString& pad) {
        const Documentmomentopname d = wacht(db.document(pad).haalOp());
        return {d.waarde(u"teller"_s).toInteger(-1), d.metagegevens().heeftOpenstaandeWijzigingen};
    }

    // A raise of the lesson's counter, as the store keeps a batch; `lang`, with a note long enough
    // that a few such batches fill a page of the file.
    QByteArray verhoging(qint64 met, bool lang = false) const {
        QCborMap velden{{u"teller"_s, Veldwaarde::verhoog(met)}};
        if (lang) {
            velden.insert(u"notitie"_s, QString(1000, u'x'));
        }
        const Mutatie m =
            Mutatie::gemaakt(Mutatie::Soort::werkBij, les().section(u'/', 0, -2), u"L1"_s, velden);
        return QCborValue(QCborArray{m.alsCbor()}).toCbor();
    }

    // Writes the kept batches into a file of that form, as an end of the program left it.
    void schrijfApart(const QList<QByteArray>& batches) const {
        sqlite3* db = nullptr;
        QVERIFY(sqlite3_open(apart().toUtf8().constData(), &db) == SQLITE_OK);
        sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS wachtrij(nummer INTEGER PRIMARY KEY, batch BLOB NOT NULL)",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO wachtrij(batch) VALUES(?1)", -1, &st, nullptr);
        for (const QByteArray& batch : batches) {
            sqlite3_bind_blob(st, 1, batch.constData(), int(batch.size()), SQLITE_TRANSIENT);
            QCOMPARE(sqlite3_step(st), SQLITE_DONE);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    QStringList apartGezet() const {
        return QDir(QFileInfo(bestand()).path())
            .entryList({QFileInfo(apart()).fileName() + u".beschadigd-*"_s},
                       QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

private slots:
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        m_uid = wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s)).uid;
        Documentdatabank db(m_map->path(), m_aanmelding.get());
        db.document(les()).zet({{u"teller"_s, 0}}, {});
        wacht(db.openstaandeWijzigingenVerzonden());
    }

    // Two raises of a counter meet the lock and wait; the database then ends while the lock stays. At
    // the next opening, under the lock still, they show as pending writes; once it goes they are
    // stored, in order and once (a counter raised twice over would say so), and the file beside is gone.
    void bewaardBijDeVolgendeOpening_data() {
        QTest::addColumn<QString>("einde");
        QTest::newRow("beeindigd") << u"beeindig"_s;
        QTest::newRow("programma gestopt") << u"vernietigd"_s;
        QTest::newRow("afgemeld") << u"afgemeld"_s;
        QTest::newRow("server die later antwoordt") << u"later"_s;
    }
    void bewaardBijDeVolgendeOpening() {
        QFETCH(QString, einde);
        LaterBackend* server = nullptr;
        const auto maak = [&] {
            std::unique_ptr<Wolkbackend> backend = std::make_unique<Ingebouwdebackend>();
            if (einde == u"later"_s) {
                auto later = std::make_unique<LaterBackend>();
                server = later.get();
                backend = std::move(later);
            }
            return std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get(), std::move(backend));
        };
        auto db = maak();
        QCOMPARE(teller(*db, les()).first, 0);
        Slot slot(bestand());
        QVERIFY(slot.vast());
        QList<std::optional<Wolkfout>> voltooid;
        for (const qint64 met : {1, 10}) {
            db->document(les()).werkBij({{u"teller"_s, Veldwaarde::verhoog(met)}},
                                        [&](const std::optional<Wolkfout>& f) { voltooid.append(f); });
        }
        QCOMPARE(teller(*db, les()), std::pair(qint64(11), true));
        // On disk the moment they wait, before any end: a kill or a power cut now loses neither.
        QCOMPARE(opBestand(apart(), u"SELECT count(*) FROM wachtrij"_s), 2);
        if (einde == u"vernietigd"_s) {
            // As the program's cloud app ends: its sign-in goes first.
            m_aanmelding.reset();
            db.reset();
            m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        } else {
            if (einde == u"afgemeld"_s) {
                m_aanmelding->meldAf();
            } else {
                wacht(db->beeindig());
            }
            // Kept on this computer: nothing failed.
            QTRY_COMPARE(voltooid.size(), 2);
            QCOMPARE(voltooid, (QList<std::optional<Wolkfout>>{std::nullopt, std::nullopt}));
            db.reset();
            if (einde == u"afgemeld"_s) {
                wacht(m_aanmelding->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s));
            }
        }
        QVERIFY(QFileInfo::exists(apart()));
        QCOMPARE(QFileInfo(apart()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());

        db = maak();
        QCOMPARE(teller(*db, les()), std::pair(qint64(11), true));
        slot.laatLos();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(apart()), 5000);
        if (server) {
            QTRY_COMPARE(server->verstuurd.size(), 2);
            for (const qint64 nummer : std::as_const(server->verstuurd)) {
                db->bevestig(nummer, std::nullopt);
            }
        }
        QCOMPARE(teller(*db, les()), std::pair(qint64(11), false));
        db.reset();
        db = maak();
        QCOMPARE(teller(*db, les()), std::pair(qint64(11), false));
    }

    // The file beside as an end can leave it: whole, of another kind, cut off (SQLite then reads none
    // of it), with a damaged batch. What it held whole goes in at the opening, in order, before the
    // first read; a damaged batch stays in it unused, as in the queue; a file that cannot be read is
    // put aside, never deleted. (An append cut off is SQLite's to roll back: the file is a database.)
    void beschadigdOfHalfGeschreven_data() {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<qint64>("verwacht");
        QTest::addColumn<bool>("blijft");
        QTest::addColumn<bool>("opzij");
        QTest::newRow("heel") << u"heel"_s << qint64(11) << false << false;
        QTest::newRow("geen databank") << u"geen databank"_s << qint64(0) << false << true;
        QTest::newRow("afgekapt") << u"afgekapt"_s << qint64(0) << false << true;
        QTest::newRow("beschadigde wijziging") << u"beschadigde wijziging"_s << qint64(11) << true << false;
    }
    void beschadigdOfHalfGeschreven() {
        QFETCH(QString, geval);
        QFETCH(qint64, verwacht);
        QFETCH(bool, blijft);
        QFETCH(bool, opzij);
        if (geval == u"geen databank"_s) {
            QFile vreemd(apart());
            QVERIFY(vreemd.open(QIODevice::WriteOnly));
            vreemd.write(QByteArray(4096, 'z'));
        } else if (geval == u"afgekapt"_s) {
            schrijfApart(QList<QByteArray>(20, verhoging(1, true)));
            QVERIFY(QFileInfo(apart()).size() > 2 * 4096);
            QVERIFY(QFile::resize(apart(), 2 * 4096));
        } else if (geval == u"beschadigde wijziging"_s) {
            schrijfApart({verhoging(1), "geen batch"_ba, verhoging(10)});
        } else {
            schrijfApart({verhoging(1), verhoging(10)});
        }
        Documentdatabank db(m_map->path(), m_aanmelding.get());
        const Documentmomentopname lesnu = wacht(db.document(les()).haalOp());
        QCOMPARE(lesnu.waarde(u"teller"_s).toInteger(-1), verwacht);
        QVERIFY(!lesnu.metagegevens().heeftOpenstaandeWijzigingen);
        QCOMPARE(QFileInfo::exists(apart()), blijft);
        QCOMPARE(apartGezet().size(), opzij ? 1 : 0);
        if (blijft) {
            QCOMPARE(opBestand(apart(), u"SELECT count(*) FROM wachtrij"_s), 1);
        }
        // The store goes on as ever.
        std::optional<std::optional<Wolkfout>> daarna;
        db.document(les()).werkBij({{u"teller"_s, Veldwaarde::verhoog(1)}},
                                   [&](const std::optional<Wolkfout>& f) { daarna = f; });
        QTRY_VERIFY(daarna);
        QCOMPARE(*daarna, std::nullopt);
    }

    // Only the file beside the store cannot be written (a full disk): it is not left half made and
    // attached, so nothing asks it for a table it lacks later. The writes that wait stay in memory,
    // the window hears it, and once the lock goes they are stored as without that file: a raise of
    // the counter and a batch over the shared collections as well.
    void eenVolleSchijfVoorHetBestandErnaast() {
        Bestandslaag::haken().schrijffout = [](const QString& pad) {
            return pad.contains(u"-uitgesteld"_s) ? SQLITE_FULL : SQLITE_OK;
        };
        Bestandslaag::installeer();
        const auto weg = qScopeGuard([] { Bestandslaag::verwijder(); });
        Documentdatabank db(m_map->path(), m_aanmelding.get());
        QSignalSpy gemeld(&db, &Documentdatabank::nietApartBewaard);
        QCOMPARE(teller(db, les()).first, 0);
        const QString vraag = u"lesmomentvragen/V1"_s;
        Slot slot(bestand());
        QVERIFY(slot.vast());
        QList<std::optional<Wolkfout>> voltooid;
        const auto noteer = [&](const std::optional<Wolkfout>& f) { voltooid.append(f); };
        db.document(les()).werkBij({{u"teller"_s, Veldwaarde::verhoog(1)}}, noteer);
        db.batch()
            .werkBij(db.document(les()), {{u"teller"_s, Veldwaarde::verhoog(10)}})
            .zet(db.document(vraag), {{u"leerkrachtId"_s, m_uid}})
            .verstuur(noteer);
        QCOMPARE(teller(db, les()), std::pair(qint64(11), true));
        QVERIFY(!QFileInfo::exists(apart()));
        QVERIFY(!QFileInfo::exists(apart() + u"-journal"_s));
        QTRY_COMPARE(gemeld.size(), 2);
        QVERIFY(voltooid.isEmpty());

        slot.laatLos();
        QTRY_COMPARE(voltooid.size(), 2);
        QCOMPARE(voltooid, (QList<std::optional<Wolkfout>>{std::nullopt, std::nullopt}));
        QCOMPARE(teller(db, les()), std::pair(qint64(11), false));
        QCOMPARE(wacht(db.document(vraag).haalOp()).waarde(u"leerkrachtId"_s).toString(), m_uid);
        QVERIFY(!QFileInfo::exists(apart()));
        // A save that waits again later still tries the file, and the end keeps going.
        Slot weer(bestand());
        db.document(les()).werkBij({{u"teller"_s, Veldwaarde::verhoog(100)}}, noteer);
        QTRY_COMPARE(gemeld.size(), 3);
        weer.laatLos();
        QTRY_COMPARE(voltooid.size(), 3);
        QCOMPARE(voltooid.last(), std::nullopt);
        wacht(db.beeindig());
        QCOMPARE(opBestand(bestand(), u"SELECT count(*) FROM documenten WHERE collectie LIKE '%lessen'"_s),
                 1);
    }

    // A file of kept writes with a table of another form, or a folder in its place: put aside once with
    // a word, as a damaged one, and a new one takes the next save that waits.
    void eenBestandVanEenAndereVorm_data() {
        QTest::addColumn<QString>("geval");
        QTest::newRow("andere kolommen") << u"andere kolommen"_s;
        QTest::newRow("map") << u"map"_s;
    }
    void eenBestandVanEenAndereVorm() {
        QFETCH(QString, geval);
        if (geval == u"map"_s) {
            QVERIFY(QDir().mkpath(apart()));
        } else {
            sqlite3* vreemd = nullptr;
            QCOMPARE(sqlite3_open(apart().toUtf8().constData(), &vreemd), SQLITE_OK);
            QCOMPARE(sqlite3_exec(vreemd, "CREATE TABLE wachtrij(id INTEGER PRIMARY KEY, inhoud TEXT)",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(vreemd);
        }
        {
            Documentdatabank db(m_map->path(), m_aanmelding.get());
            QCOMPARE(teller(db, les()), std::pair(qint64(0), false));
            QCOMPARE(apartGezet().size(), 1);
            QVERIFY(!QFileInfo::exists(apart()));
            Slot slot(bestand());
            db.document(les()).werkBij({{u"teller"_s, Veldwaarde::verhoog(1)}}, {});
            QCOMPARE(opBestand(apart(), u"SELECT count(*) FROM wachtrij"_s), 1);
            wacht(db.beeindig());
        }
        Documentdatabank db(m_map->path(), m_aanmelding.get());
        QCOMPARE(teller(db, les()), std::pair(qint64(1), false));
        QVERIFY(!QFileInfo::exists(apart()));
        QCOMPARE(apartGezet().size(), 1);
    }

    // The file beside the store is deleted, or replaced by one of another form, while writes wait in it
    // (a sync or clean-up tool on the data folder). None of them is confirmed unless it is stored: once
    // the lock goes each is stored once, from memory; an end while the lock lasts keeps them in a new
    // file, which the next opening, in a process of its own, stores.
    void hetBestandErnaastVerdwijntTerwijlZeWachten_data() {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<int>("aantal");
        QTest::addColumn<bool>("totHetEinde");
        for (const QString& geval : {u"gewist"_s, u"andere vorm"_s}) {
            QTest::addRow("%s, een", qPrintable(geval)) << geval << 1 << false;
            QTest::addRow("%s, drie", qPrintable(geval)) << geval << 3 << false;
            QTest::addRow("%s, tot het einde", qPrintable(geval)) << geval << 3 << true;
        }
    }
    void hetBestandErnaastVerdwijntTerwijlZeWachten() {
        QFETCH(QString, geval);
        QFETCH(int, aantal);
        QFETCH(bool, totHetEinde);
        if (const QString kindmap = qEnvironmentVariable("PALVARO_UITGESTELDKIND"); !kindmap.isEmpty()) {
            Aanmeldclient aanmelding(kindmap, 1000);
            Documentdatabank db(kindmap, &aanmelding);
            const QString pad = u"leerkrachten/"_s + aanmelding.huidigeUid() + u"/lessen/L1"_s;
            QCOMPARE(teller(db, pad),
                     std::pair(qEnvironmentVariable("PALVARO_UITGESTELDTELLER").toLongLong(), false));
            return;
        }
        Documentdatabank db(m_map->path(), m_aanmelding.get());
        QCOMPARE(teller(db, les()).first, 0);
        Slot slot(bestand());
        QVERIFY(slot.vast());
        QList<std::optional<Wolkfout>> voltooid;
        qint64 som = 0;
        for (int i = 0; i < aantal; ++i) {
            const qint64 met = qint64(std::pow(10, i));
            som += met;
            db.document(les()).werkBij({{u"teller"_s, Veldwaarde::verhoog(met)}},
                                       [&](const std::optional<Wolkfout>& f) { voltooid.append(f); });
        }
        QCOMPARE(opBestand(apart(), u"SELECT count(*) FROM wachtrij"_s), aantal);
        QVERIFY(QFile::remove(apart()));
        if (geval == u"andere vorm"_s) {
            sqlite3* vreemd = nullptr;
            QCOMPARE(sqlite3_open(apart().toUtf8().constData(), &vreemd), SQLITE_OK);
            QCOMPARE(sqlite3_exec(vreemd, "CREATE TABLE wachtrij(id INTEGER PRIMARY KEY, inhoud TEXT)",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(vreemd);
        }
        // Still shown as they wait.
        QCOMPARE(teller(db, les()), std::pair(som, true));
        if (totHetEinde) {
            wacht(db.beeindig());
            QTRY_COMPARE(voltooid.size(), aantal);
            QCOMPARE(voltooid, QList<std::optional<Wolkfout>>(aantal, std::nullopt));
            QCOMPARE(opBestand(apart(), u"SELECT count(*) FROM wachtrij"_s), aantal);
        } else {
            slot.laatLos();
            QTRY_COMPARE(voltooid.size(), aantal);
            QCOMPARE(voltooid, QList<std::optional<Wolkfout>>(aantal, std::nullopt));
            QCOMPARE(teller(db, les()), std::pair(som, false));
            wacht(db.beeindig());
        }
        slot.laatLos();

        QProcess kind;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(u"PALVARO_UITGESTELDKIND"_s, m_map->path());
        omgeving.insert(u"PALVARO_UITGESTELDTELLER"_s, QString::number(som));
        kind.setProcessEnvironment(omgeving);
        kind.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList argumenten;
        // A program of several tests runs each under its class's name, given as its first argument.
        if (QCoreApplication::applicationName() !=
            QFileInfo(QCoreApplication::applicationFilePath()).fileName()) {
            argumenten.append(QCoreApplication::applicationName());
        }
        argumenten << u"hetBestandErnaastVerdwijntTerwijlZeWachten:"_s +
                          QString::fromUtf8(QTest::currentDataTag());
        kind.start(QCoreApplication::applicationFilePath(), argumenten);
        QVERIFY(kind.waitForFinished(60000));
        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(apart()));
    }

    // The disk is full by the time the lock goes: the commit of them all fails once, and says why, then
    // each write on its own, its completion the disk's error; none is stored, and the console says each
    // thing once (SQLite rolls the whole transaction back itself, no savepoint is left to undo).
    void eenVolleSchijfAlsHetSlotGaat() {
        std::atomic<bool> vol = false;
        Bestandslaag::haken().schrijffout = [&](const QString&) { return vol ? SQLITE_FULL : SQLITE_OK; };
        Bestandslaag::installeer();
        const auto weg = qScopeGuard([] { Bestandslaag::verwijder(); });
        Documentdatabank db(m_map->path(), m_aanmelding.get());
        QCOMPARE(teller(db, les()).first, 0);
        Slot slot(bestand());
        QList<std::optional<Wolkfout>> voltooid;
        constexpr int aantal = 7;
        for (int i = 0; i < aantal; ++i) {
            db.document(les()).werkBij(
                {{u"teller"_s, Veldwaarde::verhoog(1)}, {u"notitie"_s, QString(3000, u'x')}},
                [&](const std::optional<Wolkfout>& f) { voltooid.append(f); });
        }
        QCOMPARE(opBestand(apart(), u"SELECT count(*) FROM wachtrij"_s), aantal);
        static QStringList meldingen;
        meldingen.clear();
        const QtMessageHandler vorige = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { meldingen.append(m); });
        const auto terug = qScopeGuard([vorige] { qInstallMessageHandler(vorige); });
        vol = true;
        slot.laatLos();
        QTRY_COMPARE(voltooid.size(), aantal);
        vol = false;
        qInstallMessageHandler(vorige);
        const QString uitleg = meldingen.join(u'\n');
        for (const std::optional<Wolkfout>& f : std::as_const(voltooid)) {
            QVERIFY2(f && f->melding().contains(u"full"_s), qPrintable(f ? f->melding() : u"bewaard"_s));
        }
        QCOMPARE(teller(db, les()), std::pair(qint64(0), false));
        QVERIFY2(meldingen.filter(u"niet samen bewaard"_s).size() == 1, qPrintable(uitleg));
        QVERIFY2(meldingen.filter(u"savepoint"_s).isEmpty(), qPrintable(uitleg));
        QVERIFY2(meldingen.filter(u"full"_s).size() == meldingen.size(), qPrintable(uitleg));
        QVERIFY2(meldingen.size() <= aantal + 1, qPrintable(uitleg));
    }

    // The saves that waited, one or two hundred, go in a bounded number of commits once the lock goes,
    // not a commit each (on a slow disk a commit over two files is some thirteen syncs), off the
    // window's thread; and the end, with everything that waits in the file beside, does not wait for
    // the lock it would only wait out.
    void veleWachtendeWijzigingenInEnkeleCommits_data() {
        QTest::addColumn<int>("aantal");
        QTest::newRow("een") << 1;
        QTest::newRow("tweehonderd") << 200;
    }
    void veleWachtendeWijzigingenInEnkeleCommits() {
        QFETCH(int, aantal);
        // Counted from the moment the lock goes, on the connections opened after this.
        std::atomic<int> syncs = -1;
        std::atomic<int> vanHetVenster = 0;
        int geweigerd = -1;
        const Qt::HANDLE venster = QThread::currentThreadId();
        Bestandslaag::haken().voorSync = [&](const QString&) {
            if (syncs >= 0) {
                ++syncs;
                vanHetVenster += QThread::currentThreadId() == venster ? 1 : 0;
            }
        };
        Bestandslaag::haken().naVergrendeling = [&](int niveau, int rc) {
            geweigerd += geweigerd >= 0 && niveau == SQLITE_LOCK_RESERVED && rc == SQLITE_BUSY ? 1 : 0;
        };
        Bestandslaag::installeer();
        const auto weg = qScopeGuard([] { Bestandslaag::verwijder(); });
        Documentdatabank db(m_map->path(), m_aanmelding.get());
        QCOMPARE(teller(db, les()).first, 0);
        int voltooid = 0;
        {
            Slot slot(bestand());
            for (int i = 0; i < aantal; ++i) {
                db.document(les()).werkBij({{u"teller"_s, Veldwaarde::verhoog(1)}},
                                           [&](const std::optional<Wolkfout>& f) { voltooid += f ? 0 : 1; });
            }
            QCOMPARE(opBestand(apart(), u"SELECT count(*) FROM wachtrij"_s), aantal);
            syncs = 0;
            slot.laatLos();
            QTRY_COMPARE(voltooid, aantal);
        }
        QVERIFY2(syncs <= 3 * 13, qPrintable(QString::number(syncs)));
        // Synced off the window's thread, which answered meanwhile.
        QCOMPARE(vanHetVenster.load(), 0);
        QCOMPARE(teller(db, les()), std::pair(qint64(aantal), false));
        QVERIFY(!QFileInfo::exists(apart()));

        Slot slot(bestand());
        db.document(les()).werkBij({{u"teller"_s, Veldwaarde::verhoog(1)}}, {});
        QCOMPARE(opBestand(apart(), u"SELECT count(*) FROM wachtrij"_s), 1);
        geweigerd = 0;
        wacht(db.beeindig());
        // One try, not five seconds of them.
        QVERIFY2(geweigerd <= 2, qPrintable(QString::number(geweigerd)));
        QCOMPARE(opBestand(apart(), u"SELECT count(*) FROM wachtrij"_s), 1);
    }

    // A write of the window while the saves that waited are stored off its thread goes behind them at
    // once, without waiting for their commit (held here at its first sync), nor syncing anything on the
    // window's thread; it is stored after them, in order, and its completion comes once it is.
    void eenSchrijfTijdensDeOpname() {
        std::mutex slot;
        std::condition_variable signaal;
        std::atomic<bool> kijk = false;
        std::atomic<bool> vast = false;
        bool los = false;
        bool verlopen = false;
        std::atomic<int> vanHetVenster = 0;
        const Qt::HANDLE venster = QThread::currentThreadId();
        Bestandslaag::haken().voorSync = [&](const QString&) {
            if (!kijk) {
                return;
            }
            if (QThread::currentThreadId() == venster) {
                ++vanHetVenster;
                return;
            }
            std::unique_lock l(slot);
            if (!vast.exchange(true)) {
                verlopen = !signaal.wait_for(l, std::chrono::seconds(10), [&] { return los; });
            }
        };
        Bestandslaag::installeer();
        const auto weg = qScopeGuard([] { Bestandslaag::verwijder(); });
        Documentdatabank db(m_map->path(), m_aanmelding.get());
        QCOMPARE(teller(db, les()).first, 0);
        QStringList voltooid;
        const auto verhoog = [&](qint64 met) {
            db.document(les()).werkBij({{u"teller"_s, Veldwaarde::verhoog(met)}},
                                       [&voltooid, met](const std::optional<Wolkfout>& f) {
                                           voltooid.append(f ? f->melding() : QString::number(met));
                                       });
        };
        Slot ander(bestand());
        for (const qint64 met : {1, 10, 100}) {
            verhoog(met);
        }
        kijk = true;
        ander.laatLos();
        QTRY_VERIFY(vast);
        verhoog(1000);
        {
            const std::lock_guard l(slot);
            QVERIFY(!verlopen);
            los = true;
            signaal.notify_all();
        }
        QCOMPARE(vanHetVenster.load(), 0);
        QTRY_COMPARE(voltooid.size(), 4);
        QCOMPARE(voltooid, (QStringList{u"1"_s, u"10"_s, u"100"_s, u"1000"_s}));
        kijk = false;
        QCOMPARE(teller(db, les()), std::pair(qint64(1111), false));
        QTRY_VERIFY(!QFileInfo::exists(apart()));
    }

    // Two connections on one account (two copies of the program) both take the kept writes in: each is
    // stored once, by the connection whose commit took its row out.
    void tweeVerbindingenBewarenElkeWijzigingEenKeer() {
        schrijfApart({verhoging(1), verhoging(10), verhoging(100)});
        Slot slot(bestand());
        Documentdatabank een(m_map->path(), m_aanmelding.get());
        Documentdatabank twee(m_map->path(), m_aanmelding.get());
        QCOMPARE(teller(een, les()), std::pair(qint64(111), true));
        QCOMPARE(teller(twee, les()), std::pair(qint64(111), true));
        slot.laatLos();
        QTRY_VERIFY(!teller(een, les()).second && !teller(twee, les()).second);
        QCOMPARE(teller(een, les()).first, 111);
        QCOMPARE(teller(twee, les()).first, 111);
        QTRY_VERIFY(!QFileInfo::exists(apart()));
    }

    // A power cut at every sync of the commit that stores the kept writes, one of them over the shared
    // file too: at the next opening each is in the store exactly once.
    void stroomuitvalBijElkeSyncVanDeOpname() {
        schrijfApart({verhoging(1), verhoging(10), verhoging(100)});
        int n = -1;
        Stroomuitval::installeer([&](const QString&) {
            if (n >= 0) {
                Stroomuitval::kopieerNaUitval(m_map->path(), m_map->path() + u"-uitval-%1"_s.arg(++n));
            }
        });
        {
            const auto weg = qScopeGuard([] { Stroomuitval::verwijder(); });
            Documentdatabank db(m_map->path(), m_aanmelding.get());
            Slot slot(bestand());
            db.batch()
                .werkBij(db.document(les()), {{u"teller"_s, Veldwaarde::verhoog(1000)}})
                .zet(db.document(u"lesmomentvragen/V1"_s), {{u"leerkrachtId"_s, m_uid}})
                .verstuur();
            QCOMPARE(teller(db, les()), std::pair(qint64(1111), true));
            QCOMPARE(opBestand(apart(), u"SELECT count(*) FROM wachtrij"_s), 4);
            n = 0;
            slot.laatLos();
            QTRY_COMPARE(teller(db, les()), std::pair(qint64(1111), false));
            wacht(db.beeindig());
        }
        QVERIFY2(n >= 5, qPrintable(QString::number(n)));
        // Each in its own place, as the journals name the super-journal.
        for (int i = 1; i <= n; ++i) {
            const QString uitval = m_map->path() + u"-uitval-%1"_s.arg(i);
            QVERIFY(QDir(m_map->path()).removeRecursively());
            Stroomuitval::kopieerNaUitval(uitval, m_map->path());
            QDir(uitval).removeRecursively();
            Aanmeldclient aanmelding(m_map->path(), 1000);
            Documentdatabank db(m_map->path(), &aanmelding);
            QCOMPARE(teller(db, les()), std::pair(qint64(1111), false));
            const Documentmomentopname vraag = wacht(db.document(u"lesmomentvragen/V1"_s).haalOp());
            QCOMPARE(vraag.waarde(u"leerkrachtId"_s).toString(), m_uid);
            QVERIFY(!QFileInfo::exists(apart()));
        }
    }
};

QTEST_GUILESS_MAIN(UitgesteldeWijzigingenTest)
#include "UitgesteldeWijzigingenTest.moc"
