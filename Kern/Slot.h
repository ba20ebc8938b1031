#pragma once

#include "Kern/Klok.h"

#include <QDateTime>
#include <QObject>

#include <optional>

// The app lock: closed at launch, closed again by sleep, a locked screen or a long time in the
// background, opened by the right unlock code or when nobody is signed in. Lives on the main thread.
class Slot : public QObject {
    Q_OBJECT
public:
    // Seconds in the background after which the lock closes on return.
    static constexpr double wachttijd = 300.0;

    explicit Slot(const Klok& klok = Klok::systeem(), QObject* ouder = nullptr);

    bool dicht() const { return m_dicht; }
    const std::optional<QDateTime>& naarAchtergrond() const { return m_naarAchtergrond; }

    void open() { zetDicht(false); }
    // The teacher signed out: nothing left to guard.
    void afgemeld() { zetDicht(false); }
    void sluit() { zetDicht(true); }
    void gaatNaarAchtergrond();
    // Closes when the application was in the background for `wachttijd` or longer.
    void komtTerug();

signals:
    void dichtGewijzigd(bool dicht);

private:
    void zetDicht(bool dicht);

    const Klok& m_klok;
    bool m_dicht = true;
    std::optional<QDateTime> m_naarAchtergrond;
};
