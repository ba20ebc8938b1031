#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Eigenagenda.h"
#include "Kern/Activiteiten/Toondeelnemer.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Bibliotheek/Deling.h"
#include "Kern/Bibliotheek/Kastwerk.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/OntbrekendeLes.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

class Administratie;
class Kalender;

// The fixed orders of the store's lists: stable sorts in place; equal elements keep their input order.
namespace Volgordes {

using Ontbrekend = std::pair<OntbrekendeLes, qint64>;
using Ontbrekendvolgorde = std::function<bool(const Ontbrekend&, const Ontbrekend&)>;
using Activiteitvolgorde = std::function<bool(const Activiteit&, const Activiteit&)>;
using Datumvolgorde = std::function<bool(const QDateTime&, const QDateTime&)>;

void sorteerInstrumenten(QList<Academie::Instrument>& instrumenten);
void sorteerGraden(QList<Academie::GraadDefinitie>& graden);
void sorteerTellingenPerSchooljaar(QList<std::pair<Schooljaar, qint64>>& tellingen);
void sorteerInschrijvingenOpSchooljaar(QList<Inschrijving>& inschrijvingen);
void sorteerLesuren(QList<Lesuur>& lesuren);
void sorteerTeksten(QStringList& teksten);
void sorteerLeerlingen(QList<Leerling>& leerlingen);
// By display name only ("Naamloze leerling" when empty), as a file browser orders names.
void sorteerLeerlingenOpNaam(QList<Leerling>& leerlingen);
// Individual subjects before group subjects, then by subject, then by id in code-point order.
void sorteerInschrijvingen(const Administratie& administratie, QList<Inschrijving>& inschrijvingen);
void sorteerInschrijvingenOpVak(QList<Inschrijving>& inschrijvingen);
// By the pupil's name as `Administratie::ordeOpLeerlingnaam` compares it.
void sorteerOpLeerlingnaam(const Administratie& administratie, QList<Inschrijving>& inschrijvingen);
void sorteerLessen(QList<Les>& lessen);
// With the caller's comparison; a comparison that throws leaves the list as it was.
void sorteerOntbrekendeLessen(QList<Ontbrekend>& lessen, const Ontbrekendvolgorde& komtVoor);
// Latest day first in that calendar, then the number (the start minute) ascending.
Ontbrekendvolgorde ontbrekendeLesvolgorde(const Kalender& kalender);
// In that order, each element's day computed once.
void sorteerOntbrekendeLessen(QList<Ontbrekend>& lessen, const Kalender& kalender);
void sorteerWerken(QList<Werk>& werken);
void sorteerKastwerken(QList<Kastwerk>& werken);
// By start date with the given comparison; a missing start date is the distant past.
void sorteerRepertoire(QList<RepertoireItem>& items, const Datumvolgorde& datumVoor);
void sorteerDeellinks(QList<Deellink>& links);
void sorteerJaarplansjablonen(QList<Jaarplansjabloon>& sjablonen);
void sorteerToonmomenten(QList<Activiteit>& activiteiten);
void sorteerActiviteiten(QList<Activiteit>& activiteiten, const Activiteitvolgorde& komtVoor);
// By date, then by display title.
Activiteitvolgorde repetitievolgorde();
void sorteerToondeelnemers(QList<Toondeelnemer>& deelnemers);
void sorteerEigenagendas(QList<Eigenagenda>& agendas);
void sorteerVestigingen(QList<Academie::Vestiging>& vestigingen);
void sorteerGedeeldDoorMij(QList<Deling>& delingen);
void sorteerGedeeldMetMij(QList<Deling>& delingen);

} // namespace Volgordes
