// The lesson before a date, and the previous and next lesson days of an enrolment or a weekly hour.
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Lesdagen.h"

using namespace Qt::StringLiterals;

namespace {

// A lesson of an earlier day than the one asked, as the sheets look back from it.
bool vanEerdereDag(const Les& les, const Kalender& kalender, const QDateTime& dagbegin) {
    // Both sides are day starts: asked for 12 March 0:00, a lesson on 11 March at 20:00 passes and
    // one on 12 March at 9:00 does not. Given 12 March 15:00 as dagbegin, a lesson of 12 March
    // itself would pass, so callers must hand in the start of the day.
    return kalender.beginVanDag(les.datum) < dagbegin;
}

} // namespace

// The search itself is left to Lesdagen; this method supplies the test a lesson has to pass. The
// day test comes first, so teltAlsVorigeLes is asked only of lessons on earlier days.
std::optional<Les> Administratie::vorigeLesVanInschrijving(const QString& inschrijvingId,
                                                           const QDateTime& datum,
                                                           const Kalender& kalender) const {
    return Lesdagen::zoekLesVanInschrijving(*this, inschrijvingId, datum, kalender, Lesdagen::eersteLes,
                                            [](const Les& les, const Kalender& k, const QDateTime& dag) {
                                                return vanEerdereDag(les, k, dag) && les.teltAlsVorigeLes();
                                            });
}

// Looks for assignments instead of asking teltAlsVorigeLes, so it can yield an older lesson than
// vorigeLesVanInschrijving when the latest one has none, or a lesson which that method passes
// over.
std::optional<Les> Administratie::vorigeLesMetOpdrachten(const QString& inschrijvingId,
                                                         const QDateTime& datum,
                                                         const Kalender& kalender) const {
    return Lesdagen::zoekLesVanInschrijving(*this, inschrijvingId, datum, kalender, Lesdagen::eersteLes,
                                            [](const Les& les, const Kalender& k, const QDateTime& dag) {
                                                return vanEerdereDag(les, k, dag) &&
                                                       !les.opdrachten.isEmpty();
                                            });
}

namespace {

// Shared by the previous and the next lesson day; stap gives the direction, -1 back and 1 forward.
std::optional<QDateTime> lesdatumVanInschrijving(const Administratie& a, const Inschrijving& inschrijving,
                                                 const QDateTime& datum, const Kalender& kalender, int stap) {
    // Without changes of lesson hour one list of hours holds for every day, so it is fetched once.
    // With changes, Lesdagen gets a function instead and asks for the hours of the day it is
    // looking at.
    if (inschrijving.lesuurwissels.isEmpty())
        return Lesdagen::aangrenzendeLesdag(a, a.lesurenVanInschrijving(inschrijving), datum, stap, kalender);
    // Each day with the hours the enrolment had then.
    return Lesdagen::aangrenzendeLesdag(
        a, [&](const QDateTime& dag) { return a.lesurenVanInschrijving(inschrijving, dag); }, datum, stap,
        kalender);
}

} // namespace

std::optional<QDateTime> Administratie::vorigeLesdatumVanInschrijving(const Inschrijving& inschrijving,
                                                                      const QDateTime& datum,
                                                                      const Kalender& kalender) const {
    return lesdatumVanInschrijving(*this, inschrijving, datum, kalender, -1);
}

std::optional<QDateTime> Administratie::volgendeLesdatumVanInschrijving(const Inschrijving& inschrijving,
                                                                        const QDateTime& datum,
                                                                        const Kalender& kalender) const {
    return lesdatumVanInschrijving(*this, inschrijving, datum, kalender, 1);
}

// Starts from the weekly hour itself, so the lesuurwissels of an enrolment play no part here,
// unlike in vorigeLesdatumVanInschrijving.
std::optional<QDateTime> Administratie::vorigeLesdatumVanLesuur(const Lesuur& lesuur, const QDateTime& datum,
                                                                const Kalender& kalender) const {
    return Lesdagen::aangrenzendeLesdagVanLesuur(*this, lesuur, datum, -1, kalender);
}

std::optional<QDateTime> Administratie::volgendeLesdatumVanLesuur(const Lesuur& lesuur,
                                                                  const QDateTime& datum,
                                                                  const Kalender& kalender) const {
    return Lesdagen::aangrenzendeLesdagVanLesuur(*this, lesuur, datum, 1, kalender);
}
