#pragma once

#include "Tarsendo/Lessen/LesvrijkeuzeModel.h"
#include "Tarsendo/Lessen/Rolblad.h"

#include <optional>

class Administratie;
class Bladknop;
class QCheckBox;

// "Lesvrije dagen": a window-modal sheet 780 wide with, per whole-day appointment of one followed
// calendar, a tick per academy at which there is no lesson that day. The middle scrolls.
class Lesvrijkeuze : public Rolblad {
    Q_OBJECT

public:
    Lesvrijkeuze(Administratie& administratie, const QString& agendaId, QWidget* ouder = nullptr);

    // The room a window leaves for the sheet, held between 380 and 680; 680 without a window.
    static int hoogte(std::optional<int> beschikbaar);

    LesvrijkeuzeModel& model() const { return *m_model; }
    Bladknop* bewaarknop() const { return m_bewaar; }
    QCheckBox* vinkje(const QString& activiteitId, const QString& academieId) const;
    QCheckBox* kolomvinkje(const QString& academieId) const;

private:
    QWidget* bouwRooster();
    void werkBij();

    LesvrijkeuzeModel* m_model;
    Bladknop* m_bewaar;
};
