#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class Administratie;

// The sheet in which one lesson hour of the week timetable is shown and edited.
class Lesuurblad : public QDialog {
    Q_OBJECT

public:
    Lesuurblad(Administratie& administratie, QString lesuurId, std::function<void()> sluit,
               QWidget* ouder = nullptr);
};
