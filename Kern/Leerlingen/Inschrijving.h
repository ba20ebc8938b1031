#pragma once

#include "Kern/Academies/Leerjaar.h"
#include "Kern/Academies/Schooljaar.h"
#include "Kern/Jaarplannen/Jaarplan.h"
#include "Kern/Leerlingen/Lesmomentkeuze.h"
#include "Kern/Leerlingen/Lesuurvoorstel.h"
#include "Kern/Leerlingen/Lesuurwissel.h"
#include "Kern/Opslagvorm/Documentlezer.h"
#include "Kern/Opslagvorm/Recordhash.h"

#include <QCborMap>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The enrolment of one pupil for one subject in one school year.
struct Inschrijving {
    QString id;
    QString leerlingId;
    Schooljaar schooljaar;
    std::optional<Leerjaar> leerjaar;
    std::optional<QString> doelgroep; // "volwassen…" in any case marks an adult pupil
    std::optional<QString> richting;
    std::optional<QString> optie;
    QString instrument; // the subject; empty: none chosen yet
    QStringList lesuurIds;
    Jaarplan jaarplan;
    QList<Lesmomentkeuze> lesmomenten;
    std::optional<Lesuurvoorstel> voorstel;
    std::optional<QString> leerlingnaam; // copy of the pupil's full name
    // Changes of the weekly hours that left earlier days their hours, oldest first.
    QList<Lesuurwissel> lesuurwissels;

    bool isVolwassene() const;
    // "3.2", "3.2V" for an adult; nothing without a study year.
    std::optional<QString> leerjaartekst() const;
    std::optional<qint64> graad() const;
    // "doelgroep", "leerjaar", "vak", for what is still missing, in that order.
    QStringList ontbrekendeGegevens() const;
    bool isVolledig() const { return ontbrekendeGegevens().isEmpty(); }

    // The hour the enrolment stands in now: the proposal's hour (none included) when there is a
    // proposal, else the first of `lesuurIds`.
    std::optional<QString> voorgesteldLesuurId() const;
    // The first of `lesuurIds`, in stored order, that lies in the set.
    std::optional<QString> eersteLesuurIdIn(const QSet<QString>& ids) const;

    // The hours of that day (in Brussels): `lesuurIds` with every later change the day is kept from
    // undone, newest first.
    QStringList lesuurIdsOp(const QDate& dag) const;

    // Takes the hours out: their ids, the lesson-moment choices for them and a proposal naming one.
    void verwijderLesuren(const QSet<QString>& ids);

    // Every key in order; absent optionals and an empty `lesuurwissels` left out.
    QCborMap naarDocument() const;
    // `id` is required; the others take their defaults when missing or null, `schooljaar` the
    // school year of the moment of reading. A `leerjaar` text that names no study year gives none
    // instead of failing; a non-text one fails. `lesuurwissels` that is no list, and each change in it
    // that cannot be read, are left out.
    // Throws Leesfout.
    static Inschrijving lees(const Documentlezer& lezer);

    bool operator==(const Inschrijving&) const = default;
};

inline size_t qHash(const Inschrijving& record, size_t seed = 0) {
    return recordhash(record, seed);
}

struct Academie;

// The study year after the enrolment's among those of its academy for its target group; its own
// study year when none comes after it; nothing without a study year.
std::optional<Leerjaar> volgendLeerjaar(const Inschrijving& inschrijving, const Academie& academie);
