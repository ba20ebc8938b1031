#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Account/Gebruik.h"
#include "Kern/Account/Toestel.h"
#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Activiteiten/Eigenagenda.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Administratie/Bevestiging.h"
#include "Kern/Basis/Asyncstroom.h"
#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Bibliotheek/Deling.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Jaarplannen/Doelaanpassing.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Leerlingen/Geschiedenis.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmomentvraag.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Materiaal/Materiaalmap.h"
#include "Kern/Materiaal/Materiaalstuk.h"
#include "Kern/Ouderportaal/Ouderbericht.h"
#include "Kern/Ouderportaal/Ouderkeuze.h"
#include "Kern/Ouderportaal/Ouderportaalinstelling.h"

#include <QList>
#include <QMap>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// Where the store reads, follows and writes every record of the signed-in teacher. A value is
// bound to one school year: its year-bound reads and streams deliver that year's records.
// Asynchronous requirements may fail with an exception that reaches the caller; streams and the
// two copies never fail. Writes replace the whole document and, with the cloud, return once the
// write is handed to the document database: a later refusal goes to the refusal register. Only
// `bevestigd` waits for the server's answer.
// What an implementation does not override holds nothing: a read answers with nothing, a write is
// accepted and dropped, a stream ends at once and there is no cache twin.
class Bewaarplaats {
public:
    // How far a bulk write got: the records written so far, of how many.
    using Voortgang = std::function<void(qsizetype klaar, qsizetype totaal)>;

    virtual ~Bewaarplaats() = default;

