#pragma once

#include "Diensten/Serverfunctie.h"
#include "Kern/Administratie/Delingsdienst.h"

#include <QJsonObject>

#include <functional>

// Sharing with a cloud account: the three cloud functions of sharing, each one POST as the signed-in
// teacher with two minutes to answer and no second try.
class Wolkdelingsdienst : public Delingsdienst {
public:
    static constexpr int tijdslimietMs = 120'000;
    static inline const QString eenCollega = QStringLiteral("een collega");

    // Empty: the application's cloud functions.
    explicit Wolkdelingsdienst(std::function<Serverfunctie()> functies = {});

    QCoro::Task<QString> neemCodeOp(QString code) override;
    QCoro::Task<std::optional<QString>> mailCode(QString delingId, QString naar) override;
    QCoro::Task<QByteArray> haalGeleendePartituur(QString eigenaarId, QString opslagPad) override;

    // The owner's name in a redeem reply, or "een collega".
    static QString eigenaarUit(const QByteArray& antwoord);

private:
    // The reply's bytes, or the failure's text.
    QCoro::Task<std::pair<QByteArray, std::optional<QString>>> roepAan(QString naam, QJsonObject inhoud);

    std::function<Serverfunctie()> m_functies;
};
