// Times how long a teacher with a long history takes to load into the store: the application's whole
// `Administratie::laad` for the school year in view, with 1, 5 and 10 years of history held, and
// every school year through the cloud repository. Against it, what a developer would write by hand
// against the SQLite file: walk the field index for the wanted value, fetch each document by its
// primary key and decode its CBOR.
#include "Meting.h"
#include "Zwaredocent.h"

#include "Diensten/FirestoreBewaarplaats.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/GeenBestandsopslag.h"
#include "Kern/Basis/Geheugenvoorkeuren.h"
#include "Kern/Basis/VasteKlok.h"
#include "Kern/Jaarplannen/Doelenbron.h"
#include "Wolk/Zoekfilter.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The year in view; the data sets end with it whatever their history.
constexpr qint64 lopendJaar = 2025;

// Reads one account's documents from its SQLite file the way one would by hand: every statement
// prepared once, the field index walked first, then the documents fetched by primary key.
class Indexlezer {
public:
    Indexlezer(const QString& bestand, const QString& leerkracht)
        : m_wortel((u"leerkrachten/"_s + leerkracht + u'/').toUtf8()) {
        sqlite3_open_v2(bestand.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        m_ids = bereid("SELECT id FROM velden WHERE collectie=?1 AND veld=?2 AND soort=?3 AND waarde=?4");
        m_tel =
            bereid("SELECT count(*) FROM velden WHERE collectie=?1 AND veld=?2 AND soort=?3 AND waarde=?4");
        m_document = bereid("SELECT inhoud FROM documenten WHERE collectie=?1 AND id=?2");
        m_alle = bereid("SELECT inhoud FROM documenten WHERE collectie=?1");
    }
    ~Indexlezer() {
        for (sqlite3_stmt* st : {m_ids, m_tel, m_document, m_alle})
            sqlite3_finalize(st);
        sqlite3_close(m_db);
    }
    Indexlezer(const Indexlezer&) = delete;
    Indexlezer& operator=(const Indexlezer&) = delete;

    // The documents of a collection whose field holds the value.
    QList<QCborMap> waar(const char* naam, const char* veld, const QCborValue& waarde) {
        const QByteArray collectie = m_wortel + naam;
        bindVeld(m_ids, collectie, veld, waarde);
        QList<QByteArray> ids;
        while (sqlite3_step(m_ids) == SQLITE_ROW)
            ids.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_ids, 0)),
                                  sqlite3_column_bytes(m_ids, 0)));
        sqlite3_reset(m_ids);
        QList<QCborMap> documenten;
        documenten.reserve(ids.size());
        for (const QByteArray& id : std::as_const(ids))
            if (std::optional<QCborMap> d = document(collectie, id))
                documenten.append(std::move(*d));
        return documenten;
    }

    QList<QCborMap> alle(const char* naam) {
        const QByteArray collectie = m_wortel + naam;
        sqlite3_bind_text(m_alle, 1, collectie.constData(), int(collectie.size()), SQLITE_STATIC);
        QList<QCborMap> documenten;
        while (sqlite3_step(m_alle) == SQLITE_ROW)
            documenten.append(decodeer(m_alle));
        sqlite3_reset(m_alle);
        return documenten;
    }

    std::optional<QCborMap> enkel(const char* naam, const char* id) { return document(m_wortel + naam, id); }

    qint64 tel(const char* naam, const char* veld, const QCborValue& waarde) {
        bindVeld(m_tel, m_wortel + naam, veld, waarde);
        const qint64 aantal = sqlite3_step(m_tel) == SQLITE_ROW ? sqlite3_column_int64(m_tel, 0) : -1;
        sqlite3_reset(m_tel);
        return aantal;
    }

    // Whether SQLite answers the field query from the field index's key, as it is meant to.
    bool leestIndexEerst() {
        sqlite3_stmt* plan = bereid("EXPLAIN QUERY PLAN SELECT id FROM velden WHERE collectie=?1 AND veld=?2 "
                                    "AND soort=?3 AND waarde=?4");
        QByteArray detail;
        while (sqlite3_step(plan) == SQLITE_ROW)
            detail += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)) + QByteArray("\n");
        sqlite3_finalize(plan);
        return detail.startsWith("SEARCH velden USING") && detail.contains("waarde=?") &&
               detail.count('\n') == 1;
    }

