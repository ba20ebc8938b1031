#pragma once

#include <QCborArray>
#include <QCborMap>
#include <QMap>
#include <QString>
#include <QStringList>

// The writing side of stored records: the shapes many records share, so each writer states only
// its keys.
namespace Documentschrijver {

// Each record's stored form, in list order.
template <class Lijst>
QCborArray lijst(const Lijst& records) {
    QCborArray uit;
    for (const auto& record : records)
        uit.append(record.naarDocument());
    return uit;
}

// A map from text keys to texts.
inline QCborMap tekstenkaart(const QMap<QString, QString>& kaart) {
    QCborMap uit;
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it)
        uit.insert(it.key(), it.value());
    return uit;
}

// A map from text keys to lists of texts.
inline QCborMap lijstenkaart(const QMap<QString, QStringList>& kaart) {
    QCborMap uit;
    for (auto it = kaart.constBegin(); it != kaart.constEnd(); ++it)
        uit.insert(it.key(), QCborArray::fromStringList(it.value()));
    return uit;
}

} // namespace Documentschrijver
