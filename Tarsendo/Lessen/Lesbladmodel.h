#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;
class Klok;
class Lesbladstaat;

// What a pupil's lesson sheet shows and what its controls do to the lesson: the pupil header and the
// way to the previous and next lesson, the cancellation banner and reasons, the reminder of the
// previous lesson and its assignments, the fields' prompts, the action bar's "Volgt online" and the
// width rule. Every edit goes through the state, which saves it. Qt Core only.
class Lesbladmodel : public QObject {
    Q_OBJECT

public:
    // `kalender` and `klok` are the teacher's current calendar and the present, for every date
    // question (weekdays, "vandaag", birthdays, the previous and next lesson day).
    Lesbladmodel(Lesbladstaat& staat, Inschrijving inschrijving, const Klok& klok, Kalender kalender,
                 QObject* ouder = nullptr);
    // With the computer's clock and calendar.
    Lesbladmodel(Lesbladstaat& staat, Inschrijving inschrijving, QObject* ouder = nullptr);

    Lesbladstaat& staat() const { return *m_staat; }
    Administratie& administratie() const;
    const Inschrijving& inschrijving() const { return m_inschrijving; }
    const Les& les() const;
    const QDateTime& datum() const;
    const Kalender& kalender() const { return m_kalender; }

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
    std::optional<QDateTime> vorigeLesdatum() const;
    std::optional<QDateTime> volgendeLesdatum() const;
    // "Naar de les van dinsdag 3 november", or "Het schooljaar begint hier" / "… houdt hier op".
    QString vorigeLeshulp() const;
    QString volgendeLeshulp() const;

    // Cancellation (the banner while `afgelast`, the bar's button otherwise).
    bool afgelast() const;
    // The banner menu's title: the cancellation's own reason or the text of its reason.
    QString afgelastOmschrijving() const;
    // The own reason the own-reason sheet starts with; "" when there is none.
    QString eigenReden() const;
    // A listed reason: a fresh cancellation without own reason, `naar` or `naarLesuurId`.
    void kiesReden(Les::Afgelasting::Reden reden);
    // `Les::Afgelasting::metEigenWoorden` of the text.
    void zetEigenReden(const QString& tekst);
    void gingTochDoor();

    // Reminder and previous assignments.
    // The newest earlier lesson that counts as a previous lesson (lookup 1).
    std::optional<Les> vorigeLes() const;
    // The newest earlier lesson whose assignments are not empty (lookup 2).
    std::optional<Les> vorigeLesMetOpdrachten() const;
    bool toontHerinnering() const;
    // "Niet vergeten · uit de les van 3 november" (the widget writes it in capitals).
    QString herinneringskop() const;
    QString herinnering() const;
    // The previous-assignments button: in the banner (full form) or beside the assignments field
    // (compact form); never both.
    bool opdrachtenknopInBanner() const;
    bool opdrachtenknopBijVeld() const;
    // "Van 3 nov.": the compact form's text.
    QString opdrachtenknopKort() const;
    // Taking over would change nothing.
    bool alOvergenomen() const;
    void verbergHerinnering();
    void neemOpdrachtenOver();

    // Text fields.
    enum class Veld { lesinhoud, opdrachten, opTeVolgen, herinnering };
    QString tekst(Veld veld) const;
    void zetTekst(Veld veld, const QString& tekst);
    // "Wat oefent Lotte tegen volgende week?"; "de leerling" without a pupil or first name.
    QString opdrachtenaanzet() const;
    QString mailbericht() const;
    void zetMailbericht(const QString& tekst);

    // Action bar.
    bool volgtOnline() const;
    QList<Les::Verstuurd> mails() const;

    // Two blocks stand side by side when the measured width minus the 52 points of margin is at
    // least 608.
    static bool naastElkaar(double bladbreedte);

signals:
    // The lesson or the store changed: everything shown is asked again.
    void gewijzigd();

private:
    // The day of the moment in the model's calendar, written in its locale.
    QString datumtekst(const QDateTime& moment, QStringView vorm) const;
    QString leshulp(const std::optional<QDateTime>& dag, const QString& zonder) const;
    static QString Les::*veldVan(Veld veld);

    QPointer<Lesbladstaat> m_staat;
    Inschrijving m_inschrijving;
    const Klok& m_klok;
    Kalender m_kalender;
};
