#include "Diensten/FirestoreBewaarplaats.h"
#include "Kern/Administratie/Deelsbewaard.h"
#include "Wolk/Aanmeldclient.h"
#include "Wolk/Documentdatabank.h"
#include "Wolk/Documentopslag.h"
#include "Wolk/Ingebouwdebackend.h"

#include "Gebeurtenissen.h"
#include "Wachten.h"

#include <QCborArray>
#include <QCborMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Wolkfout weigering(const QString& wat = QString()) {
    return Wolkfout::databank(Wolkfout::geenToegang, u"Geen toegang."_s + wat);
}

// The embedded server, noting every batch it applies, every query and the source of every read; it
// refuses the batches that touch `weigerPad` and the queries of the collections `weigerCollecties`,
// naming the collection in the refusal.
class TellendeBackend : public Ingebouwdebackend {
public:
    QList<Wolkbackend::Wijziging> verwerk(Documentopslag& opslag, const QString& uid,
                                          const Mutatiebatch& batch, const QDateTime& nu) override {
        batches.append(batch);
        for (const Mutatie& m : batch)
            if (!weigerPad.isEmpty() && m.pad().endsWith(u'/' + weigerPad))
                throw weigering();
        return Ingebouwdebackend::verwerk(opslag, uid, batch, nu);
    }
    void controleerZoeken(const QString& uid, const QString& collectie,
                          const QList<Zoekfilter>& filters) override {
        vragen.append({collectie.section(u'/', -1), filters});
        if (weigerCollecties.contains(collectie.section(u'/', -1)))
            throw weigering(collectie.section(u'/', -1));
        Ingebouwdebackend::controleerZoeken(uid, collectie, filters);
    }
    void controleerLezen(const QString& uid, const QString& collectie, const QString& id,
                         const std::optional<QCborMap>& bestaand) override {
        if (weigerCollecties.contains(collectie.section(u'/', -1)))
            throw weigering(collectie.section(u'/', -1));
        Ingebouwdebackend::controleerLezen(uid, collectie, id, bestaand);
    }
    void controleerBron(const QString& collectie, Bron bron) override {
        bronnen.append({collectie.section(u'/', -1), bron});
    }
    // With `laat` it answers like a remote server: only when the test calls Documentdatabank::bevestig.
    bool bevestigtMeteen() const override { return !laat; }
    void verstuur(qint64 nummer, const Mutatiebatch&) override { verstuurd.append(nummer); }
    bool laat = false;
    QList<qint64> verstuurd;
    QList<Mutatiebatch> batches;
    QList<QPair<QString, QList<Zoekfilter>>> vragen;
    QList<QPair<QString, Bron>> bronnen;
    QString weigerPad;
    QStringList weigerCollecties;
};

Schooljaar jaar(qint64 start) {
    Schooljaar s;
    s.startJaar = start;
    return s;
}

template <typename T>
T volgende(const Asyncstroom<T>& stroom) {
    std::optional<T> waarde = wacht(stroom.volgende());
    if (!waarde)
        throw std::runtime_error("de stroom eindigde");
    return *waarde;
}

QStringList ids(const auto& records) {
    QStringList uit;
    for (const auto& r : records)
        uit << r.id;
    return uit;
}

template <typename T>
T metId(const QString& id) {
    T record;
    record.id = id;
    return record;
}

Les les(const QString& id, qint64 startJaar) {
    Les les = metId<Les>(id);
    les.inschrijvingId = u"I"_s;
    les.schooljaar = jaar(startJaar);
    return les;
}

Inschrijving inschrijving(const QString& id, const QString& leerlingId) {
    Inschrijving inschrijving = metId<Inschrijving>(id);
    inschrijving.leerlingId = leerlingId;
    return inschrijving;
}

QList<qsizetype> groottes(const QList<Mutatiebatch>& batches) {
    QList<qsizetype> uit;
    for (const auto& b : batches)
        uit << b.size();
    return uit;
}

} // namespace

Q_DECLARE_METATYPE(Bevestiging)

class FirestoreBewaarplaatsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_map;
    std::unique_ptr<Aanmeldclient> m_aanmelding;
    std::unique_ptr<Documentdatabank> m_db;
    TellendeBackend* m_server = nullptr;
    std::unique_ptr<Weigeringen> m_weigeringen;
    QString m_uid;
    std::unique_ptr<FirestoreBewaarplaats> m_bp;

    // The titles of the refusals of one kind the register holds for "no access", once the queued
    // reports have arrived.
    QStringList geweigerd(Weigeringen::Soort soort) {
        QCoreApplication::processEvents();
        const QString id = Weigeringen::soortnaam(soort) + u'-' + QString::number(int(Wolkfout::geenToegang));
        QStringList titels;
        for (const Weigeringen::Fout& fout : m_weigeringen->fouten())
            if (fout.id == id)
                titels.append(fout.titel);
        return titels;
    }

    QString eigen(const QString& pad) const { return u"leerkrachten/"_s + m_uid + u'/' + pad; }

    // Raw documents, as another party or an older version may have left them.
    void zetRuw(const QString& pad, const QCborMap& gegevens) {
        m_db->document(pad).zet(gegevens);
        wacht(m_db->openstaandeWijzigingenVerzonden());
    }
    void zetRuwInBatch(const QString& collectie, int aantal, const std::function<QCborMap(int)>& maak) {
        for (int begin = 0; begin < aantal; begin += 500) {
            Schrijfbatch batch = m_db->batch();
            for (int i = begin; i < qMin(aantal, begin + 500); ++i) {
                const QCborMap gegevens = maak(i);
                batch.zet(m_db->document(eigen(collectie) + u'/' + gegevens.value(u"id"_s).toString()),
                          gegevens);
            }
            batch.verstuur();
        }
        wacht(m_db->openstaandeWijzigingenVerzonden());
    }
    void klaar() {
        wacht(m_db->openstaandeWijzigingenVerzonden());
        verwerkGebeurtenissen(5);
    }
    qsizetype aantalIn(const QString& collectie) {
        return wacht(m_db->collectie(eigen(collectie)).haalOp()).aantal();
    }
    // The sizes of the membership filters asked of `collectie`, in order.
    QList<qsizetype> inFilters(const QString& collectie) const {
        QList<qsizetype> uit;
        for (const auto& [naam, filters] : m_server->vragen)
            for (const Zoekfilter& f : filters)
                if (naam == collectie && f.soort == Zoekfilter::Soort::in)
                    uit << f.waarden.size();
        return uit;
    }
    // An academy with one pupil in 2023, its enrolment, lesson, repertoire item, lesson hour, year
    // plan and an activity taken over from the calendar G.
    QMap<QString, qsizetype> zetAcademieMetAlles() {
        const QMap<QString, QCborMap> documenten{
            {u"academies/A"_s, {{u"id"_s, u"A"_s}}},
            {u"leerlingen/P"_s, {{u"id"_s, u"P"_s}, {u"academieId"_s, u"A"_s}, {u"actief"_s, true}}},
            {u"inschrijvingen/I"_s, {{u"id"_s, u"I"_s}, {u"leerlingId"_s, u"P"_s}, {u"schooljaar"_s, 2023}}},
            {u"lessen/l"_s, {{u"id"_s, u"l"_s}, {u"inschrijvingId"_s, u"I"_s}, {u"schooljaar"_s, 2023}}},
            {u"repertoire/r"_s, {{u"id"_s, u"r"_s}, {u"inschrijvingId"_s, u"I"_s}, {u"schooljaar"_s, 2023}}},
            {u"lesuren/H"_s, {{u"id"_s, u"H"_s}, {u"academieId"_s, u"A"_s}, {u"schooljaar"_s, 2023}}},
            {u"leerplannen/p"_s, {{u"id"_s, u"p"_s}, {u"academieId"_s, u"A"_s}}},
            {u"activiteiten/a"_s,
             {{u"id"_s, u"a"_s}, {u"academieId"_s, u"A"_s}, {u"schooljaar"_s, 2023}, {u"bron"_s, u"G"_s}}},
            {u"agendas/G"_s, {{u"id"_s, u"G"_s}}},
        };
        for (auto d = documenten.constBegin(); d != documenten.constEnd(); ++d)
            zetRuw(eigen(d.key()), d.value());
        return aantallen();
    }
    QMap<QString, qsizetype> aantallen() {
        QMap<QString, qsizetype> uit;
        for (const QString& c :
             {u"academies"_s, u"leerlingen"_s, u"inschrijvingen"_s, u"lessen"_s, u"repertoire"_s,
              u"lesuren"_s, u"leerplannen"_s, u"activiteiten"_s, u"agendas"_s})
            uit.insert(c, aantalIn(c));
        return uit;
    }

