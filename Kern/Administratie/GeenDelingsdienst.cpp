/*
 * Refuses all three sharing requests, two by exception and the mail by its answer.
 */
#include "Kern/Administratie/GeenDelingsdienst.h"

#include "Kern/Administratie/Delingsfout.h"

QCoro::Task<QString> GeenDelingsdienst::neemCodeOp(QString) {
    throw Delingsfout(codeMelding);
    // Never reached, but it makes this a coroutine, so the throw surfaces at co_await.
    co_return QString();
}

QCoro::Task<std::optional<QString>> GeenDelingsdienst::mailCode(QString, QString) {
    co_return mailMelding;
}

QCoro::Task<QByteArray> GeenDelingsdienst::haalGeleendePartituur(QString, QString) {
    throw Delingsfout(meeleesMelding);
    co_return QByteArray();
}
