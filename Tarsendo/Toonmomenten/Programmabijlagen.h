#pragma once

#include "Tarsendo/Bijlagen/Bijlagevoorbeeld.h"
#include "Tarsendo/Toonmomenten/ProgrammabijlagenModel.h"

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

// The "Bijlagen" card of a participant's programme: a row per attachment with its menu, the add
// button and the card as a drop target for local files, the rename question, the message and the
// preview of an opened attachment.
class Programmabijlagen : public QWidget {
    Q_OBJECT

public:
    Programmabijlagen(Administratie& administratie, Toonprogramma programma, QWidget* ouder = nullptr);
    // With other local files and images, for tests.
    Programmabijlagen(Administratie& administratie, Toonprogramma programma,
                      ProgrammabijlagenModel::Bestanden bestanden, QWidget* ouder = nullptr);

    ProgrammabijlagenModel* model() const { return m_model; }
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
    // The file-dialog filters: every kind at once, then each kind.
    static QStringList filters();

protected:
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;
    void dragLeaveEvent(QDragLeaveEvent* gebeurtenis) override;
    void dropEvent(QDropEvent* gebeurtenis) override;

private:
    void werkBij();
    void bouwRijen();
    void kiesBestanden();
    void toonNaamvraag();
    void toonMelding();
    void toonVoorbeeld();

    ProgrammabijlagenModel* m_model;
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
