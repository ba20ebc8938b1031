// Times the embedded document database: 20,000 lesson-sized documents written in batches of 500, an
// equality query that returns 2,000 of them, one write delivered to 10 listeners, and single saves
// each in a transaction of its own (what a teacher's save costs, sync to disk included); then plain
// SQLite doing the same writes and reads with the same journal and sync settings, for the ratio.
#include "Meting.h"

#include <QCborArray>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int aantalDocumenten = 20000;
constexpr int batchgrootte = 500;
constexpr int aantalInschrijvingen = 10; // 2,000 lessons each
constexpr int herhalingen = 15;
constexpr int losseBewaringen = 100;

// The journal and sync level of the embedded database, so the hand-written side is as durable.
const char* const pragmas = "PRAGMA journal_mode=TRUNCATE; PRAGMA synchronous=FULL;";

QCborMap les(int i) {
    return {
        {u"id"_s, u"les-%1"_s.arg(i, 6, 10, QChar(u'0'))},
        {u"inschrijvingId"_s, u"inschrijving-%1"_s.arg(i % aantalInschrijvingen)},
        {u"schooljaar"_s, qint64(2023 + i % 2)},
        {u"datum"_s, QCborValue(QDateTime(QDate(2023, 9, 1).addDays(i % 300), QTime(16, 0), Qt::UTC))},
        {u"beginMinuut"_s, qint64(960 + i % 8 * 30)},
        {u"duurMinuten"_s, qint64(50)},
        {u"aanwezig"_s, i % 7 != 0},
        {u"onderwerp"_s, u"Toonladders in G groot en de eerste bladzijde van de sonatine, rustig tempo"_s},
        {u"notities"_s, QString(u"Werkte goed mee; let op de houding van de linkerhand en het ritme in maat "
                                u"twaalf tot zestien. Volgende week verder met de tweede beweging. "_s)
                            .repeated(2)},
        {u"huiswerk"_s, u"Elke dag tien minuten toonladders, daarna de moeilijke maten apart."_s},
        {u"stukken"_s, QCborArray{u"werk-%1"_s.arg(i % 50), u"werk-%1"_s.arg(i % 37)}},
        {u"bijgewerktOp"_s, QCborValue(QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::UTC).addSecs(i))}};
}

void verwerk() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

struct Gewoon {
    double schrijven = 0;
    double zoeken = 0;
    QList<double> los;
};

