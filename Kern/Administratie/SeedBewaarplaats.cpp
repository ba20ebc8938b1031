/*
 * Answers the reads from the sample data without waiting for anything; the list reads are empty
 * when the flag is off.
 */
#include "Kern/Administratie/SeedBewaarplaats.h"

#include "Kern/Academies/Voorbeeld.h"

QCoro::Task<QList<Academie>> SeedBewaarplaats::haalAcademies() {
    if (!metVoorbeeldleerlingen)
        co_return {};
    co_return Voorbeeld::academies();
}

QCoro::Task<QList<Leerling>> SeedBewaarplaats::haalLeerlingen() {
    if (!metVoorbeeldleerlingen)
        co_return {};
    co_return Voorbeeld::leerlingen();
}

QCoro::Task<QList<Inschrijving>> SeedBewaarplaats::haalInschrijvingen() {
    if (!metVoorbeeldleerlingen)
        co_return {};
    co_return Voorbeeld::inschrijvingen();
}

QCoro::Task<QList<Lesuur>> SeedBewaarplaats::haalLesuren() {
    if (!metVoorbeeldleerlingen)
        co_return {};
    co_return Voorbeeld::lesuren();
}

// The flag does not count here: a pupil's sample enrolments are found even when the list reads
// answer empty. An id without enrolments gives an empty history.
QCoro::Task<Geschiedenis> SeedBewaarplaats::haalGeschiedenis(QString leerlingId) {
    Geschiedenis geschiedenis;
    for (const Inschrijving& inschrijving : Voorbeeld::inschrijvingen())
        if (inschrijving.leerlingId == leerlingId)
            geschiedenis.inschrijvingen.append(inschrijving);
    co_return geschiedenis;
}

// The year is ignored: the new repository takes over the flag and so holds the same sample data
// for every year.
std::shared_ptr<Bewaarplaats> SeedBewaarplaats::voorSchooljaar(Schooljaar) const {
    return std::make_shared<SeedBewaarplaats>(metVoorbeeldleerlingen);
}
