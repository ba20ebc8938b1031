#pragma once

#include "Wolk/Sleutelbos.h"

// The desktop's keyring (Secret Service or KWallet), one entry per name under `dienst`.
class Systeemsleutelbos : public Sleutelbos {
public:
    explicit Systeemsleutelbos(QString dienst);

    QCoro::Task<std::optional<QByteArray>> lees(QString naam) override;
    QCoro::Task<> bewaar(QString naam, QByteArray geheim) override;
    QCoro::Task<> wis(QString naam) override;

private:
    QString m_dienst;
};
