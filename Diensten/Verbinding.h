#pragma once

#include <QObject>

// The connection monitor: whether the network is there, and whether pending writes are still being
// sent after it came back. Without a cloud there is nothing to wait for, so it starts online.
class Verbinding : public QObject {
    Q_OBJECT

public:
    enum class Stand { online, offline, bijwerken };
    Q_ENUM(Stand)

    explicit Verbinding(QObject* ouder = nullptr) : QObject(ouder) {}

    // The application's one monitor, made at first use and kept for the life of the process.
    static Verbinding& gedeeld();

    Stand stand() const { return m_stand; }
    // Observers hear of real changes only.
    void zetStand(Stand stand);

signals:
    void standGewijzigd(Verbinding::Stand stand);

private:
    Stand m_stand = Stand::online;
};
