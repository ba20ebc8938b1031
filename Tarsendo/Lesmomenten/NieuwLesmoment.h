/*
 * Declares the dialog that shows and edits one NieuwLesmomentModel. The values live in the model,
 * and the accessors hand out the widgets themselves, so the sheet can be driven and read from
 * outside.
 */
#pragma once

#include "Tarsendo/Lesmomenten/NieuwLesmomentModel.h"

#include <QDialog>

#include <functional>

class Bladknop;
class Kiesveld;
class Optioneeldatumveld;
class QLabel;
class QLineEdit;
class QPushButton;

// The sheet "Nieuw lesmoment" (440 wide): one weekly lesson moment. Return is "Maak aan", Escape
// "Annuleer". Without `naarAcademies` the hint has no button to the academy settings.
class NieuwLesmoment : public QDialog {
    Q_OBJECT

public:
    NieuwLesmoment(Administratie& administratie, NieuwLesmomentModel::Klaar klaar,
                   std::function<void()> naarAcademies, QWidget* ouder = nullptr);

    // The reference is valid only as long as the sheet, which owns the model as its child.
    NieuwLesmomentModel& model() const { return *m_model; }
    Kiesveld* academie() const { return m_academie; }
    Kiesveld* vestiging() const { return m_vestiging; }
    Kiesveld* dag() const { return m_dag; }
    Kiesveld* vak() const { return m_vak; }
    Optioneeldatumveld* begin() const { return m_begin; }
    Optioneeldatumveld* einde() const { return m_einde; }
    QLineEdit* lokaal() const { return m_lokaal; }
    QLabel* botsing() const { return m_botsing; }
    // Null when the sheet was made without `naarAcademies`.
    QPushButton* naarAcademiesknop() const { return m_naarAcademies; }
    Bladknop* maakknop() const { return m_maak; }
    Bladknop* annuleerknop() const { return m_annuleer; }

private:
    QWidget* formulier(const std::function<void()>& naarAcademies);
    // Copies the model's state into the widgets; runs once at construction and after each
    // gewijzigd.
    void werkBij();
    void maak();

    NieuwLesmomentModel* m_model;
    Kiesveld* m_academie = nullptr;
    Kiesveld* m_vestiging = nullptr;
    Kiesveld* m_dag = nullptr;
    Kiesveld* m_vak = nullptr;
    Optioneeldatumveld* m_begin = nullptr;
    Optioneeldatumveld* m_einde = nullptr;
    QLineEdit* m_lokaal = nullptr;
    QPushButton* m_naarAcademies = nullptr;
    // Holds the icon and the text of m_botsing together, so hiding this one widget removes both.
    QWidget* m_botsingrij = nullptr;
    QLabel* m_botsing = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_maak = nullptr;
};
