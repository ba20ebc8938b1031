// Times the cloud repository on the data of a teacher with a long history (3 academies, 150 pupils,
// 10 school years, 40,500 lessons) in the embedded database: one school year read whole, every year
// at once, a pupil's history over every year, and the snapshot a live stream of the year's lessons
// delivers after one write. Each is set against the same queries asked of the database client
// directly, without decoding records, for the cost the repository adds. Each side is timed alone:
// no stream or listener of the other side is open meanwhile.
#include "Meting.h"
#include "Zwaredocent.h"

#include "Diensten/FirestoreBewaarplaats.h"

#include <QCborArray>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Meetdatabank meting;
    const QString& uid = meting.uid;
    Documentdatabank& db = meting.db;

    QElapsedTimer klok;
    klok.start();
    Zwaredocent::Omvang omvang;
    if (kleineMeting()) {
        omvang.leerlingen = 12;
        omvang.schooljaren = 3;
    }
    const Zwaredocent docent = Zwaredocent::maak(omvang);
    wacht(docent.schrijf(db, uid));
    std::printf("Gegevens: %lld academies, %lld leerlingen, %lld inschrijvingen, %lld lesuren, %lld lessen, "
                "%lld repertoirestukken; geschreven in %.0f ms\n\n",
                qlonglong(docent.academies.size()), qlonglong(docent.leerlingen.size()),
                qlonglong(docent.inschrijvingen.size()), qlonglong(docent.lesuren.size()),
                qlonglong(docent.lessen.size()), qlonglong(docent.repertoire.size()), ms(klok));

    Schooljaar jaar;
    jaar.startJaar = docent.laatsteJaar();
    FirestoreBewaarplaats bewaarplaats(uid, jaar, [&db]() -> Documentdatabank& { return db; });
    const QString wortel = u"leerkrachten/"_s + uid + u'/';
    const QStringList vier{u"inschrijvingen"_s, u"lesuren"_s, u"lessen"_s, u"repertoire"_s};
    const int keer = herhalingen(9);
    bool goed = true;

    // One school year, and every year.
    const auto jaargegevens = [&](bool alleJaren) {
        qsizetype records = 0;
        const QList<double> tijden = meet(keer, [&] {
            const Geschiedenis g = wacht(bewaarplaats.haalJaargegevens(jaar, alleJaren));
            records = g.inschrijvingen.size() + g.lesuren.size() + g.lessen.size() + g.repertoire.size();
        });
        qsizetype documenten = 0;
        const QList<double> wolk = meet(keer, [&] {
            documenten = 0;
            for (const QString& c : vier) {
                const Collectieverwijzing collectie = db.collectie(wortel + c);
                documenten +=
                    wacht(alleJaren ? Zoekvraag(collectie).haalOp()
                                    : collectie.waarGelijkAan(u"schooljaar"_s, jaar.startJaar).haalOp())
                        .aantal();
            }
        });
        goed &= klopt(records == documenten && records > 0,
                      "haalJaargegevens: de twee kanten vinden niet even veel");
        meldRij(u"haalJaargegevens, %1 (%2 documenten) vs de client"_s
                    .arg(alleJaren ? u"alle jaren"_s : u"een jaar"_s)
                    .arg(records),
                tijden, wolk, u"—"_s);
    };
    jaargegevens(false);
    jaargegevens(true);

    // A pupil's history over every year.
    const QString leerling = docent.leerlingen.at(docent.leerlingen.size() / 2).id;
    qsizetype lessen = 0;
    const QList<double> geschiedenis =
        meet(keer, [&] { lessen = wacht(bewaarplaats.haalGeschiedenis(leerling)).lessen.size(); });
    qsizetype lessenWolk = 0;
    const QList<double> geschiedenisWolk = meet(keer, [&] {
        const Zoekresultaat inschrijvingen = wacht(
            db.collectie(wortel + u"inschrijvingen"_s).waarGelijkAan(u"leerlingId"_s, leerling).haalOp());
        QCborArray ids;
        for (const Documentmomentopname& d : inschrijvingen.documenten)
            ids.append(d.documentId());
        lessenWolk =
            wacht(db.collectie(wortel + u"lessen"_s).waarIn(u"inschrijvingId"_s, ids).haalOp()).aantal();
        wacht(db.collectie(wortel + u"repertoire"_s).waarIn(u"inschrijvingId"_s, ids).haalOp());
    });
    goed &=
        klopt(lessen == lessenWolk && lessen > 0, "haalGeschiedenis: de twee kanten vinden niet even veel");
    meldRij(u"haalGeschiedenis, %1 jaar (%2 lessen) vs de client"_s.arg(omvang.schooljaren).arg(lessen),
            geschiedenis, geschiedenisWolk, u"groeit met het resultaat"_s);

    // One write, timed until the year's lessons come back with it: first on a bare listener with no
    // stream of the repository open, then on the repository's stream with the listener gone.
    Les les = docent.lessen.last();
    int teller = 0;
    QList<double> momentopnameWolk;
    qsizetype lessenWolkStroom = 0;
    {
        int ontvangen = 0;
        Luisterregistratie registratie = db.collectie(wortel + u"lessen"_s)
                                             .waarGelijkAan(u"schooljaar"_s, jaar.startJaar)
                                             .luister([&](const auto& r, const auto&) {
                                                 if (r) {
                                                     ++ontvangen;
                                                     lessenWolkStroom = r->aantal();
                                                 }
                                             });
        while (ontvangen == 0)
            QCoreApplication::processEvents();
        const Documentverwijzing ruw = db.document(wortel + u"lessen/"_s + les.id);
        momentopnameWolk = meet(keer, [&] {
            const int voordien = ontvangen;
            les.lesinhoud = u"Gewijzigd %1"_s.arg(++teller);
            ruw.zet(les.naarDocument());
            while (ontvangen == voordien)
                QCoreApplication::processEvents();
        });
        registratie.verwijder();
    }
    QList<double> momentopname;
    {
        const auto stroom = bewaarplaats.volgLessen();
        wacht(stroom.volgende());
        momentopname = meet(keer, [&] {
            les.lesinhoud = u"Gewijzigd %1"_s.arg(++teller);
            wacht(bewaarplaats.bewaarLes(les));
            const std::optional<QList<Les>> lijst = wacht(stroom.volgende());
            goed &= klopt(lijst.has_value(), "de stroom eindigde");
            lessen = lijst ? lijst->size() : 0;
        });
    }
    goed &= klopt(lessen == lessenWolkStroom && lessen > 0, "de twee stromen leveren niet even veel lessen");
    meldRij(u"een schrijfactie tot de stroom ze levert (%1 lessen) vs de client"_s.arg(lessen), momentopname,
            momentopnameWolk, u"< 20 ms"_s);
    std::printf("\nminimum / mediaan van %d keer na een opwarmronde\n", keer);
    return goed ? 0 : 1;
}
