#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;

// The sheet that adds a lesson on one date only, with the pupils chosen for it. It leaves the weekly
// timetable alone; the store refuses a lesson that clashes on that date, and a lesson-free date is
// only told. The academy's pupils are read once for every change of the store, the academy or the
// search, not for every tick.
class NieuweLosseLesModel : public QObject {
    Q_OBJECT

public:
    using Klaar = std::function<void(const Lesuur& lesuur)>;

    static const QString uitleg;

    // One enrolment the teacher can tick.
    struct Kandidaat {
        Inschrijving inschrijving;
        QString naam;   // "Naamloze leerling" for a pupil without a name
        QString detail; // the enrolment's hours ("maandag 14:00, …" or "nog geen uur"), after its subject
    };

    // Chooses academy and branch as the weekly sheet does, and `beginDatum` as the date.
    NieuweLosseLesModel(Administratie& administratie, QDateTime beginDatum, Klaar klaar, Kalender kalender,
                        QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }
    const Kalender& kalender() const { return m_kalender; }

    const QString& academieId() const { return m_academieId; }
    // Another academy takes its first branch and drops the chosen pupils.
    void zetAcademieId(const QString& id);
    const std::optional<QString>& vestigingId() const { return m_vestigingId; }
    void zetVestigingId(std::optional<QString> id);
    const std::optional<QDateTime>& datum() const { return m_datum; }
    void zetDatum(std::optional<QDateTime> datum);
    // The end does not follow the begin here.
    const std::optional<QDateTime>& begintijd() const { return m_begintijd; }
    void zetBegintijd(std::optional<QDateTime> tijd);
    const std::optional<QDateTime>& eindtijd() const { return m_eindtijd; }
    void zetEindtijd(std::optional<QDateTime> tijd);
    const QString& lokaal() const { return m_lokaal; }
    void zetLokaal(const QString& tekst);
    // Enrolment ids in the order they were ticked; the first that exists sets the kind of the list.
    const QStringList& gekozen() const { return m_gekozen; }
    void kies(const QString& inschrijvingId, bool aan);
    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& tekst);
    const std::optional<QString>& botsing() const { return m_botsing; }

    // Where an empty field starts: the opener's date, 14:00, and 60 minutes after the begin or 15:00.
    QDateTime beginBijDatum() const { return m_beginDatum; }
    QDateTime beginBijBegin() const;
    QDateTime beginBijEinde() const;

    // Academy, branch, date and begin: the end is not needed.
    bool kanAanmaken() const;
    // Why the date is lesson-free for the academy; never a reason to refuse.
    std::optional<QString> vrijeDag() const;
    // "Die dag is er … De les komt er toch bij te staan."; empty on a day with lessons.
    QString vrijeDagtekst() const;
    QList<Kandidaat> kandidaten() const;
    // "3 gekozen" or "nog niemand".
    QString aantaltekst() const;
    // What the empty pupil list says: "Nog geen leerlingen." without any active pupil, else
    // "Niemand gevonden.".
    QString leegtekst() const;
    // Minutes from begin to end (begin + 60 without an end), never under 15.
    std::optional<qint64> duur() const;

    // Creates the lesson: the record goes to `klaar` and true comes back (the sheet closes). A clash
    // sets the warning and answers false; an incomplete form changes nothing. Only the first success
    // creates.
    bool maakAan();

signals:
    void gewijzigd();

private:
    template <typename T>
    void zet(T& veld, T waarde);
    // What was read of the store is read again when asked for.
    void vergeet();

    Administratie& m_administratie;
    QDateTime m_beginDatum;
    Klaar m_klaar;
    Kalender m_kalender;
    QString m_academieId;
    std::optional<QString> m_vestigingId;
    std::optional<QDateTime> m_datum;
    std::optional<QDateTime> m_begintijd;
    std::optional<QDateTime> m_eindtijd;
    QString m_lokaal;
    QStringList m_gekozen;
    QString m_zoek;
    std::optional<QString> m_botsing;
    bool m_gemaakt = false;
    // The academy's enrolments the search finds, before the ticks narrow them, each with whether it is
    // a group subject; and whether there is any active pupil.
    struct Aanbod {
        Kandidaat kandidaat;
        bool groepsvak = false;
    };
    mutable std::optional<QList<Aanbod>> m_aanbod;
    mutable std::optional<bool> m_heeftLeerlingen;
};
