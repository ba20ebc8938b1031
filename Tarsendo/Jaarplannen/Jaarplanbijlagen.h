#pragma once

#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Jaarplannen/JaarplanbijlagenModel.h"

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class Pilknop;
class QLabel;
class QMenu;
class QVBoxLayout;
class Verwijderingsvraag;

// The attachments tab of a year plan or a template: a row per attachment with its goal codes and
// menu, the chosen row tinted, the add button and the tab as a drop target for local files, the
// rename question, the message and the preview of an opened attachment.
class Jaarplanbijlagen : public QWidget {
    Q_OBJECT

public:
    Jaarplanbijlagen(Administratie& administratie, JaarplanbijlagenModel::Houdermaker maakHouder,
                     std::optional<JaarplanbijlagenModel::Keuze> gekozen, QWidget* ouder = nullptr);
    // With other local files and images, for tests.
    Jaarplanbijlagen(Administratie& administratie, JaarplanbijlagenModel::Houdermaker maakHouder,
                     std::optional<JaarplanbijlagenModel::Keuze> gekozen, Bijlagebestanden bestanden,
                     QWidget* ouder = nullptr);

    // Plain files, copies in the private folder of year-plan attachments, images re-encoded.
    static Bijlagebestanden schijf();

    JaarplanbijlagenModel* model() const { return m_model; }
    QLabel* aantal() const { return m_aantal; }
    QWidget* bezigwiel() const { return m_bezig; }
    Pilknop* voegToeKnop() const { return m_voegToe; }
    QLabel* hint() const { return m_hint; }
    QWidget* leeg() const { return m_leeg; }
    // The rows in stored order.
    QList<QWidget*> rijen() const;
    Verwijderingsvraag* vraag() const { return m_vraag; }
    QDialog* naamvraag() const { return m_naamvraag; }
    QLineEdit* naamveld() const { return m_naamveld; }
    QMessageBox* meldingvenster() const { return m_meldingvenster; }
    Bijlagevoorbeeld* voorbeeld() const { return m_voorbeeld; }
    // The menu of an attachment, as its row's button and context menu show it.
    QMenu* maakMenu(const Les::Bijlage& bijlage, QWidget* ouder);

protected:
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dragLeaveEvent(QDragLeaveEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwRijen();
    void kiesBestanden();
    void toonNaamvraag();

    JaarplanbijlagenModel* m_model;
    QLabel* m_aantal = nullptr;
    QWidget* m_bezig = nullptr;
    Pilknop* m_voegToe = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_lijst = nullptr;
    QVBoxLayout* m_rijen = nullptr;
    QWidget* m_leeg = nullptr;
    Verwijderingsvraag* m_vraag = nullptr;
    QPointer<QDialog> m_naamvraag;
    QPointer<QLineEdit> m_naamveld;
    QPointer<QMessageBox> m_meldingvenster;
    QPointer<Bijlagevoorbeeld> m_voorbeeld;
    QString m_sleutel;
};
