/*
 * Fills an Administratie with fixed test data: a followed calendar and an own calendar first, then
 * 21 activities, most of which point to one of the two by id. A shared helper sets the common
 * fields of an activity, a small function per activity sets the rest, and the gathered list goes
 * into the store in a single call at the end. Nothing here reads the clock, so the same academieId
 * gives the same list on each call.
 */
#pragma once

#include "Kern/Administratie/Administratie.h"

#include <QTimeZone>

// Every kind of card the activities list draws, for a school year under way in the autumn of 2025: the
// appointments of a followed calendar (most of them plain, several lesson-free, one hidden, one renamed,
// one gone from the calendar while it stays lesson-free), an own calendar's rehearsal with a reminder,
// and the teacher's own dates. Long titles and places make the texts wrap.
inline void vulMetAlleKaartsoorten(Administratie& a, const QString& academieId) {
    // The hour defaults to 0, so all-day entries start at midnight. The named zone keeps the
    // moments the same on a machine set to another zone.
    const auto dag = [](int jaar, int maand, int d, int uur = 0) {
        return QDateTime(QDate(jaar, maand, d), QTime(uur, 0), QTimeZone("Europe/Brussels"));
    };
    Agenda school;
    school.id = QStringLiteral("SCHOOL");
    school.naam = QStringLiteral("Schoolkalender van de academie");
    school.adres = QStringLiteral("https://school.be/kalender.ics");
    a.zetAgendas({school});
    Eigenagenda orkest;
    orkest.id = QStringLiteral("ORKEST");
    orkest.naam = QStringLiteral("Orkest");
    orkest.kleur = Eigenagenda::Kleur::paars;
    a.zetEigenagendas({orkest});

    QList<Activiteit> lijst;
    // vul runs after the common fields are set, so it can add to them or override them. The school
    // year is 2025 for every entry, also for the one dated January 2026.
    const auto voeg = [&lijst](const QString& id, const QString& titel, const QDateTime& datum,
                               const auto& vul) {
        Activiteit x;
        x.id = id;
        x.titel = titel;
        x.datum = datum;
        x.schooljaar = Schooljaar{2025};
        vul(x);
        lijst.append(x);
    };
    // The returned function holds its two flags by value, because it runs after uitAgenda has
    // returned. The id it writes must stay equal to school.id above.
    const auto uitAgenda = [](bool heleDag, bool lesvrij) {
        return [heleDag, lesvrij](Activiteit& x) {
            x.bron = QStringLiteral("SCHOOL");
            x.heleDag = heleDag;
            x.lesvrij = lesvrij;
        };
    };
    const QStringList titels{
        QStringLiteral("Personeelsvergadering"),
        QStringLiteral("Opendeurdag van de academie met optredens in alle lokalen"),
        QStringLiteral("Klassenraad"),
        QStringLiteral("Infoavond voor de ouders van de nieuwe leerlingen in de eerste graad"),
        QStringLiteral("Jurering"),
        QStringLiteral("Masterclass"),
        QStringLiteral("Lerarenoverleg muziek en woord"),
        QStringLiteral("Brandoefening"),
        QStringLiteral("Pedagogische werkgroep over evalueren"),
        QStringLiteral("Inschrijvingen volgend schooljaar"),
        QStringLiteral("Jaarconcert"),
        QStringLiteral("Proefles"),
    };
    // Months cycle through October, November and December while the day climbs: i = 0 gives 16
    // October, i = 1 gives 17 November, i = 11 gives 27 December. A seventeenth title would ask
    // for day 32, which is no valid QDate.
    for (int i = 0; i < titels.size(); ++i)
        voeg(QStringLiteral("AFSPRAAK%1").arg(i), titels.at(i), dag(2025, 10 + i % 3, 16 + i, 19),
             [&](Activiteit& x) {
                 uitAgenda(false, false)(x);
                 if (i % 2)
                     x.plaats = QStringLiteral("Grote zaal van het cultuurcentrum, Kerkstraat 12");
             });
    voeg(QStringLiteral("HERFST"), QStringLiteral("Herfstvakantie"), dag(2025, 10, 27), [&](Activiteit& x) {
        uitAgenda(true, true)(x);
        x.einde = dag(2025, 11, 2);
    });
    voeg(QStringLiteral("WAPEN"), QStringLiteral("Wapenstilstand"), dag(2025, 11, 11), uitAgenda(true, true));
    voeg(QStringLiteral("KERST"), QStringLiteral("Kerstvakantie"), dag(2025, 12, 22), [&](Activiteit& x) {
        uitAgenda(true, true)(x);
        x.einde = dag(2026, 1, 4);
    });
    voeg(QStringLiteral("VERBORGEN"), QStringLiteral("Oudercontact"), dag(2025, 11, 6, 18),
         [&](Activiteit& x) {
             uitAgenda(false, false)(x);
             x.verborgen = true;
         });
    voeg(QStringLiteral("HERNOEMD"), QStringLiteral("Evaluatieweek DKO"), dag(2026, 1, 19),
         [&](Activiteit& x) {
             uitAgenda(true, false)(x);
             // The calendar's own title stays in titel beside this one. The reminder falls a week
             // before the start.
             x.eigenTitel = QStringLiteral("Examens piano en notenleer");
             x.herinnerOp = dag(2026, 1, 12);
         });
    voeg(QStringLiteral("VERDWENEN"), QStringLiteral("Pedagogische studiedag"), dag(2025, 11, 12),
         [&](Activiteit& x) {
             uitAgenda(true, true)(x);
             x.verdwenen = true;
         });
    voeg(QStringLiteral("REPETITIE"), QStringLiteral("Orkestrepetitie"), dag(2025, 11, 18, 19),
         [&](Activiteit& x) {
             // Linked through agendaId, which must equal orkest.id; bron stays unset.
             x.agendaId = QStringLiteral("ORKEST");
             x.herinnerOp = dag(2025, 11, 11);
         });
    voeg(QStringLiteral("PROEF"), QStringLiteral("Technische proef piano"), dag(2025, 10, 22, 14),
         [&](Activiteit& x) {
             x.soort = Activiteit::Soort::technischeProef;
             x.plaats = QStringLiteral("Concertzaal");
             x.academieId = academieId;
         });
    voeg(QStringLiteral("TOON"), QStringLiteral("Kerstconcert van de pianoklas en het samenspel"),
         dag(2025, 12, 19, 19), [](Activiteit& x) {
             x.soort = Activiteit::Soort::toonmoment;
             x.plaats = QStringLiteral("Sint-Pieterskerk");
         });
    // The list is not in date order: 27 December from the loop stands before 27 October.
    a.zetActiviteiten(lijst);
}
