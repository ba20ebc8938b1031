#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Account/Gebruik.h"
#include "Kern/Account/Toestel.h"
#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Activiteiten/Eigenagenda.h"
#include "Kern/Activiteiten/Toonprogramma.h"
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

#include <memory>
#include <optional>

// Where the store reads, follows and writes every record of the signed-in teacher. A value is
// bound to one school year: its year-bound reads and streams deliver that year's records.
// Asynchronous requirements may fail with an exception that reaches the caller; streams and the
// two copies never fail. Writes replace the whole document and, with the cloud, return once the
// write is handed to the document database: a later refusal goes to the refusal register.
class Bewaarplaats {
public:
    virtual ~Bewaarplaats() = default;

    virtual QCoro::Task<QList<Academie>> haalAcademies() = 0;
    virtual QCoro::Task<QList<Leerling>> haalLeerlingen() = 0; // active pupils only
    virtual QCoro::Task<QList<Inschrijving>> haalInschrijvingen() = 0;
    virtual QCoro::Task<QList<Lesuur>> haalLesuren() = 0;
    virtual QCoro::Task<QList<Les>> haalLessen() = 0;
    virtual QCoro::Task<> bewaarAcademie(Academie academie) = 0;
    // The academy's pupils (active and archived) with their enrolments, lessons and repertoire;
    // its lesson hours with the group lessons of those hours ("groep-{hour id}_…"); its documents in
    // `leerplannen` and its activities; then the academy itself. A failed read fails the call.
    virtual QCoro::Task<> verwijderAcademie(QString id) = 0;
    virtual QCoro::Task<> bewaarLeerling(Leerling leerling) = 0;
    // One pupil with its enrolments and their lessons and repertoire items.
    virtual QCoro::Task<> verwijderLeerlingen(QString leerlingId) = 0;
    virtual QCoro::Task<> bewaarInschrijving(Inschrijving inschrijving) = 0;
    // The enrolment with its lessons.
    virtual QCoro::Task<> verwijderInschrijving(QString id) = 0;
    virtual QCoro::Task<> bewaarLesuur(Lesuur lesuur) = 0;
    virtual QCoro::Task<> verwijderLesuur(QString id) = 0;
    virtual QCoro::Task<> bewaarLes(Les les) = 0;
    virtual QCoro::Task<> verwijderLes(QString id) = 0;
    virtual QCoro::Task<QList<Activiteit>> haalActiviteiten() = 0;
    virtual QCoro::Task<> bewaarActiviteit(Activiteit activiteit) = 0;
    virtual QCoro::Task<> verwijderActiviteit(QString id) = 0;
    virtual Asyncstroom<QList<Activiteit>> volgActiviteiten() = 0;
    virtual Asyncstroom<QList<Toonprogramma>> volgToonprogrammas() = 0;
    virtual QCoro::Task<> bewaarToonprogramma(Toonprogramma programma) = 0;
    virtual QCoro::Task<> verwijderToonprogramma(QString id) = 0;
    virtual Asyncstroom<QList<Agenda>> volgAgendas() = 0;
    virtual QCoro::Task<> bewaarAgenda(Agenda agenda) = 0;
    // The calendar with the activities it brought.
    virtual QCoro::Task<> verwijderAgenda(QString id) = 0;
    virtual Asyncstroom<QList<Eigenagenda>> volgEigenagendas() = 0;
    virtual QCoro::Task<> bewaarEigenagenda(Eigenagenda agenda) = 0;
    virtual QCoro::Task<> verwijderEigenagenda(QString id) = 0;
    virtual Asyncstroom<QList<Jaarplansjabloon>> volgJaarplansjablonen() = 0;
    virtual Asyncstroom<QList<Materiaalstuk>> volgMateriaal() = 0;
    virtual QCoro::Task<> bewaarMateriaalstuk(Materiaalstuk stuk) = 0;
    virtual QCoro::Task<> verwijderMateriaalstuk(QString id) = 0;
    virtual Asyncstroom<QList<Materiaalmap>> volgMateriaalmappen() = 0;
    virtual QCoro::Task<> bewaarMateriaalmap(Materiaalmap map) = 0;
    virtual QCoro::Task<> verwijderMateriaalmap(QString id) = 0;
    virtual QCoro::Task<> bewaarJaarplansjabloon(Jaarplansjabloon sjabloon) = 0;
    virtual QCoro::Task<> verwijderJaarplansjabloon(QString id) = 0;
    virtual Asyncstroom<QList<Doelaanpassing>> volgDoelaanpassingen() = 0;
    virtual QCoro::Task<> bewaarDoelaanpassing(Doelaanpassing aanpassing) = 0;
    virtual QCoro::Task<> verwijderDoelaanpassing(QString id) = 0;
    virtual QCoro::Task<> bewaarGebruik(Gebruik gebruik) = 0;
    virtual QCoro::Task<> bewaarToestel(Toestel toestel) = 0;
    // Raises the month's count of in-app transfers by one and its bytes by `bytes`.
    virtual QCoro::Task<> telVerkeer(qint64 bytes, QString maand) = 0;
    virtual Asyncstroom<QList<Werk>> volgWerken() = 0;
    virtual Asyncstroom<QList<Les>> volgLessen() = 0;
    virtual Asyncstroom<QList<Academie>> volgAcademies() = 0;
    virtual Asyncstroom<QList<Leerling>> volgLeerlingen() = 0;
    virtual Asyncstroom<QList<Inschrijving>> volgInschrijvingen() = 0;
    virtual Asyncstroom<QList<Lesuur>> volgLesuren() = 0;
    virtual Asyncstroom<QList<RepertoireItem>> volgRepertoire() = 0;
    virtual Asyncstroom<std::optional<Bibliotheekinstellingen>> volgBibliotheekinstellingen() = 0;
    // The number of stored enrolments of each school year from `eerste` to `laatste`, both
    // included; empty when `laatste` lies before `eerste`.
    virtual QCoro::Task<QMap<Schooljaar, qint64>> telInschrijvingen(Schooljaar eerste,
                                                                    Schooljaar laatste) = 0;
    // Every stored enrolment, lesson hour, lesson, repertoire item and activity of the year.
    virtual QCoro::Task<> wisSchooljaar(Schooljaar jaar) = 0;
    // The number of archived pupils.
    virtual QCoro::Task<qint64> telLeerlingen() = 0;
    // The archived pupils.
    virtual QCoro::Task<QList<Leerling>> haalLeerlingenOpStatus() = 0;
    virtual QCoro::Task<QList<Deellink>> haalDeellinks(QString werkId) = 0;
    virtual QCoro::Task<> bewaarDeellink(Deellink link) = 0;
    virtual Asyncstroom<QList<Lesmomentvraag>> volgLesmomentvragen() = 0;
    // Updates only `overgenomenOp` and `ingetrokken`.
    virtual QCoro::Task<> werkLesmomentvraagBij(Lesmomentvraag vraag) = 0;
    virtual QCoro::Task<> bewaarWerk(Werk werk) = 0;
    virtual QCoro::Task<> verwijderWerk(QString id) = 0;
    // Each work in order; the first failure ends the batch. Implementations may write in batches.
    virtual QCoro::Task<> bewaarWerken(QList<Werk> werken);
    // First the pupils, then the enrolments, each in order; the first failure ends the batch.
    virtual QCoro::Task<> bewaarLeerlingenEnInschrijvingen(QList<Leerling> leerlingen,
                                                           QList<Inschrijving> inschrijvingen);
    // Nothing when no settings are stored.
    virtual QCoro::Task<std::optional<Bibliotheekinstellingen>> haalBibliotheekinstellingen() = 0;
    virtual QCoro::Task<> bewaarBibliotheekinstellingen(Bibliotheekinstellingen instellingen) = 0;
    // The shared works of another teacher.
    virtual Asyncstroom<QList<Werk>> volgWerkenVan(QString eigenaarId) = 0;
    // Shares the teacher made (`alsEigenaar`) or received.
    virtual Asyncstroom<QList<Deling>> volgDelingen(bool alsEigenaar) = 0;
    virtual QCoro::Task<> bewaarDeling(Deling deling) = 0;
    virtual QCoro::Task<> verwijderDeling(Deling deling) = 0;
    virtual QCoro::Task<QList<RepertoireItem>> haalRepertoire() = 0;
    virtual Asyncstroom<Ouderportaalinstelling> volgOuderportaalinstelling() = 0;
    virtual QCoro::Task<> bewaarOuderportaalinstelling(Ouderportaalinstelling instelling) = 0;
    virtual Asyncstroom<QList<Ouderkeuze>> volgOuderkeuzes() = 0;
    // Messages of the last 100 days.
    virtual Asyncstroom<QList<Ouderbericht>> volgOuderberichten() = 0;
    virtual QCoro::Task<> markeerOuderberichtGelezen(Ouderbericht bericht) = 0;
    virtual QCoro::Task<> verwijderOuderbericht(QString id) = 0;
    virtual QCoro::Task<> bewaarRepertoireItem(RepertoireItem item) = 0;
    virtual QCoro::Task<> verwijderRepertoireItem(QString id) = 0;
    // The pupil's enrolments of every year with their lessons and repertoire; no lesson hours.
    virtual QCoro::Task<Geschiedenis> haalGeschiedenis(QString leerlingId) = 0;
    // The year's enrolments, lesson hours, lessons and repertoire; of every year with `alleJaren`.
    virtual QCoro::Task<Geschiedenis> haalJaargegevens(Schooljaar jaar, bool alleJaren) = 0;
    // The same repository bound to another school year.
    virtual std::shared_ptr<Bewaarplaats> voorSchooljaar(Schooljaar jaar) const = 0;
    // The same repository reading the local cache only, or nothing when there is no such twin.
    virtual std::shared_ptr<Bewaarplaats> uitCache() const = 0;
};
