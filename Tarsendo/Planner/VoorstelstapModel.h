#pragma once

#include "Kern/Basis/Weekdag.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Planner/Graadkleur.h"
#include "Tarsendo/Planner/NaamregelModel.h"
#include "Tarsendo/Planner/NietgeplaatstvakModel.h"
#include "Tarsendo/Planner/UurkaartModel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Administratie;
class ToewijzingModel;

// The planner sheet's step "Verdelen": the toolbar that makes, updates, restarts and clears the
// planner's proposal, and the board drawn from it, one column of hour cards per weekday beside the
// unplaced box, the pupils without lesson moments and the legend. The proposal lives in the
// enrolments, the reasons and the result of the last run in the sheet's model; the step keeps nothing.
class VoorstelstapModel : public QObject {
    Q_OBJECT

public:
    // The first button of the toolbar; it runs `verdeel` without starting over.
    struct Knop {
        QString tekst;
        QString symbool;
        QString hulp;
        bool operator==(const Knop&) const = default;
    };

    // An item of the menu "Meer".
    struct Menuitem {
        enum class Actie { opnieuw, wis };
        QString tekst;
        Actie actie = Actie::opnieuw;
        bool destructief = false;
        bool aan = true;
        bool operator==(const Menuitem&) const = default;
    };

    // One weekday of the board with its hours by begin time.
    struct Kolom {
        Weekdag weekdag = Weekdag::maandag;
        QString naam; // "Maandag"
        QList<Lesuur> uren;
        bool operator==(const Kolom&) const = default;
    };

    // A line of the legend: a grade's dot, or a mark of the cards and rows.
    struct Legenderegel {
        std::optional<Graadkleur> kleur;
        std::optional<NaamregelModel::Teken> teken;
        QString tekst;
        bool operator==(const Legenderegel&) const = default;
    };

    static const QString herschiktitel;
    static const QString herschikhulp;
    static const QString meerknop;
    static const QString legendetitel;
    static const QString zonderKeuzesHulp;

    // `toewijzing` holds the academy, the option, the reasons and the result line; it outlives this.
    VoorstelstapModel(Administratie& administratie, ToewijzingModel& toewijzing, QObject* ouder = nullptr);

    // The toolbar.
    Knop verdeelknop() const;
    bool herschik() const;
    void zetHerschik(bool herschik);
    QList<Menuitem> meer() const;
    void kies(Menuitem::Actie actie);
    // A planner run, synchronous: pinned pupils stay unless `opnieuw`; the reasons and the result line
    // are replaced.
    void verdeel(bool opnieuw);
    // Removes every proposal of the academy, pinned ones too, and the reasons; the result line stays.
    void wisVerdeling();
    // "12 geplaatst · 7 op voorkeur · 2 niet geplaatst", from the store as it is now.
    QString uitslagtekst() const;

    // The board.
    QList<Kolom> kolommen() const;
    // The pupils of the planner list that stand in that hour, in list order.
    QList<Inschrijving> ledenVanUur(const QString& lesuurId) const;
    // The same for every hour at once, by hour id: the board reads the planner list once, not per card.
    QHash<QString, QList<Inschrijving>> ledenPerUur() const;
    UurkaartModel uurkaart(const Lesuur& uur) const;
    UurkaartModel uurkaart(const Lesuur& uur, const QList<Inschrijving>& leden) const;
    // Pupils with lesson moments that stand in none of the academy's hours, in list order.
    QList<Inschrijving> ongeplaatsten() const;
    NietgeplaatstvakModel nietgeplaatstvak() const;
    // Pupils without lesson moments, without an hour and not put in the unplaced box, in list order.
    QList<Inschrijving> zonderKeuzes() const;
    // "Zonder lesmomenten — 1"; none while the list is empty.
    std::optional<QString> zonderKeuzesTitel() const;
    // A row without hour, for the pupils without lesson moments.
    NaamregelModel naamregel(const Inschrijving& inschrijving) const;
    // A click on such a row opens the pupil's availability picker.
    void geefLesmomentenIn(const QString& inschrijvingId);
    QList<Legenderegel> legende() const;
    // Under the board only while the academy has no proposal.
    std::optional<QString> notitie() const;

signals:
    void gewijzigd();

private:
    Administratie& m_administratie;
    ToewijzingModel& m_toewijzing;
};
