// Times how long a teacher with a long history takes to load into the store: the application's whole
// `Administratie::laad` for the school year in view until the store is settled (the watchers it starts
// deliver their first snapshots after it returns), with 1, 5 and 10 years of history held, and every
// school year through the cloud repository. Against it, what a developer would write by hand against
// the SQLite file, with the same page cache: walk the field index for the wanted value, fetch each
// document by its primary key and decode its CBOR; the library, which the store's watchers read, read
// whole. Each size and side runs in a process of its own
// (this program started again with arguments), in turns, so no size inherits another's heap or caches.
#include "Handverbinding.h"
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
#include <QDir>
#include <QProcess>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The year in view, that of this process's day (the one scripts/metingen.sh sets); the data sets end
// with it whatever their history.
const qint64 lopendJaar = Schooljaar::vanVandaag().startJaar;

// Reads one account's documents from its SQLite file the way one would by hand: every statement
// prepared once, the field index walked first, then the documents fetched by primary key.
class Indexlezer {
public:
    Indexlezer(const QString& bestand, const QString& leerkracht)
        : m_db(bestand), m_wortel((u"leerkrachten/"_s + leerkracht + u'/').toUtf8()) {
        // The page cache of the database's own connection, so both sides read from memory alike.
        m_db.voerUit("PRAGMA main.cache_size=-32768");
        m_ids =
            m_db.bereid("SELECT id FROM velden WHERE collectie=?1 AND veld=?2 AND soort=?3 AND waarde=?4");
        m_tel = m_db.bereid(
            "SELECT count(*) FROM velden WHERE collectie=?1 AND veld=?2 AND soort=?3 AND waarde=?4");
        m_document = m_db.bereid("SELECT inhoud FROM documenten WHERE collectie=?1 AND id=?2");
        m_alle = m_db.bereid("SELECT inhoud FROM documenten WHERE collectie=?1");
    }

    // The documents of a collection whose field holds the value.
    QList<QCborMap> waar(const char* naam, const char* veld, const QCborValue& waarde) {
        const QByteArray collectie = m_wortel + naam;
        bindVeld(m_ids, collectie, veld, waarde);
        QList<QByteArray> ids;
        while (m_db.stap(m_ids))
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
        while (m_db.stap(m_alle))
            documenten.append(decodeer(m_alle));
        sqlite3_reset(m_alle);
        return documenten;
    }

    std::optional<QCborMap> enkel(const char* naam, const char* id) { return document(m_wortel + naam, id); }

    qint64 tel(const char* naam, const char* veld, const QCborValue& waarde) {
        bindVeld(m_tel, m_wortel + naam, veld, waarde);
        const qint64 aantal = m_db.stap(m_tel) ? sqlite3_column_int64(m_tel, 0) : -1;
        sqlite3_reset(m_tel);
        return aantal;
    }

    // Whether SQLite answers the field query from the field index's key, as it is meant to.
    bool leestIndexEerst() {
        sqlite3_stmt* plan = m_db.bereid("EXPLAIN QUERY PLAN SELECT id FROM velden WHERE collectie=?1 AND "
                                         "veld=?2 AND soort=?3 AND waarde=?4");
        QByteArray detail;
        while (m_db.stap(plan))
            detail += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)) + QByteArray("\n");
        sqlite3_reset(plan);
        return detail.startsWith("SEARCH velden USING") && detail.contains("waarde=?") &&
               detail.count('\n') == 1;
    }

private:
    std::optional<QCborMap> document(const QByteArray& collectie, const QByteArray& id) {
        sqlite3_bind_text(m_document, 1, collectie.constData(), int(collectie.size()), SQLITE_STATIC);
        sqlite3_bind_text(m_document, 2, id.constData(), int(id.size()), SQLITE_STATIC);
        std::optional<QCborMap> uit;
        if (m_db.stap(m_document))
            uit = decodeer(m_document);
        sqlite3_reset(m_document);
        return uit;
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

    Handverbinding m_db;
    QByteArray m_wortel;
    sqlite3_stmt* m_ids = nullptr;
    sqlite3_stmt* m_tel = nullptr;
    sqlite3_stmt* m_document = nullptr;
    sqlite3_stmt* m_alle = nullptr;
};