private:
    std::optional<QCborMap> document(const QByteArray& collectie, const QByteArray& id) {
        sqlite3_bind_text(m_document, 1, collectie.constData(), int(collectie.size()), SQLITE_STATIC);
        sqlite3_bind_text(m_document, 2, id.constData(), int(id.size()), SQLITE_STATIC);
        std::optional<QCborMap> uit;
        if (sqlite3_step(m_document) == SQLITE_ROW)
            uit = decodeer(m_document);
        sqlite3_reset(m_document);
        return uit;
    }

    sqlite3_stmt* bereid(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(m_db));
        return st;
    }

    static void bindVeld(sqlite3_stmt* st, const QByteArray& collectie, const char* veld,
                         const QCborValue& waarde) {
        // The index keeps a value as the database's filters key it.
        const Zoekfilter::Sleutel s = Zoekfilter::sleutel(waarde);
        sqlite3_bind_text(st, 1, collectie.constData(), int(collectie.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, veld, -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 3, s.soort);
        if (s.waarde.isInteger()) {
            sqlite3_bind_int64(st, 4, s.waarde.toInteger());
        } else if (s.waarde.isDouble()) {
            sqlite3_bind_double(st, 4, s.waarde.toDouble());
        } else {
            const QByteArray t = s.waarde.toString().toUtf8();
            sqlite3_bind_text(st, 4, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }

    static QCborMap decodeer(sqlite3_stmt* st) {
        const QByteArray cbor = QByteArray::fromRawData(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                                                        sqlite3_column_bytes(st, 0));
        return QCborValue::fromCbor(cbor).toMap();
    }

    sqlite3* m_db = nullptr;
    QByteArray m_wortel;
    sqlite3_stmt* m_ids = nullptr;
    sqlite3_stmt* m_tel = nullptr;
    sqlite3_stmt* m_document = nullptr;
    sqlite3_stmt* m_alle = nullptr;
};

// One data set in a database of its own: the same teacher with `jaren` school years ending in the
// year in view.
struct Gegevens {
    Meetdatabank meting;
    const int jaren;
    Zwaredocent docent;
    std::shared_ptr<FirestoreBewaarplaats> bewaarplaats;

    explicit Gegevens(int aantalJaren) : jaren(aantalJaren) {
        Zwaredocent::Omvang omvang;
        if (kleineMeting()) {
            omvang.academies = 2;
            omvang.leerlingen = 12;
        }
        omvang.schooljaren = jaren;
        omvang.eersteJaar = lopendJaar - jaren + 1;
        docent = Zwaredocent::maak(omvang);
        wacht(docent.schrijf(meting.db, meting.uid));
        Documentdatabank* db = &meting.db;
        bewaarplaats = std::make_shared<FirestoreBewaarplaats>(meting.uid, Schooljaar{lopendJaar},
                                                               [db]() -> Documentdatabank& { return *db; });
    }
    QString bestand() const {
        return meting.map.path() + u"/databank/accounts/"_s + meting.uid + u".sqlite"_s;
    }
};

struct Storebouwer {
    VasteKlok nu{QDateTime(QDate(int(lopendJaar), 10, 15), QTime(12, 0), QTimeZone("Europe/Brussels"))};
    Geheugenvoorkeuren voorkeuren;
    Doelenbron doelen;

    std::unique_ptr<Administratie> store(const Gegevens& g) {
        Leerkracht leerkracht;
        leerkracht.id = g.meting.uid;
        return std::make_unique<Administratie>(
            g.bewaarplaats, leerkracht, std::make_shared<GeenBestandsopslag>(), &doelen, nu, voorkeuren);
    }
};

qsizetype jaarAantal(const Administratie& a) {
    return a.academies().size() + a.leerlingen().size() + a.inschrijvingen().size() + a.lesuren().size() +
           a.lessen().size() + a.activiteiten().size() + a.repertoire().size();
}

// What `laad` reads, by hand: the year's records, the settings, the count of archived pupils and the
// enrolments of next year. Gives the number of records of the year.
qsizetype leesJaarMetDeHand(Indexlezer& lezer) {
    const QCborValue jaar{lopendJaar};
    qsizetype aantal = lezer.alle("academies").size() + lezer.waar("leerlingen", "actief", true).size() +
                       lezer.waar("inschrijvingen", "schooljaar", jaar).size() +
                       lezer.waar("lesuren", "schooljaar", jaar).size() +
                       lezer.waar("lessen", "schooljaar", jaar).size() +
                       lezer.waar("activiteiten", "schooljaar", jaar).size() +
                       lezer.waar("repertoire", "schooljaar", jaar).size();
    lezer.enkel("instellingen", "bibliotheek");
    lezer.tel("leerlingen", "actief", false);
    lezer.waar("inschrijvingen", "schooljaar", QCborValue(lopendJaar + 1));
    return aantal;
}

// The times of `werk` on a fresh store each, after a run that warms the caches; building the store
// and taking it down stay outside the time.
template <typename Werk>
QList<double> meetStore(Storebouwer& bouwer, const Gegevens& g, int keer, Werk werk) {
    QList<double> tijden;
    for (int h = 0; h <= keer; ++h) {
        const std::unique_ptr<Administratie> store = bouwer.store(g);
        QElapsedTimer klok;
        klok.start();
        werk(*store);
        if (h > 0)
            tijden.append(ms(klok));
    }
    return tijden;
}

// The application's whole load of the year in view into a fresh store, against the same documents by
// hand; gives the store's times.
QList<double> meetJaar(Storebouwer& bouwer, const Gegevens& g, bool& goed) {
    qsizetype inStore = 0;
    const QList<double> laden = meetStore(bouwer, g, herhalingen(7), [&](Administratie& store) {
        wacht(store.laad());
        inStore = jaarAantal(store);
    });
    Indexlezer lezer(g.bestand(), g.meting.uid);
    goed &= klopt(lezer.leestIndexEerst(), "de zoekvraag met de hand loopt niet eerst door de veldindex");
    qsizetype metDeHand = 0;
    const QList<double> hand = meet(herhalingen(7), [&] { metDeHand = leesJaarMetDeHand(lezer); });
    goed &= klopt(inStore == metDeHand && inStore > 0, "laad en de lezing met de hand vinden niet even veel");
    meldRij(
        u"laad: schooljaar in beeld, %1 jaar geschiedenis (%2 documenten) vs met de hand"_s.arg(g.jaren).arg(
            inStore),
        laden, hand, u"≤ 2×"_s);
    return laden;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Storebouwer bouwer;
    bool goed = true;

    const QList<int> geschiedenissen = kleineMeting() ? QList<int>{1, 3} : QList<int>{1, 5, 10};
    QList<QList<double>> perGeschiedenis;
    for (const int jaren : geschiedenissen) {
        const Gegevens g(jaren);
        perGeschiedenis.append(meetJaar(bouwer, g, goed));
        if (jaren != geschiedenissen.last())
            continue;

        // Every school year at once, through the repository into the store's lists.
        qsizetype inStore = 0;
        const QList<double> alle = meetStore(bouwer, g, herhalingen(5), [&](Administratie& store) {
            Geschiedenis alles = wacht(g.bewaarplaats->haalJaargegevens(Schooljaar{lopendJaar}, true));
            store.zetInschrijvingen(std::move(alles.inschrijvingen));
            store.zetLessen(std::move(alles.lessen));
            store.zetRepertoire(std::move(alles.repertoire));
            store.zetLesuren(std::move(alles.lesuren));
            inStore = store.inschrijvingen().size() + store.lessen().size() + store.repertoire().size() +
                      store.lesuren().size();
        });
        Indexlezer lezer(g.bestand(), g.meting.uid);
        qsizetype metDeHand = 0;
        const QList<double> hand = meet(herhalingen(5), [&] {
            metDeHand = lezer.alle("inschrijvingen").size() + lezer.alle("lessen").size() +
                        lezer.alle("repertoire").size() + lezer.alle("lesuren").size();
        });
        goed &=
            klopt(inStore == metDeHand && inStore > 0, "alle jaren: de twee kanten vinden niet even veel");
        meldRij(u"alle %1 schooljaren in de store (%2 documenten) vs met de hand"_s.arg(jaren).arg(inStore),
                alle, hand, u"≤ 2×"_s);
    }
    for (qsizetype i = 1; i < geschiedenissen.size(); ++i)
        meldRij(
            u"laad: schooljaar in beeld met %1 jaar geschiedenis vs met 1 jaar"_s.arg(geschiedenissen.at(i)),
            perGeschiedenis.at(i), perGeschiedenis.first(), u"≤ 1,2×"_s);
    std::printf("minimum / mediaan van %d keer na een opwarmronde\n", herhalingen(7));
    return goed ? 0 : 1;
}
