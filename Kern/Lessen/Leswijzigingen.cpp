/*
 * Works out the values, texts and selections for moving a lesson or reporting an absence, looking
 * everything up in the store and changing nothing. The move functions calculate in minutes since
 * midnight and share one rule for the length, verplaatsduur. The absence functions rest on
 * eigenWijziging, which finds the pupils with a change of their own: isVerplaatst uses it to see
 * whether everyone has gone elsewhere, and bereikt to split a moment into the pupils still
 * reached. standaardVinken in turn leaves out what isVerplaatst reports.
 */
#include "Kern/Lessen/Leswijzigingen.h"

#include "Kern/Administratie/Administratie.h"

#include "Kern/Basis/Weergave.h"
#include "Kern/Lessen/Verzendwoorden.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace Leswijzigingen {

QString leerlingentekst(qint64 aantal) {
    return aantal == 1 ? u"1 leerling"_s : QString::number(aantal) + u" leerlingen"_s;
}

QString bereikzin(const Ontvangers& bereik, const std::optional<QString>& wachtreden) {
    // Comes before the wording is chosen, so without pupils the sentence is the same whether or
    // not the mail has to wait.
    if (bereik.leerlingen < 1)
        return u"Niemand heeft een adres om te mailen."_s;
    QString zin = wachtreden
                      ? u"Ze is voor de ouders van "_s + leerlingentekst(bereik.leerlingen)
                      : u"De ouders van "_s + leerlingentekst(bereik.leerlingen) + u" krijgen een mail"_s;
    // Plural also for one address: the count is what matters here.
    if (bereik.adressen != bereik.leerlingen)
        zin += u" ("_s + QString::number(bereik.adressen) + u" adressen)"_s;
    return zin + u'.';
}

QString verwittigtekst(const QString& uitleg, bool mailen, const std::optional<Ontvangers>& bereik,
                       const QString& wat, const std::optional<QString>& wachtreden) {
    // Both a reason to wait and a name for the mail are needed for the outbox text; with either
    // missing the explanation stays.
    const QString eerste =
        wachtreden && !wat.isEmpty() ? Verzendwoorden::naarHetPostvak(wat, 1, *wachtreden) : uitleg;
    if (mailen && bereik)
        return eerste + u' ' + bereikzin(*bereik, wachtreden);
    return eerste;
}

Verplaatsbegin verplaatsbegin(const Administratie& administratie, const Verplaatsverzoek& verzoek) {
    const std::optional<Lesuur> uur = administratie.lesuurMetId(verzoek.moment.lesuurId);
    if (!uur)
        return {};
    return {uur->beginMinuut, uur->beginMinuut + uur->duurMinuten, uur->lokaal.value_or(QString())};
}

QString verplaatsomschrijving(const Administratie& administratie, const Verplaatsverzoek& verzoek,
                              const Kalender& kalender) {
    const std::optional<Lesuur> uur = administratie.lesuurMetId(verzoek.moment.lesuurId);
    if (!uur)
        return {};
    QString wie = uur->vak ? u"De groepsles"_s : u"Het lesuur"_s;
    // The name appears only when the enrolment and its pupil are both found; otherwise the general
    // wording stays. A group lesson keeps its own wording even when an enrolment is given, since
    // the whole group moves.
    if (verzoek.inschrijvingId && !uur->vak)
        if (const std::optional<Inschrijving> inschrijving =
                administratie.inschrijvingMetId(*verzoek.inschrijvingId))
            if (const std::optional<Leerling> leerling =
                    administratie.leerlingMetId(inschrijving->leerlingId))
                wie = u"De les van "_s + leerling->weergavenaam();
    return wie + u" van "_s +
           kalender.locale().toString(kalender.dag(verzoek.moment.datum), u"dddd d MMMM"_s) + u" om "_s +
           uur->begintijd() +
           u" gaat niet door; op de nieuwe dag komt een inhaalles met dezelfde leerlingen."_s;
}

