#pragma once

#include "Geluid/Opnemer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// A window's recording desk: its one recorder, and the recording that finished while no lesson
// sheet took it yet. The sheet shown next takes it over.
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
    const std::optional<Opname>& klaar() const { return m_klaar; }
    void zetKlaar(std::optional<Opname> opname);
    // The finished recording, which the desk then no longer holds; nothing when there is none.
    std::optional<Opname> neemKlaarOver();

signals:
    void klaarGewijzigd();

private:
    std::unique_ptr<Opnemer> m_opnemer;
    std::optional<Opname> m_klaar;
};
