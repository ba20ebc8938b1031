// Times the embedded document database: 20,000 lesson-sized documents written in batches of 500, an
// equality query that returns 2,000 of them, one write delivered to 10 listeners, and single saves
// each in a transaction of its own (what a teacher's save costs, sync to disk included); then plain
// SQLite doing the same writes and reads with the same journal and sync settings, for the ratio.
// Every side is timed several times, the batched writes each time on fresh files. Last, one save and
// 200 saves that waited for another program's write lock, and a note written while those 200 are
// stored: the window's longest pause from the moment it lets go until they are stored, beside a plain
// commit; then the same once more in a process of its own with every fsync and fdatasync slowed to
// 50 ms (`tragesync`, LD_PRELOAD). `wolkmeting slot [traag]` times those rows alone in this process.
#include "Handverbinding.h"
#include "Meting.h"

#include <QCborArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const int aantalDocumenten = kleineMeting() ? 2000 : 20000;
constexpr int batchgrootte = 500;
constexpr int aantalInschrijvingen = 10; // 2,000 lessons each
constexpr int losseBewaringen = 100;
constexpr int wachtendeBewaringen = 200;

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

QString getal(qsizetype n) {
    return QLocale(QLocale::Dutch).toString(n);
}

void verwerk() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

void meldFout(const std::optional<Wolkfout>& fout) {
    if (fout)
        std::fprintf(stderr, "%s\n", fout->what());
}

// The 20,000 documents in batches of 500 into the database, until every batch is acknowledged.
double schrijfWolk(Documentdatabank& db, const Collectieverwijzing& lessen) {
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
            meldFout(fout);
            ++bevestigd;
        });
    }
    while (bevestigd < aantalDocumenten / batchgrootte)
        QCoreApplication::processEvents();
    return ms(klok);
}

// The same writes and reads by hand on one plain table with an index on the queried column.
class Gewoon {
public:
    explicit Gewoon(const QString& bestand) : m_db(bestand, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        m_db.voerUit(pragmas);
        m_db.voerUit(
            "CREATE TABLE lessen(id TEXT PRIMARY KEY, inschrijvingId TEXT, inhoud BLOB) WITHOUT ROWID;"
            "CREATE INDEX lessen_inschrijving ON lessen(inschrijvingId, id);");
        m_invoegen = m_db.bereid("INSERT OR REPLACE INTO lessen VALUES(?1,?2,?3)");
        m_zoek = m_db.bereid("SELECT id, inhoud FROM lessen WHERE inschrijvingId=?1 ORDER BY id");
    }

    double schrijf() {
        QElapsedTimer klok;
        klok.start();
        for (int begin = 0; begin < aantalDocumenten; begin += batchgrootte) {
            m_db.voerUit("BEGIN IMMEDIATE");
            for (int i = begin; i < begin + batchgrootte; ++i)
                voegIn(les(i));
            m_db.voerUit("COMMIT");
        }
        return ms(klok);
    }

    double bewaarLos(int i) {
        QElapsedTimer klok;
        klok.start();
        m_db.voerUit("BEGIN IMMEDIATE");
        voegIn(les(i));
        m_db.voerUit("COMMIT");
        return ms(klok);
    }

    qsizetype zoek(const char* inschrijving) {
        QList<QCborMap> documenten;
        sqlite3_bind_text(m_zoek, 1, inschrijving, -1, SQLITE_STATIC);
        while (m_db.stap(m_zoek)) {
            const QByteArray cbor(static_cast<const char*>(sqlite3_column_blob(m_zoek, 1)),
                                  sqlite3_column_bytes(m_zoek, 1));
            documenten.append(QCborValue::fromCbor(cbor).toMap());
        }
        sqlite3_reset(m_zoek);
        return documenten.size();
    }

