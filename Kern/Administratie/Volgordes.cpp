/*
 * Sorts the store's lists in place, with a comparison for each kind of list. Fixed orders go
 * through `Sorteren::stabiel` or `std::stable_sort`, while orders that take a caller's comparison
 * go through `Sorteren::viaKopie`. Two sorts ask the store itself, for group subjects and for
 * pupils' names. A comparison must answer false for equal elements in both directions, and a later
 * key counts only when the earlier ones are equal.
 */
#include "Kern/Administratie/Volgordes.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Weekdag.h"

#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Stands in for a missing start date, so that the caller's comparison always gets a real date.
// Built once, on first use.
const QDateTime& verreVerleden() {
    static const QDateTime verleden(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return verleden;
}

} // namespace

namespace Volgordes {

void sorteerTeksten(QStringList& teksten) {
    Sorteren::stabiel(teksten, Sorteren::opNaam);
}

void sorteerLeerlingen(QList<Leerling>& leerlingen) {
    Sorteren::stabiel(leerlingen, &Leerling::komtVoor);
}

void sorteerLeerlingenOpNaam(QList<Leerling>& leerlingen) {
    // The fallback takes part in the comparison, so pupils without a name sort together under that
    // text instead of as empty strings.
    const auto naam = [](const Leerling& l) {
        const QString n = l.volledigeNaam();
        return n.isEmpty() ? QStringLiteral("Naamloze leerling") : n;
    };
    Sorteren::stabiel(leerlingen, [&naam](const Leerling& a, const Leerling& b) {
        return Naamvolgorde::vergelijk(naam(a), naam(b)) < 0;
    });
}

void sorteerInschrijvingen(const Administratie& administratie, QList<Inschrijving>& inschrijvingen) {
    Sorteren::stabiel(inschrijvingen, [&administratie](const Inschrijving& a, const Inschrijving& b) {
        const bool ga = administratie.isGroepsvak(a);
        const bool gb = administratie.isGroepsvak(b);
        // Only a mixed pair is decided here: `a` goes first when it is the individual one,
        // whatever the subjects are called.
        if (ga != gb)
            return !ga;
        if (const int c = Naamvolgorde::vergelijk(a.instrument, b.instrument); c != 0)
            return c < 0;
        // The id settles equal subjects, so the result does not depend on the order in which the
        // enrolments arrived.
        return Sorteren::codepuntvolgorde(a.id, b.id) < 0;
    });
}

void sorteerInschrijvingenOpVak(QList<Inschrijving>& inschrijvingen) {
    Sorteren::stabiel(inschrijvingen, [](const Inschrijving& a, const Inschrijving& b) {
        return Sorteren::opNaam(a.instrument, b.instrument);
    });
}

void sorteerOpLeerlingnaam(const Administratie& administratie, QList<Inschrijving>& inschrijvingen) {
    Sorteren::stabiel(inschrijvingen, [&administratie](const Inschrijving& a, const Inschrijving& b) {
        return administratie.ordeOpLeerlingnaam(a, b);
    });
}

void sorteerLessen(QList<Les>& lessen) {
    // Newest lesson first; lessons with the same date keep their input order.
    Sorteren::stabiel(lessen, [](const Les& a, const Les& b) { return a.datum > b.datum; });
}

void sorteerOntbrekendeLessen(QList<Ontbrekend>& lessen, const Ontbrekendvolgorde& komtVoor) {
    Sorteren::viaKopie(lessen, komtVoor);
}

void sorteerOntbrekendeLessen(QList<Ontbrekend>& lessen, const Kalender& kalender) {
    if (lessen.size() < 2)
        return;
    // The order of `ontbrekendeLesvolgorde`, with each lesson's day worked out once instead of at every
    // comparison: a school's year of missing lessons is sorted on every count of the sidebar.
    std::vector<std::pair<qint64, qint64>> sleutels;
    // The key at index i belongs to the lesson at index i of the unsorted list, which therefore
    // must not move until the positions are sorted.
    sleutels.reserve(size_t(lessen.size()));
    for (const Ontbrekend& les : std::as_const(lessen))
        sleutels.emplace_back(kalender.beginVanDag(les.first.datum()).toMSecsSinceEpoch(), les.second);
    // Positions are sorted instead of lessons. With days 3, 5, 5 and minutes 600, 900, 540 the
    // positions end as 2, 1, 0: the latest day first, and within it the earliest minute.
    std::vector<qsizetype> plaatsen(size_t(lessen.size()));
    std::iota(plaatsen.begin(), plaatsen.end(), qsizetype(0));
    std::stable_sort(plaatsen.begin(), plaatsen.end(), [&sleutels](qsizetype a, qsizetype b) {
        const auto& [da, ma] = sleutels[size_t(a)];
        const auto& [db, mb] = sleutels[size_t(b)];
        if (da != db)
            return da > db;
        return ma < mb;
    });
    QList<Ontbrekend> gesorteerd;
    gesorteerd.reserve(lessen.size());
    // Each position occurs exactly once, so no lesson is moved from twice; the emptied list is
    // replaced right after.
    for (const qsizetype plaats : plaatsen)
        gesorteerd.append(std::move(lessen[plaats]));
    lessen = std::move(gesorteerd);
}

// Holds its own copy of the calendar, so the function may outlive the argument. Its order must
// stay equal to that of the keyed sort above: a change in one belongs in the other.
Ontbrekendvolgorde ontbrekendeLesvolgorde(const Kalender& kalender) {
    return [kalender](const Ontbrekend& a, const Ontbrekend& b) {
        const QDateTime da = kalender.beginVanDag(a.first.datum());
        const QDateTime db = kalender.beginVanDag(b.first.datum());
        if (da != db)
            return da > db;
        return a.second < b.second;
    };
}

void sorteerWerken(QList<Werk>& werken) {
    Sorteren::stabiel(werken,
                      [](const Werk& a, const Werk& b) { return Sorteren::opNaam(a.titel, b.titel); });
}

void sorteerKastwerken(QList<Kastwerk>& werken) {
    Sorteren::stabiel(werken, [](const Kastwerk& a, const Kastwerk& b) {
        return Sorteren::opNaam(a.werk.titel, b.werk.titel);
    });
}

void sorteerRepertoire(QList<RepertoireItem>& items, const Datumvolgorde& datumVoor) {
    Sorteren::viaKopie(items, [&datumVoor](const RepertoireItem& a, const RepertoireItem& b) {
        // Where items without a start date land depends on the caller: first when earlier dates go
        // first, last when later dates do.
        return datumVoor(a.begonnen.value_or(verreVerleden()), b.begonnen.value_or(verreVerleden()));
    });
}

void sorteerDeellinks(QList<Deellink>& links) {
    // Newest link first.
    Sorteren::stabiel(links, [](const Deellink& a, const Deellink& b) { return a.gemaaktOp > b.gemaaktOp; });
}

void sorteerJaarplansjablonen(QList<Jaarplansjabloon>& sjablonen) {
    Sorteren::stabiel(sjablonen, [](const Jaarplansjabloon& a, const Jaarplansjabloon& b) {
        return Sorteren::opNaam(a.naam, b.naam);
    });
}

void sorteerToonmomenten(QList<Activiteit>& activiteiten) {
    Sorteren::stabiel(activiteiten, [](const Activiteit& a, const Activiteit& b) {
        // Activities whose `datumVolgt` is false come first. Among those where it is true the date
        // is skipped and the title alone decides.
        if (a.datumVolgt != b.datumVolgt)
            return !a.datumVolgt;
        // Testing `a` alone is enough, because both have the same `datumVolgt` once this line is
        // reached.
        if (!a.datumVolgt && a.datum != b.datum)
            return a.datum < b.datum;
        return Sorteren::opNaam(a.weergavetitel(), b.weergavetitel());
    });
}

void sorteerActiviteiten(QList<Activiteit>& activiteiten, const Activiteitvolgorde& komtVoor) {
    Sorteren::viaKopie(activiteiten, komtVoor);
}

Activiteitvolgorde repetitievolgorde() {
    // Captures nothing, so the function can be kept and passed on freely, for instance to
    // `sorteerActiviteiten`.
    return [](const Activiteit& a, const Activiteit& b) {
        if (a.datum != b.datum)
            return a.datum < b.datum;
        return Sorteren::opNaam(a.weergavetitel(), b.weergavetitel());
    };
}

void sorteerToondeelnemers(QList<Toondeelnemer>& deelnemers) {
    Sorteren::stabiel(deelnemers, [](const Toondeelnemer& a, const Toondeelnemer& b) {
        return Sorteren::opNaam(a.naam, b.naam);
    });
}

void sorteerEigenagendas(QList<Eigenagenda>& agendas) {
    Sorteren::stabiel(agendas, [](const Eigenagenda& a, const Eigenagenda& b) {
        // A three-way comparison, hence the test against 0. Names it finds equal keep their input
        // order.
        return Sorteren::zonderHoofdlettersVergelijk(a.naam, b.naam) < 0;
    });
}

void sorteerVestigingen(QList<Academie::Vestiging>& vestigingen) {
    Sorteren::stabiel(vestigingen, [](const Academie::Vestiging& a, const Academie::Vestiging& b) {
        return Sorteren::opNaam(a.naam, b.naam);
    });
}

void sorteerGedeeldDoorMij(QList<Deling>& delingen) {
    // Newest share first, unlike the shares received, which go by the owner's name.
    Sorteren::stabiel(delingen, [](const Deling& a, const Deling& b) { return a.gemaaktOp > b.gemaaktOp; });
}

void sorteerGedeeldMetMij(QList<Deling>& delingen) {
    Sorteren::stabiel(delingen, [](const Deling& a, const Deling& b) {
        return Sorteren::opNaam(a.eigenaarNaam, b.eigenaarNaam);
    });
}

void sorteerInstrumenten(QList<Academie::Instrument>& instrumenten) {
    std::stable_sort(instrumenten.begin(), instrumenten.end(),
                     [](const Academie::Instrument& a, const Academie::Instrument& b) {
                         return Naamvolgorde::vergelijk(a.naam, b.naam) < 0;
                     });
}

void sorteerGraden(QList<Academie::GraadDefinitie>& graden) {
    std::stable_sort(graden.begin(), graden.end(),
                     [](const Academie::GraadDefinitie& a, const Academie::GraadDefinitie& b) {
                         // Ascending by `graad`; definitions with the same one stay in the order
                         // they were given.
                         return a.graad < b.graad;
                     });
}

void sorteerTellingenPerSchooljaar(QList<std::pair<Schooljaar, qint64>>& tellingen) {
    // The operands are swapped to get the latest school year first using only `<`. The enrolments
    // by school year below do the same.
    std::stable_sort(tellingen.begin(), tellingen.end(),
                     [](const auto& a, const auto& b) { return b.first < a.first; });
}

void sorteerInschrijvingenOpSchooljaar(QList<Inschrijving>& inschrijvingen) {
    std::stable_sort(
        inschrijvingen.begin(), inschrijvingen.end(),
        [](const Inschrijving& a, const Inschrijving& b) { return b.schooljaar < a.schooljaar; });
}

void sorteerLesuren(QList<Lesuur>& lesuren) {
    std::stable_sort(lesuren.begin(), lesuren.end(), [](const Lesuur& a, const Lesuur& b) {
        // The pair compares the weekday first and the start minute only within one day: day 1 at
        // minute 960 comes before day 2 at minute 540.
        return std::pair(Weekdagen::nummer(a.weekdag), a.beginMinuut) <
               std::pair(Weekdagen::nummer(b.weekdag), b.beginMinuut);
    });
}

} // namespace Volgordes
