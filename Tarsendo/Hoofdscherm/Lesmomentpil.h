#pragma once

#include "Tarsendo/Hoofdscherm/Zijbalkkeuze.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

// The two-segment pill over the foot of the lesson moments that switches between their list and
// the week timetable. It reads the window's area and writes the chosen view back into it.
class Lesmomentpil : public QWidget {
    Q_OBJECT

public:
    Lesmomentpil(std::function<std::optional<Zijbalkkeuze>()> keuze,
                 std::function<void(Zijbalkkeuze)> zetKeuze, QWidget* ouder = nullptr);

    // Shows the view that is chosen now.
    void vernieuw();
    // Only the symbols, the titles in the tooltips: for a column short of room.
    void zetKort(bool kort);
    bool kort() const;
    // Its size with or without the titles, whatever it shows now.
    QSize maatIn(bool kort) const;

    QAbstractButton* lijstweergave() const { return m_lijst; }
    QAbstractButton* weekweergave() const { return m_week; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<std::optional<Zijbalkkeuze>()> m_keuze;
    std::function<void(Zijbalkkeuze)> m_zetKeuze;
    QAbstractButton* m_lijst;
    QAbstractButton* m_week;
};
