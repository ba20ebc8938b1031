#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// Where secrets of a sign-in outlive the program: the system keyring, or a stand-in in tests.
class Sleutelbos {
public:
    virtual ~Sleutelbos() = default;
    // None when nothing is kept under `naam`; throws Wolkfout when the keyring cannot be reached.
    virtual QCoro::Task<std::optional<QByteArray>> lees(QString naam) = 0;
    virtual QCoro::Task<> bewaar(QString naam, QByteArray geheim) = 0;
    virtual QCoro::Task<> wis(QString naam) = 0;
};
