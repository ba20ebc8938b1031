#pragma once

#include "Tarsendo/Leerlingen/BulkbewerkingModel.h"
#include "Tarsendo/Onderdelen/Bulkblad.h"

#include <functional>

class Aanvinkregel;
class Administratie;
class QLabel;
class Regelmenu;

// The sheet "Leerlingen bewerken" (520 wide): a ticked row per field to change, each with its menu;
// "Toepassen" changes the chosen pupils' enrolments and reports how many changed.
class Bulkbewerking : public Bulkblad {
    Q_OBJECT

public:
    using Veld = BulkbewerkingModel::Veld;

    Bulkbewerking(Administratie& administratie, QStringList leerlingIds, std::function<void(qint64)> klaar,
                  QWidget* ouder = nullptr);
    // Opens the sheet window-modal over `ouder`; it deletes itself once closed.
    static Bulkbewerking* open(Administratie& administratie, QStringList leerlingIds,
                               std::function<void(qint64)> klaar, QWidget* ouder);

    BulkbewerkingModel& model() const { return *m_model; }
    Aanvinkregel* regel(Veld veld) const { return m_regels[static_cast<int>(veld)]; }
    Regelmenu* menu(Veld veld) const { return m_menus[static_cast<int>(veld)]; }
    QLabel* telling() const { return m_telling; }
    QWidget* waarschuwing() const { return m_waarschuwing; }

protected:
    bool voerUit() override;

private:
    void toon();
    void openKiezer();

    BulkbewerkingModel* m_model;
    Aanvinkregel* m_regels[5];
    Regelmenu* m_menus[5];
    QLabel* m_telling;
    QWidget* m_waarschuwing;
    QLabel* m_waarschuwingstekst;
    bool m_kiezerOpen = false;
};
