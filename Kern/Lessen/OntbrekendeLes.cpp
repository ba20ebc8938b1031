/*
 * Describes a lesson by its holder, either an enrolment or a group hour, plus a date, and derives
 * its ids from whichever holder is set.
 */
#include "Kern/Lessen/OntbrekendeLes.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"

OntbrekendeLes::OntbrekendeLes(Inschrijving inschrijving, QDateTime datum)
    : m_inschrijving(std::move(inschrijving)), m_datum(std::move(datum)) {}

OntbrekendeLes::OntbrekendeLes(Lesuur groepsuur, QDateTime datum)
    : m_groepsuur(std::move(groepsuur)), m_datum(std::move(datum)) {}

QString OntbrekendeLes::inschrijvingId() const {
    if (m_groepsuur)
        return Les::groepsinschrijvingId(m_groepsuur->id);
    // Each constructor fills one of the two optionals, so the empty string is only a fallback.
    return m_inschrijving ? m_inschrijving->id : QString();
}

QString OntbrekendeLes::lesId() const {
    // Built on inschrijvingId(), so a change to the holder's id there changes every lesson id too.
    return Les::lesIdVoorDatum(inschrijvingId(), m_datum, belgischeKalender());
}

size_t qHash(const OntbrekendeLes& les, size_t seed) {
    // A presence marker before each optional value, so an absent one never hashes like a value.
    seed = qHashMulti(seed, les.inschrijving().has_value());
    if (les.inschrijving())
        seed = qHash(*les.inschrijving(), seed);
    seed = qHashMulti(seed, les.groepsuur().has_value());
    if (les.groepsuur())
        seed = qHash(*les.groepsuur(), seed);
    return qHash(les.datum(), seed);
}
