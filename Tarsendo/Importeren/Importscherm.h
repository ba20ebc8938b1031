#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Administratie;
class Bewaarbalk;
class Bladknop;
class ImportschermModel;
class QFileDialog;
class QMessageBox;
class QScrollArea;
class QVBoxLayout;

// The sheet "Leerlingen importeren": window-modal, 580 wide, its height fixed when it first shows. It
// takes a file dropped anywhere on it in the first step. "Klaar" hands the pupil to show to `klaar`.
class Importscherm : public QDialog {
    Q_OBJECT

public:
    using Klaar = std::function<void(const std::optional<QString>& leerlingId)>;

    Importscherm(Administratie& administratie, Klaar klaar, QWidget* ouder = nullptr);
    ~Importscherm() override;

    ImportschermModel* model() const { return m_model; }

protected:
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwStap();
    void kiesBestand();
    void bewaar();
    void geefLesmomentenIn();
    void rechts();

    Administratie& m_administratie;
    Klaar m_klaar;
    ImportschermModel* m_model;
    QScrollArea* m_schuif = nullptr;
    QVBoxLayout* m_stapkolom = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_terug = nullptr;
    Bladknop* m_bewaarRijen = nullptr;
    Bladknop* m_verder = nullptr;
    Bewaarbalk* m_bewaarbalk = nullptr;
    QPointer<QMessageBox> m_foutvenster;
    QPointer<QFileDialog> m_bewaarpaneel;
    bool m_gepland = false;
    std::optional<int> m_getoondeStap;
};
