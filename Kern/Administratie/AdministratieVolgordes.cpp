/*
 * Sorts the administration's lists in place, handing each list with a comparison that tells which
 * of two records comes first to the Sorteren helpers. Most sorters carry their comparison here;
 * for missing lessons, activities and repertoire the caller supplies it or part of it. Two methods
 * only build such a comparison, for the missing lessons and for activities by date, and sort
 * nothing themselves.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Sorteren.h"

using namespace Qt::StringLiterals;

namespace {

// Stands in for a missing start date: 1 January of year 1 in UTC, built once on first use and
// handed out by reference.
const QDateTime& verreVerleden() {
    static const QDateTime verleden(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return verleden;
}

} // namespace

void Administratie::sorteerTeksten(QStringList& teksten) {
    Sorteren::stabiel(teksten, Sorteren::opNaam);
}

void Administratie::sorteerLeerlingen(QList<Leerling>& leerlingen) {
    Sorteren::stabiel(leerlingen, &Leerling::komtVoor);
}

// Subjects for which isGroepsvak is false come first, then instrument name, then id. That question
// needs the administration itself, hence a const member that captures this instead of a static
// one.
void Administratie::sorteerInschrijvingen(QList<Inschrijving>& inschrijvingen) const {
    Sorteren::stabiel(inschrijvingen, [this](const Inschrijving& a, const Inschrijving& b) {
        const bool ga = isGroepsvak(a);
        const bool gb = isGroepsvak(b);
        if (ga != gb)
            return !ga;
        if (const int c = Naamvolgorde::vergelijk(a.instrument, b.instrument); c != 0)
            return c < 0;
        // The id decides between two enrolments for the same instrument, so their order does not
        // depend on how the list arrived.
        return Sorteren::codepuntvolgorde(a.id, b.id) < 0;
    });
}

// Orders by instrument name alone: group subjects are mixed with the others, unlike in
// sorteerInschrijvingen.
void Administratie::sorteerInschrijvingenOpVak(QList<Inschrijving>& inschrijvingen) {
    Sorteren::stabiel(inschrijvingen, [](const Inschrijving& a, const Inschrijving& b) {
        return Sorteren::opNaam(a.instrument, b.instrument);
    });
}

void Administratie::sorteerLessen(QList<Les>& lessen) {
    Sorteren::stabiel(lessen, [](const Les& a, const Les& b) { return a.datum > b.datum; });
}

void Administratie::sorteerOntbrekendeLessen(QList<Ontbrekend>& lessen, const Ontbrekendvolgorde& komtVoor) {
    Sorteren::viaKopie(lessen, komtVoor);
}

Administratie::Ontbrekendvolgorde Administratie::ontbrekendeLesvolgorde(const Kalender& kalender) {
    // The calendar is captured by copy because the returned comparison lives on after this call.
    return [kalender](const Ontbrekend& a, const Ontbrekend& b) {
        // Days are compared, not times: two lessons at 9:00 and 15:00 on one day have the same day
        // start, so the second member of the pair decides, lowest first. Different days put the
        // latest first.
        const QDateTime da = kalender.beginVanDag(a.first.datum());
        const QDateTime db = kalender.beginVanDag(b.first.datum());
        if (da != db)
            return da > db;
        return a.second < b.second;
    };
}

void Administratie::sorteerWerken(QList<Werk>& werken) {
    Sorteren::stabiel(werken,
                      [](const Werk& a, const Werk& b) { return Sorteren::opNaam(a.titel, b.titel); });
}

void Administratie::sorteerKastwerken(QList<Kastwerk>& werken) {
    Sorteren::stabiel(werken, [](const Kastwerk& a, const Kastwerk& b) {
        return Sorteren::opNaam(a.werk.titel, b.werk.titel);
    });
}

// An item without a start date counts as begun in year 1, so datumVoor decides where it lands:
// first when early dates lead, last when late dates lead.
void Administratie::sorteerRepertoire(QList<RepertoireItem>& items, const Datumvolgorde& datumVoor) {
    Sorteren::viaKopie(items, [&datumVoor](const RepertoireItem& a, const RepertoireItem& b) {
        return datumVoor(a.begonnen.value_or(verreVerleden()), b.begonnen.value_or(verreVerleden()));
    });
}

void Administratie::sorteerDeellinks(QList<Deellink>& links) {
    Sorteren::stabiel(links, [](const Deellink& a, const Deellink& b) { return a.gemaaktOp > b.gemaaktOp; });
}

void Administratie::sorteerJaarplansjablonen(QList<Jaarplansjabloon>& sjablonen) {
    Sorteren::stabiel(sjablonen, [](const Jaarplansjabloon& a, const Jaarplansjabloon& b) {
        return Sorteren::opNaam(a.naam, b.naam);
    });
}

void Administratie::sorteerToonmomenten(QList<Activiteit>& activiteiten) {
    Sorteren::stabiel(activiteiten, [](const Activiteit& a, const Activiteit& b) {
        // Activities whose date is still to follow go behind all dated ones.
        if (a.datumVolgt != b.datumVolgt)
            return !a.datumVolgt;
        // The date counts only when both dates are fixed. Two activities with datumVolgt skip this
        // step and go by title, whatever their datum field holds.
        if (!a.datumVolgt && a.datum != b.datum)
            return a.datum < b.datum;
        return Sorteren::opNaam(a.weergavetitel(), b.weergavetitel());
    });
}

void Administratie::sorteerActiviteiten(QList<Activiteit>& activiteiten, const Activiteitvolgorde& komtVoor) {
    Sorteren::viaKopie(activiteiten, komtVoor);
}

// Goes by date and then title without looking at datumVolgt, which sorteerToonmomenten does weigh.
Administratie::Activiteitvolgorde Administratie::repetitievolgorde() {
    return [](const Activiteit& a, const Activiteit& b) {
        if (a.datum != b.datum)
            return a.datum < b.datum;
        return Sorteren::opNaam(a.weergavetitel(), b.weergavetitel());
    };
}

void Administratie::sorteerToondeelnemers(QList<Toondeelnemer>& deelnemers) {
    Sorteren::stabiel(deelnemers, [](const Toondeelnemer& a, const Toondeelnemer& b) {
        return Sorteren::opNaam(a.naam, b.naam);
    });
}

// Uses the comparison without capitals instead of opNaam, so names differing only in case tie.
void Administratie::sorteerEigenagendas(QList<Eigenagenda>& agendas) {
    Sorteren::stabiel(agendas, [](const Eigenagenda& a, const Eigenagenda& b) {
        return Sorteren::zonderHoofdlettersVergelijk(a.naam, b.naam) < 0;
    });
}

void Administratie::sorteerVestigingen(QList<Academie::Vestiging>& vestigingen) {
    Sorteren::stabiel(vestigingen, [](const Academie::Vestiging& a, const Academie::Vestiging& b) {
        return Sorteren::opNaam(a.naam, b.naam);
    });
}

void Administratie::sorteerGedeeldDoorMij(QList<Deling>& delingen) {
    Sorteren::stabiel(delingen, [](const Deling& a, const Deling& b) { return a.gemaaktOp > b.gemaaktOp; });
}

void Administratie::sorteerGedeeldMetMij(QList<Deling>& delingen) {
    Sorteren::stabiel(delingen, [](const Deling& a, const Deling& b) {
        return Sorteren::opNaam(a.eigenaarNaam, b.eigenaarNaam);
    });
}
