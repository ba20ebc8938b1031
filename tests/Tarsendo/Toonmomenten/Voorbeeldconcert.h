// The sample school with a recital "Lenteconcert" on Saturday 8 May 2027 from 19:00 to 20:10 in the
// first academy, with the programmes of the first six pupils of the sample and a piano rehearsal.
#pragma once

#include "../../Kern/Opstelling.h"
#include "Repetitieopstelling.h"

#include "Kern/Academies/Voorbeeld.h"

struct Voorbeeldconcert {
    Opstelling o;
    Administratie* a = nullptr;
    Activiteit concert;
    QStringList deelnemers;

    Voorbeeldconcert() {
        a = &o.maak();
        zetVoorbeeld(*a);
        concert.id = u"lenteconcert"_s;
        concert.soort = Activiteit::Soort::toonmoment;
        concert.titel = u"Lenteconcert"_s;
        concert.datum = brusselOm(5, 8, 19, 0, 2027);
        concert.einde = brusselOm(5, 8, 20, 10, 2027);
        concert.plaats = u"Concertzaal"_s;
        concert.academieId = Voorbeeld::eersteAcademieId;
        concert.schooljaar = Schooljaar{2026};
        a->zetActiviteiten({concert});
        QList<Toonprogramma> programmas;
        for (const Inschrijving& inschrijving : a->inschrijvingen()) {
            if (inschrijving.schooljaar != Schooljaar{2026} || a->isGroepsvak(inschrijving))
                continue;
            deelnemers.append(inschrijving.id);
            Toonprogramma p = programmaVan(concert.id, inschrijving.id);
            p.schooljaar = Schooljaar{2026};
            programmas.append(p);
            if (deelnemers.size() == 6)
                break;
        }
        a->zetToonprogrammas(programmas);
    }
};
