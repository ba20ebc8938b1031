#pragma once

#include "Tarsendo/Agenda/ActiviteitenweekModel.h"
#include "Tarsendo/Agenda/Kalenderacties.h"

#include <QWidget>

#include <functional>

class Kalenderkop;

// The week calendar: the header and seven day columns, Monday first, each with every activity of
// that day as a spacious chip; today's column tinted.
class Activiteitenweek : public QWidget {
    Q_OBJECT

public:
    static constexpr int kolomhoogte = 240;

    Activiteitenweek(QList<Activiteit> activiteiten, QDateTime anker, Kalenderacties acties,
                     std::function<void(const QDateTime&)> zetAnker, QWidget* ouder = nullptr);

    const ActiviteitenweekModel& model() const { return m_model; }
    Kalenderkop* kop() const { return m_kop; }
    // The column of a day, "dag:2026-09-07".
    QWidget* kolom(QDate dag) const;

private:
    ActiviteitenweekModel m_model;
    Kalenderkop* m_kop;
};
