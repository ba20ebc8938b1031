// The lesson day before or after a date, and a stored lesson of an enrolment relative to a day.
#include "Kern/Lessen/Lesdagen.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Weekdag.h"

#include <algorithm>

namespace Lesdagen {

namespace {

// The walk looks no further than five weeks, whatever the hours.
constexpr int zoekdagen = 35;

} // namespace

std::optional<QDateTime> aangrenzendeLesdag(const Administratie& administratie, const QList<Lesuur>& lesuren,
                                            const QDateTime& datum, int stap, const Kalender& kalender) {
    return aangrenzendeLesdag(
        administratie, [&lesuren](const QDateTime&) { return lesuren; }, datum, stap, kalender);
}

std::optional<QDateTime>
aangrenzendeLesdag(const Administratie& administratie,
                   const std::function<QList<Lesuur>(const QDateTime& dag)>& lesurenOp,
                   const QDateTime& datum, int stap, const Kalender& kalender) {
    const auto inJaar = [&](const QDateTime& dag) {
        return Schooljaar{Schooljaar::startJaarVoor(dag, kalender)} == administratie.schooljaar();
    };
    // Days are added in the calendar's own zone, so the days stepped over are that calendar's days.
    const QDateTime begin = datum.toTimeZone(kalender.tijdzone());
    for (int i = 1; i <= zoekdagen; ++i) {
        const QDateTime dag = begin.addDays(qint64{i} * stap);
        if (!dag.isValid())
            return std::nullopt;
        const QList<Lesuur> uren = lesurenOp(dag);
        if (i == 1 && uren.isEmpty()) {
            if (!inJaar(dag))
                return std::nullopt;
            const QDateTime week = begin.addDays(qint64{7} * stap);
            return week.isValid() && inJaar(week) ? std::optional(week) : std::nullopt;
        }
        const Weekdag weekdag = Weekdagen::vanDatum(dag, kalender);
        if (std::none_of(uren.cbegin(), uren.cend(),
                         [weekdag](const Lesuur& lesuur) { return lesuur.weekdag == weekdag; }))
            continue;
        if (!inJaar(dag))
            return std::nullopt;
        // Two academies may share a weekday: the day is skipped only when neither has lessons.
        if (std::any_of(uren.cbegin(), uren.cend(), [&](const Lesuur& lesuur) {
                return lesuurHeeftLesOp(administratie, dag, kalender, lesuur);
            }))
            return dag;
    }
    return std::nullopt;
}

std::optional<QDateTime> aangrenzendeLesdagVanLesuur(const Administratie& administratie, const Lesuur& lesuur,
                                                     const QDateTime& datum, int stap,
                                                     const Kalender& kalender) {
    if (lesuur.eenmaligOp)
        return std::nullopt;
    return aangrenzendeLesdag(administratie, QList{lesuur}, datum, stap, kalender);
}

std::optional<Les> eersteLes(const QList<Les>& lessen, const std::function<bool(const Les&)>& test) {
    const auto gevonden = std::find_if(lessen.cbegin(), lessen.cend(), test);
    return gevonden == lessen.cend() ? std::nullopt : std::optional(*gevonden);
}

std::optional<Les> zoekLesVanInschrijving(const Administratie& administratie, const QString& inschrijvingId,
                                          const QDateTime& datum, const Kalender& kalender,
                                          const Lesvinder& vinder, const Lesvoorwaarde& voorwaarde) {
    const QDateTime dagbegin = kalender.beginVanDag(datum);
    return vinder(lessenVanInschrijving(administratie, inschrijvingId),
                  [&](const Les& les) { return voorwaarde(les, kalender, dagbegin); });
}

} // namespace Lesdagen
