#pragma once

#include "Tarsendo/Agenda/ActiviteitenmaandModel.h"
#include "Tarsendo/Agenda/Kalenderacties.h"

#include <QWidget>

#include <functional>

class Ballon;
class Kalenderkop;

// The month calendar: the header, the weekday row and a row of seven day cells for every week that
// overlaps the month. A cell shows three compact chips at most and "+n" for the rest, which opens
// a popover with all of that day.
class Activiteitenmaand : public QWidget {
    Q_OBJECT

public:
    static constexpr int celhoogte = 104;
    static constexpr int allesbreedte = 240;

    Activiteitenmaand(QList<Activiteit> activiteiten, QDateTime anker, Kalenderacties acties,
                      std::function<void(const QDateTime&)> zetAnker, QWidget* ouder = nullptr);

    const ActiviteitenmaandModel& model() const { return m_model; }
    Kalenderkop* kop() const { return m_kop; }
    // The cell of a day ("dag:2026-09-07"), its chips and its "+n" button are found by name.
    QWidget* cel(QDate dag) const;
    // Opens the popover with every activity of the day; nothing when the day has no "+n".
    Ballon* toonAlles(QDate dag);

private:
    ActiviteitenmaandModel m_model;
    Kalenderacties m_acties;
    Kalenderkop* m_kop;
};
