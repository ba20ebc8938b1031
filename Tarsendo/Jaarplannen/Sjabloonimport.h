#pragma once

#include <QDialog>

class Administratie;
class Draaiwiel;
class QMessageBox;
class QVBoxLayout;
class SjabloonimportModel;

// The sheet "Sjabloon importeren" over a year plan: window-modal, it deletes itself once closed.
class Sjabloonimport : public QDialog {
    Q_OBJECT

public:
    Sjabloonimport(Administratie& administratie, const QString& planId, QWidget* ouder = nullptr);

    // Opens the sheet for the plan of the enrolment or group hour with that id and returns at once.
    static Sjabloonimport* open(Administratie& administratie, const QString& planId, QWidget* ouder);

    SjabloonimportModel& model() const { return *m_model; }
    QMessageBox* vraag() const { return m_vraag; }
    QMessageBox* meldingvenster() const { return m_meldingvenster; }

private:
    void werkBij();
    void bouwBlokken();

    SjabloonimportModel* m_model;
    QVBoxLayout* m_blokken;
    Draaiwiel* m_draaiwiel;
    QMessageBox* m_vraag = nullptr;
    QMessageBox* m_meldingvenster = nullptr;
    bool m_gepland = false;
};
