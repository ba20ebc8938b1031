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
    void gaatWeg();
    // Closes when the application was in the background for `wachttijd` or longer, then forgets when.
    void komtTerug();

    // The wish, ticked on the sign-in screen, to ask the code on this computer after signing in.
    static QString naAanmeldenSleutel();
    // Wrong codes in a row per account on this computer; `telPoging` returns the count with this one.
    static int telPoging(Voorkeuren& voorkeuren, const QString& uid);
    static void wisPogingen(Voorkeuren& voorkeuren, const QString& uid);

signals:
    void dichtGewijzigd(bool dicht);

private:
    void zetDicht(bool dicht);

    const Klok& m_klok;
    bool m_dicht = true;
    std::optional<QDateTime> m_naarAchtergrond;
};
