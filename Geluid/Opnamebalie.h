#pragma once

#include "Geluid/Opnemer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// A window's recording desk: its one recorder, and the recordings its stop finished while no lesson
// sheet took them yet (the earlier first; a third stop replaces the later). The sheet shown next
// takes them over.
class Opnamebalie : public QObject {
    Q_OBJECT

public:
    struct Opname {
        QString id;
        QByteArray data;
        double duur = 0;

        bool operator==(const Opname&) const = default;
    };

    // Without a recorder the desk has one that records nothing.
    explicit Opnamebalie(std::unique_ptr<Opnemer> opnemer = nullptr, QObject* ouder = nullptr);
    ~Opnamebalie() override;

    Opnemer& opnemer() const { return *m_opnemer; }
    // The earliest recording that waits to be taken.
    const std::optional<Opname>& klaar() const { return m_klaar; }
    // Lets just this one wait; notifies also when it equals what waited.
    void zetKlaar(std::optional<Opname> opname);
    // Stops the recorder; what it recorded waits under a new id. Nothing recorded changes nothing.
    void stop();
    // The earliest finished recording, which the desk then no longer holds (the next one, if any,
    // takes its place); nothing when there is none.
    std::optional<Opname> neemKlaarOver();

signals:
    void klaarGewijzigd();

private:
    std::unique_ptr<Opnemer> m_opnemer;
    std::optional<Opname> m_klaar;
    std::optional<Opname> m_daarna;
};
