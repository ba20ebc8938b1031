#pragma once

#include "Kern/Leerlingen/Contactgegeven.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesmomentvraag.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A pupil who can be asked when they can come to lessons at one academy: the individual subjects
// the request is about, where it can go, and the request the pupil already has.
struct Lesmomentvraagdeelnemer {
    QString id;                          // the pupil's
    QString naam;                        // "Naamloze leerling" without a name
    QString voornaam;                    // as stored
    QList<Inschrijving> inschrijvingen;  // individual, of the year in view, by subject
    QList<Contactgegeven> adressen;      // mail contacts with an address
    std::optional<Lesmomentvraag> vraag; // the current request
    QStringList groepsvakken;            // of every academy, one per enrolment, by name

    // The subjects of `inschrijvingen`, empty ones left out.
    QStringList vakken() const;
    bool heeftAdres() const { return !adressen.isEmpty(); }
    // An enrolment already has chosen lesson moments.
    bool heeftLesmomenten() const;
    // The contacts that receive mails.
    QList<Contactgegeven> adressenVoorMail() const;
    // Ticked on the request sheet: an address, no lesson moments yet, and no request or one that
    // expired or was withdrawn.
    bool standaardGekozen(const QDateTime& moment) const;

    bool operator==(const Lesmomentvraagdeelnemer&) const = default;
};
