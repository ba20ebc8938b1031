// A small school for the rehearsal and play-moment sheets: two academies, pupils Ann (Piano and
// Gitaar), Bram and Zoë, an archived Eva, a recital "Lenteconcert" on Saturday 9 May 2026 at 19:00
// in academy A2 with the programmes of Zoë, Ann's piano and a group hour.
#pragma once

#include "../../Kern/Opstelling.h"

#include "Kern/Activiteiten/Toonprogramma.h"

using namespace Qt::StringLiterals;

// Shared ground for the model tests: the constructor fills an administration, and the helpers make
// Brussels times and programmes that fit it. Times take the month before the day and the year
// last, so brusselOm(5, 9, 19) is 9 May 2026 at 19:00. Tests then change the administration or
// their own copy of the recital.
inline QDateTime brusselOm(int maand, int dag, int uur, int minuut = 0, int jaar = 2026) {
    return QDateTime(QDate(jaar, maand, dag), QTime(uur, minuut), QTimeZone("Europe/Brussels"));
}

// The participant goes into inschrijvingId even when it is a group such as "groep-H1", so that
// field is not always the id of an enrolment.
inline Toonprogramma programmaVan(const QString& activiteitId, const QString& deelnemerId) {
    Toonprogramma p;
    p.id = Toonprogramma::maakId(activiteitId, deelnemerId);
    p.schooljaar = Schooljaar{2025};
    p.activiteitId = activiteitId;
    p.inschrijvingId = deelnemerId;
    return p;
}

struct Repetitieopstelling {
    Opstelling o;
    Administratie* a = nullptr;
    // A copy beside the stored recital: changing it does nothing to the administration until a
    // test stores it.
    Activiteit concert;

    explicit Repetitieopstelling(int academies = 2) {
        a = &o.maak();
        a->zetSchooljaar(Schooljaar{2025});
        QList<Academie> lijst{academie(u"A1"_s, u"Noord"_s), academie(u"A2"_s, u"Zuid"_s)};
        // With 1 only A1 is left, while the recital keeps pointing to A2.
        a->zetAcademies(lijst.mid(0, academies));
        Leerling eva = leerling(u"L4"_s, u"A1"_s, u"Eva"_s, u"Aerts"_s);
        eva.actief = false;
        a->zetLeerlingen({leerling(u"L1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s),
                          leerling(u"L2"_s, u"A1"_s, u"Zoë"_s, u"Claes"_s),
                          leerling(u"L3"_s, u"A1"_s, u"Bram"_s, u"Maes"_s), eva});
        // E4 belongs to the archived Eva, E5 is Ann's second enrolment, and E6 lies in 2024,
        // outside the school year 2025 set above.
        a->zetInschrijvingen({inschrijving(u"E1"_s, u"L1"_s), inschrijving(u"E2"_s, u"L2"_s),
                              inschrijving(u"E3"_s, u"L3"_s), inschrijving(u"E4"_s, u"L4"_s),
                              inschrijving(u"E5"_s, u"L1"_s, 2025, u"Gitaar"_s),
                              inschrijving(u"E6"_s, u"L3"_s, 2024)});
        Lesuur koor = lesuur(u"H1"_s, u"A1"_s);
        koor.vak = u"koor"_s;
        a->zetLesuren({koor});
        concert.id = u"T"_s;
        concert.soort = Activiteit::Soort::toonmoment;
        concert.titel = u"Lenteconcert"_s;
        concert.datum = brusselOm(5, 9, 19);
        concert.einde = brusselOm(5, 9, 21);
        concert.academieId = u"A2"_s;
        concert.schooljaar = Schooljaar{2025};
        a->zetActiviteiten({concert});
        a->zetToonprogrammas({programmaVan(u"T"_s, u"E2"_s), programmaVan(u"T"_s, u"E1"_s),
                              programmaVan(u"T"_s, u"groep-H1"_s)});
    }
};
