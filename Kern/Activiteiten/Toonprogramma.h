#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Activiteiten/Programmastuk.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Opslagvorm/Documentlezer.h"

#include <QCborMap>
#include <QList>
#include <QString>

// What one participant (an enrolment, or a group lesson hour as "groep-" + its id) plays at one
// recital; stored as toonprogrammas/{id}.
struct Toonprogramma {
    QString id; // activiteitId + "_" + inschrijvingId
    Schooljaar schooljaar;
    QString activiteitId;
    QString inschrijvingId; // the participant id
    QList<Programmastuk> stukken;
    QList<Les::Bijlage> bijlagen;
    QString notitie;

    // The prefix of a group participant's id.
    static inline const QString groepsvoorvoegsel = QStringLiteral("groep-");

    static Toonprogramma nieuw(const QString& activiteitId, const QString& inschrijvingId,
                               Schooljaar schooljaar);
    static QString maakId(const QString& activiteitId, const QString& deelnemerId);

    // No pieces, no attachments and a note that is blank after trimming.
    bool isLeeg() const;
    bool isGroep() const { return inschrijvingId.startsWith(groepsvoorvoegsel); }

    // Every key always.
    QCborMap naarDocument() const;
    // Nothing is required: a missing id is made from the two ids, a missing school year is that of
    // the moment of reading. One unreadable piece fails the programme; an unreadable attachment is
    // only left out. Throws Leesfout.
    static Toonprogramma lees(const Documentlezer& lezer);

    bool operator==(const Toonprogramma&) const = default;
};