// One data set in a database of its own: the same teacher with `jaren` school years ending in the
// year in view, written by the first process and opened by the measuring ones.
class Gegevens {
public:
    // Writes the data set into a fresh folder.
    explicit Gegevens(int jaren) : m_jaren(jaren) {
        Zwaredocent::Omvang omvang;
        if (kleineMeting()) {
            omvang.academies = 2;
            omvang.leerlingen = 12;
            omvang.werken = 40;
        }
        omvang.schooljaren = jaren;
        omvang.eersteJaar = lopendJaar - jaren + 1;
        Aanmeldclient aanmelding(m_map.path(), 1000);
        m_uid = wacht(aanmelding.maakAccount(u"meting@voorbeeld.be"_s, u"meting123"_s)).uid;
        Documentdatabank db(m_map.path(), &aanmelding);
        wacht(Zwaredocent::maak(omvang).schrijf(db, m_uid));
        wacht(db.openstaandeWijzigingenVerzonden());
    }
    QString map() const { return m_map.path(); }
    QString uid() const { return m_uid; }
    int jaren() const { return m_jaren; }

private:
    QTemporaryDir m_map;
    QString m_uid;
    int m_jaren;
};

// The data set as a measuring process opens it: the account signed in from its folder.
struct Geopend {
    const QString map;
    const QString uid;
    Aanmeldclient aanmelding{map, 1000};
    Documentdatabank db{map, &aanmelding};
    std::shared_ptr<FirestoreBewaarplaats> bewaarplaats = std::make_shared<FirestoreBewaarplaats>(
        uid, Schooljaar{lopendJaar}, [this]() -> Documentdatabank& { return db; });

    QString bestand() const { return map + u"/databank/accounts/"_s + uid + u".sqlite"_s; }
};

// Counts every event this thread delivers.
class Gebeurtenissen : public QObject {
public:
    qint64 aantal = 0;
    bool eventFilter(QObject*, QEvent*) override {
        ++aantal;
        return false;
    }
};

struct Storebouwer {
    VasteKlok nu{QDateTime::currentDateTimeUtc()};
    Geheugenvoorkeuren voorkeuren;
    Doelenbron doelen;

    std::unique_ptr<Administratie> store(const Geopend& g) {
        Leerkracht leerkracht;
        leerkracht.id = g.uid;
        return std::make_unique<Administratie>(
            g.bewaarplaats, leerkracht, std::make_shared<GeenBestandsopslag>(), &doelen, nu, voorkeuren);
    }
};

qsizetype jaarAantal(const Administratie& a) {
    return a.academies().size() + a.leerlingen().size() + a.inschrijvingen().size() + a.lesuren().size() +
           a.lessen().size() + a.activiteiten().size() + a.repertoire().size() + a.werken().size();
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
                       lezer.waar("repertoire", "schooljaar", jaar).size() + lezer.alle("werken").size();
    lezer.enkel("instellingen", "bibliotheek");
    lezer.tel("leerlingen", "actief", false);
    lezer.waar("inschrijvingen", "schooljaar", QCborValue(lopendJaar + 1));
    return aantal;
}

qsizetype leesAlleJarenMetDeHand(Indexlezer& lezer) {
    return lezer.alle("inschrijvingen").size() + lezer.alle("lessen").size() +
           lezer.alle("repertoire").size() + lezer.alle("lesuren").size();
}

// The sides a measuring process can time; the first argument names one.
const QString laadStore = u"laad"_s;
const QString laadHand = u"laad-hand"_s;
const QString alleStore = u"alle"_s;
const QString alleHand = u"alle-hand"_s;

