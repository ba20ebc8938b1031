#pragma once

#include "Tarsendo/Planner/NaamregelModel.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

class Afkaplabel;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class Sleepvlak;

// One pupil on a single line of the proposal board: grade dot, name, study year and subject, and the
// marks of why the pupil stands there; the lock is a button that releases the pin. It draws what its
// model says and is handed a new model whenever the board is built again.
class Naamregel : public QWidget {
    Q_OBJECT

public:
    // What the whole row does under the pointer: on a card it drags its pupil; among the pupils
    // without lesson moments it is a button; in the unplaced box the entry around it drags.
    enum class Greep { sleep, knop, geen };

    // The filled circle of 7 points in a grade's colour; the legend shows the same.
    class Stip : public QWidget {
    public:
        explicit Stip(Graadkleur graad, QWidget* ouder = nullptr);
        void zet(Graadkleur graad);

    protected:
        void paintEvent(QPaintEvent*) override;

    private:
        Graadkleur m_graad;
    };

    // `klik` is the button's action with `Greep::knop`.
    Naamregel(NaamregelModel model, Greep greep, std::function<void()> klik = {}, QWidget* ouder = nullptr);
    ~Naamregel() override;

    // The colour of a mark in the current appearance.
    static QColor kleur(NaamregelModel::Teken::Kleur kleur);
    // A mark at the row's small symbol size, with its tooltip.
    static QLabel* tekenlabel(const NaamregelModel::Teken& teken);

    const NaamregelModel& model() const { return *m_model; }
    // Draws the row anew only when what it shows changed.
    void zetModel(NaamregelModel model);
    // Hides the row and deletes it once no drag runs from it any more.
    void laatGaan();

    QLabel* naam() const;
    QLabel* detail() const { return m_detail; }
    QLabel* keuzeteken() const { return m_keuze; }
    // The pin, or the lock's button; none without a placement mark.
    QWidget* plaatsteken() const { return m_plaats; }
    QAbstractButton* slot() const;
    // The drag of the row's pupil with `Greep::sleep`; none otherwise.
    Sleepvlak* sleepvlak() const { return m_sleepvlak; }

private:
    class Slot;
    struct Beeld;

    void bouw();

    std::unique_ptr<NaamregelModel> m_model;
    std::unique_ptr<Beeld> m_beeld; // what the row shows now
    QHBoxLayout* m_rij;
    Stip* m_stip;
    Afkaplabel* m_naam;
    QLabel* m_detail;
    QLabel* m_keuze = nullptr;
    QWidget* m_plaats = nullptr;
    Sleepvlak* m_sleepvlak = nullptr;
};
