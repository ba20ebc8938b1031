#pragma once

#include <QCborValue>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The interface's preferences (window frames, column widths, dismissed hints, last choices) under
// dotted keys. Values keep their type: an integer comes back as an integer, never as a text.
class Voorkeuren : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Undefined when the key holds nothing.
    virtual QCborValue waarde(const QString& sleutel) const = 0;
    virtual QStringList sleutels() const = 0;

    // Writing an undefined value removes the key. Observers hear of real changes only.
    void zet(const QString& sleutel, const QCborValue& waarde);
    void verwijder(const QString& sleutel) { zet(sleutel, QCborValue()); }

    // Writes what is still pending to disk now, for a value that must outlive a crash (the lock's
    // count of wrong codes); otherwise that happens on its own shortly after every change.
    virtual void bewaarNu() {}

    bool bevat(const QString& sleutel) const { return !waarde(sleutel).isUndefined(); }
    // Each typed read gives nothing when the key is missing or holds another type.
    std::optional<qint64> geheel(const QString& sleutel) const;
    std::optional<double> getal(const QString& sleutel) const; // an integer counts as a number
    std::optional<bool> waarheid(const QString& sleutel) const;
    std::optional<QString> tekst(const QString& sleutel) const;

signals:
    void gewijzigd(const QString& sleutel);

protected:
    virtual void schrijf(const QString& sleutel, const QCborValue& waarde) = 0;
    virtual void wis(const QString& sleutel) = 0;
};
