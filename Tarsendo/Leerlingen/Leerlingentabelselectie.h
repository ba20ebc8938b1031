#pragma once

#include <QWidget>

class Bladknop;
class LeerlingactiesModel;
class LeerlingentabelModel;
class Leerlingentabellink;
class QLabel;

// The bar under the pupils table while rows are selected: how many, "Alles" and "Niets", then
// "Bewerken…", "Archiveren" or "Terugzetten" and "Verwijderen…" for the whole selection, hidden rows
// included.
class Leerlingentabelselectie : public QWidget {
    Q_OBJECT

public:
    Leerlingentabelselectie(LeerlingentabelModel& model, LeerlingactiesModel& acties,
                            QWidget* ouder = nullptr);

    QLabel* aantal() const { return m_aantal; }
    Leerlingentabellink* allesknop() const { return m_alles; }
    Leerlingentabellink* nietsknop() const { return m_niets; }
    Bladknop* bewerkknop() const { return m_bewerk; }
    Bladknop* archiefknop() const { return m_archief; }
    Bladknop* verwijderknop() const { return m_verwijder; }

    void werkBij();

private:
    LeerlingentabelModel& m_model;
    QLabel* m_aantal;
    Leerlingentabellink* m_alles;
    Leerlingentabellink* m_niets;
    Bladknop* m_bewerk;
    Bladknop* m_archief;
    Bladknop* m_verwijder;
};
