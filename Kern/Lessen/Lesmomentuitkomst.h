#pragma once

#include <QString>

#include <variant>

// The answer of a bulk change of lesson moments: how many changed, or the conflict that stopped it.
class Lesmomentuitkomst {
public:
    static Lesmomentuitkomst gewijzigd(qint64 aantal) { return Lesmomentuitkomst(aantal); }
    static Lesmomentuitkomst botsing(QString melding) { return Lesmomentuitkomst(std::move(melding)); }

    bool isGewijzigd() const { return std::holds_alternative<qint64>(m_uitkomst); }
    // The number of lesson moments changed; 0 for a conflict.
    qint64 aantal() const { return isGewijzigd() ? std::get<qint64>(m_uitkomst) : 0; }
    // The Dutch text of the conflict; empty when the change went through.
    QString melding() const { return isGewijzigd() ? QString() : std::get<QString>(m_uitkomst); }

    bool operator==(const Lesmomentuitkomst&) const = default;

private:
    explicit Lesmomentuitkomst(std::variant<qint64, QString> uitkomst) : m_uitkomst(std::move(uitkomst)) {}
    std::variant<qint64, QString> m_uitkomst;
};
