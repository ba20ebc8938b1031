/*
 * Answers questions about a day from the timetable and the stored lessons: which hour or pupil is
 * on, which lesson belongs to a date, what can be mailed, which hours clash and which lessons are
 * missing. The functions keep no state between calls and read from the `Administratie` they are
 * given, which they do not change. `lesurenMetSluiting` picks and sorts the hours of a date, with
 * `lesvrijeReden` deciding which are closed; `lesurenOpDatum` passes on the open ones.
 * `lesVanInschrijvingOpDatum` links an enrolment or group hour and a date to a stored lesson, and
 * the search for missing lessons rests on it.
 */
#include "Kern/Lessen/Lesdagen.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Bijsnijden.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Bibliotheek/Deelstukken.h"
#include "Kern/Lessen/Lesvrij.h"

#include <QHash>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace Lesdagen {

namespace {

// Minutes between a minute of the day and an hour, 0 while the hour runs. The end is exclusive:
// for an hour from 600 lasting 50 minutes, 590 gives 10, 649 gives 0 and 650 gives 1. Without the
// + 1, an hour that has just ended would tie with the next one starting at 650.
qint64 afstand(const Lesuur& lesuur, qint64 minuut) {
    const qint64 einde = lesuur.beginMinuut + lesuur.duurMinuten;
    if (minuut < lesuur.beginMinuut)
        return lesuur.beginMinuut - minuut;
    if (minuut < einde)
        return 0;
    return minuut - einde + 1;
}

bool isLeeg(const QString& tekst) {
    return tekst.trimmed().isEmpty();
}

// The three things an hour is matched on, worked out once per date so that a loop over the hours
// needs no calendar work for them.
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

// Picks the hour nearest to the moment on that day, whether it is running, still to come or over.
// Between hours of 600 to 650 and 670 to 720, minute 660 is 11 from the first and 10 from the
// second, so the second wins. There is no limit on the distance; the result is empty when no open
// hour that day has pupils.
std::optional<Lesuur> lesuurOpMoment(const Administratie& administratie, const QDateTime& moment,
                                     const Kalender& kalender) {
    // The begin of an hour is a minute of the local day, so the moment must first be put in the
    // calendar's zone.
    const QTime tijd = moment.toTimeZone(kalender.tijdzone()).time();
    const qint64 minuut = tijd.hour() * 60 + tijd.minute();
    std::optional<Lesuur> beste;
    qint64 besteAfstand = std::numeric_limits<qint64>::max();
    for (const Lesuur& lesuur : lesurenOpDatum(administratie, moment, kalender)) {
        // An hour without pupils on that date is passed over even while it runs, so that a nearby
        // hour with pupils can be chosen.
        if (administratie.inschrijvingenVanLesuur(lesuur.id, moment).isEmpty())
            continue;
        const qint64 a = afstand(lesuur, minuut);
        // Strictly smaller, so at equal distance the hour that comes first in the day's order
        // stays.
        if (a < besteAfstand) {
            besteAfstand = a;
            beste = lesuur;
        }
    }
    return beste;
}

// Takes the hour from `lesuurOpMoment` and then its first member whose lesson that day is not
// called off. A member without a stored lesson counts as present.
std::optional<Inschrijving> inschrijvingOpMoment(const Administratie& administratie, const QDateTime& moment,
                                                 const Kalender& kalender) {
    const std::optional<Lesuur> lesuur = lesuurOpMoment(administratie, moment, kalender);
    if (!lesuur)
        return std::nullopt;
    const QList<Inschrijving> leden = administratie.inschrijvingenVanLesuur(lesuur->id, moment);
    // Keeps `leden.first()` below valid, since that call needs a list with at least one element.
    if (leden.isEmpty())
        return std::nullopt;
    for (const Inschrijving& lid : leden) {
        const std::optional<Les> les = lesVanInschrijvingOpDatum(administratie, lid.id, moment);
        if (!les || !les->isAfgelast())
            return lid;
    }
    // With the lessons of all members called off, the first member is still given, so the hour
    // does not go without a choice.
    return leden.first();
}

// An hour with a subject is a group hour and is chosen as a whole, by an id derived from the hour.
// For another hour the choice is one enrolment, found by `inschrijvingOpMoment`.
std::optional<QString> daglijstkeuzeOpMoment(const Administratie& administratie, const QDateTime& moment,
                                             const Kalender& kalender) {
    const std::optional<Lesuur> lesuur = lesuurOpMoment(administratie, moment, kalender);
    if (!lesuur)
        return std::nullopt;
    if (lesuur->vak)
        return Les::groepsinschrijvingId(lesuur->id);
    if (const std::optional<Inschrijving> inschrijving =
            inschrijvingOpMoment(administratie, moment, kalender))
        return inschrijving->id;
    return std::nullopt;
}

// Finds the stored lesson on the day of `datum`, called off or not. The day is cut in the Belgian
// calendar, whatever calendar the caller works with. If several lessons fall on it, the first in
// the order of `plaatsenVanLessen` is returned. `inschrijvingId` may also be the id that stands
// for a group hour.
std::optional<Les> lesVanInschrijvingOpDatum(const Administratie& administratie,
                                             const QString& inschrijvingId, const QDateTime& datum) {
    const Kalender kalender = belgischeKalender();
    const QDate dag = kalender.dag(datum);
    // As moments since the epoch: each comparison of two date-times would convert both again.
    const qint64 begin = kalender.beginVanDag(dag).toMSecsSinceEpoch();
    // The start of the next day rather than 24 hours later, because a day on which the clock
    // changes lasts 23 or 25 hours. The end is exclusive: a lesson at exactly midnight belongs to
    // the day that begins then.
    const qint64 einde = kalender.beginVanDag(dag.addDays(1)).toMSecsSinceEpoch();
    for (const qsizetype plaats : administratie.plaatsenVanLessen(inschrijvingId)) {
        const Les& les = administratie.lessen().at(plaats);
        // A lesson without a valid date lies on no day, and its milliseconds would say nothing.
        if (!les.datum.isValid())
            continue;
        if (const qint64 moment = les.datum.toMSecsSinceEpoch(); moment >= begin && moment < einde)
            return les;
    }
    return std::nullopt;
}

// Looks in three places: a stored lesson, a one-off hour that names the enrolment, and the
// enrolment's own hours. A stored lesson is enough by itself, even when it is called off or the
// day is lesson-free.
bool heeftLesOpDatum(const Administratie& administratie, const Inschrijving& inschrijving,
                     const QDateTime& datum, const Kalender& kalender) {
    if (lesVanInschrijvingOpDatum(administratie, inschrijving.id, datum))
        return true;
    for (const Lesuur& lesuur : lesurenOpDatum(administratie, datum, kalender))
        if (lesuur.eenmaligOp && lesuur.deelnemers.contains(inschrijving.id))
            return true;
    // Here the weekday must match and the day must not be lesson-free for the academy of the hour.
    const QList<Lesuur> uren = administratie.lesurenVanInschrijving(inschrijving, datum);
    return std::any_of(uren.cbegin(), uren.cend(), [&](const Lesuur& lesuur) {
        return lesuurHeeftLesOp(administratie, datum, kalender, lesuur);
    });
}

// Gives the first day, from `moment` on, whose weekday has an hour of one of the enrolments, with
// that enrolment. Closures are not looked at, and today counts even when the hour is over. The
// returned day keeps the time of `moment`; it is not the start of the lesson.
std::optional<std::pair<Inschrijving, QDateTime>>
eerstvolgendeLesdag(const Administratie& administratie, const QList<Inschrijving>& inschrijvingen,
                    const QDateTime& moment, const Kalender& kalender) {
    // Days are added in the calendar's own zone, so a change to or from summer time keeps the hour.
    const QDateTime begin = moment.toTimeZone(kalender.tijdzone());
    // Eight days, so the weekday of today is tried twice. The hours are asked for each day, and a
    // week later they may be different ones.
    for (int i = 0; i < 8; ++i) {
        const QDateTime dag = begin.addDays(i);
        const Weekdag weekdag = Weekdagen::vanDatum(dag, kalender);
        // The days form the outer loop, so the earliest day wins over the order of the list. That
        // order decides only between enrolments with an hour on the same day.
        for (const Inschrijving& inschrijving : inschrijvingen)
            for (const Lesuur& lesuur : administratie.lesurenVanInschrijving(inschrijving, dag))
                if (lesuur.weekdag == weekdag)
                    return std::pair{inschrijving, dag};
    }
    return std::nullopt;
}

// Gives the stored lesson of that day, or else a fresh one made in memory. The fresh one is not
// added to the store; that is left to the caller.
Les lesOpDatumOfNieuw(const Administratie& administratie, const QString& inschrijvingId,
                      const QDateTime& datum) {
    if (std::optional<Les> bewaard = lesVanInschrijvingOpDatum(administratie, inschrijvingId, datum))
        return *bewaard;
    Les les;
    // The id is made with the Belgian calendar, the same one that `lesVanInschrijvingOpDatum` uses
    // to decide which day a lesson is on.
    les.id = Les::lesIdVoorDatum(inschrijvingId, datum, belgischeKalender());
    les.inschrijvingId = inschrijvingId;
    les.datum = datum;
    // The open school year is only the fallback. An enrolment or a group hour that can be found
    // replaces it with its own, so a lesson in another year is filed under that year.
    les.schooljaar = administratie.schooljaar();
    if (const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(inschrijvingId)) {
        les.schooljaar = inschrijving->schooljaar;
    } else if (const std::optional<QString> uur = Les::groepslesuurIdUit(inschrijvingId)) {
        if (const std::optional<Lesuur> lesuur = administratie.lesuurMetId(*uur))
            les.schooljaar = lesuur->schooljaar;
    }
    return les;
}

// Like `lesOpDatumOfNieuw`, but a fresh lesson starts with the content and follow-up of earlier
// lessons. A stored lesson is returned as it stands, so fields left empty there are not filled in.
Les lesOpDatumVoorLesblad(const Administratie& administratie, const QString& inschrijvingId,
                          const QDateTime& datum) {
    if (std::optional<Les> bewaard = lesVanInschrijvingOpDatum(administratie, inschrijvingId, datum))
        return *bewaard;
    Les les = lesOpDatumOfNieuw(administratie, inschrijvingId, datum);
    const Kalender kalender = Kalender::vanHetSysteem();
    // Both sides of the comparison below are cut to the start of their day, so a lesson on the
    // same day does not count as earlier, whatever its time.
    const QDateTime dag = kalender.beginVanDag(datum);
    // Newest first; each field from the first earlier lesson that has it, so they may differ.
    const QList<Les> eerder = lessenVanInschrijving(administratie, inschrijvingId);
    // Takes a pointer to a member so that both fields share one search. It skips lessons called
    // off and gives an empty string when nothing is found. A text of only spaces counts as filled,
    // since the test is `isEmpty` and not `isLeeg`.
    const auto eerste = [&](QString Les::*veld) -> QString {
        for (const Les& l : eerder)
            if (kalender.beginVanDag(l.datum) < dag && !l.afgelast && !(l.*veld).isEmpty())
                return l.*veld;
        return {};
    };
    les.lesinhoud = eerste(&Les::lesinhoud);
    les.opTeVolgen = eerste(&Les::opTeVolgen);
    return les;
}

// Collects the questions of the open school year that have an answer waiting: not withdrawn, and
// not taken over yet.
QList<Lesmomentvraag> naTeKijkenLesmomentvragen(const Administratie& administratie) {
    QList<Lesmomentvraag> gevonden;
    for (const Lesmomentvraag& vraag : administratie.lesmomentvragen())
        if (vraag.schooljaar == administratie.schooljaar() && !vraag.ingetrokken && !vraag.overgenomenOp &&
            vraag.antwoord)
            gevonden.append(vraag);
    return gevonden;
}

// Prefers the newest question that is not withdrawn. If the newest is withdrawn and the one before
// it is not, the older one is returned; if all are withdrawn, the newest of them is. Questions
// from other school years do not count.
std::optional<Lesmomentvraag> lesmomentvraagVanLeerling(const Administratie& administratie,
                                                        const QString& leerlingId) {
    QList<Lesmomentvraag> vragen;
    for (const Lesmomentvraag& vraag : administratie.lesmomentvragen())
        if (vraag.leerlingId == leerlingId && vraag.schooljaar == administratie.schooljaar())
            vragen.append(vraag);
    if (vragen.isEmpty())
        return std::nullopt;
    // Newest first. The sort is stable, so questions asked at the same moment stay in store order
    // and the outcome is fixed.
    std::ranges::stable_sort(
        vragen, [](const Lesmomentvraag& a, const Lesmomentvraag& b) { return a.gevraagdOp > b.gevraagdOp; });
    for (const Lesmomentvraag& vraag : std::as_const(vragen))
        if (!vraag.ingetrokken)
            return vraag;
    return vragen.first();
}

// First settles which question counts for the pupil, then checks that it covers this enrolment. If
// it does not, an older question that does is not looked for.
std::optional<Lesmomentvraag> lesmomentvraagVanInschrijving(const Administratie& administratie,
                                                            const Inschrijving& inschrijving) {
    std::optional<Lesmomentvraag> vraag = lesmomentvraagVanLeerling(administratie, inschrijving.leerlingId);
    if (vraag && vraag->inschrijvingIds.contains(inschrijving.id))
        return vraag;
    return std::nullopt;
}

// Needs at least one academy, and the open school year must be the one the clock is in now. An
// administration opened on a past or coming year gives false.
bool kanActiviteitenMailen(const Administratie& administratie, const Klok& klok) {
    return !administratie.academies().isEmpty() &&
           administratie.schooljaar().startJaar == Schooljaar::startJaarVoor(klok.nu(), belgischeKalender());
}

// The row a lesson of the day, not mailed yet, makes when it has something to mail; the pieces are
// looked for last, as finding them costs the most.
static std::optional<Dagmail::Regel> dagmailregel(const Administratie& administratie, const Les& les) {
    // One mail on record is enough to keep the lesson out of the rows.
    if (!les.mails.isEmpty())
        return std::nullopt;
    const bool tekst = !isLeeg(les.mailbericht);
    if (const std::optional<QString> uur = les.groepslesuurId()) {
        // A group lesson whose hour can no longer be found gives no row, even if it has text.
        std::optional<Lesuur> lesuur = administratie.lesuurMetId(*uur);
        if (!lesuur)
            return std::nullopt;
        // Notes count only for a group lesson. One note that is more than spaces makes a row, even
        // without a message or pieces.
        const bool notitie = std::any_of(les.notities.cbegin(), les.notities.cend(),
                                         [](const QString& notitie) { return !isLeeg(notitie); });
        if (tekst || notitie || !Deelstukken::lesmailstukkenVanLes(administratie, les).isEmpty())
            return Dagmail::Regel{les, std::nullopt, std::move(lesuur)};
        return std::nullopt;
    }
    std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(les.inschrijvingId);
    // A row holds either an enrolment or a group hour, not both and not neither. The sort in
    // `dagmailregels` relies on this when it picks its key.
    if (inschrijving && (tekst || !Deelstukken::lesmailstukkenVanLes(administratie, les).isEmpty()))
        return Dagmail::Regel{les, std::move(inschrijving), std::nullopt};
    return std::nullopt;
}

// Calls `regel` with each row of the day in store order, until it returns false.
template <typename Doe>
static void perDagmailregel(const Administratie& administratie, const QDateTime& datum,
                            const Kalender& kalender, Doe doe) {
    // The day as a span of time: the store finds the lessons in it by moment.
    const QDate dag = kalender.dag(datum);
    // Taken from the calendar day and not by adding hours, so the span also fits a day on which
    // the clock changes.
    const QDateTime begin = kalender.beginVanDag(dag);
    const QDateTime einde = kalender.beginVanDag(dag.addDays(1));
    const QList<Les>& lessen = administratie.lessen();
    // A lesson that makes no row is passed over and the loop goes on; only a row for which `doe`
    // returns false ends it.
    for (const qsizetype plaats : administratie.plaatsenVanLessenTussen(begin, einde))
        if (std::optional<Dagmail::Regel> regel = dagmailregel(administratie, lessen.at(plaats));
            regel && !doe(*regel))
            return;
}

// Gathers the rows in store order and then puts them in the order of the timetable, using a
// position for each group hour and each enrolment.
QList<Dagmail::Regel> dagmailregels(const Administratie& administratie, const QDateTime& datum,
                                    const Kalender& kalender) {
    QList<Dagmail::Regel> regels;
    perDagmailregel(administratie, datum, kalender, [&regels](const Dagmail::Regel& regel) {
        regels.append(regel);
        return true;
    });
    // The day's timetable order: a group hour by its own id, a pupil by the first of its hours
    // that day; what is not on the timetable comes last, in store order.
    QHash<QString, qsizetype> positie;
    // These are the open hours, sorted by begin. An hour closed that day gives no position, so a
    // lesson that depends on it ends up at the back.
    for (const Lesuur& lesuur : lesurenOpDatum(administratie, datum, kalender)) {
        if (lesuur.vak) {
            // The size before the insertion is the next free position, so positions run 0, 1, 2
            // and so on. With pupil A at 600, group G at 660 and A again at 720, A gets 0 and G
            // gets 1; the `contains` test below keeps A at 0.
            positie.insert(lesuur.id, positie.size());
            continue;
        }
        for (const Inschrijving& inschrijving : administratie.inschrijvingenVanLesuur(lesuur.id, datum))
            if (!positie.contains(inschrijving.id))
                positie.insert(inschrijving.id, positie.size());
    }
    const auto plaats = [&positie](const Dagmail::Regel& regel) {
        const QString& sleutel = regel.groep ? regel.groep->id : regel.inschrijving->id;
        // Keys without a position share the largest value. They therefore come last, and the
        // stable sort leaves them in store order.
        return positie.value(sleutel, std::numeric_limits<qsizetype>::max());
    };
    std::stable_sort(
        regels.begin(), regels.end(),
        [&plaats](const Dagmail::Regel& a, const Dagmail::Regel& b) { return plaats(a) < plaats(b); });
    return regels;
}

// Stops at the first row by returning false, so the remaining lessons are not searched for pieces
// and nothing is sorted.
bool heeftDagmailregels(const Administratie& administratie, const QDateTime& datum,
                        const Kalender& kalender) {
    bool gevonden = false;
    perDagmailregel(administratie, datum, kalender, [&gevonden](const Dagmail::Regel&) {
        gevonden = true;
        return false;
    });
    return gevonden;
}

// An enrolment on a date -------------------------------------------------------------------------

std::optional<Lesuur> lesuurVanInschrijvingOpDatum(const Administratie& administratie,
                                                   const Inschrijving& inschrijving, const QDateTime& datum,
                                                   const Kalender& kalender) {
    // One-off hours are tried first, so on a day with both, the one-off hour is given and not the
    // weekly one. Closures play no part: a weekly hour is also returned on a lesson-free day.
    const QDate dag = kalender.dag(datum);
    for (const Lesuur& lesuur : administratie.lesuren())
        if (lesuur.eenmaligOp && kalender.dag(*lesuur.eenmaligOp) == dag &&
            lesuur.deelnemers.contains(inschrijving.id))
            return lesuur;
    const Weekdag weekdag = Weekdagen::vanDatum(datum, kalender);
    for (const Lesuur& lesuur : administratie.lesurenVanInschrijving(inschrijving, datum))
        if (lesuur.weekdag == weekdag)
            return lesuur;
    return std::nullopt;
}

QString lesdagtitel(const Administratie& administratie, const Inschrijving& inschrijving,
                    const QDateTime& datum) {
    return lesdagtitel(administratie, inschrijving, datum, Kalender::vanHetSysteem());
}

// Joins the date, such as "Dinsdag 3 september", with the time span of the hour the enrolment has
// that day. Without an hour the date stands alone.
QString lesdagtitel(const Administratie& administratie, const Inschrijving& inschrijving,
                    const QDateTime& datum, const Kalender& kalender) {
    const QString datumtekst =
        Weergave::metHoofdletter(kalender.locale().toString(kalender.dag(datum), u"dddd d MMMM"_s));
    const std::optional<Lesuur> lesuur =
        lesuurVanInschrijvingOpDatum(administratie, inschrijving, datum, kalender);
    if (!lesuur)
        return datumtekst;
    return Weergave::inEenRegel({datumtekst, lesuur->tijdvak()});
}

// Empty parts are left out before joining, so an enrolment with only an instrument or only a year
// shows just that one.
QString instrumentEnLeerjaar(const Inschrijving& inschrijving) {
    QStringList delen;
    if (!inschrijving.instrument.isEmpty())
        delen.append(inschrijving.instrument);
    if (const std::optional<QString> leerjaar = inschrijving.leerjaartekst();
        leerjaar && !leerjaar->isEmpty())
        delen.append(*leerjaar);
    return Weergave::inEenRegel(delen);
}

QString lesonderschrift(const Administratie& administratie, const Les& les) {
    if (const std::optional<QString> uur = les.groepslesuurId()) {
        const qsizetype n = administratie.inschrijvingenVanLesuur(*uur).size();
        // Only exactly 1 takes the singular; an hour without pupils reads "0 leerlingen".
        return n == 1 ? u"Groepsles \u00B7 1 leerling"_s
                      : u"Groepsles \u00B7 "_s + QString::number(n) + u" leerlingen"_s;
    }
    const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(les.inschrijvingId);
    return inschrijving ? instrumentEnLeerjaar(*inschrijving) : QString();
}

// A group lesson gets its academy from the hour, another lesson by way of the enrolment and then
// the pupil. If a link in that chain cannot be found, the id is empty.
QString academieIdVanLes(const Administratie& administratie, const Les& les) {
    if (const std::optional<QString> uur = les.groepslesuurId()) {
        const std::optional<Lesuur> lesuur = administratie.lesuurMetId(*uur);
        return lesuur ? lesuur->academieId : QString();
    }
    const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(les.inschrijvingId);
    const std::optional<Leerling> leerling =
        inschrijving ? administratie.leerlingMetId(inschrijving->leerlingId) : std::nullopt;
    return leerling ? leerling->academieId : QString();
}

// The positions point into `lessen()`, so the lessons are copied out before sorting and the store
// keeps its order. `lesOpDatumVoorLesblad` counts on the newest coming first.
QList<Les> lessenVanInschrijving(const Administratie& administratie, const QString& inschrijvingId) {
    QList<Les> uit;
    for (const qsizetype plaats : administratie.plaatsenVanLessen(inschrijvingId))
        uit.append(administratie.lessen().at(plaats));
    Volgordes::sorteerLessen(uit);
    return uit;
}

// Lesson hours on a date ---------------------------------------------------------------------------

std::optional<QString> lesvrijeReden(const Administratie& administratie,
                                     const std::optional<QString>& academieId, const QDateTime& datum,
                                     const Kalender& kalender) {
    // Without an academy, or with one that is not known, there is no reason to give, and the
    // callers then treat the hour as taking place.
    if (!academieId || !administratie.academieMetId(academieId))
        return std::nullopt;
    QStringList alle;
    for (const Academie& academie : administratie.academies())
        alle.append(academie.id);
    return Lesvrij::reden(datum, *academieId, administratie.activiteiten(), administratie.agendas(),
                          administratie.eigenagendas(), alle, kalender);
}

// Tests the weekday before looking for a reason, so the search through activities and agendas is
// skipped on other weekdays. The school year and a one-off date are not checked here; callers that
// need them must do so themselves.
bool lesuurHeeftLesOp(const Administratie& administratie, const QDateTime& datum, const Kalender& kalender,
                      const Lesuur& lesuur) {
    return Weekdagen::vanDatum(datum, kalender) == lesuur.weekdag &&
           !lesvrijeReden(administratie, lesuur.academieId, datum, kalender);
}

// Gives the hours of a date, each with the reason it is closed, if there is one. The school year
// follows from the date and not from the year that is open, so a date in another year shows the
// hours of that year.
QList<Lesuursluiting> lesurenMetSluiting(const Administratie& administratie, const QDateTime& datum,
                                         const Kalender& kalender) {
    const Dag dag = dagVan(datum, kalender);
    QList<Lesuur> uren;
    for (const Lesuur& lesuur : administratie.lesuren()) {
        if (lesuur.schooljaar != dag.jaar)
            continue;
        // A one-off hour is matched on its exact date, a weekly one on the weekday. A one-off hour
        // on one Tuesday therefore does not return the Tuesday after.
        if (lesuur.eenmaligOp ? kalender.dag(*lesuur.eenmaligOp) == dag.datum : lesuur.weekdag == dag.weekdag)
            uren.append(lesuur);
    }
    // Sorted here once; `lesurenOpDatum` keeps this order, and `lesuurOpMoment` and
    // `dagmailregels` build on it.
    sorteerLesurenVanDag(administratie, uren);
    QList<Lesuursluiting> uit;
    // A one-off hour takes place even on a lesson-free day.
    for (const Lesuur& lesuur : std::as_const(uren))
        uit.append({lesuur, lesuur.eenmaligOp
                                ? std::nullopt
                                : lesvrijeReden(administratie, lesuur.academieId, datum, kalender)});
    return uit;
}

// Keeps the hours without a closing reason, which includes the one-off hours of that date.
QList<Lesuur> lesurenOpDatum(const Administratie& administratie, const QDateTime& datum,
                             const Kalender& kalender) {
    QList<Lesuur> uren;
    for (const Lesuursluiting& paar : lesurenMetSluiting(administratie, datum, kalender))
        if (!paar.sluiting)
            uren.append(paar.uur);
    return uren;
}

std::optional<QDateTime> volgendeDagMetLesuren(const Administratie& administratie, const QDateTime& datum,
                                               const Kalender& kalender) {
    // Days are added in the calendar's own zone, so a change to or from summer time keeps the hour.
    const QDateTime begin = datum.toTimeZone(kalender.tijdzone());
    // Starts at 1, so the given day itself is not an answer. The search ends after two weeks: if
    // the next open hour is 15 days away, the result is empty. A day that is found keeps the time
    // of `datum`.
    for (int k = 1; k <= 14; ++k) {
        const QDateTime dag = begin.addDays(k);
        if (!lesurenOpDatum(administratie, dag, kalender).isEmpty())
            return dag;
    }
    return std::nullopt;
}

// Gives one line for each academy that has a weekly hour on that day but is closed. One-off hours
// do not bring in an academy, since they go ahead anyway.
QStringList lesvrijeRedenen(const Administratie& administratie, const QDateTime& datum,
                            const Kalender& kalender) {
    const Dag dag = dagVan(datum, kalender);
    QStringList ids;
    for (const Lesuur& lesuur : administratie.lesuren())
        if (!lesuur.eenmaligOp && lesuur.schooljaar == dag.jaar && lesuur.weekdag == dag.weekdag &&
            !ids.contains(lesuur.academieId))
            ids.append(lesuur.academieId);
    const auto naamVan = [&administratie](const QString& id) {
        const std::optional<Academie> academie = administratie.academieMetId(id);
        return academie ? academie->naam : QString();
    };
    // Stable: academies of the same name stay in the order of their first hour.
    Sorteren::stabiel(ids, [&](const QString& a, const QString& b) {
        return Sorteren::codepuntvolgorde(naamVan(a), naamVan(b)) < 0;
    });
    QStringList regels;
    for (const QString& id : std::as_const(ids)) {
        const std::optional<QString> reden = lesvrijeReden(administratie, id, datum, kalender);
        if (!reden)
            continue;
        // The name is put before the reason once the administration has two or more academies,
        // even if only one of them is closed that day.
        regels.append(administratie.academies().size() < 2 ? *reden : naamVan(id) + u": "_s + *reden);
    }
    return regels;
}

// Sorts by begin and then by academy name. Hours equal in both keep the order they came in.
void sorteerLesurenVanDag(const Administratie& administratie, QList<Lesuur>& uren) {
    const auto naamVan = [&administratie](const Lesuur& lesuur) {
        const std::optional<Academie> academie = administratie.academieMetId(lesuur.academieId);
        return academie ? academie->naam : QString();
    };
    Sorteren::stabiel(uren, [&](const Lesuur& a, const Lesuur& b) {
        if (a.beginMinuut != b.beginMinuut)
            return a.beginMinuut < b.beginMinuut;
        // An academy that cannot be found has an empty name here, so its hour comes before the
        // named ones with the same begin.
        return Sorteren::codepuntvolgorde(naamVan(a), naamVan(b)) < 0;
    });
}

// The weekly hours of the open school year, whether or not anyone is enrolled in them.
QList<Lesuur> wekelijkseLesuren(const Administratie& administratie) {
    QList<Lesuur> uit;
    for (const Lesuur& lesuur : administratie.lesuren())
        if (lesuur.schooljaar == administratie.schooljaar() && !lesuur.eenmaligOp)
            uit.append(lesuur);
    Volgordes::sorteerLesuren(uit);
    return uit;
}

// Tells whether an hour of the open school year overlaps the span from `beginMinuut` to
// `eindMinuut` on that weekday. The hour with `uitgezonderdId` is passed over, so an hour being
// moved does not clash with itself.
bool overlaptMetMoment(const Administratie& administratie, const Lesuur& lesuur,
                       const std::optional<QString>& uitgezonderdId, Weekdag weekdag,
                       const std::optional<QDateTime>& datum, qint64 beginMinuut, qint64 eindMinuut) {
    if (uitgezonderdId && *uitgezonderdId == lesuur.id)
        return false;
    if (lesuur.schooljaar != administratie.schooljaar() || lesuur.weekdag != weekdag ||
        !lesuurValtOpDatum(lesuur, datum))
        return false;
    // Both ends are exclusive, so hours may follow each other directly. Against an hour from 540
    // to 590, a span from 590 to 640 does not overlap because 590 < 590 is false, while one from
    // 580 to 630 does.
    return lesuur.beginMinuut < eindMinuut && beginMinuut < lesuur.beginMinuut + lesuur.duurMinuten;
}

// Returns the first clash in store order, which need not be the earliest in the day.
// `heeftBotsing` asks the same question and keeps only the yes or no.
std::optional<Lesuur> botsendLesuur(const Administratie& administratie, Weekdag weekdag, qint64 beginMinuut,
                                    qint64 duurMinuten, const std::optional<QString>& uitgezonderdId,
                                    const std::optional<QDateTime>& datum) {
    for (const Lesuur& lesuur : administratie.lesuren())
        if (overlaptMetMoment(administratie, lesuur, uitgezonderdId, weekdag, datum, beginMinuut,
                              beginMinuut + duurMinuten))
            return lesuur;
    return std::nullopt;
}

bool heeftBotsing(const Administratie& administratie, Weekdag weekdag, qint64 beginMinuut, qint64 duurMinuten,
                  const std::optional<QString>& uitgezonderdId, const std::optional<QDateTime>& datum) {
    return botsendLesuur(administratie, weekdag, beginMinuut, duurMinuten, uitgezonderdId, datum).has_value();
}

// Missing lessons ----------------------------------------------------------------------------------

std::optional<std::pair<QDateTime, Lesuur>> laatsteLesdag(const Administratie& administratie,
                                                          const Lesuur& lesuur, const QDateTime& nu,
                                                          const Kalender& kalender) {
    const QDateTime nuHier = nu.toTimeZone(kalender.tijdzone());
    // Whole minutes in the calendar's zone, to compare with the end of the hour. For an hour from
    // 540 lasting 50 minutes, the search starts at yesterday up to minute 589 and at today from
    // 590.
    const qint64 minuutNu = nuHier.time().hour() * 60 + nuHier.time().minute();
    // Today counts only once the hour has ended.
    const qint64 eerste = minuutNu < lesuur.beginMinuut + lesuur.duurMinuten ? 1 : 0;
    // Goes back at most 27 days, which covers each weekday four times, or three times for today's
    // weekday when today is left out. An hour closed for that whole stretch has no last day.
    for (qint64 k = eerste; k <= 27; ++k) {
        // Each day keeps the time of `nu`. Two hours with the same last day therefore give equal
        // moments, which `zoekOntbrekendeLessen` uses when it compares them.
        const QDateTime dag = nuHier.addDays(-k);
        if (dag.isValid() && lesuurHeeftLesOp(administratie, dag, kalender, lesuur))
            return std::pair(dag, lesuur);
    }
    return std::nullopt;
}

// The latest day of the 28 up to `nu` on which one of the enrolment's hours of that day had a lesson
// (today only once it has ended), with the begin of its first such hour.
static std::optional<std::pair<QDateTime, qint64>> laatsteLesVanGewisselde(const Administratie& administratie,
                                                                           const Inschrijving& inschrijving,
                                                                           const QDateTime& nu,
                                                                           const Kalender& kalender) {
    const QDateTime nuHier = nu.toTimeZone(kalender.tijdzone());
    const qint64 minuutNu = nuHier.time().hour() * 60 + nuHier.time().minute();
    for (qint64 k = 0; k <= 27; ++k) {
        const QDateTime dag = nuHier.addDays(-k);
        if (!dag.isValid())
            continue;
        // Asks for the hours as they were on that day, so a change of hours in between is
        // respected. Group hours are left out because their lesson is kept under the hour and not
        // under the enrolment. The end of the hour matters only for today, when `k` is 0.
        for (const Lesuur& lesuur : administratie.lesurenVanInschrijving(inschrijving, dag))
            if (!lesuur.vak && (k > 0 || minuutNu >= lesuur.beginMinuut + lesuur.duurMinuten) &&
                lesuurHeeftLesOp(administratie, dag, kalender, lesuur))
                return std::pair(dag, lesuur.beginMinuut);
    }
    return std::nullopt;
}

// Each missing lesson once, to `gevonden`: the enrolment or group hour, the day and the start minute.
template <typename Vinder>
static void zoekOntbrekendeLessen(const Administratie& administratie, const QDateTime& nu,
                                  const Kalender& kalender, Vinder&& gevonden) {
    // The first of September of the open school year. Days before it are not reported, so early in
    // the year the search does not reach back into the previous one. Without a valid date this
    // limit falls away.
    const std::optional<QDateTime> begin =
        kalender.datum(static_cast<int>(administratie.schooljaar().startJaar), 9, 1);
    // Many enrolments share an hour: each hour's last day is worked out once.
    QHash<QString, std::optional<QDateTime>> laatsteVanUur;
    // An hour without a last day is remembered too: a found key with an empty value means the
    // search was done and gave nothing.
    const auto laatsteMoment = [&](const Lesuur& lesuur) -> std::optional<QDateTime> {
        const auto bekend = laatsteVanUur.constFind(lesuur.id);
        if (bekend != laatsteVanUur.cend())
            return *bekend;
        std::optional<QDateTime> moment;
        if (const auto dag = laatsteLesdag(administratie, lesuur, nu, kalender))
            moment = dag->first;
        laatsteVanUur.insert(lesuur.id, moment);
        return moment;
    };
    // `houder` is an enrolment id or the id that stands for a group hour. A stored lesson that was
    // called off is not missing, since any lesson on that day counts.
    const auto ontbreekt = [&](const QString& houder, const QDateTime& moment) {
        if (begin && moment < *begin)
            return false;
        return !lesVanInschrijvingOpDatum(administratie, houder, moment);
    };

    for (const Inschrijving& inschrijving : administratie.inschrijvingen()) {
        if (inschrijving.schooljaar != administratie.schooljaar())
            continue;
        std::optional<std::pair<QDateTime, qint64>> laatste;
        // The shared result per hour does not know who had the hour when, so these enrolments get
        // their own search and skip the rest of the loop.
        if (!inschrijving.lesuurwissels.isEmpty()) {
            // Its hours changed: each day as its hours were that day.
            laatste = laatsteLesVanGewisselde(administratie, inschrijving, nu, kalender);
            if (laatste && ontbreekt(inschrijving.id, laatste->first))
                gevonden(&inschrijving, nullptr, laatste->first, laatste->second);
            continue;
        }
        for (const Lesuur& lesuur : administratie.lesurenVanInschrijving(inschrijving)) {
            // A group hour is reported once, in the loop further down, and not again for each of
            // its pupils.
            if (lesuur.vak)
                continue;
            const std::optional<QDateTime> moment = laatsteMoment(lesuur);
            // Keeps the latest day over all hours. Because it must be strictly later, of two hours
            // with the same last day the first one in the list supplies the start minute.
            if (moment && (!laatste || *moment > laatste->first))
                laatste = std::pair(*moment, lesuur.beginMinuut);
        }
        // Only the latest lesson day is tested, so an enrolment is reported at most once even if
        // lessons before that day are missing as well.
        if (laatste && ontbreekt(inschrijving.id, laatste->first))
            gevonden(&inschrijving, nullptr, laatste->first, laatste->second);
    }
    for (const Lesuur& lesuur : administratie.lesuren()) {
        // Only weekly group hours of the open school year with at least one pupil are considered;
        // without pupils there is no lesson to miss.
        if (!lesuur.vak || lesuur.schooljaar != administratie.schooljaar() || lesuur.eenmaligOp ||
            administratie.inschrijvingenVanLesuur(lesuur.id).isEmpty())
            continue;
        const std::optional<QDateTime> moment = laatsteMoment(lesuur);
        if (moment && ontbreekt(Les::groepsinschrijvingId(lesuur.id), *moment))
            gevonden(nullptr, &lesuur, *moment, lesuur.beginMinuut);
    }
}

// Collects what `zoekOntbrekendeLessen` finds together with the start minute, which serves the
// sorting and is dropped from the result.
QList<OntbrekendeLes> ontbrekendeLessen(const Administratie& administratie, const QDateTime& nu,
                                        const Kalender& kalender) {
    QList<Volgordes::Ontbrekend> gevonden;
    zoekOntbrekendeLessen(administratie, nu, kalender,
                          [&gevonden](const Inschrijving* inschrijving, const Lesuur* groepsuur,
                                      const QDateTime& dag, qint64 beginMinuut) {
                              // Exactly one of the two pointers is set in each call, so a missing
                              // enrolment means that the group hour is there.
                              if (inschrijving)
                                  gevonden.append({OntbrekendeLes(*inschrijving, dag), beginMinuut});
                              else
                                  gevonden.append({OntbrekendeLes(*groepsuur, dag), beginMinuut});
                          });
    Volgordes::sorteerOntbrekendeLessen(gevonden, kalender);
    QList<OntbrekendeLes> uit;
    for (const auto& [les, sleutel] : std::as_const(gevonden))
        uit.append(les);
    return uit;
}

// Runs the same search as `ontbrekendeLessen`, so the number equals the length of that list,
// without building or sorting it.
qsizetype aantalOntbrekendeLessen(const Administratie& administratie, const QDateTime& nu,
                                  const Kalender& kalender) {
    qsizetype aantal = 0;
    zoekOntbrekendeLessen(
        administratie, nu, kalender,
        [&aantal](const Inschrijving*, const Lesuur*, const QDateTime&, qint64) { ++aantal; });
    return aantal;
}

} // namespace Lesdagen