// One side on one data set, `keer` times after a run that warms the caches; prints "@tijden ..." and
// "@aantal <records>" for the first process. The store's sides build a fresh store per run, outside
// the time, and time until the store is settled: the event loop run until a whole pass over it
// delivers no event (the watchers' first snapshots are in) and the store counts as loaded.
int meetZijde(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString zijde = args.value(1);
    const int keer = args.value(4).toInt();
    Geopend g{args.value(2), args.value(3)};
    Gebeurtenissen gebeurtenissen;
    app.installEventFilter(&gebeurtenissen);
    Storebouwer bouwer;
    QList<double> tijden;
    qsizetype aantal = -1;
    bool goed = true;

    const auto rust = [&](const Administratie& store) {
        QElapsedTimer grens;
        grens.start();
        for (;;) {
            const qint64 voor = gebeurtenissen.aantal;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (gebeurtenissen.aantal == voor && store.geladen())
                return true;
            if (grens.elapsed() > 60000)
                return klopt(false, "de store kwam niet tot rust");
        }
    };
    QList<double> terug;
    if (zijde == laadStore || zijde == alleStore) {
        for (int h = 0; h <= keer; ++h) {
            const std::unique_ptr<Administratie> store = bouwer.store(g);
            // Whatever building the store set going ends before the clock starts.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QElapsedTimer klok;
            klok.start();
            if (zijde == laadStore) {
                wacht(store->laad());
                if (h > 0)
                    terug.append(ms(klok));
                goed &= rust(*store);
                aantal = jaarAantal(*store);
            } else {
                Geschiedenis alles = wacht(g.bewaarplaats->haalJaargegevens(Schooljaar{lopendJaar}, true));
                store->zetInschrijvingen(std::move(alles.inschrijvingen));
                store->zetLessen(std::move(alles.lessen));
                store->zetRepertoire(std::move(alles.repertoire));
                store->zetLesuren(std::move(alles.lesuren));
                aantal = store->inschrijvingen().size() + store->lessen().size() +
                         store->repertoire().size() + store->lesuren().size();
            }
            if (h > 0)
                tijden.append(ms(klok));
        }
    } else {
        try {
            Indexlezer lezer(g.bestand(), g.uid);
            goed &=
                klopt(lezer.leestIndexEerst(), "de zoekvraag met de hand loopt niet eerst door de veldindex");
            tijden = meet(keer, [&] {
                aantal = zijde == laadHand ? leesJaarMetDeHand(lezer) : leesAlleJarenMetDeHand(lezer);
            });
        } catch (const Handverbinding::Fout& fout) {
            std::fprintf(stderr, "de lezing met de hand: %s\n", fout.what());
            return 1;
        }
    }
    std::printf("@aantal %lld\n@tijden", qlonglong(aantal));
    for (const double t : std::as_const(tijden))
        std::printf(" %.4f", t);
    std::printf("\n@terug");
    for (const double t : std::as_const(terug))
        std::printf(" %.4f", t);
    std::printf("\n");
    return goed ? 0 : 1;
}

// What the measuring processes of one side on one data set reported, over all turns.
struct Uitkomst {
    QList<double> tijden;
    QList<double> terug; // the store's `laad` until it returned, before the watchers delivered
    QSet<qsizetype> aantallen;
};

