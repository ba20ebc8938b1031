#pragma once

#include "Tarsendo/Instellingen/AfzenderveldModel.h"

#include <QWidget>

class QLabel;
class QLineEdit;

// The card "Afzender van mails" of one academy: sender name and reply address, saved on Return and
// whenever the focus moves between, into or out of its fields.
class Afzenderveld : public QWidget {
    Q_OBJECT

public:
    Afzenderveld(Administratie& administratie, const Academie& academie, QWidget* ouder = nullptr);

    AfzenderveldModel& model() const { return *m_model; }
    void zetAcademie(const Academie& academie) { m_model->zetAcademie(academie); }
    QLineEdit* naamveld() const { return m_naam; }
    QLineEdit* adresveld() const { return m_adres; }
    QLabel* uitleg() const { return m_uitleg; }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    void toon();

    AfzenderveldModel* m_model;
    QLineEdit* m_naam;
    QLineEdit* m_adres;
    QLabel* m_symbool;
    QLabel* m_uitleg;
};
