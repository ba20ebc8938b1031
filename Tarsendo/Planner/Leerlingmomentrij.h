#pragma once

#include "Tarsendo/Planner/LeerlingmomentrijModel.h"

#include <QColor>
#include <QWidget>

#include <memory>

class Pilknop;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class Sleepvak;

// One pupil in the planner's list of who can when: grade dot, name, study year and subject, the
// current hour, the state of the request to the family and "Wijzig…", and under it the chosen moments
// as block badges (click: preferred or not; right click: "Weghalen"). Hours dragged from the palette
// are dropped anywhere on it. It draws what its model says and is handed a new model whenever the
// list is built again.
class Leerlingmomentrij : public QWidget {
    Q_OBJECT

public:
    explicit Leerlingmomentrij(LeerlingmomentrijModel model, QWidget* ouder = nullptr);
    ~Leerlingmomentrij() override;

    // The colour of a grade's dot in the current appearance.
    static QColor kleur(Graadkleur graad);

    const LeerlingmomentrijModel& model() const { return *m_model; }
    // Draws the row anew only when what it shows changed.
    void zetModel(LeerlingmomentrijModel model);

    // What the drop target does with the dragged texts of this application.
    bool neem(const QStringList& teksten);
    Sleepvak* sleepvak() const { return m_sleepvak; }
    bool gemikt() const { return m_gemikt; }

    QLabel* naam() const { return m_naam; }
    QLabel* detail() const { return m_detail; }
    QLabel* lesuur() const { return m_lesuur; }
    QWidget* status() const { return m_status; }
    Pilknop* wijzigknop() const { return m_wijzig; }
    QWidget* badges() const { return m_badges; }

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    class Stip;
    struct Beeld;

    void bouw();
    void bouwStatus();
    void bouwBadges();

    std::unique_ptr<LeerlingmomentrijModel> m_model;
    std::unique_ptr<Beeld> m_beeld; // what the row shows now
    Stip* m_stip;
    QLabel* m_naam;
    QLabel* m_detail;
    QLabel* m_lesuur;
    QHBoxLayout* m_kop;
    QWidget* m_status = nullptr;
    Pilknop* m_wijzig;
    QVBoxLayout* m_lagen;
    QWidget* m_badges = nullptr;
    Sleepvak* m_sleepvak;
    bool m_gemikt = false;
};
