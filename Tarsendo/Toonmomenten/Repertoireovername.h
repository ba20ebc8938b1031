#pragma once

#include "Tarsendo/Toonmomenten/RepertoireovernameModel.h"

#include <QDialog>

class Bladknop;
class QCheckBox;
class QVBoxLayout;

// The sheet "Werk uit het repertoire" over a participant's programme: ticks for the repertoire's
// works and parts, those already on the programme ticked and fixed.
class Repertoireovername : public QDialog {
    Q_OBJECT

public:
    static constexpr int breedte = 480, hoogte = 520;

    Repertoireovername(Administratie& administratie, QString deelnemerId, QSet<QString> alOpHetProgramma,
                       RepertoireovernameModel::VoegToe voegToe, QWidget* ouder = nullptr);

    // Shown window-modal over `ouder`; it deletes itself when closed.
    static Repertoireovername* open(Administratie& administratie, QString deelnemerId,
                                    QSet<QString> alOpHetProgramma, RepertoireovernameModel::VoegToe voegToe,
                                    QWidget* ouder);

    RepertoireovernameModel& model() const { return *m_model; }
    Bladknop* toevoegknop() const { return m_toevoegen; }
    // The tick of a listed choice; null for one not listed.
    QCheckBox* vinkje(const QString& id) const;

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;

private:
    void toonRijen();
    void toonKnop();

    RepertoireovernameModel* m_model;
    QWidget* m_lijst;
    QVBoxLayout* m_rijen;
    Bladknop* m_toevoegen;
};
