#pragma once

#include "Kern/Academies/Academie.h"
#include "Kern/Bibliotheek/RepertoireItem.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesuur.h"

#include <QCoro/QCoroTask>

class Documentdatabank;

// The data of a teacher with a long history, for timing: by default 3 academies, 150 pupils each
// enrolled in every one of 10 school years (2016-2017 to 2025-2026), 27 lessons and 4 repertoire
// items per enrolment (40,500 lessons, 6,000 items) and one lesson hour per two enrolments. The same
// size always gives the same records.
class Zwaredocent {
public:
    struct Omvang {
        int academies = 3;
        int leerlingen = 150;
        int schooljaren = 10;
        qint64 eersteJaar = 2016;
        int lessenPerInschrijving = 27;
        int repertoirePerInschrijving = 4;
    };

    QList<Academie> academies;
    QList<Leerling> leerlingen;
    QList<Inschrijving> inschrijvingen;
    QList<Lesuur> lesuren;
    QList<Les> lessen;
    QList<RepertoireItem> repertoire;

    static Zwaredocent maak(const Omvang& omvang);
    static Zwaredocent maak() { return maak(Omvang{}); }

    qint64 laatsteJaar() const { return m_laatsteJaar; }

    // Writes every record as its document under leerkrachten/{uid} in batches of 500 and waits until
    // the database has taken them all; throws the first refusal.
    QCoro::Task<> schrijf(Documentdatabank& databank, QString uid) const;

private:
    qint64 m_laatsteJaar = 0;
};
