#pragma once

#include "Kern/Administratie/Kortemelding.h"
#include "Kern/Basis/Wekker.h"

#include <QObject>

#include <optional>

// The one short notice of a teacher, shared by every main window. The store holds one of these and
// shows notices through it; the newest notice always wins.
class Kortemeldingen : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds levensduur{3};

    explicit Kortemeldingen(Wekker& wekker = Wekker::systeem(), QObject* ouder = nullptr)
        : QObject(ouder), m_wekker(wekker) {}

    const std::optional<Kortemelding>& korteMelding() const { return m_melding; }
    // Observers hear of real changes only.
    void zetKorteMelding(const std::optional<Kortemelding>& melding);

    // Replaces whatever notice is shown. A notice that is not busy clears itself after three seconds,
    // unless a newer one replaced it first; a busy one stays until it is replaced.
    void toonKorteMelding(const QString& tekst, bool bezig);

signals:
    void korteMeldingGewijzigd();

private:
    Wekker& m_wekker;
    std::optional<Kortemelding> m_melding;
};