// From 840 to 850 gives 10 minutes, raised to 15; from 840 without an end and with an old length
// of 50 gives 890 - 840 = 50.
qint64 verplaatsduur(qint64 beginMinuut, std::optional<qint64> eindMinuut, std::optional<qint64> oudeDuur) {
    const qint64 einde = eindMinuut.value_or(beginMinuut + oudeDuur.value_or(60));
    return std::max<qint64>(einde - beginMinuut, 15);
}

// Ending exactly at midnight is allowed: 1380 + 60 = 1440 passes, 1381 + 60 does not.
bool eindigtOpDag(qint64 beginMinuut, qint64 duurMinuten) {
    return beginMinuut >= 0 && beginMinuut + duurMinuten <= 24 * 60;
}

// An hour from 840 to 900 whose begin moves to 870 ends at 930. Had the end been 830, before the
// old begin, an old length of 50 would give 920.
qint64 gevolgdEinde(qint64 oudBegin, qint64 einde, qint64 nieuwBegin, std::optional<qint64> oudeDuur) {
    const qint64 lengte = einde > oudBegin ? einde - oudBegin : oudeDuur.value_or(60);
    return nieuwBegin + lengte;
}

std::optional<QString> verplaatsweigering(qint64 beginMinuut, std::optional<qint64> eindMinuut,
                                          std::optional<qint64> oudeDuur) {
    // Must come before the length is worked out: verplaatsduur would raise a zero or negative
    // length to 15 minutes and so hide the wrong end.
    if (eindMinuut && *eindMinuut <= beginMinuut)
        return u"Het einde moet na het begin liggen."_s;
    // The test uses the raised length, so a lesson from 1430 to 1435 counts as 15 minutes, reaches
    // 1445 and is refused.
    if (!eindigtOpDag(beginMinuut, verplaatsduur(beginMinuut, eindMinuut, oudeDuur)))
        return u"De les loopt dan over middernacht."_s;
    return std::nullopt;
}

QList<Les::Afgelasting::Reden> afwezigheidsredenen() {
    using Reden = Les::Afgelasting::Reden;
    QList<Reden> redenen = Les::Afgelasting::alleRedenen();
    redenen.removeIf([](Reden r) { return r == Reden::leerlingZiek || r == Reden::lesverplaatsing; });
    return redenen;
}

QString mensen(const Administratie& administratie, const Lesuur& lesuur, const QDateTime& datum,
               const QStringList& zonder) {
    // A group is named as a whole, so `datum` and `zonder` have no effect on it.
    if (lesuur.vak)
        return administratie.groepsuurnaam(lesuur);
    QStringList namen;
    for (const Inschrijving& lid : administratie.inschrijvingenVanLesuur(lesuur.id, datum))
        if (!zonder.contains(lid.id))
            if (const std::optional<Leerling> leerling = administratie.leerlingMetId(lid.leerlingId))
                namen.append(leerling->weergavenaam());
    return namen.join(u", "_s);
}

namespace {

// A cancellation that points to another hour means the lesson was moved there; one without such an
// hour is a plain cancellation.
bool elders(const std::optional<Les::Afgelasting>& afgelasting) {
    return afgelasting && afgelasting->naarLesuurId;
}

// The pupils of an individual hour the moment is about: its one pupil, or all of that day.
QStringList leerlingenVan(const Administratie& administratie, const Lesmoment& moment) {
    if (moment.inschrijvingId)
        return {*moment.inschrijvingId};
    QStringList ids;
    for (const Inschrijving& lid : administratie.inschrijvingenVanLesuur(moment.lesuurId, moment.datum))
        ids.append(lid.id);
    return ids;
}

} // namespace

