#pragma once

#include "Kern/Bibliotheek/Bibliotheekinstellingen.h"
#include "Tarsendo/Bibliotheek/Werkbladmodel.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSize>

#include <optional>

class Bladknop;
class Formregel;
class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class Menuknop;
class Pilknop;
class Voorkeuren;

// The work editor sheet: draws its `Werkbladmodel` (fields and grades, the list and file cards,
// the parts with their grades), the step arrows over the header and "Annuleer"/"Bewaar" at the foot.
// Only "Bewaar" and a step write; any other way of closing drops the edits.
class Werkblad : public QDialog {
    Q_OBJECT

public:
    Werkblad(Administratie& administratie, Werk werk, Werkbladmodel::Buur buur, Werkbladmodel::Ga ga,
             Voorkeuren* voorkeuren, QWidget* ouder = nullptr);

    Werkbladmodel* model() const { return m_model; }

    // The size the sheet takes when first shown, from the room its window leaves.
    static QSize maat(std::optional<int> breedte, std::optional<int> hoogte);
    // The list editor of one managed list, window-modal over `ouder`.
    static QDialog* openLijstbeheer(Administratie& administratie, Bibliotheekinstellingen::Lijst lijst,
                                    QWidget* ouder);

    // A file of the work shown in the score viewer, or shared by link; the files card calls these.
    void bekijk(const Werk::Bestand& bestand);
    void deel(const Werk::Bestand& bestand);

    QLabel* koptitel() const { return m_koptitel; }
    QAbstractButton* vorigePijl() const { return m_vorige; }
    QAbstractButton* volgendePijl() const { return m_volgende; }
    Bladknop* bewaarknop() const { return m_bewaar; }
    QLabel* waarschuwing() const { return m_waarschuwing; }
    QMessageBox* vraag() const { return m_vraag; }
    QMessageBox* alert() const { return m_alert; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    bool eventFilter(QObject* ding, QEvent* gebeurtenis) override;

private:
    QWidget* kop();
    QWidget* werkkaart();
    QWidget* delenkaart();
    QWidget* voet();
    void werkBij();
    void bouwGraadrij();
    void bouwDelen();
    void vraagWeg();
    void bewaarEnSluit();

    Werkbladmodel* m_model;
    bool m_gemeten = false;
    QLabel* m_koptitel = nullptr;
    QAbstractButton* m_vorige = nullptr;
    QAbstractButton* m_volgende = nullptr;
    Formregel* m_titelregel = nullptr;
    Formregel* m_componistregel = nullptr;
    QLineEdit* m_titel = nullptr;
    QLineEdit* m_componist = nullptr;
    QLineEdit* m_arrangeur = nullptr;
    QHBoxLayout* m_graadrij = nullptr;
    QString m_graadsleutel;
    Formregel* m_kastregel = nullptr;
    QHBoxLayout* m_kastrij = nullptr;
    QLineEdit* m_nummer = nullptr;
    QLabel* m_teltDoor = nullptr;
    Menuknop* m_categorie = nullptr;
    QCheckBox* m_favoriet = nullptr;
    QCheckBox* m_prive = nullptr;
    QLabel* m_waarschuwing = nullptr;
    QWidget* m_waarschuwingsregel = nullptr;
    QVBoxLayout* m_delen = nullptr;
    QString m_delensleutel;
    QList<QLineEdit*> m_deelvelden;
    QLineEdit* m_nieuwDeel = nullptr;
    Pilknop* m_voegToe = nullptr;
    QWidget* m_nieuwDeelLijn = nullptr;
    Bladknop* m_bewaar = nullptr;
    QPointer<QMessageBox> m_vraag;
    QPointer<QMessageBox> m_alert;
};
