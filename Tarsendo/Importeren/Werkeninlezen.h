#pragma once

#include "Tarsendo/Importeren/WerkeninlezenModel.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class Administratie;
class Bewaarbalk;
class Bladknop;
class QCheckBox;
class QFileDialog;
class QMessageBox;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;
class Sleepveld;
class Teltegel;
class Werkbronstap;
class Werkgedaanstap;
class Werkkolomstap;
class Werkvoorbeeldstap;

// "Bibliotheek importeren": a list of works from a file or pasted text, its columns assigned to the
// works columns, the preview, the run and what it did. Draws `WerkeninlezenModel` and forwards what the
// teacher does.
class Werkeninlezen : public QDialog {
    Q_OBJECT

public:
    explicit Werkeninlezen(Administratie& administratie, QWidget* ouder = nullptr);

    WerkeninlezenModel& model() const { return *m_model; }
    QPlainTextEdit* editor() const;
    Sleepveld* sleepveld() const;
    QCheckBox* kopregelvak() const;
    // The menu of each works column, in the columns' order.
    const QList<QToolButton*>& kolommenus() const;
    QMessageBox* alert() const;
    // The preview's tiles, in the sections' order.
    const QList<Teltegel*>& tegels() const;
    QCheckBox* zonderIdVak() const;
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
    void werkBij();
    void werkTekstBij();
    void toonAlert();
    void vraagWaarBewaren();

    WerkeninlezenModel* m_model;
    QStackedWidget* m_stappen = nullptr;
    Werkbronstap* m_bron = nullptr;
    Werkkolomstap* m_kolommen = nullptr;
    Werkvoorbeeldstap* m_voorbeeld = nullptr;
    Werkgedaanstap* m_gedaan = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_terug = nullptr;
    Bladknop* m_toewijzen = nullptr;
    Bladknop* m_naarVoorbeeld = nullptr;
    Bladknop* m_inlezen = nullptr;
    Bladknop* m_klaar = nullptr;
    Bewaarbalk* m_bewaarbalk = nullptr;
    QPointer<QFileDialog> m_kiezer;
    QPointer<QFileDialog> m_bewaarvraag;
    QPointer<QMessageBox> m_alert;
};
