#include "Wolk/Documentdatabank.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Documentpad.h"
#include "Wolk/Ingebouwdebackend.h"
#include "Wolk/Veldwaarde.h"

#include "Bestandslaag.h"
#include "Foutcode.h"
#include "Gebeurtenissen.h"
#include "Stiltemeter.h"
#include "Wachten.h"

#include <QCborArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>
#include <QTimer>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Lets the event loop deliver what is queued.
std::optional<Wolkfout> schrijfEnWacht(const std::function<void(Voltooiing)>& schrijf) {
    bool klaar = false;
    std::optional<Wolkfout> fout;
    schrijf([&](const std::optional<Wolkfout>& f) {
        fout = f;
        klaar = true;
    });
    if (!QTest::qWaitFor([&] { return klaar; }, 2000)) {
        return Wolkfout::databank(Wolkfout::termijnVerstreken, u"geen voltooiing"_s);
    }
    return fout;
}

QStringList ids(const Zoekresultaat& resultaat) {
    QStringList uit;
    for (const auto& d : resultaat.documenten) {
        uit << d.documentId();
    }
    return uit;
}

// Names the data folder to a child process that the test starts on it.
constexpr const char* indexkind = "PALVARO_INDEXKIND";

QDateTime moment(int dag, int uur = 9) {
    return QDateTime(QDate(2026, 3, dag), QTime(uur, 15, 30, 250), Qt::UTC);
}

// A server that answers only when the test says so, as a remote one would.
class LateBackend : public Ingebouwdebackend {
public:
    bool bevestigtMeteen() const override { return false; }
    void verstuur(qint64 nummer, const Mutatiebatch&) override { verstuurd.append(nummer); }
    QList<qint64> verstuurd;
};

// The same, as a cache of that server: the local files are a copy.
class CacheBackend : public LateBackend {
public:
    bool isEnigeKopie() const override { return false; }
};

// What the build's connection does to the files, counted in the sync layer: a commit syncs the
// account's file and ends as its journal is emptied; a step rolled back empties its journal
// without. With the bytes each commit wrote to the file.
struct Bouwteller {
    const QThread* venster = QThread::currentThread();
    std::mutex slot;
    bool synct = false;
    bool bezig = false;  // a commit syncs
    qint64 journaal = 0; // what the transaction put in its journal
    qint64 geschreven = 0;
    QList<qint64> commits; // the bytes of each, in order
    int begonnen = 0;
    int teruggedraaid = 0;
    int superjournalen = 0;
    int apartgezet = 0;

    bool vanDeBouw() const { return QThread::currentThread() != venster; }
    void installeer(int syncMs) {
        Bestandslaag::Haken& haken = Bestandslaag::haken();
        haken.voorSync = [this, syncMs](const QString& pad) {
            if (vanDeBouw()) {
                const std::lock_guard l(slot);
                // The first sync of a journal with pages in it begins a commit (not the one that ends it,
                // after the journal was emptied).
                if (pad.endsWith(u"-journal"_s) && journaal > 0 && !bezig) {
                    ++begonnen;
                    bezig = true;
                }
                synct = synct || pad.endsWith(u".sqlite"_s);
                // A commit over both files syncs a super-journal (and its folder) as well.
                superjournalen += pad.contains(u"-mj"_s) ? 1 : 0;
            }
            QThread::msleep(syncMs);
        };
        haken.voorSchrijven = [this](const QString& pad, int bytes) {
            if (vanDeBouw()) {
                const std::lock_guard l(slot);
                geschreven += pad.endsWith(u".sqlite"_s) ? bytes : 0;
                journaal += pad.endsWith(u".sqlite-journal"_s) ? bytes : 0;
            }
        };
        haken.voorInkorting = [this](const QString& pad, sqlite3_file*, sqlite3_int64 lengte) {
            if (vanDeBouw() && lengte == 0 && pad.endsWith(u"-journal"_s)) {
                const std::lock_guard l(slot);
                if (synct) {
                    commits.append(geschreven);
                } else {
                    ++teruggedraaid;
                }
                synct = false;
                bezig = false;
                journaal = 0;
                geschreven = 0;
            }
        };
        // A write set aside for the lock goes to the file beside the store.
        haken.voorOpenen = [this](const QString& pad) {
            if (!vanDeBouw() && pad.endsWith(u"-uitgesteld"_s)) {
                const std::lock_guard l(slot);
                ++apartgezet;
            }
        };
        Bestandslaag::installeer();
    }
    int geeindigd() {
        const std::lock_guard l(slot);
        return int(commits.size());
    }
    int gestart() {
        const std::lock_guard l(slot);
        return begonnen;
    }
};

} // namespace

class DocumentdatabankTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    std::unique_ptr<Documentdatabank> m_db;
    QString m_uid;

    QString eigen(const QString& pad) const { return u"leerkrachten/"_s + m_uid + u'/' + pad; }

    void openDatabank() { m_db = std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get()); }

    // One statement on the account's file, behind the database's back, with `bytes` bound to ?1; the
    // first column of the first row it gives.
    QByteArray opBestand(const QString& sql, const QByteArray& bytes = {}) const {
        const QByteArray bestand = (m_map->path() + u"/databank/accounts/"_s + m_uid + u".sqlite"_s).toUtf8();
        sqlite3* db = nullptr;
        sqlite3_open(bestand.constData(), &db);
        // As any reader: a commit of the database's (a step of an index build) holds the file a moment.
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
        if (sqlite3_bind_parameter_count(st) > 0) {
            sqlite3_bind_blob(st, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        }
        QByteArray uit;
        if (sqlite3_step(st) == SQLITE_ROW) {
            uit =
                QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return uit;
    }

    // `aantal` lessons written behind the database's back, each {inschrijvingId: "iNNNN"} in CBOR, with
    // the database closed: some megabytes of entries for a build. Their ids do not follow the order of
    // the values, so that each entry lands elsewhere in the index (as lessons written over years).
    void schrijfLessenErnaast(int aantal) {
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) {
            m_db->document(eigen(u"lessen/A"_s)).zet({{u"inschrijvingId"_s, u"a"_s}}, std::move(v));
        }));
        opBestand(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "_s +
                  QString::number(aantal - 1) +
                  u") INSERT INTO documenten(collectie, id, inhoud) SELECT '"_s + eigen(u"lessen"_s) +
                  u"', printf('L%06d', i), X'A16E' || CAST('inschrijvingId' AS BLOB) || X'65' || "
                  u"CAST(printf('i%04d', i * 7919 % 3000) AS BLOB) FROM n"_s);
        m_db.reset();
    }

    // Every document of the account's file by id, as stored.
    QMap<QString, QByteArray> opgeslagen() const {
        const QByteArray bestand = (m_map->path() + u"/databank/accounts/"_s + m_uid + u".sqlite"_s).toUtf8();
        sqlite3* db = nullptr;
        sqlite3_open(bestand.constData(), &db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT id, inhoud FROM documenten", -1, &st, nullptr);
        QMap<QString, QByteArray> uit;
        while (sqlite3_step(st) == SQLITE_ROW) {
            uit.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                         sqlite3_column_bytes(st, 0)),
                       QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 1)),
                                  sqlite3_column_bytes(st, 1)));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return uit;
    }

