#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"

#include <QCoro/QCoroTask>

#include <optional>

class Documentdatabank;

// The data of a teacher with a long history, for timing. By default 3 academies and 150 pupils, each
// enrolled in every one of 10 school years (2016-2017 to 2025-2026), with one weekly hour per two
// pupils, spread over Monday to Friday in the afternoon and evening (from 13:00 on Wednesday, from
// 14:00 on the other days); each enrolment has 27 weekly lessons on its hour from the first week of
// September on, the autumn and Christmas holidays skipped, and 4 repertoire items on works of a
// library of 2,000 (40,500 lessons, 6,000 items). Next year's enrolments, with lesson moments chosen
// from next year's hours and no hour yet, are there only when asked for. The same size always gives
// the same records.
class Zwaredocent {
public:
    struct Omvang {
        int academies = 3;
        int leerlingen = 150;
        int schooljaren = 10;
        qint64 eersteJaar = 2016;
        // Weekly hours per school year; nothing: one per two pupils.
        std::optional<int> lesuren;
        int lessenPerInschrijving = 27;
        int repertoirePerInschrijving = 4;
        int werken = 2000;
        // The school year after the last: enrolments of the first pupils of the first academy, each
        // with 2 to 8 lesson moments among that year's weekly hours at that academy.
        int volgendeInschrijvingen = 0;
        int volgendeLesuren = 0;
    };

    QList<Academie> academies;
    QList<Leerling> leerlingen;
    QList<Inschrijving> inschrijvingen;
    QList<Lesuur> lesuren;
    QList<Les> lessen;
    QList<RepertoireItem> repertoire;
    QList<Werk> werken;

    // The school of the screen measurements: one academy of 500 pupils over 10 school years, 40
    // weekly hours over the five weekdays (about a hundred lessons a day, 135,000 in all), a library
    // of 2,000 works and 80 enrolments for next year with their lesson moments among next year's 40
    // hours; small (30 pupils, 10 hours, 12 enrolments for next year) under `klein`.
    static Omvang school(bool klein);

    static Zwaredocent maak(const Omvang& omvang);
    static Zwaredocent maak() { return maak(Omvang{}); }

    qint64 laatsteJaar() const { return m_laatsteJaar; }

    // What a store with today's school year in view holds of these records: the academies, the pupils,
    // the year's enrolments, hours, lessons and repertoire, next year's enrolments (the store follows
    // them beside the year in view), and the library.
    qsizetype recordsInBeeld(const Schooljaar& jaar) const;

    // What does not hold of the records as described above, for a store with `inBeeld` in view: a
    // lesson not on the weekday of its enrolment's hour or outside its school year, an hour of another
    // academy than its pupil's, next year's enrolments in another year than the one after `inBeeld`.
    // Empty when all is well.
    QStringList gebreken(const Schooljaar& inBeeld) const;

    // Writes every record as its document under leerkrachten/{uid} in batches of 500 and waits until
    // the database has taken them all; throws the first refusal.
    QCoro::Task<> schrijf(Documentdatabank& databank, QString uid) const;

private:
    qint64 m_laatsteJaar = 0;
};