bool draai(const QString& zijde, const Gegevens& g, int keer, Uitkomst& uit) {
    QProcess proces;
    proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proces.start(QCoreApplication::applicationFilePath(), {zijde, g.map(), g.uid(), QString::number(keer)});
    if (!proces.waitForFinished(-1) || proces.exitStatus() != QProcess::NormalExit ||
        proces.exitCode() != 0) {
        std::fprintf(stderr, "%s op %d jaar faalde\n", qPrintable(zijde), g.jaren());
        return false;
    }
    while (proces.canReadLine()) {
        const QList<QByteArray> delen = proces.readLine().trimmed().split(' ');
        if (delen.first() == "@aantal")
            uit.aantallen.insert(delen.value(1).toLongLong());
        else if (delen.first() == "@tijden")
            for (qsizetype i = 1; i < delen.size(); ++i)
                uit.tijden.append(delen.at(i).toDouble());
        else if (delen.first() == "@terug")
            for (qsizetype i = 1; i < delen.size(); ++i)
                uit.terug.append(delen.at(i).toDouble());
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        return meetZijde(argc, argv);

    QCoreApplication app(argc, argv);
    bool goed = true;
    const QList<int> geschiedenissen = kleineMeting() ? QList<int>{1, 3} : QList<int>{1, 5, 10};
    std::vector<std::unique_ptr<Gegevens>> gegevens;
    for (const int jaren : geschiedenissen)
        gegevens.push_back(std::make_unique<Gegevens>(jaren));
    const Gegevens& langste = *gegevens.back();

    // Every size and side in turn, a few runs per process, so a drift of the machine falls on all.
    const int beurten = kleineMeting() ? 1 : 3;
    const int perBeurt = herhalingen(3);
    QMap<std::pair<QString, int>, Uitkomst> uitkomsten;
    for (int b = 0; b < beurten; ++b) {
        for (const auto& g : gegevens)
            for (const QString& zijde : {laadStore, laadHand})
                goed &= draai(zijde, *g, perBeurt, uitkomsten[{zijde, g->jaren()}]);
        for (const QString& zijde : {alleStore, alleHand})
            goed &= draai(zijde, langste, perBeurt, uitkomsten[{zijde, langste.jaren()}]);
    }
    if (!goed)
        return 1;

    const auto zelfde = [](const Uitkomst& a, const Uitkomst& b) {
        return a.aantallen.size() == 1 && a.aantallen == b.aantallen && *a.aantallen.cbegin() > 0;
    };
    for (const auto& g : gegevens) {
        const Uitkomst& store = uitkomsten[{laadStore, g->jaren()}];
        const Uitkomst& hand = uitkomsten[{laadHand, g->jaren()}];
        goed &= klopt(zelfde(store, hand), "de rustige store en de lezing met de hand houden niet even veel");
        meldRij(
            u"laad tot de store rust: schooljaar in beeld, %1 jaar geschiedenis (%2 documenten) vs met de hand"_s
                .arg(g->jaren())
                .arg(*store.aantallen.cbegin()),
            store.tijden, hand.tijden, u"≤ 2×"_s);
        meldRij(
            u"laad tot het terugkeert (de wachters leveren nog): %1 jaar geschiedenis vs met de hand"_s.arg(
                g->jaren()),
            store.terug, hand.tijden, u"—"_s);
    }
    const Uitkomst& alle = uitkomsten[{alleStore, langste.jaren()}];
    const Uitkomst& alleMetDeHand = uitkomsten[{alleHand, langste.jaren()}];
    goed &= klopt(zelfde(alle, alleMetDeHand), "alle jaren: de twee kanten vinden niet even veel");
    meldRij(u"alle %1 schooljaren in de store (%2 documenten) vs met de hand"_s.arg(langste.jaren())
                .arg(*alle.aantallen.cbegin()),
            alle.tijden, alleMetDeHand.tijden, u"≤ 2×"_s);
    for (std::size_t i = 1; i < gegevens.size(); ++i)
        meldRij(
            u"laad tot de store rust: met %1 jaar geschiedenis vs met 1 jaar"_s.arg(gegevens.at(i)->jaren()),
            uitkomsten[{laadStore, gegevens.at(i)->jaren()}].tijden,
            uitkomsten[{laadStore, gegevens.front()->jaren()}].tijden, u"≤ 1,2×"_s);
    std::printf(
        "minimum / mediaan van %d keer (%d beurten van een eigen proces per omvang en kant, elk na een "
        "opwarmronde); de SQLite-paginacache aan beide kanten 32 MiB\n",
        beurten * perBeurt, beurten);
    return goed ? 0 : 1;
}
