#pragma once

#include "Kern/Activiteiten/Repetitieuur.h"
#include "Kern/Basis/Kalender.h"

#include <QList>
#include <QString>
#include <QStringList>

class Administratie;

// What the rehearsal and play-moment sheets and overviews show of the participants of a slot.
namespace Uurdeelnemers {

// One slot as a row of an overview: its time range and who is in it.
struct Rij {
    QString id;
    QString tijdvak;
    QString deelnemers;
    bool niemand = false; // "Nog niemand"

    bool operator==(const Rij&) const = default;
};

// The participant's name; a pupil with another enrolment of the same school year gets " — " and the
// instrument, so two enrolments of one pupil are told apart in a menu or chip.
QString kiesnaam(const Administratie& administratie, const QString& deelnemerId);
// "Nog niemand", else the names in placing order joined by ", ".
QString deelnemerstekst(const Repetitieuur& uur, const Administratie& administratie);
Rij rij(const Repetitieuur& uur, const Administratie& administratie, const Kalender& kalender);
// "1 leerling", "0 leerlingen", "3 leerlingen" for `enkel` "leerling" and `meervoud` "leerlingen".
QString aantal(qsizetype n, const QString& enkel, const QString& meervoud);
// The names of the ids joined by ", ".
QString namen(const QStringList& ids, const Administratie& administratie);
// The ids of `kandidaten` in no slot of `uren`, in their order.
QStringList ongeplaatst(const QStringList& kandidaten, const QList<Repetitieuur>& uren);

} // namespace Uurdeelnemers
