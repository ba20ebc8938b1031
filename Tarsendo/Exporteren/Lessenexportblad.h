/*
 * Declares the dialog around a LessenexportbladModel: the choices, the count and the finished file
 * live in that model, while the dialog keeps pointers to the widgets and hands some of them out
 * through getters.
 */
#pragma once

#include "Tarsendo/Exporteren/LessenexportbladModel.h"

#include <QDialog>
#include <QPointer>

class Bladknop;
class Datumveld;
class Formregel;
class Kiesveld;
class QFileDialog;
class QLabel;
class QMessageBox;

// The sheet "Lessen exporteren" (460 wide): which lessons go into the CSV file, "Annuleer" and
// "Exporteer…" (Return).
class Lessenexportblad : public QDialog {
    Q_OBJECT

public:
    Lessenexportblad(Administratie& administratie, LessenexportbladModel::Haler haler = {},
                     QWidget* ouder = nullptr);

    LessenexportbladModel& model() const { return *m_model; }
    Kiesveld* jaar() const { return m_jaar; }
    Datumveld* van() const { return m_van; }
    Datumveld* tot() const { return m_tot; }
    Kiesveld* academie() const { return m_academie; }
    Bladknop* exporteerknop() const { return m_exporteer; }
    QLabel* telzin() const { return m_zin; }

    void reject() override;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void werkBij();

    // Without an initializer here, unlike the widget pointers: model() dereferences it, so the
    // constructor must set it before that getter is called.
    LessenexportbladModel* m_model;
    Kiesveld* m_jaar = nullptr;
    Datumveld* m_van = nullptr;
    Datumveld* m_tot = nullptr;
    Formregel* m_vanregel = nullptr;
    Formregel* m_totregel = nullptr;
    Kiesveld* m_academie = nullptr;
    QLabel* m_zin = nullptr;
    Bladknop* m_exporteer = nullptr;
    QWidget* m_wacht = nullptr;
    // A QPointer turns null by itself once its dialog is destroyed, so neither of these two can
    // dangle.
    QPointer<QFileDialog> m_bewaarpaneel;
    QPointer<QMessageBox> m_melding;
};
