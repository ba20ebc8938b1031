#pragma once

#include "Tarsendo/Bijlagen/Bijlagenmodel.h"
#include "Tarsendo/Bijlagen/Bijlagerij.h"
#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"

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

// What the attachment lists of a programme and of a year plan show alike: the card with its count,
// spinner and add button, a row per attachment with its menu, the card as a drop target for local
// files, the rename question, the message and the preview of an opened attachment.
class Bijlagenpaneel : public QWidget {
    Q_OBJECT

public:
    QLabel* aantal() const { return m_aantal; }
    QWidget* bezigwiel() const { return m_bezig; }
    Pilknop* voegToeKnop() const { return m_voegToe; }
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
    // The rows to show, and what tells whether they changed since they were built.
    struct Rijen {
        QList<Bijlagerij::Inhoud> inhoud;
        QString sleutel;
    };
    struct Opbouw {
        // Shown in the rename question's field when it is empty.
        QString naamprompt;
        // Between the header and the rows; may be null.
        QWidget* tussen = nullptr;
        // Whether free room goes below the card.
        bool rekOnder = false;
    };

    using QWidget::QWidget;

    // Builds the card around the model, which the owner made with this as its parent.
    void bouw(Bijlagenmodel* model, Opbouw opbouw);

    virtual void werkBij();
    virtual Rijen rijinhoud() const = 0;
    // A click on a row.
    virtual void klik(const Les::Bijlage& bijlage) = 0;
    // "Openen" in a row's menu.
    virtual void open(const Les::Bijlage& bijlage) = 0;

    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dragLeaveEvent(QDragLeaveEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;

private:
    void bouwRijen();
    void kiesBestanden();
    void toonNaamvraag();

    Bijlagenmodel* m_basis = nullptr;
    QString m_naamprompt;
    QLabel* m_aantal = nullptr;
    QWidget* m_bezig = nullptr;
    Pilknop* m_voegToe = nullptr;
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