    qint64 aantal() {
        sqlite3_stmt* st = m_db.bereid("SELECT count(*) FROM lessen");
        const qint64 n = m_db.stap(st) ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_reset(st);
        return n;
    }

private:
    void voegIn(const QCborMap& d) {
        const QByteArray id = d.value(u"id"_s).toString().toUtf8();
        const QByteArray ins = d.value(u"inschrijvingId"_s).toString().toUtf8();
        const QByteArray cbor = QCborValue(d).toCbor();
        sqlite3_bind_text(m_invoegen, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(m_invoegen, 2, ins.constData(), int(ins.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(m_invoegen, 3, cbor.constData(), int(cbor.size()), SQLITE_TRANSIENT);
        m_db.stap(m_invoegen);
        sqlite3_reset(m_invoegen);
    }

    Handverbinding m_db;
    sqlite3_stmt* m_invoegen = nullptr;
    sqlite3_stmt* m_zoek = nullptr;
};

// Another program's write transaction on the account's file, as a backup or sync tool holds one; then
// `bewaringen` saves of a lesson, which wait for it. Timed from its end until every save is stored: the
// longest pause of the event loop, which a timer of 1 ms keeps busy. With `notitie`, the window writes a
// note 50 ms after the lock went, while the saves that waited are being stored: also how long that call
// took and its wait until stored.
struct Slotpauze {
    double langste = 0;
    double oproep = 0;
    double bewaard = 0;
};

Slotpauze langstePauzeNaHetSlot(int bewaringen, bool notitie) {
    Meetdatabank meting;
    Documentdatabank& db = meting.db;
    const auto lessen = db.collectie(u"leerkrachten/"_s + meting.uid + u"/lessen"_s);
    lessen.document(u"les-000000"_s).zet(les(0));
    wacht(db.openstaandeWijzigingenVerzonden());
    Handverbinding slot(Documentdatabank::accountbestand(meting.map.path(), meting.uid),
                        SQLITE_OPEN_READWRITE);
    slot.voerUit("BEGIN IMMEDIATE");
    int bewaard = 0;
    for (int i = 0; i < bewaringen; ++i) {
        lessen.document(u"les-000000"_s)
            .zetSamen({{u"onderwerp"_s, u"Bewaring %1"_s.arg(i)}}, [&](const std::optional<Wolkfout>& fout) {
                meldFout(fout);
                ++bewaard;
            });
    }
    Slotpauze uit;
    QElapsedTimer sinds;
    QTimer tik;
    tik.setInterval(1);
    QObject::connect(&tik, &QTimer::timeout, [&] {
        uit.langste = std::max(uit.langste, ms(sinds));
        sinds.start();
    });
    QElapsedTimer notitieklok;
    const int verwacht = bewaringen + (notitie ? 1 : 0);
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [&] {
        notitieklok.start();
        db.document(u"leerkrachten/"_s + meting.uid + u"/notities/tijdens"_s)
            .zet({{u"tekst"_s, u"Volgende week de tweede beweging"_s}},
                 [&](const std::optional<Wolkfout>& fout) {
                     meldFout(fout);
                     uit.bewaard = ms(notitieklok);
                     ++bewaard;
                 });
        uit.oproep = ms(notitieklok);
    });
    tik.start();
    slot.voerUit("COMMIT");
    sinds.start();
    if (notitie)
        later.start(50);
    while (bewaard < verwacht)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    uit.langste = std::max(uit.langste, ms(sinds));
    return uit;
}

// One row in a file of its own with the store's settings, five times: the median.
double gewoneCommit(const QString& pad) {
    Handverbinding db(pad, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    db.voerUit(pragmas);
    db.voerUit("CREATE TABLE t(x)");
    QList<double> tijden;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer klok;
        klok.start();
        db.voerUit("BEGIN IMMEDIATE; INSERT INTO t VALUES(1); COMMIT");
        tijden.append(ms(klok));
    }
    return mediaan(tijden);
}

// The window's longest pause once another program lets go of the lock after one save waited, after 200,
// and with a note written while those 200 are stored; beside a plain commit on the same disk.
void meetHetSlot(bool traag) {
    QTemporaryDir map;
    const double commit = gewoneCommit(map.filePath(u"gewoon.sqlite"_s));
    const int keer = herhalingen(traag ? 2 : 3);
    const QString schijf = traag ? u"; elke sync 50 ms trager"_s : QString();
    const QString twee =
        traag ? u"≤ 2× een gewone commit (%1 ms)"_s.arg(2 * commit, 0, 'f', 0) : u"< 50 ms"_s;
    QList<double> een;
    QList<double> alle;
    QList<double> tijdens;
    QList<double> oproep;
    QList<double> bewaard;
    for (int r = 0; r < keer; ++r) {
        een.append(langstePauzeNaHetSlot(1, false).langste);
        alle.append(langstePauzeNaHetSlot(wachtendeBewaringen, false).langste);
        const Slotpauze metNotitie = langstePauzeNaHetSlot(wachtendeBewaringen, true);
        tijdens.append(metNotitie.langste);
        oproep.append(metNotitie.oproep);
        bewaard.append(metNotitie.bewaard);
    }
    meldRij(u"1 bewaring die op het slot van een ander programma wachtte, langste pauze%1"_s.arg(schijf), een,
            {}, twee);
    meldRij(u"200 bewaringen die op het slot van een ander programma wachtten, langste pauze%1"_s.arg(schijf),
            alle, {}, traag ? u"≤ een gewone commit (%1 ms)"_s.arg(commit, 0, 'f', 0) : u"< 50 ms"_s);
    meldRij(u"een notitie 50 ms nadat het slot ging, terwijl die 200 bewaard worden, langste pauze%1"_s.arg(
                schijf),
            tijdens, {}, twee);
    meldRij(u"die notitie: de oproep%1"_s.arg(schijf), oproep, {}, u""_s);
    meldRij(u"die notitie tot bewaard%1"_s.arg(schijf), bewaard, {}, u""_s);
    std::printf("een gewone commit op deze schijf: %.1f ms\n", commit);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // `slot [traag]`: the lock's rows alone (`traag` only names them; the library is loaded by whoever
    // starts it).
    if (app.arguments().size() > 1 && app.arguments().at(1) == u"slot"_s) {
        meetHetSlot(app.arguments().contains(u"traag"_s));
        return 0;
    }
    const int keer = herhalingen(5);
    bool goed = true;

    // Batched writes, each run on fresh files: the database's first, then plain SQLite's.
    QList<double> schrijven;
    for (int r = 0; r < keer; ++r) {
        Meetdatabank meting;
        const auto lessen = meting.db.collectie(u"leerkrachten/"_s + meting.uid + u"/lessen"_s);
        // The field the query below asks for is indexed from its first query on, as plain SQLite's
        // column is: both sides pay for one index while writing.
        wacht(lessen.waarGelijkAan(u"inschrijvingId"_s, u"inschrijving-3"_s).haalOp());
        schrijven.append(schrijfWolk(meting.db, lessen));
        goed &= klopt(wacht(Zoekvraag(lessen).tel()) == aantalDocumenten, "de database schreef niet alles");
    }
    QTemporaryDir gewoneMap;
    QList<double> gewoonSchrijven;
    for (int r = 0; r < keer; ++r) {
        Gewoon gewoon(gewoneMap.filePath(u"gewoon-%1.sqlite"_s.arg(r)));
        gewoonSchrijven.append(gewoon.schrijf());
        goed &= klopt(gewoon.aantal() == aantalDocumenten, "gewone SQLite schreef niet alles");
    }
    meldRij(u"schrijven, %1 documenten in batches van 500, vs gewone SQLite"_s.arg(getal(aantalDocumenten)),
            schrijven, gewoonSchrijven, u"≤ 3×"_s);

    // Reads, listeners and single saves on one database with the documents in it.
    Meetdatabank meting;
    Documentdatabank& db = meting.db;
    const auto lessen = db.collectie(u"leerkrachten/"_s + meting.uid + u"/lessen"_s);
    schrijfWolk(db, lessen);
    Gewoon gewoon(gewoneMap.filePath(u"gewoon.sqlite"_s));
    gewoon.schrijf();

    const Zoekvraag vraag = lessen.waarGelijkAan(u"inschrijvingId"_s, u"inschrijving-3"_s);
    qsizetype gevonden = 0;
    const QList<double> zoeken = meet(herhalingen(15), [&] { gevonden = wacht(vraag.haalOp()).aantal(); });
    qsizetype gewoonGevonden = 0;
    const QList<double> gewoonZoeken =
        meet(herhalingen(15), [&] { gewoonGevonden = gewoon.zoek("inschrijving-3"); });
    goed &= klopt(gevonden == aantalDocumenten / aantalInschrijvingen && gevonden == gewoonGevonden,
                  "de zoekvragen vinden niet even veel");
    meldRij(u"zoekvraag op gelijkheid, %1 documenten, vs gewone SQLite"_s.arg(getal(gevonden)), zoeken,
            gewoonZoeken, u"—"_s);

    // Ten listeners on the same query; one write, timed until all ten have their snapshot.
    int ontvangen = 0;
    QList<Luisterregistratie> registraties;
    for (int l = 0; l < 10; ++l) {
        registraties.append(vraag.luister([&](const auto& r, const auto&) {
            if (r)
                ++ontvangen;
        }));
    }
    while (ontvangen < 10)
        verwerk();
    int wijziging = 0;
    const QList<double> aflevering = meet(herhalingen(15), [&] {
        ontvangen = 0;
        lessen.document(u"les-000003"_s).zetSamen({{u"onderwerp"_s, u"Gewijzigd %1"_s.arg(++wijziging)}});
        while (ontvangen < 10)
            QCoreApplication::processEvents();
    });
    for (auto& r : registraties)
        r.verwijder();
    meldRij(u"een wijziging tot 10 luisteraars haar hebben"_s, aflevering, {}, u"—"_s);

    // Single saves, each acknowledged before the next.
    QList<double> los;
    QList<double> gewoonLos;
    for (int i = 0; i < herhalingen(losseBewaringen); ++i) {
        const QCborMap d = les(i);
        bool klaar = false;
        QElapsedTimer klok;
        klok.start();
        lessen.document(d.value(u"id"_s).toString()).zet(d, [&](const std::optional<Wolkfout>& fout) {
            meldFout(fout);
            klaar = true;
        });
        while (!klaar)
            QCoreApplication::processEvents();
        los.append(ms(klok));
        gewoonLos.append(gewoon.bewaarLos(i));
    }
    meldRij(u"één document bewaren, eigen transactie, vs gewone SQLite"_s, los, gewoonLos, u"—"_s);

    meetHetSlot(false);
    std::printf("minimum / mediaan; schrijven %d keer op nieuwe bestanden\n", keer);
    // The same with every sync slowed, in a process of its own with the library loaded beside what is
    // loaded already (libfaketime, under scripts/metingen.sh).
    QProcess kind;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    const QString geladen = omgeving.value(u"LD_PRELOAD"_s);
    omgeving.insert(u"LD_PRELOAD"_s,
                    (geladen.isEmpty() ? QString() : geladen + u':') + QStringLiteral(PALVARO_TRAGESYNC));
    kind.setProcessEnvironment(omgeving);
    kind.setProcessChannelMode(QProcess::ForwardedChannels);
    kind.start(QCoreApplication::applicationFilePath(), {u"slot"_s, u"traag"_s});
    goed &=
        klopt(kind.waitForFinished(-1) && kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0,
              "de meting op de trage schijf");
    return goed ? 0 : 1;
}
