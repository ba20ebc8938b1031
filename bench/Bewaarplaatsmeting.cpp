// Times the cloud repository on the data of a teacher with a long history (3 academies, 150 pupils,
// 10 school years, 40,500 lessons) in the embedded database: one school year read whole, every year
// at once, a pupil's history over 10 years, and the snapshot a live stream of the year's lessons
// delivers after one write. Each is set against the same queries asked of the database client
// directly, without decoding records, for the cost the repository adds.
#include "Meting.h"
#include "Zwaredocent.h"

#include "Diensten/FirestoreBewaarplaats.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int herhalingen = 9;

// The median time of `werk` over the repetitions, after one run that warms the caches.
template <typename Werk>
double meet(Werk werk) {
    werk();
    QList<double> tijden;
    QElapsedTimer klok;
    for (int h = 0; h < herhalingen; ++h) {
        klok.start();
        werk();
        tijden.append(ms(klok));
    }
    return mediaan(tijden);
}

void vergelijk(const char* wat, double bewaarplaats, double wolk) {
    std::printf("%-52s %9.2f ms   (Wolk %9.2f ms, %.2fx)\n", wat, bewaarplaats, wolk, bewaarplaats / wolk);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Meetdatabank meting;
    const QString& uid = meting.uid;
    Documentdatabank& db = meting.db;

    QElapsedTimer klok;
    klok.start();
    const Zwaredocent docent = Zwaredocent::maak();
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

    // One school year, and every year.
    qsizetype lessen = 0;
    const double jaargegevens =
        meet([&] { lessen = wacht(bewaarplaats.haalJaargegevens(jaar, false)).lessen.size(); });
    const double jaargegevensWolk = meet([&] {
        for (const QString& c : vier)
            wacht(db.collectie(wortel + c).waarGelijkAan(u"schooljaar"_s, jaar.startJaar).haalOp());
    });
    vergelijk(qPrintable(u"haalJaargegevens, een jaar (%1 lessen)"_s.arg(lessen)), jaargegevens,
              jaargegevensWolk);
    const double alleJaren =
        meet([&] { lessen = wacht(bewaarplaats.haalJaargegevens(jaar, true)).lessen.size(); });
    const double alleJarenWolk = meet([&] {
        for (const QString& c : vier)
            wacht(db.collectie(wortel + c).haalOp());
    });
    vergelijk(qPrintable(u"haalJaargegevens, alle jaren (%1 lessen)"_s.arg(lessen)), alleJaren,
              alleJarenWolk);

    // A pupil's history over the ten years.
    const QString leerling = docent.leerlingen.at(7).id;
    const double geschiedenis =
        meet([&] { lessen = wacht(bewaarplaats.haalGeschiedenis(leerling)).lessen.size(); });
    const double geschiedenisWolk = meet([&] {
        const Zoekresultaat inschrijvingen = wacht(
            db.collectie(wortel + u"inschrijvingen"_s).waarGelijkAan(u"leerlingId"_s, leerling).haalOp());
        QCborArray ids;
        for (const Documentmomentopname& d : inschrijvingen.documenten)
            ids.append(d.documentId());
        wacht(db.collectie(wortel + u"lessen"_s).waarIn(u"inschrijvingId"_s, ids).haalOp());
        wacht(db.collectie(wortel + u"repertoire"_s).waarIn(u"inschrijvingId"_s, ids).haalOp());
    });
    vergelijk(qPrintable(u"haalGeschiedenis, 10 jaar (%1 lessen)"_s.arg(lessen)), geschiedenis,
              geschiedenisWolk);

    // One write, timed until the stream of the year's lessons holds the snapshot with it.
    Les les = docent.lessen.last();
    const auto stroom = bewaarplaats.volgLessen();
    wacht(stroom.volgende());
    int teller = 0;
    const double momentopname = meet([&] {
        les.lesinhoud = u"Gewijzigd %1"_s.arg(++teller);
        wacht(bewaarplaats.bewaarLes(les));
        const std::optional<QList<Les>> lijst = wacht(stroom.volgende());
        if (!lijst)
            std::fprintf(stderr, "de stroom eindigde\n");
        else
            lessen = lijst->size();
    });
    int ontvangen = 0;
    Luisterregistratie registratie = db.collectie(wortel + u"lessen"_s)
                                         .waarGelijkAan(u"schooljaar"_s, jaar.startJaar)
                                         .luister([&ontvangen](const auto& r, const auto&) {
                                             if (r)
                                                 ++ontvangen;
                                         });
    while (ontvangen == 0)
        QCoreApplication::processEvents();
    const Documentverwijzing ruw = db.document(wortel + u"lessen/"_s + les.id);
    const double momentopnameWolk = meet([&] {
        const int voordien = ontvangen;
        les.lesinhoud = u"Gewijzigd %1"_s.arg(++teller);
        ruw.zet(les.naarDocument());
        while (ontvangen == voordien)
            QCoreApplication::processEvents();
    });
    registratie.verwijder();
    vergelijk(qPrintable(u"een schrijfactie tot de momentopname (%1 lessen)"_s.arg(lessen)), momentopname,
              momentopnameWolk);
    std::printf("\nmediaan van %d keer na een opwarmronde\n", herhalingen);
    return 0;
}
