#pragma once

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
class Sleepveld;
class WerkeninlezenModel;

// "Bibliotheek importeren": a list of works from a file or pasted text, its columns assigned to the
// works columns, then the preview. Draws `WerkeninlezenModel` and forwards what the teacher does.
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

    // The file dialog over the sheet.
    void kiesBestand();
    // Writes the document the model offers; a failure shows its reason in the alert.
    void bewaarNaar(const QString& pad);

protected:
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;

private:
    void bouw();
    QWidget* maakBron();
    QWidget* maakKolommen();
    void werkBij();
    void werkKolommenBij();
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
    QPointer<QFileDialog> m_kiezer;
    QPointer<QFileDialog> m_bewaarvraag;
    QPointer<QMessageBox> m_alert;
};
