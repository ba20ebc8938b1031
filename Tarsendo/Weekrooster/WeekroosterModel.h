#pragma once

#include "Kern/Academies/Vestigingsregel.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Weekdag.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;
class Klok;

// The week timetable's state and what it shows: the filters of the grid, where and of which kind a
// clicked hour is made, the hour being edited, the pending deletion and the notice. All of it lives
// only while the screen is on view; the hours themselves are always read from the store.
class WeekroosterModel : public QObject {
    Q_OBJECT

public:
    // `kalender` is the user's calendar, in which today's weekday is read.
    explicit WeekroosterModel(Administratie& administratie, const Klok& klok, Kalender kalender,
                              QObject* ouder = nullptr);
    explicit WeekroosterModel(Administratie& administratie, QObject* ouder = nullptr);

    Administratie& administratie() const { return m_administratie; }

    // When the screen comes on view: keeps a place that still exists, else takes the first.
    void verschijnt();

    const std::optional<QString>& nieuwePlaats() const { return m_nieuwePlaats; }
    // A kind that the new place's academy does not teach goes back to an individual lesson.
    void zetNieuwePlaats(const std::optional<QString>& vestigingId);
    const QString& nieuwVak() const { return m_nieuwVak; }
    void zetNieuwVak(const QString& vak);
    const std::optional<QString>& filter() const { return m_filter; }
    // Clears the branch filter, so no branch of another academy hides hours.
    void zetFilter(const std::optional<QString>& academieId);
    const std::optional<QString>& vestigingfilter() const { return m_vestigingfilter; }
    void zetVestigingfilter(const std::optional<QString>& vestigingId);
    const std::optional<Verwijdering>& verwijdering() const { return m_verwijdering; }
    void zetVerwijdering(std::optional<Verwijdering> verwijdering);
    const std::optional<QString>& melding() const { return m_melding; }
    void zetMelding(const std::optional<QString>& melding);
    const std::optional<QString>& bewerken() const { return m_bewerken; }
    void zetBewerken(const std::optional<QString>& lesuurId);

    // Every branch of every academy, academies in the store's order.
    QList<Vestigingsregel> plaatsen() const;
    std::optional<Vestigingsregel> gekozenPlaats() const;
    QStringList groepsvakken() const;

    bool toontVestigingpil() const;
    // "Alle" first, then the filtered academy's branches by name.
    QList<Keuze> vestigingkeuzes() const;
    bool toontPlaatspil() const;
    QList<Keuze> plaatskeuzes() const;
    bool toontSoortpil() const;
    // "Individuele les" first, then the group subjects of the chosen place.
    QList<Keuze> soortkeuzes() const;
    bool toontScheiding() const { return toontPlaatspil() || toontSoortpil(); }
    // Without an academy the grid gives way to the empty-state text.
    bool heeftAcademies() const;

    // Whether the hour stands in the column of that day with the filters as they are.
    bool toont(const Lesuur& lesuur, Weekdag dag) const;
    // The shown hours of the day, by begin; equal begins keep the store's order.
    QList<Lesuur> urenVanDag(Weekdag dag) const;
    qint64 aantalUren() const;
    // "1 lesuur", else "{n} lesuren" (also for 0).
    QString telling() const;
    // The day header's count, "—" for a day without hours.
    QString dagtelling(Weekdag dag) const;
    Weekdag vandaag() const;
    // The day header's name: "Maandag" … "Zondag".
    static QString dagnaam(Weekdag dag);
    // The time column: "07:00" … "22:00", one per hour of the grid.
    static QStringList uurtijden();

    static inline const QString leegTekst = QStringLiteral("Maak eerst een academie aan.");
    static inline const QString vestigingTitel = QStringLiteral("Vestiging");
    static inline const QString alleTekst = QStringLiteral("Alle");
    static inline const QString plaatsTitel = QStringLiteral("Nieuw uur in");
    static inline const QString soortTitel = QStringLiteral("Soort vak");
    static inline const QString individueelTekst = QStringLiteral("Individuele les");
    static inline const QString soortHulp =
        QStringLiteral("Wat een nieuw uur wordt: een individuele les of de groepsles van een groepsvak");

signals:
    void gewijzigd();

private:
    Administratie& m_administratie;
    const Klok& m_klok;
    Kalender m_kalender;
    std::optional<QString> m_nieuwePlaats;
    QString m_nieuwVak;
    std::optional<QString> m_filter;
    std::optional<QString> m_vestigingfilter;
    std::optional<Verwijdering> m_verwijdering;
    std::optional<QString> m_melding;
    std::optional<QString> m_bewerken;
};
