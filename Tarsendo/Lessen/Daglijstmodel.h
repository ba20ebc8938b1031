#pragma once

#include "Kern/Basis/Kalender.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmoment.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Leswijzigingverzoek.h"
#include "Kern/Lessen/Verplaatsverzoek.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;
class Klok;

// What the day list shows and offers for one day: its hours with their members, the empty day, the
// three context menus and the rows. Nothing is kept: every answer is read from the store when asked.
// The day is taken as the user picked it, in the user's calendar; the store is asked about the same
// calendar day in Brussels, where it keeps its lessons, so a late evening abroad is not the next day.
class Daglijstmodel {
public:
    // The frame's fields that the menus fill; each opens a sheet or a question. Their days and
    // moments are the start of the picked day in Brussels, the calendar the store reads them in.
    struct Acties {
        std::function<void(const Verwijdering&)> verwijdering;
        std::function<void(const QString& lesuurId)> bewerken;
        std::function<void(const Verplaatsverzoek&)> verplaatsen;
        std::function<void(const Leswijzigingverzoek&)> leswijziging;
        std::function<void(const QList<Lesmoment>&)> tochdoor;
    };

    struct Menuitem {
        QString titel;
        bool actief = true;
        bool scheiding = false;
        bool destructief = false;
        QList<Menuitem> submenu;
        std::function<void()> actie;

        static Menuitem scheidingslijn() {
            Menuitem item;
            item.scheiding = true;
            return item;
        }
    };

    // A pupil row or the group row of an hour.
    struct Rij {
        QString id; // the selection: the enrolment id, or "groep-" and the hour's id
        bool groep = false;
        std::optional<QString> leerlingId; // the pupil for the avatar, when the store has them
        QString naam;
        QString onderschrift;
        std::optional<QString> verjaardag; // the birthday mark's tooltip
        bool opname = false;
        std::optional<QString> afgelast;            // the reason of a lesson that did not take place
        std::optional<QList<Les::Verstuurd>> mails; // present once the lesson exists
        std::optional<QString> wachtreden = {};     // why its queued mails wait beyond the network

        bool operator==(const Rij&) const = default;
    };

    struct Sectie {
        Lesuur lesuur;
        QString begintijd;
        QString eindtijd;
        std::optional<QString> plaats;       // only where it differs from the hour before
        std::optional<QString> academiestip; // the academy id, with two or more academies
        std::optional<QString> lokaal;
        std::optional<QString> vak; // in lower case
        QString bezetting;
        bool vol = false;
        std::optional<QString> afgelast; // the cancelled mark's text, possibly empty
        bool losseLes = false;
        std::optional<QString> leeg; // the text in place of rows
        QList<Rij> rijen;
    };

    struct LegeDag {
        QString symbool;
        QStringList titels;
        std::optional<QString> uitleg;
        std::optional<QDateTime> naar; // the next day with hours, at the same time of day
        QString naarTekst;
    };

    Daglijstmodel(Administratie& administratie, QDateTime datum, Kalender kalender, const Klok& klok,
                  Acties acties = {});

    const QDateTime& datum() const { return m_datum; }
    const Kalender& kalender() const { return m_kalender; }
    void zetDatum(const QDateTime& datum) { m_datum = datum; }
    // The start of the shown day in Brussels: the day the store reads and writes.
    QDateTime opslagdag() const;

    QList<Lesuur> lesuren() const;
    QList<Sectie> secties() const;
    // Only for a day without hours.
    std::optional<LegeDag> legeDag() const;

    QList<Menuitem> dagmenu() const;
    QList<Menuitem> uurmenu(const QString& lesuurId) const;
    QList<Menuitem> leerlingmenu(const QString& inschrijvingId) const;

    Rij leerlingrij(const Inschrijving& inschrijving) const;
    Rij groepsrij(const Lesuur& lesuur) const;

    static inline const QString niemand = QStringLiteral("Nog niemand in dit uur.");

private:
    // The rows of the store's day `dag`, worked out once for all rows of a day.
    Rij leerlingrij(const Inschrijving& inschrijving, const QDateTime& dag) const;
    Rij groepsrij(const Lesuur& lesuur, const QDateTime& dag) const;
    Lesmoment moment(const QString& lesuurId, const std::optional<QString>& inschrijvingId = {}) const;
    QList<Menuitem> redenen(const QString& titel, bool leerlingZiek, bool actief,
                            std::function<void(Les::Afgelasting::Reden)> kies) const;
    void vraagTochdoor(const QList<Lesmoment>& momenten) const;

    Administratie& m_administratie;
    QDateTime m_datum;
    Kalender m_kalender;
    const Klok& m_klok;
    Acties m_acties;
};