// The same writes and reads on one plain table with an index on the queried column.
Gewoon gewoonSqlite(const QString& bestand) {
    sqlite3* db = nullptr;
    sqlite3_open(bestand.toUtf8().constData(), &db);
    sqlite3_exec(db, pragmas, nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE lessen(id TEXT PRIMARY KEY, inschrijvingId TEXT, inhoud BLOB) WITHOUT ROWID;"
                 "CREATE INDEX lessen_inschrijving ON lessen(inschrijvingId, id);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* invoegen = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO lessen VALUES(?1,?2,?3)", -1, &invoegen, nullptr);
    Gewoon uit;
    QElapsedTimer klok;
    klok.start();
    for (int begin = 0; begin < aantalDocumenten; begin += batchgrootte) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = begin; i < begin + batchgrootte; ++i) {
            const QCborMap d = les(i);
            const QByteArray id = d.value(u"id"_s).toString().toUtf8();
            const QByteArray ins = d.value(u"inschrijvingId"_s).toString().toUtf8();
            const QByteArray cbor = QCborValue(d).toCbor();
            sqlite3_bind_text(invoegen, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(invoegen, 2, ins.constData(), int(ins.size()), SQLITE_TRANSIENT);
            sqlite3_bind_blob(invoegen, 3, cbor.constData(), int(cbor.size()), SQLITE_TRANSIENT);
            sqlite3_step(invoegen);
            sqlite3_reset(invoegen);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    uit.schrijven = ms(klok);
    for (int i = 0; i < losseBewaringen; ++i) {
        const QCborMap d = les(i);
        const QByteArray id = d.value(u"id"_s).toString().toUtf8();
        const QByteArray ins = d.value(u"inschrijvingId"_s).toString().toUtf8();
        klok.restart();
        const QByteArray cbor = QCborValue(d).toCbor();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(invoegen, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(invoegen, 2, ins.constData(), int(ins.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(invoegen, 3, cbor.constData(), int(cbor.size()), SQLITE_TRANSIENT);
        sqlite3_step(invoegen);
        sqlite3_reset(invoegen);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        uit.los.append(ms(klok));
    }
    sqlite3_finalize(invoegen);

    sqlite3_stmt* zoek = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, inhoud FROM lessen WHERE inschrijvingId=?1 ORDER BY id", -1, &zoek,
                       nullptr);
    QList<double> tijden;
    for (int h = 0; h < herhalingen; ++h) {
        klok.restart();
        QList<QCborMap> documenten;
        sqlite3_bind_text(zoek, 1, "inschrijving-3", -1, SQLITE_STATIC);
        while (sqlite3_step(zoek) == SQLITE_ROW) {
            const QByteArray cbor(static_cast<const char*>(sqlite3_column_blob(zoek, 1)),
                                  sqlite3_column_bytes(zoek, 1));
            documenten.append(QCborValue::fromCbor(cbor).toMap());
        }
        sqlite3_reset(zoek);
        tijden.append(ms(klok));
        if (documenten.size() != 2000) {
            std::fprintf(stderr, "gewone SQLite vond %lld documenten\n", qlonglong(documenten.size()));
        }
    }
    uit.zoeken = mediaan(tijden);
    sqlite3_finalize(zoek);
    sqlite3_close(db);
    return uit;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Meetdatabank meting;
    const QString& uid = meting.uid;
    Documentdatabank& db = meting.db;
    const auto lessen = db.collectie(u"leerkrachten/"_s + uid + u"/lessen"_s);

    QElapsedTimer klok;
    klok.start();
    int bevestigd = 0;
    for (int begin = 0; begin < aantalDocumenten; begin += batchgrootte) {
        auto batch = db.batch();
        for (int i = begin; i < begin + batchgrootte; ++i) {
            const QCborMap d = les(i);
            batch.zet(lessen.document(d.value(u"id"_s).toString()), d);
        }
        batch.verstuur([&](const std::optional<Wolkfout>& fout) {
            if (fout) {
                std::fprintf(stderr, "%s\n", fout->what());
            }
            ++bevestigd;
        });
    }
    while (bevestigd < aantalDocumenten / batchgrootte) {
        QCoreApplication::processEvents();
    }
    const double schrijven = ms(klok);

    const Zoekvraag vraag = lessen.waarGelijkAan(u"inschrijvingId"_s, u"inschrijving-3"_s);
    QList<double> tijden;
    for (int h = 0; h < herhalingen; ++h) {
        klok.restart();
        const Zoekresultaat r = wacht(vraag.haalOp());
        tijden.append(ms(klok));
        if (r.aantal() != 2000) {
            std::fprintf(stderr, "de zoekvraag vond %lld documenten\n", qlonglong(r.aantal()));
        }
    }
    const double zoeken = mediaan(tijden);

    // Ten listeners on the same 2,000 documents; one write, timed until all ten have their snapshot.
    int ontvangen = 0;
    QList<Luisterregistratie> registraties;
    for (int l = 0; l < 10; ++l) {
        registraties.append(vraag.luister([&](const auto& r, const auto&) {
            if (r) {
                ++ontvangen;
            }
        }));
    }
    while (ontvangen < 10) {
        verwerk();
    }
    QList<double> aflevering;
    QList<double> naSchrijven;
    for (int h = 0; h < herhalingen; ++h) {
        ontvangen = 0;
        klok.restart();
        lessen.document(u"les-000003"_s).zetSamen({{u"onderwerp"_s, u"Gewijzigd %1"_s.arg(h)}});
        const qint64 geschreven = klok.nsecsElapsed();
        while (ontvangen < 10) {
            QCoreApplication::processEvents();
        }
        aflevering.append(ms(klok));
        naSchrijven.append(double(klok.nsecsElapsed() - geschreven) / 1e6);
    }
    for (auto& r : registraties) {
        r.verwijder();
    }

    // Single saves, each acknowledged before the next.
    QList<double> los;
    for (int i = 0; i < losseBewaringen; ++i) {
        const QCborMap d = les(i);
        bool klaar = false;
        klok.restart();
        lessen.document(d.value(u"id"_s).toString()).zet(d, [&](const std::optional<Wolkfout>& fout) {
            if (fout) {
                std::fprintf(stderr, "%s\n", fout->what());
            }
            klaar = true;
        });
        while (!klaar) {
            QCoreApplication::processEvents();
        }
        los.append(ms(klok));
    }

    const Gewoon gewoon = gewoonSqlite(meting.map.filePath(u"gewoon.sqlite"_s));
    std::printf("Schrijven, 20.000 documenten in batches van 500: %8.1f ms (gewone SQLite %8.1f ms, %.2fx)\n",
                schrijven, gewoon.schrijven, schrijven / gewoon.schrijven);
    std::printf("Zoekvraag op gelijkheid, 2.000 documenten:       %8.2f ms (gewone SQLite %8.2f ms, %.2fx)\n",
                zoeken, gewoon.zoeken, zoeken / gewoon.zoeken);
    std::printf("Een wijziging naar 10 luisteraars:               %8.2f ms (mediaan van %d)\n",
                mediaan(aflevering), herhalingen);
    std::printf("  waarvan aflevering na het schrijven:           %8.2f ms\n", mediaan(naSchrijven));
    std::printf("Eén document bewaren, eigen transactie:          %8.2f ms min, %8.2f ms mediaan "
                "(gewone SQLite %.2f ms min, %.2f ms mediaan; %d keer)\n",
                *std::min_element(los.cbegin(), los.cend()), mediaan(los),
                *std::min_element(gewoon.los.cbegin(), gewoon.los.cend()), mediaan(gewoon.los),
                losseBewaringen);
    return 0;
}
