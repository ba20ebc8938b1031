#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Agenda/ActiviteitkaartModel.h"

#include <QPointer>
#include <QString>

#include <optional>

class Administratie;

// The balloon of an appointment from a followed calendar. It keeps no copy: every question looks the
// activity up in the store again, so a change shows at once and a removed one leaves it empty.
class AfspraakballonModel {
public:
    struct Knop {
        QString tekst;
        QString symbool;
        bool operator==(const Knop&) const = default;
    };

    AfspraakballonModel(Administratie& administratie, QString id, std::optional<QString> agendanaam,
                        Kalender gebruiker = Kalender::vanHetSysteem());

    Administratie* administratie() const;
    const QString& id() const { return m_id; }
    const std::optional<QString>& agendanaam() const { return m_agendanaam; }
    std::optional<Activiteit> activiteit() const;
    std::optional<qint64> tint() const;

    QString titel() const;
    // "In de agenda: …" when the teacher gave it a name of her own.
    std::optional<QString> agendatitel() const;
    QString datumtekst() const;
    // The card's orange mark of one gone from its calendar, and with it the red "Verwijder".
    std::optional<ActiviteitkaartModel::Pil> verdwenen() const;
    bool toontLesvrij() const;
    bool toontHerinnering() const;
    // "Verberg" or "Toon weer"; none for a lesson-free one.
    std::optional<Knop> verbergknop() const;
    void wisselVerborgen() const;
    void zetLesvrij(bool lesvrij) const;

private:
    QPointer<Administratie> m_administratie;
    QString m_id;
    std::optional<QString> m_agendanaam;
    Kalender m_gebruiker;
};
