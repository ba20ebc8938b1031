#pragma once

#include "Tarsendo/Instellingen/NieuweVestigingModel.h"

#include <QDialog>

#include <functional>

class Bladknop;
class QLineEdit;

// The sheet "Nieuwe vestiging" (400 wide): asks the name of a new branch and hands it to `maak`.
class NieuweVestiging : public QDialog {
    Q_OBJECT

public:
    explicit NieuweVestiging(NieuweVestigingModel::Maak maak, QWidget* ouder = nullptr);

    // Opens the sheet over `ouder`, window-modal, and deletes it once closed. `gesloten` runs when it
    // has closed in any way, after `maak` when a branch was made: the moment to open its record.
    static NieuweVestiging* toon(QWidget* ouder, NieuweVestigingModel::Maak maak,
                                 std::function<void()> gesloten = {});

    const NieuweVestigingModel& model() const { return m_model; }
    QLineEdit* naamveld() const { return m_naam; }
    Bladknop* maakknop() const { return m_maakknop; }
    Bladknop* annuleerknop() const { return m_annuleer; }

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void maak();

    NieuweVestigingModel m_model;
    QLineEdit* m_naam;
    Bladknop* m_maakknop;
    Bladknop* m_annuleer;
};
