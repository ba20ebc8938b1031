#pragma once

#include "Tarsendo/Bibliotheek/Werkkaartmodel.h"

#include <QDialog>

class Bladknop;
class QLabel;
class QMenu;
class QVBoxLayout;

// The sheet of a colleague's work: everything about it, read-only, its files to look at or share,
// and "Overnemen" into the own library. Window-modal over its opener.
class Werkkaart : public QDialog {
    Q_OBJECT

public:
    Werkkaart(Administratie& administratie, Werk werk, QString eigenaarId, QString eigenaarnaam,
              QWidget* ouder = nullptr);

    Werkkaartmodel& model() const { return *m_model; }
    Bladknop* overneemknop() const { return m_overnemen; }
    Bladknop* exemplaarknop() const { return m_exemplaar; }
    // The menu of one file: look at it, and share it when it is a score.
    QMenu* maakBestandsmenu(const Werk::Bestand& bestand);

    // 420 to 720 high by the room its window leaves; 720 without a window.
    static int hoogte(std::optional<int> beschikbaar);

private:
    void planBijwerken();
    void werkBij();
    void bekijk(const Werk::Bestand& bestand);
    void deel(const Werk::Bestand& bestand);

    Werkkaartmodel* m_model;
    QVBoxLayout* m_status;
    Bladknop* m_overnemen;
    Bladknop* m_exemplaar;
    bool m_gepland = false;
};
