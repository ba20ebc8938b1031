#pragma once

#include "Tarsendo/Exporteren/LeerlingenexportModel.h"

#include <QDialog>
#include <QPointer>

class Bladknop;
class Kiesveld;
class QFileDialog;
class QLabel;
class QMessageBox;

// The sheet "Leerlingen exporteren" (460 wide): an academy and which of its pupils go into the CSV file,
// "Annuleer" and "Exporteer…" (Return).
class Leerlingenexport : public QDialog {
    Q_OBJECT

public:
    Leerlingenexport(Administratie& administratie, LeerlingenexportModel::Archiefhaler archiefhaler = {},
                     QWidget* ouder = nullptr);

    LeerlingenexportModel& model() const { return *m_model; }
    Bladknop* exporteerknop() const { return m_exporteer; }
    QLabel* telzin() const { return m_zin; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void werkBij();

    LeerlingenexportModel* m_model;
    Kiesveld* m_academie = nullptr;
    Kiesveld* m_selectie = nullptr;
    QLabel* m_zin = nullptr;
    Bladknop* m_exporteer = nullptr;
    QPointer<QFileDialog> m_bewaarpaneel;
    QPointer<QMessageBox> m_melding;
};
