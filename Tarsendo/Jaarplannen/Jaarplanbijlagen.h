#pragma once

#include "Tarsendo/Bijlagen/Bijlagenpaneel.h"
#include "Tarsendo/Jaarplannen/JaarplanbijlagenModel.h"

class QLabel;

// The attachments tab of a year plan or a template: a row per attachment with its goal codes and
// menu, the chosen row tinted, the add button and the tab as a drop target for local files, the
// rename question, the message and the preview of an opened attachment.
class Jaarplanbijlagen : public Bijlagenpaneel {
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
    QLabel* hint() const { return m_hint; }

protected:
    void werkBij() override;
    Rijen rijinhoud() const override;
    void klik(const Les::Bijlage& bijlage) override { m_model->klikOpBijlage(bijlage); }
    void open(const Les::Bijlage& bijlage) override { m_model->openen(bijlage); }

private:
    JaarplanbijlagenModel* m_model;
    QLabel* m_hint = nullptr;
};
