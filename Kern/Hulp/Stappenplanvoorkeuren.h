#pragma once

#include "Kern/Hulp/Startstap.h"

#include <QObject>
#include <QSet>
#include <QString>

class Administratie;
class Voorkeuren;

// What one teacher chose about the step plan "Aan de slag", under keys that end in their account id, so
// that every teacher on this computer has a plan of their own. Every window holds one; all follow the
// preferences' change signal, so a choice made in one window shows in all.
class Stappenplanvoorkeuren : public QObject {
    Q_OBJECT

public:
    // An empty id (no teacher) leaves the keys ending in the dot; an id that is not one plain segment
    // reads as the defaults and writes nothing.
    Stappenplanvoorkeuren(Voorkeuren& voorkeuren, const QString& accountId, QObject* parent = nullptr);

    static QString verborgenSleutel(const QString& accountId);
    static QString terugSleutel(const QString& accountId);
    static QString getoondSleutel(const QString& accountId);
    static QString begrepenSleutel(const QString& accountId);

    // The stored text of the steps ticked off by hand: split on ",", unknown and empty pieces dropped.
    static QSet<Startstap> leesBegrepen(const QString& tekst);
    // Sorted by raw value, joined by "," without spaces.
    static QString begrepenTekst(const QSet<Startstap>& begrepen);

    bool verborgen() const;
    bool terug() const;
    bool alGetoond() const;
    QSet<Startstap> begrepen() const;

    void begrijp(Startstap stap);
    // "Niet meer tonen": hidden, and no longer brought back.
    void verberg();
    // "Stappenplan opnieuw tonen": leaves what was shown and ticked alone.
    void toonOpnieuw();

    // Not hidden, the store loaded with an academy, and brought back or a step left to do.
    bool zichtbaar(const Administratie& administratie) const;
    // The same for the store's teacher, read straight from the preferences.
    static bool zichtbaar(const Administratie& administratie, Voorkeuren& voorkeuren);

    // Called when the card comes on screen: whether the plan opens by itself. It does the first time,
    // and every time while no step is done; the answer true marks the plan as shown.
    bool opentVanzelf(const Administratie& administratie);

signals:
    void gewijzigd();

private:
    bool waarheid(const QString& sleutel) const;
    void zet(const QString& sleutel, bool waarde);

    Voorkeuren& voorkeuren_;
    bool bruikbaar_;
    QString verborgenSleutel_, terugSleutel_, getoondSleutel_, begrepenSleutel_;
};
