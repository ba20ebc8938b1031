/*
 * Works out which lesson hours fall on a date and whether a day off cancels them.
 * `lesurenOpDatumMetReden` picks the hours, sorts them and pairs them with a reason from
 * `lesvrijeReden`; `lesurenOpDatum` keeps those without a reason, and `lesvrijeRedenenOpDatum`
 * turns the reasons into one line per academy. For a single enrolment,
 * `lesuurVanInschrijvingOpDatum` finds the hour whose time `lesdagtitel` puts behind the date.
 * Nothing here changes the store. A moment is first turned into a day of the given calendar, so
 * callers must use the same calendar throughout to get matching answers.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"

using namespace Qt::StringLiterals;

// An enrolment on a date -------------------------------------------------------------------------

std::optional<Lesuur> Administratie::lesuurVanInschrijvingOpDatum(const Inschrijving& inschrijving,
                                                                  const QDateTime& datum,
                                                                  const Kalender& kalender) const {
    // One-off hours are searched first: a pupil with a one-off hour on this date gets that one,
    // even if a weekly hour falls on the same weekday.
    const QDate dag = kalender.dag(datum);
    for (const Lesuur& lesuur : lesuren())
        if (lesuur.eenmaligOp && kalender.dag(*lesuur.eenmaligOp) == dag &&
            lesuur.deelnemers.contains(inschrijving.id))
            return lesuur;
    // Days off are not considered here, so a weekly hour is also found on a date in a holiday.
    const Weekdag weekdag = Weekdagen::vanDatum(datum, kalender);
    for (const Lesuur& lesuur : lesurenVanInschrijving(inschrijving))
        if (lesuur.weekdag == weekdag)
            return lesuur;
    return std::nullopt;
}

QString Administratie::lesdagtitel(const Inschrijving& inschrijving, const QDateTime& datum) const {
    return lesdagtitel(inschrijving, datum, Kalender::vanHetSysteem());
}

QString Administratie::lesdagtitel(const Inschrijving& inschrijving, const QDateTime& datum,
                                   const Kalender& kalender) const {
    // With a Dutch locale this gives for instance "Maandag 3 maart"; the capital is added because
    // Dutch writes weekdays in lower case.
    const QString datumtekst =
        Weergave::metHoofdletter(kalender.locale().toString(kalender.dag(datum), u"dddd d MMMM"_s));
    const std::optional<Lesuur> lesuur = lesuurVanInschrijvingOpDatum(inschrijving, datum, kalender);
    if (!lesuur)
        return datumtekst;
    return Weergave::inEenRegel({datumtekst, lesuur->tijdvak()});
}

// Empty parts are left out beforehand, so an enrolment without an instrument yields just the year.
QString Administratie::instrumentEnLeerjaar(const Inschrijving& inschrijving) {
    QStringList delen;
    if (!inschrijving.instrument.isEmpty())
        delen.append(inschrijving.instrument);
    if (const std::optional<QString> leerjaar = inschrijving.leerjaartekst();
        leerjaar && !leerjaar->isEmpty())
        delen.append(*leerjaar);
    return Weergave::inEenRegel(delen);
}

// Lesson hours on a date ---------------------------------------------------------------------------

std::optional<QString> Administratie::lesvrijeReden(const std::optional<QString>& academieId,
                                                    const QDateTime& datum, const Kalender& kalender) const {
    // The dereferences of `academieId` further down rely on this exit being taken when there is no
    // id.
    if (!academieMetId(academieId))
        return std::nullopt;
    // Compared from the start of the day, so that an hour in the afternoon of the last day still
    // falls within the activity. Both the first and the last day count.
    const QDateTime dag = kalender.beginVanDag(datum);
    const auto meerdaags = [&kalender](const Activiteit& a) {
        return a.laatsteDag(kalender) > a.eersteDag(kalender);
    };
    std::optional<Activiteit> gekozen;
    for (const Activiteit& activiteit : activiteiten()) {
        if (!activiteit.lesvrij || !activiteit.isMeerdaagsOfHeleDag())
            continue;
        if (dag < activiteit.eersteDag(kalender) || dag > activiteit.laatsteDag(kalender))
            continue;
        // Two separate limits: the activity's own academy, and the list of academies it gives a
        // day off to. An empty list sets no limit, so an activity with neither holds for all
        // academies.
        if (activiteit.academieId && *activiteit.academieId != *academieId)
            continue;
        if (!activiteit.lesvrijVoor.isEmpty() && !activiteit.lesvrijVoor.contains(*academieId))
            continue;
        // Several days (a holiday) before a single day, then the earlier start; ties keep the first.
        if (!gekozen || std::pair(meerdaags(activiteit) ? 0 : 1, activiteit.datum) <
                            std::pair(meerdaags(*gekozen) ? 0 : 1, gekozen->datum))
            gekozen = activiteit;
    }
    if (!gekozen)
        return std::nullopt;
    // The user's own title goes before the general one, and a title of nothing but white space
    // counts as empty. With "  " and "Herfstvakantie" the result is "Herfstvakantie"; with two
    // empty titles a general word follows, so a day off has a reason that is not empty.
    for (const QString& titel : {gekozen->eigenTitel.value_or(QString()), gekozen->titel}) {
        const QString bijgesneden = Bijsnijden::witruimteEnRegeleinden(titel);
        if (!bijgesneden.isEmpty())
            return bijgesneden;
    }
    return meerdaags(*gekozen) ? u"Vakantie"_s : u"Verlofdag"_s;
}

namespace {

// The date in the three forms a lesson hour is compared with, worked out once before the loop over
// the hours.
struct Dag {
    QDate datum;
    Weekdag weekdag;
    Schooljaar jaar;
};

Dag dagVan(const QDateTime& datum, const Kalender& kalender) {
    return Dag{kalender.dag(datum), Weekdagen::vanDatum(datum, kalender),
               Schooljaar{Schooljaar::startJaarVoor(datum, kalender)}};
}

} // namespace

// Hours that don't take place stay in the list, with the reason beside them; an empty reason means
// the lesson goes on.
QList<std::pair<Lesuur, std::optional<QString>>>
Administratie::lesurenOpDatumMetReden(const QDateTime& datum, const Kalender& kalender) const {
    const Dag dag = dagVan(datum, kalender);
    QList<Lesuur> uren;
    for (const Lesuur& lesuur : lesuren()) {
        // This holds for one-off hours too: one stored under another school year is skipped even
        // if its date matches.
        if (lesuur.schooljaar != dag.jaar)
            continue;
        // A one-off hour is matched by its date and its weekday is ignored. An hour with weekday
        // Monday, placed once on a Wednesday, shows up that Wednesday and on no Monday.
        if (lesuur.eenmaligOp ? kalender.dag(*lesuur.eenmaligOp) == dag.datum : lesuur.weekdag == dag.weekdag)
            uren.append(lesuur);
    }
    sorteerLesurenVanDag(uren);
    QList<std::pair<Lesuur, std::optional<QString>>> paren;
    // A one-off hour gets no reason: it was set for this very date and goes on during a holiday as
    // well.
    for (const Lesuur& lesuur : std::as_const(uren))
        paren.append(
            {lesuur, lesuur.eenmaligOp ? std::nullopt : lesvrijeReden(lesuur.academieId, datum, kalender)});
    return paren;
}

QList<Lesuur> Administratie::lesurenOpDatum(const QDateTime& datum, const Kalender& kalender) const {
    QList<Lesuur> uren;
    for (const auto& [lesuur, reden] : lesurenOpDatumMetReden(datum, kalender))
        if (!reden)
            uren.append(lesuur);
    return uren;
}

// Academies without a weekly hour on this day are left out, even if they have the day off. An
// academy with several hours is listed once.
QStringList Administratie::lesvrijeRedenenOpDatum(const QDateTime& datum, const Kalender& kalender) const {
    const Dag dag = dagVan(datum, kalender);
    QStringList ids;
    for (const Lesuur& lesuur : lesuren())
        if (!lesuur.eenmaligOp && lesuur.schooljaar == dag.jaar && lesuur.weekdag == dag.weekdag &&
            !ids.contains(lesuur.academieId))
            ids.append(lesuur.academieId);
    const auto naamVan = [this](const QString& id) {
        const std::optional<Academie> academie = academieMetId(id);
        return academie ? academie->naam : QString();
    };
    // Stable: academies of the same name stay in the order of their first hour.
    Sorteren::stabiel(ids, [&](const QString& a, const QString& b) {
        return Sorteren::codepuntvolgorde(naamVan(a), naamVan(b)) < 0;
    });
    QStringList regels;
    for (const QString& id : std::as_const(ids)) {
        const std::optional<QString> reden = lesvrijeReden(id, datum, kalender);
        if (!reden)
            continue;
        // The name is put in front when there are two or more academies in the store, even if just
        // one has the day off: "Noord: Herfstvakantie" against plain "Herfstvakantie".
        regels.append(academies().size() < 2 ? *reden : naamVan(id) + u": "_s + *reden);
    }
    return regels;
}

// Sorts by starting minute, then by academy name. The sort is stable, so hours equal in both keep
// their order from the list. An academy that can't be found compares as an empty name.
void Administratie::sorteerLesurenVanDag(QList<Lesuur>& uren) const {
    const auto naamVan = [this](const Lesuur& lesuur) {
        const std::optional<Academie> academie = academieMetId(lesuur.academieId);
        return academie ? academie->naam : QString();
    };
    Sorteren::stabiel(uren, [&](const Lesuur& a, const Lesuur& b) {
        if (a.beginMinuut != b.beginMinuut)
            return a.beginMinuut < b.beginMinuut;
        return Sorteren::codepuntvolgorde(naamVan(a), naamVan(b)) < 0;
    });
}
