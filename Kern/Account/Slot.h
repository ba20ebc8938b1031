#pragma once

#include "Kern/Basis/Klok.h"

#include <QDateTime>
#include <QObject>

#include <optional>

class Voorkeuren;

// The app lock: closed at launch, closed again by sleep, a locked screen or a long time in the
// background, opened by the right unlock code or when nobody is signed in. Lives on the main thread.
class Slot : public QObject {
    Q_OBJECT
public:
    // Seconds in the background after which the lock closes on return.
    static constexpr double wachttijd = 300.0;
    // The wrong codes in a row after which the lock screen signs out.
    static constexpr int pogingen = 5;

    explicit Slot(const Klok& klok = Klok::systeem(), QObject* ouder = nullptr);

    bool dicht() const { return m_dicht; }
    const std::optional<QDateTime>& naarAchtergrond() const { return m_naarAchtergrond; }

    void vergrendel() { zetDicht(true); }
    void ontgrendel() { zetDicht(false); }
    // Notes the moment; a second call before `komtTerug` overwrites it.
    void gaatWeg();
    // Closes when the application was in the background for `wachttijd` or longer, then forgets when.
    // The time away is measured on the clock's `verstreken`, so setting the wall clock back while
    // away does not keep the lock open, and a computer's sleep counts as time away.
    void komtTerug();

    // The wish, ticked on the sign-in screen, to ask the code on this computer after signing in.
    static QString naAanmeldenSleutel();
    // Wrong codes in a row per account on this computer, under "slot.pogingen." + id; `telPoging`
    // returns the count with this one, already written to disk. An id that is no plain segment (with "/" or
    // "\") would make a group of the key: it is stored under no key and counts as the last attempt.
    static int telPoging(Voorkeuren& voorkeuren, const QString& uid);
    static void wisPogingen(Voorkeuren& voorkeuren, const QString& uid);

signals:
    void dichtGewijzigd(bool dicht);
    void naarAchtergrondGewijzigd();

private:
    void zetDicht(bool dicht);
    void zetNaarAchtergrond(std::optional<QDateTime> moment, qint64 verstreken);

    const Klok& m_klok;
    bool m_dicht = true;
    std::optional<QDateTime> m_naarAchtergrond;
    qint64 m_wegOp = 0; // `verstreken` at the moment noted
};
