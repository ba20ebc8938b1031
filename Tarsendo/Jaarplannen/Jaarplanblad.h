#pragma once

#include "Tarsendo/Jaarplannen/JaarplanbladModel.h"
#include "Tarsendo/Jaarplannen/Jaarplanbladbasis.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

class Jaarplanbladkop;
class Jaarplankiezer;
class JaarplankopModel;
class Jaarplanrepertoire;

// The sheet of one year plan: the header row with the plan picker, the tabs (items, repertoire,
// attachments, note) beside the curriculum goals column, and the footer. A host makes a new sheet
// for another owner, and the old one finishes its item and stores its note as it goes.
class Jaarplanblad : public Jaarplanbladbasis {
    Q_OBJECT

public:
    // Takes the model over.
    explicit Jaarplanblad(JaarplanbladModel* model, QWidget* ouder = nullptr);

    JaarplanbladModel& model() const { return *m_model; }
    Jaarplanbladkop* kop() const { return m_kop; }
    // The plan picker; none on a sheet without a choice action.
    Jaarplankiezer* kiezer() const { return m_kiezer; }
    JaarplankopModel& kopmodel() const { return *m_kopmodel; }
    Jaarplanrepertoire* repertoire() const { return m_repertoire; }
    // The question whether to take last year's plan over, while it is asked.
    QMessageBox* overnamevraag() const { return m_overnamevraag; }
    QDialog* sjabloonblad() const { return m_sjabloonblad; }

private:
    QWidget* bouwKop();
    void werkEigenBij() override;
    void toonEigenPresentaties() override;

    JaarplanbladModel* m_model;
    JaarplankopModel* m_kopmodel = nullptr;
    Jaarplanbladkop* m_kop = nullptr;
    Jaarplankiezer* m_kiezer = nullptr;
    // The store changed since the picker's entries were made.
    bool m_keuzesOud = false;
    Jaarplanrepertoire* m_repertoire = nullptr;
    QPointer<QMessageBox> m_overnamevraag;
    QPointer<QDialog> m_sjabloonblad;
};
