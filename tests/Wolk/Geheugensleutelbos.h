#pragma once

#include "Wolk/Sleutelbos.h"

#include <QHash>

#include <memory>

// A keyring in memory whose entries outlive the client that wrote them, as a restart would find them.
class Geheugensleutelbos : public Sleutelbos {
public:
    using Inhoud = QHash<QString, QByteArray>;

    explicit Geheugensleutelbos(std::shared_ptr<Inhoud> inhoud) : m_inhoud(std::move(inhoud)) {}

    QCoro::Task<std::optional<QByteArray>> lees(QString naam) override {
        std::optional<QByteArray> uit;
        if (m_inhoud->contains(naam)) {
            uit = m_inhoud->value(naam);
        }
        co_return uit;
    }
    QCoro::Task<> bewaar(QString naam, QByteArray geheim) override {
        m_inhoud->insert(naam, geheim);
        co_return;
    }
    QCoro::Task<> wis(QString naam) override {
        m_inhoud->remove(naam);
        co_return;
    }

private:
    std::shared_ptr<Inhoud> m_inhoud;
};
