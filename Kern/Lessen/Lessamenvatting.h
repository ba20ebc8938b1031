#pragma once

#include "Kern/Lessen/Lessenbron.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <QCoro/QCoroTask>

#include <optional>

class Administratie;
class Kalender;

// What was noted about one pupil in the lessons of a period, as a guide for writing an evaluation:
// the counts of the own lessons, four lists of notes in which a note that recurs stands once, and
// the repertoire worked on. Computed from a lesson source; nothing of it is stored.
struct Lessamenvatting {
    // A note of one or more lessons: the dates of its first and last lesson, their number, and its
    // wording in the last one.
    struct Notitie {
        QDateTime van;
        QDateTime tot;
        qint64 lessen = 1;
        std::optional<QString> vak;
        QString tekst;

        bool operator==(const Notitie&) const = default;
    };

    struct Stuk {
        QString titel; // with the chosen parts
        std::optional<QString> componist;
        QString status; // "In studie", "Afgewerkt" or "2 van 5 af"
        std::optional<QDateTime> afgewerkt;
        std::optional<QString> vak;

        bool operator==(const Stuk&) const = default;
    };

    // One lesson's text for `bundelNotities`.
    struct Invoer {
        QDateTime datum;
        std::optional<QString> vak;
        QString tekst;
    };

    struct Antwoord;

    QString naam;
    QDateTime van; // start of the first day
    QDateTime tot; // start of the last day
    qint64 lessen = 0;
    qint64 nietDoorgegaan = 0;
    QList<Notitie> mailwoordjes;
    QList<Notitie> opTeVolgen;
    QList<Notitie> nietVergeten;
    QList<Notitie> groepsnotities;
    QList<Stuk> repertoire;

    // No note and no piece; the counts do not matter.
    bool isLeeg() const;

    // The summary of the pupil over both days and everything between, in either order, reckoned in
    // the calendar.
    static Lessamenvatting maak(const Lessenbron& bron, const QString& leerlingId, const QDateTime& van,
                                const QDateTime& tot, const Kalender& kalender);
    // Loads the pupil's older lessons into the store when the period leaves the year in view, then
    // summarises what the store holds in Brussels.
    static QCoro::Task<Antwoord> opvragen(QString leerlingId, QDateTime van, QDateTime tot,
                                          Administratie& administratie);

    // The entries by date, each text (cut into lines with `splitsen`) one note, equal texts of one
    // subject in several lessons one note, in the order of their first lesson.
    static QList<Notitie> bundelNotities(QList<Invoer> invoer, bool splitsen);
    // The line without spaces and tabs at its ends and without leading list markers (- – — • * ·).
    static QString zonderOpsommingsteken(QStringView regel);
    // The form in which two notes are the same: folded, white space collapsed, ".!;,:" off its ends.
    static QString vergelijkingsvorm(QStringView tekst);

    bool operator==(const Lessamenvatting&) const = default;
};

// What `opvragen` gives: the summary, and whether the pupil's older lessons were in the store when it
// was made (false when loading them failed).
struct Lessamenvatting::Antwoord {
    Lessamenvatting samenvatting;
    bool volledig = true;

    bool operator==(const Antwoord&) const = default;
};

size_t qHash(const Lessamenvatting::Notitie& notitie, size_t seed = 0);
size_t qHash(const Lessamenvatting::Stuk& stuk, size_t seed = 0);
size_t qHash(const Lessamenvatting& samenvatting, size_t seed = 0);
