#pragma once

#include <QDialog>
#include <QStringList>

class Administratie;
class Pilknop;
class QLabel;
class QLineEdit;
class QMessageBox;
class QVBoxLayout;
class SjabloonbewarenModel;

// The sheet "Sjabloon bewaren" over a year plan: window-modal, it deletes itself once closed.
class Sjabloonbewaren : public QDialog {
    Q_OBJECT

public:
    Sjabloonbewaren(Administratie& administratie, const QString& planId, QWidget* ouder = nullptr);

    // Opens the sheet for the plan of the enrolment or group hour with that id and returns at once.
    static Sjabloonbewaren* open(Administratie& administratie, const QString& planId, QWidget* ouder);

    SjabloonbewarenModel& model() const { return *m_model; }
    QLineEdit* naamveld() const { return m_naam; }
    Pilknop* bewaarknop() const { return m_bewaar; }
    QLabel* uitleg() const { return m_uitleg; }
    QMessageBox* vraag() const { return m_vraag; }
    QMessageBox* meldingvenster() const { return m_meldingvenster; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwLijst();

    SjabloonbewarenModel* m_model;
    QLineEdit* m_naam;
    Pilknop* m_bewaar;
    QLabel* m_uitleg;
    QVBoxLayout* m_lijst;
    QStringList m_getoond;
    QMessageBox* m_vraag = nullptr;
    QMessageBox* m_meldingvenster = nullptr;
    bool m_gepland = false;
};
