#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Lessen/Les.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Administratie;

// One row of the lessons table: a flat copy of the texts and dates of one lesson.
struct Lestabelrij {
    QString id;
    QDateTime datum;
    QString datumTekst; // "03/10/2025" in the order and separators of the locale
    QString leerling;
    QString instrument;
    QString leerjaar;
    QString lesinhoud; // "Ging niet door — " and the reason for a cancelled lesson
    QString opdrachten;
    QString academie;
    QString academieId;
    QList<Les::Verstuurd> mails;
    std::optional<QDateTime> gemaild; // none when never mailed: older than any mailed lesson

    static Lestabelrij vanLes(const Administratie& administratie, const Les& les, const Kalender& kalender);
    // The locale's short date with two-digit day and month and the full year.
    static QString datumformaat(const QLocale& locale);
};
