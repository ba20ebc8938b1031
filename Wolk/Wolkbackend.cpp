/*
 * Default server reads for a backend that has none: each fails with nietGeimplementeerd.
 */
#include "Wolk/Wolkbackend.h"

#include "Wolk/Wolkfout.h"

using namespace Qt::StringLiterals;

namespace {
Wolkfout geenServer() {
    return Wolkfout::databank(Wolkfout::nietGeimplementeerd, u"Deze opslag heeft geen server."_s);
}
} // namespace

QCoro::Task<std::optional<QCborMap>> Wolkbackend::haalDocument(QString, QString) {
    throw geenServer();
    // Never reached, but co_return makes this a coroutine, so the error surfaces at co_await
    // instead of at the call.
    co_return std::nullopt;
}

QCoro::Task<QMap<QString, QCborMap>> Wolkbackend::haalZoekvraag(QString, QList<Zoekfilter>) {
    throw geenServer();
    co_return {};
}

QCoro::Task<qint64> Wolkbackend::haalTelling(QString, QList<Zoekfilter>) {
    throw geenServer();
    co_return 0;
}
