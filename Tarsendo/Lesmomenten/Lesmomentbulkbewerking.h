#pragma once

#include "Tarsendo/Lesmomenten/LesmomentbulkbewerkingModel.h"
#include "Tarsendo/Onderdelen/Bulkblad.h"

#include <functional>

class Aanvinkregel;
class Administratie;
class QLabel;
class QLineEdit;
class Regelmenu;

// The sheet "Lesmomenten bewerken" (520 wide): a ticked row for day, branch, room and kind; "Toepassen"
// changes all given moments at once or shows why nothing changed.
class Lesmomentbulkbewerking : public Bulkblad {
    Q_OBJECT

public:
    using Veld = LesmomentbulkbewerkingModel::Veld;

    Lesmomentbulkbewerking(Administratie& administratie, QStringList lesuurIds,
                           std::function<void(qint64)> klaar, QWidget* ouder = nullptr);
    // Opens the sheet window-modal over `ouder`; it deletes itself once closed.
    static Lesmomentbulkbewerking* open(Administratie& administratie, QStringList lesuurIds,
                                        std::function<void(qint64)> klaar, QWidget* ouder);

    LesmomentbulkbewerkingModel& model() const { return *m_model; }
    Aanvinkregel* regel(Veld veld) const { return m_regels[int(veld)]; }
    Regelmenu* menu(Veld veld) const; // null for the room
    QLineEdit* lokaalveld() const { return m_lokaal; }
    QLabel* inleiding() const { return m_inleiding; }
    QWidget* losseLessen() const { return m_losse; }
    QWidget* schoolnoot() const { return m_schoolnoot; }
    QWidget* botsing() const { return m_botsing; }
    QLabel* botsingtekst() const { return m_botsingtekst; }

protected:
    bool voerUit() override;

private:
    void toon();

    LesmomentbulkbewerkingModel* m_model;
    Aanvinkregel* m_regels[4];
    Regelmenu* m_dag;
    Regelmenu* m_vestiging;
    QLineEdit* m_lokaal;
    Regelmenu* m_vak;
    QLabel* m_inleiding;
    QWidget* m_losse;
    QLabel* m_losseTekst;
    QWidget* m_schoolnoot;
    QWidget* m_botsing;
    QLabel* m_botsingtekst;
};