private slots:
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        m_uid = wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s)).uid;
        openDatabank();
    }

    void cleanup() {
        m_db.reset();
        m_aanmelding.reset();
    }

    // The teacher's documents, the unlock code's digest among them, are the owner's alone; a file made
    // by an older version is narrowed at the next opening.
    void bestandenAlleenVoorDeEigenaar() {
        const QFileDevice::Permissions prive = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const QString account = Documentdatabank::accountbestand(m_map->path(), m_uid);
        const QString gedeeld = Documentdatabank::gedeeldbestand(m_map->path());
        const auto doc = m_db->document(eigen(u"instellingen/x"_s));
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { doc.zet({{u"a"_s, 1}}, v); }));
        const auto rechten = [](const QString& pad) {
            return QFile::permissions(pad) &
                   ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        };
        QCOMPARE(rechten(account), prive);
        QCOMPARE(rechten(gedeeld), prive);
        m_db.reset();
        QFile::setPermissions(account, prive | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        openDatabank();
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) {
            m_db->document(eigen(u"instellingen/x"_s)).zet({{u"a"_s, 2}}, v);
        }));
        QCOMPARE(rechten(account), prive);
    }

    void waardeBlijftGelijk_data() {
        QTest::addColumn<QCborValue>("waarde");
        QTest::newRow("null") << QCborValue(nullptr);
        QTest::newRow("waar") << QCborValue(true);
        QTest::newRow("onwaar") << QCborValue(false);
        QTest::newRow("geheel getal") << QCborValue(qint64(2023));
        QTest::newRow("groot negatief getal") << QCborValue(qint64(-9'007'199'254'740'993));
        QTest::newRow("rond kommagetal") << QCborValue(2023.0);
        QTest::newRow("kommagetal") << QCborValue(0.1);
        QTest::newRow("tekst van cijfers") << QCborValue(u"2023"_s);
        QTest::newRow("tekst met tekens") << QCborValue(u"Ëlla's \u201Cpiano\u201D \U0001F3B9"_s);
        QTest::newRow("tijdstip") << QCborValue(moment(1));
        QTest::newRow("bytes") << QCborValue(QByteArray("\x00\x01\xFFpdf", 6));
        // The bytes -2^64 is written as, inside a byte string: not a number, so the row reads.
        QTest::newRow("bytes als -2^64") << QCborValue(QByteArray::fromHex("3bffffffffffffffff"));
        QTest::newRow("lijst") << QCborValue(QCborArray{1, 1.5, u"drie"_s, QCborValue(moment(2)), nullptr});
        QTest::newRow("kaart") << QCborValue(QCborMap{{u"mac"_s, true}, {u"n"_s, QCborMap{{u"x"_s, 1}}}});
    }

    // Every kind comes back as itself: an integer stays an integer, a timestamp is no text;
    // also after the files were closed and opened again.
    void waardeBlijftGelijk() {
        QFETCH(QCborValue, waarde);
        const auto doc = m_db->document(eigen(u"lessen/L1"_s));
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { doc.zet({{u"veld"_s, waarde}}, v); }));

        const auto gelezen = wacht(doc.haalOp()).waarde(u"veld"_s);
        QCOMPARE(gelezen, waarde);
        QCOMPARE(gelezen.type(), waarde.type());

        openDatabank();
        const auto opnieuw = wacht(m_db->document(eigen(u"lessen/L1"_s)).haalOp()).waarde(u"veld"_s);
        QCOMPARE(opnieuw, waarde);
        QCOMPARE(opnieuw.type(), waarde.type());
    }

    void tijdstipWordtUtc() {
        const QDateTime brussel(QDate(2026, 3, 1), QTime(10, 0), QTimeZone("Europe/Brussels"));
        const auto doc = m_db->document(eigen(u"lessen/L1"_s));
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { doc.zet({{u"op"_s, QCborValue(brussel)}}, v); }));
        const QDateTime gelezen = wacht(doc.haalOp()).waarde(u"op"_s).toDateTime();
        QCOMPARE(gelezen, brussel);
        QCOMPARE(gelezen.timeSpec(), Qt::UTC);
    }

    void onbewaarbareWaardeWordtGeweigerd_data() {
        QTest::addColumn<QCborMap>("gegevens");
        QTest::newRow("ongedefinieerd") << QCborMap{{u"x"_s, QCborValue()}};
        QTest::newRow("markering in lijst") << QCborMap{{u"x"_s, QCborArray{Veldwaarde::servertijd()}}};
        QTest::newRow("veld verwijderen bij vervangen") << QCborMap{{u"x"_s, Veldwaarde::verwijderVeld()}};
        QTest::newRow("getal als sleutel") << QCborMap{{1, u"x"_s}};
    }

    void onbewaarbareWaardeWordtGeweigerd() {
        QFETCH(QCborMap, gegevens);
        const auto doc = m_db->document(eigen(u"lessen/L1"_s));
        try {
            doc.zet(gegevens);
            QFAIL("niet geweigerd");
        } catch (const Wolkfout& fout) {
            QCOMPARE(fout.code(), int(Wolkfout::ongeldigArgument));
        }
    }

    // A merged set keeps the keys it does not name, removes a key with the marker and counts on the
    // stored integer.
    void samenvoegenMetVerwijderenEnVerhogen() {
        const auto doc = m_db->document(eigen(u"agendas/A1"_s));
        doc.zet({{u"naam"_s, u"Oud"_s},
                 {u"academieId"_s, u"x"_s},
                 {u"aantal"_s, qint64(5)},
                 {u"fout"_s, u"f"_s}});
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) {
            doc.zetSamen({{u"naam"_s, u"Nieuw"_s},
                          {u"academieId"_s, Veldwaarde::verwijderVeld()},
                          {u"aantal"_s, Veldwaarde::verhoog(3)},
                          {u"nieuwTeller"_s, Veldwaarde::verhoog(7)}},
                         v);
        }));
        const QCborMap gelezen = wacht(doc.haalOp()).gegevens();
        const QCborMap verwacht{{u"naam"_s, u"Nieuw"_s},
                                {u"aantal"_s, qint64(8)},
                                {u"fout"_s, u"f"_s},
                                {u"nieuwTeller"_s, qint64(7)}};
        QCOMPARE(gelezen, verwacht);
        QVERIFY(gelezen.value(u"aantal"_s).isInteger());

        // On a missing document the merge creates it; increments start from zero.
        const auto verkeer = m_db->document(eigen(u"verkeer/2026-03"_s));
        for (qint64 bytes : {100, 50}) {
            verkeer.zetSamen({{u"maand"_s, u"2026-03"_s},
                              {u"inApp"_s, Veldwaarde::verhoog(1)},
                              {u"inAppBytes"_s, Veldwaarde::verhoog(bytes)}});
        }
        verwerkGebeurtenissen(5);
        QCOMPARE(
            wacht(verkeer.haalOp()).gegevens(),
            (QCborMap{{u"maand"_s, u"2026-03"_s}, {u"inApp"_s, qint64(2)}, {u"inAppBytes"_s, qint64(150)}}));
    }

    void servertijdIsEenTijdstip() {
        const QDateTime voor = QDateTime::currentDateTimeUtc().addMSecs(-1);
        const auto doc = m_db->document(eigen(u"instellingen/x"_s));
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { doc.zet({{u"op"_s, Veldwaarde::servertijd()}}, v); }));
        const QCborValue op = wacht(doc.haalOp()).waarde(u"op"_s);
        QVERIFY(op.isDateTime());
        QVERIFY(op.toDateTime() >= voor);
        QVERIFY(op.toDateTime() <= QDateTime::currentDateTimeUtc());
    }

    // An update changes only the named field paths, a dotted one inside its map, and refuses a
    // missing document instead of making it.
    void bijwerkenVanVeldpad() {
        const auto doc = m_db->document(u"leerkrachten/"_s + m_uid);
        doc.zet({{u"naam"_s, u"An"_s}, {u"codeslot"_s, QCborMap{{u"ipad"_s, true}, {u"mac"_s, false}}}});
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) {
            doc.werkBij({{u"codeslot.mac"_s, true}, {u"laatstGezien"_s, QCborValue(moment(3))}}, v);
        }));
        QCOMPARE(wacht(doc.haalOp()).gegevens(),
                 (QCborMap{{u"naam"_s, u"An"_s},
                           {u"codeslot"_s, QCborMap{{u"ipad"_s, true}, {u"mac"_s, true}}},
                           {u"laatstGezien"_s, QCborValue(moment(3))}}));

        const auto weg = m_db->document(eigen(u"ouderberichten/weg"_s));
        const auto fout = schrijfEnWacht([&](Voltooiing v) { weg.werkBij({{u"gelezenOp"_s, nullptr}}, v); });
        QVERIFY(fout);
        QCOMPARE(fout->code(), int(Wolkfout::nietGevonden));
        QCOMPARE(fout->domein(), Wolkfout::databankdomein());
        QVERIFY(!wacht(weg.haalOp()).bestaat());

        // A shared document's id opens it to whoever holds it: a refusal never names it.
        const QString id = u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s;
        const auto gedeeld = m_db->document(u"lesmomentvragen/"_s + id);
        const auto geweigerd = schrijfEnWacht([&](Voltooiing v) {
            gedeeld.werkBij({{u"ingetrokken"_s, true}}, v);
        });
        QVERIFY(geweigerd);
        QVERIFY2(!geweigerd->melding().contains(id), qPrintable(geweigerd->melding()));
        QVERIFY(geweigerd->melding().contains(u"lesmomentvragen/\u2026"_s));
    }

    // A failure midway through a batch leaves nothing of it written.
    void batchIsAllesOfNiets() {
        const auto a = m_db->document(eigen(u"lessen/A"_s));
        a.zet({{u"v"_s, 1}});
        auto batch = m_db->batch();
        batch.zet(m_db->document(eigen(u"lessen/B"_s)), {{u"v"_s, 2}});
        batch.verwijder(a);
        batch.werkBij(m_db->document(eigen(u"lessen/bestaatNiet"_s)), {{u"v"_s, 3}});
        batch.zet(m_db->document(eigen(u"lessen/C"_s)), {{u"v"_s, 4}});
        const auto fout = schrijfEnWacht([&](Voltooiing v) { batch.verstuur(v); });
        QVERIFY(fout);
        QCOMPARE(fout->code(), int(Wolkfout::nietGevonden));
        QCOMPARE(ids(wacht(m_db->collectie(eigen(u"lessen"_s)).haalOp())), QStringList{u"A"_s});

        // A refusal of the access rules halfway rolls back the same way.
        auto tweede = m_db->batch();
        tweede.zet(m_db->document(eigen(u"lessen/B"_s)), {{u"v"_s, 2}});
        tweede.zet(m_db->document(u"leerkrachten/iemandAnders/lessen/X"_s), {{u"v"_s, 2}});
        QCOMPARE(schrijfEnWacht([&](Voltooiing v) { tweede.verstuur(v); })->code(),
                 int(Wolkfout::geenToegang));
        QCOMPARE(ids(wacht(m_db->collectie(eigen(u"lessen"_s)).haalOp())), QStringList{u"A"_s});
    }

    void batchVanHoogstens500() {
        auto vol = m_db->batch();
        for (int i = 0; i < 500; ++i) {
            vol.zet(m_db->document(eigen(u"werken/w%1"_s.arg(i))), {{u"prive"_s, false}});
        }
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { vol.verstuur(v); }));
        QCOMPARE(wacht(m_db->collectie(eigen(u"werken"_s)).tel()), qint64(500));

        auto teVeel = m_db->batch();
        for (int i = 0; i < 501; ++i) {
            teVeel.verwijder(m_db->document(eigen(u"werken/w%1"_s.arg(i))));
        }
        QCOMPARE(schrijfEnWacht([&](Voltooiing v) { teVeel.verstuur(v); })->code(),
                 int(Wolkfout::ongeldigArgument));
        QCOMPARE(wacht(m_db->collectie(eigen(u"werken"_s)).tel()), qint64(500));
    }

    void zoeken_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("alles, op id")
            << u"alles"_s << QStringList{u"L1"_s, u"L2"_s, u"L3"_s, u"L4"_s, u"L5"_s};
        QTest::newRow("gelijk aan waar") << u"actief"_s << QStringList{u"L1"_s, u"L3"_s};
        QTest::newRow("gelijk aan geheel getal, ook als kommagetal bewaard")
            << u"jaar"_s << QStringList{u"L1"_s, u"L2"_s, u"L5"_s};
        QTest::newRow("gelijk aan tekst, geen getal") << u"tekst"_s << QStringList{u"L4"_s};
        QTest::newRow("groter dan tijdstip") << u"later"_s << QStringList{u"L3"_s, u"L4"_s};
        QTest::newRow("twee gelijkheden") << u"twee"_s << QStringList{u"L1"_s};
        QTest::newRow("lid van") << u"in"_s << QStringList{u"L2"_s, u"L3"_s};
        QTest::newRow("niets") << u"niets"_s << QStringList{};
    }

    void zoeken() {
        QFETCH(QString, soort);
        QFETCH(QStringList, verwacht);
        const auto lessen = m_db->collectie(eigen(u"lessen"_s));
        lessen.document(u"L3"_s).zet(
            {{u"jaar"_s, 2024}, {u"actief"_s, true}, {u"ins"_s, u"i7"_s}, {u"op"_s, QCborValue(moment(20))}});
        lessen.document(u"L1"_s).zet(
            {{u"jaar"_s, 2023}, {u"actief"_s, true}, {u"ins"_s, u"i1"_s}, {u"op"_s, QCborValue(moment(1))}});
        lessen.document(u"L2"_s).zet({{u"jaar"_s, 2023.0},
                                      {u"actief"_s, false},
                                      {u"ins"_s, u"i2"_s},
                                      {u"op"_s, QCborValue(moment(10))}});
        // A text that looks like the number and the moment: neither may match.
        lessen.document(u"L4"_s).zet(
            {{u"jaar"_s, u"2023"_s}, {u"actief"_s, 1}, {u"op"_s, QCborValue(moment(10, 10))}});
        lessen.document(u"L5"_s).zet({{u"jaar"_s, 2023}, {u"op"_s, u"2026-03-30T00:00:00Z"_s}});
        // The same keys in another collection and another account's tree stay out.
        m_db->collectie(eigen(u"repertoire"_s))
            .document(u"R1"_s)
            .zet({{u"jaar"_s, 2023}, {u"actief"_s, true}});
        verwerkGebeurtenissen(5);

        Zoekvraag vraag = lessen;
        if (soort == u"actief"_s) {
            vraag = lessen.waarGelijkAan(u"actief"_s, true);
        } else if (soort == u"jaar"_s) {
            vraag = lessen.waarGelijkAan(u"jaar"_s, 2023);
        } else if (soort == u"tekst"_s) {
            vraag = lessen.waarGelijkAan(u"jaar"_s, u"2023"_s);
        } else if (soort == u"later"_s) {
            vraag = lessen.waarGroterDan(u"op"_s, QCborValue(moment(10)));
        } else if (soort == u"twee"_s) {
            vraag = lessen.waarGelijkAan(u"jaar"_s, 2023).waarGelijkAan(u"actief"_s, true);
        } else if (soort == u"in"_s) {
            vraag = lessen.waarIn(u"ins"_s, {u"i2"_s, u"i7"_s, u"i9"_s});
        } else if (soort == u"niets"_s) {
            vraag = lessen.waarGelijkAan(u"jaar"_s, 1999);
        }
        QCOMPARE(ids(wacht(vraag.haalOp())), verwacht);
        QCOMPARE(ids(wacht(vraag.haalOp(Bron::cache))), verwacht);
        QCOMPARE(wacht(vraag.tel()), qint64(verwacht.size()));
    }

    // A membership filter takes 30 values, no more, and finds each of them.
    void lidVanMetDertigWaarden() {
        auto batch = m_db->batch();
        QCborArray gezocht;
        for (int i = 0; i < 60; ++i) {
            batch.zet(m_db->document(eigen(u"lessen/L%1"_s.arg(i, 2, 10, QChar(u'0')))),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i)}});
            if (i % 2 == 0) {
                gezocht.append(u"i%1"_s.arg(i));
            }
        }
        batch.verstuur();
        verwerkGebeurtenissen(5);
        const auto lessen = m_db->collectie(eigen(u"lessen"_s));
        QCOMPARE(gezocht.size(), 30);
        const auto resultaat = wacht(lessen.waarIn(u"inschrijvingId"_s, gezocht).haalOp());
        QCOMPARE(resultaat.aantal(), 30);
        for (const auto& d : resultaat.documenten) {
            QVERIFY(gezocht.contains(d.waarde(u"inschrijvingId"_s)));
        }
        gezocht.append(u"i1"_s);
        QVERIFY_THROWS_EXCEPTION(Wolkfout, lessen.waarIn(u"inschrijvingId"_s, gezocht));
        QVERIFY_THROWS_EXCEPTION(Wolkfout, lessen.waarIn(u"inschrijvingId"_s, {}));
    }

    // The first snapshot comes after registration, from the event loop; then one per turn of the loop
    // whose changes touch the result, none for others, none after removal.
    void luisterenNaarZoekvraag() {
        const auto lessen = m_db->collectie(eigen(u"lessen"_s));
        lessen.document(u"L1"_s).zet({{u"jaar"_s, 2023}});
        verwerkGebeurtenissen(5);

        QList<QStringList> gezien;
        bool binnenAanroep = false;
        int fouten = 0;
        auto registratie =
            lessen.waarGelijkAan(u"jaar"_s, 2023)
                .luister([&](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>& f) {
                    QVERIFY(!binnenAanroep);
                    if (f) {
                        ++fouten;
                        return;
                    }
                    QVERIFY(!r->metagegevens.uitCache);
                    QVERIFY(!r->metagegevens.heeftOpenstaandeWijzigingen);
                    gezien.append(ids(*r));
                });
        QVERIFY(gezien.isEmpty());
        // After the field's index is built on the database's thread.
        QTRY_COMPARE(gezien, (QList<QStringList>{{u"L1"_s}}));

        binnenAanroep = true;
        lessen.document(u"L2"_s).zet({{u"jaar"_s, 2023}});
        binnenAanroep = false;
        verwerkGebeurtenissen(5);
        lessen.document(u"L9"_s).zet({{u"jaar"_s, 2024}}); // not in the result
        verwerkGebeurtenissen(5);
        lessen.document(u"L1"_s).zetSamen({{u"jaar"_s, 2024}});    // leaves the result
        lessen.document(u"L2"_s).zetSamen({{u"titel"_s, u"x"_s}}); // changes inside it
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien, (QList<QStringList>{{u"L1"_s}, {u"L1"_s, u"L2"_s}, {u"L2"_s}}));

        registratie.verwijder();
        lessen.document(u"L3"_s).zet({{u"jaar"_s, 2023}});
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien.size(), 3);
        QCOMPARE(fouten, 0);
    }

    // While deliveries are held, writes over several turns of the loop reach a listener once, at the
    // outermost release, as the newest state; what is written after it goes as ever.
    void vastgehoudenAfleveringKomtEenmaal() {
        const auto werken = m_db->collectie(eigen(u"werken"_s));
        QList<QStringList> gezien;
        auto registratie =
            werken.luister([&](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>&) {
                if (r)
                    gezien.append(ids(*r));
            });
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien.size(), 1);
        m_db->houdAfleveringenVast();
        m_db->houdAfleveringenVast();
        for (const QString& id : {u"W0"_s, u"W1"_s, u"W2"_s}) {
            QVERIFY(!schrijfEnWacht([&](Voltooiing v) { werken.document(id).zet({{u"titel"_s, id}}, v); }));
            verwerkGebeurtenissen(5);
        }
        m_db->laatAfleveringenGaan();
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien.size(), 1);
        m_db->laatAfleveringenGaan();
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien, (QList<QStringList>{{}, {u"W0"_s, u"W1"_s, u"W2"_s}}));
        werken.document(u"W3"_s).zet({{u"titel"_s, u"W3"_s}});
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien.size(), 3);
        registratie.verwijder();
    }

    // A snapshot is never older than the data when it arrives: writes made before it is delivered,
    // to its own collection or another, are all in it, and a write kept waiting behind another
    // collection's is not delivered after it without the later one.
    void momentopnameLooptNietAchter_data() {
        QTest::addColumn<QStringList>("schrijfwijze");
        // "A": a work in the followed collection, "B": a job in another one, "-": a turn of the loop.
        QTest::newRow("twee werken") << QStringList{u"A"_s, u"A"_s};
        QTest::newRow("werk, opdracht, werk") << QStringList{u"A"_s, u"B"_s, u"A"_s};
        QTest::newRow("werk, lus, opdracht, werk") << QStringList{u"A"_s, u"-"_s, u"B"_s, u"A"_s};
        QTest::newRow("opdracht, werken") << QStringList{u"B"_s, u"A"_s, u"A"_s, u"A"_s};
    }
    void momentopnameLooptNietAchter() {
        QFETCH(QStringList, schrijfwijze);
        const auto werken = m_db->collectie(eigen(u"werken"_s));
        const auto postvak = m_db->collectie(eigen(u"postvak"_s));
        werken.document(u"W0"_s).zet({{u"titel"_s, u"Sonatine"_s}});
        verwerkGebeurtenissen(5);
        QStringList geschreven{u"W0"_s};
        QList<QStringList> gezien;
        auto registratie =
            werken.luister([&](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>&) {
                QVERIFY(r);
                gezien.append(ids(*r));
                QCOMPARE(gezien.last(), geschreven);
            });
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien, QList<QStringList>{geschreven});
        for (const QString& stap : std::as_const(schrijfwijze)) {
            if (stap == u"-"_s) {
                verwerkGebeurtenissen(5);
            } else if (stap == u"A"_s) {
                const QString id = u"W%1"_s.arg(geschreven.size());
                werken.document(id).zet({{u"titel"_s, id}});
                geschreven.append(id);
            } else {
                postvak.document().zet({{u"stand"_s, u"wacht"_s}});
            }
        }
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien.last(), geschreven);
        for (qsizetype i = 1; i < gezien.size(); ++i)
            QVERIFY2(gezien.at(i).size() > gezien.at(i - 1).size(), qPrintable(gezien.at(i).join(u',')));
        registratie.verwijder();
    }

    void luisterenNaarDocument() {
        const auto doc = m_db->document(eigen(u"instellingen/bibliotheek"_s));
        QList<std::optional<QCborMap>> gezien;
        auto registratie =
            doc.luister([&](const std::optional<Documentmomentopname>& s, const std::optional<Wolkfout>&) {
                gezien.append(s->bestaat() ? std::optional(s->gegevens()) : std::nullopt);
            });
        verwerkGebeurtenissen(5);
        doc.zet({{u"a"_s, 1}});
        verwerkGebeurtenissen(5);
        doc.verwijder();
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien, (QList<std::optional<QCborMap>>{std::nullopt, QCborMap{{u"a"_s, 1}}, std::nullopt}));
        registratie.verwijder();
        doc.zet({{u"a"_s, 2}});
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien.size(), 3);
    }

    // A listener that the rules refuse reports the error once and stops.
    void geweigerdeLuisteraarStopt() {
        int fouten = 0;
        int momentopnamen = 0;
        m_db->collectie(u"leerkrachten/iemandAnders/lessen"_s)
            .luister([&](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>& f) {
                if (r) {
                    ++momentopnamen;
                }
                if (f) {
                    QCOMPARE(f->code(), int(Wolkfout::geenToegang));
                    ++fouten;
                }
            });
        verwerkGebeurtenissen(5);
        QCOMPARE(fouten, 1);
        QCOMPARE(momentopnamen, 0);
    }

    // Each account reaches only its own tree, and the shared collections where it is the owner.
    void toegangPerAccount() {
        const QString anna = m_uid;
        const auto eigenLes = m_db->document(eigen(u"lessen/L1"_s));
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { eigenLes.zet({{u"x"_s, 1}}, v); }));
        const auto deling = m_db->document(u"delingen/D1"_s);
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) {
            deling.zet({{u"eigenaarId"_s, anna}, {u"code"_s, u"ABC"_s}}, v);
        }));
        // Writing a shared document in another's name is refused; the message keeps a link's id out.
        const auto linkfout = schrijfEnWacht([&](Voltooiing v) {
            m_db->document(u"deellinks/K1"_s).zet({{u"leerkrachtId"_s, u"iemandAnders"_s}}, v);
        });
        QCOMPARE(linkfout->code(), int(Wolkfout::geenToegang));
        QCOMPARE(linkfout->melding(), u"Geen toegang tot deellinks/\u2026."_s);

        m_aanmelding->meldAf();
        const QString bert = wacht(m_aanmelding->maakAccount(u"bert@voorbeeld.be"_s, u"geheim456"_s)).uid;

        const auto fout = schrijfEnWacht([&](Voltooiing v) { eigenLes.zet({{u"x"_s, 2}}, v); });
        QVERIFY(fout);
        QCOMPARE(fout->code(), int(Wolkfout::geenToegang));
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(eigenLes.haalOp()));
        QVERIFY_THROWS_EXCEPTION(Wolkfout,
                                 wacht(m_db->collectie(u"leerkrachten/"_s + anna + u"/lessen"_s).haalOp()));
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_db->collectie(u"leerkrachten"_s).haalOp()));
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_db->collectie(u"elders"_s).haalOp()));
        QCOMPARE(schrijfEnWacht([&](Voltooiing v) { deling.verwijder(v); })->code(),
                 int(Wolkfout::geenToegang));
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(deling.haalOp()));
        // A query of a shared collection must be limited to the account itself.
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_db->collectie(u"delingen"_s).haalOp()));
        QVERIFY(wacht(m_db->collectie(u"delingen"_s).waarGelijkAan(u"eigenaarId"_s, bert).haalOp()).isLeeg());

        // Only the server makes Bert the receiver, not Anna; then he sees the share.
        m_aanmelding->meldAf();
        wacht(m_aanmelding->meldAan(u"an@voorbeeld.be"_s, u"geheim123"_s));
        QCOMPARE(schrijfEnWacht([&](Voltooiing v) {
                     deling.zetSamen({{u"ontvangerId"_s, bert}}, v);
                 })->code(),
                 int(Wolkfout::geenToegang));
        {
            Documentopslag server(Documentdatabank::accountbestand(m_map->path(), anna),
                                  Documentdatabank::gedeeldbestand(m_map->path()));
            const std::optional<QCborMap> oud = server.lees(u"delingen"_s, u"D1"_s);
            QCborMap nieuw = *oud;
            nieuw.insert(u"ontvangerId"_s, bert);
            server.schrijf(u"delingen"_s, u"D1"_s, oud, nieuw);
        }
        m_aanmelding->meldAf();
        wacht(m_aanmelding->meldAan(u"bert@voorbeeld.be"_s, u"geheim456"_s));
        QCOMPARE(ids(wacht(m_db->collectie(u"delingen"_s).waarGelijkAan(u"ontvangerId"_s, bert).haalOp())),
                 QStringList{u"D1"_s});
        QCOMPARE(wacht(deling.haalOp()).waarde(u"code"_s), QCborValue(u"ABC"_s));

        m_aanmelding->meldAf();
        QCOMPARE(schrijfEnWacht([&](Voltooiing v) { deling.verwijder(v); })->code(),
                 int(Wolkfout::geenToegang));
    }

    void gedeeldeSleutelsBlijvenBuitenMeldingen_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("aan het einde")
            << u"Geen toegang tot deellinks/3F2A-9C."_s << u"Geen toegang tot deellinks/\u2026."_s;
        QTest::newRow("in een volledig pad")
            << u"De clouddatabank weigerde: projects/p/databases/(default)/documents/deellinks/AB-12 bestaat niet"_s
            << u"De clouddatabank weigerde: projects/p/databases/(default)/documents/deellinks/\u2026 bestaat niet"_s;
        QTest::newRow("tussen aanhalingstekens, twee keer")
            << u"\u201Cdeellinks/A\u201D en \"deellinks/B.C\""_s
            << u"\u201Cdeellinks/\u2026\u201D en \"deellinks/\u2026\""_s;
        QTest::newRow("een vraag en een deling")
            << u"lesmomentvragen/9B1D-77 en delingen/X1 bestaan niet"_s
            << u"lesmomentvragen/\u2026 en delingen/\u2026 bestaan niet"_s;
        QTest::newRow("ander pad blijft") << u"leerkrachten/u/lessen/L1"_s << u"leerkrachten/u/lessen/L1"_s;
        QTest::newRow("woord dat zo eindigt") << u"afdelingen/A1"_s << u"afdelingen/A1"_s;
    }
    void gedeeldeSleutelsBlijvenBuitenMeldingen() {
        QFETCH(QString, tekst);
        QFETCH(QString, verwacht);
        QCOMPARE(Documentpad::zonderGedeeldeSleutels(tekst), verwacht);
    }

    void ongeldigPadWordtGeweigerd_data() {
        QTest::addColumn<QString>("pad");
        QTest::newRow("terug naar boven") << u"leerkrachten/../lessen/L1"_s;
        QTest::newRow("huidige map") << u"leerkrachten/./lessen/L1"_s;
        QTest::newRow("leeg deel") << u"leerkrachten//lessen/L1"_s;
        QTest::newRow("schuine streep terug") << u"leerkrachten/a\\b/lessen/L1"_s;
        QTest::newRow("id is ..") << u"leerkrachten/u/lessen/.."_s;
        QTest::newRow("collectie in plaats van document") << u"leerkrachten/u/lessen"_s;
    }

    void ongeldigPadWordtGeweigerd() {
        QFETCH(QString, pad);
        try {
            m_db->document(pad);
            QFAIL("niet geweigerd");
        } catch (const Wolkfout& fout) {
            QCOMPARE(fout.code(), int(Wolkfout::ongeldigArgument));
        }
        QVERIFY_THROWS_EXCEPTION(Wolkfout, m_db->collectie(eigen(u"lessen"_s)).document(u".."_s));
    }

    void automatischeId() {
        const auto lessen = m_db->collectie(eigen(u"lessen"_s));
        const auto a = lessen.voegToe({{u"x"_s, 1}});
        const auto b = lessen.voegToe({{u"x"_s, 2}});
        QCOMPARE(a.documentId().size(), 20);
        QVERIFY(a.documentId() != b.documentId());
        QCOMPARE(a.pad(), eigen(u"lessen/"_s) + a.documentId());
        QCOMPARE(wacht(lessen.tel()), qint64(2));
    }

    // Writes the server has not yet answered are read over the known documents, marked as pending;
    // an acknowledgement makes them known, a refusal takes them back.
    void openstaandeWijzigingen() {
        m_db->document(eigen(u"lessen/L1"_s)).zet({{u"jaar"_s, 2023}, {u"titel"_s, u"oud"_s}});
        verwerkGebeurtenissen(5);
        auto backend = std::make_unique<LateBackend>();
        LateBackend* server = backend.get();
        m_db = std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get(), std::move(backend));
        const auto lessen = m_db->collectie(eigen(u"lessen"_s));

        QList<QPair<QStringList, bool>> gezien;
        lessen.waarGelijkAan(u"jaar"_s, 2023).luister([&](const auto& r, const auto&) {
            gezien.append({ids(*r), r->metagegevens.heeftOpenstaandeWijzigingen});
        });
        QTRY_COMPARE(gezien.size(), 1);

        std::optional<std::optional<Wolkfout>> eerste;
        std::optional<std::optional<Wolkfout>> tweede;
        lessen.document(u"L2"_s).zet({{u"jaar"_s, 2023}, {u"op"_s, Veldwaarde::servertijd()}},
                                     [&](const auto& f) { eerste = f; });
        lessen.document(u"L1"_s).zetSamen({{u"titel"_s, u"nieuw"_s}}, [&](const auto& f) { tweede = f; });
        bool allesVerzonden = false;
        m_db->wachtOpOpenstaandeWijzigingen([&](const auto&) { allesVerzonden = true; });
        verwerkGebeurtenissen(5);

        const auto l2 = wacht(lessen.document(u"L2"_s).haalOp());
        QVERIFY(l2.metagegevens().heeftOpenstaandeWijzigingen);
        QVERIFY(l2.waarde(u"op"_s).isNull()); // the server's time is not known yet
        QCOMPARE(wacht(lessen.document(u"L1"_s).haalOp()).waarde(u"titel"_s), QCborValue(u"nieuw"_s));
        QCOMPARE(wacht(lessen.waarGelijkAan(u"jaar"_s, 2023).tel()), qint64(1)); // the server counts
        QVERIFY(!eerste && !tweede && !allesVerzonden);
        QCOMPARE(server->verstuurd.size(), 2);

        m_db->bevestig(server->verstuurd.at(0), std::nullopt);
        m_db->bevestig(server->verstuurd.at(1), Wolkfout::databank(Wolkfout::geenToegang, u"nee"_s));
        verwerkGebeurtenissen(5);
        QVERIFY(eerste && !*eerste);
        QVERIFY(tweede && *tweede && (*tweede)->code() == Wolkfout::geenToegang);
        QVERIFY(allesVerzonden);
        QVERIFY(wacht(lessen.document(u"L2"_s).haalOp()).waarde(u"op"_s).isDateTime());
        QCOMPARE(wacht(lessen.document(u"L1"_s).haalOp()).waarde(u"titel"_s), QCborValue(u"oud"_s));
        // Both writes were queued in one turn and both answers came in one: one snapshot each.
        QCOMPARE(gezien, (QList<QPair<QStringList, bool>>{
                             {{u"L1"_s}, false}, {{u"L1"_s, u"L2"_s}, true}, {{u"L1"_s, u"L2"_s}, false}}));
    }

    // Each snapshot holds its document as the file stores it and decodes to that document, on every
    // way a result reaches the caller, among ids that UTF-8 and UTF-16 order differently; a damaged
    // row among them is left out and reported once.
    void momentopnameHoudtDeOpgeslagenBytes_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("zoekvraag") << u"zoeken"_s;
        QTest::newRow("luisteraar die zelf leest") << u"luisteren"_s;
        QTest::newRow("luisteraar na dezelfde zoekvraag") << u"zoeken, dan luisteren"_s;
        QTest::newRow("luisteraar na een schrijfactie") << u"luisteren, dan schrijven"_s;
    }
    void momentopnameHoudtDeOpgeslagenBytes() {
        QFETCH(QString, weg);
        const auto lessen = m_db->collectie(eigen(u"lessen"_s));
        QStringList alle;
        for (int i = 0; i < 300; ++i) {
            alle << u"d%1"_s.arg(i, 3, 10, QChar(u'0'));
        }
        alle << u"x\uFFFD"_s << u"x\U00010000"_s << u"kapot"_s;
        for (qsizetype begin = 0; begin < alle.size(); begin += 500) {
            Schrijfbatch batch = m_db->batch();
            for (qsizetype i = begin; i < qMin(alle.size(), begin + 500); ++i) {
                batch.zet(lessen.document(alle.at(i)), {{u"jaar"_s, 2025}, {u"id"_s, alle.at(i)}});
            }
            batch.verstuur();
        }
        verwerkGebeurtenissen(5);
        m_db.reset();
        opBestand(u"UPDATE documenten SET inhoud=?1 WHERE id='kapot'"_s, QByteArray::fromHex("a2646a616172"));
        openDatabank();
        QSignalSpy gemeld(m_db.get(), &Documentdatabank::onleesbaarGevonden);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"[Wolk] beschadigd document overgeslagen: "_s +
                                                      eigen(u"lessen/kapot"_s)));
        const auto vraag = m_db->collectie(eigen(u"lessen"_s)).waarGelijkAan(u"jaar"_s, 2025);

        std::optional<Zoekresultaat> gezien;
        std::optional<Luisterregistratie> registratie;
        const auto luister = [&] {
            registratie = vraag.luister(
                [&](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>&) { gezien = r; });
            QTRY_VERIFY(gezien);
        };
        if (weg == u"zoeken"_s) {
            gezien = wacht(vraag.haalOp());
        } else if (weg == u"luisteren"_s) {
            luister();
        } else if (weg == u"zoeken, dan luisteren"_s) {
            QCOMPARE(wacht(vraag.haalOp()).aantal(), alle.size() - 1);
            gezien.reset();
            luister();
        } else {
            luister();
            gezien.reset();
            const auto nieuw = m_db->collectie(eigen(u"lessen"_s));
            nieuw.document(u"d007"_s).zet(
                {{u"jaar"_s, 2025}, {u"id"_s, u"d007"_s}, {u"titel"_s, u"nieuw"_s}});
            verwerkGebeurtenissen(5);
        }
        QVERIFY(gezien);
        alle.removeLast();
        QCOMPARE(gezien->aantal(), alle.size());
        const QMap<QString, QByteArray> bestand = opgeslagen();
        QSet<QString> ids;
        for (const Documentmomentopname& d : gezien->documenten) {
            ids.insert(d.documentId());
            QCOMPARE(d.inhoud(), bestand.value(d.documentId()));
            QCOMPARE(d.gegevens().value(u"id"_s).toString(), d.documentId());
            QCOMPARE(QCborValue(d.gegevens()).toCbor(), d.inhoud());
        }
        QCOMPARE(ids, QSet<QString>(alle.cbegin(), alle.cend()));
        verwerkGebeurtenissen(5);
        QCOMPARE(gemeld.size(), 1);
    }

    // A listener hears of a write that leaves its documents as they were stored no more, whether the
    // server acknowledged it at once or will later; a real change it hears once.
    void gelijkeBytesGevenGeenNieuweMomentopname_data() {
        QTest::addColumn<bool>("later");
        QTest::newRow("meteen bevestigd") << false;
        QTest::newRow("later bevestigd") << true;
    }
    void gelijkeBytesGevenGeenNieuweMomentopname() {
        QFETCH(bool, later);
        if (later) {
            m_db = std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get(),
                                                      std::make_unique<LateBackend>());
        }
        const auto lessen = m_db->collectie(eigen(u"lessen"_s));
        const QCborMap les{{u"jaar"_s, 2025}, {u"titel"_s, u"Toonladders"_s}};
        lessen.document(u"L1"_s).zet(les);
        QList<QByteArray> gezien;
        auto registratie =
            lessen.luister([&](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>&) {
                QVERIFY(r && r->aantal() == 1);
                gezien.append(r->documenten.first().inhoud());
            });
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien.size(), 1);
        lessen.document(u"L1"_s).zet(les);
        lessen.document(u"L1"_s).zetSamen({{u"titel"_s, u"Toonladders"_s}});
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien.size(), 1);
        lessen.document(u"L1"_s).zetSamen({{u"titel"_s, u"Sonatine"_s}});
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien.size(), 2);
        QCOMPARE(QCborValue::fromCbor(gezien.last()).toMap().value(u"titel"_s).toString(), u"Sonatine"_s);
        registratie.verwijder();
    }

    // Rows whose bytes no longer decode to one whole map, as a disk or a crash can leave them.
    void beschadigdDocument_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray goed =
            QCborValue(QCborMap{{u"jaar"_s, 2025}, {u"titel"_s, u"Toonladders"_s}}).toCbor();
        QByteArray omgezet = goed;
        omgezet[0] = char(omgezet.at(0) ^ 0x01); // a map of three pairs, with two in it
        QTest::newRow("afgesneden") << goed.chopped(4);
        QTest::newRow("bit omgezet") << omgezet;
        QTest::newRow("tekst van 2^63-1 bytes")
            << QByteArray::fromHex("a2646a6161721907e965746974656c7b7fffffffffffffff") + "ab";
        QTest::newRow("open onbepaalde kaart") << QByteArray::fromHex("bf646a6161721907e9");
        QTest::newRow("bytes na het einde") << goed + QByteArray(1, '\0');
        QTest::newRow("geen kaart") << QCborValue(QCborArray{2025, u"Toonladders"_s}).toCbor();
        // "jaar" twice, and "jaar" twice in a map in a list in the row.
        QTest::newRow("dubbele sleutel") << QByteArray::fromHex("a2646a6161721907e9646a6161721907ea");
        QTest::newRow("dubbele sleutel diep")
            << QByteArray::fromHex("a1656c696a737481a2646a61617201646a61617202");
        QTest::newRow("-2^64") << QByteArray::fromHex("a1646a6161723bffffffffffffffff");
        QTest::newRow("-2^64 met tag") << QByteArray::fromHex("a1646a616172c13bffffffffffffffff");
    }

    // Left out of reads, queries and listeners, reported once, and never built on or written over.
    void beschadigdDocument() {
        QFETCH(QByteArray, bytes);
        {
            const auto lessen = m_db->collectie(eigen(u"lessen"_s));
            lessen.document(u"goed"_s).zet({{u"jaar"_s, 2025}});
            lessen.document(u"kapot"_s).zet({{u"jaar"_s, 2025}, {u"titel"_s, u"Toonladders"_s}});
            verwerkGebeurtenissen(5);
        }
        m_db.reset();
        opBestand(u"UPDATE documenten SET inhoud=?1 WHERE id='kapot'"_s, bytes);
        openDatabank();
        QSignalSpy gemeld(m_db.get(), &Documentdatabank::onleesbaarGevonden);
        const auto lessen = m_db->collectie(eigen(u"lessen"_s));
        const auto kapot = lessen.document(u"kapot"_s);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"[Wolk] beschadigd document overgeslagen: "_s +
                                                      eigen(u"lessen/kapot"_s)));

        QCOMPARE(ids(wacht(lessen.haalOp())), QStringList{u"goed"_s});
        QCOMPARE(ids(wacht(lessen.waarGelijkAan(u"jaar"_s, 2025).haalOp())), QStringList{u"goed"_s});
        QCOMPARE(foutcode(kapot.haalOp(), Wolkfout::databankdomein()), int(Wolkfout::dataverlies));

        QList<QStringList> gezien;
        std::optional<Wolkfout> documentfout;
        auto zoekregistratie =
            lessen.waarGelijkAan(u"jaar"_s, 2025)
                .luister([&](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>&) {
                    if (r) {
                        gezien.append(ids(*r));
                    }
                });
        auto documentregistratie = kapot.luister(
            [&](const std::optional<Documentmomentopname>& s, const std::optional<Wolkfout>& f) {
                QVERIFY(!s);
                documentfout = f;
            });
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien, QList<QStringList>{{u"goed"_s}});
        QVERIFY(documentfout && documentfout->code() == Wolkfout::dataverlies);

        const auto samenvoegen = schrijfEnWacht([&](Voltooiing v) {
            kapot.zetSamen({{u"titel"_s, u"x"_s}}, v);
        });
        QVERIFY(samenvoegen && samenvoegen->code() == Wolkfout::dataverlies);
        const auto zetten = schrijfEnWacht([&](Voltooiing v) { kapot.zet({{u"jaar"_s, 2025}}, v); });
        QVERIFY(zetten && zetten->code() == Wolkfout::dataverlies);
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) {
            lessen.document(u"nieuw"_s).zet({{u"jaar"_s, 2025}}, v);
        }));
        verwerkGebeurtenissen(5);
        QCOMPARE(gezien, (QList<QStringList>{{u"goed"_s}, {u"goed"_s, u"nieuw"_s}}));
        QCOMPARE(gemeld, QList<QList<QVariant>>{{eigen(u"lessen/kapot"_s)}});
        m_db.reset();
        QCOMPARE(opBestand(u"SELECT inhoud FROM documenten WHERE id='kapot'"_s), bytes);
    }

    void beschadigdeWachtendeWijziging_data() {
        QTest::addColumn<QString>("schade");
        QTest::newRow("afgesneden") << u"afgesneden"_s;
        QTest::newRow("onbekende soort") << u"onbekende soort"_s;
        QTest::newRow("onvolledige wijziging") << u"onvolledig"_s;
        QTest::newRow("geen lijst") << u"geen lijst"_s;
    }

    // A queued batch that does not decode whole is neither sent nor applied in part, and stays queued.
    void beschadigdeWachtendeWijziging() {
        QFETCH(QString, schade);
        const auto mutatie = [&](const QString& soort, const QString& id) {
            return QCborMap{{u"soort"_s, soort},
                            {u"collectie"_s, eigen(u"lessen"_s)},
                            {u"id"_s, id},
                            {u"gegevens"_s, QCborMap{{u"jaar"_s, 2025}}}};
        };
        const QCborMap eerste = mutatie(u"zet"_s, u"A"_s);
        QCborMap tweede = mutatie(u"zetSamen"_s, u"B"_s);
        QByteArray bytes;
        if (schade == u"afgesneden"_s) {
            bytes = QCborValue(QCborArray{eerste, tweede}).toCbor().chopped(5);
        } else if (schade == u"geen lijst"_s) {
            bytes = QCborValue(eerste).toCbor();
        } else {
            if (schade == u"onbekende soort"_s) {
                tweede.insert(u"soort"_s, u"zetSamenX"_s);
            } else {
                tweede.remove(u"gegevens"_s);
            }
            bytes = QCborValue(QCborArray{eerste, tweede}).toCbor();
        }
        wacht(m_db->collectie(eigen(u"lessen"_s)).haalOp()); // makes the file
        m_db.reset();
        opBestand(u"INSERT INTO wachtrij(nummer, batch) VALUES(7, ?1)"_s, bytes);
        const char* melding = "[Wolk] wachtende wijziging 7 is beschadigd en wordt niet verstuurd";

        auto backend = std::make_unique<LateBackend>();
        LateBackend* server = backend.get();
        m_db = std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get(), std::move(backend));
        QTest::ignoreMessage(QtWarningMsg, melding);
        QVERIFY(ids(wacht(m_db->collectie(eigen(u"lessen"_s)).haalOp())).isEmpty());
        QVERIFY(server->verstuurd.isEmpty());

        openDatabank();
        QTest::ignoreMessage(QtWarningMsg, melding);
        QVERIFY(ids(wacht(m_db->collectie(eigen(u"lessen"_s)).haalOp())).isEmpty());
        m_db.reset();
        QCOMPARE(opBestand(u"SELECT batch FROM wachtrij WHERE nummer=7"_s), bytes);
    }

    // Ending the database stops its listeners; clearing persistence keeps the embedded data, which
    // are the only copy.
    void beeindigenEnWissen() {
        m_db->document(eigen(u"lessen/L1"_s)).zet({{u"x"_s, 1}});
        int momentopnamen = 0;
        m_db->collectie(eigen(u"lessen"_s)).luister([&](auto&&, auto&&) { ++momentopnamen; });
        verwerkGebeurtenissen(5);
        QCOMPARE(momentopnamen, 1);

        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_db->wisPersistentie(m_uid)));
        wacht(m_db->beeindig());
        wacht(m_db->wisPersistentie(m_uid));
        verwerkGebeurtenissen(5);
        QCOMPARE(momentopnamen, 1);
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_db->document(eigen(u"lessen/L1"_s)).haalOp()));

        openDatabank();
        QVERIFY(wacht(m_db->document(eigen(u"lessen/L1"_s)).haalOp()).bestaat());
        bool klaar = false;
        m_db->wachtOpOpenstaandeWijzigingen([&](const std::optional<Wolkfout>& f) { klaar = !f; });
        QTRY_VERIFY(klaar);
    }

    // The first query on a field no index holds yet reads every document of the collection for it; the
    // asking thread (the window's) waits for that in its event loop, not in SQLite. Shown with the
    // write lock the index needs held by another connection until a timer of this thread lets go of
    // it: a build on this thread would wait out SQLite's five seconds and fail. Also when the index of
    // an older layout, with an entry that no longer holds, was dropped at the opening. The index is
    // kept: a second process answers while the lock is held again, which a rebuild would wait for.
    void eersteZoekvraagWachtBuitenDeDraad_data() {
        QTest::addColumn<bool>("ouderIndex");
        QTest::newRow("nieuwe opslag") << false;
        QTest::newRow("index van een oudere vorm") << true;
    }

    void eersteZoekvraagWachtBuitenDeDraad() {
        QFETCH(bool, ouderIndex);
        const QString lessenpad = u"lessen"_s;
        const QStringList verwacht{u"L003"_s, u"L007"_s, u"L053"_s, u"L057"_s, u"L103"_s, u"L107"_s};
        const auto vraagVan = [&](Documentdatabank& db, const QString& uid) {
            return db.collectie(u"leerkrachten/"_s + uid + u'/' + lessenpad)
                .waarIn(u"inschrijvingId"_s, {u"i3"_s, u"i7"_s});
        };
        if (const QString kindmap = qEnvironmentVariable(indexkind); !kindmap.isEmpty()) {
            Aanmeldclient aanmelding(kindmap, 1000);
            Documentdatabank db(kindmap, &aanmelding);
            QCOMPARE(ids(wacht(vraagVan(db, aanmelding.huidigeUid()).haalOp())), verwacht);
            return;
        }
        auto batch = m_db->batch();
        for (int i = 0; i < 150; ++i) {
            batch.zet(m_db->document(eigen(u"lessen/L%1"_s.arg(i, 3, 10, QChar(u'0')))),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i % 50)}});
        }
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { batch.verstuur(std::move(v)); }));
        const QString bestand = Documentdatabank::accountbestand(m_map->path(), m_uid);
        if (ouderIndex) {
            m_db.reset();
            const QString soort = QString::number(Zoekfilter::sleutel(QCborValue(u"i3"_s)).soort);
            for (const QString& sql :
                 {u"DROP TABLE indexen"_s, u"PRAGMA user_version=0"_s,
                  u"INSERT INTO velden VALUES('%1','inschrijvingId',%2,'i3','L000')"_s.arg(eigen(lessenpad),
                                                                                           soort),
                  u"INSERT INTO velden VALUES('%1','inschrijvingId',%2,'i7','L001')"_s.arg(eigen(lessenpad),
                                                                                           soort)}) {
                opBestand(sql);
            }
            openDatabank();
        }
        // Open, the older index dropped.
        QVERIFY(wacht(m_db->document(eigen(u"lessen/L000"_s)).haalOp()).bestaat());

        sqlite3* ander = nullptr;
        QCOMPARE(sqlite3_open(bestand.toUtf8().constData(), &ander), SQLITE_OK);
        const auto sluit = qScopeGuard([&] { sqlite3_close(ander); });
        QCOMPARE(sqlite3_exec(ander, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        bool losgelaten = false;
        const QObject tijdgever;
        QTimer::singleShot(300, &tijdgever, [&] {
            losgelaten = sqlite3_exec(ander, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        });
        QCOMPARE(ids(wacht(vraagVan(*m_db, m_uid).haalOp())), verwacht);
        QVERIFY(losgelaten);
        QCOMPARE(wacht(vraagVan(*m_db, m_uid).tel()), qint64(verwacht.size()));
        m_db.reset();

        QCOMPARE(sqlite3_exec(ander, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        QProcess kind;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QString::fromLatin1(indexkind), m_map->path());
        kind.setProcessEnvironment(omgeving);
        kind.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList argumenten;
        // A program of several tests runs each under its class's name, given as its first argument.
        if (QCoreApplication::applicationName() !=
            QFileInfo(QCoreApplication::applicationFilePath()).fileName()) {
            argumenten.append(QCoreApplication::applicationName());
        }
        argumenten << u"eersteZoekvraagWachtBuitenDeDraad:"_s + QString::fromUtf8(QTest::currentDataTag());
        kind.start(QCoreApplication::applicationFilePath(), argumenten);
        QVERIFY(kind.waitForFinished(60000));
        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), 0);
        sqlite3_exec(ander, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    // The first query's index is built in steps of a few documents: the notes written from this
    // thread meanwhile are stored between them, the thread never stands still for long, and the
    // index the query then uses holds what they wrote.
    void schrijvenTijdensDeEersteZoekvraag() {
        auto batch = m_db->batch();
        QHash<QString, QString> inschrijving;
        for (int i = 0; i < 150; ++i) {
            const QString id = u"L%1"_s.arg(i, 3, 10, QChar(u'0'));
            inschrijving.insert(id, u"i%1"_s.arg(i % 10));
            batch.zet(m_db->document(eigen(u"lessen/"_s + id)),
                      {{u"inschrijvingId"_s, inschrijving.value(id)}});
        }
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { batch.verstuur(std::move(v)); }));
        Documentopslag::zetIndexstap(1);
        const auto herstel = qScopeGuard([] { Documentopslag::zetIndexstap(0); });
        const Zoekvraag vraag =
            m_db->collectie(eigen(u"lessen"_s)).waarGelijkAan(u"inschrijvingId"_s, u"i3"_s);
        bool klaar = false;
        int tussendoor = 0;
        int fouten = 0;
        int geschreven = 0;
        const Stiltemeter stilte;
        QTimer schrijver;
        schrijver.callOnTimeout([&] {
            const QString id = u"L%1"_s.arg(geschreven++ % 150, 3, 10, QChar(u'0'));
            inschrijving.insert(id, u"i3"_s);
            m_db->document(eigen(u"lessen/"_s + id))
                .zet({{u"inschrijvingId"_s, u"i3"_s}, {u"notitie"_s, u"x"_s}},
                     [&](const std::optional<Wolkfout>& f) {
                         fouten += f ? 1 : 0;
                         tussendoor += klaar ? 0 : 1;
                     });
        });
        schrijver.start(10);
        QElapsedTimer bouw;
        bouw.start();
        const Zoekresultaat eerste = wacht(vraag.haalOp());
        const qint64 bouwduur = bouw.elapsed();
        klaar = true;
        schrijver.stop();
        verwerkGebeurtenissen();
        QCOMPARE(fouten, 0);
        QVERIFY2(tussendoor >= 5, qPrintable(QString::number(tussendoor)));
        // On a busy machine a note's own sync to disk may hold the thread longer; never for the build.
        QVERIFY2(stilte.langste() < 100 || stilte.langste() * 3 < bouwduur,
                 qPrintable(u"%1 ms van %2 ms"_s.arg(stilte.langste()).arg(bouwduur)));
        QVERIFY(!eerste.documenten.isEmpty());
        QStringList verwacht;
        for (auto it = inschrijving.cbegin(); it != inschrijving.cend(); ++it) {
            if (it.value() == u"i3"_s) {
                verwacht.append(it.key());
            }
        }
        std::sort(verwacht.begin(), verwacht.end());
        QCOMPARE(ids(wacht(vraag.haalOp())), verwacht);
    }

    // On a disk whose every sync is slow, a write of the window that meets the first query's index build
    // waits for one commit of it at most beside its own, counted in the sync layer: one that comes as a
    // commit of the build syncs waits for that one; one that comes in the middle of a step ends it, and
    // the step rolls back unwritten or commits a small one; no step begins while it waits. The build
    // syncs the account's file alone (no super-journal), and no note is set aside.
    void eenSchrijverWachtHoogstensEenCommitVanDeBouw() {
        schrijfLessenErnaast(100000);
        Bouwteller teller;
        teller.installeer(50);
        const auto opruimen = qScopeGuard([&] {
            m_db.reset();
            Bestandslaag::verwijder();
        });
        openDatabank();
        int nummer = 0;
        int fouten = 0;
        struct Notitie {
            bool middenInStap = false;
            int geeindigd = 0; // the build's commits that ended while it waited
            qint64 bytes = 0;  // the most one of those wrote that began while it waited
        };
        QList<Notitie> notities;
        const auto schrijf = [&](bool middenInStap) {
            const int gestart = teller.gestart();
            const int voor = teller.geeindigd();
            m_db->document(eigen(u"notities/n%1"_s.arg(++nummer)))
                .zet({{u"tekst"_s, u"x"_s}}, [&](const std::optional<Wolkfout>& f) { fouten += f ? 1 : 0; });
            const std::lock_guard l(teller.slot);
            Notitie n{middenInStap, int(teller.commits.size()) - voor, 0};
            // Those begun before it came are the first ones of the range.
            for (qsizetype i = voor + std::max(0, gestart - voor); i < teller.commits.size(); ++i) {
                n.bytes = std::max(n.bytes, teller.commits.at(i));
            }
            notities.append(n);
        };

        // In turns as a commit of the build begins to sync, and a tenth of a second into the step after.
        int gezien = 0;
        bool klaar = false;
        bool gepland = false;
        QTimer schrijver;
        schrijver.callOnTimeout([&] {
            if (klaar || gepland || notities.size() >= 8 || teller.gestart() <= gezien) {
                return;
            }
            schrijf(false);
            gezien = teller.gestart();
            gepland = true;
            QTimer::singleShot(100, [&] {
                if (!klaar) {
                    schrijf(true);
                }
                gepland = false;
            });
        });
        schrijver.start(1);
        const Zoekresultaat eerste = wacht(
            m_db->collectie(eigen(u"lessen"_s)).waarGelijkAan(u"inschrijvingId"_s, u"i0003"_s).haalOp());
        klaar = true;
        schrijver.stop();
        verwerkGebeurtenissen();
        QCOMPARE(eerste.documenten.size(), 33);
        QCOMPARE(fouten, 0);
        const std::lock_guard l(teller.slot);
        QStringList waarden;
        for (const Notitie& n : std::as_const(notities)) {
            waarden.append(
                u"%1%2 (%3 B)"_s.arg(n.middenInStap ? u"midden "_s : u""_s).arg(n.geeindigd).arg(n.bytes));
        }
        const QString uitleg = u"commits per notitie: %1; %2 commits, %3 teruggedraaid"_s.arg(
            waarden.join(u", "_s), QString::number(teller.commits.size()),
            QString::number(teller.teruggedraaid));
        QVERIFY2(notities.size() >= 4, qPrintable(uitleg));
        for (const Notitie& n : std::as_const(notities)) {
            QVERIFY2(n.geeindigd <= 1, qPrintable(uitleg));
            // A step the note ended wrote about a megabyte at most, as a plain commit costs beside its syncs.
            QVERIFY2(n.bytes <= 2 << 20, qPrintable(uitleg));
        }
        QCOMPARE(teller.superjournalen, 0);
        QCOMPARE(teller.apartgezet, 0);
    }

    // The fields named ahead are built in the background from the moment the window opens, and the
    // teacher writes now and then: a write that comes just as a step of that build commits waits for
    // that commit, which wrote about a megabyte at most (a larger one would hold the window for all of
    // it), and for no other. Written a good while apart, so that the steps could have grown between.
    void eenSchrijverTijdensDeBouwOpDeAchtergrond() {
        schrijfLessenErnaast(100000);
        Bouwteller teller;
        teller.installeer(20);
        const auto opruimen = qScopeGuard([&] {
            m_db.reset();
            Bestandslaag::verwijder();
        });
        openDatabank();
        m_db->indexeerVooraf(eigen(u"lessen"_s), {u"inschrijvingId"_s});
        // The window's first read opens the store, and the build begins.
        QVERIFY(wacht(m_db->document(eigen(u"lessen/A"_s)).haalOp()).bestaat());
        int nummer = 0;
        int fouten = 0;
        QStringList notities; // the build's commits each waited for, with their bytes
        bool teGroot = false;
        QElapsedTimer sinds;
        sinds.start();
        int gezien = 0;
        QTimer schrijver;
        schrijver.callOnTimeout([&] {
            // As a commit of the build begins to sync.
            const int begonnen = std::exchange(gezien, teller.gestart());
            if (notities.size() >= 5 || sinds.elapsed() < 300 || gezien <= begonnen) {
                return;
            }
            const int voor = teller.geeindigd();
            m_db->document(eigen(u"notities/n%1"_s.arg(++nummer)))
                .zet({{u"tekst"_s, u"x"_s}}, [&](const std::optional<Wolkfout>& f) { fouten += f ? 1 : 0; });
            const std::lock_guard l(teller.slot);
            QStringList bytes;
            for (qsizetype i = voor; i < teller.commits.size(); ++i) {
                bytes.append(QString::number(teller.commits.at(i)));
                teGroot = teGroot || teller.commits.at(i) > 2 << 20;
            }
            teGroot = teGroot || bytes.size() > 1;
            notities.append(bytes.join(u", "_s));
            sinds.start();
        });
        schrijver.start(1);
        // Until the build is done, if that comes first.
        QTRY_VERIFY_WITH_TIMEOUT(notities.size() >= 5 || sinds.elapsed() > 5000, 60000);
        schrijver.stop();
        const Zoekresultaat lessen = wacht(
            m_db->collectie(eigen(u"lessen"_s)).waarGelijkAan(u"inschrijvingId"_s, u"i0003"_s).haalOp());
        QCOMPARE(lessen.documenten.size(), 33);
        QCOMPARE(fouten, 0);
        QVERIFY2(!teGroot, qPrintable(notities.join(u"; "_s)));
        QVERIFY2(notities.size() >= 3, qPrintable(notities.join(u"; "_s)));
        QCOMPARE(teller.apartgezet, 0);
    }

    // A build of 150,000 lessons whose entries land all over the index, on a disk with slow syncs, takes
    // few commits: its steps end by their time, or by the page cache, not after a megabyte of pages.
    void eenGroteBouwCommitWeinig() {
        schrijfLessenErnaast(150000);
        Bouwteller teller;
        teller.installeer(20);
        const auto opruimen = qScopeGuard([&] {
            m_db.reset();
            Bestandslaag::verwijder();
        });
        openDatabank();
        const Zoekresultaat eerste = wacht(
            m_db->collectie(eigen(u"lessen"_s)).waarGelijkAan(u"inschrijvingId"_s, u"i0003"_s).haalOp());
        QCOMPARE(eerste.documenten.size(), 50);
        const std::lock_guard l(teller.slot);
        // A quarter of a second each, on a machine three times slower than a quiet one: some 25.
        QVERIFY2(teller.commits.size() <= 40, qPrintable(QString::number(teller.commits.size())));
        QCOMPARE(teller.teruggedraaid, 0);
        QCOMPARE(teller.superjournalen, 0);
    }
    // A build ends its step for a write of the window that waits for the lock, within the step, and the
    // sync of the commit that ends it does not count against that write's short wait for another
    // program: on a disk however slow no write is set aside for the program's own build, and the index
    // holds the write once complete.
    void eenIndexbouwGeeftHetSlotAanDeSchrijver_data() {
        QTest::addColumn<int>("syncMs");
        QTest::addColumn<bool>("lezerBijCommit");
        QTest::newRow("gewone schijf") << 0 << false;
        QTest::newRow("trage schijf") << 30 << false;
        // A read lock of a moment (our own writer's try does the same) as the build commits: the build
        // still holds the writer up, so the writer's short wait does not start.
        QTest::newRow("lezer bij de commit") << 30 << true;
    }
    void eenIndexbouwGeeftHetSlotAanDeSchrijver() {
        QFETCH(int, syncMs);
        QFETCH(bool, lezerBijCommit);
        auto batch = m_db->batch();
        QStringList verwacht;
        // Each lesson about a page, so that the build reads the file all through its first step.
        const QString tekst(3000, u'x');
        for (int i = 0; i < 300; ++i) {
            const QString id = u"L%1"_s.arg(i, 3, 10, QChar(u'0'));
            batch.zet(m_db->document(eigen(u"lessen/"_s + id)),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i % 10)}, {u"tekst"_s, tekst}});
            if (i % 10 == 3) {
                verwacht.append(id);
            }
        }
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { batch.verstuur(std::move(v)); }));
        m_db.reset();

        // The build is caught halfway through a step until the window's write waits for the lock, and
        // held before its next step until the test has looked.
        std::mutex slot;
        std::condition_variable signaal;
        int gelezen = 0;
        bool halverwege = false;
        bool schrijverWacht = false;
        bool overgedragen = false;
        bool verder = false;
        const QThread* venster = QThread::currentThread();
        Bestandslaag::Haken& haken = Bestandslaag::haken();
        // The reader bypasses the layer: its locks take no hooks.
        bool lezerGestart = false;
        bool lezerHoudt = false;
        bool commitWachtte = false;
        std::thread lezer;
        const QByteArray bestand = (m_map->path() + u"/databank/accounts/"_s + m_uid + u".sqlite"_s).toUtf8();
        const auto lees = [&] {
            sqlite3* db = nullptr;
            sqlite3_open_v2(bestand.constData(), &db, SQLITE_OPEN_READONLY, "unix");
            sqlite3_exec(db, "BEGIN; SELECT count(*) FROM documenten;", nullptr, nullptr, nullptr);
            std::unique_lock l(slot);
            lezerHoudt = true;
            signaal.notify_all();
            signaal.wait_for(l, std::chrono::seconds(10), [&] { return commitWachtte; });
            l.unlock();
            QThread::msleep(3);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        };
        haken.voorSync = [syncMs](const QString&) { QThread::msleep(syncMs); };
        haken.voorLezen = [&] {
            if (QThread::currentThread() == venster) {
                return;
            }
            std::unique_lock l(slot);
            if (++gelezen == 100) {
                halverwege = true;
                signaal.wait_for(l, std::chrono::seconds(10), [&] { return schrijverWacht; });
            }
        };
        haken.naVergrendeling = [&](int niveau, int rc) {
            if (QThread::currentThread() == venster && niveau == SQLITE_LOCK_RESERVED && rc == SQLITE_BUSY) {
                const std::lock_guard l(slot);
                schrijverWacht = halverwege;
                signaal.notify_all();
            } else if (QThread::currentThread() != venster && niveau == SQLITE_LOCK_EXCLUSIVE &&
                       rc == SQLITE_BUSY) {
                const std::lock_guard l(slot);
                commitWachtte = true;
                signaal.notify_all();
            }
        };
        haken.voorVergrendeling = [&](int niveau) {
            if (QThread::currentThread() == venster) {
                return;
            }
            std::unique_lock l(slot);
            if (niveau == SQLITE_LOCK_EXCLUSIVE && lezerBijCommit && schrijverWacht && !lezerGestart) {
                lezerGestart = true;
                lezer = std::thread(lees);
                signaal.wait_for(l, std::chrono::seconds(10), [&] { return lezerHoudt; });
                return;
            }
            if (niveau != SQLITE_LOCK_SHARED) {
                return;
            }
            if (schrijverWacht) {
                overgedragen = true;
                signaal.wait_for(l, std::chrono::seconds(10), [&] { return verder; });
            }
        };
        const auto bij = [&](const bool& stand) {
            const std::lock_guard l(slot);
            return stand;
        };
        Bestandslaag::installeer();
        const auto opruimen = qScopeGuard([&] {
            {
                const std::lock_guard l(slot);
                verder = true;
                commitWachtte = true;
                signaal.notify_all();
            }
            if (lezer.joinable()) {
                lezer.join();
            }
            m_db.reset();
            Bestandslaag::verwijder();
        });
        openDatabank();
        const auto les = m_db->document(eigen(u"lessen/L999"_s));
        QVERIFY(!wacht(les.haalOp()).bestaat());
        m_db->indexeerVooraf(eigen(u"lessen"_s), {u"inschrijvingId"_s});
        QTRY_VERIFY_WITH_TIMEOUT(bij(halverwege), 20000);

        std::optional<std::optional<Wolkfout>> voltooid;
        les.zet({{u"inschrijvingId"_s, u"i3"_s}}, [&](const std::optional<Wolkfout>& f) { voltooid = f; });
        // Read before the event loop could try a write set aside again.
        QVERIFY(!wacht(les.haalOp()).metagegevens().heeftOpenstaandeWijzigingen);
        QVERIFY(bij(schrijverWacht));
        QTRY_VERIFY(bij(overgedragen));
        // The reader's row did wait at the commit (the others may too, for the writer's own try).
        QVERIFY(!lezerBijCommit || bij(commitWachtte));
        const QByteArray tot = opBestand(u"SELECT tot FROM indexbouw WHERE veld='inschrijvingId'"_s);
        QVERIFY2(!tot.isEmpty() && tot < "L299", tot.constData());
        QTRY_VERIFY(voltooid.has_value());
        QVERIFY(!*voltooid);
        {
            const std::lock_guard l(slot);
            verder = true;
            signaal.notify_all();
        }
        QTRY_COMPARE(opBestand(u"SELECT count(*) FROM indexen WHERE veld='inschrijvingId'"_s),
                     QByteArray("1"));
        verwacht.append(u"L999"_s);
        QCOMPARE(
            ids(wacht(
                m_db->collectie(eigen(u"lessen"_s)).waarGelijkAan(u"inschrijvingId"_s, u"i3"_s).haalOp())),
            verwacht);
    }

    // The background builds the named fields in the order they were named (the first screens' first),
    // a collection at a time.
    void genoemdeVeldenInDeGenoemdeVolgorde() {
        auto batch = m_db->batch();
        for (int i = 0; i < 20; ++i) {
            batch.zet(m_db->document(eigen(u"lessen/L%1"_s.arg(i))),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i)}});
            batch.zet(m_db->document(eigen(u"repertoire/R%1"_s.arg(i))),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i)}});
        }
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { batch.verstuur(std::move(v)); }));
        m_db.reset();

        // The second build is held at its start until the test has looked.
        std::mutex slot;
        std::condition_variable signaal;
        int geopend = 0;
        bool verder = false;
        const QThread* venster = QThread::currentThread();
        const QString bestand = Documentdatabank::accountbestand(m_map->path(), m_uid);
        Bestandslaag::haken().voorOpenen = [&](const QString& pad) {
            if (QThread::currentThread() == venster || pad != bestand) {
                return;
            }
            std::unique_lock l(slot);
            if (++geopend == 2) {
                signaal.wait_for(l, std::chrono::seconds(10), [&] { return verder; });
            }
        };
        Bestandslaag::installeer();
        const auto opruimen = qScopeGuard([&] {
            {
                const std::lock_guard l(slot);
                verder = true;
                signaal.notify_all();
            }
            m_db.reset();
            Bestandslaag::verwijder();
        });
        openDatabank();
        m_db->indexeerVooraf(eigen(u"repertoire"_s), {u"inschrijvingId"_s});
        m_db->indexeerVooraf(eigen(u"lessen"_s), {u"inschrijvingId"_s});
        QVERIFY(wacht(m_db->document(eigen(u"lessen/L0"_s)).haalOp()).bestaat());
        QTRY_COMPARE(([&] {
                         const std::lock_guard l(slot);
                         return geopend;
                     }()),
                     2);
        QCOMPARE(opBestand(u"SELECT group_concat(collectie) FROM indexen"_s),
                 eigen(u"repertoire"_s).toUtf8());
        {
            const std::lock_guard l(slot);
            verder = true;
            signaal.notify_all();
        }
        QTRY_COMPARE(opBestand(u"SELECT count(*) FROM indexen"_s), QByteArray("2"));
    }

    // A query on a field without index does not wait for the background's build of another
    // collection: that one stops within its step, the query's build goes first, and the background's
    // goes on from where it stopped.
    void eenVraagGaatVoorDeAchtergrondbouw() {
        auto batch = m_db->batch();
        QStringList lessen;
        QStringList items;
        const QString tekst(3000, u'x');
        for (int i = 0; i < 300; ++i) {
            const QString id = u"L%1"_s.arg(i, 3, 10, QChar(u'0'));
            batch.zet(m_db->document(eigen(u"lessen/"_s + id)),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i % 10)}, {u"tekst"_s, tekst}});
            lessen.append(i % 10 == 3 ? id : QString());
        }
        for (int i = 0; i < 20; ++i) {
            const QString id = u"R%1"_s.arg(i, 2, 10, QChar(u'0'));
            batch.zet(m_db->document(eigen(u"repertoire/"_s + id)),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i % 10)}});
            items.append(i % 10 == 3 ? id : QString());
        }
        lessen.removeAll(QString());
        items.removeAll(QString());
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { batch.verstuur(std::move(v)); }));
        m_db.reset();

        // The background's build is caught halfway until the query is asked, and its next build held
        // at its start, after the query's, until the test has looked.
        std::mutex slot;
        std::condition_variable signaal;
        int gelezen = 0;
        int geopend = 0;
        bool halverwege = false;
        bool gevraagd = false;
        bool verder = false;
        const QThread* venster = QThread::currentThread();
        const QString bestand = Documentdatabank::accountbestand(m_map->path(), m_uid);
        Bestandslaag::Haken& haken = Bestandslaag::haken();
        haken.voorLezen = [&] {
            if (QThread::currentThread() == venster) {
                return;
            }
            std::unique_lock l(slot);
            if (++gelezen == 100) {
                halverwege = true;
                signaal.wait_for(l, std::chrono::seconds(10), [&] { return gevraagd; });
            }
        };
        haken.voorOpenen = [&](const QString& pad) {
            if (QThread::currentThread() == venster || pad != bestand) {
                return;
            }
            std::unique_lock l(slot);
            if (++geopend == 3) {
                signaal.wait_for(l, std::chrono::seconds(10), [&] { return verder; });
            }
        };
        const auto bij = [&](const auto& stand) {
            const std::lock_guard l(slot);
            return stand;
        };
        Bestandslaag::installeer();
        const auto opruimen = qScopeGuard([&] {
            {
                const std::lock_guard l(slot);
                gevraagd = verder = true;
                signaal.notify_all();
            }
            m_db.reset();
            Bestandslaag::verwijder();
        });
        openDatabank();
        QVERIFY(wacht(m_db->document(eigen(u"lessen/L000"_s)).haalOp()).bestaat());
        m_db->indexeerVooraf(eigen(u"lessen"_s), {u"inschrijvingId"_s});
        QTRY_VERIFY_WITH_TIMEOUT(bij(halverwege), 20000);

        auto vraag =
            m_db->collectie(eigen(u"repertoire"_s)).waarGelijkAan(u"inschrijvingId"_s, u"i3"_s).haalOp();
        {
            const std::lock_guard l(slot);
            gevraagd = true;
            signaal.notify_all();
        }
        QCOMPARE(ids(wacht(std::move(vraag))), items);
        QTRY_COMPARE(bij(geopend), 3);
        const QString telling = u"SELECT count(*) FROM %1 WHERE collectie='%2' AND veld='inschrijvingId'"_s;
        QCOMPARE(opBestand(telling.arg(u"indexen"_s, eigen(u"lessen"_s))), QByteArray("0"));
        QCOMPARE(opBestand(telling.arg(u"indexbouw"_s, eigen(u"lessen"_s))), QByteArray("1"));
        {
            const std::lock_guard l(slot);
            verder = true;
            signaal.notify_all();
        }
        QTRY_COMPARE(opBestand(telling.arg(u"indexen"_s, eigen(u"lessen"_s))), QByteArray("1"));
        QCOMPARE(
            ids(wacht(
                m_db->collectie(eigen(u"lessen"_s)).waarGelijkAan(u"inschrijvingId"_s, u"i3"_s).haalOp())),
            lessen);
    }

    // A write that meets the store's write lock held by another connection is set aside and tried
    // again from the event loop: the thread goes on, a read meanwhile sees the write as pending, and
    // it is stored once the lock goes, in order with the write after it.
    void schrijvenWachtBuitenDeDraadOpEenAnderSlot() {
        // Open, so that the lock below meets the write and not the opening.
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) {
            m_db->document(eigen(u"lessen/L0"_s)).zet({{u"n"_s, 0}}, std::move(v));
        }));
        sqlite3* ander = nullptr;
        QCOMPARE(
            sqlite3_open(Documentdatabank::accountbestand(m_map->path(), m_uid).toUtf8().constData(), &ander),
            SQLITE_OK);
        const auto sluit = qScopeGuard([&] { sqlite3_close(ander); });
        QCOMPARE(sqlite3_exec(ander, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        bool losgelaten = false;
        QTimer::singleShot(1500, this, [&] {
            losgelaten = sqlite3_exec(ander, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        });
        QList<std::pair<int, bool>> voltooid; // which write, and whether the lock was gone by then
        std::optional<Wolkfout> fout;
        for (int i = 1; i <= 2; ++i) {
            m_db->document(eigen(u"lessen/L0"_s))
                .zet({{u"n"_s, i}}, [&, i](const std::optional<Wolkfout>& f) {
                    voltooid.append({i, losgelaten});
                    fout = fout ? fout : f;
                });
        }
        const Documentmomentopname tussenin = wacht(m_db->document(eigen(u"lessen/L0"_s)).haalOp());
        QCOMPARE(tussenin.waarde(u"n"_s).toInteger(), 2);
        QVERIFY(tussenin.metagegevens().heeftOpenstaandeWijzigingen);
        // The writes and the read were done while the other connection still held its lock: the
        // thread did not wait it out.
        QVERIFY(!losgelaten);
        QVERIFY(voltooid.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(voltooid.size(), 2, 30000);
        QVERIFY(!fout);
        QCOMPARE(voltooid, (QList<std::pair<int, bool>>{{1, true}, {2, true}}));
        m_db.reset();
        openDatabank();
        QCOMPARE(wacht(m_db->document(eigen(u"lessen/L0"_s)).haalOp()).waarde(u"n"_s).toInteger(), 2);
    }

    // The fields the program names are indexed in the background without a query: when named, and
    // again after a write when the index went missing behind the store's back.
    void genoemdeVeldenWordenVoorafGeindexeerd() {
        auto batch = m_db->batch();
        for (int i = 0; i < 150; ++i) {
            batch.zet(m_db->document(eigen(u"lessen/L%1"_s.arg(i))),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i % 10)}});
        }
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { batch.verstuur(std::move(v)); }));
        const QString telling = u"SELECT count(*) FROM indexen WHERE veld='inschrijvingId'"_s;
        QCOMPARE(opBestand(telling), QByteArray("0"));
        m_db->indexeerVooraf(eigen(u"lessen"_s), {u"inschrijvingId"_s});
        QTRY_COMPARE(opBestand(telling), QByteArray("1"));
        QCOMPARE(opBestand(u"SELECT count(*) FROM velden WHERE veld='inschrijvingId'"_s), QByteArray("150"));

        opBestand(u"DELETE FROM indexen"_s);
        opBestand(u"DELETE FROM velden"_s);
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) {
            m_db->document(eigen(u"lessen/L0"_s)).zet({{u"inschrijvingId"_s, u"i9"_s}}, std::move(v));
        }));
        QTRY_COMPARE(opBestand(telling), QByteArray("1"));
        QCOMPARE(opBestand(u"SELECT count(*) FROM velden WHERE veld='inschrijvingId' AND waarde='i9'"_s),
                 QByteArray("16"));
    }

    // A build in the background when the database ends stops at its next step instead of holding the
    // program's end up: its progress stays, and the next opening completes it right.
    void eenAchtergrondbouwStoptMetDeDatabank() {
        auto batch = m_db->batch();
        QStringList verwacht;
        for (int i = 0; i < 400; ++i) {
            const QString id = u"L%1"_s.arg(i, 3, 10, QChar(u'0'));
            batch.zet(m_db->document(eigen(u"lessen/"_s + id)),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i % 10)}});
            if (i % 10 == 3) {
                verwacht.append(id);
            }
        }
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { batch.verstuur(std::move(v)); }));
        Documentopslag::zetIndexstap(1);
        const auto herstel = qScopeGuard([] { Documentopslag::zetIndexstap(0); });
        m_db->indexeerVooraf(eigen(u"lessen"_s), {u"inschrijvingId"_s});
        QTRY_VERIFY(opBestand(u"SELECT count(*) FROM velden WHERE veld='inschrijvingId'"_s).toInt() > 0);
        m_db.reset();
        QCOMPARE(opBestand(u"SELECT count(*) FROM indexen WHERE veld='inschrijvingId'"_s), QByteArray("0"));
        QCOMPARE(opBestand(u"SELECT count(*) FROM indexbouw WHERE veld='inschrijvingId'"_s), QByteArray("1"));
        openDatabank();
        QCOMPARE(
            ids(wacht(
                m_db->collectie(eigen(u"lessen"_s)).waarGelijkAan(u"inschrijvingId"_s, u"i3"_s).haalOp())),
            verwacht);
        QCOMPARE(opBestand(u"SELECT count(*) FROM velden WHERE veld='inschrijvingId'"_s), QByteArray("400"));
    }

    // A listener whose field has no index yet waits for its build off the window's thread, also while
    // another program holds the lock: the window goes on meanwhile, and the listener then gets its result.
    void eenLuisteraarWachtOpZijnIndexBuitenDeDraad() {
        auto batch = m_db->batch();
        for (int i = 0; i < 40; ++i) {
            batch.zet(m_db->document(eigen(u"lessen/L%1"_s.arg(i, 2, 10, QChar(u'0')))),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i % 4)}});
        }
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { batch.verstuur(std::move(v)); }));
        sqlite3* ander = nullptr;
        QCOMPARE(
            sqlite3_open(Documentdatabank::accountbestand(m_map->path(), m_uid).toUtf8().constData(), &ander),
            SQLITE_OK);
        const auto sluit = qScopeGuard([&] { sqlite3_close(ander); });
        QCOMPARE(sqlite3_exec(ander, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

        QList<QStringList> gezien;
        std::optional<Wolkfout> fout;
        auto registratie =
            m_db->collectie(eigen(u"lessen"_s))
                .waarGelijkAan(u"inschrijvingId"_s, u"i1"_s)
                .luister([&](const std::optional<Zoekresultaat>& r, const std::optional<Wolkfout>& f) {
                    if (f) {
                        fout = f;
                        return;
                    }
                    gezien.append(ids(*r));
                });
        // Runs only when the window's thread is free: on it, the listener's load would wait out the lock.
        bool vrij = false;
        QTimer::singleShot(0, this, [&] {
            vrij = gezien.isEmpty() && !fout;
            QCOMPARE(sqlite3_exec(ander, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        });
        QTRY_VERIFY_WITH_TIMEOUT(!gezien.isEmpty() || fout, 20000);
        QVERIFY2(!fout, qPrintable(fout ? fout->melding() : QString()));
        QVERIFY(vrij);
        QCOMPARE(gezien.last(), (QStringList{u"L01"_s, u"L05"_s, u"L09"_s, u"L13"_s, u"L17"_s, u"L21"_s,
                                             u"L25"_s, u"L29"_s, u"L33"_s, u"L37"_s}));
        registratie.verwijder();
    }

    // A build that waits for another program's lock when the database ends does not wait it out: the
    // end goes on while the other still holds the lock.
    void eenBouwOpEenAnderSlotHoudtHetEindeNietOp() {
        auto batch = m_db->batch();
        for (int i = 0; i < 40; ++i) {
            batch.zet(m_db->document(eigen(u"lessen/L%1"_s.arg(i))),
                      {{u"inschrijvingId"_s, u"i%1"_s.arg(i % 4)}});
        }
        QVERIFY(!schrijfEnWacht([&](Voltooiing v) { batch.verstuur(std::move(v)); }));
        std::mutex slot;
        std::condition_variable klaar;
        bool gesloten = false;
        std::atomic<bool> vast{false};
        std::atomic<bool> losgelatenNaTijd{false};
        const QString bestand = Documentdatabank::accountbestand(m_map->path(), m_uid);
        std::thread ander([&] {
            sqlite3* db = nullptr;
            sqlite3_open(bestand.toUtf8().constData(), &db);
            vast = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            std::unique_lock wacht(slot);
            losgelatenNaTijd = !klaar.wait_for(wacht, std::chrono::seconds(30), [&] { return gesloten; });
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        const auto laatLos = qScopeGuard([&] {
            {
                const std::lock_guard l(slot);
                gesloten = true;
            }
            klaar.notify_all();
            ander.join();
        });
        QTRY_VERIFY(vast.load());
        m_db->indexeerVooraf(eigen(u"lessen"_s), {u"inschrijvingId"_s});
        // Long enough for the build to meet the lock on its thread; a shorter wait only tests less.
        QTest::qWait(300);
        m_db.reset();
        QVERIFY(!losgelatenNaTijd.load());
    }

    // A cache of a remote server goes once everything is sent; a write the server never acknowledged
    // keeps it, since it exists nowhere else.
    void cacheWissenNaVerzenden() {
        const QString bestand = m_map->path() + u"/databank/accounts/"_s + m_uid + u".sqlite"_s;
        auto backend = std::make_unique<CacheBackend>();
        CacheBackend* server = backend.get();
        m_db = std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get(), std::move(backend));
        m_db->document(eigen(u"lessen/L1"_s)).zet({{u"x"_s, 1}});
        verwerkGebeurtenissen(5);
        QCOMPARE(server->verstuurd.size(), 1);

        wacht(m_db->beeindig());
        QCOMPARE(foutcode(m_db->wisPersistentie(m_uid), Wolkfout::databankdomein()),
                 int(Wolkfout::voorwaardeNietVervuld));
        QVERIFY(QFileInfo::exists(bestand));

        auto opnieuw = std::make_unique<CacheBackend>();
        server = opnieuw.get();
        m_db = std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get(), std::move(opnieuw));
        QVERIFY(
            wacht(m_db->document(eigen(u"lessen/L1"_s)).haalOp()).metagegevens().heeftOpenstaandeWijzigingen);
        QCOMPARE(server->verstuurd.size(), 1);
        m_db->bevestig(server->verstuurd.at(0), std::nullopt);
        wacht(m_db->beeindig());
        wacht(m_db->wisPersistentie(m_uid));
        QVERIFY(!QFileInfo::exists(bestand));
        QVERIFY(!QFileInfo::exists(bestand + u"-journal"_s));
    }
};

QTEST_GUILESS_MAIN(DocumentdatabankTest)
#include "DocumentdatabankTest.moc"