bool isVerplaatst(const Administratie& administratie, const Lesmoment& moment) {
    const std::optional<Lesuur> lesuur = administratie.lesuurMetId(moment.lesuurId);
    if (!lesuur || lesuur->vak)
        return elders(administratie.afgelastingVan(moment));
    // Each pupil may have gone to an hour of their own.
    const QStringList leerlingen = leerlingenVan(administratie, moment);
    // eigenWijziging picks from the same list, so equal sizes mean that every pupil has gone.
    // Without the test for empty, an hour with no pupils would count as moved, 0 being equal to 0.
    return !leerlingen.isEmpty() &&
           eigenWijziging(administratie, moment, Uurwijziging::afwezigheid).size() == leerlingen.size();
}

QStringList eigenWijziging(const Administratie& administratie, const Lesmoment& moment,
                           Uurwijziging wijziging) {
    const std::optional<Lesuur> lesuur = administratie.lesuurMetId(moment.lesuurId);
    if (!lesuur || lesuur->vak)
        return {};
    QStringList eigen;
    for (const QString& id : leerlingenVan(administratie, moment)) {
        // Looked up for each enrolment apart, as pupils in one individual hour can have different
        // changes on the same day. Illness counts only when the day moves; for an absence just the
        // lessons moved elsewhere are kept.
        const std::optional<Les::Afgelasting> af = administratie.afgelastingOpDatum(id, moment.datum);
        if (elders(af) || (wijziging == Uurwijziging::verplaatsing && af &&
                           af->reden == Les::Afgelasting::Reden::leerlingZiek))
            eigen.append(id);
    }
    return eigen;
}

QList<Lesmoment> bereikt(const Administratie& administratie, const QList<Lesmoment>& momenten,
                         Uurwijziging wijziging) {
    QList<Lesmoment> uit;
    for (const Lesmoment& moment : momenten) {
        const QStringList eigen = eigenWijziging(administratie, moment, wijziging);
        // An hour without pupils also lands here and keeps its moment as it is.
        if (eigen.isEmpty()) {
            uit.append(moment);
            continue;
        }
        // With pupils A, B and C of whom B keeps a change, this adds one moment for A and one for
        // C. When all three keep theirs it adds nothing, and the moment drops out.
        for (const QString& id : leerlingenVan(administratie, moment))
            if (!eigen.contains(id))
                uit.append(Lesmoment{moment.lesuurId, moment.datum, id});
    }
    return uit;
}

QSet<QString> standaardVinken(const Administratie& administratie, const QList<Lesmoment>& momenten,
                              const std::optional<Lesmoment>& alleen, Les::Afgelasting::Reden reden) {
    if (alleen && momenten.contains(*alleen))
        return {alleen->id()};
    QSet<QString> metReden;
    QSet<QString> zonder;
    for (const Lesmoment& moment : momenten) {
        if (isVerplaatst(administratie, moment))
            continue;
        // A moment cancelled for another reason enters neither set, so it does not start ticked.
        // With one moment cancelled for this reason, one for another and one not at all, only the
        // first is ticked.
        const std::optional<Les::Afgelasting> afgelasting = administratie.afgelastingVan(moment);
        if (!afgelasting)
            zonder.insert(moment.id());
        else if (afgelasting->reden == reden)
            metReden.insert(moment.id());
    }
    return metReden.isEmpty() ? zonder : metReden;
}

QList<std::pair<QDate, QList<Lesmoment>>> perDag(const QList<Lesmoment>& momenten, const Kalender& kalender) {
    // The map keeps its days sorted, which gives the date order; appending keeps the given order
    // inside a day.
    std::map<QDate, QList<Lesmoment>> dagen;
    for (const Lesmoment& moment : momenten)
        dagen[kalender.dag(moment.datum)].append(moment);
    return {dagen.begin(), dagen.end()};
}

QString dagkop(const QDate& dag, const Kalender& kalender) {
    return Weergave::metHoofdletter(kalender.locale().toString(dag, u"dddd d MMMM"_s));
}

} // namespace Leswijzigingen
