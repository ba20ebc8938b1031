#pragma once

#include <QPointer>
#include <QWidget>

class Balkknop;
class Kiesveld;
class Pilknop;
class QFileDialog;
class QFrame;
class QLabel;
class RoosterafdrukModel;
class WeekroosterModel;

// "Rooster als PDF" in the week timetable's bottom bar: a small panel above the button picks the
// academy and branch, "Maak PDF" renders that timetable and asks where to save it.
class Roosterafdrukknop : public QWidget {
    Q_OBJECT

public:
    explicit Roosterafdrukknop(WeekroosterModel& scherm, QWidget* ouder = nullptr);

    RoosterafdrukModel& model() const { return *m_model; }
    Balkknop* knop() const { return m_knop; }
    // The choice panel; hidden while the choice is closed.
    QFrame* paneel() const { return m_paneel; }
    Kiesveld* academieveld() const { return m_academie; }
    Kiesveld* vestigingveld() const { return m_vestiging; }
    QLabel* tellinglabel() const { return m_telling; }
    Pilknop* maakknop() const { return m_maak; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    QFrame* maakPaneel();
    void toon();
    void maak();

    RoosterafdrukModel* m_model;
    Balkknop* m_knop;
    QFrame* m_paneel = nullptr;
    Kiesveld* m_academie = nullptr;
    Kiesveld* m_vestiging = nullptr;
    QLabel* m_telling = nullptr;
    Pilknop* m_maak = nullptr;
    QPointer<QFileDialog> m_bewaarpaneel;
};
