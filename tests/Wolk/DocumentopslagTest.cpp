#include "Wolk/Documentopslag.h"

#include "Bestandslaag.h"
#include "Stroomuitval.h"

#include <QCborArray>
#include <QCborMap>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString lessen = u"leerkrachten/u1/lessen"_s;

// The connections opened from here on, so that a test can count the work of the statements on them
// (while they are open).
namespace Verbindingen {
QList<sqlite3*> open;
int onthoud(sqlite3* db, const char**, const sqlite3_api_routines*) {
    open.append(db);
    return SQLITE_OK;
}
// The virtual machine steps of every statement since the last call: the rows a query visits.
qint64 stappen() {
    qint64 som = 0;
    for (sqlite3* db : std::as_const(open)) {
        for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st)) {
            som += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
        }
    }
    return som;
}
} // namespace Verbindingen

Zoekfilter gelijk(const QString& veld, const QCborValue& waarde) {
    return {veld, Zoekfilter::Soort::gelijkAan, {waarde}};
}
Zoekfilter groter(const QString& veld, const QCborValue& waarde) {
    return {veld, Zoekfilter::Soort::groterDan, {waarde}};
}
Zoekfilter in(const QString& veld, const QCborArray& waarden) {
    return {veld, Zoekfilter::Soort::in, waarden};
}

QCborValue moment(int dag) {
    return QCborValue(QDateTime(QDate(2024, 9, 1).addDays(dag), QTime(16, 30), Qt::UTC));
}
qint64 milliseconden(int dag) {
    return moment(dag).toDateTime().toMSecsSinceEpoch();
}

// A value for field `veld` of a varied document: several kinds per field, the boundaries where kinds
// meet (2 and 2.0, true and 1, a time and its milliseconds, "2" and 2), null, or no value at all.
QCborValue willekeurig(QRandomGenerator& r, const QString& veld) {
    const int keuze = int(r.bounded(12));
    if (keuze == 0) {
        return QCborValue(QCborValue::Undefined); // missing
    }
    if (keuze == 1) {
        return QCborValue(nullptr);
    }
    if (veld == u"n"_s) {
        static const QCborValue getallen[] = {qint64(-3), qint64(0), qint64(1),       qint64(2), 2.0,  2.5,
                                              -0.5,       1e15,      qint64(1) << 53, u"2"_s,    true, false};
        return getallen[r.bounded(int(std::size(getallen)))];
    }
    if (veld == u"t"_s) {
        static const QCborValue teksten[] = {u""_s,    u"a"_s, u"A"_s,      u"ab"_s,
                                             u"b"_s,   u"é"_s, u"\uFF21"_s, u"\U0001F3B5"_s,
                                             u"a b"_s, u"z"_s, qint64(1),   true};
        return teksten[r.bounded(int(std::size(teksten)))];
    }
    if (veld == u"b"_s) {
        static const QCborValue waarheden[] = {true, false, true, false, qint64(0), qint64(1), u"true"_s};
        return waarheden[r.bounded(int(std::size(waarheden)))];
    }
    if (veld == u"d"_s) {
        const int dag = int(r.bounded(30));
        return keuze < 4 ? QCborValue(milliseconden(dag)) : moment(dag);
    }
    // Kinds the index does not hold next to ones it does.
    static const QCborValue rest[] = {QCborArray{qint64(1)}, QCborMap{{u"a"_s, qint64(1)}}, qint64(1),
                                      u"x"_s};
    return rest[r.bounded(int(std::size(rest)))];
}

QCborMap willekeurigDocument(QRandomGenerator& r) {
    QCborMap uit;
    for (const QString& veld : {u"n"_s, u"t"_s, u"b"_s, u"d"_s, u"x"_s}) {
        const QCborValue waarde = willekeurig(r, veld);
        if (!waarde.isUndefined()) {
            uit.insert(veld, waarde);
        }
    }
    uit.insert(u"vast"_s, u"overal"_s);
    return uit;
}

// Names the folder to a child process that builds an index in it until it is killed.
constexpr const char* bouwkind = "PALVARO_INDEXBOUWKIND";

// A small collection for the builds: field "n" takes seven values.
QMap<QString, QCborMap> vulVoorBouw(Documentopslag& opslag) {
    QMap<QString, QCborMap> inhoud;
    opslag.begin();
    for (int i = 0; i < 300; ++i) {
        const QString id = u"d%1"_s.arg(i, 3, 10, QChar(u'0'));
        inhoud.insert(id, QCborMap{{u"n"_s, qint64(i % 7)}, {u"t"_s, u"les"_s}});
        opslag.schrijf(lessen, id, std::nullopt, inhoud.value(id));
    }
    opslag.bevestig();
    return inhoud;
}

