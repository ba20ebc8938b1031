#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The week calendar without a display: the seven days of the anchor's week with all their
// activities, the title and where the header's buttons move the anchor.
class ActiviteitenweekModel {
public:
    struct Weekdag {
        QDateTime dag;
        bool vandaag = false;
        QString weekdag; // "MA"
        QString nummer;
        QList<Activiteit> activiteiten;
    };

    ActiviteitenweekModel(QList<Activiteit> activiteiten, QDateTime anker, QDateTime nu,
                          Kalender week = Kalender::vanHetSysteem());

    QList<Weekdag> dagen() const;
    // "Week van 7 september"; the year too when the week's Monday lies in another year than today.
    QString titel() const;
    bool toontVandaag() const;
    // The anchor a week back or on, same weekday and time; the same when it cannot be formed.
    QDateTime vorige() const;
    QDateTime volgende() const;
    const QDateTime& vandaag() const { return m_nu; }

private:
    QList<Activiteit> m_activiteiten;
    QDateTime m_anker;
    QDateTime m_nu;
    Kalender m_week;
};
