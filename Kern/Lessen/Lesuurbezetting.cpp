/*
 * Finds out what stands in the way of a changed timetable hour and words it in Dutch: enrolments
 * that do not fit the hour, and another hour that overlaps it. nietPassendeInschrijvingen yields
 * the kind of list that bezettingszin puts into a sentence, and overlapt is the test that belongs
 * with botsingszin. The administration is only read here.
 */
#include "Kern/Lessen/Lesuurbezetting.h"

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Naamvolgorde.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace Lesuurbezetting {

// An enrolment whose pupil is not found takes part with an empty surname, so the comparison still
// has an answer for it.
bool opFamilienaam(const Administratie& administratie, const Inschrijving& a, const Inschrijving& b) {
    const auto familienaam = [&](const Inschrijving& i) {
        const std::optional<Leerling> leerling = administratie.leerlingMetId(i.leerlingId);
        return leerling ? leerling->familienaam : QString();
    };
    return Naamvolgorde::vergelijk(familienaam(a), familienaam(b)) < 0;
}

QList<Inschrijving> nietPassendeInschrijvingen(const Administratie& administratie, const Lesuur& gewijzigd) {
    // Who belongs to the hour is recorded in two places: a one-off hour lists its own
    // participants, whereas for a weekly hour the enrolments name the hour.
    QSet<QString> leden;
    if (gewijzigd.eenmaligOp)
        leden = QSet<QString>(gewijzigd.deelnemers.cbegin(), gewijzigd.deelnemers.cend());
    else
        for (const Inschrijving& inschrijving : administratie.inschrijvingen())
            if (inschrijving.lesuurIds.contains(gewijzigd.id))
                leden.insert(inschrijving.id);
    QList<Inschrijving> uit;
    // Going through the enrolments again gives the result their order, and a participant id
    // without an enrolment drops out.
    for (const Inschrijving& inschrijving : administratie.inschrijvingen())
        if (leden.contains(inschrijving.id) &&
            !Leerlinggegevens::pastInLesuur(administratie, inschrijving, gewijzigd))
            uit.append(inschrijving);
    return uit;
}

// Needs at least one enrolment, because the sentence opens with a name. Five enrolments and the
// subject "piano" give "A, B en C en nog 2 volgen hier geen piano. Haal ze eerst uit dit uur."
QString bezettingszin(const Administratie& administratie, const QList<Inschrijving>& inschrijvingen,
                      const Lesuur& gewijzigd) {
    const qsizetype n = inschrijvingen.size();
    QStringList namen;
    for (const Inschrijving& inschrijving : inschrijvingen.first(std::min<qsizetype>(n, 3))) {
        const std::optional<Leerling> leerling = administratie.leerlingMetId(inschrijving.leerlingId);
        namen.append(leerling ? leerling->voornaam : u"een leerling"_s);
    }
    QString zin = namen.size() == 1 ? namen.first()
                                    : namen.first(namen.size() - 1).join(u", "_s) + u" en "_s + namen.last();
    if (n > 3)
        zin += u" en nog "_s + QString::number(n - 3);
    zin += n == 1 ? u" volgt hier "_s : u" volgen hier "_s;
    zin += gewijzigd.vak ? u"geen "_s + *gewijzigd.vak : u"een groepsvak en geen instrument"_s;
    zin += u". Haal "_s + (n == 1 ? u"die"_s : u"ze"_s) + u" eerst uit dit uur."_s;
    return zin;
}

// An end that meets a beginning is no overlap: an hour from minute 840 to 890 leaves room for one
// starting at 890. `einde` is the end of the changed hour in minutes, worked out by the caller.
// The test on id keeps an hour from clashing with its own earlier state.
bool overlapt(const Lesuur& ander, const Lesuur& gewijzigd, qint64 einde) {
    return ander.id != gewijzigd.id && ander.weekdag == gewijzigd.weekdag && ander.beginMinuut < einde &&
           gewijzigd.beginMinuut < ander.beginMinuut + ander.duurMinuten;
}

// The changed hour opens the sentence, and the place named at the end is that of the other hour.
QString botsingszin(const Administratie& administratie, const Lesuur& gewijzigd, const Lesuur& ander) {
    return Weergave::metHoofdletter(Weekdagen::naam(gewijzigd.weekdag)) + u' ' + gewijzigd.begintijd() +
           u" valt over "_s + Weekdagen::naam(ander.weekdag) + u' ' + ander.begintijd() + u" in "_s +
           administratie.academieEnVestiging(ander) + u'.';
}

} // namespace Lesuurbezetting