private slots:
    void init() {
        m_map = std::make_unique<QTemporaryDir>();
        m_aanmelding = std::make_unique<Aanmeldclient>(m_map->path(), 1000);
        m_uid = wacht(m_aanmelding->maakAccount(u"an@voorbeeld.be"_s, u"geheim123"_s)).uid;
        auto backend = std::make_unique<TellendeBackend>();
        m_server = backend.get();
        m_db = std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get(), std::move(backend));
        m_weigeringen = std::make_unique<Weigeringen>();
        m_weigeringen->luister(*m_aanmelding);
        Documentdatabank* db = m_db.get();
        m_bp = std::make_unique<FirestoreBewaarplaats>(
            m_uid, jaar(2024), [db]() -> Documentdatabank& { return *db; }, m_weigeringen.get());
    }

    void cleanup() {
        m_bp.reset();
        m_db.reset();
        m_aanmelding.reset();
        m_map.reset();
    }

    // Active and archived pupils are read and counted apart; a write replaces the whole document.
    void leerlingenLezenTellenEnVervangen() {
        Leerling actief = metId<Leerling>(u"L1"_s);
        actief.actief = true;
        Leerling gearchiveerd = metId<Leerling>(u"L2"_s);
        gearchiveerd.actief = false;
        wacht(m_bp->bewaarLeerling(actief));
        wacht(m_bp->bewaarLeerling(gearchiveerd));
        zetRuw(eigen(u"leerlingen/L3"_s), QCborMap{{u"id"_s, u"L3"_s}}); // no "actief": in neither query
        klaar();

        QCOMPARE(ids(wacht(m_bp->haalLeerlingen())), QStringList{u"L1"_s});
        QCOMPARE(ids(wacht(m_bp->haalLeerlingenOpStatus())), QStringList{u"L2"_s});
        QCOMPARE(wacht(m_bp->telLeerlingen()), 1);

        zetRuw(eigen(u"leerlingen/L1"_s), QCborMap{{u"id"_s, u"L1"_s}, {u"actief"_s, true}, {u"oud"_s, 1}});
        wacht(m_bp->bewaarLeerling(actief));
        klaar();
        QVERIFY(!wacht(m_db->document(eigen(u"leerlingen/L1"_s)).haalOp()).gegevens().contains(u"oud"_s));

        QVERIFY(!wacht(m_bp->haalBibliotheekinstellingen()).has_value());
    }

    // The requests of the teacher's year in view; one with an offered hour on day 9 is left out and
    // reported. Writing one back changes its two keys only.
    void lesmomentvragenVolgenEnBijwerken() {
        const auto document = [this](const QString& id, qint64 start, qint64 weekdag = 1) {
            Lesmomentvraag v = metId<Lesmomentvraag>(id);
            v.leerkrachtId = m_uid;
            v.schooljaar = jaar(start);
            v.tekst = u"Dag Lena,"_s;
            v.aanbod = {{u"H"_s, Weekdag::maandag, 960, 50, std::nullopt}};
            QCborMap gegevens = v.naarDocument();
            QCborMap uur = gegevens.value(u"aanbod"_s).toArray().at(0).toMap();
            uur.insert(u"weekdag"_s, weekdag);
            gegevens.insert(u"aanbod"_s, QCborArray{uur});
            return gegevens;
        };
        zetRuw(u"lesmomentvragen/V1"_s, document(u"V1"_s, 2024));
        zetRuw(u"lesmomentvragen/V2"_s, document(u"V2"_s, 2024, 9));
        zetRuw(u"lesmomentvragen/V3"_s, document(u"V3"_s, 2023));
        const auto stroom = m_bp->volgLesmomentvragen();
        const QList<Lesmomentvraag> gelezen = volgende(stroom);
        QCOMPARE(ids(gelezen), QStringList{u"V1"_s});
        verwerkGebeurtenissen(5);
        QCOMPARE(m_weigeringen->fouten().size(), 1);

        QCborMap voor = wacht(m_db->document(u"lesmomentvragen/V1"_s).haalOp()).gegevens();
        Lesmomentvraag overgenomen = gelezen.first();
        const QDateTime op(QDate(2024, 10, 14), QTime(10, 0), QTimeZone::utc());
        overgenomen.overgenomenOp = op;
        overgenomen.ingetrokken = true;
        overgenomen.tekst = u"anders"_s;
        wacht(m_bp->werkLesmomentvraagBij(overgenomen));
        klaar();
        QCborMap na = wacht(m_db->document(u"lesmomentvragen/V1"_s).haalOp()).gegevens();
        QCOMPARE(na.take(u"overgenomenOp"_s).toDateTime(), op);
        QCOMPARE(na.take(u"ingetrokken"_s), QCborValue(true));
        voor.remove(u"ingetrokken"_s);
        QCOMPARE(na, voor);
    }

    void copiesKeepWhatTheyDoNotChange() {
        const auto cache = std::dynamic_pointer_cast<FirestoreBewaarplaats>(m_bp->uitCache());
        QVERIFY(cache);
        QCOMPARE(cache->bron(), Bron::cache);
        QCOMPARE(cache->schooljaar(), jaar(2024));
        const auto ander =
            std::dynamic_pointer_cast<FirestoreBewaarplaats>(cache->voorSchooljaar(jaar(2023)));
        QCOMPARE(ander->bron(), Bron::cache);
        QCOMPARE(ander->schooljaar(), jaar(2023));
        QCOMPARE(ander->leerkrachtId(), m_uid);
    }

    // A document that does not read is left out, the others keep their order, and its path is reported.
    void onleesbareDocumentenWeggelatenEnGemeld() {
        for (const QString& id : {u"A"_s, u"B"_s, u"C"_s})
            zetRuw(eigen(u"academies/"_s + id), metId<Academie>(id).naarDocument());
        QCborMap onleesbaar = metId<Academie>(u"B"_s).naarDocument();
        onleesbaar.insert(u"naam"_s, 12);
        zetRuw(eigen(u"academies/B"_s), onleesbaar);

        QCOMPARE(ids(wacht(m_bp->haalAcademies())), (QStringList{u"A"_s, u"C"_s}));
        QVERIFY(m_weigeringen->fouten().isEmpty()); // reported after the caller holds the result
        verwerkGebeurtenissen(5);
        QCOMPARE(m_weigeringen->fouten().size(), 1);
        QCOMPARE(m_weigeringen->fouten().first().titel, u"Eén gegeven niet te lezen"_s);

        // The same document read again by a listener is not counted twice.
        const auto stroom = m_bp->volgAcademies();
        QCOMPARE(ids(volgende(stroom)), (QStringList{u"A"_s, u"C"_s}));
        verwerkGebeurtenissen(5);
        QCOMPARE(m_weigeringen->fouten().size(), 1);
        QCOMPARE(m_weigeringen->fouten().first().titel, u"Eén gegeven niet te lezen"_s);
    }

    // Every snapshot reaches the reader, and only the bound year's lessons.
    void stroomVolgtSchrijven() {
        const auto stroom = m_bp->volgLessen();
        QVERIFY(volgende(stroom).isEmpty());
        const Les nieuw = les(u"les1"_s, 2024);
        const Les ander = les(u"les2"_s, 2023);
        wacht(m_bp->bewaarLes(ander));
        wacht(m_bp->bewaarLes(nieuw));
        QList<Les> gezien = volgende(stroom);
        while (gezien.isEmpty())
            gezien = volgende(stroom);
        QCOMPARE(ids(gezien), QStringList{u"les1"_s});
        wacht(m_bp->verwijderLes(u"les1"_s));
        while (!gezien.isEmpty())
            gezien = volgende(stroom);
    }

    // A stream decodes a document again when it changed, and hands on the others as they were.
    void stroomLeestGewijzigdDocumentOpnieuw() {
        const auto stroom = m_bp->volgLessen();
        QVERIFY(volgende(stroom).isEmpty());
        Les eerste = les(u"les1"_s, 2024);
        eerste.lesinhoud = u"Toonladders"_s;
        Les tweede = les(u"les2"_s, 2024);
        tweede.lesinhoud = u"Arpeggio's"_s;
        wacht(m_bp->bewaarLes(eerste));
        wacht(m_bp->bewaarLes(tweede));
        QList<Les> gezien = volgende(stroom);
        while (gezien.size() < 2)
            gezien = volgende(stroom);
        eerste.lesinhoud = u"Sonatine"_s;
        wacht(m_bp->bewaarLes(eerste));
        while (gezien.first().lesinhoud != u"Sonatine"_s)
            gezien = volgende(stroom);
        QCOMPARE(ids(gezien), (QStringList{u"les1"_s, u"les2"_s}));
        QCOMPARE(gezien.at(1).lesinhoud, u"Arpeggio's"_s);
    }

    // A stream started just after a read of the same lessons begins from what that read decoded, yet
    // hands on what changed in between: a changed, a removed and an unreadable document.
    void stroomNaLezingZietWatIntussenVeranderde() {
        zetRuwInBatch(u"lessen"_s, 300, [](int i) {
            Les l = les(u"les%1"_s.arg(i, 3, 10, QChar(u'0')), 2024);
            l.lesinhoud = u"Toonladders"_s;
            return l.naarDocument();
        });
        QCOMPARE(wacht(m_bp->haalLessen()).size(), 300);

        Les gewijzigd = les(u"les001"_s, 2024);
        gewijzigd.lesinhoud = u"Sonatine"_s;
        wacht(m_bp->bewaarLes(gewijzigd));
        wacht(m_bp->verwijderLes(u"les002"_s));
        QCborMap onleesbaar = les(u"les003"_s, 2024).naarDocument();
        onleesbaar.insert(u"lesinhoud"_s, 12);
        zetRuw(eigen(u"lessen/les003"_s), onleesbaar);

        const auto stroom = m_bp->volgLessen();
        QList<Les> gezien = volgende(stroom);
        QCOMPARE(ids(gezien), ids(wacht(m_bp->haalLessen())));
        QCOMPARE(gezien.size(), 298);
        QCOMPARE(gezien.at(1).lesinhoud, u"Sonatine"_s);
        QCOMPARE(gezien.at(2).id, u"les004"_s);

        // Later snapshots keep following, the repaired document included.
        zetRuw(eigen(u"lessen/les003"_s), les(u"les003"_s, 2024).naarDocument());
        while (gezien.size() < 299)
            gezien = volgende(stroom);
        QCOMPARE(ids(gezien), ids(wacht(m_bp->haalLessen())));
        QCOMPARE(gezien.at(2).id, u"les003"_s);
        QCOMPARE(gezien.at(1).lesinhoud, u"Sonatine"_s);
    }

    // Unchanged since the read, the stream's first snapshot is the read's very list, so the store sees
    // at once that nothing changed; a lesson changed in place in between still arrives, and so does a
    // lesson written after the stream started.
    void stroomNaOngewijzigdeLezingGeeftDezelfdeLijst() {
        zetRuwInBatch(u"lessen"_s, 300,
                      [](int i) { return les(u"les%1"_s.arg(i, 3, 10, QChar(u'0')), 2024).naarDocument(); });
        const QList<Les> gelezen = wacht(m_bp->haalLessen());
        const auto stroom = m_bp->volgLessen();
        QList<Les> gezien = volgende(stroom);
        QCOMPARE(gezien, gelezen);
        QCOMPARE(gezien.constData(), gelezen.constData());

        Les gewijzigd = les(u"les150"_s, 2024);
        gewijzigd.lesinhoud = u"Sonatine"_s;
        wacht(m_bp->bewaarLes(gewijzigd));
        while (gezien.at(150).lesinhoud != u"Sonatine"_s)
            gezien = volgende(stroom);
        QCOMPARE(gezien.size(), 300);

        const QList<Les> opnieuw = wacht(m_bp->haalLessen());
        QCOMPARE(opnieuw.at(150).lesinhoud, u"Sonatine"_s);
        Les tussendoor = les(u"les010"_s, 2024);
        tussendoor.lesinhoud = u"Etude"_s;
        wacht(m_bp->bewaarLes(tussendoor));
        const auto tweede = m_bp->volgLessen();
        QList<Les> daarna = volgende(tweede);
        QCOMPARE(daarna.size(), 300);
        QCOMPARE(daarna.at(10).lesinhoud, u"Etude"_s);
        QCOMPARE(daarna.at(150).lesinhoud, u"Sonatine"_s);
    }

    // A stored lesson whose bytes are damaged stays out of a large read and of the stream that starts
    // from what that read decoded, and the others all arrive, in later snapshots too.
    void beschadigdeBytesBlijvenBuitenLezingEnStroom() {
        zetRuwInBatch(u"lessen"_s, 300,
                      [](int i) { return les(u"les%1"_s.arg(i, 3, 10, QChar(u'0')), 2024).naarDocument(); });
        m_bp.reset();
        m_db.reset();
        {
            const QByteArray bestand =
                (m_map->path() + u"/databank/accounts/"_s + m_uid + u".sqlite"_s).toUtf8();
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(bestand.constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, "UPDATE documenten SET inhoud=x'a2646964' WHERE id='les100'", nullptr,
                                  nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        auto backend = std::make_unique<TellendeBackend>();
        m_server = backend.get();
        m_db = std::make_unique<Documentdatabank>(m_map->path(), m_aanmelding.get(), std::move(backend));
        Documentdatabank* db = m_db.get();
        m_bp = std::make_unique<FirestoreBewaarplaats>(
            m_uid, jaar(2024), [db]() -> Documentdatabank& { return *db; }, m_weigeringen.get());
        QSignalSpy gemeld(m_db.get(), &Documentdatabank::onleesbaarGevonden);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"[Wolk] beschadigd document overgeslagen: "_s +
                                                      eigen(u"lessen/les100"_s)));

        const QList<Les> gelezen = wacht(m_bp->haalLessen());
        QCOMPARE(gelezen.size(), 299);
        QVERIFY(!ids(gelezen).contains(u"les100"_s));
        const auto stroom = m_bp->volgLessen();
        QList<Les> gezien = volgende(stroom);
        QCOMPARE(ids(gezien), ids(gelezen));
        verwerkGebeurtenissen(5);
        QCOMPARE(gemeld.size(), 1);

        wacht(m_bp->bewaarLes(les(u"les300"_s, 2024)));
        while (gezien.size() < 300)
            gezien = volgende(stroom);
        QVERIFY(!ids(gezien).contains(u"les100"_s));
        QCOMPARE(gezien.last().id, u"les300"_s);
        QCOMPARE(gemeld.size(), 1);
    }

    // A stream nobody reads any more lets go of its listener: later writes deliver to nobody.
    void losgelatenStroomHoudtNietsVast() {
        {
            auto stroom = m_bp->volgAcademies();
            QVERIFY(volgende(stroom).isEmpty());
        }
        wacht(m_bp->bewaarAcademie(metId<Academie>(u"A"_s)));
        klaar(); // nothing to deliver to; must neither crash nor keep the stream
        const auto nieuw = m_bp->volgAcademies();
        QCOMPARE(ids(volgende(nieuw)), QStringList{u"A"_s});
    }

    // A stored "aan" false is put right once; the settings read field by field.
    void ouderportaalZetAanRecht() {
        zetRuw(eigen(u"instellingen/ouderportaal"_s),
               QCborMap{{u"aan"_s, false}, {u"berichtPerMail"_s, u"ja"_s}, {u"partiturenDelen"_s, true}});
        const auto stroom = m_bp->volgOuderportaalinstelling();
        const Ouderportaalinstelling eerste = volgende(stroom);
        QCOMPARE(eerste.berichtPerMail, true);
        QCOMPARE(eerste.partiturenDelen, true);
        klaar();
        QCOMPARE(wacht(m_db->document(eigen(u"instellingen/ouderportaal"_s)).haalOp()).waarde(u"aan"_s),
                 QCborValue(true));
    }

    // No document reads as the defaults; a write merges, so the portal's own keys stay.
    void ouderportaalinstellingSamengevoegd() {
        QCOMPARE(volgende(m_bp->volgOuderportaalinstelling()), Ouderportaalinstelling{});
        zetRuw(eigen(u"instellingen/ouderportaal"_s), QCborMap{{u"aan"_s, false}, {u"portaaleigen"_s, 7}});
        wacht(m_bp->bewaarOuderportaalinstelling(Ouderportaalinstelling{false, true}));
        klaar();
        const auto opname = wacht(m_db->document(eigen(u"instellingen/ouderportaal"_s)).haalOp());
        QCOMPARE(opname.waarde(u"aan"_s), QCborValue(true));
        QCOMPARE(opname.waarde(u"berichtPerMail"_s), QCborValue(false));
        QCOMPARE(opname.waarde(u"partiturenDelen"_s), QCborValue(true));
        QCOMPARE(opname.waarde(u"portaaleigen"_s), QCborValue(7));
    }

    void ongeldigeKenmerkenGeweigerd_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("ouder") << u".."_s;
        QTest::newRow("punt") << u"."_s;
        QTest::newRow("leeg") << QString();
        QTest::newRow("schuine streep") << u"x/../../ander"_s;
        QTest::newRow("schuine streep terug") << u"x\\..\\ander"_s;
    }
    void ongeldigeKenmerkenGeweigerd() {
        QFETCH(QString, id);
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_bp->bewaarLes(metId<Les>(id))));
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_bp->verwijderLes(id)));
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_bp->verwijderLeerlingen(id)));
        QVERIFY(m_bp->volgWerkenVan(id).isGeeindigd());
        Deling deling = metId<Deling>(u"D"_s);
        deling.eigenaarId = id;
        deling.ontvangerId = u"C"_s;
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_bp->verwijderDeling(deling)));
        deling.eigenaarId = m_uid;
        deling.ontvangerId = id.isEmpty() ? u"."_s : id;
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_bp->verwijderDeling(deling)));
        klaar();
        QVERIFY(m_server->batches.isEmpty());
    }

    // The owner ends a share together with the record of the colleague reading along in her tree;
    // the colleague ends the share alone, since that record is not hers; a share nobody took yet has
    // no record. A teacher who is neither is refused, and the share stays.
    void delingBeeindigen_data() {
        QTest::addColumn<QString>("eigenaar");
        QTest::addColumn<std::optional<QString>>("ontvanger");
        QTest::addColumn<QStringList>("gewist");
        QTest::addColumn<bool>("geweigerd");
        const QString meelezer = u"leerkrachten/{uid}/meelezers/C"_s;
        const QString deling = u"delingen/D"_s;
        QTest::newRow("door de eigenaar")
            << u"{uid}"_s << std::optional<QString>(u"C"_s) << QStringList{meelezer, deling} << false;
        QTest::newRow("door de meelezer")
            << u"A"_s << std::optional<QString>(u"{uid}"_s) << QStringList{deling} << false;
        QTest::newRow("niet genomen")
            << u"{uid}"_s << std::optional<QString>() << QStringList{deling} << false;
        QTest::newRow("lege ontvanger")
            << u"{uid}"_s << std::optional<QString>(QString()) << QStringList{deling} << false;
        QTest::newRow("door een ander")
            << u"A"_s << std::optional<QString>(u"C"_s) << QStringList{deling} << true;
    }
    void delingBeeindigen() {
        QFETCH(QString, eigenaar);
        QFETCH(std::optional<QString>, ontvanger);
        QFETCH(QStringList, gewist);
        QFETCH(bool, geweigerd);
        Deling deling = metId<Deling>(u"D"_s);
        deling.eigenaarId = eigenaar.replace(u"{uid}"_s, m_uid);
        if (ontvanger)
            deling.ontvangerId = ontvanger->replace(u"{uid}"_s, m_uid);
        // As the owner made it and the server recorded who redeemed it.
        Documentopslag server(Documentdatabank::accountbestand(m_map->path(), m_uid),
                              Documentdatabank::gedeeldbestand(m_map->path()));
        server.begin();
        server.schrijf(u"delingen"_s, u"D"_s, std::nullopt, deling.naarDocument());
        server.bevestig();
        zetRuw(eigen(u"meelezers/C"_s), QCborMap{{u"id"_s, u"C"_s}});
        m_server->batches.clear();
        bool fout = false;
        try {
            wacht(m_bp->verwijderDeling(deling));
        } catch (const Wolkfout& f) {
            QCOMPARE(f.code(), int(Wolkfout::geenToegang));
            fout = true;
        }
        QCOMPARE(fout, geweigerd);
        QCOMPARE(m_server->batches.size(), 1);
        QStringList paden;
        for (const Mutatie& m : m_server->batches.first())
            paden.append(m.pad());
        for (QString& pad : gewist)
            pad.replace(u"{uid}"_s, m_uid);
        QCOMPARE(paden, gewist);
        QCOMPARE(server.lees(u"delingen"_s, u"D"_s).has_value(), geweigerd);
        QCOMPARE(server.lees(eigen(u"meelezers"_s), u"C"_s).has_value(),
                 !gewist.contains(eigen(u"meelezers/C"_s)));
    }

    // The records of colleagues whose share is gone leave the owner's tree; those of colleagues with
    // a redeemed share stay, and so does the rest of it.
    void meelezersOpgeruimd() {
        Documentopslag server(Documentdatabank::accountbestand(m_map->path(), m_uid),
                              Documentdatabank::gedeeldbestand(m_map->path()));
        Deling gelezen = metId<Deling>(u"D1"_s);
        gelezen.eigenaarId = m_uid;
        gelezen.ontvangerId = u"B"_s;
        Deling open = metId<Deling>(u"D2"_s);
        open.eigenaarId = m_uid;
        server.begin();
        server.schrijf(u"delingen"_s, u"D1"_s, std::nullopt, gelezen.naarDocument());
        server.schrijf(u"delingen"_s, u"D2"_s, std::nullopt, open.naarDocument());
        server.bevestig();
        for (const QString& lezer : {u"B"_s, u"C"_s, u"D"_s})
            zetRuw(eigen(u"meelezers/"_s + lezer), QCborMap{{u"id"_s, lezer}});
        zetRuw(eigen(u"werken/W"_s), QCborMap{{u"id"_s, u"W"_s}});
        wacht(m_bp->ruimMeelezersOp());
        QStringList over;
        for (const Documentmomentopname& d :
             wacht(m_db->collectie(eigen(u"meelezers"_s)).haalOp()).documenten)
            over.append(d.documentId());
        QCOMPARE(over, QStringList{u"B"_s});
        QCOMPARE(aantalIn(u"werken"_s), 1);
        QVERIFY(geweigerd(Weigeringen::Soort::schrijven).isEmpty());
    }

    // The deletes cut their references into batches of the database's limit, in the stated order.
    void leerlingVerwijderenInBatches() {
        zetRuw(eigen(u"leerlingen/P"_s), QCborMap{{u"id"_s, u"P"_s}, {u"actief"_s, true}});
        zetRuwInBatch(u"inschrijvingen"_s, 31, [](int i) {
            return QCborMap{{u"id"_s, u"I%1"_s.arg(i, 2, 10, QChar(u'0'))}, {u"leerlingId"_s, u"P"_s}};
        });
        zetRuwInBatch(u"lessen"_s, 668, [](int i) {
            return QCborMap{{u"id"_s, u"les%1"_s.arg(i, 3, 10, QChar(u'0'))},
                            {u"inschrijvingId"_s, u"I%1"_s.arg(i % 31, 2, 10, QChar(u'0'))}};
        });
        m_server->batches.clear();

        const Geschiedenis geschiedenis = wacht(m_bp->haalGeschiedenis(u"P"_s));
        QCOMPARE(geschiedenis.inschrijvingen.size(), 31);
        QCOMPARE(geschiedenis.lessen.size(), 668);
        QVERIFY(geschiedenis.lesuren.isEmpty());

        QCOMPARE(inFilters(u"lessen"_s), (QList<qsizetype>{30, 1}));
        QCOMPARE(inFilters(u"repertoire"_s), (QList<qsizetype>{30, 1}));
        QCOMPARE(m_server->vragen.size(), 5);

        m_server->vragen.clear();
        wacht(m_bp->verwijderLeerlingen(u"P"_s));
        klaar();
        QCOMPARE(inFilters(u"inschrijvingen"_s), QList<qsizetype>{1});
        QCOMPARE(inFilters(u"lessen"_s), (QList<qsizetype>{30, 1}));
        QCOMPARE(inFilters(u"repertoire"_s), (QList<qsizetype>{30, 1}));
        QCOMPARE(groottes(m_server->batches), (QList<qsizetype>{500, 200}));
        QCOMPARE(m_server->batches.first().first().pad(), eigen(u"leerlingen/P"_s));
        QCOMPARE(aantalIn(u"lessen"_s), 0);
        QCOMPARE(aantalIn(u"inschrijvingen"_s), 0);
    }

    // Everything of the academy goes before the academy itself, which is deleted on its own.
    void academieVerwijderen() {
        zetRuw(eigen(u"academies/A"_s), QCborMap{{u"id"_s, u"A"_s}});
        zetRuw(eigen(u"leerlingen/P"_s),
               QCborMap{{u"id"_s, u"P"_s}, {u"academieId"_s, u"A"_s}, {u"actief"_s, false}});
        zetRuw(eigen(u"inschrijvingen/I"_s), QCborMap{{u"id"_s, u"I"_s}, {u"leerlingId"_s, u"P"_s}});
        zetRuw(eigen(u"lessen/l"_s), QCborMap{{u"id"_s, u"l"_s}, {u"inschrijvingId"_s, u"I"_s}});
        zetRuw(eigen(u"repertoire/r"_s), QCborMap{{u"id"_s, u"r"_s}, {u"inschrijvingId"_s, u"I"_s}});
        zetRuw(eigen(u"lesuren/H"_s), QCborMap{{u"id"_s, u"H"_s}, {u"academieId"_s, u"A"_s}});
        zetRuw(eigen(u"lessen/g"_s),
               QCborMap{{u"id"_s, u"g"_s}, {u"inschrijvingId"_s, Les::groepsinschrijvingId(u"H"_s)}});
        zetRuw(eigen(u"leerplannen/p"_s), QCborMap{{u"id"_s, u"p"_s}, {u"academieId"_s, u"A"_s}});
        zetRuw(eigen(u"activiteiten/a"_s), QCborMap{{u"id"_s, u"a"_s}, {u"academieId"_s, u"A"_s}});
        zetRuw(eigen(u"leerlingen/Q"_s), QCborMap{{u"id"_s, u"Q"_s}, {u"academieId"_s, u"B"_s}});
        m_server->batches.clear();

        wacht(m_bp->verwijderAcademie(u"A"_s));
        klaar();
        QCOMPARE(groottes(m_server->batches), (QList<qsizetype>{8, 1}));
        QCOMPARE(m_server->batches.first().first().pad(), eigen(u"leerlingen/P"_s));
        QCOMPARE(m_server->batches.last().first().pad(), eigen(u"academies/A"_s));
        QCOMPARE(aantalIn(u"leerlingen"_s), 1);
        for (const QString& c :
             {u"lessen"_s, u"repertoire"_s, u"lesuren"_s, u"leerplannen"_s, u"activiteiten"_s})
            QCOMPARE(aantalIn(c), 0);
    }

    void agendaVerwijderenPer400() {
        zetRuw(eigen(u"agendas/G"_s), QCborMap{{u"id"_s, u"G"_s}});
        zetRuwInBatch(u"activiteiten"_s, 1000, [](int i) {
            return QCborMap{{u"id"_s, u"act%1"_s.arg(i, 4, 10, QChar(u'0'))}, {u"bron"_s, u"G"_s}};
        });
        zetRuw(eigen(u"activiteiten/eigen"_s), QCborMap{{u"id"_s, u"eigen"_s}});
        m_server->batches.clear();

        wacht(m_bp->verwijderAgenda(u"G"_s));
        klaar();
        QCOMPARE(groottes(m_server->batches), (QList<qsizetype>{400, 400, 200, 1}));
        QCOMPARE(m_server->batches.last().first().pad(), eigen(u"agendas/G"_s));
        QCOMPARE(aantalIn(u"activiteiten"_s), 1);
    }

    void inschrijvingVerwijderenLaatRepertoireStaan() {
        zetRuw(eigen(u"inschrijvingen/I"_s), QCborMap{{u"id"_s, u"I"_s}});
        zetRuw(eigen(u"lessen/l"_s), QCborMap{{u"id"_s, u"l"_s}, {u"inschrijvingId"_s, u"I"_s}});
        zetRuw(eigen(u"repertoire/r"_s), QCborMap{{u"id"_s, u"r"_s}, {u"inschrijvingId"_s, u"I"_s}});
        m_server->batches.clear();
        wacht(m_bp->verwijderInschrijving(u"I"_s));
        klaar();
        QCOMPARE(m_server->batches.size(), 1);
        QCOMPARE(m_server->batches.first().last().pad(), eigen(u"inschrijvingen/I"_s));
        QCOMPARE(aantalIn(u"lessen"_s), 0);
        QCOMPARE(aantalIn(u"repertoire"_s), 1);
    }

    // Each pupil goes with its enrolments, as many whole pupils to a batch as fit in 500 writes;
    // enrolments of other pupils come last. The caller hears how far it got after each batch.
    void leerlingenMetInschrijvingenInBatches() {
        QList<Leerling> leerlingen;
        QList<Inschrijving> inschrijvingen;
        for (int i = 0; i < 300; ++i) {
            leerlingen.append(metId<Leerling>(u"L%1"_s.arg(i)));
            inschrijvingen.append(inschrijving(u"I%1"_s.arg(i), u"L%1"_s.arg(i)));
        }
        // The 249th pupil and its five records no longer fit in the first batch, which holds 496.
        for (int extra = 0; extra < 4; ++extra)
            inschrijvingen.append(inschrijving(u"X%1"_s.arg(extra), u"L248"_s));
        inschrijvingen.prepend(inschrijving(u"wees"_s, u"elders"_s));
        QList<std::pair<qsizetype, qsizetype>> voortgang;
        wacht(m_bp->bewaarLeerlingenEnInschrijvingen(leerlingen, inschrijvingen,
                                                     [&](qsizetype klaar, qsizetype totaal) {
                                                         voortgang.append({klaar, totaal});
                                                     }));
        klaar();
        QCOMPARE(groottes(m_server->batches), (QList<qsizetype>{496, 109}));
        QCOMPARE(m_server->batches.first().at(1).pad(), eigen(u"inschrijvingen/I0"_s));
        QCOMPARE(m_server->batches.first().last().pad(), eigen(u"inschrijvingen/I247"_s));
        QCOMPARE(m_server->batches.last().first().pad(), eigen(u"leerlingen/L248"_s));
        QCOMPARE(m_server->batches.last().last().pad(), eigen(u"inschrijvingen/wees"_s));
        QCOMPARE(voortgang, (QList<std::pair<qsizetype, qsizetype>>{{496, 605}, {605, 605}}));

        m_server->batches.clear();
        wacht(m_bp->bewaarWerken({}));
        wacht(m_bp->bewaarLeerlingenEnInschrijvingen({}, {}));
        klaar();
        QVERIFY(m_server->batches.isEmpty());
    }

    void schooljaarWissenEnTellen() {
        int n = 0;
        for (qint64 j : {2022, 2023, 2023, 2024}) {
            const QString id = u"I%1"_s.arg(++n);
            zetRuw(eigen(u"inschrijvingen/"_s + id), QCborMap{{u"id"_s, id}, {u"schooljaar"_s, j}});
            zetRuw(eigen(u"lesuren/"_s + id), QCborMap{{u"id"_s, id}, {u"schooljaar"_s, j}});
        }
        QMap<Schooljaar, qint64> verwacht{{jaar(2022), 1}, {jaar(2023), 2}, {jaar(2024), 1}};
        QCOMPARE(wacht(m_bp->telInschrijvingen(jaar(2021), jaar(2025))), verwacht);
        QVERIFY(wacht(m_bp->telInschrijvingen(jaar(2024), jaar(2023))).isEmpty());

        QCOMPARE(wacht(m_bp->haalJaargegevens(jaar(2023), false)).inschrijvingen.size(), 2);
        QCOMPARE(wacht(m_bp->haalJaargegevens(jaar(2023), true)).lesuren.size(), 4);

        wacht(m_bp->wisSchooljaar(jaar(2023)));
        klaar();
        verwacht.remove(jaar(2023));
        QCOMPARE(wacht(m_bp->telInschrijvingen(jaar(2021), jaar(2025))), verwacht);
        QCOMPARE(aantalIn(u"lesuren"_s), 2);
    }

    // The four reads of a year fail as a whole, with the error of the first failed read in the order
    // enrolments, lessons, repertoire, lesson hours.
    void jaargegevensFalenMetDeEersteFout_data() {
        QTest::addColumn<QStringList>("geweigerd");
        QTest::addColumn<QString>("fout");
        QTest::newRow("alleen lesuren") << QStringList{u"lesuren"_s} << u"lesuren"_s;
        QTest::newRow("lessen en lesuren") << QStringList{u"lesuren"_s, u"lessen"_s} << u"lessen"_s;
        QTest::newRow("repertoire en lesuren")
            << QStringList{u"lesuren"_s, u"repertoire"_s} << u"repertoire"_s;
        QTest::newRow("alle vier") << QStringList{u"lesuren"_s, u"repertoire"_s, u"lessen"_s,
                                                  u"inschrijvingen"_s}
                                   << u"inschrijvingen"_s;
    }
    void jaargegevensFalenMetDeEersteFout() {
        QFETCH(QStringList, geweigerd);
        QFETCH(QString, fout);
        m_server->weigerCollecties = geweigerd;
        try {
            wacht(m_bp->haalJaargegevens(jaar(2023), false));
            QFAIL("de lezing slaagde");
        } catch (const Wolkfout& f) {
            QCOMPARE(f.melding(), weigering(fout).melding());
        }
    }

    // A cascade reads everything before it deletes: a read that fails on the way throws the client's
    // error and leaves every document in place.
    void cascadeMetMislukteLezingWistNiets_data() {
        QTest::addColumn<int>("wat");
        QTest::addColumn<QString>("collectie");
        QTest::newRow("academie, derde vraag") << 0 << u"lesuren"_s;
        QTest::newRow("academie, laatste vraag") << 0 << u"activiteiten"_s;
        QTest::newRow("leerling, repertoire na de lessen") << 1 << u"repertoire"_s;
        QTest::newRow("inschrijving") << 2 << u"lessen"_s;
        QTest::newRow("agenda") << 3 << u"activiteiten"_s;
        QTest::newRow("schooljaar, vierde collectie") << 4 << u"repertoire"_s;
    }
    void cascadeMetMislukteLezingWistNiets() {
        QFETCH(int, wat);
        QFETCH(QString, collectie);
        const QMap<QString, qsizetype> voordien = zetAcademieMetAlles();
        m_server->batches.clear();
        m_server->weigerCollecties = {collectie};
        const std::function<QCoro::Task<>()> cascades[] = {
            [&] { return m_bp->verwijderAcademie(u"A"_s); },
            [&] { return m_bp->verwijderLeerlingen(u"P"_s); },
            [&] { return m_bp->verwijderInschrijving(u"I"_s); },
            [&] { return m_bp->verwijderAgenda(u"G"_s); },
            [&] { return m_bp->wisSchooljaar(jaar(2023)); },
        };
        try {
            wacht(cascades[wat]());
            QFAIL("de mislukte lezing bleef onopgemerkt");
        } catch (const Wolkfout& fout) {
            QCOMPARE(fout.code(), int(Wolkfout::geenToegang));
        }
        klaar();
        QVERIFY(m_server->batches.isEmpty());
        m_server->weigerCollecties.clear();
        QCOMPARE(aantallen(), voordien);
    }

    // The server's refusal arrives after the call has returned; it reaches the refusal hook, except
    // for the usage figures and the device, which are only printed. Other batches of a call stand.
    void geweigerdeSchrijfactieBereiktDeMelder_data() {
        QTest::addColumn<int>("wat");
        QTest::addColumn<QString>("pad");
        QTest::addColumn<int>("gemeld");
        QTest::newRow("les") << 0 << u"lessen/x"_s << 1;
        QTest::newRow("les verwijderen") << 1 << u"lessen/x"_s << 1;
        QTest::newRow("agenda samengevoegd") << 2 << u"agendas/G"_s << 1;
        QTest::newRow("academie zelf") << 3 << u"academies/A"_s << 1;
        QTest::newRow("gebruikscijfers") << 4 << u"gebruik/cijfers"_s << 0;
        QTest::newRow("toestel") << 5 << u"toestellen/T"_s << 0;
    }
    void geweigerdeSchrijfactieBereiktDeMelder() {
        QFETCH(int, wat);
        QFETCH(QString, pad);
        QFETCH(int, gemeld);
        m_server->weigerPad = pad;
        const std::function<QCoro::Task<>()> schrijfacties[] = {
            [&] { return m_bp->bewaarLes(metId<Les>(u"x"_s)); },
            [&] { return m_bp->verwijderLes(u"x"_s); },
            [&] { return m_bp->bewaarAgenda(metId<Agenda>(u"G"_s)); },
            [&] { return m_bp->verwijderAcademie(u"A"_s); },
            [&] { return m_bp->bewaarGebruik(Gebruik{}); },
            [&] { return m_bp->bewaarToestel(metId<Toestel>(u"T"_s)); },
        };
        wacht(schrijfacties[wat]()); // returns before the server answers
        klaar();
        QCOMPARE(geweigerd(Weigeringen::Soort::schrijven),
                 gemeld ? QStringList{u"Niet bewaard"_s} : QStringList{});
    }

    // A bulk write waits for a database that stores at once and throws the refusal of a batch, the
    // batches before it stored and none after it sent; the caller reports it, not the register. With a
    // server that answers later the batches are handed over and a refusal reaches the register. The
    // listeners hear of the whole write once.
    void bulkschrijvenMetWeigering_data() {
        QTest::addColumn<bool>("laat");
        QTest::newRow("ingebouwd") << false;
        QTest::newRow("server antwoordt later") << true;
    }
    void bulkschrijvenMetWeigering() {
        QFETCH(bool, laat);
        m_server->laat = laat;
        m_server->weigerPad = u"werken/w0550"_s;
        QList<Werk> werken;
        for (int i = 0; i < 1200; ++i)
            werken.append(metId<Werk>(u"w%1"_s.arg(i, 4, 10, QChar(u'0'))));
        const Asyncstroom<QList<Werk>> stroom = m_bp->volgWerken();
        QCOMPARE(volgende(stroom).size(), 0);
        try {
            wacht(m_bp->bewaarWerken(werken));
            QVERIFY(laat);
        } catch (const Wolkfout& fout) {
            QVERIFY(!laat);
            QCOMPARE(fout.melding(), weigering().melding());
        }
        verwerkGebeurtenissen(5);
        if (laat) {
            QCOMPARE(m_server->verstuurd.size(), 3);
            for (const qint64 nummer : std::as_const(m_server->verstuurd))
                m_db->bevestig(nummer, nummer == m_server->verstuurd.at(1) ? std::optional(weigering())
                                                                           : std::nullopt);
            klaar();
            QCOMPARE(geweigerd(Weigeringen::Soort::schrijven), QStringList{u"Niet bewaard"_s});
        } else {
            QCOMPARE(groottes(m_server->batches), (QList<qsizetype>{500, 500}));
            QCOMPARE(aantalIn(u"werken"_s), 500);
            QVERIFY(geweigerd(Weigeringen::Soort::schrijven).isEmpty());
            QCOMPARE(volgende(stroom).size(), 500);
        }
    }

    // A followed write is answered once the server took or refused it, not when the client took it; a
    // refusal reaches the register as ever. A write still queued when its database goes is answered
    // as unanswered. In a bundle, each followed write hears the answer to its own batch.
    void bevestigdVolgtHetAntwoordVanDeServer_data() {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<Bevestiging>("verwacht");
        QTest::addColumn<int>("gemeld");
        QTest::newRow("aanvaard") << u"aanvaard"_s << Bevestiging::vanAanvaard() << 0;
        QTest::newRow("geweigerd") << u"geweigerd"_s << Bevestiging::vanWeigering(u"Geen toegang."_s) << 1;
        QTest::newRow("databank weg") << u"weg"_s << Bevestiging::vanOnbeantwoord() << 0;
        QTest::newRow("in een bundel") << u"bundel"_s << Bevestiging{2, 0, 0, {}} << 0;
    }
    void bevestigdVolgtHetAntwoordVanDeServer() {
        QFETCH(QString, geval);
        QFETCH(Bevestiging, verwacht);
        QFETCH(int, gemeld);
        m_server->laat = true;
        if (geval == u"bundel")
            m_bp->beginBundel();
        QCoro::Task<Bevestiging> eerste =
            m_bp->bevestigd([](Bewaarplaats& b) { return b.bewaarLes(les(u"x"_s, 2024)); });
        std::optional<QCoro::Task<Bevestiging>> tweede;
        if (geval == u"bundel") {
            // A write nobody follows shares the batch.
            wacht(m_bp->bewaarLes(les(u"y"_s, 2024)));
            tweede.emplace(m_bp->bevestigd([](Bewaarplaats& b) { return b.verwijderLes(u"z"_s); }));
            m_bp->sluitBundel();
        }
        verwerkGebeurtenissen(5);
        QVERIFY(!eerste.isReady());
        QCOMPARE(m_server->verstuurd.size(), 1);
        if (geval == u"weg")
            m_db.reset();
        else
            m_db->bevestig(m_server->verstuurd.first(),
                           geval == u"geweigerd" ? std::optional(weigering()) : std::nullopt);
        Bevestiging antwoord = wacht(std::move(eerste));
        if (tweede)
            antwoord.voegToe(wacht(std::move(*tweede)));
        QCOMPARE(antwoord, verwacht);
        if (m_db)
            QCOMPARE(geweigerd(Weigeringen::Soort::schrijven).size(), gemeld);
    }

    // Plain writes and deletes made in a bundle leave at its outermost close, in the order made, as
    // write batches of at most 500; a refused batch reaches the register, the others stay written.
    void bundelGaatInBatches_data() {
        QTest::addColumn<QString>("weigerPad");
        QTest::addColumn<qsizetype>("inschrijvingen");
        QTest::newRow("alles aanvaard") << QString() << qsizetype(501);
        QTest::newRow("eerste batch geweigerd") << u"inschrijvingen/i250"_s << qsizetype(1);
    }
    void bundelGaatInBatches() {
        QFETCH(QString, weigerPad);
        QFETCH(qsizetype, inschrijvingen);
        m_server->weigerPad = weigerPad;
        m_bp->beginBundel();
        m_bp->beginBundel();
        for (int i = 0; i < 501; ++i)
            wacht(m_bp->bewaarInschrijving(metId<Inschrijving>(u"i%1"_s.arg(i, 3, 10, QChar(u'0')))));
        wacht(m_bp->bewaarLes(les(u"x"_s, 2024)));
        wacht(m_bp->verwijderLes(u"x"_s));
        m_bp->sluitBundel();
        QVERIFY(m_server->batches.isEmpty());
        m_bp->sluitBundel();
        klaar();
        QCOMPARE(groottes(m_server->batches), (QList<qsizetype>{500, 3}));
        QCOMPARE(aantalIn(u"inschrijvingen"_s), inschrijvingen);
        QCOMPARE(aantalIn(u"lessen"_s), 0);
        QCOMPARE(geweigerd(Weigeringen::Soort::schrijven),
                 weigerPad.isEmpty() ? QStringList{} : QStringList{u"Niet bewaard"_s});
        // After the close a write goes at once again.
        wacht(m_bp->bewaarLes(les(u"y"_s, 2024)));
        klaar();
        QCOMPARE(groottes(m_server->batches), (QList<qsizetype>{500, 3, 1}));
    }

    // A record that cannot be written in the middle of a bulk write throws; the batches before it stay
    // written, its own batch and those after it are never sent.
    void bulkschrijvenStoptBijOnschrijfbaarRecord() {
        QList<Werk> werken;
        for (int i = 0; i < 1200; ++i)
            werken.append(metId<Werk>(u"w%1"_s.arg(i, 4, 10, QChar(u'0'))));
        werken[700].id = u"a/b"_s;
        QVERIFY_THROWS_EXCEPTION(Wolkfout, wacht(m_bp->bewaarWerken(werken)));
        klaar();
        QCOMPARE(groottes(m_server->batches), QList<qsizetype>{500});
        QCOMPARE(aantalIn(u"werken"_s), 500);

        m_server->batches.clear();
        QList<Leerling> leerlingen;
        QList<Inschrijving> inschrijvingen;
        for (int i = 0; i < 300; ++i) {
            leerlingen.append(metId<Leerling>(u"L%1"_s.arg(i)));
            inschrijvingen.append(inschrijving(u"I%1"_s.arg(i), u"L%1"_s.arg(i)));
        }
        // In the first batch nothing is written and the failure passes on as it is.
        inschrijvingen[4].id.clear();
        QVERIFY_THROWS_EXCEPTION(Wolkfout,
                                 wacht(m_bp->bewaarLeerlingenEnInschrijvingen(leerlingen, inschrijvingen)));
        klaar();
        QVERIFY(m_server->batches.isEmpty());
        // In the second batch: the caller learns which records the first one wrote.
        inschrijvingen[4].id = u"I4"_s;
        inschrijvingen[260].id.clear();
        QStringList leerlingIds;
        QStringList inschrijvingIds;
        for (int i = 0; i < 250; ++i) {
            leerlingIds.append(u"L%1"_s.arg(i));
            inschrijvingIds.append(u"I%1"_s.arg(i));
        }
        try {
            wacht(m_bp->bewaarLeerlingenEnInschrijvingen(leerlingen, inschrijvingen));
            QFAIL("geen fout");
        } catch (const Deelsbewaard& fout) {
            QCOMPARE(fout.leerlingIds(), leerlingIds);
            QCOMPARE(fout.inschrijvingIds(), inschrijvingIds);
            QVERIFY(fout.melding().startsWith(
                u"250 leerlingen en 250 inschrijvingen zijn bewaard, de rest niet: "_s));
        }
        klaar();
        QCOMPARE(groottes(m_server->batches), QList<qsizetype>{500});
        QCOMPARE(aantalIn(u"leerlingen"_s), 250);
        QCOMPARE(aantalIn(u"inschrijvingen"_s), 250);
    }

    // The plain reads of the loading take the repository's source, so the cache-only copy never asks the
    // server for them; every other read asks the client's default, and counts ask the server.
    void leesbronnenVanDeCachekopie_data() {
        QTest::addColumn<int>("wat");
        QTest::addColumn<QStringList>("verwacht"); // collection:source, in order
        QTest::newRow("academies") << 0 << QStringList{u"academies:cache"_s};
        QTest::newRow("actieve leerlingen") << 1 << QStringList{u"leerlingen:cache"_s};
        QTest::newRow("inschrijvingen") << 2 << QStringList{u"inschrijvingen:cache"_s};
        QTest::newRow("lesuren") << 3 << QStringList{u"lesuren:cache"_s};
        QTest::newRow("lessen") << 4 << QStringList{u"lessen:cache"_s};
        QTest::newRow("activiteiten") << 5 << QStringList{u"activiteiten:cache"_s};
        QTest::newRow("repertoire") << 6 << QStringList{u"repertoire:cache"_s};
        QTest::newRow("bibliotheekinstellingen") << 7 << QStringList{u"instellingen:cache"_s};
        QTest::newRow("gearchiveerde leerlingen") << 8 << QStringList{u"leerlingen:standaard"_s};
        QTest::newRow("deellinks") << 9 << QStringList{u"deellinks:standaard"_s};
        QTest::newRow("geschiedenis") << 10 << QStringList{u"inschrijvingen:standaard"_s};
        QTest::newRow("jaargegevens") << 11
                                      << QStringList{u"inschrijvingen:standaard"_s, u"lesuren:standaard"_s,
                                                     u"lessen:standaard"_s, u"repertoire:standaard"_s};
        QTest::newRow("archief tellen") << 12 << QStringList{u"leerlingen:server"_s};
        QTest::newRow("inschrijvingen tellen") << 13 << QStringList{u"inschrijvingen:server"_s};
        QTest::newRow("cascade") << 14 << QStringList{u"lessen:standaard"_s};
    }
    void leesbronnenVanDeCachekopie() {
        QFETCH(int, wat);
        QFETCH(QStringList, verwacht);
        const auto cache = std::dynamic_pointer_cast<FirestoreBewaarplaats>(m_bp->uitCache());
        const auto kopie =
            std::dynamic_pointer_cast<FirestoreBewaarplaats>(cache->voorSchooljaar(jaar(2023)));
        Bewaarplaats& b = *kopie;
        const std::function<void()> lezingen[] = {
            [&] { wacht(b.haalAcademies()); },
            [&] { wacht(b.haalLeerlingen()); },
            [&] { wacht(b.haalInschrijvingen()); },
            [&] { wacht(b.haalLesuren()); },
            [&] { wacht(b.haalLessen()); },
            [&] { wacht(b.haalActiviteiten()); },
            [&] { wacht(b.haalRepertoire()); },
            [&] { wacht(b.haalBibliotheekinstellingen()); },
            [&] { wacht(b.haalLeerlingenOpStatus()); },
            [&] { wacht(b.haalDeellinks(u"W"_s)); },
            [&] { wacht(b.haalGeschiedenis(u"P"_s)); },
            [&] { wacht(b.haalJaargegevens(jaar(2023), false)); },
            [&] { wacht(b.telLeerlingen()); },
            [&] { wacht(b.telInschrijvingen(jaar(2023), jaar(2023))); },
            [&] { wacht(b.verwijderInschrijving(u"I"_s)); },
        };
        lezingen[wat]();
        QStringList gezien;
        for (const auto& [collectie, bron] : std::as_const(m_server->bronnen))
            gezien << collectie + u':' +
                          (bron == Bron::cache    ? u"cache"_s
                           : bron == Bron::server ? u"server"_s
                                                  : u"standaard"_s);
        QCOMPARE(gezien, verwacht);
    }

    // A listener the server stops ends its stream; the error reaches the hook as a refused read,
    // except for the two work streams, which end silently.
    void luisteraarDieFaaltEindigtDeStroom_data() {
        QTest::addColumn<int>("wat");
        QTest::addColumn<QString>("collectie");
        QTest::addColumn<int>("gemeld");
        QTest::newRow("academies") << 0 << u"academies"_s << 1;
        QTest::newRow("lessen") << 1 << u"lessen"_s << 1;
        QTest::newRow("delingen") << 2 << u"delingen"_s << 1;
        QTest::newRow("bibliotheekinstellingen") << 3 << u"instellingen"_s << 1;
        QTest::newRow("ouderportaal") << 4 << u"instellingen"_s << 1;
        QTest::newRow("werken") << 5 << u"werken"_s << 0;
        QTest::newRow("werken van een ander") << 6 << QString() << 0;
    }
    void luisteraarDieFaaltEindigtDeStroom() {
        QFETCH(int, wat);
        QFETCH(QString, collectie);
        QFETCH(int, gemeld);
        m_server->weigerCollecties = {collectie};
        const auto eindigt = [](const auto& stroom) { return !wacht(stroom.volgende()).has_value(); };
        const std::function<bool()> stromen[] = {
            [&] { return eindigt(m_bp->volgAcademies()); },
            [&] { return eindigt(m_bp->volgLessen()); },
            [&] { return eindigt(m_bp->volgDelingen(true)); },
            [&] { return eindigt(m_bp->volgBibliotheekinstellingen()); },
            [&] { return eindigt(m_bp->volgOuderportaalinstelling()); },
            [&] { return eindigt(m_bp->volgWerken()); },
            [&] { return eindigt(m_bp->volgWerkenVan(u"collega"_s)); }, // no share: not readable
        };
        QVERIFY(stromen[wat]());
        QCOMPARE(geweigerd(Weigeringen::Soort::lezen),
                 gemeld ? QStringList{u"Niet meer bijgewerkt"_s} : QStringList{});
    }

    // Snapshots that arrive before the reader takes them wait in order; none is dropped or merged.
    void stroomBewaartElkeMomentopname() {
        const auto stroom = m_bp->volgAcademies();
        klaar();
        for (const QString& id : {u"A"_s, u"B"_s, u"C"_s}) {
            wacht(m_bp->bewaarAcademie(metId<Academie>(id)));
            klaar();
        }
        QCOMPARE(ids(volgende(stroom)), QStringList{});
        QCOMPARE(ids(volgende(stroom)), QStringList{u"A"_s});
        QCOMPARE(ids(volgende(stroom)), (QStringList{u"A"_s, u"B"_s}));
        QCOMPARE(ids(volgende(stroom)), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    }

    // A snapshot that waits for its reader while a later write is still on its way is not handed out:
    // the reader gets the state with that write, also when a write to another collection came between.
    void stroomGeeftGeenAchterhaaldeMomentopname_data() {
        QTest::addColumn<bool>("postvakTussenin");
        QTest::newRow("werk na werk") << false;
        QTest::newRow("opdracht in het postvak tussenin") << true;
    }
    void stroomGeeftGeenAchterhaaldeMomentopname() {
        QFETCH(bool, postvakTussenin);
        const auto stroom = m_bp->volgWerken();
        QCOMPARE(ids(volgende(stroom)), QStringList{});
        wacht(m_bp->bewaarWerk(metId<Werk>(u"W1"_s)));
        klaar(); // delivered, not yet read
        if (postvakTussenin)
            m_db->collectie(eigen(u"postvak"_s)).document().zet({{u"stand"_s, u"wacht"_s}});
        wacht(m_bp->bewaarWerk(metId<Werk>(u"W2"_s)));
        QCOMPARE(ids(volgende(stroom)), (QStringList{u"W1"_s, u"W2"_s}));
    }

    // A merged write keeps what the server added and removes the older single academy key.
    void agendaSamenvoegenEnVerkeerOptellen() {
        zetRuw(eigen(u"agendas/G"_s),
               QCborMap{{u"id"_s, u"G"_s}, {u"academieId"_s, u"A"_s}, {u"aantal"_s, 7}});
        Agenda agenda = metId<Agenda>(u"G"_s);
        agenda.naam = u"Stad"_s;
        wacht(m_bp->bewaarAgenda(agenda));
        wacht(m_bp->telVerkeer(100, u"2026-12"_s));
        wacht(m_bp->telVerkeer(50, u"2026-12"_s));
        klaar();
        const QCborMap opgeslagen = wacht(m_db->document(eigen(u"agendas/G"_s)).haalOp()).gegevens();
        QVERIFY(!opgeslagen.contains(u"academieId"_s));
        QCOMPARE(opgeslagen.value(u"aantal"_s).toInteger(), 7);
        QCOMPARE(opgeslagen.value(u"naam"_s).toString(), u"Stad"_s);
        const QCborMap verkeer = wacht(m_db->document(eigen(u"verkeer/2026-12"_s)).haalOp()).gegevens();
        QCOMPARE(verkeer.value(u"inApp"_s).toInteger(), 2);
        QCOMPARE(verkeer.value(u"inAppBytes"_s).toInteger(), 150);
    }
};

QTEST_GUILESS_MAIN(FirestoreBewaarplaatsTest)
#include "FirestoreBewaarplaatsTest.moc"
