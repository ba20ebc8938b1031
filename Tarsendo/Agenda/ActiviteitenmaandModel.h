#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The month calendar without a display: the weeks that overlap the anchor's month, each day with its
// activities, the title and where the header's buttons move the anchor.
class ActiviteitenmaandModel {
public:
    static constexpr qsizetype zichtbaarGrens = 3;

    struct Maanddag {
        QDateTime dag;
        bool binnenDeMaand = false;
        bool vandaag = false;
        QList<Activiteit> activiteiten;
    };

    ActiviteitenmaandModel(QList<Activiteit> activiteiten, QDateTime anker, QDateTime nu,
                           Kalender week = Kalender::vanHetSysteem());

    QList<QList<Maanddag>> rijen() const;
    // "September 2026".
    QString titel() const;
    bool toontVandaag() const;
    // The anchor a month back or on; the same when the month cannot be formed.
    QDateTime vorige() const;
    QDateTime volgende() const;
    const QDateTime& vandaag() const { return m_nu; }

    // Three chips at most: a fourth makes room for "+n".
    static qsizetype zichtbaar(qsizetype aantal);
    static std::optional<QString> overlooptekst(qsizetype aantal);
    // "Maandag 7 september".
    static QString dagkop(const QDateTime& dag, const Kalender& week = Kalender::vanHetSysteem());

private:
    QList<Activiteit> m_activiteiten;
    QDateTime m_anker;
    QDateTime m_nu;
    Kalender m_week;
};
