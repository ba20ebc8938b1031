#pragma once

#include "Tarsendo/Importeren/WerkeninlezenModel.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class Administratie;
class Bladknop;
class Blokkaart;
class Pilknop;
class QCheckBox;
class QFileDialog;
class QLabel;
class QMessageBox;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class Kaartsectie;
class Sleepveld;
class Teltegel;

// "Bibliotheek importeren": a list of works from a file or pasted text, its columns assigned to the
// works columns, the preview, the run and what it did. Draws `WerkeninlezenModel` and forwards what the
// teacher does.
class Werkeninlezen : public QDialog {
    Q_OBJECT

public:
    explicit Werkeninlezen(Administratie& administratie, QWidget* ouder = nullptr);

    WerkeninlezenModel& model() const { return *m_model; }
    QPlainTextEdit* editor() const { return m_editor; }
    Sleepveld* sleepveld() const { return m_sleepveld; }
    QCheckBox* kopregelvak() const { return m_kopregel; }
    // The menu of each works column, in the columns' order.
    const QList<QToolButton*>& kolommenus() const { return m_menus; }
    QMessageBox* alert() const { return m_alert; }
    // The preview's tiles, in the sections' order.
    const QList<Teltegel*>& tegels() const { return m_tegels; }
    QCheckBox* zonderIdVak() const { return m_zonderId; }
    Bladknop* inleesknop() const { return m_inlezen; }

    // The file dialog over the sheet.
    void kiesBestand();
    // Writes the document the model offers; a failure shows its reason in the alert.
    void bewaarNaar(const QString& pad);

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;

private:
    void bouw();
    QWidget* maakBron();
    QWidget* maakKolommen();
    QWidget* maakVoorbeeld();
    QWidget* maakGedaan();
    void werkBij();
    void werkKolommenBij();
    void werkVoorbeeldBij();
    void werkGedaanBij();
    void werkTekstBij();
    void toonAlert();
    void vraagWaarBewaren();

    WerkeninlezenModel* m_model;
    QStackedWidget* m_stappen = nullptr;
    Sleepveld* m_sleepveld = nullptr;
    Pilknop* m_exporteer = nullptr;
    QToolButton* m_veldenknop = nullptr;
    QWidget* m_velden = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QLabel* m_telling = nullptr;
    QLabel* m_bestandsregel = nullptr;
    QCheckBox* m_kopregel = nullptr;
    QLabel* m_gevonden = nullptr;
    QList<QLabel*> m_namen;
    QList<QToolButton*> m_menus;
    Blokkaart* m_meldingkaart = nullptr;
    QVBoxLayout* m_meldingen = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_terug = nullptr;
    Bladknop* m_toewijzen = nullptr;
    Bladknop* m_naarVoorbeeld = nullptr;
    Bladknop* m_inlezen = nullptr;
    Bladknop* m_klaar = nullptr;
    QWidget* m_leeg = nullptr;
    QWidget* m_overzicht = nullptr;
    QList<Teltegel*> m_tegels;
    QWidget* m_idkaart = nullptr;
    QCheckBox* m_zonderId = nullptr;
    QWidget* m_namenkaart = nullptr;
    QVBoxLayout* m_naamregels = nullptr;
    QWidget* m_nietsTeDoen = nullptr;
    QVBoxLayout* m_sectieplek = nullptr;
    Kaartsectie* m_sectiekaart = nullptr;
    // What the cards that are rebuilt show now.
    std::optional<WerkeninlezenModel::Sectiekaart> m_getoondeSectie;
    std::optional<WerkeninlezenModel::Sectie> m_getoondeSectienaam;
    QList<WerkeninlezenModel::Naamregel> m_getoondeNamen;
    QVBoxLayout* m_gedaanplek = nullptr;
    QPointer<QFileDialog> m_kiezer;
    QPointer<QFileDialog> m_bewaarvraag;
    QPointer<QMessageBox> m_alert;
};