    virtual QCoro::Task<QList<Academie>> haalAcademies();
    virtual QCoro::Task<QList<Leerling>> haalLeerlingen(); // active pupils only
    virtual QCoro::Task<QList<Inschrijving>> haalInschrijvingen();
    virtual QCoro::Task<QList<Lesuur>> haalLesuren();
    virtual QCoro::Task<QList<Les>> haalLessen();
    virtual QCoro::Task<> bewaarAcademie(Academie academie);
    // The academy's pupils (active and archived) with their enrolments, lessons and repertoire;
    // its lesson hours with the group lessons of those hours ("groep-{hour id}_…"); its documents in
    // `leerplannen` and its activities; then the academy itself. A failed read fails the call.
    virtual QCoro::Task<> verwijderAcademie(QString id);
    virtual QCoro::Task<> bewaarLeerling(Leerling leerling);
    // One pupil with its enrolments and their lessons and repertoire items.
    virtual QCoro::Task<> verwijderLeerlingen(QString leerlingId);
    virtual QCoro::Task<> bewaarInschrijving(Inschrijving inschrijving);
    // The enrolment with its lessons.
    virtual QCoro::Task<> verwijderInschrijving(QString id);
    virtual QCoro::Task<> bewaarLesuur(Lesuur lesuur);
    virtual QCoro::Task<> verwijderLesuur(QString id);
    virtual QCoro::Task<> bewaarLes(Les les);
    virtual QCoro::Task<> verwijderLes(QString id);
    virtual QCoro::Task<QList<Activiteit>> haalActiviteiten();
    virtual QCoro::Task<> bewaarActiviteit(Activiteit activiteit);
    virtual QCoro::Task<> verwijderActiviteit(QString id);
    virtual Asyncstroom<QList<Activiteit>> volgActiviteiten();
    virtual Asyncstroom<QList<Toonprogramma>> volgToonprogrammas();
    virtual QCoro::Task<> bewaarToonprogramma(Toonprogramma programma);
    virtual QCoro::Task<> verwijderToonprogramma(QString id);
    virtual Asyncstroom<QList<Agenda>> volgAgendas();
    virtual QCoro::Task<> bewaarAgenda(Agenda agenda);
    // The calendar with the activities it brought.
    virtual QCoro::Task<> verwijderAgenda(QString id);
    virtual Asyncstroom<QList<Eigenagenda>> volgEigenagendas();
    virtual QCoro::Task<> bewaarEigenagenda(Eigenagenda agenda);
    virtual QCoro::Task<> verwijderEigenagenda(QString id);
    virtual Asyncstroom<QList<Jaarplansjabloon>> volgJaarplansjablonen();
    virtual Asyncstroom<QList<Materiaalstuk>> volgMateriaal();
    virtual QCoro::Task<> bewaarMateriaalstuk(Materiaalstuk stuk);
    virtual QCoro::Task<> verwijderMateriaalstuk(QString id);
    virtual Asyncstroom<QList<Materiaalmap>> volgMateriaalmappen();
    virtual QCoro::Task<> bewaarMateriaalmap(Materiaalmap map);
    virtual QCoro::Task<> verwijderMateriaalmap(QString id);
    virtual QCoro::Task<> bewaarJaarplansjabloon(Jaarplansjabloon sjabloon);
    virtual QCoro::Task<> verwijderJaarplansjabloon(QString id);
    virtual Asyncstroom<QList<Doelaanpassing>> volgDoelaanpassingen();
    virtual QCoro::Task<> bewaarDoelaanpassing(Doelaanpassing aanpassing);
    virtual QCoro::Task<> verwijderDoelaanpassing(QString id);
    virtual QCoro::Task<> bewaarGebruik(Gebruik gebruik);
    virtual QCoro::Task<> bewaarToestel(Toestel toestel);
    // Raises the month's count of in-app transfers by one and its bytes by `bytes`.
    virtual QCoro::Task<> telVerkeer(qint64 bytes, QString maand);
    virtual Asyncstroom<QList<Werk>> volgWerken();
    virtual Asyncstroom<QList<Les>> volgLessen();
    virtual Asyncstroom<QList<Academie>> volgAcademies();
    virtual Asyncstroom<QList<Leerling>> volgLeerlingen();
    virtual Asyncstroom<QList<Inschrijving>> volgInschrijvingen();
    virtual Asyncstroom<QList<Lesuur>> volgLesuren();
    virtual Asyncstroom<QList<RepertoireItem>> volgRepertoire();
    virtual Asyncstroom<std::optional<Bibliotheekinstellingen>> volgBibliotheekinstellingen();
    // The number of stored enrolments of each school year from `eerste` to `laatste`, both
    // included; empty when `laatste` lies before `eerste`.
    virtual QCoro::Task<QMap<Schooljaar, qint64>> telInschrijvingen(Schooljaar eerste, Schooljaar laatste);
    // Every stored enrolment, lesson hour, lesson, repertoire item and activity of the year.
    virtual QCoro::Task<> wisSchooljaar(Schooljaar jaar);
    // The number of archived pupils.
    virtual QCoro::Task<qint64> telLeerlingen();
    // The archived pupils.
    virtual QCoro::Task<QList<Leerling>> haalLeerlingenOpStatus();
    virtual QCoro::Task<QList<Deellink>> haalDeellinks(QString werkId);
    virtual QCoro::Task<> bewaarDeellink(Deellink link);
    virtual Asyncstroom<QList<Lesmomentvraag>> volgLesmomentvragen();
    // Updates only `overgenomenOp` and `ingetrokken`.
    virtual QCoro::Task<> werkLesmomentvraagBij(Lesmomentvraag vraag);
    virtual QCoro::Task<> bewaarWerk(Werk werk);
    virtual QCoro::Task<> verwijderWerk(QString id);
    // The bulk writes tell `voortgang` along the way. Where the database stores a write as soon as it
    // takes it (the embedded one) they return once every record is stored and throw a refusal;
    // otherwise like the other writes.
    // Each work in order; the first failure ends the batch. Implementations may write in batches.
    virtual QCoro::Task<> bewaarWerken(QList<Werk> werken, Voortgang voortgang = {});
    // First the pupils, then the enrolments, each in order; the first failure ends the batch. A
    // failure after some records were written throws Deelsbewaard naming those; any other failure
    // means nothing was written.
    virtual QCoro::Task<> bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                           QList<Inschrijving> inschrijvingen,
                                                           Voortgang voortgang = {});
    // Nothing when no settings are stored.
    virtual QCoro::Task<std::optional<Bibliotheekinstellingen>> haalBibliotheekinstellingen();
    virtual QCoro::Task<> bewaarBibliotheekinstellingen(Bibliotheekinstellingen instellingen);
    // The shared works of another teacher.
    virtual Asyncstroom<QList<Werk>> volgWerkenVan(QString eigenaarId);
    // Shares the teacher made (`alsEigenaar`) or received.
    virtual Asyncstroom<QList<Deling>> volgDelingen(bool alsEigenaar);
    virtual QCoro::Task<> bewaarDeling(Deling deling);
    // Ends a share, from either side, once the database took the delete; throws when it was refused
    // or failed. The owner's delete takes the record of the colleague reading along with it.
    virtual QCoro::Task<> verwijderDeling(Deling deling);
    // Removes the records of colleagues reading along in the teacher's library whose share is gone:
    // a colleague who ends a share can delete the share, not the record in the owner's tree.
    virtual QCoro::Task<> ruimMeelezersOp();
    virtual QCoro::Task<QList<RepertoireItem>> haalRepertoire();
    virtual Asyncstroom<Ouderportaalinstelling> volgOuderportaalinstelling();
    virtual QCoro::Task<> bewaarOuderportaalinstelling(Ouderportaalinstelling instelling);
    virtual Asyncstroom<QList<Ouderkeuze>> volgOuderkeuzes();
    // Messages of the last 100 days.
    virtual Asyncstroom<QList<Ouderbericht>> volgOuderberichten();
    virtual QCoro::Task<> markeerOuderberichtGelezen(Ouderbericht bericht);
    virtual QCoro::Task<> verwijderOuderbericht(QString id);
    virtual QCoro::Task<> bewaarRepertoireItem(RepertoireItem item);
    virtual QCoro::Task<> verwijderRepertoireItem(QString id);
    // The pupil's enrolments of every year with their lessons and repertoire; no lesson hours.
    virtual QCoro::Task<Geschiedenis> haalGeschiedenis(QString leerlingId);
    // The year's enrolments, lesson hours, lessons and repertoire; of every year with `alleJaren`.
    virtual QCoro::Task<Geschiedenis> haalJaargegevens(Schooljaar jaar, bool alleJaren);
    // Writes made from `beginBundel` until its `sluitBundel` belong to one action: an implementation
    // may hold them back and hand them over together at the close, in the order made, so that its
    // streams deliver them as one change. Pairs may nest; only the outermost close hands them over.
    // A refusal is reported as that of a single write is. Without an override each goes at once.
    virtual void beginBundel();
    virtual void sluitBundel();
    // Runs `schrijven` (its own failure is thrown) and answers once every write it handed over before
    // it first waited has been answered: with the cloud, by the server, which offline waits until the
    // connection is back. A refusal is reported as ever and answered here too. Without an override a
    // write is accepted when it returns.
    virtual QCoro::Task<Bevestiging> bevestigd(std::function<QCoro::Task<>(Bewaarplaats&)> schrijven);
    // The same repository bound to another school year.
    virtual std::shared_ptr<Bewaarplaats> voorSchooljaar(Schooljaar jaar) const = 0;
    // The same repository reading the local cache only, or nothing when there is no such twin.
    virtual std::shared_ptr<Bewaarplaats> uitCache() const;
};
