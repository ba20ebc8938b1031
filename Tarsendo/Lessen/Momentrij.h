#pragma once

#include "Kern/Lessen/Lesmoment.h"

#include <QWidget>

class QCheckBox;

// One lesson moment in the list of a sheet that changes a day's lessons: its tick, the time span in
// figures of one width, who has the lesson, and "verplaatst" for a moved one, which cannot be ticked.
// A click anywhere on the row ticks, as on the checkbox's own text.
class Momentrij : public QWidget {
    Q_OBJECT

public:
    Momentrij(const Lesmoment& moment, const QString& tijd, const QString& mensen, bool gekozen,
              bool verplaatst = false, QWidget* ouder = nullptr);

    QCheckBox* vinkje() const { return m_vinkje; }

protected:
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;

private:
    QCheckBox* m_vinkje;
};
