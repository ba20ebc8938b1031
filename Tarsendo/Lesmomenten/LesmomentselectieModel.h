#pragma once

#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;
class HoofdSchermModel;

// The panel in the detail column while two or more lesson moments are chosen: how many, the hint,
// editing or deleting them all, and one row per moment that can leave the selection. Only the weekly
// hours of the year in view are listed, and only those are edited or deleted: an id the teacher
// cannot see (a one-off lesson, an hour gone or of another year) is never changed unseen.
class LesmomentselectieModel : public QObject {
    Q_OBJECT

public:
    struct Rij {
        QString id;
        QString titel;  // "Dinsdag 14:00–14:50"
        QString detail; // branch · room · subject or "Individueel" · occupancy " leerlingen"
        bool operator==(const Rij&) const = default;
    };

    static inline const QString hint = QStringLiteral(
        "Met Ctrl-klik voeg je er een toe of haal je er een weg; met Shift-klik alles ertussen.");

    explicit LesmomentselectieModel(HoofdSchermModel& hoofd, QObject* ouder = nullptr);

    Administratie& administratie() const;
    // The weekly hours of the year in view that are selected, in the store's weekly order.
    QList<Lesuur> geselecteerdeUren() const;
    // Their ids: what editing and deleting act on.
    QStringList ids() const;
    QString titel() const;
    QList<Rij> rijen() const;
    QString detailregel(const Lesuur& uur) const;
    // Nothing listed, nothing to edit or delete.
    bool kanHandelen() const { return !ids().isEmpty(); }

    const std::optional<QString>& melding() const { return m_melding; }
    // The notice after a bulk edit that changed `aantal` moments.
    void bijgewerkt(qint64 aantal);
    static QString meldingtekst(qint64 aantal);

    void uitSelectie(const QString& id);
    // The deletion question for the listed moments; once confirmed the selection is emptied.
    Verwijdering verwijdering();

signals:
    void gewijzigd();

private:
    QPointer<HoofdSchermModel> m_hoofd;
    std::optional<QString> m_melding;
};
