/*
 * Routes the defaults of the file store to what an implementation must supply: both drawing paths
 * grow from tekeningpad, the shorter uploads and laadOpOfWacht end in the four-argument laadOp,
 * and the download with its origin ends in haalOp. An exception from the transfer passes through
 * to the caller.
 */
#include "Kern/Administratie/Bestandsopslag.h"

using namespace Qt::StringLiterals;

QString Bestandsopslag::tekeningbeeldpad(const QString& a, const QString& b) const {
    return tekeningpad(a, b) + u".png"_s;
}

QString Bestandsopslag::tekeningJsonPad(const QString& a, const QString& b) const {
    return tekeningpad(a, b) + u".json"_s;
}

QString Bestandsopslag::partituurpad(const QString& werkId, const QString& bestandId) const {
    return partituurpad(werkId, bestandId, u"pdf"_s);
}

QCoro::Task<> Bestandsopslag::laadOp(QByteArray data, QString pad, QString inhoudstype) {
    // The callback handed on is empty, and calling an empty std::function throws, so a laadOp must
    // test it first.
    co_await laadOp(std::move(data), std::move(pad), std::move(inhoudstype), Voortgang());
}

QCoro::Task<> Bestandsopslag::laadPartituurOp(QByteArray data, QString pad) {
    co_await laadOp(std::move(data), std::move(pad), u"application/pdf"_s, Voortgang());
}

QCoro::Task<Bestandsopslag::Opgehaald> Bestandsopslag::haalOpMetHerkomst(QString pad) {
    QCoro::Task<QByteArray> halen = haalOp(std::move(pad));
    QByteArray data = co_await halen;
    co_return Opgehaald{std::move(data), true};
}

QCoro::Task<bool> Bestandsopslag::laadOpOfWacht(QByteArray data, QString pad, QString inhoudstype,
                                                Voortgang voortgang) {
    QCoro::Task<> opladen =
        laadOp(std::move(data), std::move(pad), std::move(inhoudstype), std::move(voortgang));
    co_await opladen;
    // Reached only after the upload finished.
    co_return false;
}
