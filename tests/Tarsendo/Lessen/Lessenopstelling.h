// A store with two academies, a pupil in each and lessons made to measure, for the lesson lists.
#pragma once

#include "../../Kern/Opstelling.h"

#include "Tarsendo/Hoofdscherm/HoofdSchermModel.h"

#include <QTimeZone>

#include <memory>

inline Kalender brusselseKalender() {
    return Kalender(QTimeZone("Europe/Brussels"), QLocale(u"nl_BE"_s));
}

// Ann Peeters (P1, "Muziek Noord" A1) plays Piano in I1; Bram Claes (P2, "Beeld" A2) Viool in I2.
struct Lessenopstelling {
    Opstelling o;
    std::unique_ptr<HoofdSchermModel> hoofd;

    explicit Lessenopstelling(Zijbalkkeuze keuze = Zijbalkkeuze::alleLessen) {
        Administratie& a = o.maak();
        a.zetSchooljaar(Schooljaar{2025});
        a.zetAcademies({academie(u"A1"_s, u"Muziek Noord"_s), academie(u"A2"_s, u"Beeld"_s)});
        a.zetLeerlingen({leerling(u"P1"_s, u"A1"_s, u"Ann"_s, u"Peeters"_s),
                         leerling(u"P2"_s, u"A2"_s, u"Bram"_s, u"Claes"_s)});
        a.zetInschrijvingen(
            {inschrijving(u"I1"_s, u"P1"_s), inschrijving(u"I2"_s, u"P2"_s, 2025, u"Viool"_s)});
        a.zetGeladen(true);
        hoofd = std::make_unique<HoofdSchermModel>(a, HoofdSchermModel::Opties{keuze, false, true}, o.klok,
                                                   brusselseKalender());
    }
    Administratie& a() { return *o.store; }

    // A lesson of the enrolment on that day at that hour, with its text as content.
    static Les lesOp(const QString& inschrijvingId, int jaar, int maand, int dag, int uur = 14,
                     const QString& inhoud = u"Toonladders"_s) {
        Les l = les(Les::lesIdVoorDatum(inschrijvingId, dagInBrussel(jaar, maand, dag), belgischeKalender()),
                    inschrijvingId);
        l.datum = dagInBrussel(jaar, maand, dag, uur);
        l.lesinhoud = inhoud;
        return l;
    }
};