// One write as the database makes it: a new document, a changed value or a delete.
void schrijfWillekeurig(Documentopslag& opslag, QMap<QString, QCborMap>& inhoud, QRandomGenerator& r) {
    const QString id = u"d%1"_s.arg(r.bounded(330), 3, 10, QChar(u'0'));
    const std::optional<QCborMap> oud = inhoud.contains(id) ? std::optional(inhoud.value(id)) : std::nullopt;
    std::optional<QCborMap> nieuw;
    if (!oud || r.bounded(4) > 0) {
        nieuw = QCborMap{{u"n"_s, qint64(r.bounded(7))}, {u"t"_s, u"les"_s}};
    }
    opslag.begin();
    opslag.schrijf(lessen, id, oud, nieuw);
    opslag.bevestig();
    if (nieuw) {
        inhoud.insert(id, *nieuw);
    } else {
        inhoud.remove(id);
    }
}

// Every value of "n" gives from the index what a scan of `inhoud` gives.
void vergelijkMetScan(Documentopslag& opslag, const QMap<QString, QCborMap>& inhoud) {
    for (qint64 n = 0; n < 7; ++n) {
        QStringList verwacht;
        for (auto it = inhoud.cbegin(); it != inhoud.cend(); ++it) {
            if (it.value().value(u"n"_s).toInteger() == n) {
                verwacht.append(it.key());
            }
        }
        QStringList gevonden;
        for (const auto& d : opslag.zoek(lessen, {gelijk(u"n"_s, n)})) {
            gevonden.append(d.id);
        }
        QCOMPARE(gevonden, verwacht);
    }
}

} // namespace

class DocumentopslagTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    std::unique_ptr<Documentopslag> m_opslag;
    // What each collection holds, as written.
    QHash<QString, QMap<QString, QCborMap>> m_inhoud;

    void schrijf(const QString& collectie, const QString& id, const std::optional<QCborMap>& nieuw) {
        QMap<QString, QCborMap>& inhoud = m_inhoud[collectie];
        const std::optional<QCborMap> oud =
            inhoud.contains(id) ? std::optional(inhoud.value(id)) : std::nullopt;
        m_opslag->schrijf(collectie, id, oud, nieuw);
        if (nieuw) {
            inhoud.insert(id, *nieuw);
        } else {
            inhoud.remove(id);
        }
    }

