#pragma once

#include "Tarsendo/Exporteren/LessamenvattingbladModel.h"

#include <QDialog>
#include <QPointer>

class Bladknop;
class Datumveld;
class Kiesveld;
class QFileDialog;
class QLabel;
class QMessageBox;
class QVBoxLayout;

// The sheet "Samenvatting" (640 wide): a pupil and a period, what was noted in their lessons, and
// "Exporteer als PDF…" (Return). Escape and the close cross close it; nothing of it is kept.
class Lessamenvattingblad : public QDialog {
    Q_OBJECT

public:
    Lessamenvattingblad(Administratie& administratie, std::optional<QString> leerlingId,
                        LessamenvattingbladModel::Opvrager opvrager = {}, QWidget* ouder = nullptr);

    LessamenvattingbladModel& model() const { return *m_model; }
    Kiesveld* leerling() const { return m_leerling; }
    Datumveld* van() const { return m_van; }
    Datumveld* tot() const { return m_tot; }
    Bladknop* exporteerknop() const { return m_exporteer; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void werkBij();

    LessamenvattingbladModel* m_model;
    Kiesveld* m_leerling = nullptr;
    Datumveld* m_van = nullptr;
    Datumveld* m_tot = nullptr;
    QLabel* m_zin = nullptr;
    QLabel* m_onvolledig = nullptr;
    QWidget* m_wacht = nullptr;
    QVBoxLayout* m_plaats = nullptr;
    QWidget* m_inhoud = nullptr;
    std::optional<Lessamenvatting> m_inhoudVan;
    Bladknop* m_exporteer = nullptr;
    QPointer<QFileDialog> m_bewaarpaneel;
    QPointer<QMessageBox> m_melding;
};
