/*
 * Finds out why an academy has no lessons on a date by testing each activity and keeping the one
 * that speaks for the day. Control runs from reden through maaktLesvrij and lesvrijeAcademies to
 * betrokkenAcademies; gaatVoor then settles which of two activities wins and redenVan puts the
 * winner into words. academiesVan is not on that path: it answers with nothing for "every
 * academy", where betrokkenAcademies spells out the full set. No state is kept, so each answer
 * depends only on the lists passed in.
 */
#include "Kern/Lessen/Lesvrij.h"

#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"

using namespace Qt::StringLiterals;

namespace Lesvrij {

namespace {

// The pointer leads into the caller's list and holds only while that list lives unchanged; null
// when the id is unknown.
const Agenda* agendaMetId(const QList<Agenda>& agendas, const QString& id) {
    for (const Agenda& agenda : agendas)
        if (agenda.id == id)
            return &agenda;
    return nullptr;
}

const Eigenagenda* eigenagendaMetId(const QList<Eigenagenda>& eigenagendas, const QString& id) {
    for (const Eigenagenda& agenda : eigenagendas)
        if (agenda.id == id)
            return &agenda;
    return nullptr;
}

// A marked activity of whole days, with its date known.
bool vrijtDagen(const Activiteit& activiteit) {
    return activiteit.lesvrij && activiteit.isMeerdaagsOfHeleDag();
}

} // namespace

std::optional<QSet<QString>> academiesVan(const Activiteit& activiteit, const QList<Agenda>& agendas,
                                          const QList<Eigenagenda>& eigenagendas) {
    if (activiteit.academieId)
        return QSet<QString>{*activiteit.academieId};
    if (activiteit.bron) {
        // The list of the activity itself wins over the links of its calendar, and is given as it
        // stands, without checking that it names academies of that calendar.
        if (vrijtDagen(activiteit) && !activiteit.lesvrijVoor.isEmpty())
            return QSet<QString>(activiteit.lesvrijVoor.cbegin(), activiteit.lesvrijVoor.cend());
        const Agenda* agenda = agendaMetId(agendas, *activiteit.bron);
        // An unknown calendar and one without links are treated alike: neither limits the activity
        // to certain academies.
        if (!agenda || agenda->academieIds.isEmpty())
            return std::nullopt;
        return QSet<QString>(agenda->academieIds.cbegin(), agenda->academieIds.cend());
    }
    if (activiteit.agendaId) {
        const Eigenagenda* agenda = eigenagendaMetId(eigenagendas, *activiteit.agendaId);
        if (!agenda || !agenda->academieId)
            return std::nullopt;
        return QSet<QString>{*agenda->academieId};
    }
    return std::nullopt;
}

QSet<QString> betrokkenAcademies(const Activiteit& activiteit, const QList<Agenda>& agendas,
                                 const QList<Eigenagenda>& eigenagendas, const QStringList& alleAcademies) {
    const QSet<QString> alle(alleAcademies.cbegin(), alleAcademies.cend());
    // The activity's own academy is not looked up in `alleAcademies`; only the links of a followed
    // calendar are filtered.
    if (activiteit.academieId)
        return {*activiteit.academieId};
    if (activiteit.bron) {
        const Agenda* agenda = agendaMetId(agendas, *activiteit.bron);
        if (!agenda || agenda->academieIds.isEmpty())
            return alle;
        // A calendar linked only to academies that are gone concerns none.
        QSet<QString> uit;
        // With links to A and B of which only B still exists the result is {B}; with a link to A
        // alone it is empty, not every academy.
        for (const QString& id : agenda->academieIds)
            if (alle.contains(id))
                uit.insert(id);
        return uit;
    }
    if (activiteit.agendaId) {
        const Eigenagenda* agenda = eigenagendaMetId(eigenagendas, *activiteit.agendaId);
        if (agenda && agenda->academieId)
            return {*agenda->academieId};
    }
    return alle;
}

QSet<QString> lesvrijeAcademies(const Activiteit& activiteit, const QList<Agenda>& agendas,
                                const QList<Eigenagenda>& eigenagendas, const QStringList& alleAcademies) {
    if (!vrijtDagen(activiteit))
        return {};
    QSet<QString> academies = betrokkenAcademies(activiteit, agendas, eigenagendas, alleAcademies);
    // With academies {A, B}, a list {B, C} leaves {B}, while a list {C} leaves {A, B}.
    const QSet<QString> voor(activiteit.lesvrijVoor.cbegin(), activiteit.lesvrijVoor.cend());
    // A list that names none of its academies narrows nothing.
    if (academies.intersects(voor))
        academies.intersect(voor);
    return academies;
}

// `dag` must already be the start of a day, because it is compared directly with the first and
// last day.
bool maaktLesvrij(const Activiteit& activiteit, const Kalender& kalender, const QDateTime& dag,
                  const QList<Agenda>& agendas, const QList<Eigenagenda>& eigenagendas,
                  const QStringList& alleAcademies, const QString& academieId) {
    // The cheap tests come first, so the sets of academies are built only for marked activities
    // that cover the day.
    if (!activiteit.lesvrij || dag < activiteit.eersteDag(kalender) || activiteit.laatsteDag(kalender) < dag)
        return false;
    return lesvrijeAcademies(activiteit, agendas, eigenagendas, alleAcademies).contains(academieId);
}

// A holiday starting on the 27th goes before a single day on the 20th: the start counts only
// between two of the same kind.
bool gaatVoor(const Activiteit& a, const Activiteit& b, const Kalender& kalender) {
    const bool aMeerdaags = a.isMeerdaags(kalender);
    const bool bMeerdaags = b.isMeerdaags(kalender);
    if (aMeerdaags != bMeerdaags)
        return aMeerdaags;
    return a.datum < b.datum;
}

QString redenVan(const Activiteit& activiteit, const Kalender& kalender) {
    // A title of nothing but white space counts as absent, so a blank own title still falls
    // through to the ordinary one.
    for (const QString& titel : {activiteit.eigenTitel.value_or(QString()), activiteit.titel}) {
        const QString bijgesneden = Bijsnijden::witruimteEnRegeleinden(titel);
        if (!bijgesneden.isEmpty())
            return bijgesneden;
    }
    return activiteit.isMeerdaags(kalender) ? u"Vakantie"_s : u"Verlofdag"_s;
}

std::optional<QString> reden(const QDateTime& datum, const QString& academieId,
                             const QList<Activiteit>& activiteiten, const QList<Agenda>& agendas,
                             const QList<Eigenagenda>& eigenagendas, const QStringList& alleAcademies,
                             const Kalender& kalender) {
    // A time of day in `datum` is dropped here; without it a date at 14:00 would lie past a last
    // day given as its midnight.
    const QDateTime dag = kalender.beginVanDag(datum);
    const Activiteit* gekozen = nullptr;
    for (const Activiteit& activiteit : activiteiten) {
        if (!maaktLesvrij(activiteit, kalender, dag, agendas, eigenagendas, alleAcademies, academieId))
            continue;
        // Of two that neither goes before, the first stays.
        if (!gekozen || gaatVoor(activiteit, *gekozen, kalender))
            gekozen = &activiteit;
    }
    if (!gekozen)
        return std::nullopt;
    return redenVan(*gekozen, kalender);
}

} // namespace Lesvrij
