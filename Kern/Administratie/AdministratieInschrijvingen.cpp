/*
 * Answers questions about an enrolment, namely the pupil's display name and whether its subject is
 * a group subject, and changes the enrolments of many pupils at once. The bulk change works on
 * copies from the open school year and saves those that really differ.
 */
#include "Kern/Administratie/Administratie.h"

#include "Kern/Administratie/Lijstregels.h"
#include "Kern/Administratie/Verwijdering.h"
#include "Kern/Administratie/Volgordes.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Sorteren.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Basis/Weergave.h"
#include "Kern/Basis/Zoekvorm.h"
#include "Kern/Leerlingen/Leerlinggegevens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Enrolments and group lessons ---------------------------------------------------------------------

QString Administratie::inschrijvingsnaam(const Inschrijving& inschrijving) const {
    // An enrolment whose pupil is not found shows "?", which keeps it apart from a known pupil
    // without a name.
    const std::optional<Leerling> leerling = leerlingMetId(inschrijving.leerlingId);
    if (!leerling)
        return u"?"_s;
    const QString naam = leerling->volledigeNaam();
    return naam.isEmpty() ? u"Naamloze leerling"_s : naam;
}

// The pupil's academy decides when it lists the instrument under exactly this name. If the academy
// is not found or does not list it, the start of the name in search form decides. Without a known
// pupil the answer is false, even for a name that would match.
bool Administratie::isGroepsvak(const Inschrijving& inschrijving) const {
    if (inschrijving.instrument.isEmpty())
        return false;
    // Looked up in place: lists ask this of every enrolment, and copies of the pupil and the academy
    // were most of its cost.
    const auto leerling = std::ranges::find(leerlingen(), inschrijving.leerlingId, &Leerling::id);
    if (leerling == leerlingen().cend())
        return false;
    const auto academie = std::ranges::find(academies(), leerling->academieId, &Academie::id);
    if (academie != academies().cend()) {
        for (const Academie::Instrument& instrument : academie->instrumenten)
            if (instrument.naam == inschrijving.instrument)
                return instrument.vakgroep == Academie::Instrument::groepsvakken;
    }
    return zoekvorm(inschrijving.instrument).startsWith(u"groepsmusiceren"_s);
}

// Choices and bulk changes ------------------------------------------------------------------------

qint64 Administratie::wijzigInschrijvingenInBulk(const QStringList& leerlingIds,
                                                 const Bulkwijziging& wijziging) {
    const Schrijfronde ronde(*this);
    if (wijziging.isLeeg())
        return 0;
    // No value leaves the field alone, an empty text clears it, and other text replaces it.
    const auto zet = [](std::optional<QString>& veld, const std::optional<QString>& nieuw) {
        if (nieuw)
            veld = nieuw->isEmpty() ? std::nullopt : nieuw;
    };
    qint64 bewaard = 0;
    for (const QString& leerlingId : leerlingIds) {
        const QList<Inschrijving> eigen =
            Leerlinggegevens::inschrijvingenVanLeerlingInSchooljaar(*this, leerlingId, schooljaar());
        for (qsizetype i = 0; i < eigen.size(); ++i) {
            Inschrijving inschrijving = eigen.at(i);
            // Instrument and grade go to the pupil's first enrolment in the list, while the fields
            // below go to each of them. A pupil with two enrolments thus keeps the second subject.
            if (i == 0) {
                if (wijziging.instrument)
                    inschrijving.instrument = *wijziging.instrument;
                if (wijziging.leerjaar)
                    inschrijving.leerjaar = *wijziging.leerjaar;
            }
            zet(inschrijving.doelgroep, wijziging.doelgroep);
            zet(inschrijving.richting, wijziging.richting);
            zet(inschrijving.optie, wijziging.optie);
            // Unchanged enrolments are neither saved nor counted. The answer counts enrolments, so
            // one pupil with two changed enrolments adds 2.
            if (inschrijving == eigen.at(i))
                continue;
            bewaarInschrijving(inschrijving);
            ++bewaard;
        }
    }
    return bewaard;
}
