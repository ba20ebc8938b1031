#pragma once

#include "Tarsendo/Bijlagen/Bijlagenpaneel.h"
#include "Tarsendo/Toonmomenten/ProgrammabijlagenModel.h"

// The "Bijlagen" card of a participant's programme: a row per attachment with its menu, the add
// button and the card as a drop target for local files, the rename question, the message and the
// preview of an opened attachment.
class Programmabijlagen : public Bijlagenpaneel {
    Q_OBJECT

public:
    Programmabijlagen(Administratie& administratie, Toonprogramma programma, QWidget* ouder = nullptr);
    // With other local files and images, for tests.
    Programmabijlagen(Administratie& administratie, Toonprogramma programma,
                      ProgrammabijlagenModel::Bestanden bestanden, QWidget* ouder = nullptr);

    ProgrammabijlagenModel* model() const { return m_model; }
    // The file-dialog filters: every kind at once, then each kind.
    static QStringList filters();

protected:
    Rijen rijinhoud() const override;
    void klik(const Les::Bijlage& bijlage) override { m_model->openBijlage(bijlage); }
    void open(const Les::Bijlage& bijlage) override { m_model->openBijlage(bijlage); }

private:
    ProgrammabijlagenModel* m_model;
};
