/*
 * Cancels and moves occurrences of lesson hours, and works out beforehand whether a move fits. An
 * occurrence is an hour on a day; whether it is cancelled is read from the lessons behind its
 * keys: one group key for an hour with a subject, otherwise one enrolment id per pupil. A move
 * saves a one-off replacement hour and then marks the old lessons as cancelled with that hour's
 * id. Moving several lessons goes through a plan that is checked as a whole before the first one
 * is written.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Uuid.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"
#include "Kern/Lessen/Afgelastingen.h"
#include "Kern/Lessen/Lesdagen.h"
#include "Kern/Lessen/Leswijzigingen.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Afgelasting = Les::Afgelasting;

// Counts on from midnight without wrapping: 545 gives "09:05" and 1440 gives "24:00".
QString tijd(qint64 minuten) {
    return QString::asprintf("%02d:%02d", int(minuten / 60), int(minuten % 60));
}

// The minute of the day on its clock; past the day, its start plus whole minutes; the day itself when
// that gives no moment.
QDateTime opMinuut(const QDateTime& dag, qint64 minuten, const Kalender& kalender) {
    // Read on the day's clock: midnight plus the minutes in absolute time is an hour off on the two
    // days a year the clocks change.
    if (minuten >= 0 && minuten < 24 * 60) {
        // Minute 1110 becomes QTime(18, 30) on that day's date.
        const QDateTime opKlok =
            kalender.tijdstip(kalender.dag(dag), QTime(int(minuten / 60), int(minuten % 60)));
        if (opKlok.isValid())
            return opKlok;
    }
    // Reached for minutes outside the day, or when the clock time does not exist. Minute 1500 is
    // 25 hours after the start, so 01:00 the next day when the clocks do not change.
    const QDateTime begin = kalender.beginVanDag(dag);
    const QDateTime moment = begin.addSecs(minuten * 60);
    return moment.isValid() ? moment : begin;
}

QStringList idsVan(const QList<Inschrijving>& inschrijvingen) {
    QStringList uit;
    for (const Inschrijving& inschrijving : inschrijvingen)
        uit.append(inschrijving.id);
    return uit;
}

// The keys of the hour, or of its enrolments when the hour itself is gone.
QStringList sleutelsVanMoment(const Administratie& a, const Lesmoment& moment) {
    if (const std::optional<Lesuur> lesuur = a.lesuurMetId(moment.lesuurId))
        return a.lessleutels(*lesuur, moment.datum);
    return idsVan(a.inschrijvingenVanLesuur(moment.lesuurId, moment.datum));
}

// Writes the cancellation (or clears it) on the lesson of each key that day. A pupil's own move is
// not undone by a choice made for the whole hour.
void schrijfAfgelasting(Administratie& a, const QStringList& sleutels, const QDateTime& datum,
                        const std::optional<Afgelasting>& afgelasting) {
    for (const QString& sleutel : sleutels) {
        // A lesson is made when the day has none yet, so a cancellation can be recorded ahead of
        // time.
        Les les = Lesdagen::lesOpDatumOfNieuw(a, sleutel, datum);
        // This holds for clearing too: an empty afgelasting leaves a lesson with a replacement
        // hour as it is.
        if (les.afgelast && les.afgelast->naarLesuurId)
            continue;
        les.afgelast = afgelasting;
        a.bewaarLes(les);
    }
}

// The replacement hour for the keys of the hour, saved once; nothing when no key can join it, and
// then nothing is cancelled either. Only the lessons of pupils that joined are marked as moved.
std::optional<Lesuur> verplaatsSleutels(Administratie& a, const Lesuur& lesuur, const Lesmoment& moment,
                                        const QStringList& sleutels, const QDateTime& naar,
                                        qint64 beginMinuut, qint64 duurMinuten,
                                        const std::optional<QString>& lokaal, const Kalender& kalender) {
    // No clash test takes place here. verplaatsLes does one just before the call, and
    // verplaatsLessen has the whole plan tested by verplaatsingsfout.
    Lesuur vervanging;
    vervanging.id = nieuweUuid();
    vervanging.academieId = lesuur.academieId;
    vervanging.eenmaligOp = kalender.beginVanDag(naar);
    // Its own day's year: under the year in view it would show in the wrong timetable.
    vervanging.schooljaar = Schooljaar{Schooljaar::startJaarVoor(*vervanging.eenmaligOp, kalender)};
    vervanging.weekdag = Weekdagen::vanDatum(*vervanging.eenmaligOp, kalender);
    vervanging.beginMinuut = beginMinuut;
    vervanging.duurMinuten = duurMinuten;
    vervanging.vestiging = lesuur.vestiging;
    vervanging.lokaal = lokaal;
    // Counts all keys, also those that turn out not to fit below, with a minimum of 4: two keys
    // give 4, seven give 7.
    vervanging.maxLeerlingen = std::max<qint64>(sleutels.size(), 4);
    vervanging.vak = Leerlinggegevens::groepsvakVanInschrijvingen(a, sleutels);
    // The moment the lesson would have had, at the old hour's start. A filled inPlaatsVan is also
    // how verwijderLesuur recognises a replacement.
    vervanging.inPlaatsVan = opMinuut(moment.datum, lesuur.beginMinuut, kalender);
    // The old hour's subject decides who fits: with a subject the instrument must equal it,
    // without one the enrolment must not be for a group subject. Unknown ids drop out.
    for (const QString& sleutel : sleutels) {
        const std::optional<Inschrijving> inschrijving = a.inschrijvingMetId(sleutel);
        if (inschrijving &&
            (lesuur.vak ? inschrijving->instrument == *lesuur.vak : !a.isGroepsvak(*inschrijving)))
            vervanging.deelnemers.append(sleutel);
    }
    if (vervanging.deelnemers.isEmpty())
        return std::nullopt;
    // Saved before the lessons below, so that none of them points to an hour that has not been
    // saved yet.
    a.bewaarLesuur(vervanging);

    // The replacement's id is what sets a move apart from a plain cancellation: zetAfgelastingen
    // skips lessons that have it, and verwijderLesuur finds by it the lessons to restore.
    const Afgelasting verplaatst = Afgelasting::maak(Afgelasting::Reden::lesverplaatsing, std::nullopt,
                                                     opMinuut(naar, beginMinuut, kalender), vervanging.id);
    // A group hour has one lesson for everyone, so a single mark under the group key covers all;
    // otherwise each participant has a lesson to mark.
    const QStringList afgelast =
        lesuur.vak ? QStringList{Les::groepsinschrijvingId(lesuur.id)} : vervanging.deelnemers;
    for (const QString& sleutel : afgelast) {
        // Replaces whatever cancellation the lesson had; a caller that wants to spare some pupils
        // must leave their keys out, as verplaatsMoment does.
        Les les = Lesdagen::lesOpDatumOfNieuw(a, sleutel, moment.datum);
        les.afgelast = verplaatst;
        a.bewaarLes(les);
    }
    return vervanging;
}

} // namespace

// Occurrences -----------------------------------------------------------------------------------------

QList<Lesmoment> Administratie::lesmomenten(const QDateTime& van, const QDateTime& tot,
                                            const Kalender& kalender) const {
    // The two ends may come in either order and both days count: from the 3rd to the 5th gives
    // three days.
    QDateTime dag = kalender.beginVanDag(std::min(van, tot));
    const QDateTime laatste = kalender.beginVanDag(std::max(van, tot));
    QList<Lesmoment> momenten;
    while (dag.isValid() && dag <= laatste) {
        // An hour without a subject is left out on a day when no enrolment has it. An hour with a
        // subject always has its group key and so is listed even without pupils.
        for (const Lesuur& lesuur : Lesdagen::lesurenOpDatum(*this, dag, kalender))
            if (!lessleutels(lesuur, dag).isEmpty())
                momenten.append(Lesmoment{lesuur.id, dag, std::nullopt});
        // Steps by calendar date instead of by 24 hours, since a day on which the clocks change
        // lasts 23 or 25 hours.
        dag = kalender.beginVanDag(kalender.dag(dag).addDays(1));
    }
    return momenten;
}

// The keys under which the lessons of this hour are filed. For a group hour the date makes no
// difference; for other hours the list depends on who has the hour that day and can be empty.
QStringList Administratie::lessleutels(const Lesuur& lesuur, const QDateTime& datum) const {
    if (lesuur.vak)
        return {Les::groepsinschrijvingId(lesuur.id)};
    return idsVan(inschrijvingenVanLesuur(lesuur.id, datum));
}

// Empty both when there is no lesson that day and when the lesson is not cancelled; the two cannot
// be told apart here.
std::optional<Les::Afgelasting> Administratie::afgelastingOpDatum(const QString& sleutel,
                                                                  const QDateTime& datum) const {
    const std::optional<Les> les = Lesdagen::lesVanInschrijvingOpDatum(*this, sleutel, datum);
    return les ? les->afgelast : std::nullopt;
}

// The occurrence counts as cancelled only when every key has the same cancellation. If two of
// three pupils are cancelled for one reason and the third is not, the result is empty.
std::optional<Les::Afgelasting> Administratie::afgelastingVan(const Lesmoment& moment) const {
    const std::optional<Lesuur> lesuur = lesuurMetId(moment.lesuurId);
    if (!lesuur)
        return std::nullopt;
    const QStringList sleutels = lessleutels(*lesuur, moment.datum);
    if (sleutels.isEmpty())
        return std::nullopt;
    const std::optional<Afgelasting> eerste = afgelastingOpDatum(sleutels.first(), moment.datum);
    if (!eerste)
        return std::nullopt;
    // A key without a cancellation also differs from the first one, which is certainly filled at
    // this point.
    for (qsizetype i = 1; i < sleutels.size(); ++i)
        if (afgelastingOpDatum(sleutels[i], moment.datum) != eerste)
            return std::nullopt;
    return eerste;
}

// Reasons ---------------------------------------------------------------------------------------------

void Administratie::zetAfgelastingen(const QSet<QString>& gekozen, const QList<Lesmoment>& momenten,
                                     Les::Afgelasting::Reden reden) {
    const Schrijfronde ronde(*this);
    // momenten is the full set to settle and gekozen the part of it to cancel; an id in gekozen
    // that matches no moment has no effect.
    for (const Lesmoment& moment : momenten) {
        const std::optional<Afgelasting> nu = afgelastingVan(moment);
        if (nu && nu->naarLesuurId)
            continue;
        // True when the whole occurrence has exactly this reason without a text of its own, which
        // is what this method writes itself.
        const bool kaal = nu && nu->reden == reden && !nu->eigenReden;
        if (gekozen.contains(moment.id())) {
            // Already right means no write. Otherwise a different reason is replaced, and pupils
            // who differed from each other are brought in line, apart from those who were moved.
            if (!kaal)
                schrijfAfgelasting(*this, sleutelsVanMoment(*this, moment), moment.datum,
                                   Afgelasting::maak(reden));
        } else if (kaal) {
            // Not chosen clears only what could have been set by this choice; a cancellation with
            // another reason or its own text stays.
            schrijfAfgelasting(*this, sleutelsVanMoment(*this, moment), moment.datum, std::nullopt);
        }
    }
}

// Clashes ---------------------------------------------------------------------------------------------

bool Administratie::botstMet(const Lesuur& lesuur, const QSet<QString>& uitgezonderd, const QDateTime& datum,
                             qint64 eindMinuut, qint64 beginMinuut) const {
    // Mind the parameter order: the end comes before the start. A cancelled hour leaves its place
    // free. The end itself does not count, so 600 to 660 and 660 to 720 do not clash, while 600 to
    // 660 and 650 to 710 do.
    return !uitgezonderd.contains(lesuur.id) &&
           !Afgelastingen::isLesuurAfgelastOpDatum(*this, lesuur.id, datum) &&
           lesuur.beginMinuut < eindMinuut && beginMinuut < lesuur.beginMinuut + lesuur.duurMinuten;
}

// Gives the first clashing hour in the order of lesurenOpDatum, not necessarily the only one.
std::optional<Lesuur> Administratie::botsendLesuurOpDatum(const QDateTime& datum, qint64 beginMinuut,
                                                          qint64 duurMinuten,
                                                          const QSet<QString>& uitgezonderd,
                                                          const Kalender& kalender) const {
    for (const Lesuur& lesuur : Lesdagen::lesurenOpDatum(*this, datum, kalender))
        if (botstMet(lesuur, uitgezonderd, datum, beginMinuut + duurMinuten, beginMinuut))
            return lesuur;
    return std::nullopt;
}

// Moving ----------------------------------------------------------------------------------------------

std::optional<Lesuur> Administratie::verplaatsLes(const Lesmoment& moment,
                                                  const std::optional<QString>& inschrijvingId,
                                                  const QDateTime& naar, qint64 beginMinuut,
                                                  qint64 duurMinuten, const std::optional<QString>& lokaal,
                                                  const Kalender& kalender) {
    // Each refusal gives the same empty result: the hour is gone, there is nobody to move, the new
    // time is taken, or nobody fits the replacement.
    const std::optional<Lesuur> lesuur = lesuurMetId(moment.lesuurId);
    if (!lesuur)
        return std::nullopt;
    // One pupil can be moved alone only out of an hour without a subject. For a group hour
    // inschrijvingId is ignored and the whole group moves.
    const QStringList sleutels = !lesuur->vak && inschrijvingId
                                     ? QStringList{*inschrijvingId}
                                     : idsVan(inschrijvingenVanLesuur(lesuur->id, moment.datum));
    if (sleutels.isEmpty())
        return std::nullopt;
    // Not even the hour itself is left out: its own occurrence on the new day is in the way too.
    if (botsendLesuurOpDatum(naar, beginMinuut, duurMinuten, {}, kalender))
        return std::nullopt;
    return verplaatsSleutels(*this, *lesuur, moment, sleutels, naar, beginMinuut, duurMinuten, lokaal,
                             kalender);
}

// Does not test for clashes and reports nothing back; verplaatsLessen has the test done
// beforehand.
void Administratie::verplaatsMoment(const Lesmoment& moment, const QDateTime& naar, qint64 beginMinuut,
                                    qint64 duurMinuten, const std::optional<QString>& lokaal,
                                    const Kalender& kalender) {
    const Schrijfronde ronde(*this);
    const std::optional<Lesuur> lesuur = lesuurMetId(moment.lesuurId);
    if (!lesuur)
        return;
    // A pupil the teacher already moved on their own keeps that move, and a pupil reported ill stays
    // reported ill: the day move would overwrite either with its own cancellation.
    if (lesuur->vak && Leswijzigingen::isVerplaatst(*this, moment))
        return;
    // Keys of pupils with a change of their own; they are kept out of the list below, and when
    // nobody is left no replacement hour is made.
    const QStringList eigen =
        Leswijzigingen::eigenWijziging(*this, moment, Leswijzigingen::Uurwijziging::verplaatsing);
    QStringList sleutels;
    for (const QString& sleutel : idsVan(inschrijvingenVanLesuur(lesuur->id, moment.datum)))
        if (!eigen.contains(sleutel))
            sleutels.append(sleutel);
    if (!sleutels.isEmpty())
        verplaatsSleutels(*this, *lesuur, moment, sleutels, naar, beginMinuut, duurMinuten, lokaal, kalender);
}

// Shifts the lessons as one block, so that the first starts at vanafMinuut and the gaps stay the
// same. Only the minute of the day counts, not the day a moment is on.
QList<Administratie::Verschuiving> Administratie::verschuivingsplan(const QList<Lesmoment>& momenten,
                                                                    qint64 vanafMinuut) const {
    // Moments whose hour no longer exists drop out, so the plan can be shorter than momenten, or
    // empty.
    QList<std::pair<Lesmoment, Lesuur>> paren;
    for (const Lesmoment& moment : momenten)
        if (const std::optional<Lesuur> lesuur = lesuurMetId(moment.lesuurId))
            paren.append({moment, *lesuur});
    // Stable, so lessons with the same start keep the order in which they were given.
    std::stable_sort(paren.begin(), paren.end(), [](const auto& a, const auto& b) {
        return a.second.beginMinuut < b.second.beginMinuut;
    });
    QList<Verschuiving> plan;
    if (paren.isEmpty())
        return plan;
    const qint64 eersteBegin = paren.first().second.beginMinuut;
    // With hours at 600 and 660 and a new start of 840, the second comes at 660 + 840 - 600 = 900.
    for (const auto& [moment, lesuur] : std::as_const(paren))
        plan.append(Verschuiving{moment, lesuur.beginMinuut + vanafMinuut - eersteBegin, lesuur.duurMinuten});
    return plan;
}

std::optional<QString> Administratie::verplaatsingsfout(const QList<Lesmoment>& momenten,
                                                        const QDateTime& naar, qint64 vanafMinuut,
                                                        qint64 totMinuut, bool zonderGrens,
                                                        const Kalender& kalender) const {
    // Gives the text of the first objection, or nothing when the move fits. The cheap tests on the
    // plan itself come before the hours of the new day are looked up.
    const QList<Verschuiving> plan = verschuivingsplan(momenten, vanafMinuut);
    if (plan.isEmpty())
        return u"Er is geen les gekozen."_s;
    // The lesson that starts last need not end last: 840 for 90 minutes ends at 930, 900 for 20
    // minutes at 920.
    qint64 einde = 0;
    for (const Verschuiving& v : plan)
        einde = std::max(einde, v.beginMinuut + v.duurMinuten);
    // Ending exactly at midnight, 1440, is allowed. zonderGrens lifts only the limit of totMinuut
    // below, not this one.
    if (einde > 24 * 60)
        return u"De lessen lopen dan over middernacht."_s;
    if (!zonderGrens && einde > totMinuut)
        return u"De lessen passen daar niet: met dezelfde tussenpozen heb je tot "_s + tijd(einde) +
               u" nodig."_s;
    // Lessons that move within their own day are not in their own way.
    const QDate doeldag = kalender.dag(naar);
    // Only moments on the target day itself are exempt. A weekly hour moved to the same weekday a
    // week later still meets its own occurrence there.
    QSet<QString> uitgezonderd;
    for (const Lesmoment& moment : momenten)
        if (kalender.dag(moment.datum) == doeldag)
            uitgezonderd.insert(moment.lesuurId);
    // Fetched once, as the day is the same for the whole plan.
    const QList<Lesuur> uren = Lesdagen::lesurenOpDatum(*this, naar, kalender);
    for (const Verschuiving& v : plan)
        for (const Lesuur& lesuur : uren)
            if (botstMet(lesuur, uitgezonderd, naar, v.beginMinuut + v.duurMinuten, v.beginMinuut))
                return u"Om "_s + tijd(v.beginMinuut) + u" botst het met je les van "_s +
                       tijd(lesuur.beginMinuut) + u" tot "_s + tijd(lesuur.beginMinuut + lesuur.duurMinuten) +
                       u"."_s;
    return std::nullopt;
}

std::optional<QString> Administratie::verplaatsLessen(const QList<Lesmoment>& momenten, const QDateTime& naar,
                                                      qint64 vanafMinuut, qint64 totMinuut, bool zonderGrens,
                                                      const std::optional<QString>& lokaal,
                                                      const Kalender& kalender) {
    const Schrijfronde ronde(*this);
    // The whole set is tested before the first write, so an objection to one lesson leaves all of
    // them where they were.
    if (std::optional<QString> fout =
            verplaatsingsfout(momenten, naar, vanafMinuut, totMinuut, zonderGrens, kalender))
        return fout;
    // The plan is complete before the loop begins, so the moves made along the way do not affect
    // the later start times.
    for (const Verschuiving& v : verschuivingsplan(momenten, vanafMinuut)) {
        const std::optional<Lesuur> lesuur = lesuurMetId(v.moment.lesuurId);
        // A given room applies to all lessons; without one each lesson keeps the room of its own
        // hour.
        const std::optional<QString> ruimte = lokaal ? lokaal : (lesuur ? lesuur->lokaal : std::nullopt);
        verplaatsMoment(v.moment, naar, v.beginMinuut, v.duurMinuten, ruimte, kalender);
    }
    return std::nullopt;
}

std::optional<QList<Lesmoment>> Administratie::tochdoorMomenten(const QList<Lesmoment>& momenten,
                                                                const Kalender& kalender) const {
    // Whole days are compared below, so a moment of today still counts, whatever time it is now.
    const QDate vandaag = kalender.dag(m_klok.nu());
    const Kalender brussel = belgischeKalender();
    QList<Lesmoment> gebleven;
    for (const Lesmoment& moment : momenten)
        if (brussel.dag(moment.datum) >= vandaag)
            gebleven.append(moment);
    // Only worth asking when the mail would reach someone whose lesson goes ahead.
    if (gebleven.isEmpty() || ontvangers(gebleven, true).leerlingen < 1)
        return std::nullopt;
    return gebleven;
}
