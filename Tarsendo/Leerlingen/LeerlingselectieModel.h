#pragma once

#include "Kern/Leerlingen/Leerling.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;
class HoofdSchermModel;
class Leerlingacties;

// The panel in the detail column while two or more pupils are chosen: how many, what can be done
// with them all, and who they are. The selection is the main window's; an action only sets the
// pending action of the panel's `Leerlingacties`, except restoring, which acts at once. Every id of
// the selection goes to an action, also one the store no longer knows.
class LeerlingselectieModel : public QObject {
    Q_OBJECT

public:
    struct Knop {
        QString naam; // stable, for finding the button
        QString titel;
        bool rood = false; // destructive
        std::function<void()> actie;
    };
    struct Groep {
        QString label;
        QList<Knop> knoppen;
    };
    struct Rij {
        QString id;
        QString titel;
        QString ondertitel;
        bool gearchiveerd = false;
        bool eerste = false;
        bool operator==(const Rij&) const = default;
    };

    static inline const QString hint = QStringLiteral(
        "Met Ctrl-klik voeg je er een toe of haal je er een weg; met Shift-klik alles ertussen.");

    // `acties` is the panel's own; its `klaar` should call `leegSelectie` and its `melding`
    // `zetMelding`.
    LeerlingselectieModel(HoofdSchermModel& hoofdscherm, Leerlingacties& acties, QObject* ouder = nullptr);

    // The ids of the selection, in the set's own order: what every action gets.
    QStringList ids() const;
    // The chosen pupils the store knows, by name.
    QList<Leerling> leerlingen() const;
    QString aantaltekst() const;
    // Whether the selection is not empty and every id is an archived pupil of the store.
    bool allesGearchiveerd() const;

    QList<Groep> groepen() const;
    QList<Rij> rijen() const;
    const std::optional<QString>& melding() const { return m_melding; }

    // Runs the button of that name as it is now.
    void druk(const QString& naam);
    void uitSelectie(const QString& id);
    void leegSelectie();
    // Replaces the notice; the panel never clears it.
    void zetMelding(const QString& tekst);

signals:
    void gewijzigd();

private:
    Administratie& administratie() const;

    QPointer<HoofdSchermModel> m_hoofdscherm;
    QPointer<Leerlingacties> m_acties;
    std::optional<QString> m_melding;
};
