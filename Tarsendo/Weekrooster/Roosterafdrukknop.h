#pragma once

#include <QWidget>

class WeekroosterModel;

// The print control of the week timetable's bottom bar.
class Roosterafdrukknop : public QWidget {
    Q_OBJECT

public:
    explicit Roosterafdrukknop(WeekroosterModel& scherm, QWidget* ouder = nullptr);
};
