#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Basis/Kalender.h"

#include <QList>
#include <QString>

#include <optional>

class Administratie;

// What one card of the activities list shows and offers, decided from the activity as the screen
// handed it and from the store: the date tile, the lines, the state pills, the buttons and menu by
// family (an appointment of a followed calendar, or an own activity) and the double click.
class ActiviteitkaartModel {
public:
    enum class Actie {
        wijzig,
        verwijder,
        wisselHerinnering,
        wisselVerborgen,
        hernoem,
        herinnering,
        wisselLesvrij
    };
    enum class Pilkleur { secundair, accent, oranje };

    struct Pil {
        QString tekst;
        Pilkleur kleur;
        QString hulp;
        bool operator==(const Pil&) const = default;
    };
    struct Knop {
        Actie actie;
        QString tekst;
        QString symbool;
        bool gevuld = false;
        bool rood = false;
        bool sterkeRand = false;
        QString hulp;
        bool operator==(const Knop&) const = default;
    };
    // A menu entry; a divider has no text.
    struct Menupunt {
        std::optional<Actie> actie;
        QString tekst;
        bool operator==(const Menupunt&) const = default;
    };
    struct Agendaregel {
        std::optional<qint64> tint;
        QString tekst;
        bool inAccent = false;
    };

    // `agendanaam` is present exactly for an appointment of a followed calendar.
    ActiviteitkaartModel(const Administratie& administratie, Activiteit activiteit, QString onderschrift,
                         bool oplichten, std::optional<QString> agendanaam,
                         Kalender gebruiker = Kalender::vanHetSysteem());

    const Activiteit& activiteit() const { return m_activiteit; }
    const QString& onderschrift() const { return m_onderschrift; }
    bool oplichten() const { return m_oplichten; }
    bool uitAgenda() const { return m_agendanaam.has_value(); }
    bool voorbij() const { return m_voorbij; }
    double dekking() const { return m_activiteit.verborgen ? 0.55 : 1.0; }
    double tegeldekking() const { return m_voorbij ? 0.5 : 1.0; }

    QString dagtekst() const;
    QString weekdagtekst() const;
    QString symbool() const;
    QString symboolhulp() const;
    QString titel() const { return m_activiteit.weergavetitel(); }
    QString titelhulp() const;
    std::optional<Agendaregel> agendaregel() const;
    QList<Pil> pillen() const;
    QList<Knop> knoppen() const;
    QList<Menupunt> menu() const;
    Actie dubbelklik() const { return uitAgenda() ? Actie::hernoem : Actie::wijzig; }
    Knop herinneringknop() const;
    QString lesvrijhulp() const;
    // The orange mark of an activity gone from its calendar, shared with the calendar's chip and balloon;
    // the sentence that it stays lesson-free only for a lesson-free one.
    static std::optional<Pil> verdwenenpil(const Activiteit& activiteit);

private:
    const Administratie& m_administratie;
    Activiteit m_activiteit;
    QString m_onderschrift;
    bool m_oplichten;
    std::optional<QString> m_agendanaam;
    Kalender m_gebruiker;
    bool m_voorbij;
};
