#pragma once

#include <QObject>

// What the system tells the application about the computer and its own activity: sleep, screen lock,
// going to the background and coming back. This base says nothing; tests emit the signals themselves.
class Systeemsignalen : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void slaaptIn();
    void schermenSlapen();
    void schermVergrendeld();
    void naarAchtergrond();
    void weerActief();
};
