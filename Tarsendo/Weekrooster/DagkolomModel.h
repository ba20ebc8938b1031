#pragma once

#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"
#include "Tarsendo/Weekrooster/Roostermaten.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Uurplaatsing;
class WeekroosterModel;

// One day of the week grid: which hours stand in it and where, where a click can make a new hour
// (the plus marker), the click itself, and what the blocks ask of the screen (edit, delete). The
// filters, the place of new hours, the notice and the pending deletion are the screen's.
class DagkolomModel {
public:
    static constexpr qint64 nieuweDuur = 60;
    static constexpr qint64 nieuwePlaatsen = 4;

    // One hour as its block shows it, without the pointer over it.
    struct Blok {
        Lesuur uur;
        double boven = 0;  // below the column's top
        double hoogte = 0; // as long as the hour lasts
        QList<Inschrijving> inschrijvingen;
    };

    DagkolomModel(WeekroosterModel& scherm, Weekdag weekdag);

    Weekdag weekdag() const { return m_weekdag; }
    QList<Blok> blokken(const Roostermaten& maten) const;

    // A new hour of 60 minutes may begin at m: it ends by 23:00 and no weekly hour of that day and
    // year is in the way, whatever its academy or branch.
    bool isVrij(qint64 beginMinuut) const;
    // The pointer enters (`binnen`) or leaves the slot of m; the marker shows only where a new hour fits.
    void zweef(qint64 beginMinuut, bool binnen);
    const std::optional<qint64>& zweeftOver() const { return m_zweeftOver; }
    // Makes the hour in the chosen place; the store may still refuse it. Once the store was asked
    // the notice is cleared.
    void klik(qint64 beginMinuut);

    // Pupils dropped on the hour: the notice becomes the outcome's sentence (none clears it) and its
    // questions join the queue. Taken when a pupil went in or a question is to be asked.
    bool laatVallen(const QStringList& teksten, const Lesuur& lesuur, Uurplaatsing& plaatsing);
    void bewerk(const Lesuur& lesuur);
    // Asks the screen to confirm the deletion; nothing goes before the teacher confirms.
    void vraagVerwijdering(const Lesuur& lesuur);
    Verwijdering verwijdering(const Lesuur& lesuur) const;
    // "Het lesuur van dinsdag 16:30, met 1 leerling erin"; without pupils only the day and time.
    static QString verwijdertekst(const Lesuur& lesuur, qint64 aantalLeerlingen);
    // The block's place line: academy and branch, then the room when there is one, by " · ".
    QString plaatsregel(const Lesuur& lesuur) const;

    static inline const QString bewerkTekst = QStringLiteral("Lesuur bewerken…");
    static inline const QString verwijderTekst = QStringLiteral("Lesuur verwijderen…");

private:
    WeekroosterModel& m_scherm;
    Weekdag m_weekdag;
    std::optional<qint64> m_zweeftOver;
};
