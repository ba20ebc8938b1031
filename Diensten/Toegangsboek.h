#pragma once

#include "Kern/Account/Leerkracht.h"
#include "Kern/Account/Omgeving.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// Reads and writes the teacher's account document leerkrachten/{uid}.
class Toegangsboek {
public:
    // An empty element: the server reports that the document no longer exists.
    using Volger = std::function<void(const std::optional<Leerkracht>&)>;

    // Following stops when this handle is released.
    class Volging {
    public:
        virtual ~Volging() = default;
    };

    virtual ~Toegangsboek() = default;

    // The record with this sign-in applied; does not wait for the write to be confirmed.
    virtual QCoro::Task<Leerkracht> meldAan(QString uid, QString email, QString naam) = 0;
    virtual QCoro::Task<> bewaarNaam(QString naam, QString uid) = 0;
    virtual QCoro::Task<> bewaarOntgrendelcode(QString digest, QString uid) = 0;
    virtual QCoro::Task<> bewaarSlot(bool aan, Omgeving op, QString uid) = 0;
    // Returns only once the database has confirmed the write.
    virtual QCoro::Task<> bewaarAanvaarding(QString versie, QString uid) = 0;
    virtual QCoro::Task<> verwijderEigenAccount() = 0;
    // Called on the main thread with every new state of the document, until the handle goes.
    virtual std::unique_ptr<Volging> volg(const QString& uid, Volger volger) = 0;
};