private slots:
    void initTestCase() {
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Verbindingen::onthoud));
        m_opslag = std::make_unique<Documentopslag>(m_map.filePath(u"account.sqlite"_s),
                                                    m_map.filePath(u"gedeeld.sqlite"_s));
        // A collection of the account, one of the shared file, and a neighbour with the same values
        // that no query on the others may return.
        QRandomGenerator r(20);
        m_opslag->begin();
        for (const QString& collectie : {lessen, u"delingen"_s, u"leerkrachten/u1/lessenarchief"_s}) {
            for (int i = 0; i < 300; ++i) {
                schrijf(collectie, u"d%1"_s.arg(i, 3, 10, QChar(u'0')), willekeurigDocument(r));
            }
        }
        // Two fields indexed now and kept by the writes below; the others indexed at their first query.
        QVERIFY(!m_opslag->zoek(lessen, {gelijk(u"n"_s, qint64(1)), gelijk(u"b"_s, true)}).isEmpty());
        QVERIFY(!m_opslag->zoek(u"delingen"_s, {gelijk(u"n"_s, qint64(1)), gelijk(u"b"_s, true)}).isEmpty());
        // Updates that keep some values, change others, drop fields, and removals.
        for (const QString& collectie : {lessen, u"delingen"_s}) {
            for (int i = 0; i < 300; i += 3) {
                const QString id = u"d%1"_s.arg(i, 3, 10, QChar(u'0'));
                QCborMap d = m_inhoud[collectie].value(id);
                const QCborValue n = willekeurig(r, u"n"_s);
                if (n.isUndefined()) {
                    d.remove(u"n"_s);
                } else {
                    d.insert(u"n"_s, n);
                }
                d.insert(u"t"_s, willekeurig(r, u"b"_s));
                schrijf(collectie, id, i % 30 == 0 ? std::nullopt : std::optional(d));
            }
        }
        m_opslag->bevestig();
    }

    void cleanupTestCase() {
        m_opslag.reset();
        sqlite3_reset_auto_extension();
        Verbindingen::open.clear();
    }

    // Every query gives exactly what a scan of all documents with the filters in C++ gives, in id
    // order, whatever kinds of values the documents and the filters hold.
    void zoekenGeeftWatEenVolledigeScanGeeft_data() {
        QTest::addColumn<QList<Zoekfilter>>("filters");
        const QCborValue t5 = moment(5);
        QTest::newRow("geen filter") << QList<Zoekfilter>{};
        QTest::newRow("= geheel") << QList{gelijk(u"n"_s, qint64(2))};
        QTest::newRow("= kommagetal gelijk aan geheel") << QList{gelijk(u"n"_s, 2.0)};
        QTest::newRow("= kommagetal") << QList{gelijk(u"n"_s, 2.5)};
        QTest::newRow("= groot geheel") << QList{gelijk(u"n"_s, qint64(1) << 53)};
        QTest::newRow("= tekst van een getal") << QList{gelijk(u"n"_s, u"2"_s)};
        QTest::newRow("= waar") << QList{gelijk(u"b"_s, true)};
        QTest::newRow("= onwaar") << QList{gelijk(u"b"_s, false)};
        QTest::newRow("= 1 is geen waar") << QList{gelijk(u"b"_s, qint64(1))};
        QTest::newRow("= null") << QList{gelijk(u"x"_s, QCborValue(nullptr))};
        QTest::newRow("= tijdstip") << QList{gelijk(u"d"_s, t5)};
        QTest::newRow("= milliseconden zijn geen tijdstip") << QList{gelijk(u"d"_s, milliseconden(5))};
        QTest::newRow("= lege tekst") << QList{gelijk(u"t"_s, u""_s)};
        QTest::newRow("= lijst") << QList{gelijk(u"x"_s, QCborArray{qint64(1)})};
        QTest::newRow("= ontbrekend veld") << QList{gelijk(u"nergens"_s, qint64(1))};
        QTest::newRow("= overal") << QList{gelijk(u"vast"_s, u"overal"_s)};
        QTest::newRow("> geheel") << QList{groter(u"n"_s, qint64(1))};
        QTest::newRow("> kommagetal") << QList{groter(u"n"_s, 1.5)};
        QTest::newRow("> negatief") << QList{groter(u"n"_s, -1.0)};
        QTest::newRow("> bijna groot") << QList{groter(u"n"_s, double(qint64(1) << 53) - 2)};
        QTest::newRow("> tekst") << QList{groter(u"t"_s, u"a"_s)};
        QTest::newRow("> lege tekst") << QList{groter(u"t"_s, u""_s)};
        QTest::newRow("> tekst buiten het basisvlak") << QList{groter(u"t"_s, u"\uFF21"_s)};
        QTest::newRow("> onwaar") << QList{groter(u"b"_s, false)};
        QTest::newRow("> null") << QList{groter(u"x"_s, QCborValue(nullptr))};
        QTest::newRow("> tijdstip") << QList{groter(u"d"_s, t5)};
        QTest::newRow("in één soort") << QList{in(u"t"_s, {u"a"_s, u"b"_s, u"z"_s})};
        QTest::newRow("in één waarde") << QList{in(u"t"_s, {u"é"_s})};
        QTest::newRow("in dubbele waarden") << QList{in(u"n"_s, {qint64(2), 2.0, qint64(2), 2.5})};
        QTest::newRow("in gemengde soorten")
            << QList{in(u"n"_s, {qint64(1), 2.5, u"2"_s, true, QCborValue(nullptr), QCborArray{}})};
        QTest::newRow("in leeg") << QList{in(u"n"_s, {})};
        QTest::newRow("in alleen lijsten") << QList{in(u"x"_s, {QCborArray{qint64(1)}})};
        QCborArray veel;
        for (int dag = 0; dag < 30; ++dag) {
            veel.append(moment(dag * 2));
        }
        QTest::newRow("in 30 tijdstippen") << QList{in(u"d"_s, veel)};
        QTest::newRow("= en =") << QList{gelijk(u"b"_s, true), gelijk(u"n"_s, qint64(2))};
        QTest::newRow("> en =") << QList{groter(u"n"_s, qint64(0)), gelijk(u"b"_s, false)};
        QTest::newRow("> en >") << QList{groter(u"n"_s, qint64(0)), groter(u"d"_s, t5)};
        QTest::newRow("in en >") << QList{in(u"t"_s, {u"a"_s, u"b"_s, true}), groter(u"n"_s, -1.0)};
        QTest::newRow("= en in gemengd")
            << QList{gelijk(u"vast"_s, u"overal"_s), in(u"n"_s, {qint64(2), u"2"_s, false})};
        QTest::newRow("in en in") << QList{in(u"b"_s, {true, qint64(0)}), in(u"n"_s, {qint64(1), 2.5})};
        QTest::newRow("drie soorten")
            << QList{groter(u"d"_s, t5), in(u"t"_s, {u"a"_s, u"é"_s, u""_s}), gelijk(u"b"_s, true)};
        QTest::newRow("hetzelfde veld twee keer") << QList{groter(u"n"_s, qint64(0)), gelijk(u"n"_s, 2.5)};
        QTest::newRow("= en niets passend") << QList{gelijk(u"b"_s, true), in(u"n"_s, {})};
    }
    void zoekenGeeftWatEenVolledigeScanGeeft() {
        QFETCH(QList<Zoekfilter>, filters);
        for (const QString& collectie : {lessen, u"delingen"_s}) {
            QList<Documentopslag::Document> verwacht;
            const QMap<QString, QCborMap>& inhoud = m_inhoud.value(collectie);
            for (auto it = inhoud.constBegin(); it != inhoud.constEnd(); ++it) {
                if (std::all_of(filters.cbegin(), filters.cend(),
                                [&it](const Zoekfilter& f) { return f.past(it.value()); })) {
                    verwacht.append({it.key(), it.value()});
                }
            }
            const QList<Documentopslag::Document> gevonden = m_opslag->zoek(collectie, filters);
            QStringList verwachteIds;
            QStringList gevondenIds;
            for (const auto& d : verwacht) {
                verwachteIds.append(d.id);
            }
            for (const auto& d : gevonden) {
                gevondenIds.append(d.id);
            }
            QCOMPARE(gevondenIds, verwachteIds);
            for (qsizetype i = 0; i < gevonden.size(); ++i) {
                QCOMPARE(gevonden.at(i).inhoud, verwacht.at(i).inhoud);
            }
            QCOMPARE(m_opslag->tel(collectie, filters), qint64(verwacht.size()));
        }
    }

    // A query's work follows its result, not the collection: the same five matches in a collection
    // twenty times larger take about the same number of steps, for each form of filter.
    void zoekwerkVolgtHetResultaat_data() {
        QTest::addColumn<QList<Zoekfilter>>("filters");
        QCborArray veelJaren{qint64(1990)};
        for (int jaar = 1950; jaar < 1979; ++jaar) {
            veelJaren.append(qint64(jaar));
        }
        QTest::newRow("=") << QList{gelijk(u"naald"_s, true)};
        QTest::newRow(">") << QList{groter(u"op"_s, moment(999))};
        QTest::newRow("in veel waarden") << QList{in(u"jaar"_s, veelJaren)};
        QTest::newRow("in gemengde soorten") << QList{in(u"jaar"_s, {u"1990"_s, qint64(1990), true})};
        QTest::newRow("ruim > en smal =") << QList{groter(u"jaar"_s, qint64(0)), gelijk(u"naald"_s, true)};
        QTest::newRow("smal = en smal >") << QList{gelijk(u"naald"_s, true), groter(u"op"_s, moment(999))};
    }
    void zoekwerkVolgtHetResultaat() {
        QFETCH(QList<Zoekfilter>, filters);
        QTemporaryDir map;
        // Only this connection: the others may be closed.
        Verbindingen::open.clear();
        Documentopslag opslag(map.filePath(u"account.sqlite"_s), map.filePath(u"gedeeld.sqlite"_s));
        const auto vul = [&opslag](const QString& collectie, int aantal) {
            opslag.begin();
            for (int i = 0; i < aantal; ++i) {
                const bool naald = i % (aantal / 5) == 0;
                opslag.schrijf(collectie, u"d%1"_s.arg(i, 5, 10, QChar(u'0')), std::nullopt,
                               QCborMap{{u"naald"_s, naald},
                                        {u"jaar"_s, qint64(naald ? 1990 : 2000 + i % 10)},
                                        {u"op"_s, moment(naald ? 1000 : i % 300)},
                                        {u"vast"_s, u"overal"_s}});
            }
            opslag.bevestig();
        };
        const QString klein = u"leerkrachten/u1/klein"_s;
        const QString groot = u"leerkrachten/u1/groot"_s;
        vul(klein, 100);
        vul(groot, 2000);
        vul(u"deellinks"_s, 100);
        vul(u"delingen"_s, 2000);
        for (const auto& [kleine, grote] :
             {std::pair{klein, groot}, std::pair{u"deellinks"_s, u"delingen"_s}}) {
            // Once first, so that preparing the statements and indexing the fields are not counted.
            QCOMPARE(opslag.zoek(kleine, filters).size(), 5);
            QCOMPARE(opslag.zoek(grote, filters).size(), 5);
            Verbindingen::stappen();
            QCOMPARE(opslag.zoek(kleine, filters).size(), 5);
            QCOMPARE(opslag.tel(kleine, filters), 5);
            const qint64 weinig = Verbindingen::stappen();
            QCOMPARE(opslag.zoek(grote, filters).size(), 5);
            QCOMPARE(opslag.tel(grote, filters), 5);
            const qint64 veel = Verbindingen::stappen();
            QVERIFY2(veel < 2 * weinig, qPrintable(u"%1 tegen %2 stappen"_s.arg(veel).arg(weinig)));
        }
    }

    // A read's large answer serves a listener of the same query asked next, once, unless the documents
    // may have changed in between: by a write of this connection to that collection, a removal, another
    // connection, or inside a transaction. A read itself always asks SQLite.
    void antwoordDientDeVolgendeVraag_data() {
        QTest::addColumn<QString>("tussendoor");
        QTest::addColumn<qsizetype>("aantal");
        QTest::addColumn<bool>("hergebruikt");
        QTest::newRow("niets") << u"niets"_s << qsizetype(300) << true;
        QTest::newRow("nog een lezing") << u"lezing"_s << qsizetype(300) << true;
        QTest::newRow("schrijfactie elders") << u"elders"_s << qsizetype(300) << true;
        QTest::newRow("schrijfactie") << u"schrijf"_s << qsizetype(299) << false;
        QTest::newRow("vergeten") << u"vergeet"_s << qsizetype(299) << false;
        QTest::newRow("andere verbinding") << u"ander"_s << qsizetype(299) << false;
        QTest::newRow("in een transactie") << u"transactie"_s << qsizetype(300) << false;
    }
    void antwoordDientDeVolgendeVraag() {
        QFETCH(QString, tussendoor);
        QFETCH(qsizetype, aantal);
        QFETCH(bool, hergebruikt);
        QTemporaryDir map;
        Verbindingen::open.clear();
        const QByteArray account = map.filePath(u"account.sqlite"_s).toUtf8();
        Documentopslag opslag(QString::fromUtf8(account), map.filePath(u"gedeeld.sqlite"_s));
        const auto document = [](int i) { return QCborMap{{u"jaar"_s, qint64(2026)}, {u"n"_s, qint64(i)}}; };
        opslag.begin();
        for (int i = 0; i < 300; ++i) {
            opslag.schrijf(lessen, u"d%1"_s.arg(i, 3, 10, QChar(u'0')), std::nullopt, document(i));
        }
        opslag.bevestig();
        const QList<Zoekfilter> filters{gelijk(u"jaar"_s, qint64(2026))};
        QCOMPARE(opslag.zoek(lessen, filters).size(), 300);

        if (tussendoor == u"elders"_s) {
            opslag.schrijf(u"leerkrachten/u1/lesuren"_s, u"d000"_s, std::nullopt, document(0));
        } else if (tussendoor == u"schrijf"_s) {
            opslag.schrijf(lessen, u"d000"_s, document(0), std::nullopt);
        } else if (tussendoor == u"vergeet"_s) {
            opslag.vergeet(lessen, u"d000"_s);
        } else if (tussendoor == u"ander"_s) {
            sqlite3* ander = nullptr;
            QCOMPARE(sqlite3_open(account.constData(), &ander), SQLITE_OK);
            QCOMPARE(sqlite3_exec(ander, "DELETE FROM documenten WHERE id='d000'", nullptr, nullptr, nullptr),
                     SQLITE_OK);
            Verbindingen::open.removeAll(ander);
            sqlite3_close(ander);
        } else if (tussendoor == u"transactie"_s) {
            opslag.begin();
        } else if (tussendoor == u"lezing"_s) {
            Verbindingen::stappen();
            QCOMPARE(opslag.zoek(lessen, filters).size(), 300);
            QVERIFY(Verbindingen::stappen() >= 50);
        }
        Verbindingen::stappen();
        QCOMPARE(opslag.zoek(lessen, filters, true).size(), aantal);
        QCOMPARE(Verbindingen::stappen() < 50, hergebruikt);
        if (tussendoor == u"transactie"_s) {
            opslag.bevestig();
        }
        // Given once: another listener has SQLite answer again.
        QCOMPARE(opslag.zoek(lessen, filters, true).size(), aantal);
        QVERIFY(Verbindingen::stappen() >= 50);
    }

    // A file of the earlier layout, whose index held every field, answers as before, also after
    // writes made before any query.
    void bestandVanVroegerBlijftWerken() {
        QTemporaryDir map;
        const QString account = map.filePath(u"account.sqlite"_s);
        const QString gedeeld = map.filePath(u"gedeeld.sqlite"_s);
        const auto maakOud = [](const QString& bestand, const QString& collectie,
                                const QList<std::pair<QString, QCborMap>>& documenten) {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(bestand.toUtf8().constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, R"(
CREATE TABLE documenten(collectie TEXT NOT NULL, id TEXT NOT NULL, inhoud BLOB NOT NULL,
  PRIMARY KEY(collectie, id)) WITHOUT ROWID;
CREATE TABLE velden(collectie TEXT NOT NULL, veld TEXT NOT NULL, soort INTEGER NOT NULL, waarde NOT NULL,
  id TEXT NOT NULL, PRIMARY KEY(collectie, veld, soort, waarde, id)) WITHOUT ROWID;
CREATE TABLE wachtrij(nummer INTEGER PRIMARY KEY, batch BLOB NOT NULL);)",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            for (const auto& [id, inhoud] : documenten) {
                const QString cbor = QString::fromLatin1(inhoud.toCborValue().toCbor().toHex());
                QString sql = u"INSERT INTO documenten VALUES('%1','%2',x'%3');"_s.arg(collectie, id, cbor);
                for (auto it = inhoud.constBegin(); it != inhoud.constEnd(); ++it) {
                    const Zoekfilter::Sleutel s = Zoekfilter::sleutel(it.value());
                    const QString waarde = s.waarde.isString() ? u"'%1'"_s.arg(s.waarde.toString())
                                                               : QString::number(s.waarde.toInteger());
                    sql += u"INSERT INTO velden VALUES('%1','%2',%3,%4,'%5');"_s.arg(
                        collectie, it.key().toString(), QString::number(s.soort), waarde, id);
                }
                QCOMPARE(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            }
            sqlite3_close(db);
        };
        const QCborMap a{{u"jaar"_s, qint64(2023)}, {u"naam"_s, u"a"_s}};
        const QCborMap b{{u"jaar"_s, qint64(2024)}, {u"naam"_s, u"b"_s}};
        const QCborMap deling{{u"eigenaarId"_s, u"u1"_s}};
        maakOud(account, lessen, {{u"A"_s, a}, {u"B"_s, b}});
        maakOud(gedeeld, u"delingen"_s, {{u"D"_s, deling}});

        Documentopslag opslag(account, gedeeld);
        QCOMPARE(opslag.lees(lessen, u"A"_s), a);
        QCborMap a2 = a;
        a2.insert(u"jaar"_s, qint64(2024));
        opslag.schrijf(lessen, u"A"_s, a, a2);
        opslag.schrijf(u"delingen"_s, u"D"_s, deling, QCborMap{{u"eigenaarId"_s, u"u2"_s}});

        QCOMPARE(opslag.tel(lessen, {gelijk(u"jaar"_s, qint64(2023))}), 0);
        const QList<Documentopslag::Document> gevonden =
            opslag.zoek(lessen, {gelijk(u"jaar"_s, qint64(2024))});
        QCOMPARE(gevonden.size(), 2);
        QCOMPARE(gevonden.at(0).inhoud, a2);
        QCOMPARE(gevonden.at(1).inhoud, b);
        QCOMPARE(opslag.zoek(lessen, {gelijk(u"naam"_s, u"b"_s)}).size(), 1);
        QCOMPARE(opslag.tel(u"delingen"_s, {gelijk(u"eigenaarId"_s, u"u1"_s)}), 0);
        QCOMPARE(opslag.tel(u"delingen"_s, {gelijk(u"eigenaarId"_s, u"u2"_s)}), 1);
    }

    // A field indexed inside a part of a transaction that is undone is no longer taken as indexed:
    // its entries went with it.
    void indexInTeruggedraaidDeelVerdwijnt() {
        QTemporaryDir map;
        Documentopslag opslag(map.filePath(u"account.sqlite"_s), map.filePath(u"gedeeld.sqlite"_s));
        const QCborMap d{{u"jaar"_s, qint64(2023)}};
        opslag.schrijf(lessen, u"L1"_s, std::nullopt, d);
        opslag.begin();
        opslag.begin();
        QCOMPARE(opslag.zoek(lessen, {gelijk(u"jaar"_s, qint64(2023))}).size(), 1);
        opslag.schrijf(lessen, u"L2"_s, std::nullopt, d);
        opslag.draaiTerug();
        opslag.schrijf(lessen, u"L3"_s, std::nullopt, d);
        QCOMPARE(opslag.zoek(lessen, {gelijk(u"jaar"_s, qint64(2023))}).size(), 2);
        opslag.bevestig();
        QCOMPARE(opslag.tel(lessen, {gelijk(u"jaar"_s, qint64(2023))}), 2);
    }

    // A power cut right after a commit returned keeps that commit: the journal's truncation that
    // marks it done must be on disk before the write is acknowledged.
    void bevestigdeSchrijfactieOverleeftStroomuitval() {
        QTemporaryDir map;
        const QString account = map.filePath(u"voor/account.sqlite"_s);
        const QString gedeeld = map.filePath(u"voor/gedeeld.sqlite"_s);
        Stroomuitval::installeer();
        Stroomuitval::nietGesyncteInkorting.clear();
        {
            Documentopslag opslag(account, gedeeld);
            opslag.begin();
            opslag.schrijf(lessen, u"L1"_s, std::nullopt, QCborMap{{u"onderwerp"_s, u"eerste"_s}});
            opslag.bevestig();
            opslag.begin();
            opslag.schrijf(lessen, u"L1"_s, QCborMap{{u"onderwerp"_s, u"eerste"_s}},
                           QCborMap{{u"onderwerp"_s, u"bevestigd"_s}});
            opslag.bevestig();
        }
        Stroomuitval::verwijder();
        Stroomuitval::kopieerNaUitval(map.filePath(u"voor"_s), map.filePath(u"na"_s));

        Documentopslag opslag(map.filePath(u"na/account.sqlite"_s), map.filePath(u"na/gedeeld.sqlite"_s));
        const std::optional<QCborMap> les = opslag.lees(lessen, u"L1"_s);
        QVERIFY(les);
        QCOMPARE(les->value(u"onderwerp"_s).toString(), u"bevestigd"_s);
    }

    // Another connection cannot take the write lock between a transaction's start and its first
    // write, so the transaction never fails halfway on "database is locked".
    void transactieNeemtSchrijfslotBijBegin() {
        QTemporaryDir map;
        const QByteArray account = map.filePath(u"account.sqlite"_s).toUtf8();
        Documentopslag opslag(QString::fromUtf8(account), map.filePath(u"gedeeld.sqlite"_s));
        sqlite3* ander = nullptr;
        QCOMPARE(sqlite3_open(account.constData(), &ander), SQLITE_OK);

        opslag.begin();
        QCOMPARE(sqlite3_exec(ander, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_BUSY);
        opslag.schrijf(lessen, u"L1"_s, std::nullopt, QCborMap{{u"onderwerp"_s, u"x"_s}});
        opslag.bevestig();

        QCOMPARE(sqlite3_exec(ander, "BEGIN IMMEDIATE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(ander);

        // Nested transactions still undo only their own part.
        opslag.begin();
        opslag.begin();
        opslag.schrijf(lessen, u"L2"_s, std::nullopt, QCborMap{{u"onderwerp"_s, u"y"_s}});
        opslag.draaiTerug();
        opslag.bevestig();
        QVERIFY(opslag.lees(lessen, u"L1"_s));
        QVERIFY(!opslag.lees(lessen, u"L2"_s));
    }

    // A build goes in steps of a few documents, and writes of another connection pass in between
    // instead of waiting for the whole; they keep the entries of the field being built, so that
    // afterwards its index gives what a scan gives, the documents written, changed and deleted meanwhile
    // included.
    void schrijvenGaatTussenDeStappenVanEenIndexbouw() {
        QTemporaryDir map;
        const QString account = map.filePath(u"account.sqlite"_s);
        const QString gedeeld = map.filePath(u"gedeeld.sqlite"_s);
        Documentopslag opslag(account, gedeeld);
        QMap<QString, QCborMap> inhoud = vulVoorBouw(opslag);
        Documentopslag::zetIndexstap(2);
        std::atomic<bool> klaar = false;
        std::thread bouwer([&] {
            Documentopslag::indexeerApart(account, gedeeld, {{lessen, {u"n"_s}}});
            klaar = true;
        });
        QRandomGenerator r(5);
        // Writes that ended with the build still going: one that waited for the whole build ends after
        // it. How long they wait is measured in bench/ (schermmeting), not here.
        int tussendoor = 0;
        while (!klaar) {
            schrijfWillekeurig(opslag, inhoud, r);
            tussendoor += klaar ? 0 : 1;
            // A teacher's writes come apart; back to back they would keep the build waiting.
            QThread::usleep(2000);
        }
        bouwer.join();
        Documentopslag::zetIndexstap(0);
        QVERIFY2(tussendoor >= 20, qPrintable(QString::number(tussendoor)));
        QVERIFY(!opslag.mistIndex(lessen, {gelijk(u"n"_s, qint64(1))}));
        vergelijkMetScan(opslag, inhoud);
    }

    // Entries of a field left from before, which no longer hold, are cleared before the build fills the
    // field, a few thousand a statement: within one step, or a statement's worth a step.
    void eenBouwWistWatVanVroegerBleef_data() {
        QTest::addColumn<int>("stap");
        QTest::newRow("lange stappen") << 0;
        QTest::newRow("stappen van 1000") << 1000;
    }

    void eenBouwWistWatVanVroegerBleef() {
        QFETCH(int, stap);
        QTemporaryDir map;
        const QString account = map.filePath(u"account.sqlite"_s);
        const QString gedeeld = map.filePath(u"gedeeld.sqlite"_s);
        Documentopslag opslag(account, gedeeld);
        const QMap<QString, QCborMap> inhoud = vulVoorBouw(opslag);
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(account.toUtf8().constData(), &db), SQLITE_OK);
        const auto sluit = qScopeGuard([db] { sqlite3_close(db); });
        const auto tel = [db] {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "SELECT count(*) FROM velden WHERE veld='n'", -1, &st, nullptr);
            sqlite3_step(st);
            const int uit = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
            return uit;
        };
        // Every document under ten numbers: 3,000 entries, of which 2,700 hold no longer.
        const QByteArray sql = "WITH RECURSIVE w(v) AS (SELECT 0 UNION ALL SELECT v + 1 FROM w WHERE v < 9) "
                               "INSERT INTO velden SELECT collectie, 'n', " +
                               QByteArray::number(Zoekfilter::sleutel(QCborValue(1)).soort) +
                               ", v, id FROM documenten, w";
        QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(tel(), 3000);
        Documentopslag::zetIndexstap(stap);
        const auto herstel = qScopeGuard([] { Documentopslag::zetIndexstap(0); });
        Documentopslag::indexeerApart(account, gedeeld, {{lessen, {u"n"_s}}});
        QCOMPARE(tel(), 300);
        QVERIFY(!opslag.mistIndex(lessen, {gelijk(u"n"_s, qint64(1))}));
        vergelijkMetScan(opslag, inhoud);
    }

    // A build cut off by the end of the program that made it (a child process killed halfway) leaves a
    // half index no query takes; writes keep it meanwhile, and the next query completes it from there.
    void afgebrokenIndexbouwGaatVerder() {
        if (const QString kindmap = qEnvironmentVariable(bouwkind); !kindmap.isEmpty()) {
            Documentopslag::zetIndexstap(1);
            Documentopslag::indexeerApart(kindmap + u"/account.sqlite"_s, kindmap + u"/gedeeld.sqlite"_s,
                                          {{lessen, {u"n"_s}}});
            return;
        }
        QTemporaryDir map;
        const QString account = map.filePath(u"account.sqlite"_s);
        QMap<QString, QCborMap> inhoud;
        {
            Documentopslag opslag(account, map.filePath(u"gedeeld.sqlite"_s));
            inhoud = vulVoorBouw(opslag);
        }
        QProcess kind;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QString::fromLatin1(bouwkind), map.path());
        kind.setProcessEnvironment(omgeving);
        kind.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList argumenten;
        // A program of several tests runs each under its class's name, given as its first argument.
        if (QCoreApplication::applicationName() !=
            QFileInfo(QCoreApplication::applicationFilePath()).fileName()) {
            argumenten.append(QCoreApplication::applicationName());
        }
        argumenten << u"afgebrokenIndexbouwGaatVerder"_s;
        kind.start(QCoreApplication::applicationFilePath(), argumenten);
        QVERIFY(kind.waitForStarted());
        sqlite3* kijker = nullptr;
        QCOMPARE(sqlite3_open(account.toUtf8().constData(), &kijker), SQLITE_OK);
        sqlite3_busy_timeout(kijker, 1000);
        const auto tot = [kijker] {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(kijker, "SELECT tot FROM indexbouw", -1, &st, nullptr);
            QString uit;
            if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL) {
                uit = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            }
            sqlite3_finalize(st);
            return uit;
        };
        QTRY_VERIFY_WITH_TIMEOUT(tot() >= u"d100"_s, 20000);
        kind.kill();
        QVERIFY(kind.waitForFinished());
        const QString halverwege = tot();
        sqlite3_close(kijker);
        QVERIFY2(halverwege >= u"d100"_s && halverwege < u"d299"_s, qPrintable(halverwege));

        Documentopslag opslag(account, map.filePath(u"gedeeld.sqlite"_s));
        QVERIFY(opslag.mistIndex(lessen, {gelijk(u"n"_s, qint64(1))}));
        QCOMPARE(opslag.collectiesInOpbouw(), QStringList{lessen});
        QRandomGenerator r(9);
        for (int i = 0; i < 60; ++i) {
            schrijfWillekeurig(opslag, inhoud, r);
        }
        vergelijkMetScan(opslag, inhoud);
        QVERIFY(!opslag.mistIndex(lessen, {gelijk(u"n"_s, qint64(1))}));
        QVERIFY(opslag.collectiesInOpbouw().isEmpty());
    }

    // Letting the page caches go empties them and keeps every open store's answers; a store closed
    // before is passed over.
    void cachesLoslatenHoudtDeAntwoorden() {
        QTemporaryDir map;
        Verbindingen::open.clear();
        Documentopslag opslag(map.filePath(u"account.sqlite"_s), map.filePath(u"gedeeld.sqlite"_s));
        sqlite3* db = Verbindingen::open.first();
        const auto inCache = [db] {
            int nu = 0;
            int hoogste = 0;
            sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_USED, &nu, &hoogste, 0);
            return nu;
        };
        QRandomGenerator r(7);
        opslag.begin();
        for (int i = 0; i < 300; ++i)
            opslag.schrijf(lessen, u"d%1"_s.arg(i, 3, 10, QChar(u'0')), std::nullopt, willekeurigDocument(r));
        opslag.bevestig();
        const QList<Documentopslag::Document> voor = opslag.zoek(lessen, {});
        QCOMPARE(voor.size(), 300);
        const int gevuld = inCache();
        {
            QTemporaryDir elders;
            Documentopslag gesloten(elders.filePath(u"account.sqlite"_s),
                                    elders.filePath(u"gedeeld.sqlite"_s));
            QVERIFY(!gesloten.lees(lessen, u"d000"_s));
        }
        Verbindingen::open = {db};

        Documentopslag::laatCachesLos();
        QCOMPARE_LT(inCache(), gevuld);
        const QList<Documentopslag::Document> na = opslag.zoek(lessen, {});
        QCOMPARE(na.size(), voor.size());
        for (qsizetype i = 0; i < na.size(); ++i) {
            QCOMPARE(na.at(i).id, voor.at(i).id);
            QCOMPARE(na.at(i).inhoud, voor.at(i).inhoud);
        }
    }
};

QTEST_GUILESS_MAIN(DocumentopslagTest)
#include "DocumentopslagTest.moc"
