#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>

#include "Tarsendo/Bibliotheek/Werkkiezer.h"

class Administratie;
class Bladknop;
class Bladkop;
class PartiturenlezenModel;
class QCheckBox;
class QLabel;
class QProgressBar;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// "Bestanden inlezen": many score and recording files into the library at once. The teacher drops or
// chooses files and folders, checks the work proposed for each file in five tabs, and uploads them.
class Partiturenlezenblad : public QDialog {
    Q_OBJECT

public:
    Partiturenlezenblad(Administratie& administratie, QWidget* ouder = nullptr);
    // A model made by the caller (tests hand in one with their own file reader).
    Partiturenlezenblad(PartiturenlezenModel* model, QWidget* ouder = nullptr);

    PartiturenlezenModel& model() const { return *m_model; }
    QWidget* sleepveld() const { return m_sleepveld; }
    QList<QWidget*> vakknoppen() const { return m_vakken; }
    Bladknop* laadknop() const { return m_laad; }
    QFileDialog* bestandskiezer() const { return m_kiezer; }
    QMessageBox* alert() const { return m_alert; }
    Werkkiezer* werkkiezer() const { return m_werkkiezer; }

    // The file dialog over the sheet: files and folders together.
    void kiesBestanden();

    void reject() override;

private:
    void bouw();
    QWidget* maakBron();
    QWidget* maakVoorbeeld();
    QWidget* maakBezig();
    QWidget* maakGedaan();
    void werkBij();
    void toonRegels();
    void toonBezig();
    void toonGedaan();
    void toonAlert();
    void toonWerkkiezer();

    PartiturenlezenModel* m_model;
    Bladkop* m_kop = nullptr;
    QStackedWidget* m_stappen = nullptr;
    QWidget* m_leest = nullptr;
    QWidget* m_sleepveld = nullptr;
    QList<QWidget*> m_vakken;
    QWidget* m_schakelaarvlak = nullptr;
    QCheckBox* m_schakelaar = nullptr;
    QStackedWidget* m_lijstvlak = nullptr;
    QVBoxLayout* m_rijen = nullptr;
    QProgressBar* m_balk = nullptr;
    QLabel* m_telling = nullptr;
    QWidget* m_huidig = nullptr;
    QLabel* m_huidigNaam = nullptr;
    QLabel* m_percentage = nullptr;
    QLabel* m_uitkomst = nullptr;
    QLabel* m_bijgemaakt = nullptr;
    QLabel* m_wacht = nullptr;
    QWidget* m_mislukt = nullptr;
    QVBoxLayout* m_misluktRegels = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_terug = nullptr;
    Bladknop* m_kies = nullptr;
    Bladknop* m_laad = nullptr;
    Bladknop* m_bezig = nullptr;
    Bladknop* m_klaar = nullptr;
    QPointer<QFileDialog> m_kiezer;
    QPointer<QMessageBox> m_alert;
    QPointer<Werkkiezer> m_werkkiezer;
    QList<QString> m_getoondeIds;
    int m_getoondeMislukt = -1;
};
