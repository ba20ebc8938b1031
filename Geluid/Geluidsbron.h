#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// Where a recorder's sound comes from: mono float samples at 44,100 Hz, as they are captured.
class Geluidsbron : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether there is anything to capture from.
    virtual bool beschikbaar() const { return true; }
    // Starts capturing; the reason when it could not.
    virtual std::optional<QString> begin() = 0;
    virtual void stop() = 0;

signals:
    void stalen(const QList<float>& stalen);
    // Capturing broke off after it began.
    void afgebroken(const QString& reden);
};
