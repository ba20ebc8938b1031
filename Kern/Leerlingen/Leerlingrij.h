#pragma once

#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Leerlingen/Momentdetail.h"

#include <QList>
#include <QString>
#include <QStringList>

class Administratie;

// A pupil flattened into the texts and flags of one row of the pupils table, from the pupil's
// enrolments of the year in view. Built anew whenever needed; never stored.
struct Leerlingrij {
    QString id;
    QString naam; // "Naamloze leerling" when the pupil has no name
    bool naamOntbreekt = false;
    bool gearchiveerd = false;
    bool nietIngeschreven = false; // active, and no enrolment in the year in view
    QString academieId;
    QString academie;      // "" when the academy is not known
    QStringList leerjaren; // per enrolment with a grade, "V" added for adults; repeats stay
    QString leerjaar;
    QStringList instrumenten; // the enrolments' subjects, or the pupil's own subject without one
    QString instrument;
    QString doelgroep; // of the first enrolment, like `richting` and `optie`
    QString richting;
    QString optie;
    QString vereniging;
    QString lesmoment; // "maandag 09:00–09:50, donderdag 16:00–16:50 · Samenspel"
    QList<Momentdetail> lesmomenten;

    static Leerlingrij van(const Administratie& administratie, const Leerling& leerling);
    // The rows of many pupils, in their order: the enrolments are walked once, not once per pupil.
    static QList<Leerlingrij> van(const Administratie& administratie, const QList<Leerling>& leerlingen);

    bool operator==(const Leerlingrij&) const = default;
};
