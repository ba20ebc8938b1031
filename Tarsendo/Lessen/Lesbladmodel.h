#pragma once

#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Tarsendo/Lessen/Lesbladbasismodel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class Klok;

// What a pupil's lesson sheet shows and what its controls do to the lesson: the pupil header and the
// way to the previous and next lesson, the cancellation banner and reasons, the reminder of the
// previous lesson and its assignments, the fields' prompts, the action bar's "Volgt online" and the
// width rule. Every edit goes through the state, which saves it. Qt Core only.
class Lesbladmodel : public Lesbladbasismodel {
    Q_OBJECT

public:
    // `kalender` and `klok` are the teacher's current calendar and the present, for every date
    // question (weekdays, "vandaag", birthdays, the previous and next lesson day).
    Lesbladmodel(Lesbladstaat& staat, Inschrijving inschrijving, const Klok& klok, Kalender kalender,
                 QObject* ouder = nullptr);
    // With the computer's clock and calendar.
    Lesbladmodel(Lesbladstaat& staat, Inschrijving inschrijving, QObject* ouder = nullptr);

    const Inschrijving& inschrijving() const { return m_inschrijving; }

    // Pupil header.
    std::optional<Leerling> leerling() const;
    // The full name, "—" without a pupil.
    QString naam() const;
    // "Dinsdag 3 november · 14:00–14:50": the date in words with a capital, and the hour's span.
    QString datumregel() const;
    // The enrolment's subject and grade, "" when it has neither.
    QString instrumentEnLeerjaar() const;
    bool jarig() const;
    // "Jarig vandaag — wordt 9" / "Jarig op deze dag — wordt 9"; "" when not `jarig`.
    QString jarigtekst() const;
    // The names of the pupil's characteristics valid on the lesson date.
    QStringList kenmerken() const;

    // Previous and next lesson day of the enrolment in the store's school year.
    std::optional<QDateTime> vorigeLesdatum() const override;
    std::optional<QDateTime> volgendeLesdatum() const override;
    // "Naar de les van dinsdag 3 november", or "Het schooljaar begint hier" / "… houdt hier op".
    QString vorigeLeshulp() const override;
    QString volgendeLeshulp() const override;

    // Reminder and previous assignments.
    // The newest earlier lesson that counts as a previous lesson (lookup 1).
    std::optional<Les> vorigeLes() const override;
    // The newest earlier lesson whose assignments are not empty (lookup 2).
    std::optional<Les> vorigeLesMetOpdrachten() const;
    // The previous-assignments button: in the banner (full form) or beside the assignments field
    // (compact form); never both.
    bool opdrachtenknopInBanner() const;
    bool opdrachtenknopBijVeld() const;
    // "Van 3 nov.": the compact form's text.
    QString opdrachtenknopKort() const;
    // Taking over would change nothing.
    bool alOvergenomen() const;
    void neemOpdrachtenOver();

    // "Wat oefent Lotte tegen volgende week?"; "de leerling" without a pupil or first name.
    QString opdrachtenaanzet() const;

    // Action bar.
    bool volgtOnline() const;

private:
    Inschrijving m_inschrijving;
    const Klok& m_klok;
};
