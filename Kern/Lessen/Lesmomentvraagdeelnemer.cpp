/*
 * Answers questions about one pupil on the request sheet from the enrolments, contacts and current
 * request it holds, without changing them.
 */
#include "Kern/Lessen/Lesmomentvraagdeelnemer.h"

#include <algorithm>

QStringList Lesmomentvraagdeelnemer::vakken() const {
    QStringList uit;
    // Two enrolments for the same subject give that subject twice.
    for (const Inschrijving& inschrijving : inschrijvingen)
        if (!inschrijving.instrument.isEmpty())
            uit.append(inschrijving.instrument);
    return uit;
}

bool Lesmomentvraagdeelnemer::heeftLesmomenten() const {
    return std::ranges::any_of(
        inschrijvingen, [](const Inschrijving& inschrijving) { return !inschrijving.lesmomenten.isEmpty(); });
}

QList<Contactgegeven> Lesmomentvraagdeelnemer::adressenVoorMail() const {
    QList<Contactgegeven> uit;
    for (const Contactgegeven& adres : adressen)
        if (adres.voorMail)
            uit.append(adres);
    return uit;
}

bool Lesmomentvraagdeelnemer::standaardGekozen(const QDateTime& moment) const {
    if (adressen.isEmpty() || heeftLesmomenten())
        return false;
    if (!vraag)
        return true;
    const Lesmomentvraag::Stand stand = vraag->stand(moment);
    // An open request is not ticked again, although magOpnieuw() would allow asking once more. An
    // answered or taken-over one is not ticked either.
    return stand == Lesmomentvraag::Stand::vervallen || stand == Lesmomentvraag::Stand::ingetrokken;
}
