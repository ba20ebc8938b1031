#include "Kern/Lessen/OntbrekendeLes.h"

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"

OntbrekendeLes::OntbrekendeLes(Inschrijving inschrijving, QDateTime datum)
    : m_inschrijving(std::move(inschrijving)), m_datum(std::move(datum)) {}

OntbrekendeLes::OntbrekendeLes(Lesuur groepsuur, QDateTime datum)
    : m_groepsuur(std::move(groepsuur)), m_datum(std::move(datum)) {}

QString OntbrekendeLes::houder() const {
    if (m_groepsuur)
        return Les::groepsinschrijvingId(m_groepsuur->id);
    return m_inschrijving ? m_inschrijving->id : QString();
}

QString OntbrekendeLes::lesId() const {
    return Les::lesIdVoorDatum(houder(), m_datum, belgischeKalender());
}

size_t qHash(const OntbrekendeLes& les, size_t seed) {
    return qHashMulti(seed, les.inschrijving() ? qHash(*les.inschrijving()) : 0,
                      les.groepsuur() ? qHash(*les.groepsuur()) : 0, les.datum());
}
