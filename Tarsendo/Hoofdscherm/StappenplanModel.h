#pragma once

#include "Kern/Hulp/Startstap.h"
#include "Tarsendo/Hoofdscherm/Startacties.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;
class Stappenplanvoorkeuren;
class Wekker;

// The step plan "Aan de slag" without its drawing: which step is open, the texts and buttons of each
// step, and running a button's action once the popover has closed. Done states are read live from the
// store every time, so a pupil added elsewhere shows at once.
class StappenplanModel : public QObject {
    Q_OBJECT

public:
    struct Knop {
        QString tekst;
        bool vol = false;      // filled
        QString tooltip;       // only the tick-off buttons have one
        bool eigenRij = false; // stands below the others, on its own
        bool afvinken = false; // ticks the step off instead of running an action
    };

    StappenplanModel(const Administratie& administratie, Startacties acties,
                     Stappenplanvoorkeuren& voorkeuren, Wekker& wekker, QObject* parent = nullptr);

    static QString titel(Startstap stap);
    // The explanation, with **bold** marks left in, as this computer sends.
    QStringList teksten(Startstap stap) const;
    static QList<Knop> knoppen(Startstap stap);

    // A new opening of the popover: nothing chosen, so the next step to do is open.
    void begin();

    bool klaar(Startstap stap) const;
    std::optional<Startstap> uitgeklapt() const;
    // A click on a step's row: the open row closes, another opens.
    void wissel(Startstap stap);
    // "Begrepen" / "Voltooid": the step counts as done and the next open step follows.
    void vinkAf(Startstap stap);
    // The button `index` of `stap`'s knoppen.
    void druk(Startstap stap, int index);

    // The academy the subjects step works with: the one chosen in the pill, else the first without
    // subjects, else the first; none without academies.
    std::optional<QString> academieVoorVakken() const;
    void kiesVakkenacademie(const QString& id);
    bool toontAcademiepil() const;
    // "Niet meer tonen" is offered once the pupils are placed in their lesson moments.
    bool toontNietMeerTonen() const;
    void verberg();

signals:
    // Close the popover.
    void sluit();
    void gewijzigd();

private:
    // Closes the popover and acts a quarter second later, the action worked out then; nothing once
    // this model is gone.
    void voerUit(std::function<std::function<void()>()> actie);
    std::function<std::function<void()>()> actieVoor(Startstap stap, int index) const;

    const Administratie& administratie_;
    Startacties acties_;
    Stappenplanvoorkeuren& voorkeuren_;
    Wekker& wekker_;
    std::optional<Startstap> gekozen_;
    bool dicht_ = false;
    std::optional<QString> vakkenacademie_;
};
