#pragma once

#include "Tarsendo/Planner/UurkaartModel.h"

#include <QHash>
#include <QWidget>

#include <memory>

class Afkaplabel;
class Naamregel;
class QLabel;
class QVBoxLayout;
class Sleepvak;

// One lesson hour on the proposal board: its time, the count over its places coloured by the verdict,
// the octagon while the first grade is mixed, the place, and a name row per pupil. Pupils dragged from
// the board are dropped anywhere on it. It draws what its model says and is handed a new model
// whenever the board is built again; rows of pupils that stay are kept.
class Uurkaart : public QWidget {
    Q_OBJECT

public:
    explicit Uurkaart(UurkaartModel model, QWidget* ouder = nullptr);
    ~Uurkaart() override;

    const UurkaartModel& model() const { return *m_model; }
    void zetModel(UurkaartModel model);

    // What the drop target does with the dragged texts of this application.
    bool neem(const QStringList& teksten);
    Sleepvak* sleepvak() const { return m_sleepvak; }
    bool gemikt() const { return m_gemikt; }

    QLabel* tijd() const { return m_tijd; }
    QLabel* telling() const { return m_telling; }
    QLabel* gemengd() const { return m_gemengd; }
    QLabel* plaats() const;
    QLabel* leeg() const { return m_leeg; }
    // The rows of the members, in the order shown.
    QList<Naamregel*> regels() const;
    Naamregel* regel(const QString& inschrijvingId) const { return m_regelPerId.value(inschrijvingId); }

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    struct Beeld;

    void bouw();

    std::unique_ptr<UurkaartModel> m_model;
    std::unique_ptr<Beeld> m_beeld; // what the card shows now
    QLabel* m_tijd;
    QLabel* m_gemengd;
    QLabel* m_telling;
    Afkaplabel* m_plaats;
    QLabel* m_leeg;
    QVBoxLayout* m_regels;
    QHash<QString, Naamregel*> m_regelPerId;
    Sleepvak* m_sleepvak;
    bool m_gemikt = false;
};
