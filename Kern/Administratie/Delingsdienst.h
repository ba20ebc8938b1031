#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// Sharing the library with colleagues by one-time code. A failure that is thrown is a Delingsfout.
class Delingsdienst {
public:
    virtual ~Delingsdienst() = default;

    // Redeems a share code; the owner's name. Throws Delingsfout.
    virtual QCoro::Task<QString> neemCodeOp(QString code) = 0;
    // Nothing when the mail went out, else the reason; never throws.
    virtual QCoro::Task<std::optional<QString>> mailCode(QString delingId, QString naar) = 0;
    // The bytes of a file in a colleague's storage. Throws Delingsfout.
    virtual QCoro::Task<QByteArray> haalGeleendePartituur(QString eigenaarId, QString opslagPad) = 0;
};
