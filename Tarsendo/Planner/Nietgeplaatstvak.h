#pragma once

#include "Tarsendo/Planner/NietgeplaatstvakModel.h"

#include <QHash>
#include <QWidget>

#include <memory>

class Naamregel;
class QLabel;
class QVBoxLayout;
class Sleepvak;
class Sleepvlak;
class Veldlabel;

// The box beside the proposal board with the pupils the proposal leaves without an hour: "Niet
// geplaatst — N", or "Niemand.", and each pupil's row with the planner's reason under it. Each entry
// drags its pupil; a pupil dropped on the box is pinned as not placed. It draws what its model says
// and is handed a new model whenever the board is built again; entries of pupils that stay are kept.
class Nietgeplaatstvak : public QWidget {
    Q_OBJECT

public:
    explicit Nietgeplaatstvak(NietgeplaatstvakModel model, QWidget* ouder = nullptr);
    ~Nietgeplaatstvak() override;

    const NietgeplaatstvakModel& model() const { return *m_model; }
    void zetModel(NietgeplaatstvakModel model);

    // What the drop target does with the dragged texts of this application.
    bool neem(const QStringList& teksten);
    Sleepvak* sleepvak() const { return m_sleepvak; }
    bool gemikt() const { return m_gemikt; }

    Veldlabel* titel() const { return m_titel; }
    QLabel* leeg() const { return m_leeg; }
    // The rows of the listed pupils, in the order shown.
    QList<Naamregel*> regels() const;
    Naamregel* regel(const QString& inschrijvingId) const;
    // The reason under a pupil's row; none without one.
    QLabel* reden(const QString& inschrijvingId) const;
    // The drag of a pupil's entry, row and reason together.
    Sleepvlak* sleepvlak(const QString& inschrijvingId) const;

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    // A listed pupil: the row, with the reason under it, dragged as a whole.
    struct Plek {
        QWidget* vak = nullptr;
        Naamregel* regel = nullptr;
        QLabel* reden = nullptr;
        Sleepvlak* greep = nullptr;
    };

    void bouw();
    Plek maakPlek(const NietgeplaatstvakModel::Regel& regel);

    std::unique_ptr<NietgeplaatstvakModel> m_model;
    Veldlabel* m_titel;
    QLabel* m_leeg;
    QVBoxLayout* m_plekken;
    QList<QString> m_volgorde;
    QHash<QString, Plek> m_plekPerId;
    Sleepvak* m_sleepvak;
    bool m_gemikt = false;
};
