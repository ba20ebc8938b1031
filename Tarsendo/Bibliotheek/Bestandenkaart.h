#pragma once

#include "Tarsendo/Bibliotheek/Bestandenkaartmodel.h"

#include <QWidget>

class Pilknop;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QVBoxLayout;
class Verwijderingsvraag;

// The "Bestanden" card of the work editor: the upload panel, a row with a menu per file, the kind
// and "Bestand toevoegen…", and the whole card as a drop target for local files.
class Bestandenkaart : public QWidget {
    Q_OBJECT

public:
    explicit Bestandenkaart(Werkbladmodel& werkblad, QWidget* ouder = nullptr,
                            Bestandenkaartmodel::Lezer lezer = Bestandenkaartmodel::Lezer::schijf());

    Bestandenkaartmodel* model() const { return m_model; }
    Pilknop* voegToeKnop() const { return m_voegToe; }
    QComboBox* soortkeuze() const { return m_soort; }
    QWidget* paneel() const { return m_paneel; }
    QLabel* paneelregel() const { return m_paneelregel; }
    QLabel* teller() const { return m_teller; }
    QProgressBar* voortgang() const { return m_voortgang; }
    QLabel* leeg() const { return m_leeg; }
    Verwijderingsvraag* vraag() const { return m_vraag; }
    QWidget* sleepvlak() const { return m_sleepvlak; }
    // The menu of the file at that row, as the row's button opens it.
    QMenu* maakMenu(const Werk::Bestand& bestand);

protected:
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dragLeaveEvent(QDragLeaveEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwRijen();
    void kiesBestand();
    void vulMenu(QMenu* menu, const Werk::Bestand& bestand);
    void voerUit(Bestandenkaartmodel::Menupunt::Actie actie, const Werk::Bestand& bestand);

    Bestandenkaartmodel* m_model;
    QWidget* m_bezig = nullptr;
    QWidget* m_paneel = nullptr;
    QLabel* m_paneelregel = nullptr;
    QLabel* m_teller = nullptr;
    QProgressBar* m_voortgang = nullptr;
    QVBoxLayout* m_rijen = nullptr;
    QLabel* m_leeg = nullptr;
    QComboBox* m_soort = nullptr;
    Pilknop* m_voegToe = nullptr;
    Verwijderingsvraag* m_vraag = nullptr;
    QWidget* m_sleepvlak = nullptr;
    QString m_sleutel;
};
