#pragma once

#include "Kern/Basis/Weekdag.h"
#include "Tarsendo/Weekrooster/DagkolomModel.h"
#include "Tarsendo/Weekrooster/Roostermaten.h"

#include <QHash>
#include <QWidget>

#include <optional>

class Uurblok;
class Uurplaatsing;
class WeekroosterModel;

// One day of the week grid: the half-hour lines, a plus where a click makes a new hour, and the blocks
// of the day's hours at their times.
class Dagkolom : public QWidget {
    Q_OBJECT

public:
    Dagkolom(WeekroosterModel& scherm, Weekdag weekdag, Uurplaatsing& plaatsing, QWidget* ouder = nullptr);

    DagkolomModel& model() { return m_model; }
    // `breedte`: the whole points of the column, so the seven never need more than the room they share.
    void zetMaten(const Roostermaten& maten, int breedte);
    // Reads the day's hours again. A block stays the same widget while its hour stays in the day,
    // so the one under the pointer keeps its state.
    void werkBij();
    Uurblok* blok(const QString& lesuurId) const { return m_blokken.value(lesuurId); }
    // Where the slot that begins at minute m lies in the column.
    QRectF slotvak(qint64 beginMinuut) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    void zweefOver(std::optional<qint64> slot);
    void stapel();

    WeekroosterModel& m_scherm;
    DagkolomModel m_model;
    Uurplaatsing& m_plaatsing;
    Roostermaten m_maten;
    QHash<QString, Uurblok*> m_blokken;
    QStringList m_volgorde;        // later begins in front
    std::optional<qint64> m_onder; // the slot under the pointer
    std::optional<qint64> m_neer;  // the slot a press began on
};
