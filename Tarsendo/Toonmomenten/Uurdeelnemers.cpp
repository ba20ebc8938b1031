/*
 * Turns the participant ids held by a rehearsal slot into the text that overviews, menus and chips
 * show, and works out which candidates still lack a slot. The functions keep no state: they read
 * the slot and the administration passed in, so a result is a snapshot to ask for again after a
 * change.
 */
#include "Tarsendo/Toonmomenten/Uurdeelnemers.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace Uurdeelnemers {

QString kiesnaam(const Administratie& administratie, const QString& deelnemerId) {
    const QString naam = Leerlinggegevens::deelnemernaam(administratie, deelnemerId);
    const std::optional<Inschrijving> inschrijving = administratie.inschrijvingMetId(deelnemerId);
    // Without an enrolment or an instrument there is nothing to tell two entries apart by, so the
    // plain name has to do.
    if (!inschrijving || inschrijving->instrument.isEmpty())
        return naam;
    // The list holds this enrolment too, hence the test on id; one other match is enough to need
    // the instrument.
    for (const Inschrijving& ander : administratie.inschrijvingen())
        if (ander.id != inschrijving->id && ander.leerlingId == inschrijving->leerlingId &&
            ander.schooljaar == inschrijving->schooljaar)
            return naam + u" \u2014 "_s + inschrijving->instrument;
    return naam;
}

QString namen(const QStringList& ids, const Administratie& administratie) {
    QStringList uit;
    for (const QString& id : ids)
        uit.append(Leerlinggegevens::deelnemernaam(administratie, id));
    return uit.join(u", "_s);
}

QString deelnemerstekst(const Repetitieuur& uur, const Administratie& administratie) {
    return uur.inschrijvingIds.isEmpty() ? u"Nog niemand"_s : namen(uur.inschrijvingIds, administratie);
}

Rij rij(const Repetitieuur& uur, const Administratie& administratie, const Kalender& kalender) {
    return {uur.id, uur.tijdtekst(kalender), deelnemerstekst(uur, administratie),
            uur.inschrijvingIds.isEmpty()};
}

QString aantal(qsizetype n, const QString& enkel, const QString& meervoud) {
    return n == 1 ? u"1 "_s + enkel : QString::number(n) + u' ' + meervoud;
}

// Collects the placed ids first, so a candidate costs one set lookup. Candidates a, b, c with b in
// a slot give a, c; an unplaced id listed twice comes out twice.
QStringList ongeplaatst(const QStringList& kandidaten, const QList<Repetitieuur>& uren) {
    QSet<QString> geplaatst;
    for (const Repetitieuur& uur : uren)
        for (const QString& id : uur.inschrijvingIds)
            geplaatst.insert(id);
    QStringList uit;
    for (const QString& id : kandidaten)
        if (!geplaatst.contains(id))
            uit.append(id);
    return uit;
}

} // namespace Uurdeelnemers
