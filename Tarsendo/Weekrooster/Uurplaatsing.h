#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Plaatsing.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

class Administratie;

// What a drop on a lesson hour does. A dropped text is a pupil id, or "uituur:" + enrolment id + "@"
// + hour id for a pupil's row dragged out of another hour. Each text becomes a placement, a move, a
// Dutch sentence for the teacher, or a question which of the pupil's subjects is meant. The
// questions wait in this object's queue and are asked one at a time (`Vakvraag` shows them).
class Uurplaatsing : public QObject {
    Q_OBJECT

public:
    // Which subject to place a pupil with, when several of its enrolments fit the hour.
    struct Vraag {
        QUuid id;
        QString leerlingnaam;
        Lesuur uur; // as it was at the drop; the placement looks it up again
        QList<Inschrijving> vakken;

        bool operator==(const Vraag&) const = default;
    };
    struct Uitkomst {
        bool geplaatst = false; // at least one placement or move went through
        std::optional<QString> melding;
        QList<Vraag> vragen;
    };
    struct Uituur {
        QString inschrijvingId;
        QString lesuurId;

        // The text a pupil's row of an hour block is dragged as.
        QString tekst() const;
        bool operator==(const Uituur&) const = default;
    };

    explicit Uurplaatsing(Administratie& administratie, QObject* parent = nullptr);

    // The enrolment and hour of a move text; nothing for any other text, which is then a pupil id.
    static std::optional<Uituur> leesUituur(const QString& tekst);
    // Runs the placements and moves the texts ask for; only the last sentence remains.
    static Uitkomst verwerk(const QStringList& teksten, const Lesuur& uur, Administratie& administratie);
    // Puts the outcome of placing `inschrijving` on `uur` into `uitkomst`: its sentence, or the
    // placed flag.
    static void meldingVoorPlaatsing(const Plaatsing& plaatsing, const Inschrijving& inschrijving,
                                     const Lesuur& uur, const Administratie& administratie,
                                     Uitkomst& uitkomst);

    // The queue of questions; the first is the one being asked.
    const QList<Vraag>& vragen() const { return m_vragen; }
    void voegVragenToe(const QList<Vraag>& vragen);
    // "Voor welk vak zet je Ann Peeters in dit uur?"
    QString vraagtitel() const;
    // "Dinsdag 14:00–14:50"; empty without a question.
    QString vraagtekst() const;
    static QString vakknop(const Inschrijving& inschrijving);
    // Places the chosen enrolment of the first question; the sentence to show, none once placed.
    std::optional<QString> kies(const QString& inschrijvingId);
    // The first question is answered or dismissed: the next one comes up.
    void sluitVraag();

signals:
    void vragenGewijzigd();

private:
    Administratie& m_administratie;
    QList<Vraag> m_vragen;
};
