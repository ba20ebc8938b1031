#pragma once

#include "Tarsendo/Bijlagen/LesbijlagenModel.h"
#include "Tarsendo/Lessen/Lesbladkaart.h"
#include "Tarsendo/Materiaal/Materiaalstappen.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class Administratie;
class Bijlagevoorbeeld;
class Lesbladstaat;
class Pilknop;
class Voorkeuren;

// The drawings and files of a lesson as a card on the lesson sheet: the first five rows and the rest
// on request, the buttons to draw, add files and take own material, the card as a drop target for
// files, and the sheets and questions the rows ask for.
class Lesbijlagen : public Lesbladkaart {
    Q_OBJECT

public:
    // `staat` holds the lesson the attachments belong to.
    Lesbijlagen(Administratie& administratie, Lesbladstaat& staat, Voorkeuren& voorkeuren,
                QWidget* ouder = nullptr);
    // With the player and the file access a test gives.
    Lesbijlagen(Administratie& administratie, Lesbladstaat& staat, Voorkeuren& voorkeuren, Speler* speler,
                LesbijlagenModel::Bestanden bestanden, QWidget* ouder = nullptr);

    LesbijlagenModel* model() const { return m_model; }
    // Its busy flag and notice.
    Materiaalstappen* stappen() const { return m_stappen; }

    // Keeps a drawing or file of the lesson in the own material through `kopie`, and tells where
    // the copy went in an alert.
    QCoro::Task<> bewaarInEigenMateriaal(Materiaalstappen::Kopie kopie);

    Pilknop* tekenknop() const { return m_teken; }
    Pilknop* voegToeKnop() const { return m_voegToe; }
    Pilknop* materiaalknop() const { return m_materiaal; }
    QFileDialog* bestandskiezer() const { return m_kiezer; }
    QDialog* tekenblad() const { return m_tekenblad; }
    QDialog* vergrootblad() const { return m_vergroot; }
    // The question for a drawing's name.
    QDialog* tekeningnaamvraag() const { return m_tekeningnaam; }
    QMessageBox* meldingvenster() const { return m_meldingvenster; }
    QDialog* materiaalkiezer() const { return m_materiaalkiezer; }

protected:
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dragLeaveEvent(QDragLeaveEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;

private:
    QWidget* maakRechts();
    void werkBij();
    void bouwRijen();
    void toonKiezer();
    void toonMateriaalkiezer();
    void toonTekenblad();
    void toonVergroot();
    void toonNaamvraag();
    void toonTekeningnaam();
    void toonMelding();

    Administratie& m_administratie;
    Materiaalstappen* m_stappen;
    LesbijlagenModel* m_model;
    Pilknop* m_teken = nullptr;
    Pilknop* m_voegToe = nullptr;
    Pilknop* m_materiaal = nullptr;
    QPointer<QFileDialog> m_kiezer;
    QPointer<QDialog> m_materiaalkiezer;
    QPointer<QDialog> m_tekenblad;
    QPointer<QDialog> m_vergroot;
    QPointer<QDialog> m_tekeningnaam;
    QPointer<QMessageBox> m_meldingvenster;
    QPointer<Bijlagevoorbeeld> m_voorbeeld;
    QPointer<QMessageBox> m_stapmelding;
};
