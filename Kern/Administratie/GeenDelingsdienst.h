#pragma once

#include "Kern/Administratie/Delingsdienst.h"

// Sharing without an account: nothing is redeemed, mailed or fetched; each answer says so.
class GeenDelingsdienst : public Delingsdienst {
public:
    static inline const QString codeMelding = QStringLiteral("Een code inwisselen kan hier niet.");
    static inline const QString mailMelding = QStringLiteral("Mailen kan hier niet.");
    static inline const QString meeleesMelding = QStringLiteral("Meelezen kan hier niet.");

    QCoro::Task<QString> neemCodeOp(QString code) override;
    QCoro::Task<std::optional<QString>> mailCode(QString delingId, QString naar) override;
    QCoro::Task<QByteArray> haalGeleendePartituur(QString eigenaarId, QString opslagPad) override;
};
